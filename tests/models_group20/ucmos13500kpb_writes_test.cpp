// The writes of UCMOS13500KPB (0xF014), the colour 4096 x 3288 CMOS camera
// on USB 2.0, read from its documentation apart from the model's code: 'S'
// a sensor register written with request 0x0B, 'M' the board's mode
// request 0x2F with its value, 'P' a wait, 'Q' a transfer of a register
// read. It runs UCMOS13500KPA's programs on the same two boards (the
// variant told at the open, 1 here unless a case clears it), but counts its
// exposure lines truncated, not rounded: lines (0x3012) = trunc(t x C / L),
// at most 65535, with C = 36 on the variant, else 60, 84, 84, 96, 96, 96 by
// speed, and L the line length (0x300C) the speed set. A started camera is
// at speed 5, exposure 85 ms, gain 100 %, skipping.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos13500kpb_writes_test {

constexpr uint16_t kKpb = 0xF014;
const char kSuite[] = "Ucmos13500kpbWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row M(uint16_t value) { return {'M', 0, value}; }

Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The variant's mode at resolution `res`, skipping: 0x2F = r; columns 286
// to 286 + 4095, 4093 or 4089 + 4; rows 32 to 3319, 3317 or 3313; read mode
// k x 65 + 0x200 (k = 1, 3, 7); output 4100, 2052 or 1028 wide.
Rows VariantMode(uint32_t res) {
  const uint32_t k[3] = {1, 3, 7}, end[3] = {4095, 4093, 4089}, rows[3] = {3319, 3317, 3313};
  const uint32_t w[3] = {4100, 2052, 1028}, h[3] = {3288, 1644, 822}, frame[3] = {3434, 1800, 980};
  return {M(static_cast<uint16_t>(res)),
          S(0x0100, 0),
          S(0x0104, 0x0100),
          S(0x0344, 286),
          S(0x0348, 286 + end[res] + 4),
          S(0x0346, 32),
          S(0x034A, rows[res]),
          S(0x3040, k[res] * 65 + 0x200),
          S(0x0400, 0),
          S(0x0404, 0x0010),
          S(0x034C, w[res]),
          S(0x034E, h[res]),
          S(0x300A, frame[res]),
          S(0x0104, 0)};
}
// The speed on the other board: the stream off, the multiplier, the line,
// 30 ms, the stream on.
Rows PlainSpeed(uint32_t pll, uint32_t line) {
  return {S(0x0100, 0), S(0x0306, pll), S(0x300C, line), P(30), S(0x0100, 0x0100)};
}

Camera Kpb(int64_t res, std::vector<Check> checks, bool variant = true) {
  Camera c{kKpb, Started(res), std::move(checks), Reader::CmosFpga};
  c.variantClear = !variant;
  return c;
}

const bool kCases = AddCases({
    // The start on the variant at resolution 2: the sensor identified and
    // reset, the variant's analogue rows, its clock (multiplier 48) inside
    // the hold, its mode, the speed's line 1500 (speed
    // 5), the exposure: 85 ms is 3,060,000 / 1500 = 2040 lines, the stream
    // off and on again.
    {kSuite,
     "Start",
     {{kKpb,
       {Open(), Size(2)},
       {{"variant",
         {Start(2)},
         Join<Row>({{Q(0), S(0x0103, 0x0100), P(100)},
                    {S(0x0100, 0), S(0x31C6, 0x8006), S(0x0112, 0x0C0C), S(0x31C0, 0), S(0x3140, 0x2214),
                     S(0x304A, 0x0010), P(30), S(0x0100, 0), S(0x0104, 0x0100), P(10), S(0x0300, 4), S(0x0302, 2),
                     S(0x0308, 12), S(0x030A, 2), S(0x0304, 8), S(0x0306, 48), S(0x0104, 0), P(20)},
                    VariantMode(2),
                    {S(0x301A, 0x001E), P(30), S(0x300C, 1500), P(20)},
                    Lines(2040),
                    {P(10), S(0x0100, 0), P(10), S(0x0100, 0x0100), P(10)}}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}}},
       Reader::CmosFpga}}},
    // Truncated lines. The variant at resolution 0, line 4500: 1.1 ms is
    // 39,600 / 4500 = 8.8, 8 lines (rounding would give 9). The other board
    // at resolution 0, speed 0: multiplier 80, line 13000, 60 clocks: 85 ms
    // is 392.3, 392 lines; 1 ms 4.6, 4 lines (not 5).
    {kSuite,
     "Truncated",
     {Kpb(0, {{"1.1 ms", {ExpoTime(1100)}, Lines(8)}}),
      Kpb(0,
          {{"speed 0", {Speed(0)}, Join<Row>({PlainSpeed(80, 13000), Lines(392)})},
           {"1 ms", {ExpoTime(1000)}, Lines(4)}},
          false)}},
    // Lines past 16 bits are held at 65535: the other board at resolution 2,
    // speed 5 (line 2800, 96 clocks): 1.9 s is 65,142.9, 65,142 lines;
    // 1,911,466 us 65,535.98, 65,535; one more microsecond 65,536.01, held
    // (not wrapped to 0); 2 s 68,571, held.
    {kSuite,
     "LongestExposure",
     {Kpb(2,
          {{"1.9 s", {ExpoTime(1900000)}, Lines(65142)},
           {"longest", {ExpoTime(1911466)}, Lines(65535)},
           {"one more", {ExpoTime(1911467)}, Lines(65535)},
           {"2 s", {ExpoTime(2000000)}, Lines(65535)}},
          false)}},
    // UCMOS13500KPA's gain code: 300 % gives 0x3069, 0x4077, 0x407A.
    {kSuite,
     "Gain",
     {Kpb(2, {{"300 %",
               {ExpoGain(300)},
               {S(0x0104, 0x0100), S(0x3056, 0x3069), S(0x3058, 0x4077), S(0x305A, 0x407A), S(0x305C, 0x3069),
                S(0x0104, 0)}}})}},
    // The still on the variant, from resolution 2 to 0: speed 0's line at
    // resolution 0, 6600, the exposure at speed 0: 3,060,000 / 6600 =
    // 463.6, 463 lines; the mode; 100 ms, the stream on, 100 ms.
    {kSuite,
     "Still",
     {Kpb(
         2,
         {{"entering",
           {StillResolution(0, 1, 0)},
           Join<Row>(
               {{P(10), S(0x300C, 6600), P(20)}, Lines(463), VariantMode(0), {P(100), S(0x0100, 0x0100), P(100)}})}})}},
});

}  // namespace ucmos13500kpb_writes_test
}  // namespace vantrel::test::cases
