// The writes of UCMOS05100KPD's fourth board (0x1380), the colour 2592 x
// 1944 CMOS camera on USB 2.0, read from its documentation apart from the
// model's code: 'S' a sensor register (16-bit numbers and values) written
// with request 0x0B, 'F' a board register (request 0x0D), 'K' the sample
// request 0x22 {index, value}, 'I' a legacy step (request 0x01), 'R' the
// FIFO reset, 'P' a wait. The sensor's window (0x0344 to 0x034E, read mode
// 0x3040, frame length 0x300A) goes inside the hold 0x0104; the line
// length (0x300C) is the window's base x 44, 28 or 22 / 10 by speed; lines
// (0x3012) = t x 191.325 / L truncated, a count past 16 bits halved with
// the line doubled until it fits. The board crops w / 4 x h (0xA200,
// 0xA400) and carries N = w / 8 x h in packets (0x5A00 N & 0x1F, 0x5C00
// N >> 5, 0x5E00 N >> 21; 0xB600 1 when not real-time). A started camera
// is at speed 2, exposure 70 ms, gain 100 %, skipping (bin/skip mode 1).
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos05100kpdr4_writes_test {

constexpr uint16_t kR4 = 0x1380;
const char kSuite[] = "Ucmos05100kpdr4Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row K(uint16_t value) { return {'K', 0, value}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row R() { return {'R', 0, 0}; }

Rows Flush() { return {F(0xB200, 1), P(1), R(), P(30), F(0xB200, 0), P(1)}; }
// The reset, the PLL, the sensor table's known rows (its first four and
// last four; the others are not known and not sent), the sample request
// and the flush.
Rows Program() {
  return Join<Row>({{S(0x0103, 1), P(100), S(0x0300, 5), S(0x0302, 1), S(0x0304, 0x0303), S(0x0306, 0x785D),
                     S(0x0308, 10), S(0x030A, 1), P(10), S(0x3042, 0), S(0x3044, 0x4580), S(0x30EE, 0x1136),
                     S(0x3120, 1), S(0x3016, 0x0101), S(0x3040, 0x0041), S(0x317A, 0x416E), S(0x3F3C, 0x0003), K(1)},
                    Flush()});
}
// A window at resolution index `res` (k = 1, 2, 4) of w x h at (x, y).
Rows Window(uint32_t res, uint32_t x, uint32_t y, uint32_t w, uint32_t h, bool binning = false) {
  const uint32_t k = res == 0 ? 1 : res == 1 ? 2 : 4, end = res == 0 ? 11 : res == 1 ? 9 : 13;
  const uint32_t border = res == 0 ? 8 : 4, frame = h + (res == 0 ? 148 : res == 1 ? 74 : 44);
  const uint32_t mode = (res == 0 ? 0x4041 : res == 1 ? 0x40C3 : 0x41C7) | (res != 0 && binning ? 0x0800 : 0);
  return {S(0x0104, 0x0100),
          S(0x0344, k * x + 4),
          S(0x0348, k * w + k * x + end),
          S(0x0346, k * y + 4),
          S(0x034A, k * h + k * y + end),
          S(0x034C, w + border),
          S(0x034E, h + border),
          S(0x3040, mode),
          S(0x300A, frame),
          S(0x0104, 0),
          F(0xA200, w / 4),
          F(0xA400, h),
          F(0xA600, 0),
          F(0xA800, 0)};
}
Rows Speed(uint32_t w, uint32_t h, uint32_t line, uint32_t notRealtime = 1) {
  const uint32_t n = w / 8 * h;
  return {F(0xB600, notRealtime), F(0x5A00, n & 0x1F), F(0x5C00, (n >> 5) & 0xFFFF), F(0x5E00, n >> 21),
          S(0x300C, line)};
}
Rows Streaming(uint32_t mode) { return {F(0x2000, mode), P(30), S(0x301A, 2), P(10), S(0x301A, 0x0214)}; }
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }

Camera At(int64_t res, std::vector<Check> checks) {
  return {kR4, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}

const bool kCases = AddCases({
    // The start at resolution 0: the program, the whole frame's window
    // (base 2592 + 3288 = 5880, speed 2's line 12,936), 70 ms in 1035
    // lines, the flush, the board's mode 2, the stream on. At resolution 1
    // (base 3000, line 6600; 70 ms 2029 lines) the mode is 0, at 2 (base
    // 1636, line 3599; 3721 lines) 1. The stop: the reset, 100 ms.
    {kSuite,
     "StartStop",
     {{kR4,
       {Open(), Size(0)},
       {{"resolution 0",
         {Start(0)},
         Join<Row>(
             {Program(), Window(0, 0, 0, 2592, 1944), Speed(2592, 1944, 12936), Lines(1035), Flush(), Streaming(2)}),
         Match::FromFirst},
        {"stop", {Stop()}, {S(0x0103, 1), P(100)}}},
       Reader::CmosFpgaEngine},
      {kR4,
       {Open(), Size(1)},
       {{"resolution 1",
         {Start(1)},
         Join<Row>({Window(1, 0, 0, 1296, 972), Speed(1296, 972, 6600), Lines(2029), Flush(), Streaming(0)}),
         Match::Within}},
       Reader::CmosFpgaEngine},
      {kR4,
       {Open(), Size(2)},
       {{"resolution 2",
         {Start(2)},
         Join<Row>({Window(2, 0, 0, 648, 486), Speed(648, 486, 3599), Lines(3721), Flush(), Streaming(1)}),
         Match::Within}},
       Reader::CmosFpgaEngine},
      // A failing row of the PLL or of the sensor table ends the start with
      // its failure.
      {kR4,
       {Open(), Size(0)},
       {{"PLL fails", {FailWrites(0x0306, 1), Returns(kFailed, Start(0))}, {S(0x0304, 0x0303)}, Match::Ending}},
       Reader::CmosFpgaEngine},
      {kR4,
       {Open(), Size(0)},
       {{"table fails", {FailWrites(0x317A, 1), Returns(kFailed, Start(0))}, {S(0x3040, 0x0041)}, Match::Ending}},
       Reader::CmosFpgaEngine}}},
    // Line lengths from the whole frame's base 5880: 25,872 at speed 0,
    // 16,464 at 1, 12,936 at 2 and beyond.
    {kSuite,
     "LineLengths",
     {At(0, {{"0", {SetSpeed(0)}, Speed(2592, 1944, 25872)},
             {"1", {SetSpeed(1)}, Speed(2592, 1944, 16464)},
             {"2", {SetSpeed(2)}, Speed(2592, 1944, 12936)},
             {"5", {SetSpeed(5)}, Speed(2592, 1944, 12936)}})}},
    // Resolution 2, line 3599: 2 s is 382,650,000 / 3599 = 106,321 lines,
    // halved to 53,160 with the line 7198 written; 10 ms at the doubled
    // line is 265 lines; the next speed writes the line again. At speed 0
    // (25,872 at resolution 0) 20 s is 147,900 lines: halved to 73,950
    // with 51,744, and once more would take the line past 16 bits (103,488,
    // which the register would take as 37,952): the count stops at 65,535
    // with the line at 51,744.
    {kSuite,
     "LongExposure",
     {At(2, {{"2 s", {ExpoTime(2000000)}, {S(0x300C, 7198), S(0x3012, 53160)}},
             {"10 ms after", {ExpoTime(10000)}, Lines(265)},
             {"speed again", {SetSpeed(2)}, Speed(648, 486, 3599)}}),
      At(0, {{"1 s", {ExpoTime(1000000)}, Lines(14790)},
             {"20 s at speed 0", {SetSpeed(0), Clear(), ExpoTime(20000000)}, {S(0x300C, 51744), S(0x3012, 65535)}}})}},
    // The global gain code: 100 % 0x2000, 150 % 0x2008, 200 % 0x2010, 300 %
    // 0x3010, 500 % 0x5010.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, {S(0x305E, 0x2000)}},
             {"150 %", {ExpoGain(150)}, {S(0x305E, 0x2008)}},
             {"200 %", {ExpoGain(200)}, {S(0x305E, 0x2010)}},
             {"300 %", {ExpoGain(300)}, {S(0x305E, 0x3010)}},
             {"500 %", {ExpoGain(500)}, {S(0x305E, 0x5010)}}})}},
    // A window of 400 x 304 at (32, 16) at resolution 1: N = 15,200, the
    // line 6600, 70 ms 2029 lines. Binning (mode 0) marks the window, which
    // then reads with 0x48C3.
    {kSuite,
     "Window",
     {At(1, {{"400 x 304",
              {WriteRoi(32, 16, 432, 320)},
              Join<Row>({Window(1, 32, 16, 400, 304), Speed(400, 304, 6600), Lines(2029), Flush()})},
             {"binning",
              {Mode(0), Clear(), WriteRoi(32, 16, 432, 320)},
              Join<Row>({Window(1, 32, 16, 400, 304, true), Speed(400, 304, 6600), Lines(2029), Flush()})}})}},
    // A still of the current resolution writes nothing; one of another runs
    // the start again between legacy steps 4 and 3, and so does the way
    // back to the preview's.
    {kSuite,
     "Still",
     {At(0, {{"same resolution", {StillResolution(0, 1, 0)}, {}},
             {"resolution 2",
              {StillResolution(2, 1, 0)},
              Join<Row>({{I(4)}, Program(), Window(2, 0, 0, 648, 486)}),
              Match::Leading},
             {"back",
              {StillResolution(2, 0, 0)},
              Join<Row>({{I(4)}, Program(), Window(0, 0, 0, 2592, 1944)}),
              Match::Leading}})}},
});

}  // namespace ucmos05100kpdr4_writes_test
}  // namespace vantrel::test::cases
