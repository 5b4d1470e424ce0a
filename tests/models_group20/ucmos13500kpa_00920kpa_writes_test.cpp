// The writes of UCMOS13500KPA (0xA014) and UCMOS00920KPA (0xFC15), the
// colour cameras of the 4096 x 3288 CMOS sensor on USB 2.0, read from their
// documentation apart from the models' code: 'S' a sensor register written
// with request 0x0B, 'M' the board's mode request 0x2F with its value, 'P' a
// wait, 'Q' a transfer of a register read. UCMOS13500KPA's board tells its
// variant at the open (request 0x2E, 1 here unless a case clears it): the
// variant's clock counts 36 lines a microsecond at every speed, the other's
// 60, 84, 84, 96, 96, 96 by speed; UCMOS00920KPA always runs the variant's
// programs at 48. Lines (0x3012) = (t x C + L / 2) / L, at most 65535, with
// L the line length (0x300C) the speed set. A started UCMOS13500KPA is at
// speed 5, exposure 85 ms, gain 100 %, skipping; UCMOS00920KPA at speed 1.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos13500kpa_00920kpa_writes_test {

constexpr uint16_t kKpa = 0xA014, k920 = 0xFC15;
const char kSuite[] = "Ucmos13500kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row M(uint16_t value) { return {'M', 0, value}; }

// The sensor identified (0x2E in the first byte of register 0), its
// software reset and 100 ms.
Rows Identified() { return {Q(0), S(0x0103, 0x0100), P(100)}; }
// The variant's analogue rows, the stream off, the hold around its clock
// (multiplier `pll`).
Rows VariantProgram(uint32_t pll) {
  return {S(0x0100, 0),  S(0x31C6, 0x8006), S(0x0112, 0x0C0C), S(0x31C0, 0),   S(0x3140, 0x2214), S(0x304A, 0x0010),
          P(30),         S(0x0100, 0),      S(0x0104, 0x0100), P(10),          S(0x0300, 4),      S(0x0302, 2),
          S(0x0308, 12), S(0x030A, 2),      S(0x0304, 8),      S(0x0306, pll), S(0x0104, 0),      P(20)};
}
// The other board's rows and clock (multiplier 128).
Rows PlainProgram() {
  return {S(0x30E8, 0x8000), S(0x0112, 0x0C0C),
          S(0x301A, 0x0010), S(0x3064, 0x0805),
          S(0x301E, 0x00A8), S(0x31AE, 0x0301),
          S(0x3176, 0x4000), S(0x0100, 0),
          S(0x0104, 0x0100), P(10),
          S(0x0300, 8),      S(0x0302, 1),
          S(0x0308, 8),      S(0x030A, 2),
          S(0x0304, 4),      S(0x0306, 128),
          S(0x0104, 0),      P(20)};
}
// A mode: the columns and rows, the read mode, the output size and the
// frame length, inside the hold, the stream off first.
Rows ModeRows(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, Rows readMode, uint32_t w, uint32_t h,
              uint32_t frame) {
  return Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100), S(0x0344, x0), S(0x0348, x1), S(0x0346, y0), S(0x034A, y1)},
                    readMode,
                    {S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, w), S(0x034E, h), S(0x300A, frame), S(0x0104, 0)}});
}
// UCMOS13500KPA's modes on the variant: 0x2F = r; columns from 286 to 286
// + 4095, 4093 or 4089 + 4; rows 32 to 3319, 3317 or 3313; read mode k x 65
// + 0x200 (k = 1, 3, 7), binned + 0x0400; output 4100, 2052 or 1028 wide.
Rows VariantMode(uint32_t res, bool binned) {
  const uint32_t k[3] = {1, 3, 7}, end[3] = {4095, 4093, 4089}, rows[3] = {3319, 3317, 3313};
  const uint32_t w[3] = {4100, 2052, 1028}, h[3] = {3288, 1644, 822}, frame[3] = {3434, 1800, 980};
  const uint32_t read = k[res] * 65 + 0x200 + (res != 0 && binned ? 0x0400 : 0);
  return Join<Row>({{M(static_cast<uint16_t>(res))},
                    ModeRows(286, 286 + end[res] + 4, 32, rows[res], {S(0x3040, read)}, w[res], h[res], frame[res])});
}
// On the other board: columns from 288, read mode k x 65 (binned + 0x0800)
// and the row mode 0x3016 (0x0212 binned, else 0x0111); output 4096, 2048
// or 1024 wide.
Rows PlainMode(uint32_t res, bool binned) {
  const uint32_t k[3] = {1, 3, 7}, end[3] = {4095, 4093, 4089}, rows[3] = {3319, 3317, 3313};
  const uint32_t w[3] = {4096, 2048, 1024}, h[3] = {3288, 1644, 822}, frame[3] = {3434, 1800, 980};
  const bool b = res != 0 && binned;
  return ModeRows(288, 288 + end[res], 32, rows[res],
                  {S(0x3040, k[res] * 65 + (b ? 0x0800 : 0)), S(0x3016, b ? 0x0212 : 0x0111)}, w[res], h[res],
                  frame[res]);
}
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The start's end: the stream off and on again, 10 ms each.
Rows Restart() { return {P(10), S(0x0100, 0), P(10), S(0x0100, 0x0100), P(10)}; }
// The speed on the other board: the stream off, the multiplier, the line,
// 30 ms, the stream on.
Rows PlainSpeed(uint32_t pll, uint32_t line) {
  return {S(0x0100, 0), S(0x0306, pll), S(0x300C, line), P(30), S(0x0100, 0x0100)};
}
// The four gains inside the hold: code(g), code(g x 1515 / 1000),
// code(g x 156 / 100), code(g).
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}
// UCMOS00920KPA's eight windows: 0x2F by the window's size, columns and
// rows, read mode k x 65 + 0x200, output w + 4 wide.
Rows Window920(uint32_t mode, uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint32_t k, uint32_t w, uint32_t h,
               uint32_t frame) {
  return Join<Row>(
      {{M(static_cast<uint16_t>(mode))}, ModeRows(x0, x1, y0, y1, {S(0x3040, k * 65 + 0x200)}, w + 4, h, frame)});
}

Camera Kpa(int64_t res, std::vector<Check> checks, bool variant = true, std::vector<Step> more = {}) {
  Camera c{kKpa, Join<Step>({Started(res), more}), std::move(checks), Reader::CmosFpga};
  c.variantClear = !variant;
  return c;
}
Camera Start920(int64_t res, Rows window, uint32_t lines) {
  return {k920,
          {Open(), Size(res)},
          {{"start",
            {Start(res)},
            Join<Row>({Identified(),
                       VariantProgram(64),
                       window,
                       {S(0x301A, 0x001E), P(30), S(0x300C, 1650), P(20)},
                       Lines(lines),
                       Restart()}),
            Match::Within}},
          Reader::CmosFpga};
}

const bool kCases = AddCases({
    // UCMOS13500KPA's start on the variant at resolution 2, skipping: the
    // programs, the mode, the stream's 0x301A = 0x001E, the speed's line
    // 1500 (speed 5), the exposure: 85 ms is (3,060,000 + 750) / 1500 =
    // 2040 lines. At resolution 0 the line is 4500: (3,060,000 + 2250) /
    // 4500 = 680. On the other board at resolution 2 the line is 2800 with
    // multiplier 128, 96 clocks at speed 5: (8,160,000 + 1400) / 2800 = 2914.
    // The stop: the software reset, 100 ms.
    {kSuite,
     "StartStop",
     {{kKpa,
       {Open(), Size(2)},
       {{"variant",
         {Start(2)},
         Join<Row>({Identified(),
                    VariantProgram(48),
                    VariantMode(2, false),
                    {S(0x301A, 0x001E), P(30)},
                    {S(0x300C, 1500), P(20)},
                    Lines(2040),
                    Restart()}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}}},
       Reader::CmosFpga},
      {kKpa,
       {Open(), Size(0)},
       {{"variant full",
         {Start(0)},
         Join<Row>({Identified(),
                    VariantProgram(48),
                    VariantMode(0, false),
                    {S(0x301A, 0x001E), P(30)},
                    {S(0x300C, 4500), P(20)},
                    Lines(680),
                    Restart()}),
         Match::Within}},
       Reader::CmosFpga},
      [] {
        Camera c{kKpa,
                 {Open(), Size(2)},
                 {{"other board",
                   {Start(2)},
                   Join<Row>({Identified(),
                              PlainProgram(),
                              PlainMode(2, false),
                              {S(0x301A, 0x10DE), P(30)},
                              PlainSpeed(128, 2800),
                              Lines(2914),
                              Restart()}),
                   Match::Within}},
                 Reader::CmosFpga};
        c.variantClear = true;
        return c;
      }(),
      Start920(4, Window920(1, 104, 4501, 44, 3237, 7, 1100, 800, 820), 2473),
      Start920(0, Window920(0, 1664, 2947, 1284, 2003, 1, 1280, 720, 750), 2473),
      Start920(7, Window920(2, 256, 4349, 108, 3173, 7, 1024, 768, 800), 2473)}},
    // A sensor whose identifier reads fail: a read every 50 ms until more
    // than 3 s have passed; the start fails with 0x8007001F.
    {kSuite,
     "SilentSensor",
     {{kKpa,
       {Open(), Size(2)},
       {{"no identifier",
         {FailWrites(0, 100000000), Returns(kFailed, Start(2))},
         {Q(0), Q(0), P(50), Q(0), Q(0), P(50), Q(0), Q(0), P(50)},
         Match::Leading}},
       Reader::CmosFpga},
      {k920,
       {Open(), Size(1)},
       {{"no identifier",
         {FailWrites(0, 100000000), Returns(kFailed, Start(1))},
         {Q(0), Q(0), P(50), Q(0), Q(0), P(50)},
         Match::Leading}},
       Reader::CmosFpga}}},
    // The speeds. The variant at resolution 1 binned: the bin/skip switch
    // writes the mode at once (0x3040 = 3 x 65 + 0x0600) and the speed's
    // line 2400 doubled, 4800: (3,060,000 + 2400) / 4800 = 638 lines, the
    // stream on and the exposure again; speed 0 then takes 4200 doubled,
    // 8400: (3,060,000 + 4200) / 8400 = 364, and 1 ms (36,000 + 4200) /
    // 8400 = 4. The other board at resolution 0, speed 2: multiplier 112,
    // line 11000, 84 clocks: (7,140,000 + 5500) / 11000 = 649.
    {kSuite,
     "Speed",
     {Kpa(1, {{"binned",
               {Mode(0)},
               Join<Row>({{S(0x0100, 0), P(10)},
                          VariantMode(1, true),
                          {S(0x300C, 4800), P(20)},
                          Lines(638),
                          {S(0x0100, 0x0100), P(10)},
                          Lines(638)})},
              {"speed 0", {Speed(0)}, Join<Row>({{S(0x300C, 8400), P(20)}, Lines(364)})},
              {"1 ms", {ExpoTime(1000)}, Lines(4)}}),
      Kpa(0, {{"speed 2", {Speed(2)}, Join<Row>({PlainSpeed(112, 11000), Lines(649)})}}, false),
      // UCMOS00920KPA: 1800 at speed 0: (4,080,000 + 900) / 1800 = 2267.
      {k920, Started(1), {{"speed 0", {Speed(0)}, {S(0x300C, 1800), P(20), S(0x3012, 2267)}}}, Reader::CmosFpga}}},
    // Lines past 16 bits are held at 65535: the other board at resolution 2,
    // speed 5 (line 2800, 96 clocks): 2 s is (192,000,000 + 1400) / 2800 =
    // 68,571 lines, held (not 68,571 - 65,536 = 3035); 1.9 s is 65,143.
    {kSuite,
     "LongestExposure",
     {Kpa(2, {{"2 s", {ExpoTime(2000000)}, Lines(65535)}, {"1.9 s", {ExpoTime(1900000)}, Lines(65143)}}, false)}},
    // The banded code of b = g x 105 / 100: 0x1000 + b below 127, 0x2000 +
    // b / 2 below 254, 0x3000 + b / 3 below 381, 0x4000 + b / 4 below 508,
    // else 0x007F. 100 %: 105, 151 % 158 (0x204F), 156 % 163 (0x2051);
    // 300 %: 315 (0x3069), 454 % 476 (0x4077), 468 % 491 (0x407A); 500 %:
    // 525 and above, 0x007F.
    {kSuite,
     "Gain",
     {Kpa(2, {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x204F, 0x2051)},
              {"300 %", {ExpoGain(300)}, Gains(0x3069, 0x4077, 0x407A)},
              {"500 %", {ExpoGain(500)}, Gains(0x007F, 0x007F, 0x007F)}}),
      {k920, Started(1), {{"300 %", {ExpoGain(300)}, Gains(0x3069, 0x4077, 0x407A)}}, Reader::CmosFpga}}},
    // UCMOS13500KPA's still on the variant, from resolution 2 to 0: speed
    // 0's line at resolution 0, 6600, the exposure at speed 0: (3,060,000 +
    // 3300) / 6600 = 464 lines; the mode; 100 ms, the stream on, 100 ms.
    // Leaving (the camera object names the still's resolution again): back
    // at the preview's resolution 2, the speed (5) again with its exposure,
    // the mode of resolution 2.
    {kSuite,
     "Still",
     {Kpa(2, {{"entering",
               {StillResolution(0, 1, 0)},
               Join<Row>({{P(10), S(0x300C, 6600), P(20)},
                          Lines(464),
                          VariantMode(0, false),
                          {P(100), S(0x0100, 0x0100), P(100)}})},
              {"leaving",
               {StillResolution(0, 0, 0)},
               Join<Row>({{P(10), S(0x300C, 1500), P(20)},
                          Lines(2040),
                          VariantMode(2, false),
                          {P(100), S(0x0100, 0x0100), P(100)}})}}),
      {k920, Started(1), {{"none", {StillResolution(0, 1, 0)}, {}}}, Reader::CmosFpga}}},
});

}  // namespace ucmos13500kpa_00920kpa_writes_test
}  // namespace vantrel::test::cases
