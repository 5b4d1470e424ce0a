// The writes of UCMOS01300KMB (0x6131), the monochrome 1280 x 1024 CMOS
// camera on USB 2.0, read from its documentation apart from the model's
// code: 'S' a sensor register (8-bit numbers) written with the camera's own
// request 0x13, 'A' the speed request 0x0A without data (index 0 at either
// speed), 'I' a step of the legacy initialisation, 'P' a wait. Exposure
// register 9 = (t x 24 + L / 2) / L lines, at most 65535, with L = 2977 at
// speed 0 and 1553 at speed 1. A started camera is at speed 1, exposure
// 6.4 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01300kmb_writes_test {

constexpr uint16_t k1300 = 0x6131;
const char kSuite[] = "Ucmos01300kmbWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row A(uint16_t index) { return {'A', index, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

Camera At(std::vector<Check> checks) { return {k1300, Started(0), std::move(checks), Reader::CmosFpgaEngine}; }

const bool kCases = AddCases({
    // The start: the sensor's reset, its set-up and the whole window; the
    // speed (request index 0, blanking 0x05 = 48 at speed 1) with the
    // exposure, 6.4 ms = (153,600 + 776) / 1553 = 99 lines; 50 ms, the
    // legacy step 3. The stop: register 0x00 = 3.
    {kSuite,
     "StartStop",
     {{k1300,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         {S(0x0D, 1),  P(300),          S(0x0D, 0),  S(0x29, 1),  S(0x3F, 0),    S(0x40, 6),    S(0x4A, 96),
          S(0x4E, 12), S(0x5F, 0),      S(0x01, 12), S(0x02, 20), S(0x03, 1023), S(0x04, 1279), S(0x05, 48),
          S(0x06, 40), S(0x20, 0x9104), A(0),        S(0x05, 48), S(0x09, 99),   P(50),         I(3)},
         Match::Within}},
       Reader::CmosFpgaEngine},
      At({{"stop", {Stop()}, {S(0x00, 3)}}})}},
    // Speed 0: index 0, blanking 1472, line 2977: 6.4 ms = (153,600 + 1488)
    // / 2977 = 52 lines; 5 s = 120,000,000 / 2977 = 40,309; at speed 1 5 s
    // would be 77,270 lines, held at 65535.
    {kSuite,
     "Speed",
     {At({{"speed 0", {Speed(0)}, {A(0), S(0x05, 1472), S(0x09, 52)}}, {"5 s", {ExpoTime(5000000)}, {S(0x09, 40309)}}}),
      At({{"5 s", {ExpoTime(5000000)}, {S(0x09, 65535)}}})}},
    // c = g / 5: 1 to 31 as c; 0 and 32 to 61 as 64 + c / 2; 62 and above
    // 96. 100 %: 20; 155 %: 31; 160 %: 80; 300 %: 94; 310 %: 96; 4 %: 64.
    {kSuite,
     "Gain",
     {At({{"100 %", {ExpoGain(100)}, {S(0x35, 20)}},
          {"155 %", {ExpoGain(155)}, {S(0x35, 31)}},
          {"160 %", {ExpoGain(160)}, {S(0x35, 80)}},
          {"300 %", {ExpoGain(300)}, {S(0x35, 94)}},
          {"310 %", {ExpoGain(310)}, {S(0x35, 96)}},
          {"4 %", {ExpoGain(4)}, {S(0x35, 64)}}})}},
});

}  // namespace ucmos01300kmb_writes_test
}  // namespace vantrel::test::cases
