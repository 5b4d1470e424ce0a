// MTR3CMOS10290KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the simulator's FPGA version word
// 0x0300, 8-bit samples, the default exposure of 10 ms and gain 100, unless
// a case says otherwise. Sensor registers travel one request each or in
// Sony I2C lists ('S', 'L' at each list's end, 'U' skipping the rows the
// documentation leaves out); the line counts clocks of 54 MHz.
#include "models_group7/list_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos10290kpa_writes_test {

constexpr uint16_t kUsb3 = 0x11E4, kUsb2 = 0x11E5;
const char kSuite[] = "Mtr3cmos10290kpaWrites";
constexpr Reader kReader = Reader::SonyLists;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row L() { return {'L', 0, 0}; }

using lists::Exposure;
Rows Held(const Rows& rows) { return Join<Row>({{S(0x302B, 1)}, rows, {S(0x302B, 0), L()}}); }
Rows Gain(uint16_t code, uint16_t stage) {
  return Held({S(0x300A, code & 0xFF), S(0x300B, code >> 8), S(0x3012, stage)});
}
// The line three times and nothing on the board.
Rows Line(uint32_t l) {
  return Held({S(0x3084, l & 0xFF), S(0x3085, l >> 8), S(0x3086, l & 0xFF), S(0x3087, l >> 8), S(0x30AC, l & 0xFF),
               S(0x30AD, l >> 8)});
}

// The sensor's window list of the unbinned modes: columns from H0 to H1,
// the first row in fours, the rows left out in fours, the row constant,
// the row ends.
Rows Window(uint32_t h0, uint32_t h1, uint32_t y, uint32_t cut, uint32_t k, uint32_t e, uint32_t f) {
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, h0 & 0xFF),
          S(0x3037, h0 >> 8 & 0x3F),
          S(0x3038, h1 & 0xFF),
          S(0x3039, h1 >> 8 & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, (y >> 2) & 0xFF),
          S(0x30E1, y >> 10),
          S(0x30DE, cut & 0xFF),
          S(0x30DF, cut >> 8 & 0x3F),
          S(0x30E2, 0),
          S(0x312F, k),
          S(0x3130, e & 0xFF),
          S(0x3131, e >> 8 & 0x1F),
          S(0x3132, f & 0xFF),
          S(0x3133, f >> 8 & 0x1F),
          L()};
}
Rows Board(uint32_t w, uint32_t h, uint32_t a6, uint32_t a8) {
  return {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, a6), B(0xA800, a8)};
}
// The binned modes: the board crops, its top before its left.
Rows BinnedBoard(uint32_t w, uint32_t h, uint32_t a8, uint32_t a6) {
  return {B(0xA200, w >> 2), B(0xA400, h), B(0xA800, a8), B(0xA600, a6)};
}

// Mode 3's readout list, 32 pairs.
const Rows kMode3List = {S(0x3004, 0x0A), S(0x3005, 0x26), S(0x3006, 0x00),
                         S(0x3007, 0xA1), S(0x3030, 0x33), S(0x3034, 0x00),
                         S(0x3035, 0x01), S(0x3036, 0x30), S(0x3037, 0x00),
                         S(0x3038, 0x80), S(0x3039, 0x10), S(0x30E2, 0x03),
                         S(0x312F, 0x04), S(0x3130, 0x4C), S(0x3131, 0x04),
                         S(0x3132, 0x48), S(0x3133, 0x04), S(0x3068, 0x1A),
                         S(0x3069, 0x00), S(0x3080, 0x00), S(0x3081, 0x00),
                         S(0x30A8, 0x02), S(0x357F, 0x0C), S(0x3580, 0x0A),
                         S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x90),
                         S(0x3601, 0x00), S(0x3846, 0x00), S(0x3847, 0x00),
                         S(0x384A, 0x00), S(0x384B, 0x00), L()};
// Mode 1's, 20 pairs.
const Rows kMode1List = {S(0x3004, 0x01), S(0x3005, 0x06), S(0x3006, 0x00),
                         S(0x3007, 0xA0), S(0x3030, 0x77), S(0x3068, 0x1A),
                         S(0x3069, 0x00), S(0x3080, 0x01), S(0x3081, 0x01),
                         S(0x30A8, 0x02), S(0x357F, 0x0C), S(0x3580, 0x0A),
                         S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x7D),
                         S(0x3601, 0x00), S(0x3846, 0x00), S(0x3847, 0x00),
                         S(0x384A, 0x00), S(0x384B, 0x00), L()};

// The start at mode 3 (2048 x 1080 binned by 2): the board's mode and
// depth; the reset and clock lists; the wake; the fixed configuration's
// known rows; the mode's list; the board's window 512, 1080, 0 + 9, 0 + 6;
// speed 2's line 720 and 10 ms = (540000 + 360) / 720 = 750 lines against
// the frame of 1200: SHS 450; then 100 us = 8 lines (SHS 1192); gain 100;
// the sensor's start; the colour processing at Bayer phase 2, method 4;
// after 100 ms 10 ms again, the 300 ms settle, the start bit.
const Rows kStartMode3 = Join<Row>(
    {{B(0x2000, 3), P(10), B(0x0200, 0), P(50)},
     {S(0x3000, 0x13), S(0x3008, 0), S(0x3019, 0), S(0x3042, 0), S(0x3092, 0), S(0x3033, 0x30), S(0x303C, 1), L()},
     {S(0x31E8, 0x20), S(0x31E9, 0x01), S(0x3122, 0x02), S(0x3129, 0x90), S(0x312A, 0x02), S(0x311F, 0x00),
      S(0x3123, 0x00), S(0x3124, 0x00), S(0x3125, 0x01), S(0x3127, 0x02), S(0x312D, 0x02), L()},
     {P(10), S(0x3000, 0x12), S(0x3A43, 0), S(0x310B, 0)},
     {S(0x3047, 0x01), S(0x304E, 0x0B), S(0x304F, 0x24), U(), S(0x3C00, 0x01), S(0x3C01, 0x01), U(), L()},
     kMode3List,
     BinnedBoard(2048, 1080, 9, 6),
     Line(720),
     Exposure(450, 1200),
     Exposure(1192, 1200),
     Gain(0, 0),
     {P(20), S(0x3000, 2), S(0x35E5, 0x92), S(0x35E5, 0x9A), S(0x3000, 0), P(10), S(0x3033, 0x20), S(0x3017, 0xA8)},
     {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 4), P(100)},
     Exposure(450, 1200),
     {P(300), B(0xEE00, 1)}});

// The end of a start: its last exposure list, the settle, the start bit.
Rows Settled(uint16_t ms) { return {U(), S(0x302B, 0), L(), P(ms), B(0xEE00, 1)}; }

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), kReader};
}
constexpr int64_t kDepth = NX_OPTION_BITDEPTH;
std::vector<Step> StartedAt(int64_t res, int64_t high, int64_t speed = 2) {
  return {Open(), Size(res), Option(kDepth, high), Speed(speed), Start(res)};
}
// The settle of a start on the slow link by mode, speed and depth.
Camera Settle(int64_t res, int64_t speed, int64_t high, uint16_t ms) {
  return On(kUsb2, {Open(), Size(res), Option(kDepth, high), Speed(speed)},
            {{"start-up", {Start(res)}, Settled(ms), Match::Ending}});
}
Camera LineOf(uint16_t product, int64_t res, int64_t high, int64_t level, uint32_t hmax) {
  return On(product, StartedAt(res, high), {{"speed", {SetSpeed(level)}, Line(hmax), Match::Leading}});
}
// A window written on a camera started at `res` on a board of `version`.
Camera WindowOn(int64_t version, int64_t res, std::initializer_list<int64_t> rect, Rows rows) {
  const int64_t* r = rect.begin();
  return On(kUsb3, {Open(), Size(res), FpgaVersion(version), Start(res)},
            {{"window", {WriteRoi(r[0], r[1], r[2], r[3])}, std::move(rows), Match::Within}});
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {{kUsb3, {Open(), Size(3)}, {{"start-up", {Start(3)}, kStartMode3, Match::FromFirst}}, kReader},
      // Every mode's list goes before its window: mode 1's 4096 x 2160.
      On(kUsb3, {Open(), Size(1)},
         {{"mode 1", {Start(1)}, Join<Row>({kMode1List, Window(48, 4224, 0, 0, 8, 2184, 2176), Board(4096, 2160, 6, 9)}),
           Match::Within}}),
      // A board outside 0x0300 to 0x0FFF takes no start bit.
      On(kUsb3, {Open(), Size(3), FpgaVersion(0x02FF)}, {{"old board", {Start(3)}, {B(0xEE00, 0)}, Match::Last}}),
      On(kUsb3, {Open(), Size(3), FpgaVersion(0x1000)}, {{"new board", {Start(3)}, {B(0xEE00, 0)}, Match::Last}})}},
    {kSuite, "Settle",
     {Settle(0, 0, 1, 1800), Settle(0, 0, 0, 1300), Settle(0, 1, 1, 1300), Settle(0, 2, 0, 500),
      Settle(1, 0, 1, 1000), Settle(1, 2, 0, 300), Settle(3, 0, 1, 700), Settle(3, 1, 1, 300),
      Settle(2, 0, 1, 300), Settle(4, 0, 1, 300),
      // The fast link always 300 ms.
      On(kUsb3, {Open(), Size(0), Option(kDepth, 1), Speed(0)}, {{"start-up", {Start(0)}, Settled(300), Match::Ending}})}},
    {kSuite, "Exposure",
     {// Mode 0's whole frame, speed 0: lines = (54 t + 1950) / 3900 against
      // the frame 2778 / 2 + 100 = 1489.
      On(kUsb3, StartedAt(0, 0, 0),
         {{"0 us is 1 line", {ExpoTime(0)}, Exposure(1488, 1489)},
          {"10 ms, 138 lines", {ExpoTime(10000)}, Exposure(1351, 1489)},
          {"1480 lines", {ExpoTime(106853)}, Exposure(9, 1489)},
          {"1482 lines", {ExpoTime(107000)}, Exposure(8, 1490)},
          {"65526 lines", {ExpoTime(4732400)}, Exposure(8, 65534)},
          {"65527 lines", {ExpoTime(4732470)}, Exposure(8, 65535)},
          {"65535 lines", {ExpoTime(4733048)}, Exposure(8, 65535)},
          // Past 65535 lines the frame in thousands with the pair 0xE7 / 3.
          {"65536 lines", {ExpoTime(4733120)}, Exposure(8, 65, true)},
          // 15 s: 207692 lines.
          {"15 s", {ExpoTime(15000000)}, Exposure(8, 207, true)}}),
      // The binned modes' frame is 1200 whatever the window: line 2400,
      // 1 ms = 23 lines.
      On(kUsb3, StartedAt(3, 0, 0), {{"mode 3, 1 ms", {ExpoTime(1000)}, Exposure(1177, 1200)}}),
      // A window 1400 rows high: the frame 800 lines, 10 ms = 138 lines.
      On(kUsb3, Join<Step>({StartedAt(0, 0, 0), {WriteRoi(240, 100, 1248, 1500)}}),
         {{"window 1400 rows", {ExpoTime(10000)}, Exposure(662, 800)}})}},
    {kSuite, "Gain",
     {On(kUsb3, Started(3),
         {{"100", {ExpoGain(100)}, Gain(0, 0)},
          // x30: stage 1, 15 x: trunc(2048 - 136.53) = 1911.
          {"3000", {ExpoGain(3000)}, Gain(1911, 1)},
          // x50: stage 2, 12.5 x: 1884.
          {"5000", {ExpoGain(5000)}, Gain(1884, 2)},
          // x160: stage 3, 20 x: 1945.
          {"16000", {ExpoGain(16000)}, Gain(1945, 3)}})}},
    {kSuite, "Speed",
     {LineOf(kUsb3, 0, 0, 0, 3900), LineOf(kUsb3, 0, 1, 0, 7800), LineOf(kUsb3, 2, 1, 2, 2400),
      LineOf(kUsb3, 1, 0, 1, 1650), LineOf(kUsb3, 3, 1, 1, 1200), LineOf(kUsb3, 4, 0, 0, 1620),
      LineOf(kUsb2, 0, 1, 0, 63000), LineOf(kUsb2, 1, 0, 1, 16800), LineOf(kUsb2, 3, 0, 2, 3300),
      LineOf(kUsb2, 4, 1, 1, 3840),
      // Any other level: 736 on either link.
      LineOf(kUsb3, 0, 0, 3, 736), LineOf(kUsb2, 3, 1, 5, 736)}},
    {kSuite, "Windows",
     {// Mode 0's whole frame: H1 = 3704 + 88 + 48, row ends 2778 + 62 and
      // + 46; the board's 15 only on boards 0x0500 to 0x0FFF.
      WindowOn(0x0300, 0, {0, 0, 0, 0}, Join<Row>({Window(48, 3840, 0, 0, 0x10, 2840, 2824), Board(3704, 2778, 6, 9)})),
      WindowOn(0x0500, 0, {0, 0, 0, 0}, Join<Row>({Window(48, 3840, 0, 0, 0x10, 2840, 2824), Board(3704, 2778, 6, 15)})),
      WindowOn(0x1000, 0, {0, 0, 0, 0}, Join<Row>({Window(48, 3840, 0, 0, 0x10, 2840, 2824), Board(3704, 2778, 6, 9)})),
      // 1008 x 1400 at (240, 100): H0 = 288, H1 = 1008 + 88 + 288 = 1384,
      // (2778 - 1400) / 4 = 344; then the speed again.
      WindowOn(0x0300, 0, {240, 100, 1248, 1500},
               Join<Row>({Window(288, 1384, 100, 344, 0x10, 1462, 1446), Board(1008, 1400, 6, 9), Line(1200)})),
      // Mode 2 is further in: H0 = x + 528, rows from y + 352; 1000 x 1500
      // at (40, 8): H1 = 1656, Y = 360, (2778 - 1500) / 4 = 319.
      WindowOn(0x0300, 2, {40, 8, 1040, 1508},
               Join<Row>({Window(568, 1656, 360, 319, 0x10, 1562, 1546), Board(1000, 1500, 6, 9)})),
      // Mode 2's whole 2760 x 2072: Y = 352, (2778 - 2072) / 4 = 176.
      WindowOn(0x0500, 2, {0, 0, 0, 0},
               Join<Row>({Window(528, 3376, 352, 176, 0x10, 2134, 2118), Board(2760, 2072, 6, 15)})),
      // Mode 1 takes 9 on every board: 4096 x 1200 at y = 100, H1 = 4096 +
      // 80 + 48, (2160 - 1200) / 4 = 240, row ends + 24 and + 16.
      WindowOn(0x0500, 1, {0, 100, 4096, 1300},
               Join<Row>({Window(48, 4224, 100, 240, 0x08, 1224, 1216), Board(4096, 1200, 6, 9)})),
      // The binned modes: the board only, y + 9, then x / 4 + 6 (+ 3 on
      // boards 0x0500 to 0x0FFF).
      WindowOn(0x0300, 4, {80, 40, 1040, 640}, Join<Row>({BinnedBoard(960, 600, 49, 26), Line(520)})),
      WindowOn(0x0500, 4, {80, 40, 1040, 640}, BinnedBoard(960, 600, 49, 23)),
      WindowOn(0x0FFF, 3, {0, 0, 0, 0}, BinnedBoard(2048, 1080, 9, 3))}},
    {kSuite, "Switches",
     {On(kUsb3, StartedAt(3, 1),
         {// The depth, then the speed (and so the exposure) again.
          {"high bit depth", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, Line(720)}), Match::Leading},
          {"stop", {Stop()}, {S(0x3033, 0x30)}}}),
      // A still starts the sensor afresh in its mode, to its settle.
      On(kUsb3, Started(3),
         {{"still", {StillResolution(4, 1, 0)},
           {S(0x3033, 0x30), P(50), B(0x2000, 4), P(10), B(0x0200, 0), P(50), S(0x3000, 0x13)}, Match::Within},
          {"still's end", {StillResolution(4, 1, 0)}, Settled(300), Match::Ending}})}},
});

// Rows to 4; columns to 24 in modes 0 and 1, to 8 else; at least 120 x
// 1392 (mode 1: 120 x 1080) grown away from the nearer edge; the binned
// modes only aligned.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3704, 2778}},
                                    {kUsb3, 0, {10, 5, 50, 205}, {0, 4, 120, 1396}},
                                    {kUsb3, 0, {3600, 2700, 3690, 2770}, {3576, 1380, 3696, 2772}},
                                    {kUsb3, 1, {100, 100, 300, 300}, {96, 100, 312, 1180}},
                                    {kUsb3, 2, {2700, 2000, 2750, 2070}, {2632, 680, 2752, 2072}},
                                    {kUsb3, 3, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kUsb3, 4, {5, 6, 50, 50}, {0, 4, 56, 52}}}}});
// clang-format on

}  // namespace mtr3cmos10290kpa_writes_test
}  // namespace vantrel::test::cases
