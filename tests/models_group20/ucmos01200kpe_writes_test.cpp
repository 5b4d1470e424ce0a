// The writes of UCMOS01200KPE (0xF132), the colour 1280 x 960 CMOS camera on
// USB 2.0, read from its documentation apart from the model's code: 'S' a
// sensor register (16-bit numbers) written with request 0x0B, 'P' a wait,
// 'Q' a transfer of a register read. The sensor is identified by 0x2402 in
// 0x3000 (five reads at most). The speed is the line length 0x300C with the
// stream off; exposure register 0x3012 = (t x 48 + L / 2) / L lines, at most
// 65535, with L by speed and resolution (2600 to 1600 at full size, 1930 to
// 1480 at 2:1). A started camera is at speed 5, exposure 85 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01200kpe_writes_test {

constexpr uint16_t k1200 = 0xF132;
const char kSuite[] = "Ucmos01200kpeWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
// A failed identifier read (the transfer tried twice) and the pause after it.
Rows Miss() { return {Q(0x3000), Q(0x3000), P(30)}; }

// After the identification: the stream's reset, the clock rows, the
// analogue rows.
Rows Program() {
  return {S(0x301A, 1),     P(100),       S(0x301A, 0x10D8), S(0x3030, 40),     S(0x302E, 2), S(0x302C, 2),
          S(0x302A, 5),     P(10),        S(0x301A, 0x10DE), S(0x301A, 0x10D8), P(200),       S(0x3082, 0x29),
          S(0x301E, 0),     S(0x3044, 0), S(0x30D4, 0xE007), S(0x3012, 672),    P(200),       S(0x3064, 0x1802),
          S(0x301A, 0x10DC)};
}
// The mode: the whole sensor read 1:1 or 2:1.
Rows ModeRows(uint32_t res) {
  return {S(0x3004, 0),    S(0x3008, res == 0 ? 1279 : 1281), S(0x3002, 2),     S(0x3006, res == 0 ? 961 : 963),
          S(0x300A, 1000), S(0x3032, res == 0 ? 0 : 2),       S(0x301A, 0x10DC)};
}
Rows SpeedRows(uint32_t line) { return {S(0x0100, 0), S(0x300C, line), P(20), S(0x0100, 0x0100), P(30)}; }
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The gains after the two reads: code(f), code(f), code(1.2 f), code(1.3
// f) to 0x3056, 0x305C, 0x305A, 0x3058.
Rows Gains(uint32_t b0, uint32_t e4, uint32_t a, uint32_t b, uint32_t c) {
  return {Q(0x30B0), Q(0x3EE4), S(0x30B0, b0), S(0x3EE4, e4), S(0x3056, a), S(0x305C, a), S(0x305A, b), S(0x3058, c)};
}

Camera StartAt(int64_t res, Rows rows) {
  return {k1200, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}
Camera At(int64_t res, std::vector<Check> checks) { return {k1200, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start: the identifier read, the program, the mode, 10 ms, speed
    // 5's line and the exposure: 85 ms is (4,080,000 + 800) / 1600 = 2550
    // lines at full size, (4,080,000 + 740) / 1480 = 2757 at 2:1. The stop:
    // the stream's reset, 100 ms.
    {kSuite,
     "StartStop",
     {StartAt(0, Join<Row>({{Q(0x3000)}, Program(), ModeRows(0), {P(10)}, SpeedRows(1600), Lines(2550)})),
      StartAt(1, Join<Row>({{Q(0x3000)}, Program(), ModeRows(1), {P(10)}, SpeedRows(1480), Lines(2757)})),
      At(1, {{"stop", {Stop()}, {S(0x301A, 1), P(100)}}})}},
    // A sensor that never answers: five reads 30 ms apart, then the start
    // goes on.
    {kSuite,
     "SilentSensor",
     {{k1200,
       {Open(), Size(0)},
       {{"no identifier",
         {FailWrites(0x3000, 100000000), Start(0)},
         Join<Row>({Miss(), Miss(), Miss(), Miss(), Miss(), {S(0x301A, 1), P(100), S(0x301A, 0x10D8)}}),
         Match::Leading}},
       Reader::CmosFpga}}},
    // The speeds' lines: speed 0 at full size 2600, (4,080,000 + 1300) /
    // 2600 = 1569 lines; speed 3 at 2:1 1630, 2503; at 2:1 speed 5, 1 ms is
    // (48,000 + 740) / 1480 = 32 lines, 2.1 s 68,108, held at 65535 (2 s,
    // the longest exposure, is 64,865).
    {kSuite,
     "Speed",
     {At(0, {{"speed 0", {Speed(0)}, Join<Row>({SpeedRows(2600), Lines(1569)})}}),
      At(1, {{"speed 3", {Speed(3)}, Join<Row>({SpeedRows(1630), Lines(2503)})}}),
      At(1, {{"1 ms", {ExpoTime(1000)}, Lines(32)},
             {"2 s", {ExpoTime(2000000)}, Lines(64865)},
             {"2.1 s", {ExpoTime(2100000)}, Lines(65535)}})}},
    // The gain reads 0x30B0 and 0x3EE4 and writes 0x30B0 & 0xFFCF and
    // (0x3EE4 & 0xFEFF) + 0x0100; f = g / 100 as whole x 32 + the fraction's
    // 32nds. 115 %: 1.15 is 36, 1.38 44, 1.495 47. 100 %: 32, 38, 41. 300 %:
    // 96, 115, 124. 50 %: 16, 19, 20. A read that fails counts as 0.
    {kSuite,
     "Gain",
     {At(0, {{"115 %",
              {SetRegister(0x30B0, 0xFFFF), SetRegister(0x3EE4, 0x1234), ExpoGain(115)},
              Gains(0xFFCF, 0x1334, 36, 44, 47)},
             {"100 %", {SetRegister(0x3EE4, 0x0100), ExpoGain(100)}, Gains(0xFFCF, 0x0100, 32, 38, 41)},
             {"300 %", {ExpoGain(300)}, Gains(0xFFCF, 0x0100, 96, 115, 124)},
             {"50 %", {ExpoGain(50)}, Gains(0xFFCF, 0x0100, 16, 19, 20)},
             {"failed read",
              {FailWrites(0x30B0, 2), ExpoGain(100)},
              {Q(0x30B0), Q(0x30B0), Q(0x3EE4), S(0x30B0, 0), S(0x3EE4, 0x0100), S(0x3056, 32), S(0x305C, 32),
               S(0x305A, 38), S(0x3058, 41)}}})}},
    // The still from 2:1 to full size entering: 10 ms, speed 0's line at
    // full size, the exposure at it (1569 lines), the mode, 30 ms, 0x301A =
    // 0x10DC. Leaving goes back to the preview's 2:1 at speed 5 (2757
    // lines) and its mode.
    {kSuite,
     "Still",
     {At(1, {{"entering",
              {StillResolution(0, 1, 0)},
              Join<Row>({{P(10)}, SpeedRows(2600), Lines(1569), ModeRows(0), {P(30), S(0x301A, 0x10DC)}})},
             {"leaving",
              {StillResolution(0, 0, 0)},
              Join<Row>({{P(10)}, SpeedRows(1480), Lines(2757), ModeRows(1), {P(30), S(0x301A, 0x10DC)}})}})}},
});

}  // namespace ucmos01200kpe_writes_test
}  // namespace vantrel::test::cases
