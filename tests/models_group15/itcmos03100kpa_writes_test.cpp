// ITCMOS03100KPA's writes read from its documentation, apart from the
// model's code: 'S' a sensor register (request 0x0B), 'F' a board register
// (request 0x0D), 'Q' a read of a sensor register, 'K' the board's sample
// request (0x22) with its index and value, 'I' a step of the frame engine,
// 'R' the FIFO reset, 'P' a wait. Started at speed 2 with the exposure at its
// default 10,000 us; a line lasts `line` clocks of 27 MHz.
#include "models_group11/sensor_3100_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos03100kpa_writes_test {

using namespace sensor3100rows;  // NOLINT: the shared rows

constexpr uint16_t kKpa = 0x10B9;
const char kSuite[] = "Itcmos03100kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

Rows Join(std::initializer_list<Rows> parts) {
  Rows out;
  for (const Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The transport's frame-memory flush: 0xB200 through the register write
// (request 0x0B), not the board's 0x0D.
const Rows kFlush = {S(0xB200, 1), P(1), {'R', 0, 0}, P(30), S(0xB200, 0), P(1)};

// clang-format off
const Rows kClock = {S(0x3061, 0xB1), S(0x3062, 0x00), S(0x316C, 0x2C), S(0x316D, 0x09), S(0x3170, 0x60),
                     S(0x3171, 0x18), S(0x3516, 0x00), S(0x3517, 0x1B), P(10)};
const Rows kStandby = {S(0x3000, 0x01), S(0x3005, 0x02), S(0x3006, 0x00), S(0x3007, 0x40), S(0x3008, 0x01),
                       S(0x3009, 0x00), S(0x300A, 0x00), S(0x300B, 0x00), S(0x3010, 0x01)};
// The readout mode's 27 pairs.
const Rows kModes = {
    S(0x3007, 0x40), S(0x3130, 0x89), S(0x31EB, 0x80), S(0x351C, 0x10), S(0x351D, 0x06), S(0x3540, 0x03),
    S(0x3541, 0x08), S(0x3524, 0x6F), S(0x3525, 0x00), S(0x3528, 0x57), S(0x3529, 0x00), S(0x352A, 0x2F),
    S(0x352B, 0x00), S(0x352C, 0x2F), S(0x352D, 0x00), S(0x352E, 0x2F), S(0x352F, 0x00), S(0x3530, 0xBF),
    S(0x3531, 0x00), S(0x3532, 0x2F), S(0x3533, 0x00), S(0x3536, 0x27), S(0x3537, 0x00), S(0x3580, 0x0F),
    S(0x3581, 0x00), S(0x3586, 0x37), S(0x3587, 0x00)};
const Rows kRun = {S(0x3000, 0), P(25), S(0x3044, 0xF5), P(20), S(0x3044, 0xB5)};
// The board's binning of readout modes 0, 1 and 2.
const Rows kBin[] = {{F(0x2000, 0)},
                     {F(0xAA00, 2), F(0xAC00, 2), F(0x2000, 1)},
                     {F(0xAA00, 2), F(0xAC00, 2), F(0x2000, 2)}};
// clang-format on

// The sensor window through the hold (rows from v, h of them; columns from
// x, w of them), then the board's w / 4 by h, its packing and delay, the
// release and the line length.
Rows Window(uint32_t v, uint32_t h, uint32_t x, uint32_t w, uint32_t width, uint32_t height, uint32_t packing,
            uint32_t delay, uint32_t line) {
  return {S(0x3001, 1),          S(0x3036, 0x1A),
          S(0x3038, v & 0xFF),   S(0x3039, (v >> 8) & 7),
          S(0x303A, h & 0xFF),   S(0x303B, (h >> 8) & 7),
          S(0x303C, x & 0xFF),   S(0x303D, (x >> 8) & 0x0F),
          S(0x303E, w & 0xFF),   S(0x303F, (w >> 8) & 0x0F),
          F(0xA200, width >> 2), F(0xA400, height),
          F(0xA600, packing),    F(0xA800, delay),
          S(0x3001, 0),          F(0x8000, line)};
}
// The whole window of each readout mode at speed 2 with 10,000 us:
// mode 0: rows 8 + 1546, columns 8 + 2056; line 1400, trunc(270000 / 1400
//   + 0.5) = 193 lines of 1536 + 145 = 1681, SHS 1488.
// mode 1: 2 x 768 + 10 = 1546 rows, 2 x 1024 + 8 = 2056 columns; line 360,
//   750 lines of 2 x 768 + 145 = 1681, SHS 931.
// mode 2: 3 x 510 + 10 = 1540 rows from 8, 3 x 680 + 22 = 2062 columns from
//   12; line 170, trunc(1588.2 + 0.5) = 1588 lines of 3 x 510 + 145 = 1675,
//   SHS 87.
Rows WholeMode(int mode) {
  switch (mode) {
    case 0:
      return Join({Window(8, 1546, 8, 2056, 2048, 1536, 1, 24, 1400), Exposure(1681, 1488), kBin[0]});
    case 1:
      return Join({Window(8, 1546, 8, 2056, 1024, 768, 1, 12, 360), Exposure(1681, 931), kBin[1]});
    default:
      return Join({Window(8, 1540, 12, 2062, 680, 510, 2, 8, 170), Exposure(1675, 87), kBin[2]});
  }
}

// The start-up: the sensor's ready value read, the reset, the clock rows,
// the analogue pairs, the sample request, standby, a flush, the readout
// mode, the run rows and the gate.
Rows StartUp(int mode) {
  return Join({{{'Q', 0x123B, 0}, S(0x3003, 1), P(10)},
               kClock,
               kAnalog,
               {{'K', 0, 1}},
               kStandby,
               kFlush,
               kModes,
               WholeMode(mode),
               kRun,
               {F(0x0A00, 0), F(0x0A00, 0xFFFF)}});
}

// The ready value's 30 tries, 30 ms after each but the last; the transport
// sends each failing read a second time.
Rows SilentPoll() {
  Rows rows;
  for (int i = 0; i < 30; ++i) {
    rows.push_back({'Q', 0x123B, 0});
    rows.push_back({'Q', 0x123B, 0});
    if (i < 29) rows.push_back(P(30));
  }
  return rows;
}

std::vector<Step> Started(int res = 0) { return {Open(), Size(res), Start(res)}; }

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {{kKpa, {Open(), Size(0)}, {{"whole", {Start(0)}, StartUp(0), Match::Within}}, Reader::CmosFpgaEngine},
      {kKpa, {Open(), Size(1)}, {{"binned 2", {Start(1)}, StartUp(1), Match::Within}}, Reader::CmosFpgaEngine},
      {kKpa, {Open(), Size(2)}, {{"binned 3", {Start(2)}, StartUp(2), Match::Within}}, Reader::CmosFpgaEngine},
      // A sensor that never answers 0x0900 fails the start-up after 30
      // reads 30 ms apart, before any write.
      {kKpa, {Open(), Size(0)},
       {{"sensor silent", {FailWrites(0x123B, 1000), Returns(kFailed, Start(0))}, {S(0x3003, 0)}, Match::Last},
        {"thirty tries", {FailWrites(0x123B, 1000), Returns(kFailed, Start(0))}, SilentPoll()}},
       Reader::CmosFpgaEngine}}},
    // The shutter's three registers (bit 16 in 0x3020) and the frame's two
    // words: SHS = VMAX - lines while lines < VMAX - 10, else VMAX = lines
    // + 10 and SHS = 10. Line 1400 unless named.
    {kSuite, "Shutter",
     {{kKpa, Started(),
       {// 1000 us: trunc(19.29 + 0.5) = 19 lines, SHS 1662 (0x67E).
        {"1 ms", {ExpoTime(1000)}, Exposure(1681, 1662)},
        // 105 us: 2 lines, SHS 1679.
        {"shortest", {ExpoTime(105)}, Exposure(1681, 1679)},
        // 86,593 us: 1670 lines, the last below 1671: SHS 11.
        {"last within", {ExpoTime(86593)}, Exposure(1681, 11)},
        // 86,645 us: 1671 lines, VMAX 1681 again, SHS 10.
        {"first stretched", {ExpoTime(86645)}, Exposure(1681, 10)},
        // 15 s: 289,286 lines, VMAX 289,296 (0x46A10), SHS 10.
        {"longest", {ExpoTime(15000000)}, Exposure(289296, 10)},
        // Line 5600 at speed 0: 10,000 us is trunc(48.2 + 0.5) = 48 lines, SHS 1633.
        {"speed 0", {SetSpeed(0), ExpoTime(10000)}, Join({{F(0x8000, 5600)}, Exposure(1681, 1633)})}},
       Reader::CmosFpgaEngine}}},
    {kSuite, "Speed",
     // Line by speed and readout mode; speed 3 takes speed 2's.
     {{kKpa, Started(),
       {{"speed 0", {SetSpeed(0)}, {F(0x8000, 5600)}}, {"speed 1", {SetSpeed(1)}, {F(0x8000, 2800)}},
        {"speed 3", {SetSpeed(3)}, {F(0x8000, 1400)}}},
       Reader::CmosFpgaEngine, 0},
      {kKpa, Started(1),
       {{"binned 2 speed 0", {SetSpeed(0)}, {F(0x8000, 1440)}}, {"binned 2 speed 1", {SetSpeed(1)}, {F(0x8000, 720)}}},
       Reader::CmosFpgaEngine},
      {kKpa, Started(2),
       {{"binned 3 speed 0", {SetSpeed(0)}, {F(0x8000, 680)}}, {"binned 3 speed 1", {SetSpeed(1)}, {F(0x8000, 340)}}},
       Reader::CmosFpgaEngine}}},
    {kSuite, "Gain",
     // trunc(200 x log10(g / 100)): 0, 60, 339 (0x153).
     {{kKpa, Started(),
       {{"unity", {ExpoGain(100)}, {S(0x3001, 1), S(0x3014, 0), S(0x3015, 0), S(0x3001, 0)}},
        {"double", {ExpoGain(200)}, {S(0x3001, 1), S(0x3014, 60), S(0x3015, 0), S(0x3001, 0)}},
        {"most", {ExpoGain(5000)}, {S(0x3001, 1), S(0x3014, 0x53), S(0x3015, 1), S(0x3001, 0)}}},
       Reader::CmosFpgaEngine}}},
    {kSuite, "WindowAndStop",
     // 368 x 304 from (96, 0): rows from 8, 314 of them; columns from 104,
     // 376 of them; 193 lines of a 449-line frame, SHS 256.
     {{kKpa, Started(),
       {{"region", {WriteRoi(96, 0, 464, 304)},
         Join({Window(8, 314, 104, 376, 368, 304, 1, 24, 1400), Exposure(449, 256)})},
        {"stop", {Stop()}, {F(0x0A00, 0), F(0x0A00, 0), S(0x3003, 1), P(10)}}},
       Reader::CmosFpgaEngine},
      // Binned 3: 200 x 200 from (40, 20): rows from 68 (610), columns from
      // 132 (622); 1588 lines stretch the 745-line frame to 1598.
      {kKpa, Started(2),
       {{"binned 3 region", {WriteRoi(40, 20, 240, 220)},
         Join({Window(68, 610, 132, 622, 200, 200, 2, 8, 170), Exposure(1598, 10)})}},
       Reader::CmosFpgaEngine}}},
    {kSuite, "Trigger",
     {{kKpa, Started(),
       {{"free run", {Trigger(0xFFFF)}, {F(0x0A00, 0xFFFF)}},
        {"three frames", {Trigger(3)}, {F(0x0A00, 0), F(0x0A00, 3)}},
        {"stop frames", {Trigger(0)}, {I(0), P(10), F(0x0A00, 0), I(3), P(10)}},
        // A failed gate inside the frame engine's stop still starts it
        // again, and is the result.
        {"stop fails at the gate", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))}, {I(0), P(10), I(3)}},
        {"trigger mode", {TriggerMode(1)},
         {I(0), P(10), I(0), P(10), F(0x0A00, 0), I(3), P(10), I(3), {'R', 0, 0}, P(30)}},
        {"video", {TriggerMode(0)}, {I(0), P(10), F(0x0A00, 0xFFFF), I(3), {'R', 0, 0}, P(30)}}},
       Reader::CmosFpgaEngine}}},
    {kSuite, "StillSwitch",
     // To 1024 x 768: the gate closed twice, a flush, 10 ms, the readout
     // mode of the binned resolution, the gate again and 200 ms.
     {{kKpa, Started(),
       {{"to binned 2", {StillResolution(1, 1, 1)},
         Join({{F(0x0A00, 0), F(0x0A00, 0)}, kFlush, {P(10)}, kModes, WholeMode(1),
               {F(0x0A00, 0), F(0x0A00, 0xFFFF), P(200)}}),
         Match::Within}},
       Reader::CmosFpgaEngine}}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// All zero: the whole resolution.
      {kKpa, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
      {kKpa, 2, {0, 0, 0, 0}, {0, 0, 680, 510}},
      // Edges to 4 and 2; at least 128 x 128.
      {kKpa, 0, {5, 5, 10, 10}, {4, 4, 132, 132}},
      {kKpa, 0, {3, 7, 201, 301}, {0, 6, 204, 302}},
      // Near the far corner it grows left and up instead.
      {kKpa, 0, {2000, 1500, 2048, 1536}, {1920, 1408, 2048, 1536}},
      {kKpa, 1, {1000, 700, 1024, 768}, {896, 640, 1024, 768}}}},
});

}  // namespace itcmos03100kpa_writes_test
}  // namespace vantrel::test::cases
