// The writes of GPCMOS03100KPA, the colour 2048 x 1536 guide camera (0xB310),
// read from its documentation apart from the model's code: 'S' a sensor
// register (request 0x0B), 'P' a wait. Its sensor is not identified; the line
// length is twice the speed's base (1200; 1000 or 900 binned at speed 1; 800
// or 750 at speed 2), lines = t x 20 / L, halved (and the line doubled) while
// beyond 0xFFFF. Started at speed 2, 85,000 us.
#include <cstdint>

#include "host/types.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace gpcmos03100kpa_writes_test {

const char kSuite[] = "Gpcmos03100kpaWrites";
constexpr uint16_t kKpa = 0xB310;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The standby, 100 ms, and the 19 pairs.
const Rows kProgram = {S(0x3021, 1),
                       P(100),
                       S(0x301A, 0x10D8),
                       S(0x302A, 0x000A),
                       S(0x302E, 0x0006),
                       S(0x3030, 0x0064),
                       S(0x302C, 0x0001),
                       P(10),
                       S(0x301A, 0x10DE),
                       S(0x301A, 0x00D8),
                       P(100),
                       S(0x30B0, 0x0000),
                       S(0x3064, 0x1902),
                       S(0x31AC, 0x0C0C),
                       S(0x3082, 0x0009),
                       S(0x30BA, 0x06EC),
                       S(0x3064, 0x1802),
                       S(0x31AE, 0x0301),
                       S(0x301A, 0x10D8),
                       S(0x305E, 0x00A0),
                       P(100)};
// The window program of the whole and the binned resolution.
const Rows kWindow0 = {S(0x30A2, 1),    S(0x30A6, 1),    S(0x3004, 134), S(0x3008, 2181),   S(0x3002, 4),
                       S(0x3006, 1539), S(0x300A, 1630), S(0x3040, 0),   S(0x301A, 0x10DC), P(10)};
const Rows kWindow1 = {S(0x30A2, 3),    S(0x30A6, 3),   S(0x3004, 134),    S(0x3008, 2179),   S(0x3002, 4),
                       S(0x3006, 1537), S(0x300A, 830), S(0x3040, 0x3000), S(0x301A, 0x10DC), P(10)};
// A speed's line written, the sensor started.
Rows Line(uint16_t line) { return {S(0x300C, line), P(10), S(0x301A, 0x10DE), P(20)}; }

Camera On(int64_t res, std::vector<Check> checks) { return {kKpa, Started(res), std::move(checks), Reader::CmosFpga}; }
Check SpeedLine(const char* name, int64_t level, uint16_t line) { return {name, {SetSpeed(level)}, Line(line)}; }
Check Gain(const char* name, int64_t gain, uint16_t code) { return {name, {ExpoGain(gain)}, {S(0x3060, code)}}; }

// clang-format off
const bool kAdded = AddCases({
    // The start: the program, the resolution's window, speed 2's line (1600
    // whole, 1500 binned) and 85,000 us again: 1,700,000 / 1600 = 1062
    // lines, 1,700,000 / 1500 = 1133.
    {kSuite, "StartUp",
     {{kKpa, {Open(), Size(0)},
       {{"whole", {Start(0)}, Join<Row>({kProgram, kWindow0, Line(1600), {S(0x3012, 1062)}}), Match::Within}},
       Reader::CmosFpga},
      {kKpa, {Open(), Size(1)},
       {{"binned", {Start(1)}, Join<Row>({kProgram, kWindow1, Line(1500), {S(0x3012, 1133)}}), Match::Within}},
       Reader::CmosFpga},
      // A failing row of the 19 ends the start with its failure; no window.
      {kKpa, {Open(), Size(0)},
       {{"program fails", {FailWrites(0x3064, 1), Returns(kFailed, Start(0))},
         {S(0x301A, 0x00D8), S(0x30B0, 0x0000)}, Match::Ending}}, Reader::CmosFpga}}},
    // Lines by speed and resolution. A speed past 2 is taken as 2.
    {kSuite, "Speed",
     {On(0, {SpeedLine("speed 0", 0, 2400), SpeedLine("speed 1", 1, 2000), SpeedLine("speed 2", 2, 1600),
             {"speed 9 is 2", {Speed(0), Clear(), Speed(9)}, Line(1600), Match::Leading}}),
      On(1, {SpeedLine("binned speed 0", 0, 2400), SpeedLine("binned speed 1", 1, 1800),
             SpeedLine("binned speed 2", 2, 1500)})}},
    // At speed 0 (line 2400) 15,000,000 us is 300,000,000 / 2400 = 125,000
    // lines, halved to 62,500 with the line 4800; 10,000 us writes 2400
    // back: 200,000 / 2400 = 83.
    {kSuite, "Exposure",
     {On(0, {{"15 s", {SetSpeed(0), Clear(), ExpoTime(15000000)}, {S(0x300C, 4800), S(0x3012, 62500)}},
             {"line back", {ExpoTime(10000)}, {S(0x300C, 2400), S(0x3012, 83)}},
             {"same line", {ExpoTime(100000)}, {S(0x3012, 833)}}})}},
    // The gain code by band; black level 16 is 256 at 8 bits.
    {kSuite, "GainAndBlackLevel",
     {On(0, {Gain("100 %", 100, 6), Gain("103 %", 103, 6), Gain("104 %", 104, 7), Gain("107 %", 107, 7),
             Gain("108 %", 108, 8), Gain("122 %", 122, 10), Gain("123 %", 123, 11), Gain("152 %", 152, 14),
             Gain("153 %", 153, 15), Gain("172 %", 172, 16), Gain("173 %", 173, 18), Gain("199 %", 199, 20),
             Gain("200 %", 200, 22), Gain("288 %", 288, 28), Gain("289 %", 289, 30), Gain("370 %", 370, 32),
             Gain("433 %", 433, 36), Gain("434 %", 434, 40), Gain("520 %", 520, 44), Gain("650 %", 650, 48),
             Gain("866 %", 866, 48), Gain("867 %", 867, 56), Gain("1000 %", 1000, 56),
             {"black", {BlackLevel(16)}, {S(0x301E, 256)}}})}},
    {kSuite, "Stop", {{kKpa, Started(), {{"stop", {Stop()}, {S(0x3021, 1), P(100)}, Match::Leading}}, Reader::CmosFpga}}},
});
// clang-format on

}  // namespace gpcmos03100kpa_writes_test
}  // namespace vantrel::test::cases
