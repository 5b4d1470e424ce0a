// The writes of U3CMOS16160KPA, the colour 4632 x 3488 camera with the
// board's colour processing (0x113C, its USB 2.0 row 0x113D), read from its
// documentation apart from the model's code: its sensor behind the board's
// bridge (a 16-bit sensor register is two board writes) takes the shutter in
// 0x63/0x64 and the gain in 0x61; the board the line length in 0x8000, the
// frame length in 0x4000/0x5000, the gate 0x0A00, the bin mode 0x2000, the
// readout format 0x1200 and the output window 0xA200 (in quarters on the
// boards from version 0x0500), 0xA400, 0xA600, 0xA800. A started camera is
// at its top speed 2 with 8-bit samples, exposure 10 ms, gain 100 %. Lines
// = (54 t + L / 2) / L; frame bases 3620 whole, 2275 binned by 2, 1226 by 3.
#include "base/hresult.h"
#include "support/sensor_4640_rows.h"

namespace vantrel::test::cases {
namespace u3cmos16160kpa_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kKpa = 0x113C, kKpaUsb2 = 0x113D;
const char kSuite[] = "U3cmos16160kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, uint16_t version = 0) {
  return {product, StartedAs(res, format), std::move(checks), Reader::Lists, version};
}
Rows Line(uint16_t line) { return {B(0x8000, line)}; }
Rows Shutter(uint16_t shs, uint32_t frame) {
  return Join<Row>({Sensor({{0x0063, 0}, {0x0064, shs}}), {B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF)}});
}
Rows Window(uint16_t width, uint16_t height, uint16_t left, uint16_t top) {
  return {B(0xA200, width), B(0xA400, height), B(0xA600, left), B(0xA800, top)};
}
// The sensor's program: its first list, the resolution's two readout rows
// (0x04, 0x06), its second list with its two 5 ms pauses.
Rows SensorProgram(uint16_t readout, uint16_t timing) {
  return Join<Row>({Sensor({{0x08, 0x4299},
                            {0x0F, 0x7FFF},
                            {0x01, 0x0030},
                            {0x02, 0x0003},
                            {0x03, 0x07E9},
                            {0x00, 0x0003},
                            {0x04, readout},
                            {0x06, timing},
                            {0x09, 0x02C0},
                            {0x05, 0x0001},
                            {0x07, 0x7FFF},
                            {0x0A, 0},
                            {0x0B, 0x0100},
                            {0x0C, 0},
                            {0x0D, 0x2090},
                            {0x0E, 0x0103},
                            {0x10, 0},
                            {0x11, 0}}),
                    {P(5)},
                    Sensor({{0x00, 0x0053}, {0x08, 0x0298}}),
                    {P(5)}});
}
// The gate shut, 10 ms, shut again.
Rows Shut() { return {B(0x0A00, 0), P(10), B(0x0A00, 0)}; }

const bool kCases = AddCases({
    // The start binned by 3: the sensor's program (100 ms after the start's
    // other rows) (0x83, 0x11DC),
    // format 1, 20 ms, 8-bit samples, sensor 0x3B = 0, the bin mode (2, 4),
    // 10 ms, the window (1536 / 4, 1160, 6, 36), the speed forced (L = 1680:
    // 321 lines, shutter 905), 10 ms, the gate shut, 10 ms, open; the board's
    // colour processing follows. The stop: the gate shut twice 10 ms apart,
    // the sensor's standby register 0.
    {kSuite,
     "StartStop",
     {{kKpa,
       {Open(), Size(2)},
       {{"start",
         {Start(2)},
         Join<Row>({SensorProgram(0x83, 0x11DC),
                    {B(0x1200, 1), P(20), B(0x0200, 0)},
                    Sensor({{0x3B, 0}}),
                    {B(0x2000, 2), B(0x1200, 4), P(10)},
                    Window(384, 1160, 6, 36),
                    Line(1680),
                    Shutter(905, 1226),
                    {P(10), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}}),
         Match::Within},
        {"stop", {Stop()}, Join<Row>({Shut(), Sensor({{0x0000, 0}})})}},
       Reader::Lists},
      // A failing first list ends the start with its failure: the gate never
      // opens.
      {kKpa,
       {Open(), Size(2)},
       {{"sensor fails", {FailWrites(0x1008, 1), Returns(kFailed, Start(2))}, {B(0x0A00, 0)}, Match::Last}},
       Reader::Lists}}},
    // The window of the whole frame, entering a still of it: on a board
    // from version 0x0500 in quarters from column 16, on an older one in
    // eighths from column 8.
    {kSuite,
     "Window",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"still 0",
           {StillResolution(0, 1, 0)},
           Join<Row>(
               {Shut(), SensorProgram(0x87, 0x1104), {B(0x2000, 0), B(0x1200, 2), P(10)}, Window(1158, 3488, 16, 86)}),
           Match::Leading}}),
      At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"still 0, older board",
           {StillResolution(0, 1, 0)},
           Join<Row>(
               {Shut(), SensorProgram(0x87, 0x1104), {B(0x2000, 0), B(0x1200, 2), P(10)}, Window(579, 3488, 8, 86)}),
           Match::Leading}},
         0x0400)}},
    // Binned by 3, L = 1680: 37,816 us is 1216 = 1226 - 10 lines: frame
    // 1226, shutter 10; 37,815 us is 1215: shutter 11; 0 us: one line. 8
    // bits whole, L = 930: 581 lines on 3620; at high depth L = 1350: 400.
    {kSuite,
     "Exposure",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"1216 lines", {ExpoTime(37816)}, Shutter(10, 1226)},
          {"1215 lines", {ExpoTime(37815)}, Shutter(11, 1226)},
          {"none", {ExpoTime(0)}, Shutter(1225, 1226)}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW8, {{"binned by 2", {ExpoTime(10000)}, Shutter(1525, 2275)}})}},
    // Line lengths by row, speed and resolution (beyond the table 7440), the
    // USB 2.0 row doubled at high depth.
    {kSuite,
     "Speed",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(2880)}, {"1", {SetSpeed(1)}, Line(2100)}, {"3", {SetSpeed(3)}, Line(7440)}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW12,
         {{"0", {SetSpeed(0)}, Line(2160)}, {"1", {SetSpeed(1)}, Line(1080)}, {"2", {SetSpeed(2)}, Line(720)}}),
      At(kKpaUsb2, 2, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(5200)}, {"1", {SetSpeed(1)}, Line(3600)}, {"2", {SetSpeed(2)}, Line(2600)}}),
      At(kKpaUsb2, 1, NX_PIXELFORMAT_RAW12,
         {{"0 wide", {SetSpeed(0)}, Line(13440)}, {"3 wide", {SetSpeed(3)}, Line(14880)}})}},
    // log10(g x 0.0115) x 640 / 3 + 256, truncated, held within 128..511,
    // in 0x61 with 0x6000: 100 % 268, 50 % 204, 1400 % (513) 511, 10 % (55)
    // 128.
    {kSuite,
     "Gain",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Sensor({{0x61, 0x610C}})},
          {"50 %", {ExpoGain(50)}, Sensor({{0x61, 0x60CC}})},
          {"1400 %", {ExpoGain(1400)}, Sensor({{0x61, 0x61FF}})},
          {"10 %", {ExpoGain(10)}, Sensor({{0x61, 0x6080}})}})}},
    // The depth: the sample width, then the speed forced with the exposure.
    {kSuite,
     "Depth",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"wide",
           {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Line(1680), Shutter(905, 1226)})}})}},
    // The still at resolution 1 from 2, entering: the gate shut twice, the
    // sensor's program (0x83, 0x11DC), the bin mode (1, 3), 10 ms, the
    // window (580, 1740, 8, 50), the speed forced (L = 720: 750 lines on
    // 2275), 10 ms; the speed again, 5 ms, and the exposure scaled by the
    // resolutions' factors 9 / 2: 45,000 us, 3375 lines: frame 3385,
    // shutter 10; the gate shut, 10 ms, open, 100 ms. Back at 2, leaving:
    // the speed forced instead of the scaled exposure.
    {kSuite,
     "Still",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"still 1",
           {StillResolution(1, 1, 0)},
           Join<Row>({Shut(),
                      SensorProgram(0x83, 0x11DC),
                      {B(0x2000, 1), B(0x1200, 3), P(10)},
                      Window(580, 1740, 8, 50),
                      Line(720),
                      Shutter(1525, 2275),
                      {P(10)},
                      Line(720),
                      {P(5)},
                      Shutter(10, 3385),
                      {B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF), P(100)}})},
          {"back to 2",
           {StillResolution(2, 0, 0)},
           Join<Row>({Shut(),
                      SensorProgram(0x83, 0x11DC),
                      {B(0x2000, 2), B(0x1200, 4), P(10)},
                      Window(384, 1160, 6, 36),
                      Line(1680),
                      Shutter(905, 1226),
                      {P(10)},
                      Line(1680),
                      Shutter(905, 1226),
                      {B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF), P(100)}})}})}},
    // The version word read at open, not the board's at each query.
    {kSuite,
     "Version",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8, {{"stored", {SetRegister(0xFEFF, 0x0777), ReadFpgaVersion(0x0600)}, {}}})}},
});

}  // namespace u3cmos16160kpa_writes_test
}  // namespace vantrel::test::cases
