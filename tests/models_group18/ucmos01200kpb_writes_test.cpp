// The writes of UCMOS01200KPB, the colour 1280 x 960 CMOS camera on USB 2.0
// (0x1207), read from its documentation apart from the model's code: 'S' a
// register written with request 0x0B (the sensor's 16-bit registers, and
// the board's ISP switches), 'P' a wait. The pixel clock counts 48 a
// microsecond; the line (0x320C/0x320D, high byte first) is 6000, 4200 or
// 3000 clocks by speed; lines = (t x 48 + L / 2) / L, at least 6, the frame
// (0x320E/0x320F) at least 1000 lines and 6 beyond the exposure. The
// exposure's two registers hold 12 bits of the line count (0x3E01 bits 4 to
// 11, 0x3E02 the low four in its high nibble), so the count stops at 4095.
// A started camera is at speed 2 (L = 3000), exposure 10 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01200kpb_writes_test {

constexpr uint16_t kKpb = 0x1207;
const char kSuite[] = "Ucmos01200kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Rows Exposure(uint32_t lines, uint32_t frame) {
  return {S(0x3E01, (lines >> 4) & 0xFF), S(0x3E02, (lines & 0x0F) << 4), S(0x320E, frame >> 8),
          S(0x320F, frame & 0xFF)};
}
Rows Line(uint32_t clocks) { return {S(0x320C, clocks >> 8), S(0x320D, clocks & 0xFF)}; }
Rows Gain(uint32_t coarse, uint32_t fine) { return {S(0x3E08, coarse), S(0x3E09, fine)}; }

// The sensor reset, its table (the rows the documentation gives: the reset
// and the stream off first, the stream on last; the others are not known
// and not sent), the clock, the analogue settings.
Rows Program() {
  return {S(0x0103, 1),    P(10),           S(0x0103, 1),    S(0x0100, 0),    S(0x0100, 1),    S(0x3039, 0x45),
          S(0x303A, 0x60), P(10),           S(0x3D01, 0x01), S(0x3D08, 0x03), S(0x3640, 0x00), S(0x3641, 0x00),
          S(0x3E03, 0x03), S(0x3221, 0x00), S(0x3900, 0xD5), S(0x3902, 0x45), S(0x3907, 0x00), S(0x3908, 0x00)};
}
// The output size of the resolution, offsets 3 and 3.
Rows Window(uint32_t w, uint32_t h) {
  return {S(0x3208, w >> 8), S(0x3209, w & 0xFF), S(0x320A, h >> 8), S(0x320B, h & 0xFF),
          S(0x3210, 0),      S(0x3211, 3),        S(0x3212, 0),      S(0x3213, 3)};
}

Camera At(int64_t res, std::vector<Check> checks) { return {kKpb, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // L = 3000: 10 ms is 160.5, 160 lines (0x0A0); 0 us is 0 lines, taken
    // as 6; 62,125 us 994 lines, the frame still 1000; 62,200 us 995
    // lines, frame 1001; 62,500 us 1000 lines (0x3E8), frame 1006. At speed
    // 0 (L = 6000) 10 ms is 80.5, 80 lines (0x050).
    {kSuite,
     "Exposure",
     {At(0, {{"10 ms", {ExpoTime(10000)}, Exposure(160, 1000)},
             {"none", {ExpoTime(0)}, Exposure(6, 1000)},
             {"994 lines", {ExpoTime(62125)}, Exposure(994, 1000)},
             {"995 lines", {ExpoTime(62200)}, Exposure(995, 1001)},
             {"1000 lines", {ExpoTime(62500)}, Exposure(1000, 1006)},
             {"speed 0", {SetSpeed(0), Clear(), ExpoTime(10000)}, Exposure(80, 1000)}})}},
    // The 12-bit limit. L = 3000: 255,950 us is 4095.7, 4095 lines (0xFFF),
    // frame 4101; 256,000 us 4096.5, 4096 lines, which the registers would
    // take as 0 (0x1000): held at 4095; 2 s (the longest the camera offers)
    // 32,000 lines. At L = 6000 2 s is 16,000 lines; 511,875 us 4095.5,
    // 4095 lines.
    {kSuite,
     "ExposureTwelveBits",
     {At(0, {{"4095 lines", {ExpoTime(255950)}, Exposure(4095, 4101)},
             {"4096 lines", {ExpoTime(256000)}, Exposure(4095, 4101)},
             {"2 s", {ExpoTime(2000000)}, Exposure(4095, 4101)},
             {"4095 lines, speed 0", {SetSpeed(0), Clear(), ExpoTime(511875)}, Exposure(4095, 4101)},
             {"2 s, speed 0", {SetSpeed(0), Clear(), ExpoTime(2000000)}, Exposure(4095, 4101)}})}},
    // 0x3E08 = g / 1600, 0x3E09 = g x 4 / 25 in 8 bits: 100 % 0 and 16,
    // 250 % 0 and 40, 500 % 0 and 80.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gain(0, 16)},
             {"250 %", {ExpoGain(250)}, Gain(0, 40)},
             {"500 %", {ExpoGain(500)}, Gain(0, 80)}})}},
    // 4200 (0x1068) at speed 1, 3000 (0x0BB8) at 2, 6000 (0x1770) else.
    {kSuite,
     "LineLengths",
     {At(1, {{"0", {SetSpeed(0)}, Line(6000)},
             {"1", {SetSpeed(1)}, Line(4200)},
             {"2", {SetSpeed(2)}, Line(3000)},
             {"3", {SetSpeed(3)}, Line(6000)}})}},
    // The start: the program, the output size of the resolution, the speed
    // forced (3000) with the exposure again, the sensor's 0x3228. The stop:
    // the sensor reset, 10 ms.
    {kSuite,
     "StartStop",
     {{kKpb,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({Program(), Window(1280, 960), Line(3000), Exposure(160, 1000), {S(0x3228, 0)}}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0103, 1), P(10)}}},
       Reader::CmosFpga},
      {kKpb,
       {Open(), Size(1)},
       {{"1280 x 720",
         {Start(1)},
         Join<Row>({Window(1280, 720), Line(3000), Exposure(160, 1000), {S(0x3228, 0)}}),
         Match::Within}},
       Reader::CmosFpga},
      // A failing row of the table ends the start with its failure; the
      // reset before it is not checked.
      {kKpb,
       {Open(), Size(0)},
       {{"table fails",
         {FailWrites(0x0100, 1), Returns(kFailed, Start(0))},
         {S(0x0103, 1), P(10), S(0x0103, 1)},
         Match::FromFirst}},
       Reader::CmosFpga},
      {kKpb,
       {Open(), Size(0)},
       {{"settings fail", {FailWrites(0x3D08, 1), Returns(kFailed, Start(0))}, {S(0x3D01, 0x01)}, Match::Ending}},
       Reader::CmosFpga}}},
});

}  // namespace ucmos01200kpb_writes_test
}  // namespace vantrel::test::cases
