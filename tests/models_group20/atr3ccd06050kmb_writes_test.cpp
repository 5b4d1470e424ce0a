// ATR3CCD06050KMB's writes, read from its documentation apart from the
// model's code. Every register of the board is 32 bits wide and written in
// two requests: 'H' its high half (request 0x0D), then 'W' its low half
// (0x0E); 'Q' a register read (request 0x0C), 'P' a pause. The camera
// starts with 14-bit samples at speed 1 and 100 ms. Its board's logic
// version (0xFFF0, read at the start) picks the pixel clock: 0x500 counts
// 50 MHz in whole numbers, (t x 50 + L / 2) / L; any other 53.846 MHz,
// t x 53.846 / L + 0.5.
#include <cstdint>

#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3ccd06050kmb_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x1012, kUsb2 = 0x1026;
constexpr uint16_t k50MHz = 0x500;
const char kSuite[] = "Atr3Ccd06050KmbWrites";

struct Geometry {
  uint32_t first, frame, width, height;
};
constexpr Geometry kFull = {61, 2261, 2748, 2200};
constexpr Geometry kHalf = {119, 1211, 2748, 1092};

// The readout programs of 2748 x 2200 and 2748 x 1092.
// clang-format off
const Rows kTimingFull = F({
    {0x560, 0x1}, {0x561, 0x100000}, {0x562, 0xC70}, {0x563, 0x46000}, {0x564, 0x3FFFFFF}, {0x565, 0x3FFFFFF},
    {0x566, 0x3FFFFFF}, {0x567, 0x8D5}, {0x568, 0x2002}, {0x569, 0x0}, {0x56A, 0x1FFF}, {0x56B, 0x1FFF},
    {0x56C, 0x1FFF}, {0x56D, 0x1FFF}, {0x56E, 0x1FFF}, {0x56F, 0x1FFF}});
const Rows kTimingHalf = F({
    {0x560, 0x300801}, {0x561, 0x1100000}, {0x562, 0x8C70}, {0x563, 0x4601E}, {0x564, 0xB402B},
    {0x565, 0x9CC4D0}, {0x566, 0x3FFFFFF}, {0x567, 0x4BB}, {0x568, 0x2002}, {0x569, 0x0}, {0x56A, 0x1FFF},
    {0x56B, 0x1FFF}, {0x56C, 0x1FFF}, {0x56D, 0x1FFF}, {0x56E, 0x1FFF}, {0x56F, 0x1FFF}});
// clang-format on

// The geometry table: line start 436, line 3184, first line, frame, size.
Rows GeometryRows(const Geometry& g) {
  return F(
      {{0x1000, 436}, {0x2000, 3184}, {0x3000, g.first}, {0x4000, g.frame}, {0x1300, g.width}, {0x1400, g.height}});
}

// The speed with x extra clocks: the speed's copies as single writes, then
// 14 rows: L = 3184 + x, A = 0x2EE000 + 8192 x, C = 0x1A02177 + x, D =
// 0x32C17B + 8193 x.
Rows SpeedRows(uint32_t x, const Geometry& g) {
  return Join<Row>({F({{0x1800, 436 + x}, {0x1900, 3184 + x}, {0x2100, g.first}, {0x2200, g.frame}}),
                    LineTimingRows(436 + x, 3184 + x, 0x2EE000 + 8192 * x, 0x1A02177 + x, 0x32C17B + 8193 * x)});
}

// The start: the sensor selected (0xFFFB = 0x694) and its answer
// 0x99280694 read at once; the logic version read; the reset (20), the
// clock word 0xA2003 and the 14-bit flag; the resolution's readout (on the
// USB 2.0 row the full frame's 0x0563 then takes bit 0) and geometry; the
// speed with x extra clocks and the 100 ms; the start's own 10 ms; run
// 800 ms, stop, video again.
Rows StartRows(const Rows& timing, const Geometry& g, uint32_t x, uint32_t lines100, uint32_t lines10,
               const Rows& slowLink = {}) {
  return Join<Row>({F({{0xFFFB, 0x694}}),
                    {Q(0xFFFB), Q(0xFFF0)},
                    F({{0, 20}, {0x138, 0xA2003}, {0x5000, 1}}),
                    timing,
                    slowLink,
                    GeometryRows(g),
                    SpeedRows(x, g),
                    ExposureRows(lines100, g.frame),
                    ExposureRows(lines10, g.frame),
                    TriggerRows(0xFFFF),
                    {P(800)},
                    TriggerRows(0),
                    TriggerRows(0xFFFF)});
}

Camera StartAt(uint16_t product, int64_t res, Rows rows) {
  return Ccd(product, {Open(), Size(res)}, {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}});
}

// A shutter on a board of the 50 MHz logic.
Camera Shutter50(const char* name, int64_t speed, int64_t micros, uint32_t shutter, uint32_t frame) {
  return OnBoard(k50MHz, Ccd(kUsb3, {Open(), Size(0), Start(0), SetSpeed(speed)},
                             {{name, {ExpoTime(micros)}, F({{0x75, shutter}, {0x4000, frame}})}}));
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUps",
     // USB 3 at speed 1 (no extra clocks, L = 3184): 100 ms is 1691 lines,
     // 10 ms 538460 / 3184 + 0.5 = 169; at 2748 x 1092 the 1691 lines are
     // past the frame (1 << 14, 1692).
     {StartAt(kUsb3, 0, StartRows(kTimingFull, kFull, 0, 1691, 169)),
      StartAt(kUsb3, 1, StartRows(kTimingHalf, kHalf, 0, 1691, 169)),
      // USB 2.0 at 14 bits, speed 1: 4000 extra (L = 7184), 750 and 75
      // lines.
      StartAt(kUsb2, 0, StartRows(kTimingFull, kFull, 4000, 750, 75, F({{0x563, 0x46001}}))),
      // The 50 MHz logic: (5,000,000 + 1592) / 3184 = 1570 lines,
      // (500,000 + 1592) / 3184 = 157.
      OnBoard(k50MHz, StartAt(kUsb3, 0, StartRows(kTimingFull, kFull, 0, 1570, 157))),
      // Only the full frame's readout takes bit 0 on the USB 2.0 row.
      Ccd(kUsb2, {Open(), Size(1)},
          {{"USB 2.0 2748 x 1092", {Start(1)}, Join<Row>({kTimingHalf, GeometryRows(kHalf)}), Match::Within}})}},
    // Extra clocks: USB 3 800 / 0, USB 2.0 at 14 bits 5000 / 4000, at
    // 8 bits 1400 / 900 for speed 0 / 1.
    {kSuite, "Shutters",
     Join<Camera>(
         {Shutters({
              // L = 3984: 135.2 + 0.5 = 135 lines.
              {"USB 3 speed 0", kUsb3, NX_PIXELFORMAT_RAW14, 0, 10000, 2126u << 14, 2261},
              // L = 4584: 117.5 + 0.5 = 117 lines.
              {"USB 2.0 8-bit speed 0", kUsb2, NX_PIXELFORMAT_RAW8, 0, 10000, 2144u << 14, 2261},
              // L = 4084: 131.8 + 0.5 = 132 lines.
              {"USB 2.0 8-bit speed 1", kUsb2, NX_PIXELFORMAT_RAW8, 1, 10000, 2129u << 14, 2261},
              {"0 us", kUsb3, NX_PIXELFORMAT_RAW14, 1, 0, 2260u << 14, 2261},
          }),
          {// L = 3984: (500,000 + 1992) / 3984 = 126 lines.
           Shutter50("50 MHz speed 0", 0, 10000, 2135u << 14, 2261), Shutter50("50 MHz 0 us", 1, 0, 2260u << 14, 2261),
           // (50,000,000 + 1592) / 3184 = 15,704 lines: past the frame.
           Shutter50("50 MHz 1 s", 1, 1000000, 1u << 14, 15705)}})},
    {kSuite, "Gains", {Ccd(kUsb3, Started(), {{"100 %", {ExpoGain(100)}, F({{0x105, 89}})}})}},
    {kSuite,
     "Speeds",
     {Ccd(kUsb3, Started(), {{"speed 0", {SetSpeed(0)}, SpeedRows(800, kFull)}}),
      // The speed's copies carry 2748 x 1092's first line and frame.
      Ccd(kUsb2, Started(1), {{"USB 2.0 14-bit speed 0", {SetSpeed(0)}, SpeedRows(5000, kHalf)}})}},
    {kSuite,
     "Readings",
     {OnBoard(k50MHz, Ccd(kUsb3, Started(),
                          {{"version", {ReadFpgaVersion(k50MHz)}, {Q(0xFFF0)}},
                           {"stop", {Stop()}, Join<Row>({{P(10)}, TriggerRows(0)})}}))}},
});

}  // namespace atr3ccd06050kmb_writes_test
}  // namespace vantrel::test::cases
