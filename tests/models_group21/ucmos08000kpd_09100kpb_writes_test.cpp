// The writes of UCMOS08000KPD (0x6800) and UCMOS09100KPB (0x6900), the
// colour 3264 x 2448 and 3488 x 2616 CMOS cameras on USB 2.0 whose speed is
// the sensor's PLL multiplier (0x0306) and whose window is the resolution's
// whole frame, read from their documentation apart from the models' code:
// 'S' a sensor register written with request 0x0B, 'P' a wait, 'Q' a
// transfer of a register read. UCMOS08000KPD's multiplier is 8 x (speed +
// 2) at resolution 0, 8 x (speed + 6) at 1 and 2; UCMOS09100KPB's 8 x
// (speed + 2). The clock is 0.75 x the multiplier; lines (0x3012) = (t x c
// + L / 2) / L with L the mode's line length (0x300C). Started cameras
// expose 150 ms at gain 100 %, skipping; UCMOS08000KPD at speed 2,
// UCMOS09100KPB at speed 5.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos08000kpd_09100kpb_writes_test {

constexpr uint16_t kKpd = 0x6800, kKpb = 0x6900;
const char kSuite[] = "Ucmos08000kpd09100kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }

// UCMOS08000KPD's start: the software reset and 300 ms, the identifier
// (0x2B00 in register 0x3000), the 26 rows.
Rows KpdProgram() {
  return {S(0x0103, 0x0100),
          P(300),
          Q(0x3000),
          S(0x311A, 0x7158),
          S(0x3064, 0x0805),
          S(0x308C, 0x38FF),
          S(0x308E, 0x3434),
          S(0x3090, 0x7474),
          S(0x30B0, 0x0091),
          S(0x3086, 0x246F),
          S(0x3044, 0x8544),
          S(0x30CA, 0x0000),
          S(0x30D4, 0x9080),
          S(0x3174, 0x1212),
          S(0x3176, 0x1212),
          S(0x3178, 0x1212),
          S(0x0100, 0x0000),
          S(0x0104, 0x0100),
          S(0x0300, 0x0004),
          S(0x0302, 0x0001),
          S(0x0308, 0x0008),
          S(0x030A, 0x0001),
          S(0x0304, 0x0004),
          S(0x0306, 0x0040),
          S(0x301A, 0x90D8),
          S(0x0104, 0x0000),
          P(10),
          S(0x0100, 0x0100),
          S(0x301A, 0x90D8)};
}
// UCMOS08000KPD's mode: the corners, read mode, output w x h, frame and
// line length inside the hold.
Rows KpdMode(uint32_t xs, uint32_t xe, uint32_t ys, uint32_t ye, uint32_t rm, uint32_t w, uint32_t h, uint32_t frame,
             uint32_t line) {
  return {S(0x0104, 0x0100), S(0x0344, xs),   S(0x0348, xe),   S(0x0346, ys), S(0x034A, ye),
          S(0x3040, rm),     S(0x0400, 0),    S(0x0404, 0x10), S(0x034C, w),  S(0x034E, h),
          S(0x300A, frame),  S(0x300C, line), S(0x0104, 0)};
}
Rows KpdMode0() { return KpdMode(0, 3263, 8, 2455, 0x224, 3264, 2448, 2560, 4500); }
Rows KpdMode1(bool binned) {
  return KpdMode(32, 3229, 32, 2429, binned ? 0x66C : 0x26C, 1600, 1200, 1536, binned ? 4096 : 3500);
}
Rows KpdMode2(bool binned) {
  return KpdMode(32, 3225, 32, 2425, binned ? 0x6FC : 0x2FC, 800, 600, 700, binned ? 3072 : 2560);
}
// UCMOS09100KPB's start: one table from the software reset to the stream.
Rows KpbProgram() {
  return {S(0x0103, 0x0100), P(300),
          S(0x0104, 0x0100), S(0x0100, 0x0000),
          S(0x0104, 0x0100), S(0x0300, 0x0004),
          S(0x0302, 1),      S(0x0308, 0x0008),
          S(0x030A, 0x0001), S(0x0304, 0x0004),
          S(0x0306, 0x0040), S(0x301A, 0x90D8),
          S(0x0104, 0),      P(10),
          S(0x0100, 0x0100)};
}
// UCMOS09100KPB's mode: from column and row 0, read mode, output, the
// control word 0x94D0, frame and line length inside the hold.
Rows KpbMode(uint32_t xe, uint32_t ye, uint32_t rm, uint32_t w, uint32_t h, uint32_t frame, uint32_t line) {
  return {S(0x0104, 0x0100), S(0x0344, 0),     S(0x0348, xe),   S(0x0346, 0), S(0x034A, ye),
          S(0x3040, rm),     S(0x0400, 0),     S(0x0404, 0x10), S(0x034C, w), S(0x034E, h),
          S(0x301A, 0x94D0), S(0x300A, frame), S(0x300C, line), S(0x0104, 0)};
}
// The speed: the stream off, the multiplier, the stream on.
Rows Pll(uint32_t multiplier) { return {S(0x0100, 0), S(0x0306, multiplier), S(0x0100, 0x0100)}; }
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}

Camera At(uint16_t product, int64_t res, std::vector<Check> checks, std::vector<Step> before = {}) {
  return {product, Join<Step>({{Open(), Size(res)}, before, {Start(res)}}), std::move(checks), Reader::CmosFpga};
}
Camera StartAt(uint16_t product, int64_t res, Rows rows, std::vector<Step> before = {}) {
  return {product,
          Join<Step>({{Open(), Size(res)}, before}),
          {{"start", {Start(res)}, std::move(rows), Match::Within}},
          Reader::CmosFpga};
}

const bool kCases = AddCases({
    // UCMOS08000KPD at resolution 0: the program, the mode (line 4500), speed
    // 2's multiplier 32 and 150 ms at 24 MHz: (3,600,000 + 2250) / 4500 =
    // 800 lines. At resolution 1 binned the multiplier is 64 (48 MHz), the
    // line 4096: (7,200,000 + 2048) / 4096 = 1758. At resolution 2 skipping
    // the line is 2560: (7,200,000 + 1280) / 2560 = 2813.
    {kSuite,
     "Start",
     {StartAt(kKpd, 0, Join<Row>({KpdProgram(), KpdMode0(), Pll(32), Lines(800)})),
      StartAt(kKpd, 1, Join<Row>({KpdProgram(), KpdMode1(true), Pll(64), Lines(1758)}), {Mode(0)}),
      StartAt(kKpd, 2, Join<Row>({KpdProgram(), KpdMode2(false), Pll(64), Lines(2813)})),
      // UCMOS09100KPB at resolution 0: the program, the mode (line 9000), 0x3064
      // = 0x0805, speed 5's multiplier 56 (42 MHz): (6,300,000 + 4500) / 9000
      // = 700 lines. At resolution 2 skipping the line is 2000: (6,300,000 +
      // 1000) / 2000 = 3150.
      StartAt(kKpb, 0,
              Join<Row>({KpbProgram(),
                         KpbMode(3487, 2615, 0x241, 3488, 2616, 2800, 9000),
                         {S(0x3064, 0x0805)},
                         Pll(56),
                         Lines(700)})),
      StartAt(kKpb, 2,
              Join<Row>({KpbProgram(),
                         KpbMode(3481, 2609, 0x3C7, 872, 654, 900, 2000),
                         {S(0x3064, 0x0805)},
                         Pll(56),
                         Lines(3150)})),
      // A failing row of the start's table ends the start with its failure.
      {kKpb,
       {Open(), Size(0)},
       {{"table fails", {FailWrites(0x0306, 1), Returns(kFailed, Start(0))}, {S(0x0304, 4)}, Match::Ending}},
       Reader::CmosFpga}}},
    // UCMOS08000KPD reads its identifier once: 0x2B01 or a failed read (the
    // transfer tried twice) fails the start with 0x8007001F, nothing written
    // after it.
    {kSuite,
     "Identifier",
     {{kKpd,
       {Open(), Size(0)},
       {{"wrong identifier",
         {SetRegister(0x3000, 0x2B01), Returns(kFailed, Start(0))},
         {S(0x0103, 0x0100), P(300), Q(0x3000)},
         Match::FromFirst}},
       Reader::CmosFpga},
      {kKpd,
       {Open(), Size(0)},
       {{"failed read",
         {FailWrites(0x3000, 2), Returns(kFailed, Start(0))},
         {S(0x0103, 0x0100), P(300), Q(0x3000), Q(0x3000)},
         Match::FromFirst}},
       Reader::CmosFpga}}},
    // The speed on UCMOS08000KPD at resolution 0: speed 1 is multiplier 24,
    // 18 MHz: (2,700,000 + 2250) / 4500 = 600 lines; speed 0 16, 12 MHz: 400.
    // At resolution 2 speed 0 is 48 (36 MHz): (5,400,000 + 1280) / 2560 =
    // 2109. UCMOS09100KPB at resolution 1 binned: speed 6 is 64 (48 MHz),
    // line 4500: 150 ms (7,200,000 + 2250) / 4500 = 1600 lines, 100 ms
    // 1067.
    {kSuite,
     "Speed",
     {At(kKpd, 0,
         {{"speed 1", {Speed(1)}, Join<Row>({Pll(24), Lines(600)})},
          {"speed 0", {Speed(0)}, Join<Row>({Pll(16), Lines(400)})}}),
      At(kKpd, 2, {{"speed 0", {Speed(0)}, Join<Row>({Pll(48), Lines(2109)})}}),
      At(kKpb, 1,
         {{"speed 6", {Speed(6)}, Join<Row>({Pll(64), Lines(1600)})}, {"100 ms", {ExpoTime(100000)}, Lines(1067)}},
         {Mode(0)})}},
    // A bin/skip change at resolution 1: the stream off, the hold, the mode,
    // the hold off, the stream on, the exposure at the mode's line.
    // UCMOS08000KPD binned: line 4096, 1758 lines; skipping again 3500:
    // (7,200,000 + 1750) / 3500 = 2057. UCMOS09100KPB binned: read mode
    // 0xC3 + 0x200 + 0x400, line 4500: (6,300,000 + 2250) / 4500 = 1400.
    {kSuite,
     "BinSkip",
     {At(kKpd, 1,
         {{"binned",
           {Mode(0)},
           Join<Row>(
               {{S(0x0100, 0), S(0x0104, 0x0100)}, KpdMode1(true), {S(0x0104, 0), S(0x0100, 0x0100)}, Lines(1758)})},
          {"skipping",
           {Mode(1)},
           Join<Row>(
               {{S(0x0100, 0), S(0x0104, 0x0100)}, KpdMode1(false), {S(0x0104, 0), S(0x0100, 0x0100)}, Lines(2057)})}}),
      At(kKpb, 1,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)},
                      KpbMode(3485, 2613, 0x6C3, 1744, 1308, 1480, 4500),
                      {S(0x0104, 0), S(0x0100, 0x0100)},
                      Lines(1400)})}})}},
    // Gains in one table: g, g x a, g x b, g. UCMOS08000KPD (a = 125 / 100,
    // b = 135 / 100; c = x x 68 / 100): 100 % gives 68, 85, 91 (0x0400 + c);
    // 300 % c = 204, 255, 275: 0x0480 + 102, 0x0480 + 127, 0x0580 + 68. At
    // the first band's end: 188 % c = 127 (0x047F), 235 % 159, 253 % 172;
    // 189 % 128 (0x0480 + 64), 236 % 160, 255 % 173.
    {kSuite,
     "Gain",
     {At(kKpd, 0,
         {{"100 %", {ExpoGain(100)}, Gains(0x0444, 0x0455, 0x045B)},
          {"300 %", {ExpoGain(300)}, Gains(0x04E6, 0x04FF, 0x05C4)},
          {"188 %", {ExpoGain(188)}, Gains(0x047F, 0x04CF, 0x04D6)},
          {"189 %", {ExpoGain(189)}, Gains(0x04C0, 0x04D0, 0x04D6)}}),
      // UCMOS09100KPB (a = 118 / 100, b = 150 / 100; c = x x 48 / 100): 100 %
      // gives 48, 56, 72 (0x2000 + c); 300 % 144, 169, 216 (0x2080 + c / 2).
      // 266 % c = 127 (0x207F), 313 % 150, 399 % 191; 267 % 128 (0x2080 +
      // 64), 315 % 151, 400 % 192.
      At(kKpb, 0,
         {{"100 %", {ExpoGain(100)}, Gains(0x2030, 0x2038, 0x2048)},
          {"300 %", {ExpoGain(300)}, Gains(0x20C8, 0x20D4, 0x20EC)},
          {"266 %", {ExpoGain(266)}, Gains(0x207F, 0x20CB, 0x20DF)},
          {"267 %", {ExpoGain(267)}, Gains(0x20C0, 0x20CB, 0x20E0)}})}},
    // A still at resolution 0 from resolution 2 on UCMOS08000KPD: the whole
    // start program at resolution 0, the exposure and gain again, the speed
    // again, 30 ms; back at resolution 2 the same there.
    {kSuite,
     "Still",
     {At(kKpd, 2,
         {{"to the still",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)},
                      KpdProgram(),
                      KpdMode0(),
                      Lines(800),
                      Gains(0x0444, 0x0455, 0x045B),
                      Pll(32),
                      Lines(800),
                      {P(30)}})},
          {"back",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10)},
                      KpdProgram(),
                      KpdMode2(false),
                      Lines(2813),
                      Gains(0x0444, 0x0455, 0x045B),
                      Pll(64),
                      Lines(2813),
                      {P(30)}})}})}},
    // The stop: the software reset alone.
    {kSuite,
     "Stop",
     {{kKpd, Started(2), {{"stop", {Stop()}, {S(0x0103, 0x0100)}, Match::Within}}, Reader::CmosFpga},
      {kKpb, Started(2), {{"stop", {Stop()}, {S(0x0103, 0x0100)}, Match::Within}}, Reader::CmosFpga}}},
});

}  // namespace ucmos08000kpd_09100kpb_writes_test
}  // namespace vantrel::test::cases
