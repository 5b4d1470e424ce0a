// The writes of UCMOS00300KPA (0x6035), the colour 640 x 480 CMOS camera on
// USB 2.0, read from its documentation apart from the model's code: 'S' a
// sensor register (8-bit numbers) written with request 0x0B, 'Q' a transfer
// of a register read, 'I' a step of the legacy initialisation, 'P' a wait.
// The sensor is identified by 0x8243 in its register 0 (one read). The speed
// is the clock divider 0x0A (2, 1, 0 at speeds 0, 1, 2); exposure register 9
// = (t x 24 + L / 2) / L lines, at most 65535, with L = 3536, 2652, 1768 at
// full size and 2256, 1692, 1128 at 2:1 by speed. A started camera is at
// speed 2, exposure 40 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos00300kpa_writes_test {

constexpr uint16_t k300 = 0x6035;
const char kSuite[] = "Ucmos00300kpaWrites";
constexpr HRESULT kWrongChip = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

// After the identifier: the reset, the sensor's control 0x07, then the read
// mode 0x20 (twice) of the resolution.
Rows Program(uint32_t mode) {
  return {Q(0x0000), S(0x0D, 1), P(100), S(0x0D, 0), P(100), S(0x07, 0x3002), S(0x20, mode), S(0x20, mode)};
}
Rows Gains(uint32_t a, uint32_t b, uint32_t c) { return {S(0x2B, a), S(0x2C, b), S(0x2D, c), S(0x2E, a)}; }

Camera StartAt(int64_t res, Rows rows) {
  return {k300, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpgaEngine};
}
Camera At(int64_t res, std::vector<Check> checks) {
  return {k300, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}

const bool kCases = AddCases({
    // The start: the program, speed 2 (0x0A = 0) and the exposure: 40 ms is
    // (960,000 + 884) / 1768 = 543 lines at full size, (960,000 + 564) /
    // 1128 = 851 at 2:1; then the legacy step 3. The stop: 0x0D = 1.
    {kSuite,
     "StartStop",
     {StartAt(0, Join<Row>({Program(0x1000), {S(0x0A, 0), S(0x09, 543), I(3)}})),
      StartAt(1, Join<Row>({Program(0x1018), {S(0x0A, 0), S(0x09, 851), I(3)}})),
      At(0, {{"stop", {Stop()}, {S(0x0D, 1)}}})}},
    // Another chip in register 0 fails the start before anything is
    // written.
    {kSuite,
     "WrongChip",
     {{k300,
       {Open(), Size(0)},
       {{"wrong chip", {SetRegister(0x0000, 0x1234), Returns(kWrongChip, Start(0))}, {Q(0x0000)}}},
       Reader::CmosFpgaEngine}}},
    // Speed 0 at full size: 0x0A = 2, 40 ms = (960,000 + 1768) / 3536 = 271
    // lines; speed 1 at 2:1: 0x0A = 1, (960,000 + 846) / 1692 = 567. At 2:1
    // speed 2, 1 ms is (24,000 + 564) / 1128 = 21; 5 s would be 106,383,
    // held at 65535.
    {kSuite,
     "Speed",
     {At(0, {{"speed 0", {Speed(0)}, {S(0x0A, 2), S(0x09, 271)}}}),
      At(1, {{"speed 1", {Speed(1)}, {S(0x0A, 1), S(0x09, 567)}}}),
      At(1, {{"1 ms", {ExpoTime(1000)}, {S(0x09, 21)}}, {"5 s", {ExpoTime(5000000)}, {S(0x09, 65535)}}})}},
    // g = 40 a / 100: 32 to 127 as g, 128 to 255 as 128 + g / 2, 256 to 512
    // as 384 + g / 4, else 40; of a, a x 146 / 100, a x 131 / 100, a. 100 %:
    // 40, 58, 52; 300 %: 120, 438 % 175 (215), 393 % 157 (206); 50 %: 20
    // (40), 73 % 29 (40), 65 % 26 (40).
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gains(40, 58, 52)},
             {"300 %", {ExpoGain(300)}, Gains(120, 215, 206)},
             {"50 %", {ExpoGain(50)}, Gains(40, 40, 40)}})}},
});

}  // namespace ucmos00300kpa_writes_test
}  // namespace vantrel::test::cases
