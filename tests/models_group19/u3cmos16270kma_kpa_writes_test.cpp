// The writes of the 4640 x 3506 cameras with the window in the board, mono
// U3CMOS16270KMA (0x1168, its USB 2.0 row 0x1169) and colour U3CMOS16270KPA
// (0x11C8, 0x11C9), read from their documentation apart from the models'
// code: the sensor behind the board's bridge (a 16-bit sensor register is
// two board writes), the line length in 0x8000, the frame length in
// 0x4000/0x5000, the gate 0x0A00, the bin mode 0x2000, the readout format
// 0x1200 and the output window 0xA200 (width in eighths whole, sixths
// binned), 0xA400, 0xA600, 0xA800. A started camera is at its top speed 3,
// exposure 10 ms, gain 100 %. Lines = t x 53.539 / L + 0.5, truncated;
// frame bases: the window's height + 101 at resolutions 0 and 1 (the colour
// camera 3710 there at high depth), 2051 binned by 2, 1540 by 3.
#include "base/hresult.h"
#include "support/sensor_4640_rows.h"

namespace vantrel::test::cases {
namespace u3cmos16270kma_kpa_writes_test {
using namespace fan4640;  // NOLINT: the shared rows

constexpr uint16_t kKma = 0x1168, kKmaUsb2 = 0x1169, kKpa = 0x11C8, kKpaUsb2 = 0x11C9;
const char kSuite[] = "U3cmos16270kmaKpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks) {
  return {product, StartedAs(res, format), std::move(checks), Reader::Lists};
}
Rows Line(uint16_t line) { return {B(0x8000, line)}; }
Rows Window(uint16_t width, uint16_t height, uint16_t left, uint16_t top) {
  return {B(0xA200, width), B(0xA400, height), B(0xA600, left), B(0xA800, top)};
}
// The sensor's rows of a window h high from row y at resolution 0 or 1: the
// high-depth registers (0x1xx) or the 8-bit ones (0x2xx), a and b the
// window's first and last row offsets, then 20 ms.
Rows SensorRows(bool wide, uint32_t h, uint32_t y, uint32_t a, uint32_t b) {
  const uint16_t base = wide ? 0x0100 : 0x0200;
  return Join<Row>({Sensor({{base + 0x18, h + 28},
                            {base + 0x1C, h + 29},
                            {base + 0x1E, h + 28},
                            {base + 0xDC, y + a},
                            {base + 0xDD, y + h + b},
                            {base + 0x09, h + 80}}),
                    {P(20)}});
}
// The sensor's start: woken (0x11 = 0x3C40, 100 ms, 0x3C43) 100 ms after
// the rows before (a transcript's pauses are the times between its rows),
// the resolution's bin mode and format, 50 ms.
Rows Wake(uint16_t bin, uint16_t format) {
  return Join<Row>(
      {Sensor({{0x0011, 0x3C40}}), {P(100)}, Sensor({{0x0011, 0x3C43}}), {B(0x2000, bin), B(0x1200, format), P(50)}});
}
// The start's end: clamp and both black levels 5, the sample width, 20 ms,
// the sensor's shot flag, the gate shut and opened.
Rows Run(uint16_t wide) {
  return Join<Row>({Sensor({{0x002D, 0x1041}, {0x01CC, 5}, {0x02CC, 5}}),
                    {B(0x0200, wide), P(20)},
                    Sensor({{0x000A, 1}}),
                    {B(0x0A00, 0), B(0x0A00, 0xFFFF)}});
}

const bool kCases = AddCases({
    // The start binned by 3 on the mono camera: the wake, the whole
    // window (1536 / 6 = 256 at 12, row 8), the speed forced (L = 700: 765
    // lines, shutter 1540 - 765 = 775), the run. The stop: the gate shut,
    // the sensor's standby register 0.
    {kSuite,
     "StartStop",
     {{kKma,
       {Open(), Size(4)},
       {{"start",
         {Start(4)},
         Join<Row>({Wake(2, 3), Window(256, 1168, 12, 8), Line(700), Shutter(775, 1540), Run(0)}),
         Match::FromFirst},
        {"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, Sensor({{0x0000, 0}})})}},
       Reader::Lists},
      // A failing wake ends the start with its failure: the gate never opens.
      {kKpa,
       {Open(), Size(4)},
       {{"wake fails", {FailWrites(0x1011, 1), Returns(kFailed, Start(4))}, {B(0x0A00, 0)}, Match::Last}},
       Reader::Lists}}},
    // The window's writes by resolution, then the speed forced with the
    // exposure on the new frame base. Mono at resolution 0, 8 bits: 480 x 480
    // at (48, 100) with the 8-bit rows (a, b = 35, 50), 60, 480, 16, 20; L =
    // 640: 837 lines past 581 - 10: frame 847, shutter 10. At high depth the
    // high-depth rows (34, 49) and L = h360 = 1080 + 480 x 360 / 3506 = 1129:
    // 474 lines, shutter 107.
    {kSuite,
     "Window",
     {At(kKma, 0, NX_PIXELFORMAT_RAW8,
         {{"480 x 480",
           {WriteRoi(48, 100, 528, 580)},
           Join<Row>({SensorRows(false, 480, 100, 35, 50), Window(60, 480, 16, 20), Line(640), Shutter(10, 847)})}}),
      At(kKma, 0, NX_PIXELFORMAT_RAW12,
         {{"480 x 480 wide",
           {WriteRoi(48, 100, 528, 580)},
           Join<Row>({SensorRows(true, 480, 100, 34, 49), Window(60, 480, 16, 20), Line(1129), Shutter(107, 581)})}}),
      // Resolution 1 whole: rows from 707 (722), the columns from 400 / 8 +
      // 10 = 60; 837 lines on 2160 + 101 = 2261.
      At(kKma, 1, NX_PIXELFORMAT_RAW8,
         {{"3840 x 2160",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>(
               {SensorRows(false, 2160, 0, 707, 722), Window(480, 2160, 60, 20), Line(640), Shutter(1424, 2261)})}}),
      // Resolution 3: sixths, columns from 192 / 6 + 12, rows from 346;
      // L = 600: 892 lines on 2051. Resolution 2: 96 x 48 at (24, 10): 16,
      // 48, 4 + 12, 22.
      At(kKma, 3, NX_PIXELFORMAT_RAW8,
         {{"1920 x 1080",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({Window(320, 1080, 44, 346), Line(600), Shutter(1159, 2051)})}}),
      At(kKma, 2, NX_PIXELFORMAT_RAW8,
         {{"96 x 48",
           {WriteRoi(24, 10, 120, 58)},
           Join<Row>({Window(16, 48, 16, 22), Line(600), Shutter(1159, 2051)})}}),
      // The colour camera at high depth: no sensor rows, row y + 19; L =
      // 1440: 372 lines on 3710. At 8 bits the 8-bit rows and row 19.
      At(kKpa, 0, NX_PIXELFORMAT_RAW12,
         {{"480 x 480 wide",
           {WriteRoi(48, 100, 528, 580)},
           Join<Row>({Window(60, 480, 16, 119), Line(1440), Shutter(3338, 3710)})}}),
      At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"480 x 480",
           {WriteRoi(48, 100, 528, 580)},
           Join<Row>({SensorRows(false, 480, 100, 35, 50), Window(60, 480, 16, 19), Line(640), Shutter(10, 847)})}}),
      // Resolution 1 at high depth: columns from (x + 400) / 8 + 10, row y +
      // 691; 372 lines on the colour camera's 3710.
      At(kKpa, 1, NX_PIXELFORMAT_RAW12,
         {{"3840 x 2160 wide",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({Window(480, 2160, 60, 691), Line(1440), Shutter(3338, 3710)})}})}},
    // The whole window at resolution 0 (its height 3506): the frame's
    // floor is 3607 on the mono camera: L = 1440 (h360 = 1440) at high
    // depth, 372 lines, shutter 3235.
    {kSuite,
     "Exposure",
     {At(kKma, 0, NX_PIXELFORMAT_RAW12, {{"whole wide", {ExpoTime(10000)}, Shutter(3235, 3607)}}),
      // The colour camera whole at 8 bits: L = 640, 837 lines on 3607.
      At(kKpa, 0, NX_PIXELFORMAT_RAW8, {{"whole", {ExpoTime(10000)}, Shutter(2770, 3607)}})}},
    // Line lengths by row, speed and resolution (beyond the table 6440); the
    // mono camera's whole frame at high depth from h360 (its window 3506
    // high: 1440), the USB 2.0 rows doubled at high depth.
    {kSuite,
     "Speed",
     {At(kKma, 0, NX_PIXELFORMAT_RAW12,
         {{"0", {SetSpeed(0)}, Line(11520)}, {"1", {SetSpeed(1)}, Line(5760)}, {"2", {SetSpeed(2)}, Line(2880)}}),
      At(kKma, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(7800)},
          {"1", {SetSpeed(1)}, Line(2640)},
          {"2", {SetSpeed(2)}, Line(1020)},
          {"4", {SetSpeed(4)}, Line(6440)}}),
      At(kKpa, 0, NX_PIXELFORMAT_RAW12,
         {{"0", {SetSpeed(0)}, Line(6440)}, {"1", {SetSpeed(1)}, Line(3220)}, {"2", {SetSpeed(2)}, Line(2150)}}),
      At(kKma, 2, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, Line(2832)}, {"3 wide", {SetSpeed(3)}, Line(810)}}),
      At(kKpa, 4, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(1932)}, {"1", {SetSpeed(1)}, Line(1260)}, {"2", {SetSpeed(2)}, Line(960)}}),
      At(kKmaUsb2, 0, NX_PIXELFORMAT_RAW12, {{"0 wide", {SetSpeed(0)}, Line(44400)}}),
      At(kKpaUsb2, 0, NX_PIXELFORMAT_RAW8, {{"3", {SetSpeed(3)}, Line(7764)}}),
      At(kKpaUsb2, 2, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, Line(7200)}}),
      At(kKmaUsb2, 4, NX_PIXELFORMAT_RAW12,
         {{"3 wide", {SetSpeed(3)}, Line(5160)}, {"9 wide", {SetSpeed(9)}, Line(12880)}})}},
    // (20 log10(g / 100) + d) / 0.09375 + 256 with d = 3 at resolutions 0
    // and 1 at high depth, else -9: 100 % binned 160, whole wide 288; 2000 %
    // binned 437.
    {kSuite,
     "Gain",
     {At(kKma, 2, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(160)}, {"2000 %", {ExpoGain(2000)}, Gain(437)}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW12, {{"wide", {ExpoGain(100)}, Gain(288)}})}},
    // The depth binned: the legacy start's step 0, the sample width, the
    // speed forced (L = 700 on USB 3: 765 lines on 1540), step 3.
    {kSuite,
     "Depth",
     {At(kKma, 4, NX_PIXELFORMAT_RAW8,
         {{"binned wide",
           {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, B(0x0200, 1)}, Line(700), Shutter(775, 1540), {{'I', 0, 3}}})}}),
      // In the whole frame the readout format, the sensor's depth rows and the
      // stored window go first (the window that the start wrote), then the
      // gain and the gate.
      At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"whole wide",
           {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, B(0x1200, 4), P(50)},
                      Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                      {P(10)},
                      Window(580, 3506, 10, 19)}),
           Match::Leading}})}},
    // A depth change before the first start writes the window it has not yet
    // been given: the whole frame at (0, 0).
    {kSuite,
     "DepthBeforeStart",
     {{kKma,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"mono",
         {HighBitDepth(1)},
         Join<Row>({{{'I', 0, 0}, B(0x1200, 4), P(50)},
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {P(10)},
                    SensorRows(true, 3506, 0, 34, 49),
                    Window(580, 3506, 10, 20)}),
         Match::Leading}},
       Reader::Lists},
      {kKpa,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"colour",
         {HighBitDepth(1)},
         Join<Row>({{{'I', 0, 0}, B(0x1200, 4), P(50)},
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {P(10)},
                    Window(580, 3506, 10, 19)}),
         Match::Leading}},
       Reader::Lists}}},
    // The still at resolution 2 from 4: the legacy start's step 0, the
    // board reset, 20 ms, the sensor's start at resolution 2 (its window
    // 384 x 1750 at 12, 12; L = 600 at 8 bits: 892 lines on 2051), the
    // gain, the FIFO reset, 100 ms, step 3.
    {kSuite,
     "Still",
     {At(kKma, 4, NX_PIXELFORMAT_RAW8,
         {{"still 2",
           {StillResolution(2, 1, 0)},
           Join<Row>({{{'I', 0, 0}, kAny},
                      Wake(1, 2),
                      Window(384, 1750, 12, 12),
                      Line(600),
                      Shutter(1159, 2051),
                      Run(0),
                      Gain(160),
                      {kFifo, P(100), {'I', 0, 3}}})}})}},
    // The version query reads the board's word each time.
    {kSuite,
     "Version",
     {At(kKma, 4, NX_PIXELFORMAT_RAW8,
         {{"read", {SetRegister(0xFEFF, 0x0777), ReadFpgaVersion(0x0777)}, {{'Q', 0xFEFF, 0}}, Match::Leading}}),
      At(kKpa, 4, NX_PIXELFORMAT_RAW8,
         {{"read", {SetRegister(0xFEFF, 0x0321), ReadFpgaVersion(0x0321)}, {{'Q', 0xFEFF, 0}}, Match::Leading}})}},
});

// The window rule: edges on 24 columns and even rows, at resolution 0 at
// least 240 x 240 toward the side with more room; all zero is the whole
// frame there, and stays all zero elsewhere.
const bool kRegions = AddRegions({
    {kSuite,
     "NormalizeRoi",
     {{kKma, 0, {0, 0, 0, 0}, {0, 0, 4640, 3506}},
      {kKma, 2, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {kKma, 0, {25, 3, 100, 50}, {24, 2, 264, 242}},
      {kKma, 0, {4400, 3400, 4630, 3505}, {4392, 3266, 4632, 3506}},
      {kKma, 2, {25, 3, 100, 51}, {24, 2, 120, 52}},
      {kKpa, 0, {0, 0, 0, 0}, {0, 0, 4640, 3506}},
      {kKpa, 1, {25, 3, 100, 50}, {24, 2, 120, 50}}}},
});

}  // namespace u3cmos16270kma_kpa_writes_test
}  // namespace vantrel::test::cases
