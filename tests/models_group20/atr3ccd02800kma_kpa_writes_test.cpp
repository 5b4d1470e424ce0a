// ATR3CCD02800KMA's and ATR3CCD02800KPA's writes, read from their
// documentation apart from the models' code. Every register of the board
// is 32 bits wide and written in two requests: 'H' its high half (request
// 0x0D), then 'W' its low half (0x0E); 'Q' a register read (request 0x0C),
// 'R' the FIFO reset, 'P' a pause. The cameras start with 14-bit samples at
// speed 1 and 100 ms; their pixel clock is 53.846 MHz; each resolution has a
// readout program of its own.
#include <cstdint>

#include "host/types.h"
#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3ccd02800kma_kpa_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

constexpr uint16_t kKmaUsb3 = 0x1016, kKmaUsb2 = 0x102A, kKpaUsb3 = 0x1015, kKpaUsb2 = 0x1029;
const char kSuite[] = "Atr3Ccd02800KmaKpaWrites";

// A resolution's first line and frame (lines), and its size.
struct Geometry {
  uint32_t first, frame, width, height;
};
constexpr Geometry kFull = {24, 1521, 1938, 1460};
constexpr Geometry kKma1610 = {105, 1327, 1610, 1212};
constexpr Geometry kKpa1610 = {85, 1307, 1610, 1212};
constexpr Geometry k1930 = {154, 1267, 1930, 1092};

// The readout programs: 1938 x 1460, then 1610 x 1212 (its 0x0565 by
// model), then 1930 x 1092.
// clang-format off
const Rows kTimingFull = F({
    {0x560, 0x1}, {0x561, 0x100000}, {0x562, 0x940}, {0x563, 0xA000}, {0x564, 0x3FFFFFF}, {0x565, 0x3FFFFFF},
    {0x566, 0x3FFFFFF}, {0x567, 0x5F1}, {0x568, 0x2002}, {0x569, 0x0}, {0x56A, 0x1FFF}, {0x56B, 0x1FFF},
    {0x56C, 0x1FFF}, {0x56D, 0x1FFF}, {0x56E, 0x1FFF}, {0x56F, 0x1FFF}});
Rows Timing1610(uint32_t r565) {
  return F({
      {0x51B, 0xF807C}, {0x51C, 0xF807C}, {0x543, 0xD2069}, {0x544, 0xD2069}, {0x560, 0x300801},
      {0x561, 0x1100000}, {0x562, 0x893E}, {0x563, 0xA000}, {0x564, 0x3800D}, {0x565, r565},
      {0x566, 0x3FFFFFF}, {0x567, 0x9E6000}, {0x568, 0x2002}, {0x569, 0x0}, {0x56A, 0x1FFF}, {0x56B, 0x1FFF},
      {0x56C, 0x1FFF}, {0x56D, 0x1FFF}, {0x56E, 0x1FFF}, {0x56F, 0x1FFF}});
}
const Rows kTiming1930 = F({
    {0x51B, 0x1700B8}, {0x51C, 0x1700B8}, {0x543, 0x60030}, {0x544, 0x60030}, {0x560, 0x300801},
    {0x561, 0x1100000}, {0x562, 0x893E}, {0x563, 0xA000}, {0x564, 0x4600D}, {0x565, 0x9E64EF},
    {0x566, 0x3FFFFFF}, {0x567, 0x9E6000}, {0x568, 0x2002}, {0x569, 0x0}, {0x56A, 0x1FFF}, {0x56B, 0x1FFF},
    {0x56C, 0x1FFF}, {0x56D, 0x1FFF}, {0x56E, 0x1FFF}, {0x56F, 0x1FFF}});
// clang-format on

// The geometry table: line start 397, line 2366, the resolution's first
// line, frame and size.
Rows GeometryRows(const Geometry& g) {
  return F(
      {{0x1000, 397}, {0x2000, 2366}, {0x3000, g.first}, {0x4000, g.frame}, {0x1300, g.width}, {0x1400, g.height}});
}

// The speed with x extra clocks: the speed's copies (line start 397 + x,
// line 2366 + x, the resolution's first line and frame) as single writes,
// then 16 rows: L = 2366 + x, A = 0x2B0000 + 8192 x, C = 0x1A02158 + x,
// D = 0x2EE15C + 8193 x, D also in 0x0532 and 0x055A.
Rows SpeedRows(uint32_t x, const Geometry& g) {
  const uint32_t l = 2366 + x, d = 0x2EE15C + 8193 * x;
  return Join<Row>({F({{0x1800, 397 + x}, {0x1900, l}, {0x2100, g.first}, {0x2200, g.frame}}),
                    LineTimingRows(397 + x, l, 0x2B0000 + 8192 * x, 0x1A02158 + x, d), F({{0x532, d}, {0x55A, d}})});
}

// The start at speed 1 on the USB 3 row (no extra clocks, L = 2366): the
// sensor selected (0xFFFE = 0x674) and its answer 0x99280674 read at once;
// the reset (20), the clock word 0xA2505 and the 14-bit flag; the
// resolution's readout and geometry; the speed, which applies the 100 ms:
// 100000 x 53.846 / 2366 + 0.5 = 2276 lines, past every frame (1 << 14,
// 2277); the start's own 10 ms: 538460 / 2366 + 0.5 = 228 lines; run
// 800 ms, stop, and video again unless a trigger mode is stored.
Rows StartRows(const Rows& timing, const Geometry& g, bool video = true) {
  Rows rows = Join<Row>({F({{0xFFFE, 0x674}}),
                         {Q(0xFFFE)},
                         F({{0, 20}, {0x138, 0xA2505}, {0x5000, 1}}),
                         timing,
                         GeometryRows(g),
                         SpeedRows(0, g),
                         ExposureRows(2276, g.frame),
                         ExposureRows(228, g.frame),
                         TriggerRows(0xFFFF),
                         {P(800)},
                         TriggerRows(0)});
  return video ? Join<Row>({rows, TriggerRows(0xFFFF)}) : rows;
}

Camera StartAt(uint16_t product, int64_t res, Rows rows, std::vector<Step> before = {}) {
  std::vector<Step> setup = {Open(), Size(res)};
  setup.insert(setup.end(), before.begin(), before.end());
  return Ccd(product, setup, {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUps",
     {StartAt(kKmaUsb3, 0, StartRows(kTimingFull, kFull)),
      StartAt(kKmaUsb3, 1, StartRows(Timing1610(0xA5E529), kKma1610)),
      StartAt(kKpaUsb3, 1, StartRows(Timing1610(0xA36515), kKpa1610)),
      StartAt(kKmaUsb3, 2, StartRows(kTiming1930, k1930)), StartAt(kKpaUsb3, 2, StartRows(kTiming1930, k1930)),
      StartAt(kKpaUsb3, 0, StartRows(kTimingFull, kFull, false), {TriggerModeStored(2)}),
      // A failed row ends the readout program, not the start: the geometry
      // follows the 14-bit flag at once.
      Ccd(kKmaUsb3, {Open(), Size(0), FailWrites(0x560, 1)},
          {{"readout row failed", {Start(0)}, Join<Row>({F({{0x5000, 1}}), GeometryRows(kFull)}), Match::Within}}),
      Ccd(kKmaUsb3, {Open(), Size(0), FailWrites(0xFFFE, 1)},
          {{"selection failed", {Returns(kNotFunctioning, Start(0))}, {}}})}},
    // Extra clocks at 1938 x 1460 (frame 1521): USB 3 1020 / 0, USB 2.0 at
    // 14 bits 4080 / 3060, at 8 bits 2040 / 1020 for speed 0 / 1. Lines =
    // t x 53.846 / L + 0.5.
    {kSuite, "Shutters",
     Shutters({
         // L = 3386: 159.0 + 0.5 = 159 lines.
         {"USB 2.0 8-bit speed 1", kKmaUsb2, NX_PIXELFORMAT_RAW8, 1, 10000, 1362u << 14, 1521},
         // L = 6446: 83.5 + 0.5 = 84 lines.
         {"USB 2.0 14-bit speed 0", kKmaUsb2, NX_PIXELFORMAT_RAW14, 0, 10000, 1437u << 14, 1521},
         {"USB 3 speed 0", kKmaUsb3, NX_PIXELFORMAT_RAW14, 0, 10000, 1362u << 14, 1521},
         // ATR3CCD02800KMA takes every speed above 0 as speed 1;
         // ATR3CCD02800KPA gives a speed it has not no extra clocks.
         {"KMA speed 2 as speed 1", kKmaUsb2, NX_PIXELFORMAT_RAW8, 2, 10000, 1362u << 14, 1521},
         {"KPA speed 2", kKpaUsb2, NX_PIXELFORMAT_RAW8, 2, 10000, 1293u << 14, 1521},
         {"0 us", kKmaUsb3, NX_PIXELFORMAT_RAW14, 1, 0, 1520u << 14, 1521},
         // 22,758 lines: past the frame.
         {"1 s", kKpaUsb3, NX_PIXELFORMAT_RAW14, 1, 1000000, 1u << 14, 22759},
     })},
    // Code = trunc((20 log10(g x 0.028) - 5.75) / 0.0358) in 0x0105; 0 %
    // has no logarithm and writes 0.
    {kSuite,
     "Gains",
     {Ccd(kKmaUsb3, Started(),
          {{"100 %", {ExpoGain(100)}, F({{0x105, 89}})},
           {"4700 %", {ExpoGain(4700)}, F({{0x105, 1023}})},
           {"0 %", {ExpoGain(0)}, F({{0x105, 0}})}})}},
    {kSuite,
     "Speeds",
     {Ccd(kKmaUsb3, Started(), {{"speed 0", {SetSpeed(0)}, SpeedRows(1020, kFull)}}),
      // The speed's copies carry the current resolution's first line and
      // frame.
      Ccd(kKpaUsb3, Started(1), {{"speed 0 at 1610 x 1212", {SetSpeed(0)}, SpeedRows(1020, kKpa1610)}}),
      Ccd(kKmaUsb2, Started(2), {{"USB 2.0 14-bit speed 1", {SetSpeed(1)}, SpeedRows(3060, k1930)}})}},
    {kSuite,
     "Triggers",
     {Ccd(kKpaUsb3, Started(),
          {{"3 frames", {Trigger(3)}, TriggerRows(3)},
           {"external trigger mode",
            {TriggerMode(2)},
            Join<Row>({TriggerRows(0), F({{0x2500, 0}}), TriggerRows(1), {kFifoReset, P(30)}})},
           {"stop", {Stop()}, Join<Row>({{P(10)}, TriggerRows(0)})}})}},
    {kSuite,
     "Readings",
     {Ccd(kKmaUsb3, Started(),
          {{"temperature", {Temperature(250)}, Join<Row>({F({{0x6000, 0}, {0x6000, 0}}), {Q(0x6000)}})},
           {"version", {ReadFpgaVersion(0x21)}, {Q(0xFFF0)}}})}},
});

}  // namespace atr3ccd02800kma_kpa_writes_test
}  // namespace vantrel::test::cases
