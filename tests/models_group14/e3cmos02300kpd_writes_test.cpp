// The fan-cooled 1920 x 1200 colour camera E3CMOS02300KPD (0x11C2, its
// USB 2.0 row 0x11C3), its writes read from the documentation, apart from
// the model's code. The sensor reads its whole frame, or bins 2 x 2 at
// resolution 1 (960 x 600); the board crops the window. The sensor's pages
// are reached through board registers 0x1002-0x1004 ((address << 8) |
// byte); its hold is sensor 0x0201; the gain is one bridge write without
// the hold. Shutter: lines = t x 27.2 / L + 0.5, truncated, at least 1; the
// frame base is 1320 (660 at resolution 1) whatever the window: below it the
// frame is the base and SHS = base - lines - 1, else lines + 1 and SHS 0.
// Defaults: speed 1, 94,000 us, gain 100 %, fan 1. Cameras that only take
// settings are started in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos02300kpd_writes_test {

using namespace pages;  // NOLINT: the bridge's page rows

constexpr uint16_t kPd = 0x11C2, kPdU2 = 0x11C3;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "E3cmos02300kpdWrites";

// The shutter program: the hold, SHS in three bytes, VMAX in two words.
Rows Shutter(uint32_t shs, uint32_t vmax) {
  return {Pg(0x0201, 1),
          Pg(0x0220, shs & 0xFF),
          Pg(0x0221, (shs >> 8) & 0xFF),
          Pg(0x0222, (shs >> 16) & 1),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax & 0xFFFF),
          Pg(0x0201, 0)};
}
Rows Black(uint16_t code) {
  return {Pg(0x0201, 1), Pg(0x020A, code & 0xFF), Pg(0x020B, (code >> 8) & 1), Pg(0x0201, 0)};
}
// The board's window: w / 4 columns from x / 4 + 4 (binned + 2), h rows
// from y + 29 (binned + 15).
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool binned) {
  return {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, (x >> 2) + (binned ? 2u : 4u)),
          B(0xA800, y + (binned ? 15u : 29u))};
}

// The start-up: the sensor held, 100 ms, the default program, the hold, the
// width, program 2, the readout mode with its window and the speed's line
// and exposure it re-applies (`line`, 94,000 us: `shs`, `vmax`), the speed
// again, out of standby (black level 80), 10,000 us (`shs10`), the warm-up,
// (video) the gate, the fan.
Rows StartRows(bool binned, bool wide, uint16_t line, uint32_t shs, uint32_t vmax, uint32_t shs10, bool video) {
  const uint16_t base = binned ? 660 : 1320;
  const Rows speed = Join<Row>({{B(0x8000, line)}, Shutter(shs, vmax)});
  const Rows mode = binned
                        ? Join<Row>({Window(960, 600, 0, 0, true),
                                     speed,
                                     {B(0x2000, 1), P(10)},
                                     Pages({{0x0244, 0x61}, {0x0205, 0x10}}),
                                     {B(0x0200, wide)},
                                     Pages({{0x0206, 0x22}}),
                                     {B(0x4000, 0), B(0x5000, 660)}})
                        : Join<Row>({{B(0x2000, 0)},
                                     Window(1920, 1200, 0, 0, false),
                                     speed,
                                     {P(10), B(0x0200, wide)},
                                     Pages({{0x0244, wide ? 0x61u : 0x60u}, {0x0205, wide ? 1u : 0u}, {0x0206, 0x00}}),
                                     {B(0x4000, 0), B(0x5000, 1320)}});
  return Join<Row>(
      {{Pg(0x0203, 0x01), P(100)},
       Pages({{0x0201, 0x01}, {0x031D, 0x0A}, {0x0323, 0x0F}, {0x0347, 0x87}, {0x03E1, 0x9E}, {0x03E2, 0x01},
              {0x03E5, 0x05}, {0x03E6, 0x05}, {0x03E7, 0x3A}, {0x03E8, 0x3A}, {0x0403, 0xC8}, {0x0407, 0x54},
              {0x0413, 0x16}, {0x0415, 0xF6}, {0x041A, 0x14}, {0x041B, 0x51}, {0x0429, 0xE7}, {0x042A, 0xF0},
              {0x042B, 0x10}, {0x0431, 0xE7}, {0x0432, 0xF0}, {0x0433, 0x10}, {0x043C, 0xE8}, {0x043D, 0x70},
              {0x0443, 0x08}, {0x0444, 0xE1}, {0x0445, 0x10}, {0x0447, 0xE7}, {0x0448, 0x60}, {0x0449, 0x1E},
              {0x044B, 0x00}, {0x044C, 0x41}, {0x0450, 0x30}, {0x0451, 0x0A}, {0x0452, 0xFF}, {0x0453, 0xFF},
              {0x0454, 0xFF}, {0x0455, 0x02}, {0x0457, 0xF0}, {0x045A, 0xA6}, {0x045D, 0x14}, {0x045E, 0x51},
              {0x0460, 0x00}, {0x0461, 0x61}, {0x0466, 0x30}, {0x0467, 0x05}, {0x0475, 0xE7}, {0x0481, 0xEA},
              {0x0482, 0x70}, {0x0485, 0xFF}, {0x048A, 0xF0}, {0x048D, 0xB6}, {0x048E, 0x40}, {0x0490, 0x42},
              {0x0491, 0x51}, {0x0492, 0x1E}, {0x0494, 0xC4}, {0x0495, 0x20}, {0x0497, 0x50}, {0x0498, 0x31},
              {0x0499, 0x1F}, {0x049B, 0xC0}, {0x049C, 0x60}, {0x049E, 0x4C}, {0x049F, 0x71}, {0x04A0, 0x1F},
              {0x04A2, 0xB6}, {0x04A3, 0xC0}, {0x04A4, 0x0B}, {0x04A9, 0x24}, {0x04AA, 0x41}, {0x04B0, 0x25},
              {0x04B1, 0x51}, {0x04B7, 0x1C}, {0x04B8, 0xC1}, {0x04B9, 0x12}, {0x04BE, 0x1D}, {0x04BF, 0xD1},
              {0x04C0, 0x12}, {0x04C2, 0xA8}, {0x04C3, 0xC0}, {0x04C4, 0x0A}, {0x04C5, 0x1E}, {0x04C6, 0x21},
              {0x04C9, 0xB0}, {0x04CA, 0x40}, {0x04CC, 0x26}, {0x04CD, 0xA1}, {0x04D0, 0xB6}, {0x04D1, 0xC0},
              {0x04D2, 0x0B}, {0x04D4, 0xE2}, {0x04D5, 0x40}, {0x04D8, 0x4E}, {0x04D9, 0xA1}, {0x04EC, 0xF0},
              {0x025C, 0x2C}, {0x025D, 0x00}, {0x025E, 0x2C}, {0x025F, 0x00}, {0x0263, 0x54}, {0x0209, 0x00},
              {0x0201, 0x00}}),
       {P(20), Pg(0x0201, 0x01), B(0x0200, wide)},
       Pages({{0x0207, 0x00}, {0x0247, 0x38}, {0x0246, 0x30}}),
       mode,
       speed,
       Pages({{0x0201, 0x00}, {0x020E, 0x00}, {0x020A, 0x50}, {0x020B, 0x00}, {0x0200, 0x00}}),
       {P(25)},
       Shutter(shs10, base),
       Gate(0xFFFF),
       {P(600)},
       Gate(0),
       video ? Gate(0xFFFF) : Rows{},
       {B(0x0C00, 1)}});
}

// Started at `res` with `format` in trigger mode (unless `video`), `after`
// done; the start-up's writes of a camera so prepared.
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, res, format, Reader::Lists, std::move(rows), video);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 1 on USB 3.0: line 300 at 8 bits, 94,000 us is trunc(8522.7 +
     // 0.5) = 8523 lines, frame 8524, SHS 0; 10,000 us 907 lines (1320 - 907
     // - 1 = 412). Line 600 binned and at 12 bits: 4261 lines (frame 4262);
     // 453 lines (660 - 454 = 206 binned, 866 full). The USB 2.0 row at 8
     // bits: line 2400, 1065 lines of 1320 (254), 113 (1206).
     {StartAt(kPd, 0, NX_PIXELFORMAT_RAW8, StartRows(false, false, 300, 0, 8524, 412, true)),
      StartAt(kPd, 1, NX_PIXELFORMAT_RAW8, StartRows(true, false, 600, 0, 4262, 206, true)),
      StartAt(kPd, 0, NX_PIXELFORMAT_RAW12, StartRows(false, true, 600, 0, 4262, 866, false), false),
      StartAt(kPdU2, 0, NX_PIXELFORMAT_RAW8, StartRows(false, false, 2400, 254, 1320, 1206, false), false)}},
    {kSuite, "StartUpFails",
     // The reset's result is not used; a failed write of the default
     // program ends the start-up with its code, nothing sent after it (a
     // write the board refused is not among the rows).
     {Camera{kPd,
             group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, false),
             {{"reset", {FailWrites(0x1002, 1), Start(0)}, {Pg(0x0201, 0x01), Pg(0x031D, 0x0A)}, Match::Leading}},
             Reader::Lists},
      Camera{kPd,
             group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, false),
             {{"defaults", {FailWrites(0x1003, 1), Returns(kFailed, Start(0))},
               {Pg(0x0203, 0x01), P(100), Pg(0x0201, 0x01)}}},
             Reader::Lists}}},
    {kSuite, "Exposure",
     // Speed 0 at 12 bits (line 800): 10,000 us 340 lines (979 = 0x3D3),
     // 50,000 us 1700 lines (frame 1701, SHS 0), 0 us one line (1318).
     // Binned at speed 1 (line 600), base 660: 14,537 us is 659 lines (SHS
     // 0, frame 660), 14,559 us 660 lines (frame 661).
     {At(kPd, 0, NX_PIXELFORMAT_RAW12,
         {{"10 ms", {ExpoTime(10000)}, Shutter(979, 1320)},
          {"50 ms", {ExpoTime(50000)}, Shutter(0, 1701)},
          {"none", {ExpoTime(0)}, Shutter(1318, 1320)}},
         {Speed(0)}),
      At(kPd, 1, NX_PIXELFORMAT_RAW8,
         {{"659 lines", {ExpoTime(14537)}, Shutter(0, 660)}, {"660 lines", {ExpoTime(14559)}, Shutter(0, 661)}})}},
    {kSuite, "GainBlack",
     // Thirds of a dB in sensor 0x0214 alone: 100 % 0, 200 % 20, 5000 % 113
     // (0x71). Black level 5: 8 bits << 4 = 80; 12 bits as given.
     {At(kPd, 0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, {B(0x1002, 0x1400)}}, {"200 %", {ExpoGain(200)}, {B(0x1002, 0x1414)}},
          {"5000 %", {ExpoGain(5000)}, {B(0x1002, 0x1471)}}, {"black", {BlackLevel(5)}, Black(80)}}),
      At(kPd, 1, NX_PIXELFORMAT_RAW12, {{"black", {BlackLevel(5)}, Black(5)}})}},
    {kSuite, "LineLength",
     // By row, resolution and depth (binned 8-bit lines only on the USB 2.0
     // row); 3750 from speed 3 on.
     {At(kPd, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 400)}}, {"4", {SetSpeed(4)}, {B(0x8000, 3750)}}}),
      At(kPd, 0, NX_PIXELFORMAT_RAW12, {{"2", {SetSpeed(2)}, {B(0x8000, 400)}}}),
      At(kPd, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 800)}}}),
      At(kPdU2, 0, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 6400)}}}),
      At(kPdU2, 1, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, {B(0x8000, 1260)}}, {"4", {SetSpeed(4)}, {B(0x8000, 3750)}}}),
      At(kPdU2, 1, NX_PIXELFORMAT_RAW12, {{"2", {SetSpeed(2)}, {B(0x8000, 1680)}}})}},
    {kSuite, "Window",
     // The board alone crops: 208 x 64 at (0, 2) is 52 columns from 4, 64
     // rows from 31; binned the whole frame is 240 from 2, 600 from 15. The
     // speed's line and the exposure follow (94,000 us: frame 8524; binned
     // 4262), the base unchanged.
     {At(kPd, 0, NX_PIXELFORMAT_RAW8,
         {{"208 x 64", {WriteRoi(0, 2, 208, 66)},
           Join<Row>({Window(208, 64, 0, 2, false), {B(0x8000, 300)}, Shutter(0, 8524)})}}),
      At(kPd, 1, NX_PIXELFORMAT_RAW8,
         {{"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window(960, 600, 0, 0, true), {B(0x8000, 600)}, Shutter(0, 4262)})}})}},
    {kSuite, "Depth",
     // The format stored, then the switch the pipeline makes between its
     // two formats. 12 bits at resolution 0: the width, the sensor's two
     // depth rows, the speed's line 600 and the exposure (4261 lines, frame 4262); binned on
     // the USB 2.0 row the width alone before the line 1260 x 2 (1015 lines,
     // frame 1016).
     {At(kPd, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Pages({{0x0244, 0x61}, {0x0205, 0x01}}), {B(0x8000, 600)}, Shutter(0, 4262)}),
           Match::Within}}),
      At(kPdU2, 1, NX_PIXELFORMAT_RAW8,
         {{"binned", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1), B(0x8000, 2520)}, Shutter(0, 1016)}), Match::Within}})}},
    {kSuite, "TriggerFanStop",
     // The gate closed, then n (a failed close writes no n); the switch; the
     // fan on for any level but 0; the stop: the gate, the fan off, the
     // sensor held.
     {At(kPd, 1, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"close fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}},
          {"fan 2", {Fan(2)}, {B(0x0C00, 1)}}}),
      TriggerModeChanges(kPd, Switch, Started(1)),
      At(kPd, 1, NX_PIXELFORMAT_RAW8,
         {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), B(0x0C00, 0), B(0x1002, 0x0301)}, Match::Leading}},
         {}, true)}},
});

// Columns of 8, at least 208 wide; even rows, at least 64 high; grown
// toward the side with more room; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kPd, 1, {0, 0, 0, 0}, {0, 0, 960, 600}},
                                    {kPd, 0, {5, 3, 10, 7}, {0, 2, 208, 66}},
                                    {kPd, 1, {900, 580, 950, 590}, {744, 526, 952, 590}}}}});
// clang-format on

}  // namespace e3cmos02300kpd_writes_test
}  // namespace vantrel::test::cases
