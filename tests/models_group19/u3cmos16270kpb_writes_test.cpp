// The writes of U3CMOS16270KPB, the colour 4640 x 3506 camera with the
// board's colour processing (0x113E, its USB 2.0 row 0x113F), read from its
// documentation apart from the model's code: the sensor behind the board's
// bridge (a 16-bit sensor register is two board writes), the line length in
// 0x8000, the frame length in 0x4000/0x5000, the gate 0x0A00, the bin mode
// 0x2000, the readout format 0x1200 and the output window 0xA200 (quarters
// on the boards of versions 0x0501 to 0x0FFF, else eighths whole and sixths
// binned), 0xA400, 0xA600, 0xA800. A started camera is at its top speed 3
// with 8-bit samples, exposure 10 ms, gain 100 %. Lines = t x 59.5 / L +
// 0.5, truncated; frame bases: the window's height + 101 at resolutions 0
// and 1, 2051 binned by 2, 1540 by 3.
#include "base/hresult.h"
#include "support/sensor_4640_rows.h"

namespace vantrel::test::cases {
namespace u3cmos16270kpb_writes_test {
using namespace fan4640;  // NOLINT: the shared rows

constexpr uint16_t kKpb = 0x113E, kKpbUsb2 = 0x113F;
const char kSuite[] = "U3cmos16270kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr uint16_t kOlderBoard = 0x0400;

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, uint16_t version = 0) {
  return {product, StartedAs(res, format), std::move(checks), Reader::Lists, version};
}
Rows Line(uint16_t line) { return {B(0x8000, line)}; }
Rows Window(uint16_t width, uint16_t height, uint16_t left, uint16_t top) {
  return {B(0xA200, width), B(0xA400, height), B(0xA600, left), B(0xA800, top)};
}
// The sensor woken (0x11 = 0x3C40, 100 ms, 0x3C43), 100 ms after the
// start's other rows (a transcript's pauses are the times between its rows).
Rows Wake() { return Join<Row>({Sensor({{0x0011, 0x3C40}}), {P(100)}, Sensor({{0x0011, 0x3C43}})}); }
Rows BinMode(uint16_t bin, uint16_t format) { return {B(0x2000, bin), B(0x1200, format), P(50)}; }

const bool kCases = AddCases({
    // The start binned by 3: the wake, the bin mode (2, 3), 50 ms, the whole
    // window (1536 / 4, 1168, 0 / 4 + 18, 7), the speed forced (L = 780: 763
    // lines, shutter 777), clamp and black levels 0, 8-bit samples, 20 ms,
    // the shot flag, the gate shut and opened; the board's colour processing
    // follows. The stop: the gate shut, the sensor's standby register 0.
    {kSuite,
     "StartStop",
     {{kKpb,
       {Open(), Size(3)},
       {{"start",
         {Start(3)},
         Join<Row>({Wake(),
                    BinMode(2, 3),
                    Window(384, 1168, 18, 7),
                    Line(780),
                    Shutter(777, 1540),
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {B(0x0200, 0), P(20)},
                    Sensor({{0x000A, 1}}),
                    {B(0x0A00, 0), B(0x0A00, 0xFFFF)}}),
         Match::Within},
        {"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, Sensor({{0x0000, 0}})})}},
       Reader::Lists},
      // A failing wake ends the start with its failure: the gate never opens.
      {kKpb,
       {Open(), Size(3)},
       {{"wake fails", {FailWrites(0x1011, 1), Returns(kFailed, Start(3))}, {B(0x0A00, 0)}, Match::Last}},
       Reader::Lists}}},
    // The window by resolution and board version, then the speed forced
    // with the exposure. Resolution 1, 480 x 480 at (48, 100): the sensor's
    // rows from row 100 + 490, 10 ms; columns from (48 + 648) / 4 + 17, row
    // 15; L = 720: 826 lines past 581 - 10: frame 836, shutter 10.
    {kSuite,
     "Window",
     {At(kKpb, 1, NX_PIXELFORMAT_RAW8,
         {{"480 x 480",
           {WriteRoi(48, 100, 528, 580)},
           Join<Row>({Sensor({{0x0218, 508}, {0x021C, 509}, {0x021E, 508}, {0x02DC, 624}, {0x02DD, 1119}}),
                      {P(10)},
                      Window(120, 480, 191, 15),
                      Line(720),
                      Shutter(10, 836)})}}),
      // Resolution 2, 96 x 48 at (24, 10): 24, 48, 6 + 18, 19; L = 660: 902
      // lines on 2051. On an older board sixths from column 11.
      At(kKpb, 2, NX_PIXELFORMAT_RAW8,
         {{"96 x 48",
           {WriteRoi(24, 10, 120, 58)},
           Join<Row>({Window(24, 48, 24, 19), Line(660), Shutter(1149, 2051)})}}),
      At(kKpb, 2, NX_PIXELFORMAT_RAW8,
         {{"96 x 48, older board",
           {WriteRoi(24, 10, 120, 58)},
           Join<Row>({Window(16, 48, 15, 19), Line(660), Shutter(1149, 2051)})}},
         kOlderBoard),
      // Resolution 0 on an older board, 480 x 480 at (48, 100): eighths from
      // column 48 / 8 + 8.
      At(kKpb, 0, NX_PIXELFORMAT_RAW8,
         {{"480 x 480, older board",
           {WriteRoi(48, 100, 528, 580)},
           Join<Row>({Sensor({{0x0218, 508}, {0x021C, 509}, {0x021E, 508}, {0x02DC, 134}, {0x02DD, 629}}),
                      {P(10)},
                      Window(60, 480, 14, 15),
                      Line(720),
                      Shutter(10, 836)})}},
         kOlderBoard)}},
    // The whole frame at 8 bits (window 3506 high): 826 lines on 3607.
    {kSuite, "Exposure", {At(kKpb, 0, NX_PIXELFORMAT_RAW8, {{"whole", {ExpoTime(10000)}, Shutter(2781, 3607)}})}},
    // Line lengths by row, speed and resolution (beyond the table 6440), the
    // USB 2.0 row doubled at high depth.
    {kSuite,
     "Speed",
     {At(kKpb, 0, NX_PIXELFORMAT_RAW10,
         {{"0", {SetSpeed(0)}, Line(6480)}, {"1", {SetSpeed(1)}, Line(3240)}, {"3", {SetSpeed(3)}, Line(1440)}}),
      At(kKpb, 1, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(7800)}, {"2", {SetSpeed(2)}, Line(1020)}, {"4", {SetSpeed(4)}, Line(6440)}}),
      At(kKpb, 2, NX_PIXELFORMAT_RAW10,
         {{"0", {SetSpeed(0)}, Line(2820)}, {"1", {SetSpeed(1)}, Line(1380)}, {"3", {SetSpeed(3)}, Line(780)}}),
      At(kKpb, 3, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(1950)}, {"1", {SetSpeed(1)}, Line(1260)}, {"2", {SetSpeed(2)}, Line(960)}}),
      At(kKpbUsb2, 3, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(6300)}, {"1", {SetSpeed(1)}, Line(3690)}, {"3", {SetSpeed(3)}, Line(2100)}}),
      At(kKpbUsb2, 0, NX_PIXELFORMAT_RAW10, {{"0 wide", {SetSpeed(0)}, Line(60000)}}),
      At(kKpbUsb2, 2, NX_PIXELFORMAT_RAW8, {{"2", {SetSpeed(2)}, Line(3480)}})}},
    // (20 log10(g / 100) - 9) / 0.09375 + 256 at every resolution and depth.
    {kSuite,
     "Gain",
     {At(kKpb, 3, NX_PIXELFORMAT_RAW10,
         {{"100 %", {ExpoGain(100)}, Gain(160)}, {"2000 %", {ExpoGain(2000)}, Gain(437)}})}},
    // The still at resolution 2 from 3: the legacy start's step 0, the shot
    // flag and the gate shut twice, the bin mode (1, 2) and whole window
    // (576, 1750, 18, 9) with the speed forced (L = 660: 902 lines, shutter
    // 1149), the gain, the FIFO reset, the shot flag, the gate shut and
    // opened, 100 ms, step 3. An older board leaves the gate alone.
    {kSuite,
     "Still",
     {At(kKpb, 3, NX_PIXELFORMAT_RAW8,
         {{"still 2",
           {StillResolution(2, 1, 0)},
           Join<Row>({{{'I', 0, 0}},
                      Sensor({{0x000A, 1}}),
                      {B(0x0A00, 0), B(0x0A00, 0)},
                      BinMode(1, 2),
                      Window(576, 1750, 18, 9),
                      Line(660),
                      Shutter(1149, 2051),
                      Gain(160),
                      {kFifo},
                      Sensor({{0x000A, 1}}),
                      {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(100), {'I', 0, 3}}})}}),
      At(kKpb, 3, NX_PIXELFORMAT_RAW8,
         {{"still 2, older board",
           {StillResolution(2, 1, 0)},
           Join<Row>({{{'I', 0, 0}},
                      BinMode(1, 2),
                      Window(384, 1750, 11, 9),
                      Line(660),
                      Shutter(1149, 2051),
                      Gain(160),
                      {kFifo, P(100), {'I', 0, 3}}})}},
         kOlderBoard)}},
    // The depth: the sample width, then the speed forced with the exposure.
    {kSuite,
     "Depth",
     {At(kKpb, 3, NX_PIXELFORMAT_RAW8,
         {{"wide",
           {PixelFormat(NX_PIXELFORMAT_RAW10), Clear(), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Line(780), Shutter(777, 1540)})}})}},
});

// The window rule: at resolutions 0 and 1 at least 240 x 240.
const bool kRegions = AddRegions({
    {kSuite,
     "NormalizeRoi",
     {{kKpb, 1, {0, 0, 0, 0}, {0, 0, 3360, 2526}},
      {kKpb, 1, {25, 3, 100, 50}, {24, 2, 264, 242}},
      {kKpb, 3, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {kKpb, 3, {25, 3, 100, 50}, {24, 2, 120, 50}}}},
});

}  // namespace u3cmos16270kpb_writes_test
}  // namespace vantrel::test::cases
