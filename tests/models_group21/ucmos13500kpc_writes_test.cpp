// The writes of UCMOS13500KPC (0x6014), the colour 4096 x 3288 CMOS camera
// on USB 2.0 in two sensor builds told apart at the open (request 0x2E, 1
// here unless a case clears it), read from its documentation apart from the
// model's code: 'S' a sensor register written with request 0x0B, 'M' the
// board's mode request 0x2F with its value, 'P' a wait, 'Q' a transfer of a
// register read. The variant's clock counts 36 a microsecond, the other's
// 48; lines (0x3012) = trunc(t x c / L) with L the line length (0x300C) the
// speed set: on the variant by speed 0 to 5 6000 ... 4500, 4200 ... 2400,
// 3000 ... 1500 at resolutions 0, 1, 2, doubled at the binned resolutions
// while the bin/skip mode is 0; on the other 9300 ... 8300, 5200 ... 4200,
// 3200 ... 2200, never doubled. A started camera is at speed 5, exposure
// 85 ms, gain 100 %, skipping.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos13500kpc_writes_test {

constexpr uint16_t kKpc = 0x6014;
const char kSuite[] = "Ucmos13500kpcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row M(uint16_t value) { return {'M', 0, value}; }

// The sensor identified (0x2E in the first byte of register 0), its
// software reset and 100 ms.
Rows Identified() { return {Q(0), S(0x0103, 0x0100), P(100)}; }
// The variant's rows with 30 ms, the stream off, the hold, 10 ms, its
// clock (multiplier 48), 5 ms, the hold off, 20 ms.
Rows VariantProgram() {
  return {S(0x0100, 0),
          S(0x31C6, 0x8006),
          S(0x0112, 0x0C0C),
          S(0x31C0, 0),
          S(0x3140, 0x2214),
          S(0x304A, 0x0010),
          P(30),
          S(0x0100, 0),
          S(0x0104, 0x0100),
          P(10),
          S(0x0300, 4),
          S(0x0302, 2),
          S(0x0308, 12),
          S(0x030A, 2),
          S(0x0304, 8),
          S(0x0306, 48),
          P(5),
          S(0x0104, 0),
          P(20)};
}
// The other build's rows and clock (multiplier 128).
Rows PlainProgram() {
  return {S(0x30E8, 0x8000),
          S(0x0112, 0x0C0C),
          S(0x301A, 0x0010),
          S(0x3064, 0x0805),
          S(0x301E, 0x00A8),
          S(0x31AE, 0x0301),
          S(0x3176, 0x4000),
          S(0x0100, 0),
          S(0x0104, 0x0100),
          P(10),
          S(0x0300, 8),
          S(0x0302, 2),
          S(0x0308, 8),
          S(0x030A, 4),
          S(0x0304, 4),
          S(0x0306, 128),
          P(5),
          S(0x0104, 0),
          P(20)};
}
// A mode: the stream off, the hold, the columns and rows, the read mode,
// the output size and the frame length, the hold off.
Rows ModeRows(uint32_t x0, uint32_t x1, uint32_t y1, Rows readMode, uint32_t w, uint32_t h, uint32_t frame) {
  return Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100), S(0x0344, x0), S(0x0348, x1), S(0x0346, 32), S(0x034A, y1)},
                    readMode,
                    {S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, w), S(0x034E, h), S(0x300A, frame), S(0x0104, 0)}});
}
// The variant's modes: 0x2F = r first; columns from 286 to 286 + 4095,
// 4093 or 4089 + 4; rows to 3319, 3317 or 3313; read mode 0x41 x (2f - 1)
// + 0x200, binned + 0x400; output 4 columns wider.
Rows VariantMode(uint32_t res, bool binned) {
  const uint32_t k[3] = {1, 3, 7}, end[3] = {4095, 4093, 4089}, rows[3] = {3319, 3317, 3313};
  const uint32_t w[3] = {4100, 2052, 1028}, h[3] = {3288, 1644, 822}, frame[3] = {3434, 1800, 980};
  const uint32_t read = k[res] * 0x41 + 0x200 + (res != 0 && binned ? 0x0400 : 0);
  return Join<Row>({{M(static_cast<uint16_t>(res))},
                    ModeRows(286, 286 + end[res] + 4, rows[res], {S(0x3040, read)}, w[res], h[res], frame[res])});
}
// The other build's: columns from 288, read mode 0x41 x (2f - 1), binned +
// 0x800, and the row mode 0x3016 (0x0212 binned, else 0x0111).
Rows PlainMode(uint32_t res, bool binned) {
  const uint32_t k[3] = {1, 3, 7}, end[3] = {4095, 4093, 4089}, rows[3] = {3319, 3317, 3313};
  const uint32_t w[3] = {4096, 2048, 1024}, h[3] = {3288, 1644, 822}, frame[3] = {3434, 1800, 980};
  const bool b = res != 0 && binned;
  return ModeRows(288, 288 + end[res], rows[res],
                  {S(0x3040, k[res] * 0x41 + (b ? 0x0800 : 0)), S(0x3016, b ? 0x0212 : 0x0111)}, w[res], h[res],
                  frame[res]);
}
// The start's end after the mode: the build's restart word and 30 ms.
Rows VariantEnd() { return {S(0x301A, 0x001E), P(30)}; }
Rows PlainEnd() { return {S(0x301A, 0x10DE), P(30)}; }
// The speed's line: the variant's alone and 20 ms; the other's with the
// stream off around it.
Rows VariantLine(uint32_t line) { return {S(0x300C, line), P(20)}; }
Rows PlainLine(uint32_t line) { return {S(0x0100, 0), S(0x300C, line), P(20), S(0x0100, 0x0100), P(30)}; }
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The start's last rows: the stream off and on again, 10 ms around each.
Rows Restart() { return {P(10), S(0x0100, 0), P(10), S(0x0100, 0x0100), P(10)}; }
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}

Camera At(int64_t res, std::vector<Check> checks, bool variant = true, std::vector<Step> before = {}) {
  Camera c{kKpc, Join<Step>({{Open(), Size(res)}, before, {Start(res)}}), std::move(checks), Reader::CmosFpga};
  c.variantClear = !variant;
  return c;
}
Camera StartAt(int64_t res, Rows rows, bool variant = true, std::vector<Step> before = {}) {
  Camera c{kKpc,
           Join<Step>({{Open(), Size(res)}, before}),
           {{"start", {Start(res)}, std::move(rows), Match::Within}},
           Reader::CmosFpga};
  c.variantClear = !variant;
  return c;
}

const bool kCases = AddCases({
    // The variant at resolution 0, speed 5: line 4500, 85 ms is trunc(3,060,000
    // / 4500) = 680 lines. At resolution 2 skipping the line is 1500: 2040
    // lines. The other build at resolution 0: line 8300, trunc(4,080,000 /
    // 8300) = 491.
    {kSuite,
     "Start",
     {StartAt(0, Join<Row>({Identified(), VariantProgram(), VariantMode(0, false), VariantEnd(), VariantLine(4500),
                            Lines(680), Restart()})),
      StartAt(2, Join<Row>({Identified(), VariantProgram(), VariantMode(2, false), VariantEnd(), VariantLine(1500),
                            Lines(2040), Restart()})),
      StartAt(0,
              Join<Row>({Identified(), PlainProgram(), PlainMode(0, false), PlainEnd(), PlainLine(8300), Lines(491),
                         Restart()}),
              false),
      // The other build at resolution 1 binned, speed 0: read mode 0xC3 +
      // 0x800, row mode 0x0212, line 5200 not doubled: trunc(4,080,000 /
      // 5200) = 784 lines.
      StartAt(1, Join<Row>({Identified(), PlainProgram(), PlainMode(1, true), PlainEnd(), PlainLine(5200), Lines(784)}),
              false, {Speed(0), Mode(0)}),
      // The variant at resolution 1 binned, speed 0: 4200 doubled, 8400:
      // trunc(3,060,000 / 8400) = 364 lines. At resolution 2 binned: 0x2F =
      // 2, read mode 0x1C7 + 0x200 + 0x400, output 1028 wide, no row mode.
      StartAt(1,
              Join<Row>(
                  {Identified(), VariantProgram(), VariantMode(1, true), VariantEnd(), VariantLine(8400), Lines(364)}),
              true, {Speed(0), Mode(0)}),
      StartAt(2, Join<Row>({Identified(), VariantProgram(), VariantMode(2, true)}), true, {Mode(0)})}},
    // A sensor that never answers is read every 50 ms, past six reads, until
    // 3 s have passed; then the start fails with 0x8007001F.
    {kSuite,
     "SilentSensor",
     {{kKpc,
       {Open(), Size(0)},
       {{"polls",
         {FailWrites(0, 100000000), Returns(kFailed, Start(0))},
         {Q(0),  Q(0), P(50), Q(0),  Q(0), P(50), Q(0),  Q(0), P(50), Q(0), Q(0),
          P(50), Q(0), Q(0),  P(50), Q(0), Q(0),  P(50), Q(0), Q(0),  P(50)},
         Match::Leading}},
       Reader::CmosFpga}}},
    // Exposure on the variant at resolution 1 binned, speed 0 (line 8400): 10 ms
    // is trunc(360,000 / 8400) = 42 lines.
    {kSuite,
     "Exposure",
     {At(1, {{"10 ms", {ExpoTime(10000)}, Lines(42)}, {"none", {ExpoTime(0)}, Lines(0)}}, true, {Speed(0), Mode(0)})}},
    // Gains: code(g), code(g x 1515 / 1000), code(g x 156 / 100), code(g)
    // with c = x x 105 / 100 in bands of 127 (band k: (k << 12) + c / k).
    // 100 %: c = 105, 158, 163; 300 %: 315, 476, 491.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x204F, 0x2051)},
             {"300 %", {ExpoGain(300)}, Gains(0x3069, 0x4077, 0x407A)}})}},
    // A bin/skip change at resolution 1 on the variant: the stream off, 10 ms,
    // the binned mode, speed 5's line 2400 doubled to 4800 with its exposure
    // trunc(3,060,000 / 4800) = 637, the stream on, 10 ms, the exposure.
    {kSuite,
     "BinSkip",
     {At(1, {{"binned",
              {Mode(0)},
              Join<Row>({{S(0x0100, 0), P(10)},
                         VariantMode(1, true),
                         VariantLine(4800),
                         Lines(637),
                         {S(0x0100, 0x0100), P(10)},
                         Lines(637)})}})}},
    // A still at resolution 0 from resolution 2 on the variant: speed 0's
    // line 6000 and 85 ms at it, trunc(3,060,000 / 6000) = 510 lines, the
    // mode, 100 ms, the restart word, 100 ms. Back: speed 5's line at
    // resolution 2 with its exposure, the mode there.
    {kSuite,
     "Still",
     {At(2,
         {{"to the still",
           {StillResolution(0, 1, 0)},
           Join<Row>(
               {{P(10)}, VariantLine(6000), Lines(510), VariantMode(0, false), {P(100), S(0x301A, 0x001E), P(100)}})},
          {"back",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10)},
                      VariantLine(1500),
                      Lines(2040),
                      VariantMode(2, false),
                      {P(100), S(0x301A, 0x001E), P(100)}})}}),
      // The other build: speed 0's line 9300 with the stream off around it,
      // trunc(4,080,000 / 9300) = 438 lines.
      At(2,
         {{"to the still",
           {StillResolution(0, 1, 0)},
           Join<Row>(
               {{P(10)}, PlainLine(9300), Lines(438), PlainMode(0, false), {P(100), S(0x301A, 0x10DE), P(100)}})}},
         false)}},
    // The stop: the software reset and 100 ms.
    {kSuite,
     "Stop",
     {{kKpc, Started(2), {{"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}, Match::Within}}, Reader::CmosFpga}}},
});

}  // namespace ucmos13500kpc_writes_test
}  // namespace vantrel::test::cases
