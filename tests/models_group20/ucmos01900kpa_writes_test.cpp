// The writes of UCMOS01900KPA (0xF200), the colour 1600 x 1200 CMOS camera
// on USB 2.0, read from its documentation apart from the model's code: 'S'
// a sensor register (8-bit numbers) written with request 0x0B, 'P' a wait.
// The speed is the blanking 5 (by resolution) and 6 = 100, then the clock
// divider 0x0A; exposure register 9 = (t x 48 + L / 2) / L lines, at most
// 65535, with the line L by speed and resolution (9400 to 2050 at full
// size, 7600 to 1600 at 2:1). The mode: rows 188 on, columns 256 on, 1200 x
// 1600, read 1:1 (0x22 = 0x23 = 0) or 2:1 (0x11). A started camera is at
// speed 5, exposure 1.28 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01900kpa_writes_test {

constexpr uint16_t k1900 = 0xF200;
const char kSuite[] = "Ucmos01900kpaWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The start's sensor program: the clock, the reset pulse 30 ms each way,
// the window's origin, the read mode and the rest.
Rows Program() {
  return {S(0x0A, 0x8000), S(0x0D, 1), P(30),           S(0x0D, 0),  P(30),     S(0x01, 21),
          S(0x02, 33),     S(0x20, 0), S(0x1E, 0x8040), S(0x4E, 48), S(0x49, 0)};
}
Rows ModeRows(uint32_t res) {
  const uint32_t read = res == 0 ? 0 : 0x11;
  return {S(0x01, 188), S(0x02, 256), S(0x03, 1199), S(0x04, 1599), S(0x22, read), S(0x23, read)};
}
Rows SpeedRows(uint32_t blanking, uint32_t divider) { return {S(0x05, blanking), S(0x06, 100), S(0x0A, divider)}; }
Rows Lines(uint32_t lines) { return {S(0x09, lines)}; }
Rows Gain(uint32_t value) { return {S(0x2B, value), S(0x2C, value), S(0x2D, value), S(0x2E, value)}; }

Camera StartAt(int64_t res, Rows rows) {
  return {k1900, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}
Camera At(int64_t res, std::vector<Check> checks) { return {k1900, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start: the program, the mode, speed 5 (blanking 81 at full size,
    // 105 at 2:1, divider 0x8000) and the exposure: 1.28 ms is (61,440 +
    // 1025) / 2050 = 30 lines at full size, (61,440 + 800) / 1600 = 38 at
    // 2:1. The stop: the sensor's reset on.
    {kSuite,
     "StartStop",
     {StartAt(0, Join<Row>({Program(), ModeRows(0), SpeedRows(81, 0x8000), Lines(30)})),
      StartAt(1, Join<Row>({Program(), ModeRows(1), SpeedRows(105, 0x8000), Lines(38)})),
      At(1, {{"stop", {Stop()}, {S(0x0D, 1)}}})}},
    // Each speed's blanking, divider and line: at 2:1, speed 2 is 205,
    // 0x8001 and 3400: 1.28 ms is (61,440 + 1700) / 3400 = 18 lines, 10 ms
    // (480,000 + 1700) / 3400 = 141. At full size, speed 0: 381, 0x8002,
    // 9400: (61,440 + 4700) / 9400 = 7, 10 ms 51; speed 1: 381, 0x8001,
    // 4700: 13; speed 3: 381, 0x8000, 2350: 26; speed 4: 181, 0x8000, 2150:
    // 29.
    {kSuite,
     "Speed",
     {At(1, {{"speed 2", {Speed(2)}, Join<Row>({SpeedRows(205, 0x8001), Lines(18)})},
             {"10 ms", {ExpoTime(10000)}, Lines(141)}}),
      At(0, {{"speed 0", {Speed(0)}, Join<Row>({SpeedRows(381, 0x8002), Lines(7)})},
             {"10 ms", {ExpoTime(10000)}, Lines(51)}}),
      At(0, {{"speed 1", {Speed(1)}, Join<Row>({SpeedRows(381, 0x8001), Lines(13)})}}),
      At(0, {{"speed 3", {Speed(3)}, Join<Row>({SpeedRows(381, 0x8000), Lines(26)})}}),
      At(0, {{"speed 4", {Speed(4)}, Join<Row>({SpeedRows(181, 0x8000), Lines(29)})}})}},
    // The longest lines: 2 s at 2:1, speed 5, is 96,000,000 / 1600 = 60,000
    // lines; 2.2 s would be 66,000, held at 65535.
    {kSuite,
     "LongestExposure",
     {At(1, {{"2 s", {ExpoTime(2000000)}, Lines(60000)}, {"2.2 s", {ExpoTime(2200000)}, Lines(65535)}})}},
    // q = g x 15 / 100: q from 1 to 63, q / 2 + 64 from 64 to 127, else 15;
    // 0x100 + the code to the four colours.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gain(0x10F)},
             {"420 %", {ExpoGain(420)}, Gain(0x13F)},
             {"427 %", {ExpoGain(427)}, Gain(0x160)},
             {"6 %", {ExpoGain(6)}, Gain(0x10F)}})}},
    // The still from 2:1 to full size entering: 10 ms, speed 0's blanking
    // and divider at full size, 5 ms, the exposure at speed 0's line 9400
    // (7 lines), the mode, the restart 0x0B = 1, 5 ms. Leaving goes back to
    // the preview's 2:1 at its speed 5 (blanking 105, 38 lines) and mode.
    {kSuite,
     "Still",
     {At(1, {{"entering",
              {StillResolution(0, 1, 0)},
              Join<Row>({{P(10)}, SpeedRows(381, 0x8002), {P(5)}, Lines(7), ModeRows(0), {S(0x0B, 1), P(5)}})},
             {"leaving",
              {StillResolution(0, 0, 0)},
              Join<Row>({{P(10)}, SpeedRows(105, 0x8000), Lines(38), ModeRows(1), {S(0x0B, 1), P(5)}})}})}},
});

}  // namespace ucmos01900kpa_writes_test
}  // namespace vantrel::test::cases
