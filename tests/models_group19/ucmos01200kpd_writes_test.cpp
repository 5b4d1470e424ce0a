// The writes of UCMOS01200KPD, the colour 1280 x 960 CMOS camera on USB 2.0
// (0x11FC), read from its documentation apart from the model's code: 'S' a
// sensor register written with request 0x0B (16-bit numbers, 8-bit values),
// 'P' a wait. The pixel clock counts 48 a microsecond; the line (0x320C/
// 0x320D, high byte first) is 6000, 4200 or 3000 clocks by speed; lines =
// (t x 48 + L / 2) / L, at least 6, the frame (0x320E/0x320F) 1000 lines or
// 6 beyond an exposure above 994. The exposure registers hold 12 bits of the
// count (0x3E01 bits 4 to 11, 0x3E02 the low four in its high nibble): a
// longer count is halved with the line doubled until it fits, the doubled
// line written only while it differs from the last one written. A started
// camera is at speed 2 (L = 3000), exposure 10 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01200kpd_writes_test {

constexpr uint16_t kKpd = 0x11FC;
const char kSuite[] = "Ucmos01200kpdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Rows Exposure(uint32_t lines, uint32_t frame) {
  return {S(0x3E01, (lines >> 4) & 0xFF), S(0x3E02, (lines & 0x0F) << 4), S(0x320E, frame >> 8),
          S(0x320F, frame & 0xFF)};
}
Rows Line(uint32_t clocks) { return {S(0x320C, clocks >> 8), S(0x320D, clocks & 0xFF)}; }
Rows Gain(uint32_t v) { return {S(0x3E08, v >> 8), S(0x3E09, v & 0xFF)}; }

// The reset, the table's known rows (its first six and last five; the
// others are not known and not sent), then the clock and analogue rows.
Rows Program() {
  return {S(0x0103, 1),    P(10),           S(0x0103, 1),    S(0x0100, 0),    S(0x3621, 0x28), S(0x3622, 0x02),
          S(0x3633, 0xB5), S(0x3634, 0xA4), S(0x3622, 0x06), S(0x3630, 0x28), S(0x3313, 0x05), S(0x3639, 0x09),
          S(0x0100, 1),    S(0x3039, 0x45), S(0x303A, 0x60), P(10),           S(0x3D01, 1),    S(0x3D08, 3),
          S(0x3640, 0),    S(0x3641, 0),    S(0x3E03, 3),    S(0x3221, 0),    S(0x3900, 0xD5), S(0x3902, 0x45),
          S(0x3907, 0),    S(0x3908, 0)};
}
// The output size of the resolution, offsets 3 and 3.
Rows Window(uint32_t w, uint32_t h) {
  return {S(0x3208, w >> 8), S(0x3209, w & 0xFF), S(0x320A, h >> 8), S(0x320B, h & 0xFF),
          S(0x3210, 0),      S(0x3211, 3),        S(0x3212, 0),      S(0x3213, 3)};
}

Camera At(int64_t res, std::vector<Check> checks) { return {kKpd, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start: the program, the output size, the speed forced (3000)
    // with the exposure again (10 ms: 481,500 / 3000 = 160 lines, 0x0A0),
    // the sensor's 0x3228. The stop: the reset, 10 ms.
    {kSuite,
     "StartStop",
     {{kKpd,
       {Open(), Size(0)},
       {{"1280 x 960",
         {Start(0)},
         Join<Row>({Program(), Window(1280, 960), Line(3000), Exposure(160, 1000), {S(0x3228, 0)}}),
         Match::FromFirst},
        {"stop", {Stop()}, {S(0x0103, 1), P(10)}}},
       Reader::CmosFpga},
      {kKpd,
       {Open(), Size(1)},
       {{"1280 x 720",
         {Start(1)},
         Join<Row>({Window(1280, 720), Line(3000), Exposure(160, 1000), {S(0x3228, 0)}}),
         Match::Within}},
       Reader::CmosFpga},
      // A failing row of either table ends the start with its failure.
      {kKpd,
       {Open(), Size(0)},
       {{"table fails", {FailWrites(0x3633, 1), Returns(kFailed, Start(0))}, {S(0x3622, 0x02)}, Match::Ending}},
       Reader::CmosFpga},
      {kKpd,
       {Open(), Size(0)},
       {{"settings fail", {FailWrites(0x3E03, 1), Returns(kFailed, Start(0))}, {S(0x3641, 0)}, Match::Ending}},
       Reader::CmosFpga}}},
    // L = 3000: 0 us is 0 lines, taken as 6; 62,125 us (2,983,500 / 3000)
    // 994 lines, the frame still 1000; 62,200 us 995, frame 1001; 255,950
    // us 4095, frame 4101, the line unchanged. 256,000 us is 4096 lines:
    // 2048 with L = 6000 (0x1770) written, frame 2054; back at 10 ms the
    // line 3000 is written again. 2 s is 32,000 lines: 4000 with L = 24,000
    // (0x5DC0), frame 4006. At speed 0 (L = 6000) 1 s is 8000 lines: 4000
    // with L = 12,000 (0x2EE0).
    {kSuite,
     "Exposure",
     {At(0, {{"none", {ExpoTime(0)}, Exposure(6, 1000)},
             {"994 lines", {ExpoTime(62125)}, Exposure(994, 1000)},
             {"995 lines", {ExpoTime(62200)}, Exposure(995, 1001)},
             {"4095 lines", {ExpoTime(255950)}, Exposure(4095, 4101)},
             {"4096 lines", {ExpoTime(256000)}, Join<Row>({Line(6000), Exposure(2048, 2054)})},
             {"10 ms again", {ExpoTime(10000)}, Join<Row>({Line(3000), Exposure(160, 1000)})},
             {"2 s", {ExpoTime(2000000)}, Join<Row>({Line(24000), Exposure(4000, 4006)})},
             {"1 s at speed 0",
              {SetSpeed(0), Clear(), ExpoTime(1000000)},
              Join<Row>({Line(12000), Exposure(4000, 4006)})}})}},
    // Past the catalogue's 2 s the line would pass its 16 bits: at L = 3000
    // 4,096,000 us is 65,536 lines, 4096 with L = 48,000 after four
    // halvings, and a fifth would write 96,000 as 30,464 (and 65,536 taken
    // as a 16-bit count is 0, which would be 6 lines): the line stays at
    // 48,000 and the count stops at 4095.
    {kSuite,
     "ExposurePastSixteenBits",
     {At(0, {{"4,096,000 us", {ExpoTime(4096000)}, Join<Row>({Line(48000), Exposure(4095, 4101)})},
             {"60 s", {ExpoTime(60000000)}, Exposure(4095, 4101)}})}},
    // v = g x 16 / 100: 100 % 16, 333 % 53, 500 % 80.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gain(16)},
             {"333 %", {ExpoGain(333)}, Gain(53)},
             {"500 %", {ExpoGain(500)}, Gain(80)}})}},
    // 4200 at speed 1, 3000 at 2, 6000 at 0 and beyond the catalogue's 2.
    {kSuite,
     "LineLengths",
     {At(0, {{"0", {SetSpeed(0)}, Line(6000)},
             {"1", {SetSpeed(1)}, Line(4200)},
             {"2", {SetSpeed(2)}, Line(3000)},
             {"3", {SetSpeed(3)}, Line(6000)},
             {"9", {SetSpeed(9)}, Line(6000)}})}},
});

}  // namespace ucmos01200kpd_writes_test
}  // namespace vantrel::test::cases
