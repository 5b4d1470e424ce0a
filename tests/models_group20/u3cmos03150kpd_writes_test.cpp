// U3CMOS03150KPD (0x3731, its USB 2.0 row 0x4731): the colour 2048 x 1536
// Sony sensor whose 8-bit registers r are board registers 0x1000 + r, its
// writes read from the documentation, apart from the model's code. Exposure:
// e = trunc(t x c) + 1424 clocks (c 112.944 MHz on USB 3.0 at 8 bits, 53.334
// at 12, 28.236 on USB 2.0 and binned), four times binned; lines = e / L,
// with the line 4095 for that call when that passes 0x1FFFF; the line in
// 0x07/0x08 only when it changes; below 1608 lines the frame 1608 and the
// shutter 1608 - lines, else the frame min(lines, 0x1FFFF) and shutter 0
// (0x09-0x0B, 0x0C-0x0D). Gain: i = (13 g / 10 - 100) / 3, the code of i x
// 0.3 dB up to 80, beyond it 959 with i - 80 in bits 10-15 (0x05, 0x06,
// 0x61). Defaults: 94,000 us at speed 2 (line 2488), gain 100 %.
#include "host/types.h"
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace u3cmos03150kpd_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kPd = 0x3731, kPdU2 = 0x4731;
const char kSuite[] = "U3cmos03150kpdWrites";

constexpr Row R(uint16_t reg, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + reg), value & 0xFF); }

// The frame and shutter registers.
Rows Frame(uint32_t v, uint32_t s) {
  return {R(0x09, v), R(0x0A, v >> 8), R(0x0B, (v >> 16) & 1), R(0x0C, s), R(0x0D, s >> 8)};
}
Rows Line(uint16_t line) { return {R(0x07, line), R(0x08, line >> 8)}; }
Rows Gain(uint16_t code) { return {R(0x05, code), R(0x06, (code >> 8) & 3), R(0x61, code >> 10)}; }

// The mode program by resolution, link and depth.
Rows Mode(uint16_t board, uint16_t r02, uint16_t r04, uint16_t r03, uint16_t r25) {
  return {B(0x2000, board), P(10), R(0x02, r02), R(0x04, r04), R(0x03, r03), R(0x25, r25)};
}
// The sensor configured: the board's reset, 30 ms, the sensor's first rows,
// the width, the mode, the last rows.
Rows Configure(const Rows& mode, bool wide) {
  return Join<Row>({{{'X', 0, 0}, P(30), R(0x2D, 0), R(0x01, 0), R(0x03, 0), R(0x25, 0x42), B(0x0200, wide)},
                    mode,
                    {R(0x26, 0), R(0x28, 0), R(0x29, 0xC1), R(0x1F, 0)}});
}
// The sensor restarted: the gain again, 30 ms, streaming, 120 ms, 0x2D, 60 ms.
Rows Restart(uint16_t gain) { return Join<Row>({Gain(gain), {P(30), R(0x00, 0x44), P(120), R(0x2D, 0), P(60)}}); }
// The start-up: the board's reset, 20 ms, 0x2D, the first rows, the mode,
// the speed with its exposure, the last rows; configured, the speed again,
// restarted; streaming, 200 ms, 0x2D.
Rows Start(const Rows& mode, bool wide, uint16_t line, const Rows& frame) {
  const Rows speed = Join<Row>({Line(line), frame});
  return Join<Row>({{{'X', 0, 0}, P(20), R(0x2D, 0), R(0x01, 0), R(0x03, 0), R(0x25, 0x42)},
                    mode,
                    speed,
                    {R(0x26, 0), R(0x28, 0), R(0x29, 0xC1), R(0x1F, 0)},
                    Configure(mode, wide),
                    speed,
                    Restart(299),
                    {R(0x00, 0x44), P(200), R(0x2D, 0)}});
}

Camera At(uint16_t product, int64_t format, std::vector<Check> checks, std::vector<Step> after = {}, int64_t res = 0) {
  return group14::StartedAt(product, res, format, Reader::ListsAndFpga, std::move(checks), after);
}
Camera StartAt(uint16_t product, int64_t format, Rows rows, int64_t res = 0) {
  return group14::StartUpAt(product, res, format, Reader::ListsAndFpga, std::move(rows));
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Line 2488 (0x09B8). USB 3.0 at 8 bits: 94,000 x 112.944 + 1424 =
     // 10,618,160 clocks, 4267 lines (0x10AB); at 12 bits (mode 16, 0x04 =
     // 0x12, 0x03 = 8, 0x25 = 0x43) 5,014,820 clocks, 2015 lines. USB 2.0:
     // 2,655,608 clocks, 1067 lines, frame 1608, shutter 541. Binned: four
     // times, 10,622,432 clocks, 4269 lines.
     {StartAt(kPd, NX_PIXELFORMAT_RAW8, Start(Mode(0, 0, 0x09, 0, 0x42), false, 2488, Frame(4267, 0))),
      StartAt(kPd, NX_PIXELFORMAT_RAW12, Start(Mode(16, 0, 0x12, 8, 0x43), true, 2488, Frame(2015, 0))),
      StartAt(kPdU2, NX_PIXELFORMAT_RAW8, Start(Mode(0, 0, 0x12, 0, 0x42), false, 2488, Frame(1608, 541))),
      StartAt(kPd, NX_PIXELFORMAT_RAW8, Start(Mode(1, 0x12, 0x09, 0, 0x42), false, 2488, Frame(4269, 0)), 1)}},
    {kSuite, "Exposure",
     // At speed 0 (line 3732): none is 1424 clocks, no line: frame and
     // shutter 1608. 4.5 s: 136,186 lines pass 0x1FFFF, so 4095 for this
     // one (0xFF, 0x0F): 124,114 lines (0x1E4D2). 10 ms: 3732 (0x94, 0x0E)
     // back, 303 lines (1305). 8 s: 220,648 lines even of 4095: frame
     // 0x1FFFF, shutter 0. Binned at speed 2: 1 ms is (28,236 + 1424) x 4 =
     // 118,640 clocks, 47 lines (1561).
     {At(kPd, NX_PIXELFORMAT_RAW8,
         {{"none", {ExpoTime(0)}, Frame(1608, 1608)},
          {"past the frame", {ExpoTime(4500000)}, Join<Row>({Line(4095), Frame(124114, 0)})},
          {"short again", {ExpoTime(10000)}, Join<Row>({Line(3732), Frame(1608, 1305)})},
          {"longest", {ExpoTime(8000000)}, Join<Row>({Line(4095), Frame(0x1FFFF, 0)})}},
         {Speed(0)}),
      At(kPd, NX_PIXELFORMAT_RAW8, {{"binned 1 ms", {ExpoTime(1000)}, Frame(1608, 1561)}}, {}, 1)}},
    {kSuite, "RangeByResolution",
     // Each resolution's own range: 3 s is within the full resolution's 8 s
     // (at line 2488 136,187 lines pass 0x1FFFF, so 4095: 82,743 lines,
     // 0x14337) but past the binned one's 2.7 s, which refuses it.
     {At(kPd, NX_PIXELFORMAT_RAW8,
         {{"3 s", {ExportExpoTime(3000000)}, Join<Row>({Line(4095), Frame(82743, 0)})}}),
      At(kPd, NX_PIXELFORMAT_RAW8, {{"3 s binned", {Returns(E_INVALIDARG, ExportExpoTime(3000000))}, {}}}, {}, 1)}},
    {kSuite, "GainSpeed",
     // 100 %: i 10, code 299 (0x12B); 262 %: i 80, 959 (0x3BF); 264 %: i 81,
     // bits 10-15 1; 400 %: i 140, 60 there. Below 77 % the index would fall
     // before the table: 50 % (i -11) and 0 % give the code of index 0.
     // Speed: 3732, 2986 (0x0BAA), 2488 into 0x07/0x08.
     {At(kPd, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(299)}, {"262 %", {ExpoGain(262)}, Gain(959)},
          {"264 %", {ExpoGain(264)}, Gain(0x7BF)}, {"400 %", {ExpoGain(400)}, Gain(0xF3BF)},
          {"50 %", {ExpoGain(50)}, Gain(0)}, {"0 %", {ExpoGain(0)}, Gain(0)},
          {"speed 0", {SetSpeed(0)}, Line(3732)}, {"speed 1", {SetSpeed(1)}, Line(2986)},
          {"speed 2", {SetSpeed(2)}, Line(2488)}})}},
    {kSuite, "DepthStill",
     // The wide samples: configured at 12 bits, the speed again (5,014,820
     // clocks, 2015 lines), restarted. A still from the binned preview at
     // 100,000 us: configured for the full resolution, the line 3732 (0x94,
     // 0x0E), 5 ms, four times the time (400,000 x 112.944 + 1424 =
     // 45,179,024 clocks, 12,105 lines), restarted; back: configured binned,
     // the speed again (2488: (2,823,600 + 1424) x 4 / 2488 = 4541 lines),
     // restarted. The stop: 0x00 = 0x45.
     {At(kPd, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({Configure(Mode(16, 0, 0x12, 8, 0x43), true), Line(2488), Frame(2015, 0), Restart(299)}),
           Match::Within}}),
      At(kPd, NX_PIXELFORMAT_RAW8,
         {{"into the still", {StillResolution(0, 1, 0)},
           Join<Row>({Configure(Mode(0, 0, 0x09, 0, 0x42), false), Line(3732), {P(5)}, Frame(12105, 0),
                      Restart(299)})},
          {"back", {StillResolution(1, 0, 0)},
           Join<Row>({Configure(Mode(1, 0x12, 0x09, 0, 0x42), false), Line(2488), Frame(4541, 0), Restart(299)})}},
         {ExportExpoTime(100000)}, 1),
      At(kPd, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, {R(0x00, 0x45)}, Match::Leading}})}},
});
// clang-format on

}  // namespace u3cmos03150kpd_writes_test
}  // namespace vantrel::test::cases
