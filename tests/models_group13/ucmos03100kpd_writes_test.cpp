// UCMOS03100KPD's writes read from its documentation, apart from the
// model's code: 'S' a sensor register (request 0x0B), 'F' a board register
// (request 0x0D), 'Q' a read of a sensor register, 'P' a wait. The new board
// reads version word 0x0103 at open, the older one 0x0102. Started at speed
// 2 with the exposure at its default 10,000 us, real time off. The programs
// it shares with UCMOS03100KPC are checked whole there; here the rows where
// the two boards differ and the arithmetic of the edges.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpd_writes_test {

constexpr uint16_t kKpd = 0x1430, kNew = 0x0103, kOlder = 0x0102;
const char kSuite[] = "Ucmos03100kpdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Rows Join(std::initializer_list<Rows> parts) {
  Rows out;
  for (const Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Exposure as frame length `frame` and shutter offset `shs`.
Rows Exposure(uint32_t frame, uint32_t shs) {
  return {S(0x3001, 1),          F(0x4000, frame >> 16),       F(0x5000, frame & 0xFFFF),
          S(0x301E, shs & 0xFF), S(0x301F, (shs >> 8) & 0xFF), S(0x3020, (shs >> 16) & 1),
          S(0x3001, 0)};
}
// Frame memory on, P = (w / 8) x h in three fields, then the line length.
Rows Line(uint32_t w, uint32_t h, uint32_t line) {
  const uint32_t n = (w / 8) * h;
  return {F(0xB600, 1), F(0x5A00, n & 0x1F), F(0x5C00, (n >> 5) & 0xFFFF), F(0x5E00, n >> 21), F(0x8000, line)};
}
// The sensor window through the hold, the board's crop from row `top`.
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

std::vector<Step> Started() { return {Open(), Size(0), Start(0)}; }
std::vector<Step> StartedBinned() { return {Open(), Size(1), Start(1)}; }

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // The new board's clock rows settle 10 ms before the 82 analogue pairs;
     // the older board's go straight on. Its run rows end with standby off
     // and the gate opens.
     {{kKpd, {Open(), Size(0)},
       {{"new clock", {Start(0)},
         {S(0x3061, 0xB1), S(0x3062, 0x00), S(0x316C, 0x2C), S(0x316D, 0x09), S(0x3170, 0x60), S(0x3171, 0x18),
          S(0x3516, 0x00), S(0x3517, 0x1B), P(10), S(0x3012, 0x0E)}, Match::Within}},
       Reader::CmosFpga, kNew},
      {kKpd, {Open(), Size(0)},
       {{"older clock", {Start(0)},
         {S(0x3061, 0x31), S(0x3062, 0x00), S(0x306C, 0x2C), S(0x306D, 0x09), S(0x3170, 0x60), S(0x3171, 0x1A),
          S(0x3516, 0x00), S(0x3517, 0x1B), S(0x3012, 0x0E)}, Match::Within}},
       Reader::CmosFpga, kOlder},
      // New board at 2048 x 1536, speed 2: line 1336; 10,000 us is
      // trunc(10000 x 27 / 1336 + 0.5) = 202 lines, frame 1536 + 145 = 1681,
      // shutter 1479; the window from (8, 8), 1536 + 10 rows; P = 256 x 1536
      // = 393,216: 0, 12288, 0.
      {kKpd, {Open(), Size(0)},
       {{"new window", {Start(0)},
         Join({Window(26, 8, 1546, 8, 2048, 2048, 1536, 27), Line(2048, 1536, 1336), Exposure(1681, 1479)}),
         Match::Within}},
       Reader::CmosFpga, kNew},
      // Older board at 1024 x 768, speed 2: line 550; the sensor window from
      // 2 x 4 = 8, 2 x 768 rows and 2 x 1024 columns, the crop from row 6;
      // 10,000 us is trunc(490.9 + 0.5) = 491 lines, frame 2 x 768 + 145 =
      // 1681, shutter 1190; readout mode 2, the older run rows, the gate.
      {kKpd, {Open(), Size(1)},
       {{"older binned", {Start(1)},
         Join({Window(24, 8, 1536, 8, 2048, 1024, 768, 6), Line(1024, 768, 550), Exposure(1681, 1190)}),
         Match::Within},
        {"older binned run", {Start(1)},
         {F(0x2000, 2), S(0x3044, 0x02), S(0x3504, 0x0C), S(0x3505, 0x0C), S(0x350B, 0x01), S(0x3000, 0x00),
          F(0x0A00, 0), F(0x0A00, 0xFFFF)}, Match::Ending}},
       Reader::CmosFpga, kOlder},
      // A sensor that never answers 0x0900 fails the start-up after the poll:
      // nothing after it is written.
      {kKpd, {Open(), Size(0)},
       {{"sensor silent", {FailWrites(0x3016, 1000), Returns(kFailed, Start(0))}, {S(0x3003, 0)}, Match::Last},
        {"sensor silent gate", {FailWrites(0x3016, 1000), Returns(kFailed, Start(0))}, {F(0x0A00, 0)},
         Match::Last}},
       Reader::CmosFpga, kNew}}},
    {kSuite, "Exposure",
     // Exposure 0 is 1 line: frame 1681, shutter 1680. Line 5220: 1 s is
     // trunc(5172.41 + 0.5) = 5172 lines, frame 5182, shutter 10.
     {{kKpd, Started(),
       {{"zero", {ExpoTime(0)}, Exposure(1681, 1680)},
        {"speed 0", {SetSpeed(0)}, Line(2048, 1536, 5220)},
        {"one second", {ExpoTime(1000000)}, Exposure(5182, 10)}},
       Reader::CmosFpga, kNew}}},
    {kSuite, "Speed",
     // Speed 1 at 1024 x 768: 1068 from version 0x0103, 1100 below; at
     // 2048 x 1536 2672 and 2760.
     {{kKpd, StartedBinned(), {{"new binned", {SetSpeed(1)}, Line(1024, 768, 1068)}}, Reader::CmosFpga, kNew},
      {kKpd, StartedBinned(), {{"older binned", {SetSpeed(1)}, Line(1024, 768, 1100)}}, Reader::CmosFpga, kOlder},
      {kKpd, Started(), {{"new", {SetSpeed(1)}, Line(2048, 1536, 2672)}}, Reader::CmosFpga, kNew},
      {kKpd, Started(), {{"older", {SetSpeed(1)}, Line(2048, 1536, 2760)}}, Reader::CmosFpga, kOlder}}},
    {kSuite, "Gain",
     // trunc(200 x log10(g x 0.01)): 0, 60, 200.
     {{kKpd, Started(),
       {{"unity", {ExpoGain(100)}, {S(0x3001, 1), S(0x3014, 0), S(0x3015, 0), S(0x3001, 0)}},
        {"double", {ExpoGain(200)}, {S(0x3001, 1), S(0x3014, 60), S(0x3015, 0), S(0x3001, 0)}},
        {"tenfold", {ExpoGain(1000)}, {S(0x3001, 1), S(0x3014, 200), S(0x3015, 0), S(0x3001, 0)}}},
       Reader::CmosFpga, kNew}}},
    {kSuite, "Stop",
     {{kKpd, Started(), {{"stop", {Stop()}, {F(0x0A00, 0), F(0x0A00, 0), S(0x3003, 1), P(10)}}},
       Reader::CmosFpga, kNew}}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// The smallest region, 368 x 304.
      {kKpd, 0, {10, 10, 100, 100}, {0, 0, 368, 304}},
      {kKpd, 1, {0, 0, 0, 0}, {0, 0, 1024, 768}}}},
});

}  // namespace ucmos03100kpd_writes_test
}  // namespace vantrel::test::cases
