// MTR3CMOS06290KPB's writes read from its documentation, apart from the
// model's code: the sensor keeps the frame length (0x302C-0x302E) and the
// line length (0x302F/0x3030) itself, written through the board's I2C
// master ('S'); board registers one at a time ('B'). The USB 3 row at
// speed 2 with 8-bit samples (line 1680 clocks full, 840 binned) and the
// default exposure of 94 ms, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos06290kpb_writes_test {

constexpr uint16_t kUsb3 = 0x4000, kUsb2 = 0x4001;
const char kSuite[] = "Mtr3cmos06290kpbWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// Held by 0x3007: VMAX in 0x302C-0x302E (17 bits), SHS in 0x3034-0x3036.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3007, 1),          S(0x302C, vmax & 0xFF),     S(0x302D, vmax >> 8 & 0xFF), S(0x302E, vmax >> 16 & 1),
          S(0x3034, shs & 0xFF), S(0x3035, shs >> 8 & 0xFF), S(0x3036, shs >> 16 & 1),    S(0x3007, 0)};
}
Rows Line(uint32_t clocks) { return {S(0x3007, 1), S(0x302F, clocks & 0xFF), S(0x3030, clocks >> 8), S(0x3007, 0)}; }
Rows Gain(uint16_t code) { return {S(0x3007, 1), S(0x301F, code & 0xFF), S(0x3020, code >> 8 & 1), S(0x3007, 0)}; }

// 94 ms full at 1680 clocks: trunc(94000 x 54.6 / 1680) = 3055 lines, past
// 2145 - 7: SHS 8 and VMAX 3063.
const Rows kExposureFull94ms = Exposure(8, 3063);
// Binned at 840: trunc(94000 x 54.6 / 1680) = 3055, counted twice: 6110,
// VMAX 6118.
const Rows kExposureBinned94ms = Exposure(8, 6118);

// The hold, the board's mode and the sensor's frame length of the mode
// (2145 = 0x861 full, 2520 = 0x9D8 binned), the depth, the readout table.
Rows ModeRows(uint16_t mode) {
  const bool b = mode == 1;
  return {S(0x3007, 1),
          B(0x2000, mode),
          P(10),
          S(0x302C, b ? 0xD8 : 0x61),
          S(0x302D, b ? 0x09 : 0x08),
          S(0x302E, 0),
          B(0x0200, 0),
          S(0x3004, 1),
          S(0x300D, b ? 5 : 2),
          S(0x3059, 0x12),
          S(0x300E, b ? 0x23 : 0),
          S(0x300F, 2),
          S(0x3010, b ? 1 : 0),
          S(0x3066, 6),
          S(0x3101, b ? 0x31 : 0x30)};
}
const Rows kLevels = {S(0x305C, 0x30), S(0x305B, 0x30), S(0x301B, 0x1E), S(0x3015, 0), S(0x3016, 0)};
const Rows kRun = {S(0x305E, 0x0A), S(0x3000, 6), P(3), S(0x3000, 0), P(25), S(0x3008, 0)};

// (After the board's reset and the sensor's identifier) the standby with
// the first set-up rows and the last (not known here, so never sent: their
// 5 ms pauses stay), the mode, the levels, the speed with the exposure,
// the release of the hold and the sensor's restart.
Rows StartRows(uint16_t mode, uint32_t line, const Rows& exposure) {
  return Join<Row>(
      {{S(0x3009, 1), P(20), P(5), P(5)}, ModeRows(mode), kLevels, Line(line), exposure, {S(0x3007, 0)}, kRun});
}

Camera Speed(uint16_t pid, int64_t res, int64_t format, int64_t level, uint32_t line) {
  return {pid,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, Line(line)}}};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kUsb3, StartRows(0, 1680, kExposureFull94ms), 0)}},
    {kSuite, "StartUpBinned", {StartUp(kUsb3, StartRows(1, 840, kExposureBinned94ms), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           // trunc(244 x 54.6 / 1680) = 7 lines: SHS 2145 - 7.
           {"244 us", {ExpoTime(244)}, Exposure(2138, 2145)},
           // 65784 us: 2137.98 -> 2137 lines, below 2138: SHS 8 in the
           // frame of 2145.
           {"2137 lines", {ExpoTime(65784)}, Exposure(8, 2145)},
           // 65785 us: 2138 lines reach 2145 - 7: the frame lines + 8.
           {"2138 lines", {ExpoTime(65785)}, Exposure(8, 2146)},
           // 4.1 s: 133250 lines, past 0x1FFF7: the frame held at 0x1FFFF.
           {"17 bits", {ExpoTime(4100000)}, Exposure(8, 0x1FFFF)},
       }},
      // At level 0 (3360 clocks) 2 s is 32500 lines: VMAX 32508.
      {kUsb3, Started(), {{"2 s", {SetSpeed(0), ExpoTime(2000000)}, Exposure(8, 32508), Match::Ending}}},
      // Binned at 840: trunc(244 x 54.6 / 1680) = 7, twice: 14, SHS 2506.
      {kUsb3, Started(1), {{"binned 244 us", {ExpoTime(244)}, Exposure(2506, 2520)}}}}},
    // trunc((20 log10(14.2) - 3) x 10) = 200, as the monochrome sibling.
    {kSuite, "Gain", {{kUsb3, Started(), {{"1000", {ExpoGain(1000)}, Gain(200)}}}}},
    {kSuite,
     "Speed",
     {
         Speed(kUsb3, 0, k8, 0, 3360), Speed(kUsb3, 0, k14, 1, 3360),  // wide samples on the fast link, full frame
         Speed(kUsb3, 1, k14, 0, 1680),                                // binned: the same at either width
         Speed(kUsb3, 0, k8, 3, 3750),                                 // any other level
         Speed(kUsb2, 0, k14, 1, 17640),                               // 8820 doubled for wide samples
         Speed(kUsb2, 1, k8, 2, 1680), Speed(kUsb2, 0, k14, 3, 7500),  // the slow link doubles any level's line
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {// Into the binned still: the mode at speed 0 (1680 clocks binned),
        // 5 ms, 94 ms in its lines: trunc(94000 x 54.6 / 3360) = 1527,
        // twice 3054: VMAX 3062.
        {"to binned",
         {StillResolution(1, 1, 0)},
         Join<Row>({ModeRows(1), kLevels, {S(0x3007, 0)}, Line(1680), {P(5)}, Exposure(8, 3062), kRun})},
        // Back: the user's speed 2 and its exposure again.
        {"back to full",
         {StillResolution(0, 0, 0)},
         Join<Row>({ModeRows(0), kLevels, {S(0x3007, 0)}, Line(1680), kExposureFull94ms, kRun})}}}}},
    // The standby with the first set-up rows, as at a start.
    {kSuite, "Stop", {StopWrites(kUsb3, {S(0x3009, 1), P(25)})}},
});

}  // namespace mtr3cmos06290kpb_writes_test
}  // namespace vantrel::test::cases
