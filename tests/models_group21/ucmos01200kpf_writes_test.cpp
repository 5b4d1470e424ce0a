// The writes of UCMOS01200KPF (0x6122), the colour 1280 x 960 CMOS camera on
// USB 2.0, read from its documentation apart from the model's code: 'S' a
// sensor register (16-bit numbers) written with request 0x0B, 'P' a wait,
// 'Q' a transfer of a register read. The sensor is identified by 0x2402 in
// 0x3000 (five reads at most, 30 ms after each miss). The speed is the
// sensor's clock rows with the divider 0x302A (8 at speeds 0 to 2, 6 at 3
// and 4) and the line length 0x300C: 2100, 1900, 1700, 2100, 1900 at full
// size, 100 less at 2:1. Exposure register 0x3012 = (t x F + L / 2) / L
// lines, at most 65535, with F = 32 at speeds 0 to 2 and 40 at 3 and 4. A
// started camera is at speed 4, exposure 85 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01200kpf_writes_test {

constexpr uint16_t k1200 = 0x6122;
const char kSuite[] = "Ucmos01200kpfWrites";
constexpr HRESULT kUnidentified = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
// A failed identifier read (the transfer tried twice) and the pause after it.
Rows Miss() { return {Q(0x3000), Q(0x3000), P(30)}; }

// After the identification: the stream's reset, the clock rows, the
// analogue rows.
Rows Program() {
  return {S(0x301A, 1),     P(100),       S(0x301A, 0x10D8), S(0x3030, 40),     S(0x302E, 2), S(0x302C, 2),
          S(0x302A, 6),     P(10),        S(0x301A, 0x10DE), S(0x301A, 0x10D8), P(200),       S(0x3082, 0x29),
          S(0x301E, 0),     S(0x3044, 0), S(0x30D4, 0xE007), S(0x3012, 672),    P(200),       S(0x3064, 0x1802),
          S(0x301A, 0x10DC)};
}
// The mode: the whole sensor read 1:1 or 2:1.
Rows ModeRows(uint32_t res) {
  return {S(0x3004, 0),    S(0x3008, res == 0 ? 1279 : 1281), S(0x3002, 2),     S(0x3006, res == 0 ? 961 : 963),
          S(0x300A, 1000), S(0x3032, res == 0 ? 0 : 2),       S(0x301A, 0x10DC)};
}
Rows SpeedRows(uint32_t divider, uint32_t line) {
  return {S(0x301A, 0x10D8), S(0x3030, 40), S(0x302E, 2),      S(0x302C, 2), S(0x302A, divider), P(10),
          S(0x300C, line),   P(10),         S(0x301A, 0x10DE), P(20)};
}
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {Q(0x30B0),    Q(0x3EE4),    S(0x30B0, 0), S(0x3EE4, 0x0100),
          S(0x3056, a), S(0x305C, a), S(0x305A, b), S(0x3058, c)};
}

Camera StartAt(int64_t res, Rows rows) {
  return {k1200, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}
Camera At(int64_t res, std::vector<Check> checks) { return {k1200, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start: the identifier read, the program, the mode, 10 ms, speed
    // 4's rows and the exposure: 85 ms is (3,400,000 + 950) / 1900 = 1789
    // lines at full size, (3,400,000 + 900) / 1800 = 1889 at 2:1. The stop:
    // the stream's reset, 100 ms.
    {kSuite,
     "StartStop",
     {StartAt(0, Join<Row>({{Q(0x3000)}, Program(), ModeRows(0), {P(10)}, SpeedRows(6, 1900), Lines(1789)})),
      StartAt(1, Join<Row>({{Q(0x3000)}, Program(), ModeRows(1), {P(10)}, SpeedRows(6, 1800), Lines(1889)})),
      At(1, {{"stop", {Stop()}, {S(0x301A, 1), P(100)}}})}},
    // A sensor that never answers: five reads 30 ms apart, and the start
    // fails without programming the sensor.
    {kSuite,
     "SilentSensor",
     {{k1200,
       {Open(), Size(0)},
       {{"no identifier",
         {FailWrites(0x3000, 100000000), Returns(kUnidentified, Start(0))},
         Join<Row>({Miss(), Miss(), Miss(), Miss(), Miss()})}},
       Reader::CmosFpga}}},
    // Speed 0 at full size: divider 8, line 2100, (2,720,000 + 1050) / 2100
    // = 1295 lines; speed 3 at 2:1: divider 6, 2000, (3,400,000 + 1000) /
    // 2000 = 1700; speed 2 at 2:1: 8, 1600, (2,720,000 + 800) / 1600 =
    // 1700. At 2:1 speed 4, 1 ms is (40,000 + 900) / 1800 = 22 lines, 2 s
    // 44,444, 5 s 111,111 held at 65535.
    {kSuite,
     "Speed",
     {At(0, {{"speed 0", {Speed(0)}, Join<Row>({SpeedRows(8, 2100), Lines(1295)})}}),
      At(1, {{"speed 3", {Speed(3)}, Join<Row>({SpeedRows(6, 2000), Lines(1700)})},
             {"speed 2", {Speed(2)}, Join<Row>({SpeedRows(8, 1600), Lines(1700)})}}),
      At(1, {{"1 ms", {ExpoTime(1000)}, Lines(22)},
             {"2 s", {ExpoTime(2000000)}, Lines(44444)},
             {"5 s", {ExpoTime(5000000)}, Lines(65535)}})}},
    // The gain reads 0x30B0 and 0x3EE4 (0 on the simulated board) and writes
    // 0x30B0 & 0xFFCF and 0x3EE4 | 0x0100; f = g / 100 as whole x 32 + the
    // fraction's 32nds of f, f, 1.2 f, 1.3 f. 100 %: 32, 38, 41; 300 %: 96,
    // 115, 124.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gains(32, 38, 41)}, {"300 %", {ExpoGain(300)}, Gains(96, 115, 124)}})}},
    // The still from 2:1 to full size entering: 10 ms, speed 0's rows at
    // full size, the exposure at speed 0's clock (1295 lines), the mode, 30
    // ms, 0x301A = 0x10DC. Leaving back at 2:1: the preview's speed 4 rows
    // and exposure (1889 lines), its mode.
    {kSuite,
     "Still",
     {At(1, {{"entering",
              {StillResolution(0, 1, 0)},
              Join<Row>({{P(10)}, SpeedRows(8, 2100), Lines(1295), ModeRows(0), {P(30), S(0x301A, 0x10DC)}})},
             {"leaving",
              {StillResolution(1, 0, 0)},
              Join<Row>({{P(10)}, SpeedRows(6, 1800), Lines(1889), ModeRows(1), {P(30), S(0x301A, 0x10DC)}})}})}},
});

}  // namespace ucmos01200kpf_writes_test
}  // namespace vantrel::test::cases
