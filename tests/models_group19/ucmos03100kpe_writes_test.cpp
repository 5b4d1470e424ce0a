// The writes of UCMOS03100KPE, the colour 2048 x 1536 CMOS camera on USB 2.0
// (0x1186), read from its documentation apart from the model's code: 'S' a
// sensor register (8-bit numbers) written with request 0x0B, 'P' a wait.
// The window: 1 row start, 2 column start, 3 rows - 1, 4 columns - 1, 0x22
// and 0x23 the read mode; 0x0A the pixel clock, 5 and 6 the blanking, 9 the
// exposure lines. A row is R = blanking + width + 369 (at least 647) at
// resolution 0, + 695 (at least 1305) at 1, + 1013 (at least 1947) at 2,
// times 4 at speed 0 and 2 at speeds 1 and 2; lines = (t x 48 + R / 2) / R.
// A started camera is at speed 5 (0x0A = 0x8000, blanking 142 and 25),
// exposure 94 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpe_writes_test {

constexpr uint16_t kKpe = 0x1186;
const char kSuite[] = "Ucmos03100kpeWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Rows Program() {
  return {S(0x0A, 0x8000), S(0x0D, 1), P(10),           S(0x0D, 0),    P(10),     S(0x01, 0x15),
          S(0x02, 0x21),   S(0x20, 0), S(0x1E, 0x8040), S(0x4E, 0x30), S(0x49, 0)};
}
// A window of w x h at (left, top) read k rows and columns a pixel (k = 1, 2,
// 3 by resolution), then the speed's clock and blanking.
Rows Window(uint32_t k, uint32_t left, uint32_t top, uint32_t w, uint32_t h, uint32_t clock, uint32_t hb, uint32_t vb) {
  const uint32_t rowStart = k == 3 ? 22 : 20, columnStart = k == 3 ? 36 : 32, mode = (k - 1) * 0x11;
  return {S(1, k * top + rowStart),
          S(2, k * left + columnStart),
          S(3, k * h - 1),
          S(4, k * w - 1),
          S(0x22, mode),
          S(0x23, mode),
          S(0x0A, clock),
          S(5, hb),
          S(6, vb)};
}
Rows Lines(uint32_t lines) { return {S(9, lines)}; }
Rows Gain(uint32_t code) {
  return {S(0x2B, 0x0100 + code), S(0x2C, 0x0100 + code), S(0x2D, 0x0100 + code), S(0x2E, 0x0100 + code)};
}

Camera At(int64_t res, std::vector<Check> checks) { return {kKpe, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start: the program, the whole frame's window at speed 5 and the
    // exposure again: R = 142 + 2048 + 369 = 2559, 94 ms (4,512,000 +
    // 1279) / 2559 = 1763 lines. The stop: the sensor's reset on.
    {kSuite,
     "StartStop",
     {{kKpe,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({Program(), Window(1, 0, 0, 2048, 1536, 0x8000, 142, 25), Lines(1763)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0D, 1)}}},
       Reader::CmosFpga},
      // A failing row of the program ends the start with its failure.
      {kKpe,
       {Open(), Size(0)},
       {{"program fails", {FailWrites(0x1E, 1), Returns(kFailed, Start(0))}, {S(0x20, 0)}, Match::Ending}},
       Reader::CmosFpga}}},
    // Resolution 0, speed 5: 10 ms is (480,000 + 1279) / 2559 = 188 lines.
    // A new speed waits for the next window: at speed 0 the whole frame
    // takes 0x8002, blanking 899 and 100, R = (899 + 2048 + 369) x 4 =
    // 13,264: 94 ms is (4,512,000 + 6632) / 13,264 = 340 lines, 10 ms 36.
    {kSuite,
     "Exposure",
     {At(0, {{"10 ms", {ExpoTime(10000)}, Lines(188)},
             {"speed 0",
              {Speed(0), Clear(), WriteRoi(0, 0, 0, 0)},
              Join<Row>({Window(1, 0, 0, 2048, 1536, 0x8002, 899, 100), Lines(340)})},
             {"10 ms at speed 0", {ExpoTime(10000)}, Lines(36)}})}},
    // v = g x 15 / 100: 100 % 15; 420 % 63; 427 % 64, 64 + 32 = 96; 500 %
    // 75, 64 + 37 = 101.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gain(15)},
             {"420 %", {ExpoGain(420)}, Gain(63)},
             {"427 %", {ExpoGain(427)}, Gain(96)},
             {"500 %", {ExpoGain(500)}, Gain(101)}})}},
    // 320 x 240 at (10, 20) at resolution 1, speed 5: rows from 60, columns
    // from 52, 479 and 639; R = 142 + 320 + 695 = 1157 raised to 1305: 94 ms
    // is (4,512,000 + 652) / 1305 = 3457 lines. At resolution 2, 200 x 100
    // at (30, 12): rows from 58, columns from 126, 299 and 599; R = 142 +
    // 200 + 1013 = 1355 raised to 1947: (4,512,000 + 973) / 1947 = 2317.
    {kSuite,
     "Window",
     {At(1, {{"320 x 240",
              {WriteRoi(10, 20, 330, 260)},
              Join<Row>({Window(2, 10, 20, 320, 240, 0x8000, 142, 25), Lines(3457)})},
             // 2 s on that window is (96,000,000 + 652) / 1305 = 73,563
             // lines, past the 16-bit register: it holds 65535, not the
             // low bits' 8027.
             {"2 s held", {ExpoTime(2000000)}, Lines(65535)}}),
      At(2, {{"200 x 100",
              {WriteRoi(30, 12, 230, 112)},
              Join<Row>({Window(3, 30, 12, 200, 100, 0x8000, 142, 25), Lines(2317)})}})}},
    // A still at resolution 1 from resolution 0: the camera object names the
    // still's resolution both times, and leaving goes back to the preview's,
    // where the still's blanking 349 and width 1024 give R = 349 + 1024 +
    // 369 = 1742: 10 ms is (480,000 + 871) / 1742 = 276 lines (232 at
    // resolution 1).
    {kSuite,
     "Still",
     {At(0, {{"back at the preview",
              {StillResolution(1, 1, 0), StillResolution(1, 0, 0), Clear(), ExpoTime(10000)},
              Lines(276)}})}},
});

}  // namespace ucmos03100kpe_writes_test
}  // namespace vantrel::test::cases
