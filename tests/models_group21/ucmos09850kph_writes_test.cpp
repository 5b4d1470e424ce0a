// The writes of UCMOS09850KPH (0x6B10), the colour 3584 x 2748 CMOS camera
// on USB 2.0, read from its documentation apart from the model's code: 'S' a
// sensor register (16-bit numbers) written with request 0x0B, 'P' a wait,
// 'Q' a transfer of a sensor register read (request 0x0A). The sensor holds
// a whole window per resolution (no region); it answers 0x2C in the first
// byte of register 0. Exposure register 0x3012 = (48 t + L / 2) / L with L
// the line length by speed, resolution and bin/skip mode:
//   speed 0: 9600 | 5000 skipped, 10000 binned | 3000 skipped, 6000 binned
//   speed 5: 7600 | 4000 / 8000                | 2000 / 4000
// the speed writes the skipped column. A started camera is at speed 5,
// 300 ms, gain 100 %, skipping (bin/skip mode 1).
#include <cstdint>

#include "host/types.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos09850kph_writes_test {

constexpr uint16_t kKph = 0x6B10;
const char kSuite[] = "Ucmos09850kphWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
// A failed identifier read (the transfer tried twice) and the pause after it.
Rows Miss() { return {Q(0), Q(0), P(30)}; }

// The identifier, the software reset and 100 ms, the clock inside the hold
// (multiplier 0x28) and 20 ms.
Rows Reset() {
  return {Q(0),         S(0x0103, 0x0100), P(100),       S(0x0100, 0),    S(0x0104, 0x0100), S(0x0300, 4), S(0x0302, 1),
          S(0x0308, 8), S(0x030A, 1),      S(0x0304, 4), S(0x0306, 0x28), S(0x0104, 0),      P(20)};
}
const Rows kAnalogue = {S(0x31AE, 0x0301), S(0x3064, 0x0805), S(0x3170, 0x0071), S(0x301A, 0x10DE)};

// The whole window of a resolution, read mode + 0x0400 and row mode 0x0222
// binned at resolutions 1 and 2:
//   0: x 72-3655, y 8-2755, 0x0041, 3584 x 2748, frame 2891
//   1: x 80-3661, y 16-2761, 0x00C3, 1792 x 1374, frame 1600
//   2: x 80-3657, y 12-2741, 0x01C7, 896 x 684, frame 900
Rows Window(uint32_t res, bool binned) {
  struct W {
    uint32_t x0, x1, y0, y1, mode, w, h, frame;
  };
  constexpr W kW[] = {{72, 3655, 8, 2755, 0x0041, 3584, 2748, 2891},
                      {80, 3661, 16, 2761, 0x00C3, 1792, 1374, 1600},
                      {80, 3657, 12, 2741, 0x01C7, 896, 684, 900}};
  const W& k = kW[res];
  const bool bin = binned && res != 0;
  return {S(0x0104, 0x0100),
          S(0x0344, k.x0),
          S(0x0348, k.x1),
          S(0x0346, k.y0),
          S(0x034A, k.y1),
          S(0x3040, k.mode + (bin ? 0x0400 : 0)),
          S(0x3016, bin ? 0x0222 : 0x0121),
          S(0x0400, 0),
          S(0x0404, 0x0010),
          S(0x034C, k.w),
          S(0x034E, k.h),
          S(0x300A, k.frame),
          S(0x0104, 0)};
}
// The speed: the stream off, the clock's 0x0306 = 0x20, the line, 20 ms, the
// stream on, 30 ms.
Rows SpeedRows(uint32_t line) {
  return {S(0x0100, 0), S(0x0306, 0x20), S(0x300C, line), P(20), S(0x0100, 0x0100), P(30)};
}
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The four gains inside the hold: code(g), code(g x 115 / 100),
// code(g x 158 / 100), code(g).
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}

Camera At(int64_t res, std::vector<Check> checks) { return {kKph, Started(res), std::move(checks), Reader::CmosFpga}; }
Camera StartAt(int64_t res, Rows rows) {
  return {kKph, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}

// clang-format off
const bool kCases = AddCases({
    // The start: the reset and clock, the resolution's window, the analogue
    // rows, then speed 5 (the skipped column's line) and 300 ms again:
    // (14,400,000 + 1000) / 2000 = 7200 lines at resolution 2,
    // (14,400,000 + 3800) / 7600 = 1895 at 0, (14,400,000 + 2000) / 4000 =
    // 3600 at 1. The stop: the software reset, 100 ms.
    {kSuite, "StartStop",
     {StartAt(2, Join<Row>({Reset(), Window(2, false), kAnalogue, SpeedRows(2000), Lines(7200)})),
      StartAt(0, Join<Row>({Reset(), Window(0, false), kAnalogue, SpeedRows(7600), Lines(1895)})),
      StartAt(1, Join<Row>({Reset(), Window(1, false), kAnalogue, SpeedRows(4000), Lines(3600)})),
      At(2, {{"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}}})}},
    // A failing clock row ends the start with its failure, before the window.
    {kSuite, "FailedClock",
     {{kKph, {Open(), Size(2)},
       {{"clock fails", {FailWrites(0x0306, 1), Returns(kFailed, Start(2))}, {S(0x0304, 4)}, Match::Ending}},
       Reader::CmosFpga}}},
    // A sensor that never answers 0x2C: the reads go on, 30 ms apart (past
    // the fifth as well), until 2 s of the camera's clock have passed; the
    // start fails with 0x8007001F and programs nothing (the last rows are
    // failed reads).
    {kSuite, "SilentSensor",
     {{kKph, {Open(), Size(2)},
       {{"paced", {FailWrites(0, 100000000), Returns(kFailed, Start(2))},
         Join<Row>({Miss(), Miss(), Miss(), Miss(), Miss(), Miss(), Miss()}), Match::Leading}},
       Reader::CmosFpga},
      {kKph, {Open(), Size(2)},
       {{"nothing programmed", {FailWrites(0, 100000000), Returns(kFailed, Start(2))}, {Q(0), Q(0), Q(0), Q(0)},
         Match::Ending}},
       Reader::CmosFpga}}},
    // 10 ms: at resolution 0 and speed 0 (480,000 + 4800) / 9600 = 50 lines;
    // at resolution 1, speed 0, binned 48 lines of 10000, skipped 96 of 5000.
    // At resolution 2, speed 0: line 3000 written, 300 ms in
    // (14,400,000 + 1500) / 3000 = 4800 lines.
    {kSuite, "Exposure",
     {At(0, {{"speed 0", {Speed(0), Clear(), ExpoTime(10000)}, Lines(50)}}),
      At(1, {{"skipped", {Speed(0), Clear(), ExpoTime(10000)}, Lines(96)},
             {"binned", {Mode(0), Clear(), ExpoTime(10000)}, Lines(48)}}),
      At(2, {{"speed 0", {Speed(0)}, Join<Row>({SpeedRows(3000), Lines(4800)})}})}},
    // The bin/skip switch at resolution 2: the stream off, the hold, the
    // window binned, the hold released, the stream on, then 300 ms at the
    // binned line 4000: 3600 lines. Skipping again: 7200.
    {kSuite, "BinSkip",
     {At(2, {{"binned", {Mode(0)},
              Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)}, Window(2, true),
                         {S(0x0104, 0), S(0x0100, 0x0100)}, Lines(3600)})},
             {"skipped", {Mode(1)},
              Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)}, Window(2, false),
                         {S(0x0104, 0), S(0x0100, 0x0100)}, Lines(7200)})}}),
      At(1, {{"binned", {Mode(0)},
              Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)}, Window(1, true),
                         {S(0x0104, 0), S(0x0100, 0x0100)}, Lines(1800)})}})}},
    // The colour bands of b = g x 105 / 100: 0x1000 + b below 127, 0x1080 +
    // b / 2 below 254, 0x1180 + b / 4 below 508. The range's ends: 100 %
    // (105, 120, 165), 300 % (315, 362, 497); the first band's last and the
    // second's first: 120 % (126, 144, 198), 121 % (127, 145, 200).
    {kSuite, "Gain",
     {At(2, {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x10D2)},
             {"120 %", {ExpoGain(120)}, Gains(0x107E, 0x10C8, 0x10E3)},
             {"121 %", {ExpoGain(121)}, Gains(0x10BF, 0x10C8, 0x10E4)},
             {"300 %", {ExpoGain(300)}, Gains(0x11CE, 0x11DA, 0x11FC)}})}},
    // The still from resolution 2 to 0: 10 ms, speed 0's rows at resolution
    // 0 (9600), the 8-bit pipeline's 300 ms at it: (14,400,000 + 4800) /
    // 9600 = 1500 lines, the whole window, 30 ms, 0x301A = 0x10DE. Leaving
    // (the camera object names the still's resolution again): back at 2,
    // speed 5's rows and 300 ms (7200), its window.
    {kSuite, "Still",
     {At(2, {{"entering", {StillResolution(0, 1, 0)},
              Join<Row>({{P(10)}, SpeedRows(9600), Lines(1500), Window(0, false), {P(30), S(0x301A, 0x10DE)}})},
             {"leaving", {StillResolution(0, 0, 0)},
              Join<Row>({{P(10)}, SpeedRows(2000), Lines(7200), Window(2, false), {P(30), S(0x301A, 0x10DE)}})}})}},
});

// No region: every rectangle is the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kKph, 0, {10, 10, 100, 100}, {0, 0, 0, 0}},
                                    {kKph, 2, {16, 16, 64, 64}, {0, 0, 0, 0}}}}});
// clang-format on

}  // namespace ucmos09850kph_writes_test
}  // namespace vantrel::test::cases
