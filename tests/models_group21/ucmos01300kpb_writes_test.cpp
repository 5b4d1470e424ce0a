// The writes of UCMOS01300KPB (0x6130), the colour 1280 x 1024 CMOS camera
// on USB 2.0 with two speeds, read from its documentation apart from the
// model's code: 'S' a sensor register (8-bit numbers, page register 0xF0)
// written with the camera's own request 0x13, 'A' its speed request 0x0A
// without data (index 2 at speed 0, 3 at speed 1), 'I' a step of the legacy
// initialisation, 'P' a wait. Exposure register 9 (on page 0) = (t x 24 + L
// / 2) / L lines, at most 65535, with L = 3352 at speed 0 and 1676 at speed
// 1. A started camera is at speed 1, exposure 44 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01300kpb_writes_test {

constexpr uint16_t k1300 = 0x6130;
const char kSuite[] = "Ucmos01300kpbWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row A(uint16_t index) { return {'A', index, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

// The start: the sensor's reset steps and page-1 rows; page 0 and the
// origin 0x01; then the rows 0x03, columns 0x04, by resolution the reduced
// readout 0x20 and the blanking 0x05.
Rows Program(uint32_t mode, uint32_t blanking) {
  return {S(0xF0, 0),
          S(0x0D, 9),
          P(50),
          S(0x0D, 0x29),
          P(50),
          S(0x0D, 8),
          P(100),
          S(0x30, 0x0400),
          S(0x5F, 0),
          S(0xF0, 1),
          S(0x06, 16),
          S(0x3A, 0x0600),
          S(0x9B, 0x1602),
          S(0x4C, 1),
          S(0x4D, 1),
          S(0xF0, 0),
          S(0xC8, 0x9F0B),
          S(0xF0, 0),
          S(0x01, 8),
          S(0x03, 1024),
          S(0x04, 1280),
          S(0x20, mode),
          S(0x05, blanking)};
}
Rows Lines(uint32_t lines) { return {S(0xF0, 0), S(0x09, lines)}; }
Rows Gains(uint32_t a, uint32_t b, uint32_t c) { return {S(0xF0, 0), S(0x2B, a), S(0x2C, b), S(0x2D, c), S(0x2E, a)}; }

Camera StartAt(int64_t res, Rows rows) {
  return {
      k1300, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpgaEngine};
}
Camera At(int64_t res, std::vector<Check> checks) {
  return {k1300, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}

const bool kCases = AddCases({
    // The start at each resolution: the program, the speed request (index
    // 3 at speed 1) and the exposure at its line 1676: 44 ms is (1,056,000
    // + 838) / 1676 = 630 lines; 400 ms, then the legacy step 3. The stop:
    // page 0, register 0x0D = 1.
    {kSuite,
     "StartStop",
     {StartAt(0, Join<Row>({Program(0, 388), {A(3)}, Lines(630), {P(400), I(3)}})),
      StartAt(1, Join<Row>({Program(12, 1028), {A(3)}, Lines(630), {P(400), I(3)}})),
      StartAt(2, Join<Row>({Program(48, 1348), {A(3)}, Lines(630), {P(400), I(3)}})),
      At(0, {{"stop", {Stop()}, {S(0xF0, 0), S(0x0D, 1)}}})}},
    // Speed 0 is index 2 and the line 3352: (1,056,000 + 1676) / 3352 =
    // 315 lines, 1 ms (24,000 + 1676) / 3352 = 7. At speed 1, 1 ms is
    // (24,000 + 838) / 1676 = 14; 5 s would be 71,599 lines, held at 65535.
    {kSuite,
     "Speed",
     {At(0, {{"speed 0", {Speed(0)}, Join<Row>({{A(2)}, Lines(315)})}, {"1 ms", {ExpoTime(1000)}, Lines(7)}}),
      At(0, {{"1 ms", {ExpoTime(1000)}, Lines(14)}, {"5 s", {ExpoTime(5000000)}, Lines(65535)}})}},
    // q = g x 44 / 100 (1 to 127 as q, 128 to 255 as 128 + q / 2, 256 to
    // 511 as 384 + q / 4, else 44) of g, g x 141 / 100, g x 138 / 100, g:
    // 100 %: 44, 62, 60; 600 %: 264 (450), 846 % 372 (477), 828 % 364 (475).
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gains(44, 62, 60)}, {"600 %", {ExpoGain(600)}, Gains(450, 477, 475)}})}},
    // A still changes nothing.
    {kSuite, "Still", {At(0, {{"none", {StillResolution(1, 1, 0)}, {}}})}},
});

}  // namespace ucmos01300kpb_writes_test
}  // namespace vantrel::test::cases
