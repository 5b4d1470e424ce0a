// UCMOS03100KPC's writes read from its documentation, apart from the
// model's code: 'S' a sensor register (request 0x0B), 'F' a board register
// (request 0x0D), 'Q' a read of a sensor register, 'K' the board's sample
// request (0x22) with its value, 'R' the FIFO reset, 'P' a wait. The new
// board reads version word 0x0103 at open, the older one 0x0102. Started at
// speed 2 with the exposure at its default 10,000 us, real time off.
#include "models_group11/sensor_3100_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpc_writes_test {

using namespace sensor3100rows;  // NOLINT: the shared rows

constexpr uint16_t kKpc = 0x13C3, kNew = 0x0103, kOlder = 0x0102;
const char kSuite[] = "Ucmos03100kpcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Rows Join(std::initializer_list<Rows> parts) {
  Rows out;
  for (const Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Rows kFlush = {F(0xB200, 1), P(1), {'R', 0, 0}, P(30), F(0xB200, 0), P(1)};

// clang-format off
const Rows kStandby = {S(0x3000, 0x01), S(0x3005, 0x02), S(0x3006, 0x00), S(0x3007, 0x40), S(0x3008, 0x01),
                       S(0x3009, 0x02), S(0x300A, 0x00), S(0x300B, 0x00), S(0x3010, 0x01)};
// The mode program's 27 pairs.
const Rows kModes = {
    S(0x3007, 0x40), S(0x3130, 0x4D), S(0x31EB, 0x44), S(0x351C, 0x10), S(0x351D, 0x06), S(0x3540, 0x03),
    S(0x3541, 0x08), S(0x3524, 0x6F), S(0x3525, 0x00), S(0x3528, 0x57), S(0x3529, 0x00), S(0x352A, 0x2F),
    S(0x352B, 0x00), S(0x352C, 0x2F), S(0x352D, 0x00), S(0x352E, 0x2F), S(0x352F, 0x00), S(0x3530, 0xBF),
    S(0x3531, 0x00), S(0x3532, 0x2F), S(0x3533, 0x00), S(0x3536, 0x27), S(0x3537, 0x00), S(0x3580, 0x0F),
    S(0x3581, 0x00), S(0x3586, 0x37), S(0x3587, 0x00)};
const Rows kClockNew = {S(0x3061, 0xB1), S(0x3062, 0x00), S(0x316C, 0x2C), S(0x316D, 0x09), S(0x3170, 0x60),
                        S(0x3171, 0x18), S(0x3516, 0x00), S(0x3517, 0x1B), P(10)};
const Rows kClockOlder = {S(0x3061, 0x31), S(0x3062, 0x00), S(0x306C, 0x2C), S(0x306D, 0x09), S(0x3170, 0x60),
                          S(0x3171, 0x1A), S(0x3516, 0x00), S(0x3517, 0x1B), P(10)};
const Rows kRunNew = {S(0x3000, 0), P(25), S(0x3044, 0xE5), P(20), S(0x3044, 0xA5)};
const Rows kRunOlder = {S(0x3044, 0x02), S(0x3504, 0x0C), S(0x3505, 0x0C), S(0x350B, 0x01), S(0x3000, 0x00)};
// clang-format on

// Before each line length: real time off, then N = h x (w / 8) in three fields.
Rows Line(uint32_t w, uint32_t h, uint32_t line) {
  const uint32_t n = h * (w / 8);
  return {F(0xB600, 1), F(0x5A00, n & 0x1F), F(0x5C00, (n >> 5) & 0xFFFF), F(0x5E00, n >> 21), F(0x8000, line)};
}
// The sensor window (rows ys, vsize; columns xs, hsize) through the hold,
// then the board's crop of w / 4 by h from row `top`.
Rows Window(uint8_t gap, uint32_t ys, uint32_t vsize, uint32_t xs, uint32_t hsize, uint32_t w, uint32_t h,
            uint32_t top) {
  return {S(0x3001, 1),
          S(0x3036, gap),
          S(0x3038, ys & 0xFF),
          S(0x3039, (ys >> 8) & 7),
          S(0x303A, vsize & 0xFF),
          S(0x303B, (vsize >> 8) & 7),
          S(0x303C, xs & 0xFF),
          S(0x303D, (xs >> 8) & 0x0F),
          S(0x303E, hsize & 0xFF),
          S(0x303F, (hsize >> 8) & 0x0F),
          F(0xA200, w >> 2),
          F(0xA400, h),
          F(0xA600, 0),
          F(0xA800, top),
          S(0x3001, 0)};
}

// The start-up: the identifier read (answered), the reset, the board's
// clock rows, the analogue pairs, the sample request, standby, a flush; the
// readout mode with its window, line and exposure, a flush and readout mode
// `readout`; the board's run rows and the gate.
Rows StartUp(const Rows& clock, const Rows& window, const Rows& line, const Rows& exposure, uint32_t readout,
             const Rows& run) {
  return Join({{{'Q', 0x3016, 0}, S(0x3003, 1), P(10)},
               clock,
               kAnalog,
               {{'K', 0, 1}},
               kStandby,
               kFlush,
               kModes,
               window,
               line,
               exposure,
               kFlush,
               {F(0x2000, readout)},
               run,
               {F(0x0A00, 0), F(0x0A00, 0xFFFF)}});
}
// New board at 2048 x 1536, speed 2: line 1336; 10,000 us is trunc(10000 x
// 27 / 1336 + 0.5) = 202 lines, VMAX 1536 + 145 = 1681, SHS 1479. The
// window from row and column 8, ten rows more (1546).
const Rows kStartNew = StartUp(kClockNew, Window(0x1A, 8, 1546, 8, 2048, 2048, 1536, 27), Line(2048, 1536, 1336),
                               Exposure(1681, 1479), 0, kRunNew);
// Older board at 1024 x 768, speed 2: line 550; the sensor window twice the
// size from 2 x 0 + 8 (1536 rows, 2048 columns), the crop from row 6;
// N = 768 x 128 = 98,304; 10,000 us is trunc(10000 x 27 / 550 + 0.5) = 491
// lines, VMAX 2 x 768 + 145 = 1681, SHS 1190; readout mode 2.
const Rows kStartOlderBinned = StartUp(kClockOlder, Window(0x18, 8, 1536, 8, 2048, 1024, 768, 6), Line(1024, 768, 550),
                                       Exposure(1681, 1190), 2, kRunOlder);

const Step kStarted[] = {Open(), Size(0), Start(0)};
std::vector<Step> Started() { return {std::begin(kStarted), std::end(kStarted)}; }
std::vector<Step> StartedBinned() { return {Open(), Size(1), Start(1)}; }

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {{kKpc, {Open(), Size(0)}, {{"new board", {Start(0)}, kStartNew, Match::Within}}, Reader::CmosFpga, kNew},
      {kKpc, {Open(), Size(1)}, {{"older board binned", {Start(1)}, kStartOlderBinned, Match::Within}},
       Reader::CmosFpga, kOlder},
      // A sensor whose reads all fail never answers 0x0900: no start-up.
      {kKpc, {Open(), Size(0)},
       {{"sensor silent", {FailWrites(0x3016, 1000), Returns(kFailed, Start(0))}, {S(0x3003, 0)}, Match::Last}},
       Reader::CmosFpga, kNew}}},
    {kSuite, "Exposure",
     {// Line 5220: 10,000 us is 52 lines (SHS 1681 - 52); 105 us is 1 line.
      // Line 1336: 15 s is 303,144 lines, the frame 303,154 (0x4A032), SHS 10.
      {kKpc, Started(),
       {{"speed 0", {SetSpeed(0)}, Line(2048, 1536, 5220)},
        {"10 ms", {ExpoTime(10000)}, Exposure(1681, 1629)},
        {"shortest", {ExpoTime(105)}, Exposure(1681, 1680)},
        {"speed 2", {SetSpeed(2)}, Line(2048, 1536, 1336)},
        {"longest", {ExpoTime(15000000)}, Exposure(303154, 10)}},
       Reader::CmosFpga, kNew},
      // 1024 x 768: VMAX again 2 x 768 + 145; line 2136 at speed 0: 126 lines.
      {kKpc, StartedBinned(),
       {{"binned speed 0", {SetSpeed(0)}, Line(1024, 768, 2136)},
        {"binned 10 ms", {ExpoTime(10000)}, Exposure(1681, 1555)}},
       Reader::CmosFpga, kNew}}},
    {kSuite, "Speed",
     // Speed 1 at 2048 x 1536: 2760 on the older board, 2672 on the new; at 1024 x 768 1100 and 1068.
     {{kKpc, Started(), {{"older", {SetSpeed(1)}, Line(2048, 1536, 2760)}}, Reader::CmosFpga, kOlder},
      {kKpc, Started(), {{"new", {SetSpeed(1)}, Line(2048, 1536, 2672)}}, Reader::CmosFpga, kNew},
      {kKpc, StartedBinned(), {{"older binned", {SetSpeed(1)}, Line(1024, 768, 1100)}}, Reader::CmosFpga, kOlder},
      {kKpc, StartedBinned(), {{"new binned", {SetSpeed(1)}, Line(1024, 768, 1068)}}, Reader::CmosFpga, kNew}}},
    {kSuite, "Gain",
     // trunc(200 x log10(g / 100)): 0, 60, 339 (0x153).
     {{kKpc, Started(),
       {{"unity", {ExpoGain(100)}, {S(0x3001, 1), S(0x3014, 0), S(0x3015, 0), S(0x3001, 0)}},
        {"double", {ExpoGain(200)}, {S(0x3001, 1), S(0x3014, 60), S(0x3015, 0), S(0x3001, 0)}},
        {"most", {ExpoGain(5000)}, {S(0x3001, 1), S(0x3014, 0x53), S(0x3015, 1), S(0x3001, 0)}}},
       Reader::CmosFpga, kNew}}},
    {kSuite, "WindowAndStop",
     // 368 x 304 from (96, 0) at speed 2: rows from 8, 314 of them; columns
     // from 104; N = 304 x 46 = 13,984; 202 lines of a 449-line frame.
     {{kKpc, Started(),
       {{"region", {WriteRoi(96, 0, 464, 304)},
         Join({Window(0x1A, 8, 314, 104, 368, 368, 304, 27), Line(368, 304, 1336), Exposure(449, 247), kFlush})},
        {"stop", {Stop()}, {F(0x0A00, 0), F(0x0A00, 0), S(0x3003, 1), P(10)}}},
       Reader::CmosFpga, kNew},
      // Older board, the binned region 368 x 304 from (16, 32): rows from 72
      // (608 of them), columns from 40 (736); the crop from row 6.
      {kKpc, StartedBinned(),
       {{"binned region", {WriteRoi(16, 32, 384, 336)},
         Join({Window(0x18, 72, 608, 40, 736, 368, 304, 6), Line(368, 304, 550)}), Match::Leading}},
       Reader::CmosFpga, kOlder}}},
    {kSuite, "StillSwitch",
     // To 1024 x 768 on the new board: gate, flush, 10 ms, the mode program
     // at the binned window (1546 rows from 8, 2048 columns from 8, crop
     // from row 15), line 544: 496 lines, SHS 1185; readout mode 2, the gate
     // again and 200 ms.
     {{kKpc, Started(),
       {{"to binned", {StillResolution(1, 1, 1)},
         Join({{F(0x0A00, 0), F(0x0A00, 0)}, kFlush, {P(10)}, kModes, Window(0x1A, 8, 1546, 8, 2048, 1024, 768, 15),
               Line(1024, 768, 544), Exposure(1681, 1185), kFlush, {F(0x2000, 2), F(0x0A00, 0), F(0x0A00, 0xFFFF),
               P(200)}}),
         Match::Within}},
       Reader::CmosFpga, kNew}}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// All zero: the whole resolution.
      {kKpc, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
      {kKpc, 1, {0, 0, 0, 0}, {0, 0, 1024, 768}},
      // Edges to 16; at least 368 wide and 304 high.
      {kKpc, 0, {100, 11, 300, 41}, {96, 0, 464, 304}},
      // Near the far corner it grows left and up instead.
      {kKpc, 0, {2000, 1500, 2048, 1536}, {1680, 1232, 2048, 1536}}}},
});

}  // namespace ucmos03100kpc_writes_test
}  // namespace vantrel::test::cases
