// The writes of UCMOS01300KMA, the monochrome 1280 x 1024 CMOS camera on USB
// 2.0 (0xA131), read from its documentation apart from the model's code:
// 'S' a sensor register (8-bit numbers) written with the camera's own
// request 0x13, 'A' its speed request 0x0A without data (index 1 fast, 0
// slow), 'I' a step of the legacy initialisation, 'P' a wait. A line is 2308
// clocks of 48 a microsecond at speed 1 and 24 at speed 0, the exposure
// register 9 holds (t x 48 + 1154) / 2308 or (t x 24 + 1154) / 2308 lines.
// A started camera is at speed 1, exposure 6.4 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01300kma_writes_test {

constexpr uint16_t kKma = 0xA131;
const char kSuite[] = "Ucmos01300kmaWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row A(uint16_t fast) { return {'A', fast, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

Camera At(std::vector<Check> checks) { return {kKma, Started(0), std::move(checks), Reader::CmosFpgaEngine}; }

const bool kCases = AddCases({
    // The start: the sensor reset 300 ms, the whole 1280 x 1024 window
    // (rows 12 to 1023 + 12, columns 20 to 1279 + 20), blanking 803 and 31,
    // the read mode 0x1104; then the speed (fast) and the exposure at its
    // clock: 6.4 ms is (307,200 + 1154) / 2308 = 133 lines; 50 ms, then
    // the legacy step 3. The stop: register 0 = 3.
    {kSuite,
     "StartStop",
     {{kKma,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         {S(0x0D, 1), P(300), S(0x0D, 0), S(0x01, 12), S(0x02, 20), S(0x03, 1023), S(0x04, 1279), S(0x05, 803),
          S(0x06, 31), S(0x20, 0x1104), A(1), S(0x09, 133), P(50), I(3)},
         Match::Within},
        {"stop", {Stop()}, {S(0x00, 3)}}},
       Reader::CmosFpgaEngine}}},
    // 1000 us: (48,000 + 1154) / 2308 = 21 lines fast, (24,000 + 1154) /
    // 2308 = 10 slow; the longest exposure, 750 ms, (36,000,000 + 1154) /
    // 2308 = 15,598 fast. The speed through the export: the request, then
    // the exposure again at the new clock, 6.4 ms slow (153,600 + 1154) /
    // 2308 = 67 lines.
    {kSuite,
     "ExposureAndSpeed",
     {At({{"1 ms fast", {ExpoTime(1000)}, {S(0x09, 21)}},
          {"750 ms fast", {ExpoTime(750000)}, {S(0x09, 15598)}},
          {"slow", {Speed(0)}, {A(0), S(0x09, 67)}},
          {"1 ms slow", {ExpoTime(1000)}, {S(0x09, 10)}},
          {"fast again", {SetSpeed(1)}, {A(1)}}})}},
    // q = g / 5: the code q from 1 to 64, q / 2 + 64 from 65 to 128, else
    // 20 (100 %).
    {kSuite,
     "Gain",
     {At({{"100 %", {ExpoGain(100)}, {S(0x35, 20)}},
          {"320 %", {ExpoGain(320)}, {S(0x35, 64)}},
          {"325 %", {ExpoGain(325)}, {S(0x35, 96)}},
          {"644 %", {ExpoGain(644)}, {S(0x35, 128)}},
          {"645 %", {ExpoGain(645)}, {S(0x35, 20)}},
          {"4 %", {ExpoGain(4)}, {S(0x35, 20)}}})}},
});

}  // namespace ucmos01300kma_writes_test
}  // namespace vantrel::test::cases
