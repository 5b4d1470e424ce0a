// The writes of UCMOS03100KPK (0x6310), the colour 2048 x 1536 CMOS camera
// on USB 2.0 whose clock, blanking and window all go with its region of
// interest, read from its documentation apart from the model's code: 'S' a
// sensor register (8-bit numbers) written with request 0x0B, 'P' a wait. A
// window of W x H at (x, y) is rows from s y + r0, columns from s x + c0,
// s H - 1 rows, s W - 1 columns, read mode 0x22 = 0x23 = m, with (s, r0,
// c0, m) = (1, 20, 32, 0), (2, 20, 32, 0x11), (3, 22, 36, 0x22) by
// resolution; then the clock 0x0A, the blanking 5 and 6 by speed: full size
// (0x8002, 899, 100), (0x8001, 1299, 150), (0x8001, 899, 100), (0x8000,
// 1299, 200), (0x8000, 1099, 150), (0x8000, 899, 100); below (0x8002, 349,
// 150), (0x8001, 449, 200), (0x8001, 349, 150), (0x8000, 549, 250), (0x8000,
// 449, 200), (0x8000, 349, 150). Exposure register 9 = (t x 48 + L / 2) / L
// lines, at most 65535, L = max(Lmin, B + Loff + W) x K with B the last
// blanking, W the last window width, (Lmin, Loff) = (647, 369), (1305, 695),
// (1947, 1013) by resolution, K = 4 at speed 0, 2 at speeds 1 and 2, else 1.
// A started camera is at speed 5, 94 ms, gain 100 %.
#include "host/types.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpk_writes_test {

constexpr uint16_t kKpk = 0x6310;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "Ucmos03100kpkWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The clock, the reset pulse 10 ms each way, the window's origin, the read
// mode and the rest, one program.
Rows Program() {
  return {S(0x0A, 0x8000), S(0x0D, 1), P(10),           S(0x0D, 0),  P(10),     S(0x01, 21),
          S(0x02, 33),     S(0x20, 0), S(0x1E, 0x8040), S(0x4E, 48), S(0x49, 0)};
}
Rows Window(uint32_t rowStart, uint32_t columnStart, uint32_t rows, uint32_t columns, uint32_t mode) {
  return {S(0x01, rowStart), S(0x02, columnStart), S(0x03, rows), S(0x04, columns), S(0x22, mode), S(0x23, mode)};
}
Rows Timing(uint32_t clock, uint32_t blanking, uint32_t vertical) {
  return {S(0x0A, clock), S(0x05, blanking), S(0x06, vertical)};
}
Rows Lines(uint32_t lines) { return {S(0x09, lines)}; }
Rows Gain(uint32_t value) { return {S(0x2B, value), S(0x2C, value), S(0x2D, value), S(0x2E, value)}; }

Camera StartAt(int64_t res, Rows rows) {
  return {kKpk, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}
Camera At(int64_t res, std::vector<Check> checks) { return {kKpk, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The starts send the whole frame as the window: 94 ms at full size is
    // L = 899 + 369 + 2048 = 3316, (4,512,000 + 1658) / 3316 = 1361 lines;
    // at 2:1 349 + 695 + 1024 = 2068, 2182 lines; at 3:1 349 + 1013 + 680 =
    // 2042, (4,512,000 + 1021) / 2042 = 2210. A failed write anywhere in
    // the program (here 0x1E) ends the start with its result. The stop: the
    // sensor's reset.
    {kSuite,
     "StartStop",
     {StartAt(0, Join<Row>({Program(), Window(20, 32, 1535, 2047, 0), Timing(0x8000, 899, 100), Lines(1361)})),
      StartAt(1, Join<Row>({Program(), Window(20, 32, 1535, 2047, 0x11), Timing(0x8000, 349, 150), Lines(2182)})),
      StartAt(2, Join<Row>({Program(), Window(22, 36, 1529, 2039, 0x22), Timing(0x8000, 349, 150), Lines(2210)})),
      {kKpk,
       {Open(), Size(1)},
       {{"0x1E fails", {FailWrites(0x1E, 1), Returns(kFailed, Start(1))}, {S(0x20, 0)}, Match::Within}},
       Reader::CmosFpga},
      At(1, {{"stop", {Stop()}, {S(0x0D, 1)}}})}},
    // A window 16 x 10 at (100, 50) of the full size: L = max(647, 899 +
    // 369 + 16) = 1284, 94 ms (4,512,000 + 642) / 1284 = 3514 lines; 1.3 s
    // 48,598; 2 s (74,766) holds at 65535 rather than wrapping to 9230.
    {kSuite,
     "Window",
     {At(0, {{"16 x 10",
              {WriteRoi(100, 50, 116, 60)},
              Join<Row>({Window(70, 132, 9, 15, 0), Timing(0x8000, 899, 100), Lines(3514)})},
             {"1.3 s", {ExpoTime(1300000)}, Lines(48598)},
             {"2 s", {ExpoTime(2000000)}, Lines(65535)}})}},
    // A new speed writes nothing: it goes with the next window. At 2:1
    // speed 0 is (0x8002, 349, 150), L = 2068 x 4 = 8272: (4,512,000 +
    // 4136) / 8272 = 545 lines.
    {kSuite,
     "Speed",
     {At(1, {{"speed 0", {Speed(0)}, {}},
             {"window",
              {WriteRoi(0, 0, 0, 0)},
              Join<Row>({Window(20, 32, 1535, 2047, 0x11), Timing(0x8002, 349, 150), Lines(545)})}})}},
    // c = 15 g / 100: 1 to 63 as c, 64 to 127 as 64 + c / 2, else 15; the
    // value is c + 256 to all four. 100 %: 0x10F; 500 %: 0x165.
    {kSuite, "Gain", {At(1, {{"100 %", {ExpoGain(100)}, Gain(0x10F)}, {"500 %", {ExpoGain(500)}, Gain(0x165)}})}},
    // Entering a still: 10 ms, the still's whole frame with the clock
    // 0x8002, its blanking, 5 ms, the exposure at speed 0 with that
    // blanking and the whole width (full size L = 3316 x 4 = 13264: 340
    // lines; 3:1 L = 2042 x 4 = 8168: (4,512,000 + 4084) / 8168 = 552), the
    // restart 0x0B = 1, 20 ms. Leaving writes nothing but its waits: the
    // preview's window follows with the next frame.
    {kSuite,
     "Still",
     {At(1, {{"entering",
              {StillResolution(0, 1, 0)},
              Join<Row>({{P(10)},
                         Window(20, 32, 1535, 2047, 0),
                         {S(0x0A, 0x8002), S(0x05, 899), S(0x06, 100), P(5)},
                         Lines(340),
                         {S(0x0B, 1), P(20)}})},
             {"leaving", {StillResolution(1, 0, 0)}, {P(10), P(20)}}}),
      At(1, {{"entering 3:1",
              {StillResolution(2, 1, 0)},
              Join<Row>({{P(10)},
                         Window(22, 36, 1529, 2039, 0x22),
                         {S(0x0A, 0x8002), S(0x05, 349), S(0x06, 150), P(5)},
                         Lines(552),
                         {S(0x0B, 1), P(20)}})}})}},
});

// Even rows (the top down, the bottom up); columns on the resolution's read
// step of 1, 2 or 6 (the left down, the right up past it).
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKpk, 0, {3, 5, 9, 11}, {3, 4, 9, 12}},
                                    {kKpk, 1, {3, 5, 9, 11}, {2, 4, 10, 12}},
                                    {kKpk, 2, {7, 2, 13, 9}, {6, 2, 18, 10}}}}});

}  // namespace ucmos03100kpk_writes_test
}  // namespace vantrel::test::cases
