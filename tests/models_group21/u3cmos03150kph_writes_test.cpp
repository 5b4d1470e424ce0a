// U3CMOS03150KPH (0x3314, its USB 2.0 row 0x4314): the colour 2048 x 1536
// Sony sensor whose 8-bit registers r are board registers 0x1000 + r; its
// writes read from the documentation, apart from the model's code.
// Exposure: x = (t x f + 1424) x m x m clocks, f 107.9 at full resolution on
// USB 3.0 and 27 on USB 2.0 and binned, m 2 binned; lines = x / L; past
// 0x1FFFF lines the line 4095 for that call; 0x07/0x08 only when the line to
// write changes; below 1608 lines the frame 1608 and the shutter 1608 -
// lines, else the frame min(lines, 0x1FFFF) and the shutter 0. Gain: k =
// (trunc(13 g / 10) - 100) / 3, the table's code up to 80, beyond it 959 +
// 1024 (k - 80); past k 143 that no longer fits 16 bits, and the code holds
// at its top, 0xFFBF (0x61 = 63). Defaults: 94,000 us, speed 2 (line 2488).
#include "host/types.h"
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace u3cmos03150kph_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kKph = 0x3314, kKphU2 = 0x4314;
const char kSuite[] = "U3cmos03150kphWrites";

constexpr Row R(uint16_t reg, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + reg), value & 0xFF); }

Rows Frame(uint32_t v, uint32_t s) {
  return {R(0x09, v), R(0x0A, v >> 8), R(0x0B, (v >> 16) & 1), R(0x0C, s), R(0x0D, s >> 8)};
}
Rows Line(uint16_t line) { return {R(0x07, line), R(0x08, line >> 8)}; }
Rows Gain(uint16_t code) { return {R(0x05, code), R(0x06, (code >> 8) & 3), R(0x61, code >> 10)}; }
// The resolution's program: the board's mode, 10 ms, 0x02 and 0x04.
Rows Mode(uint16_t board, uint16_t r02, uint16_t r04) { return {B(0x2000, board), P(10), R(0x02, r02), R(0x04, r04)}; }

// 0x2D (its failure would end it), 0x01, 0x03, 0x25, the resolution's
// program, the speed's line with its exposure, the last rows, streaming,
// 200 ms, 0x2D.
Rows Start(const Rows& mode, const Rows& frame) {
  return Join<Row>({{R(0x2D, 0), R(0x01, 0), R(0x03, 0), R(0x25, 0x42)},
                    mode,
                    Line(2488),
                    frame,
                    {R(0x26, 0), R(0x28, 0), R(0x29, 0xC1), R(0x1F, 0), R(0x00, 0x44), P(200), R(0x2D, 0)}});
}

Camera At(uint16_t product, std::vector<Check> checks, std::vector<Step> after = {}, int64_t res = 0) {
  return group14::StartedAt(product, res, NX_PIXELFORMAT_RAW8, Reader::ListsAndFpga, std::move(checks), after);
}
Camera StartAt(uint16_t product, Rows rows, int64_t res = 0) {
  return group14::StartUpAt(product, res, NX_PIXELFORMAT_RAW8, Reader::ListsAndFpga, std::move(rows));
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // 94,000 us on line 2488. USB 3.0 full: 10,142,600 + 1424 = 10,144,024
     // clocks, 4077 lines. USB 2.0 full (0x04 = 18 there): 2,538,000 + 1424
     // = 2,539,424, 1020 lines: frame 1608, shutter 588. Binned on either
     // link: 2,539,424 x 4 = 10,157,696, 4082 lines.
     {StartAt(kKph, Start(Mode(0, 0, 9), Frame(4077, 0))),
      StartAt(kKphU2, Start(Mode(0, 0, 18), Frame(1608, 588))),
      StartAt(kKph, Start(Mode(1, 0x12, 9), Frame(4082, 0)), 1),
      StartAt(kKphU2, Start(Mode(1, 0x12, 9), Frame(4082, 0)), 1)}},
    {kSuite, "Exposure",
     // USB 3.0 full at speed 0 (line 3732): 0 us is 1424 clocks, no line:
     // frame and shutter 1608; 100 ms: 10,791,424 clocks, 2891 lines; 4.9 s:
     // 528,711,424 clocks, 141,669 lines past 0x1FFFF, so 4095 (0x0FFF) for
     // this one: 129,111 lines; 10 ms: 1,080,424 clocks on 3732 again (0x94,
     // 0x0E), 289 lines, shutter 1319; 8 s: 863,201,424 / 4095 = 210,794
     // lines, the frame held at 0x1FFFF. USB 2.0 full, 1 s: 27,001,424
     // clocks, 7235 lines. Binned, 1 ms: (27,000 + 1424) x 4 = 113,696, 30
     // lines; 2.7 s: 291,605,696 / 3732 = 78,136 lines.
     {At(kKph,
         {{"none", {ExpoTime(0)}, Frame(1608, 1608)},
          {"100 ms", {ExpoTime(100000)}, Frame(2891, 0)},
          {"past the frame", {ExpoTime(4900000)}, Join<Row>({Line(4095), Frame(129111, 0)})},
          {"short again", {ExpoTime(10000)}, Join<Row>({Line(3732), Frame(1608, 1319)})},
          {"longest", {ExpoTime(8000000)}, Join<Row>({Line(4095), Frame(0x1FFFF, 0)})}},
         {Speed(0)}),
      At(kKphU2, {{"1 s on USB 2.0", {ExpoTime(1000000)}, Frame(7235, 0)}}, {Speed(0)}),
      At(kKph,
         {{"binned 1 ms", {ExpoTime(1000)}, Frame(1608, 1578)},
          {"binned 2.7 s", {ExpoTime(2700000)}, Frame(78136, 0)}},
         {Speed(0)}, 1)}},
    {kSuite, "RangeByResolution",
     // 3 s is inside the full resolution's 8 s (2488: 323,701,424 clocks,
     // 130,105 lines) and past the binned one's 2.7 s, which refuses it.
     {At(kKph, {{"3 s", {ExportExpoTime(3000000)}, Frame(130105, 0)}}),
      At(kKph, {{"3 s binned", {Returns(E_INVALIDARG, ExportExpoTime(3000000))}, {}}}, {}, 1)}},
    {kSuite, "GainCodes",
     // k and code: 100 %: 10, 299 (0x2B, 1, 0); 254 %: 76, 950; 263 %: 80,
     // 959; 264 %: 81, 959 + 1024 (0x61 = 1); 409 %: 143, 0xFFBF (0x61 =
     // 63). 410 % (k 144) and 500 % (k 183) would wrap to 0x003F and 0x9FBF:
     // they hold 0xFFBF.
     {At(kKph,
         {{"100 %", {ExpoGain(100)}, {R(0x05, 0x2B), R(0x06, 1), R(0x61, 0)}},
          {"254 %", {ExpoGain(254)}, Gain(950)}, {"263 %", {ExpoGain(263)}, Gain(959)},
          {"264 %", {ExpoGain(264)}, Gain(959 + 1024)}, {"409 %", {ExpoGain(409)}, Gain(0xFFBF)},
          {"410 %", {ExpoGain(410)}, Gain(0xFFBF)}, {"500 %", {ExpoGain(500)}, {R(0x05, 0xBF), R(0x06, 3), R(0x61, 63)}}})}},
    {kSuite, "Speed",
     // 3732 (0x94, 14), 2986 (0xAA, 11), 2488 (0xB8, 9), and the last for
     // any higher level.
     {At(kKph,
         {{"speed 0", {SetSpeed(0)}, {R(0x07, 0x94), R(0x08, 14)}},
          {"speed 1", {SetSpeed(1)}, {R(0x07, 0xAA), R(0x08, 11)}},
          {"speed 2", {SetSpeed(2)}, {R(0x07, 0xB8), R(0x08, 9)}},
          {"speed 5", {SetSpeed(5)}, Line(2488)}})}},
    {kSuite, "StillStop",
     // Binned preview at 10,000 us into the full still: 10 ms, the line 3732,
     // 5 ms, 40,000 us on it (4,316,000 + 1424 = 4,317,424 clocks, 1156
     // lines, shutter 452), the full program, 5 ms. Back: 10 ms, the speed
     // (2488; (270,000 + 1424) x 4 / 2488 = 436 lines, shutter 1172), the
     // binned program, 5 ms. On USB 2.0 the full program's 0x04 is 18, and
     // 40,000 us take 27 MHz: 1,081,424 / 3732 = 289 lines. Stop: 0x0D = 1.
     {At(kKph,
         {{"into the still", {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Line(3732), {P(5)}, Frame(1608, 452), Mode(0, 0, 9), {P(5)}})},
          {"back", {StillResolution(1, 0, 0)},
           Join<Row>({{P(10)}, Line(2488), Frame(1608, 1172), Mode(1, 0x12, 9), {P(5)}})}},
         {ExportExpoTime(10000)}, 1),
      At(kKphU2,
         {{"into the still", {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Line(3732), {P(5)}, Frame(1608, 1319), Mode(0, 0, 18), {P(5)}})}},
         {ExportExpoTime(10000)}, 1),
      At(kKph, {{"stop", {Stop()}, {R(0x0D, 1)}, Match::Leading}})}},
});
// clang-format on

}  // namespace u3cmos03150kph_writes_test
}  // namespace vantrel::test::cases
