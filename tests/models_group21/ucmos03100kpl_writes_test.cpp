// The writes of UCMOS03100KPL (0x5003), the colour 2048 x 1536 CMOS camera
// on USB 2.0, read from its documentation apart from the model's code: 'S'
// a sensor register (8-bit numbers) written with request 0x0B, 'P' a wait.
// The speed is the blanking 5 and 6 (by speed 899, 1199, 899, 1499, 1199,
// 899 and 100 at full size; 349, 699, 349, 999, 699, 349 and 150 below),
// then the clock divider 0x0A (0x8002, 0x8001, 0x8001, then 0x8000);
// exposure register 9 = (t x 48 + L / 2) / L lines, at most 65535, with the
// line L by speed and resolution (the base 2417 plus the blanking, times the
// divider). The mode: rows 20 on, columns 32 on, 2048 columns before 1536
// rows, then 0x22 = 0x23 = 0 (1:1), 0x11 (2:1) or 3 (4:1). A started
// camera is at speed 5, 94 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpl_writes_test {

constexpr uint16_t kKpl = 0x5003;
const char kSuite[] = "Ucmos03100kplWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The clock, the reset pulse 10 ms each way, the read mode and the rest.
Rows Program() {
  return {S(0x0A, 0x8000), S(0x0D, 1), P(10), S(0x0D, 0), P(10), S(0x20, 0), S(0x1E, 0x8040), S(0x4E, 48), S(0x49, 0)};
}
Rows ModeRows(uint32_t read) {
  return {S(0x01, 20), S(0x02, 32), S(0x04, 2047), S(0x03, 1535), S(0x22, read), S(0x23, read)};
}
Rows SpeedRows(uint32_t blanking, uint32_t vertical, uint32_t divider) {
  return {S(0x05, blanking), S(0x06, vertical), S(0x0A, divider)};
}
Rows Lines(uint32_t lines) { return {S(0x09, lines)}; }
Rows Gain(uint32_t value) { return {S(0x2B, value), S(0x2C, value), S(0x2D, value), S(0x2E, value)}; }

Camera StartAt(int64_t res, Rows rows) {
  return {kKpl, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}
Camera At(int64_t res, std::vector<Check> checks) { return {kKpl, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The starts at speed 5: 94 ms is (4,512,000 + 1658) / 3316 = 1361
    // lines at full size, (4,512,000 + 1034) / 2068 = 2182 at 2:1,
    // (4,512,000 + 615) / 1230 = 3668 at 4:1. The stop: the sensor's reset.
    {kSuite,
     "StartStop",
     {StartAt(0, Join<Row>({Program(), ModeRows(0), SpeedRows(899, 100, 0x8000), Lines(1361)})),
      StartAt(1, Join<Row>({Program(), ModeRows(0x11), SpeedRows(349, 150, 0x8000), Lines(2182)})),
      StartAt(2, Join<Row>({Program(), ModeRows(3), SpeedRows(349, 150, 0x8000), Lines(3668)})),
      At(1, {{"stop", {Stop()}, {S(0x0D, 1)}}})}},
    // At full size speed 5, 10 ms is (480,000 + 1658) / 3316 = 145 lines.
    // At 4:1 speed 5 (line 1230) 1.3 s is 50,732 lines and 2 s (78,049)
    // holds at 65535 rather than wrapping to 12,513; speed 0 there is 349,
    // 150, 0x8002 and the line 4920, the camera's 94 ms (4,512,000 + 2460)
    // / 4920 = 917 lines. At 2:1 speed 3 is
    // 999, 150, 0x8000 and 2718: (4,512,000 + 1359) / 2718 = 1660.
    {kSuite,
     "Speed",
     {At(0, {{"10 ms", {ExpoTime(10000)}, Lines(145)}}),
      At(2, {{"1.3 s", {ExpoTime(1300000)}, Lines(50732)},
             {"2 s", {ExpoTime(2000000)}, Lines(65535)},
             {"speed 0", {Speed(0)}, Join<Row>({SpeedRows(349, 150, 0x8002), Lines(917)})}}),
      At(1, {{"speed 3", {Speed(3)}, Join<Row>({SpeedRows(999, 150, 0x8000), Lines(1660)})}})}},
    // c = 15 g / 100: 1 to 63 as c, 64 to 127 as 64 + c / 2, else 15; the
    // value is c + 256 to all four. 100 %: 0x10F; 500 %: 0x165.
    {kSuite, "Gain", {At(1, {{"100 %", {ExpoGain(100)}, Gain(0x10F)}, {"500 %", {ExpoGain(500)}, Gain(0x165)}})}},
    // The still from 2:1 to full size: 10 ms, speed 0 at full size, 5 ms,
    // 94 ms at speed 0's line 13264 ((4,512,000 + 6632) / 13264 = 340), the
    // mode, the restart 0x0B = 1, 5 ms. Leaving, named with the preview's
    // 2:1: speed 5 at 2:1 with its exposure, the mode, the restart: the
    // sensor as it was before the still.
    {kSuite,
     "Still",
     {At(1, {{"entering",
              {StillResolution(0, 1, 0)},
              Join<Row>({{P(10)}, SpeedRows(899, 100, 0x8002), {P(5)}, Lines(340), ModeRows(0), {S(0x0B, 1), P(5)}})},
             {"leaving",
              {StillResolution(1, 0, 0)},
              Join<Row>({{P(10)}, SpeedRows(349, 150, 0x8000), Lines(2182), ModeRows(0x11), {S(0x0B, 1), P(5)}})}})}},
});

}  // namespace ucmos03100kpl_writes_test
}  // namespace vantrel::test::cases
