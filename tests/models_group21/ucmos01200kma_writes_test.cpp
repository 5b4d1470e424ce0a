// The writes of UCMOS01200KMA (0x6121), the monochrome 1280 x 960 CMOS
// camera on USB 2.0, read from its documentation apart from the model's
// code: 'S' a sensor register (16-bit numbers) written with request 0x0B,
// 'A' the speed request 0x0A without data (index 1 at speed 1, 0 at speed
// 0), 'I' a step of the legacy initialisation, 'P' a wait. Exposure
// register 0x3012 = (t x F + 1154) / 2308 lines with F = 24 at speed 0, 48
// at speed 1. Only part of the start's program is known (of the sensor's
// 276 sequencer words through 0x3086 the first five): the rest is never
// sent. A started camera is at speed 1, exposure 6.4 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01200kma_writes_test {

constexpr uint16_t kKma = 0x6121;
const char kSuite[] = "Ucmos01200kmaWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row A(uint16_t index) { return {'A', index, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

// The program's known rows in their order: the reset and run, the
// sequencer's address and first words; after the words the analogue set-up,
// 672 lines, the clocks, the whole window, the line and frame, the run.
Rows Program() {
  return {S(0x301A, 0x0059),
          P(100),
          S(0x301A, 0x10D8),
          P(10),
          S(0x3088, 0x8000),
          S(0x3086, 0x0025),
          S(0x3086, 0x5050),
          S(0x3086, 0x2D26),
          S(0x3086, 0x0828),
          S(0x3086, 0x0D17),
          S(0x309E, 0x018A),
          S(0x3082, 0x0029),
          S(0x301E, 0),
          S(0x3EDA, 0x0F03),
          S(0x3EDE, 0xC005),
          S(0x3ED8, 0x01EF),
          S(0x3EE2, 0xA46B),
          S(0x3EE0, 0x047D),
          S(0x3EDC, 0x0070),
          S(0x3044, 0x0404),
          S(0x3EE6, 0x4303),
          S(0x3EE4, 0xD308),
          S(0x3ED6, 0x00BD),
          S(0x3EE6, 0x8303),
          S(0x30E4, 0x6372),
          S(0x30E2, 0x7253),
          S(0x30E0, 0x5470),
          S(0x30E6, 0xC4CC),
          S(0x30E8, 0x8050),
          S(0x30B0, 0x1300),
          S(0x30D4, 0xE007),
          S(0x30BA, 0x0008),
          S(0x3012, 672),
          S(0x301A, 0x10D8),
          P(100),
          S(0x302A, 8),
          S(0x302C, 1),
          S(0x302E, 4),
          S(0x3030, 64),
          P(20),
          S(0x31D0, 1),
          S(0x3004, 4),
          S(0x3008, 1283),
          S(0x3002, 6),
          S(0x3006, 965),
          S(0x3032, 0),
          S(0x300A, 1100),
          S(0x300C, 1800),
          S(0x3032, 0),
          S(0x3064, 0x1800),
          S(0x3070, 0),
          P(100),
          S(0x301A, 0x10DC)};
}

Camera At(std::vector<Check> checks) { return {kKma, Started(0), std::move(checks), Reader::CmosFpgaEngine}; }

const bool kCases = AddCases({
    // The start: the program, the speed (index 1) with the exposure, 6.4 ms
    // = (307,200 + 1154) / 2308 = 133 lines; 50 ms, the legacy step 3. The
    // stop writes nothing.
    {kSuite,
     "StartStop",
     {{kKma,
       {Open(), Size(0)},
       {{"start", {Start(0)}, Join<Row>({Program(), {A(1), S(0x3012, 133), P(50), I(3)}}), Match::Within}},
       Reader::CmosFpgaEngine},
      {kKma, Started(0), {{"stop", {Stop()}, {}}}, Reader::CmosFpga}}},
    // Speed 0: index 0 and 6.4 ms at 24 clocks a microsecond, (153,600 +
    // 1154) / 2308 = 67 lines; 2 s 20,797; at speed 1 2 s is 41,594.
    {kSuite,
     "Speed",
     {At({{"speed 0", {Speed(0)}, {A(0), S(0x3012, 67)}}, {"2 s", {ExpoTime(2000000)}, {S(0x3012, 20797)}}}),
      At({{"2 s", {ExpoTime(2000000)}, {S(0x3012, 41594)}}})}},
    // c = g / 5 into 0x35: 1 to 64 as c, 65 to 128 as 64 + c / 2, else 20.
    // 100 %: 20; 300 %: 60; 330 %: 97; 640 %: 128; 645 % and 4 %: 20.
    {kSuite,
     "Gain",
     {At({{"100 %", {ExpoGain(100)}, {S(0x35, 20)}},
          {"300 %", {ExpoGain(300)}, {S(0x35, 60)}},
          {"330 %", {ExpoGain(330)}, {S(0x35, 97)}},
          {"640 %", {ExpoGain(640)}, {S(0x35, 128)}},
          {"645 %", {ExpoGain(645)}, {S(0x35, 20)}},
          {"4 %", {ExpoGain(4)}, {S(0x35, 20)}}})}},
});

}  // namespace ucmos01200kma_writes_test
}  // namespace vantrel::test::cases
