// U3CMOS03150KPF (0xC312, its USB 2.0 row 0xD312) and UCMOS03100KPJ (0xF312):
// the colour 2048 x 1536 Sony sensor whose 8-bit registers r are board
// registers 0x1000 + r, 8-bit samples only; their writes read from the
// documentation, apart from the models' code. Exposure: e = (trunc(t x c) +
// 1424) x k x k clocks, c and k by resolution (KPF: 107.9 MHz on USB 3.0 at
// full resolution, 27.0 on USB 2.0 and binned 2 x 2; KPJ: 48.0 full and
// 2 x 2, 21.3 at 3 x 3; k the bin); lines = e / L, the line 4095 for that
// call when that passes 0x1FFFF; the line in 0x07/0x08 only when it
// changes; below 1608 lines the frame 1608 and the shutter 1608 - lines,
// else the frame min(lines, 0x1FFFF) and shutter 0 (0x09-0x0B, 0x0C-0x0D).
// Gain: i = (13 g / 10 - 100) / 3, the code of i x 0.3 dB up to 80, beyond it
// 959 with i - 80 in bits 10-15 (0x05, 0x06, 0x61), held at its top (i 143,
// 0xFFBF) where the count would wrap past bits 10-15. Defaults: 94,000 us
// at speed 2 (line 2488), gain 100 %. No board reset: the start-up and the
// still switch program the sensor in place; the stop writes 0x0D = 1.
#include "host/types.h"
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace u3cmos03150kpf_ucmos03100kpj_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kPf = 0xC312, kPfU2 = 0xD312, kPj = 0xF312;
const char kSuite[] = "U3cmos03150kpfUcmos03100kpjWrites";

constexpr Row R(uint16_t reg, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + reg), value & 0xFF); }

Rows Frame(uint32_t v, uint32_t s) {
  return {R(0x09, v), R(0x0A, v >> 8), R(0x0B, (v >> 16) & 1), R(0x0C, s), R(0x0D, s >> 8)};
}
Rows Line(uint16_t line) { return {R(0x07, line), R(0x08, line >> 8)}; }
Rows Gain(uint16_t code) { return {R(0x05, code), R(0x06, (code >> 8) & 3), R(0x61, code >> 10)}; }
// The board's readout mode, 10 ms, the sensor's two mode rows.
Rows Mode(uint16_t board, uint16_t r02, uint16_t r04) { return {B(0x2000, board), P(10), R(0x02, r02), R(0x04, r04)}; }

// The start-up: 0x2D, the first rows (0x25 by model), the mode, the speed's
// line with its exposure, the last rows, streaming, 200 ms, 0x2D.
Rows Start(uint16_t r25, const Rows& mode, const Rows& frame) {
  return Join<Row>({{R(0x2D, 0), R(0x01, 0), R(0x03, 0), R(0x25, r25)},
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
     // Line 2488 (0x09B8), 94,000 us. KPF USB 3.0: 10,142,600 + 1424 =
     // 10,144,024 clocks, 4077 lines; USB 2.0: 2,539,424 clocks, 1020
     // lines, frame 1608, shutter 588; binned: 10,157,696, 4082 lines. KPJ
     // (0x25 = 0x46; its full mode 0x04 = 0x12): 4,513,424 clocks, 1814
     // lines; 2 x 2: 18,053,696, 7256; 3 x 3 (mode 2, 0x02 = 0x24):
     // (2,002,200 + 1424) x 9 = 18,032,616, 7247.
     {StartAt(kPf, Start(0x42, Mode(0, 0, 0x09), Frame(4077, 0))),
      StartAt(kPfU2, Start(0x42, Mode(0, 0, 0x09), Frame(1608, 588))),
      StartAt(kPf, Start(0x42, Mode(1, 0x12, 0x09), Frame(4082, 0)), 1),
      StartAt(kPj, Start(0x46, Mode(0, 0, 0x12), Frame(1814, 0))),
      StartAt(kPj, Start(0x46, Mode(1, 0x12, 0x09), Frame(7256, 0)), 1),
      StartAt(kPj, Start(0x46, Mode(2, 0x24, 0x09), Frame(7247, 0)), 2)}},
    {kSuite, "Exposure",
     // KPF USB 3.0 at speed 0 (line 3732): none is 1424 clocks, no line:
     // frame and shutter 1608; 100 ms: 10,791,424 clocks, 2891 lines. 4.5 s:
     // 130,104 lines stay on 3732. 4.9 s: 141,669 lines pass 0x1FFFF, so
     // 4095 for this one (0xFF, 0x0F): 129,111 lines (0x1F857). 10 ms: 3732
     // (0x94, 0x0E) back, 289 lines (1319). 8 s: 210,794 lines even of 4095:
     // frame 0x1FFFF, shutter 0. Binned: 1 ms is (27,000 + 1424) x 4 =
     // 113,696 clocks, 30 lines (1578). KPJ 3 x 3: (21,300 + 1424) x 9 =
     // 204,516 clocks, 54 lines (1554); its full 8 s at 48 MHz and line 2488:
     // 384,001,424 clocks, 154,341 lines, so 4095: 93,773.
     {At(kPf,
         {{"none", {ExpoTime(0)}, Frame(1608, 1608)},
          {"100 ms", {ExpoTime(100000)}, Frame(2891, 0)},
          {"4.5 s", {ExpoTime(4500000)}, Frame(130104, 0)},
          {"past the frame", {ExpoTime(4900000)}, Join<Row>({Line(4095), Frame(129111, 0)})},
          {"short again", {ExpoTime(10000)}, Join<Row>({Line(3732), Frame(1608, 1319)})},
          {"longest", {ExpoTime(8000000)}, Join<Row>({Line(4095), Frame(0x1FFFF, 0)})}},
         {Speed(0)}),
      At(kPf, {{"binned 1 ms", {ExpoTime(1000)}, Frame(1608, 1578)}}, {Speed(0)}, 1),
      At(kPj, {{"3 x 3 1 ms", {ExpoTime(1000)}, Frame(1608, 1554)}}, {Speed(0)}, 2),
      At(kPj, {{"full 8 s", {ExpoTime(8000000)}, Join<Row>({Line(4095), Frame(93773, 0)})}})}},
    {kSuite, "RangeByResolution",
     // 3 s is within the full resolution's 8 s (KPJ at line 2488: 144,001,424
     // clocks, 57,878 lines) but past the 3 x 3 one's 2.7 s, which refuses it.
     {At(kPj, {{"3 s", {ExportExpoTime(3000000)}, Frame(57878, 0)}}),
      At(kPj, {{"3 s at 3 x 3", {Returns(E_INVALIDARG, ExportExpoTime(3000000))}, {}}}, {}, 2)}},
    {kSuite, "GainSpeed",
     // 100 %: i 10, code 299 (0x12B); 262 %: i 80, 959 (0x3BF); 264 %: i 81,
     // bits 10-15 1; 400 %: i 140, 60 there; 405 %: i 142, 62; 408 %: i 143,
     // 63 (0xFFBF), the top. 410 % (i 144) to 500 % (i 183) would wrap bits
     // 10-15 to (i - 16) mod 64 (0 and 39): they hold the top code. Speed:
     // 3732, 2986 (0x0BAA), 2488 into 0x07/0x08.
     {At(kPf,
         {{"100 %", {ExpoGain(100)}, Gain(299)}, {"262 %", {ExpoGain(262)}, Gain(959)},
          {"264 %", {ExpoGain(264)}, Gain(0x7BF)}, {"400 %", {ExpoGain(400)}, Gain(0xF3BF)},
          {"405 %", {ExpoGain(405)}, Gain(0xFBBF)}, {"408 %", {ExpoGain(408)}, Gain(0xFFBF)},
          {"410 %", {ExpoGain(410)}, Gain(0xFFBF)}, {"500 %", {ExpoGain(500)}, Gain(0xFFBF)},
          {"speed 0", {SetSpeed(0)}, Line(3732)}, {"speed 1", {SetSpeed(1)}, Line(2986)},
          {"speed 2", {SetSpeed(2)}, Line(2488)}}),
      At(kPj,
         {{"100 %", {ExpoGain(100)}, Gain(299)}, {"400 %", {ExpoGain(400)}, Gain(0xF3BF)},
          {"speed 0", {SetSpeed(0)}, Line(3732)}, {"speed 1", {SetSpeed(1)}, Line(2986)}})}},
    {kSuite, "StillStop",
     // KPF, a still from the binned preview at 100,000 us: 10 ms, the line
     // 3732 (0x94, 0x0E), 5 ms, four times the time (400,000 x 107.9 + 1424
     // = 43,161,424 clocks, 11,565 lines; the line already 3732), the full
     // mode, 5 ms; back: 10 ms, the speed again (2488: (2,700,000 + 1424) x
     // 4 / 2488 = 4343 lines), the binned mode, 5 ms. KPJ from 3 x 3 to full:
     // nine times (900,000 x 48 + 1424 = 43,201,424 clocks, 11,575 lines);
     // back at 3 x 3: (2,130,000 + 1424) x 9 / 2488 = 7710 lines. The stop:
     // 0x0D = 1.
     {At(kPf,
         {{"into the still", {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Line(3732), {P(5)}, Frame(11565, 0), Mode(0, 0, 0x09), {P(5)}})},
          {"back", {StillResolution(1, 0, 0)},
           Join<Row>({{P(10)}, Line(2488), Frame(4343, 0), Mode(1, 0x12, 0x09), {P(5)}})}},
         {ExportExpoTime(100000)}, 1),
      At(kPj,
         {{"into the still", {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Line(3732), {P(5)}, Frame(11575, 0), Mode(0, 0, 0x12), {P(5)}})},
          {"back", {StillResolution(2, 0, 0)},
           Join<Row>({{P(10)}, Line(2488), Frame(7710, 0), Mode(2, 0x24, 0x09), {P(5)}})}},
         {ExportExpoTime(100000)}, 2),
      At(kPf, {{"stop", {Stop()}, {R(0x0D, 1)}, Match::Leading}}),
      At(kPj, {{"stop", {Stop()}, {R(0x0D, 1)}, Match::Leading}})}},
});
// clang-format on

}  // namespace u3cmos03150kpf_ucmos03100kpj_writes_test
}  // namespace vantrel::test::cases
