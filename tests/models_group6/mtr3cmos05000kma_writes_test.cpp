// The writes of the 2448 x 2048 board-timed cameras read from their
// documentation, apart from the models' code: MTR3CMOS05000KMA (mono, bin
// or skip in the reduced mode, skipping by default, speed 4), its later
// board MTR3CMOS05000KMA_R2 (FPGA version word 0x0500: readout switch
// 0x2000, temperature in 0x121E/0x121F; crop in 4-column units, speed 2)
// and the colour MTR3CMOS05000KPA (speed 2). All on the USB 3 row with
// 8-bit samples and the default exposure of 10 ms unless a case says
// otherwise. Every sensor register is a bridged board row: 0x1000 + page,
// register << 8 | data.
#include "support/bridged_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos05000kma_writes_test {

constexpr uint16_t kKma = 0x10A9, kKmaUsb2 = 0x10AB;
constexpr uint16_t kR2 = 0x1172, kR2Usb2 = 0x1173;
constexpr uint16_t kKpa = 0x10A8, kKpaUsb2 = 0x10AA;
const char kSuite[] = "Mtr3cmos05000kmaWrites";

using namespace bridged;

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

// The full frame's window w x h at x, y: the sensor's window 16 columns and
// 8 rows larger; the board's crop in units of 8 from column 1, row 16
// (the later board: units of 4 from 2, row 12).
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool r2 = false) {
  const uint16_t sw = w + 16, sh = h + 8;
  return {Br(5, 0x10, x & 0xFF),         Br(5, 0x11, x >> 8 & 0x1F),
          Br(5, 0x12, y & 0xFF),         Br(5, 0x13, y >> 8 & 0x0F),
          Br(5, 0x14, sw & 0xFF),        Br(5, 0x15, sw >> 8 & 0x1F),
          Br(5, 0x16, sh & 0xFF),        Br(5, 0x17, sh >> 8 & 0x0F),
          B(0xA200, r2 ? w / 4 : w / 8), B(0xA400, h),
          B(0xA600, r2 ? 2 : 1),         B(0xA800, r2 ? 12 : 16)};
}
// Reduced, the crop alone: w / 8, h, (x + 8) / 8, y + 14 (the later board
// w / 4, h, (x + 4) / 4, y + 12).
Rows ReducedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool r2 = false) {
  if (r2) return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, (x + 4) / 4), B(0xA800, y + 12)};
  return {B(0xA200, w / 8), B(0xA400, h), B(0xA600, (x + 8) / 8), B(0xA800, y + 14)};
}

// 10 ms in the full frame: MTR3CMOS05000KMA at 450 clocks of 24.539 MHz:
// trunc(10000 x 24.539 / 450 + 0.5) = 545 lines; F = 2048 + 46 = 2094, below
// 2094 - 10: S = 2094 - 545 = 1549.
const Rows kKmaFull10ms = Exposure(1549, 2094);
// Reduced at 368 clocks (skipping) of 24.539 MHz, or 736 (binning) of
// 49.078 MHz: 666.8 + 0.5 -> 667 lines either way; F = 1070: S = 403.
const Rows kKmaReduced10ms = Exposure(403, 1070);
// The later board at 660 clocks of 49.078 MHz: 743.6 + 0.5 -> 744; S = 1350.
const Rows kR2Full10ms = Exposure(1350, 2094);
// Reduced at 900 clocks: 545.3 + 0.5 -> 545; S = 1070 - 545 = 525.
const Rows kR2Reduced10ms = Exposure(525, 1070);
// The colour model at 736 clocks of 24.539 MHz: 333.4 + 0.5 -> 333; S = 1761.
const Rows kKpaFull10ms = Exposure(1761, 2094);
// Reduced at 387 clocks: 634.1 + 0.5 -> 634; S = 1070 - 634 = 436.
const Rows kKpaReduced10ms = Exposure(436, 1070);

// The clock rows (list A).
const Rows kClocks = {Br(2, 0x89, 0x16), Br(2, 0x8A, 0x00), Br(2, 0x8B, 0x16), Br(2, 0x8C, 0x00)};
// List B's rows known of its 186 in address order (the first four, the
// three changed on the later board, its 0x79, the last three); the others
// are never sent.
const Rows kSetup = {Br(2, 0x01, 0xC0),    Br(0x0F, 0x02, 0x6E), Br(0x0F, 0x04, 0xE3), Br(0x10, 0x04, 0x9D),
                     Br(0x0F, 0x36, 0x10), Br(0x0F, 0x3A, 0x11), Br(0x0F, 0x47, 0x3F), Br(2, 0x79, 0x08),
                     Br(0x0F, 0xE6, 0xAE), Br(0x0F, 0xE7, 0x01), Br(3, 0xEA, 0x00)};
// The later board's list B (198, by page and address): the rows above with
// 2:0x01 = 0xD0, 0x0F:0x36 = 0x17, 0x0F:0x3A = 0x18, 0x0F:0x47 = 0x0F, no
// 2:0x79, and thirteen more.
const Rows kSetupR2 = {Br(2, 0x01, 0xD0),    Br(2, 0x02, 0xAA),    Br(2, 0x10, 0x28),    Br(2, 0x14, 0xE4),
                       Br(2, 0x15, 0x03),    Br(2, 0x18, 0x01),    Br(2, 0x80, 0x62),    Br(2, 0x9E, 0x08),
                       Br(2, 0xA0, 0x04),    Br(3, 0x80, 0x62),    Br(3, 0xEA, 0x00),    Br(0x0F, 0x02, 0x6E),
                       Br(0x0F, 0x04, 0xE3), Br(0x0F, 0x36, 0x17), Br(0x0F, 0x3A, 0x18), Br(0x0F, 0x3E, 0xFF),
                       Br(0x0F, 0x3F, 0x0F), Br(0x0F, 0x47, 0x0F), Br(0x0F, 0xE6, 0xAE), Br(0x0F, 0xE7, 0x01),
                       Br(0x10, 0x04, 0x9D), Br(0x12, 0x03, 0x55), Br(0x12, 0x56, 0x18)};
// List C (the colour model's with 2:0x1B = 0x01 after 2:0x19).
Rows Outputs(bool colour) {
  Rows r = {Br(2, 0x05, 0x10), Br(2, 0x0C, 0x01), Br(2, 0x16, 0x01), Br(2, 0x19, 0x00)};
  if (colour) r.push_back(Br(2, 0x1B, 0x01));
  return Join<Row>({r,
                    {Br(2, 0x1C, 0x10), Br(2, 0x9E, 0x0A), Br(2, 0xA0, 0x08), Br(4, 0x54, 0x00), Br(4, 0x55, 0x00),
                     Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0), Br(2, 0xAF, 0x0E)}});
}
const Rows kOutputsR2 = {Br(2, 0x0E, 0x01), Br(2, 0x19, 0x00), Br(2, 0x9E, 0x08), Br(2, 0xA0, 0x04), Br(4, 0x54, 0x00),
                         Br(4, 0x55, 0x00), Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0), Br(2, 0xAF, 0x0E)};

// Out of standby, 25 ms, the gate closed, 10 ms, opened.
const Rows kRelaunch = {Br(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)};
// A still switch's first rows: the gate closed twice, the sensor in standby.
const Rows kStillHold = {B(0x0A00, 0), P(10), B(0x0A00, 0), Br(2, 0x00, 0x01)};

// The modes: their rows, the whole window, the line, the exposure again.
const Rows kKmaFull = Join<Row>({{Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03), Br(2, 0x1B, 0x01)},
                                 FullWindow(2448, 2048, 0, 0),
                                 {B(0x8000, 450)},
                                 kKmaFull10ms});
const Rows kKmaSkipped = Join<Row>({{Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00), Br(2, 0x1B, 0x01)},
                                    ReducedWindow(1224, 1024, 0, 0),
                                    {B(0x8000, 368)},
                                    kKmaReduced10ms});
const Rows kKmaBinned = Join<Row>({{Br(2, 0x0D, 0x12), Br(5, 0x00, 0x00), Br(2, 0x1B, 0x00)},
                                   ReducedWindow(1224, 1024, 0, 0),
                                   {B(0x8000, 736)},
                                   kKmaReduced10ms});
const Rows kR2Full = Join<Row>({{B(0x2000, 0), Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)},
                                FullWindow(2448, 2048, 0, 0, true),
                                {B(0x8000, 660)},
                                kR2Full10ms});
const Rows kR2Reduced = Join<Row>({{B(0x2000, 1), Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)},
                                   ReducedWindow(1224, 1024, 0, 0, true),
                                   {B(0x8000, 900)},
                                   kR2Reduced10ms});
const Rows kKpaFull =
    Join<Row>({{Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)}, FullWindow(2448, 2048, 0, 0), {B(0x8000, 736)}, kKpaFull10ms});
const Rows kKpaReduced = Join<Row>(
    {{Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)}, ReducedWindow(1224, 1024, 0, 0), {B(0x8000, 387)}, kKpaReduced10ms});

// The start: clocks, set-up, the sample width, outputs, the mode, the
// relaunch (the later board after 30 ms, which the transcript cannot show
// before its first row).
Rows KmaStart(const Rows& mode, bool colour = false) {
  return Join<Row>({kClocks, kSetup, {B(0x0200, 0)}, Outputs(colour), mode, kRelaunch});
}
Rows R2Start(const Rows& mode) { return Join<Row>({kClocks, kSetupR2, {B(0x0200, 0)}, kOutputsR2, mode, kRelaunch}); }

// A camera started at `res` with the bin/skip choice `skip` (none where
// negative) and pixel format `format`: the line its speed level writes
// first.
Camera Line(uint16_t product, int64_t res, int64_t skip, int64_t format, int64_t level, uint16_t line) {
  std::vector<Step> setup = {Open()};
  if (skip >= 0) setup.push_back(Mode(skip));
  for (const Step& s : {Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)}) setup.push_back(s);
  return {product, setup, {{"speed", {SetSpeed(level)}, {B(0x8000, line)}, Match::Leading}}};
}

// The sensor's thermometer in the page-3 registers' copy 0x321E/0x321F:
// raw 0x2A0 = 672 is (246.312 - 204.288) x 10 -> 420.
const std::vector<Check> kTemperature321 = {{"raw 672",
                                             {SetRegister(0x321E, 0xA0), SetRegister(0x321F, 0x02), Temperature(420)},
                                             {Br(2, 0x1D, 1), Br(2, 0x1D, 0)}}};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kKma, KmaStart(kKmaFull), 0),
      StartUp(kKma, KmaStart(kKmaSkipped), 1),
      StartUp(kR2, R2Start(kR2Full), 0),
      StartUp(kR2, R2Start(kR2Reduced), 1),
      StartUp(kKpa, KmaStart(kKpaFull, true), 0),
      StartUp(kKpa, KmaStart(kKpaReduced, true), 1),
      // Binning chosen before the start.
      {kKma, {Open(), Mode(0), Size(1)}, {{"binned", {Start(1)}, KmaStart(kKmaBinned), Match::FromFirst}}}}},
    {kSuite,
     "Exposure",
     {{kKma,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {
           // Line 1472: trunc(10000 x 24.539 / 1472 + 0.5) = 167; S = 2094 - 167.
           {"10 ms", {ExpoTime(10000)}, Exposure(1927, 2094)},
           // 1 s: 16670.5 + 0.5 -> 16671 lines, past 2084: V = 16681, S = 10.
           {"1 s", {ExpoTime(1000000)}, Exposure(10, 16681)},
           // 125 ms: 2083.85 + 0.5 -> 2084 lines, no longer below 2094 - 10:
           // V = 2084 + 10 = 2094, S = 10.
           {"2084 lines", {ExpoTime(125000)}, Exposure(10, 2094)},
           // 0 us: no line, taken as 1: S = 2093.
           {"0 us", {ExpoTime(0)}, Exposure(2093, 2094)},
       }},
      // Binning at speed 1: line 1200 of the clock 49.078; 100 us:
      // 4.09 + 0.5 -> 4 lines, S = 1070 - 4 = 1066.
      {kKma,
       {Open(), Mode(0), Size(1), Start(1), SetSpeed(1)},
       {{"binned 100 us", {ExpoTime(100)}, Exposure(1066, 1070)}}},
      // Skipping at speed 1: line 600 of 24.539; 100 us: 4.09 + 0.5 -> 4.
      {kKma, Join<Step>({Started(1), {SetSpeed(1)}}), {{"skipped 100 us", {ExpoTime(100)}, Exposure(1066, 1070)}}},
      // The later board always counts 49.078 MHz: 20 us at 660 clocks is
      // 1.49 + 0.5 -> 1 line.
      {kR2, Started(), {{"20 us", {ExpoTime(20)}, Exposure(2093, 2094)}}}}},
    {kSuite,
     "Gain",
     {{kKma, Started(), GainChecks()}, {kR2, Started(), GainChecks()}, {kKpa, Started(), GainChecks()}}},
    {kSuite,
     "Speed",
     {
         // MTR3CMOS05000KMA: full frame, skipping and binning on a fast link;
         // on USB 2.0 the skipped mode and the rest, by sample width.
         Line(kKma, 0, 1, k8, 0, 1472),
         Line(kKma, 0, 1, k12, 3, 560),
         Line(kKma, 1, 1, k8, 2, 490),
         Line(kKma, 1, 0, k8, 2, 980),
         Line(kKma, 1, 0, k12, 4, 736),
         Line(kKmaUsb2, 1, 1, k8, 0, 1925),
         Line(kKmaUsb2, 1, 1, k12, 1, 3120),
         Line(kKmaUsb2, 1, 0, k8, 3, 2200),
         Line(kKmaUsb2, 0, 1, k12, 4, 3850),
         Line(kKmaUsb2, 0, 1, k8, 2, 2560),
         // Above level 4: 736 everywhere.
         Line(kKma, 0, 1, k8, 7, 736),
         Line(kKmaUsb2, 1, 1, k12, 7, 736),
         // The later board: fast full frame by width; the slow link doubles
         // at high bit depth, also above level 2 (660 -> 1320).
         Line(kR2, 0, -1, k8, 0, 1320),
         Line(kR2, 0, -1, k12, 1, 1200),
         Line(kR2, 1, -1, k12, 2, 900),
         Line(kR2, 0, -1, k12, 7, 660),
         Line(kR2Usb2, 0, -1, k8, 0, 7680),
         Line(kR2Usb2, 1, -1, k12, 1, 4800),
         Line(kR2Usb2, 0, -1, k12, 7, 1320),
         // The colour model: the slow link by width in both modes.
         Line(kKpa, 1, -1, k12, 0, 774),
         Line(kKpa, 0, -1, k8, 1, 1020),
         Line(kKpaUsb2, 0, -1, k12, 0, 7700),
         Line(kKpaUsb2, 1, -1, k8, 2, 945),
         Line(kKpaUsb2, 1, -1, k12, 1, 2560),
         Line(kKpaUsb2, 0, -1, k8, 3, 736),
     }},
    {kSuite,
     "HighBitDepth",
     // The board's width register, then the speed again: 1472 at level 0
     // whatever the width on a fast link.
     {{kKma,
       Join<Step>({Started(), {Speed(0)}}),
       {{"on",
         {PixelFormat(k12), HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1), B(0x8000, 1472)}, Exposure(1927, 2094)})}}},
      // On USB 2.0 the colour model's line doubles: 1890 -> 3850 at level 2.
      {kKpaUsb2,
       Started(),
       {{"on",
         {PixelFormat(k12), HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1), B(0x8000, 3850)}, Exposure(2094 - 64, 2094)})},
        {"off",
         {PixelFormat(k8), HighBitDepth(0)},
         Join<Row>({{B(0x0200, 0), B(0x8000, 1890)}, Exposure(2094 - 130, 2094)})}}}}},
    {kSuite,
     "BinSkip",
     // In the reduced mode the readout rows and the line again; the
     // exposure stays 667 lines: at 736 of 49.078 binned, 368 of 24.539
     // skipped.
     {{kKma,
       Started(1),
       {{"to binning", {Mode(0)}, Join<Row>({{Br(2, 0x0D, 0x12), Br(2, 0x1B, 0x00), B(0x8000, 736)}, kKmaReduced10ms})},
        {"to skipping",
         {Mode(1)},
         Join<Row>({{Br(2, 0x0D, 0x11), Br(2, 0x1B, 0x01), B(0x8000, 368)}, kKmaReduced10ms})}}},
      // In the full frame the choice is only stored.
      {kKma, Started(), {{"full frame", {Mode(0)}, {}}}}}},
    {kSuite,
     "Window",
     {
         // 272 x 64 at 96, 8: F = 64 + 46 = 110, 545 lines past it: V = 555.
         WindowWrites(kKma, 0, {96, 8, 368, 72},
                      Join<Row>({FullWindow(272, 64, 96, 8), {B(0x8000, 450)}, Exposure(10, 555)})),
         // The later board counts the sensor's rows from the bottom:
         // 2048 - 72 = 1976; 744 lines: V = 754.
         WindowWrites(kR2, 0, {96, 8, 368, 72},
                      Join<Row>({FullWindow(272, 64, 96, 1976, true), {B(0x8000, 660)}, Exposure(10, 754)})),
         WindowWrites(kKpa, 0, {0, 0, 0, 0}, Join<Row>({FullWindow(2448, 2048, 0, 0), {B(0x8000, 736)}, kKpaFull10ms})),
         // Reduced: the crop alone at the region's own top; F stays 1070.
         WindowWrites(kKma, 1, {16, 8, 1040, 520},
                      Join<Row>({ReducedWindow(1024, 512, 16, 8), {B(0x8000, 368)}, kKmaReduced10ms})),
         WindowWrites(kR2, 1, {16, 8, 1040, 520},
                      Join<Row>({ReducedWindow(1024, 512, 16, 8, true), {B(0x8000, 900)}, kR2Reduced10ms})),
     }},
    {kSuite,
     "Still",
     {
         // Binning chosen: the reduced mode's brightness is the full frame's
         // twice over at its own clock, so the still's 10 ms are halved to
         // 5000 us at 736 clocks of 49.078 MHz: 333.4 + 0.5 -> 333, S = 737;
         // the line written again first, 5 ms before the exposure.
         {kKma,
          {Open(), Size(0), Mode(0), Start(0)},
          {{"into binned",
            {StillResolution(1, 1, 0)},
            Join<Row>({kStillHold, kKmaBinned, {B(0x8000, 736), P(5)}, Exposure(737, 1070), kRelaunch})},
           // Back to the preview: its mode, then the speed again with its own
           // exposure.
           {"back",
            {StillResolution(1, 0, 0)},
            Join<Row>({kStillHold,
                       {Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03), Br(2, 0x1B, 0x01)},
                       FullWindow(2448, 2048, 0, 0),
                       {B(0x8000, 450)},
                       kKmaFull10ms,
                       {B(0x8000, 450)},
                       kKmaFull10ms,
                       kRelaunch})}}},
         // Skipping keeps the brightness: 667 lines at 368 clocks.
         {kKma,
          Started(),
          {{"into skipped",
            {StillResolution(1, 1, 0)},
            Join<Row>({kStillHold, kKmaSkipped, {B(0x8000, 368), P(5)}, kKmaReduced10ms, kRelaunch})}}},
         // The later board and the colour model take no scaling.
         {kR2,
          Started(),
          {{"into reduced", {StillResolution(1, 1, 0)}, Join<Row>({kStillHold, kR2Reduced, kRelaunch})}}},
         {kKpa, Started(1), {{"into full", {StillResolution(0, 1, 0)}, Join<Row>({kStillHold, kKpaFull, kRelaunch})}}},
     }},
    // The board's version: read again at every query on the first board, the
    // word the open read (0x0500) on the later one.
    {kSuite,
     "FpgaVersion",
     {{kKma, {Open(), SetRegister(0xFEFF, 0x0321)}, {{"read", {ReadFpgaVersion(0x0321)}, {}}}},
      {kR2, {Open(), SetRegister(0xFEFF, 0x0321)}, {{"stored", {ReadFpgaVersion(0x0500)}, {}}}}}},
    {kSuite,
     "Stop",
     {StopWrites(kKma, {B(0x0A00, 0), Br(2, 0x00, 0x01)}), StopWrites(kR2, {B(0x0A00, 0), Br(2, 0x00, 0x01)})}},
    {kSuite,
     "Temperature",
     {{kKma, Started(), kTemperature321}, {kKpa, Started(), kTemperature321}, {kR2, Started(), TemperatureChecks()}}},
});

// Columns in 8s, rows in 4s; in the full frame at least 272 x 64, grown
// away from the nearer edge; reduced, the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKma, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
                                    {kKma, 0, {100, 10, 200, 20}, {96, 8, 368, 72}},
                                    {kKma, 0, {3, 5, 101, 37}, {0, 4, 272, 68}},
                                    {kR2, 0, {2400, 2040, 2440, 2046}, {2168, 1984, 2440, 2048}},
                                    {kKpa, 1, {100, 10, 200, 20}, {96, 8, 200, 20}},
                                    {kKma, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace mtr3cmos05000kma_writes_test
}  // namespace vantrel::test::cases
