// The writes of UCMOS03100KPI (0xF310), the colour 2048 x 1536 CMOS camera
// on USB 2.0, read from its documentation apart from the model's code: 'S'
// a sensor register (8-bit numbers) written with request 0x0B, 'P' a wait.
// It runs UCMOS03100KPG's programs (no FIFO reset): the window 1 row start,
// 2 column start, 3 rows - 1, 4 columns - 1, 0x22 and 0x23 the read mode,
// all k times the window at 2:1 and 3:1; then by speed the pixel clock 0x0A
// and the blanking 5 and 6. A row is R = blanking + width + 369 (at least
// 647) at resolution 0, + 695 (at least 1305) at 1, + 1013 (at least 1947)
// at 2, times 4 at speed 0 and 2 at speeds 1 and 2; exposure register 9 =
// (t x 48 + R / 2) / R lines, at most 65535. Its regions keep the columns
// on the resolution's step (1, 2, 6). A started camera is at speed 5,
// exposure 94 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpi_writes_test {

constexpr uint16_t kKpi = 0xF310;
const char kSuite[] = "Ucmos03100kpiWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The start's sensor program: clock 0x8000, the reset pulse, the window's
// origin 21 and 33, the read mode 0x8040.
Rows Program() {
  return {S(0x0A, 0x8000), S(0x0D, 1), P(10),           S(0x0D, 0),  P(10),     S(0x01, 21),
          S(0x02, 33),     S(0x20, 0), S(0x1E, 0x8040), S(0x4E, 48), S(0x49, 0)};
}
Rows Window(uint32_t k, uint32_t left, uint32_t top, uint32_t w, uint32_t h, uint32_t clock, uint32_t hb, uint32_t vb) {
  const uint32_t rowStart = k == 3 ? 22 : 20, columnStart = k == 3 ? 36 : 32, mode = (k - 1) * 0x11;
  return {S(1, k * top + rowStart),
          S(2, k * left + columnStart),
          S(3, k * h - 1),
          S(4, k * w - 1),
          S(0x22, mode),
          S(0x23, mode),
          S(0x0A, clock),
          S(5, hb),
          S(6, vb)};
}
Rows Lines(uint32_t lines) { return {S(9, lines)}; }
Rows Gain(uint32_t code) {
  return {S(0x2B, 0x0100 + code), S(0x2C, 0x0100 + code), S(0x2D, 0x0100 + code), S(0x2E, 0x0100 + code)};
}
Camera At(int64_t res, std::vector<Check> checks) { return {kKpi, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start at resolution 0, speed 5: the program, the whole frame's
    // window (blanking 153, 100), R = 153 + 2048 + 369 = 2570: 94 ms is
    // (4,512,000 + 1285) / 2570 = 1756 lines; at resolution 2: 257, 40, R =
    // 257 + 680 + 1013 = 1950, 2314 lines. The stop: the sensor's reset on.
    {kSuite,
     "StartStop",
     {{kKpi,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({Program(), Window(1, 0, 0, 2048, 1536, 0x8000, 153, 100), Lines(1756)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0D, 1)}}},
       Reader::CmosFpga},
      {kKpi,
       {Open(), Size(2)},
       {{"third",
         {Start(2)},
         Join<Row>({Program(), Window(3, 0, 0, 680, 510, 0x8000, 257, 40), Lines(2314)}),
         Match::Within}},
       Reader::CmosFpga}}},
    // Speed 3 at resolution 1, 640 x 480 at (100, 50): 0x8000, 281 and 150,
    // R = max(281 + 640 + 695, 1305) = 1616: (4,512,000 + 808) / 1616 =
    // 2792; no FIFO reset after the window. A 16 x 16 window at resolution
    // 0 raises R to 647: 2 s is 148,377 lines, held at 65535.
    {kSuite,
     "Window",
     {At(1, {{"speed 3",
              {Speed(3), Clear(), WriteRoi(100, 50, 740, 530)},
              Join<Row>({Window(2, 100, 50, 640, 480, 0x8000, 281, 150), Lines(2792)})}}),
      At(0, {{"window", {WriteRoi(0, 0, 16, 16)}, Window(1, 0, 0, 16, 16, 0x8000, 153, 100), Match::Within},
             {"2 s", {ExpoTime(2000000)}, Lines(65535)}})}},
    // q = g x 15 / 100: the code q from 1 to 63, q / 2 + 64 from 64 to 127,
    // else 15.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gain(15)},
             {"420 %", {ExpoGain(420)}, Gain(0x3F)},
             {"427 %", {ExpoGain(427)}, Gain(0x60)},
             {"6 %", {ExpoGain(6)}, Gain(15)}})}},
    // The still at resolution 1 entering: the whole sensor read 2:1 at the
    // still clock 0x8002, blanking 349 and 150, width 1536; the exposure at
    // speed 0's row max(1305, 349 + 1536 + 695) x 4 = 10320: (4,512,000 +
    // 5160) / 10320 = 437 lines; the restart. Leaving writes nothing.
    {kSuite,
     "Still",
     {At(0, {{"entering",
              {StillResolution(1, 1, 0)},
              {P(10), S(1, 20), S(2, 32), S(3, 1535), S(4, 2047), S(0x22, 17), S(0x23, 17), S(0x0A, 0x8002), S(5, 349),
               S(6, 150), P(5), S(9, 437), S(0x0B, 1), P(20)}},
             {"leaving", {StillResolution(0, 0, 0)}, {P(10), P(20)}}})}},
});

// Rows to even numbers (the top down, the bottom up); columns on the
// resolution's step, 1 at full size, 2 at 2:1, 6 at 3:1 (the left down, the
// right up past it).
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKpi, 0, {7, 3, 101, 51}, {7, 2, 101, 52}},
                                    {kKpi, 1, {7, 3, 101, 51}, {6, 2, 102, 52}},
                                    {kKpi, 2, {7, 3, 100, 51}, {6, 2, 102, 52}},
                                    {kKpi, 2, {12, 4, 96, 50}, {12, 4, 96, 50}}}}});

}  // namespace ucmos03100kpi_writes_test
}  // namespace vantrel::test::cases
