// The writes of UCMOS03100KPG (0xA310) and its triggered twin (0xA312), the
// colour 2048 x 1536 CMOS cameras on USB 2.0, read from their documentation
// apart from the models' code: 'S' a sensor register (8-bit numbers) written
// with request 0x0B, 'P' a wait, 'R' the FIFO reset. The window: 1 row
// start, 2 column start, 3 rows - 1, 4 columns - 1, 0x22 and 0x23 the read
// mode, all k times the window at 2:1 and 3:1 (k = 2, 3); then by speed the
// pixel clock 0x0A and the blanking 5 and 6 by resolution. A row is R =
// blanking + width + 369 (at least 647) at resolution 0, + 695 (at least
// 1305) at 1, + 1013 (at least 1947) at 2, times 4 at speed 0 and 2 at
// speeds 1 and 2; exposure register 9 = (t x 48 + R / 2) / R lines, at
// most 65535. A started camera is at speed 5 (0x0A = 0x8000), exposure
// 94 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpg_kph_writes_test {

constexpr uint16_t kKpg = 0xA310, kKph = 0xA312;
const char kSuite[] = "Ucmos03100kpgWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }

// The start's sensor program: clock 0x8000, the reset pulse, the window's
// origin 21 and 33, the read mode 0x8040 (0x8740 in a trigger mode).
Rows Program(bool triggered = false) {
  return {S(0x0A, 0x8000), S(0x0D, 1), P(10),
          S(0x0D, 0),      P(10),      S(0x01, 21),
          S(0x02, 33),     S(0x20, 0), S(0x1E, triggered ? 0x8740 : 0x8040),
          S(0x4E, 48),     S(0x49, 0)};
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

Camera StartAt(int64_t res, Rows rows) {
  return {kKpg, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}
Camera At(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpga};
}

const bool kCases = AddCases({
    // The start at each resolution, speed 5: the program, the whole frame's
    // window and the exposure again. Resolution 0: blanking 153, 100; R =
    // 153 + 2048 + 369 = 2570, 94 ms (4,512,000 + 1285) / 2570 = 1756
    // lines. Resolution 1: 81, 50; R = 81 + 1024 + 695 = 1800, (4,512,000 +
    // 900) / 1800 = 2507. Resolution 2: 257, 40; R = 257 + 680 + 1013 =
    // 1950, (4,512,000 + 975) / 1950 = 2314. The stop: the sensor's reset on.
    {kSuite,
     "StartStop",
     {{kKpg,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({Program(), Window(1, 0, 0, 2048, 1536, 0x8000, 153, 100), Lines(1756)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0D, 1)}}},
       Reader::CmosFpga},
      StartAt(1, Join<Row>({Program(), Window(2, 0, 0, 1024, 768, 0x8000, 81, 50), Lines(2507)})),
      StartAt(2, Join<Row>({Program(), Window(3, 0, 0, 680, 510, 0x8000, 257, 40), Lines(2314)})),
      // The twin resets its FIFO after each window.
      {kKph,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({Program(), Window(1, 0, 0, 2048, 1536, 0x8000, 153, 100), {R()}, Lines(1756)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0D, 1)}}},
       Reader::CmosFpga}}},
    // A speed reaches the sensor with the next window. Speed 0 at resolution
    // 0: clock 0x8002, 153 and 100, R = 2570 x 4 = 10280: 94 ms (4,512,000
    // + 5140) / 10280 = 439 lines, 10 ms (480,000 + 5140) / 10280 = 47.
    // Speed 3 at resolution 1, 640 x 480 at (100, 50): 0x8000, 281 and 150,
    // R = max(281 + 640 + 695, 1305) = 1616: (4,512,000 + 808) / 1616 =
    // 2792. Speed 1 at resolution 2: 0x8001, 357 and 50, R = (357 + 680 +
    // 1013) x 2 = 4100: (4,512,000 + 2050) / 4100 = 1100.
    {kSuite,
     "Speed",
     {At(kKpg, 0,
         {{"deferred", {Speed(0)}, {}},
          {"window", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window(1, 0, 0, 2048, 1536, 0x8002, 153, 100), Lines(439)})},
          {"10 ms", {ExpoTime(10000)}, Lines(47)}}),
      At(kKpg, 1,
         {{"speed 3",
           {Speed(3), Clear(), WriteRoi(100, 50, 740, 530)},
           Join<Row>({Window(2, 100, 50, 640, 480, 0x8000, 281, 150), Lines(2792)})}}),
      At(kKph, 2,
         {{"speed 1",
           {Speed(1), Clear(), WriteRoi(0, 0, 0, 0)},
           Join<Row>({Window(3, 0, 0, 680, 510, 0x8001, 357, 50), {R()}, Lines(1100)})}})}},
    // Lines past 16 bits are held at 65535: a 16 x 16 window at resolution 0
    // and speed 5 makes R = 153 + 16 + 369 = 538, raised to 647; 2 s is
    // (96,000,000 + 323) / 647 = 148,377 lines, held (not 148,377 - 131,072
    // = 17,305); 883 ms is exactly 65,509.
    {kSuite,
     "LongestExposure",
     {At(kKpg, 0,
         {{"window", {WriteRoi(0, 0, 16, 16)}, Join<Row>({Window(1, 0, 0, 16, 16, 0x8000, 153, 100)}), Match::Within},
          {"2 s", {ExpoTime(2000000)}, Lines(65535)},
          {"883 ms", {ExpoTime(883000)}, Lines(65509)}}),
      At(kKph, 0, {{"window", {WriteRoi(0, 0, 16, 16), Clear(), ExpoTime(2000000)}, Lines(65535)}})}},
    // q = g x 15 / 100: the code q from 1 to 63, q / 2 + 64 from 64 to 127,
    // else 15; 0x100 + code to the four colours.
    {kSuite,
     "Gain",
     {At(kKpg, 0,
         {{"100 %", {ExpoGain(100)}, Gain(15)},
          {"420 %", {ExpoGain(420)}, Gain(0x3F)},
          {"427 %", {ExpoGain(427)}, Gain(0x60)},
          {"500 %", {ExpoGain(500)}, Gain(0x65)},
          {"6 %", {ExpoGain(6)}, Gain(15)}}),
      At(kKph, 0, {{"427 %", {ExpoGain(427)}, Gain(0x60)}})}},
    // The still at resolution 1 entering: the whole sensor's window read
    // 2:1 at the still clock 0x8002, blanking 349 and 150 and width 1536,
    // the exposure at speed 0's row max(1305, 349 + 1536 + 695) x 4 =
    // 10320: (4,512,000 + 5160) / 10320 = 437 lines; the restart 0x0B = 1.
    // Leaving writes nothing: the next frame's window does. The camera
    // object names the still's resolution both times: leaving goes back to
    // the preview's resolution 0, where the still's blanking and width give
    // R = 349 + 1536 + 369 = 2254: 10 ms is (480,000 + 1127) / 2254 = 213
    // lines (186 at resolution 1).
    {kSuite,
     "Still",
     {At(kKpg, 0,
         {{"back at the preview",
           {StillResolution(1, 1, 0), StillResolution(1, 0, 0), Clear(), ExpoTime(10000)},
           Lines(213)}}),
      At(kKpg, 0,
         {{"entering",
           {StillResolution(1, 1, 0)},
           {P(10), S(1, 20), S(2, 32), S(3, 1535), S(4, 2047), S(0x22, 17), S(0x23, 17), S(0x0A, 0x8002), S(5, 349),
            S(6, 150), P(5), S(9, 437), S(0x0B, 1), P(20)}},
          {"leaving", {StillResolution(0, 0, 0)}, {P(10), P(20)}}}),
      At(kKph, 0, {{"none", {StillResolution(1, 1, 0)}, {}}})}},
    // The twin's trigger: a mode other than video sets the read mode
    // 0x8740 and writes the window again; the software pulse 7 = 0, 1 ms,
    // 7 = 2, the restart; in the external mode (2) a pulse does nothing, and
    // 0 frames nothing.
    {kSuite,
     "Trigger",
     {At(kKph, 0,
         {{"software",
           {TriggerMode(1)},
           Join<Row>({Program(true), Window(1, 0, 0, 2048, 1536, 0x8000, 153, 100), {R()}, Lines(1756)})},
          {"pulse", {Trigger(1)}, {S(0x07, 0), P(1), S(0x07, 2), S(0x0B, 1)}},
          {"no frames", {Trigger(0)}, {}},
          {"external", {TriggerModeStored(2), Returns(S_FALSE, Trigger(1))}, {}},
          {"video",
           {TriggerMode(0)},
           Join<Row>({Program(), Window(1, 0, 0, 2048, 1536, 0x8000, 153, 100), {R()}, Lines(1756)})}})}},
});

}  // namespace ucmos03100kpg_kph_writes_test
}  // namespace vantrel::test::cases
