// E3CMOS00390KMB's and E3CMOS00390KPB's writes read from their
// documentation, apart from the models' code: 'B' a board register, a
// sensor register R = v through the bridge being board 0x1000 | R >> 8 =
// (R & 0xFF) << 8 | v; 'Q' a transfer of a register read, 'R' the FIFO
// reset, 'I' a step of the legacy initialisation. On a started camera of
// the USB 3 row, 8-bit samples, speed 2 (line L = 246 ticks of 74 MHz) and
// the full 720 x 540 window (frame F = 540 + 46 = 586 lines), unless a case
// says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos00390kmb_kpb_writes_test {

constexpr uint16_t kMono = 0x116E, kMonoUsb2 = 0x116F, kColour = 0x1170;
const char kSuite[] = "Sensor720HighRateWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
// Sensor register `reg` = `value` through the bridge.
constexpr Row S(uint16_t reg, uint32_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | (value & 0xFF))};
}
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row kFifoReset = {'R', 0, 0};

// One exposure: under the hold 0x0208, the shutter SHS in 0x028D to
// 0x028F (the third byte 4 bits), the board's frame length VMAX high and
// low.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x0208, 1),
          S(0x028D, shs & 0xFF),
          S(0x028E, (shs >> 8) & 0xFF),
          S(0x028F, (shs >> 16) & 0x0F),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax & 0xFFFF),
          S(0x0208, 0)};
}
// The gain code under the hold: its low byte and bit 8.
Rows Gain(uint32_t code) { return {S(0x0208, 1), S(0x0404, code & 0xFF), S(0x0405, (code >> 8) & 1), S(0x0208, 0)}; }
// The window of w x h at x, y: the sensor's 16 columns and 8 rows more,
// the board's w / 4 by h at its offsets 2 and 12.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(0x0510, x & 0xFF),
          S(0x0511, (x >> 8) & 0x1F),
          S(0x0512, y & 0xFF),
          S(0x0513, (y >> 8) & 0x0F),
          S(0x0514, (w + 16) & 0xFF),
          S(0x0515, ((w + 16) >> 8) & 0x1F),
          S(0x0516, (h + 8) & 0xFF),
          S(0x0517, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 12)};
}

Camera Lists(Camera c) {
  c.reader = Reader::Lists;
  return c;
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {// 8 bits: the depth, the clock rows, the width list (B1 = 2, B2 =
      // 1), the output rows, the levels, the full window, the line 246 and
      // the default 1000 us: (1000 x 74 + 123) / 246 = 301 lines, SHS =
      // 586 - 301 = 285, VMAX = 586; out of standby, the gate held, then
      // running.
      Lists(StartUp(kMono, Join<Row>({
          {B(0x0200, 0),
           S(0x0289, 0x80), S(0x028A, 0x0F), S(0x028B, 0x80), S(0x028C, 0x0C),
           S(0x020C, 2), S(0x020D, 0x28), S(0x0210, 0x4A), S(0x0211, 0x02), S(0x0216, 2), S(0x02AF, 0x0D),
           S(0x0382, 1), S(0x041A, 0x00),
           S(0x0205, 0x21), S(0x020C, 2), S(0x0216, 2),
           S(0x021B, 0x00), S(0x021C, 0x30), S(0x0454, 0x00), S(0x0455, 0x00), S(0x0412, 0x09), S(0x0236, 0xF0),
           S(0x0500, 0x03)},
          Window(720, 540, 0, 0),
          {B(0x8000, 246)},
          Exposure(285, 586),
          {S(0x0200, 0), B(0x0A00, 0), B(0x0A00, 0xFFFF)}}))),
      // High bit depth: B1 = 1, B2 = 4, the line 396: (74000 + 198) / 396 =
      // 187 lines, SHS = 586 - 187 = 399.
      Lists({kColour, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
             {{"start-up", {Start(0)}, Join<Row>({
                 {B(0x0200, 1),
                  S(0x0289, 0x80), S(0x028A, 0x0F), S(0x028B, 0x80), S(0x028C, 0x0C),
                  S(0x020C, 1), S(0x020D, 0x28), S(0x0210, 0x4A), S(0x0211, 0x02), S(0x0216, 1), S(0x02AF, 0x0D),
                  S(0x0382, 4), S(0x041A, 0x00),
                  S(0x0205, 0x21), S(0x020C, 1), S(0x0216, 1),
                  S(0x021B, 0x00), S(0x021C, 0x30), S(0x0454, 0x00), S(0x0455, 0x00), S(0x0412, 0x09),
                  S(0x0236, 0xF0), S(0x0500, 0x03)},
                 Window(720, 540, 0, 0),
                 {B(0x8000, 396)},
                 Exposure(399, 586),
                 {S(0x0200, 0), B(0x0A00, 0), B(0x0A00, 0xFFFF)}}), Match::FromFirst}}}),
      // A failing clock row (the simulated board keeps no failed write)
      // ends the start-up there with its result.
      Lists({kMono, {Open(), Size(0), FailWrites(0x1002, 1)},
             {{"clock row fails", {Returns(static_cast<HRESULT>(0x8007001Fu), Start(0))},
               {B(0x0200, 0)}, Match::FromFirst}}}),
     }},
    {kSuite, "Exposure",
     {Lists({kMono, Started(), {
         {"1000 us", {ExpoTime(1000)}, Exposure(285, 586)},
         // (30 x 74 + 123) / 246 = 9 lines, SHS = 577.
         {"30 us", {ExpoTime(30)}, Exposure(577, 586)},
         // 300,813 lines reach F - 15: SHS = 15, VMAX = 300,828 = 0x4971C.
         {"1 s", {ExpoTime(1000000)}, Exposure(15, 300828)},
         // No time gives no lines: one line, SHS = 585.
         {"0 us", {ExpoTime(0)}, Exposure(585, 586)},
         // 570 lines are the last below F - 15 = 571: (t x 74 + 123) / 246
         // = 570 from t = 1894; 571 lines (t = 1897) take the long form,
         // VMAX = 571 + 15.
         {"570 lines", {ExpoTime(1894)}, Exposure(16, 586)},
         {"571 lines", {ExpoTime(1897)}, Exposure(15, 586)},
     }})}},
    {kSuite, "Gain",
     {Lists({kMono, Started(), {
         {"100 %", {ExpoGain(100)}, Gain(0)},
         // trunc(200 x log10(50)) = 339.
         {"5000 %", {ExpoGain(5000)}, Gain(339)},
     }})}},
    {kSuite, "Speed",
     {// The line by link, speed and bit depth, to board 0x8000 alone.
      Lists({kMono, Started(), {
          {"USB 3 speed 0", {SetSpeed(0)}, {B(0x8000, 984)}},
          {"USB 3 speed 1", {SetSpeed(1)}, {B(0x8000, 492)}},
      }}),
      Lists(FirstLineWrite(kMonoUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 3144)),
      Lists(FirstLineWrite(kMonoUsb2, 0, NX_PIXELFORMAT_RAW12, 0, 6288)),
      Lists(FirstLineWrite(kMonoUsb2, 0, NX_PIXELFORMAT_RAW8, 2, 1572)),
     }},
    {kSuite, "Window",
     {// The whole frame for an empty rectangle, then the line and exposure.
      Lists(WindowWrites(kMono, 0, {0, 0, 0, 0}, Join<Row>({Window(720, 540, 0, 0), {B(0x8000, 246)},
                                                             Exposure(285, 586)}))),
      // 260 x 32 at 8, 8: F = 78, so 301 lines stretch it: SHS = 15, VMAX =
      // 316.
      Lists(WindowWrites(kMono, 0, {8, 8, 268, 40}, Join<Row>({Window(260, 32, 8, 8), {B(0x8000, 246)},
                                                              Exposure(15, 316)}))),
     }},
    {kSuite, "BitDepth",
     {// Inside legacy steps 0 and 3: the depth list under the hold, the
      // line 396 and the exposure again (187 lines), the FIFO reset.
      Lists({kMono, Started(), {
          {"to 12 bits", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)}, Join<Row>({
              {I(0), S(0x0208, 1), B(0x0200, 1), S(0x020C, 1), S(0x0216, 1), S(0x0382, 4), S(0x020C, 1),
               S(0x0216, 1), S(0x0208, 0), B(0x8000, 396)},
              Exposure(399, 586),
              {kFifoReset, I(3)}})},
      }})}},
    {kSuite, "StopAndQueries",
     {Lists({kMono, Started(), {
          // The gate closed twice, then the sensor's standby.
          {"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), S(0x0200, 1)}},
          // The thermometer pulsed (sensor 0x021D = 1, 0), its two bytes
          // read (each read sent twice): raw 0x0100 = 256 gives
          // trunc((246.312 - 256 x 0.304) x 10) = 1684.
          {"temperature", {SetRegister(0x321E, 0x00), SetRegister(0x321F, 0x01), Temperature(1684)},
           {B(0x1002, 0x1D01), B(0x1002, 0x1D00), Q(0x321E), Q(0x321E), Q(0x321F), Q(0x321F)}},
          // The board version read from 0xFEFF at every query.
          {"version", {SetRegister(0xFEFF, 0x0123), ReadFpgaVersion(0x0123), ReadFpgaVersion(0x0123)},
           {Q(0xFEFF), Q(0xFEFF), Q(0xFEFF), Q(0xFEFF)}},
      }})}},
});
// clang-format on

// The region rule: multiples of 4 outward, at least 260 x 32, grown to the
// right and down unless the edge is nearer than the other side.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {0, 0, 0, 0}, {0, 0, 720, 540}},
      {kMono, 0, {10, 10, 100, 20}, {8, 8, 268, 40}},
      {kMono, 0, {600, 500, 700, 530}, {440, 500, 700, 532}},
      {kMono, 0, {0, 0, 0, 100}, {0, 0, 260, 100}},
      {kColour, 0, {1, 2, 719, 539}, {0, 0, 720, 540}}}},
});

}  // namespace e3cmos00390kmb_kpb_writes_test
}  // namespace vantrel::test::cases
