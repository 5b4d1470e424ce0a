// UCMOS02070KPB's requests read from its documentation, apart from the
// model's code (rows as sensor_0608_rows.h tells). The 1920 x 1080 sensor of
// identifier 0xCB17 keeps reading its whole frame at every resolution: the
// bridge cuts 1280 x 960 and 1280 x 720 out of it. The default speed is 2
// (line length 2200), the default exposure 70,000 us; the simulated board
// is of revision 2 (no pause after the format).
#include "models_group13/sensor_0608_rows.h"

namespace vantrel::test::cases {
namespace ucmos02070kpb_writes_test {

using namespace sensor0608;  // NOLINT: the bridge family's rows

constexpr uint16_t kKpb = 0x151B;
const char kSuite[] = "Ucmos02070kpbWrites";

// Line length e, frame lines f (the frame f + 4) and exposure 2g over the
// three exposure registers.
Rows Exposure(uint16_t e, uint16_t f, uint16_t g2) {
  const uint16_t frame = static_cast<uint16_t>(f + 4);
  return {{'S', 0x320C, static_cast<uint16_t>(e >> 8)},
          {'S', 0x320D, static_cast<uint16_t>(e & 0xFF)},
          {'S', 0x322E, static_cast<uint16_t>(f >> 8)},
          {'S', 0x322F, static_cast<uint16_t>(f & 0xFF)},
          {'S', 0x3230, 0x00},
          {'S', 0x3231, 0x04},
          {'S', 0x320E, static_cast<uint16_t>(frame >> 8)},
          {'S', 0x320F, static_cast<uint16_t>(frame & 0xFF)},
          {'S', 0x3E00, static_cast<uint16_t>(g2 >> 12)},
          {'S', 0x3E01, static_cast<uint16_t>((g2 >> 4) & 0xFF)},
          {'S', 0x3E02, static_cast<uint16_t>((g2 & 0x0F) << 4)}};
}
// The bridge's window of w x h from (x, y).
Rows Bridge(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  return {{'W', 0x2710, 0x73},
          {'W', 0x2720, static_cast<uint16_t>(x & 0xFF)},
          {'W', 0x2721, static_cast<uint16_t>(x >> 8)},
          {'W', 0x2722, static_cast<uint16_t>(y & 0xFF)},
          {'W', 0x2723, static_cast<uint16_t>(y >> 8)},
          {'W', 0x2724, static_cast<uint16_t>(w & 0xFF)},
          {'W', 0x2725, static_cast<uint16_t>(w >> 8)},
          {'W', 0x2726, static_cast<uint16_t>(h & 0xFF)},
          {'W', 0x2727, static_cast<uint16_t>(h >> 8)}};
}
// 70,000 us at line 2200: trunc(70000 x 37.125 / 2200) = 1181 lines, the
// frame 1181 (past 1125), 2362 = 0x93A; then the stream.
const Rows kStartEnd = Join<Row>({Exposure(2200, 1181, 2362), {{'S', 0x3908, 0}, {'S', 0x0100, 1}}});

// The start-up at `res`: the format, step 2, the bridge program with 0x03 in
// 0x275A, the chip's two bytes, the reset and its 30 ms, the 68 sensor pairs.
Rows Head(uint16_t w, uint16_t h) {
  return Join<Row>(
      {{{'F', w, h}, {'I', 0, 2}},
       ChipProgram70(0x23, 0x20, 0x03),
       {{'P', 0, 100}, {'Q', 0x3107, 0}, {'Q', 0x3108, 0}, {'S', 0x0103, 1}, {'P', 0, 30}},
       {{'S', 0x0103, 0x01}, {'S', 0x0100, 0x00}, {'S', 0x36E9, 0x80}, {'S', 0x36F9, 0x80}, {'S', 0x301C, 0x78},
        {'S', 0x3208, 0x07}, {'S', 0x3209, 0x80}, {'S', 0x320A, 0x04}, {'S', 0x320B, 0x38}, {'S', 0x320E, 0x04},
        {'S', 0x320F, 0x65}, {'S', 0x3214, 0x11}, {'S', 0x3215, 0x11}, {'S', 0x3253, 0x0C}, {'S', 0x3274, 0x09},
        {'S', 0x3301, 0x05}, {'S', 0x3304, 0x68}, {'S', 0x3306, 0x40}, {'S', 0x330B, 0xCC}, {'S', 0x330E, 0x38},
        {'S', 0x331C, 0x01}, {'S', 0x331E, 0x61}, {'S', 0x3333, 0x10}, {'S', 0x3364, 0x17}, {'S', 0x3391, 0x18},
        {'S', 0x3392, 0x38}, {'S', 0x3393, 0x0A}, {'S', 0x3394, 0x10}, {'S', 0x3395, 0x50}, {'S', 0x3620, 0x88},
        {'S', 0x3622, 0x06}, {'S', 0x3630, 0xD8}, {'S', 0x3634, 0x44}, {'S', 0x3637, 0x16}, {'S', 0x363A, 0x1F},
        {'S', 0x3670, 0x1C}, {'S', 0x3677, 0x84}, {'S', 0x3678, 0x86}, {'S', 0x3679, 0x8B}, {'S', 0x367E, 0x18},
        {'S', 0x367F, 0x38}, {'S', 0x3690, 0x53}, {'S', 0x3691, 0x63}, {'S', 0x3692, 0x63}, {'S', 0x369C, 0x08},
        {'S', 0x369D, 0x38}, {'S', 0x36A4, 0x08}, {'S', 0x36A5, 0x18}, {'S', 0x36A8, 0x08}, {'S', 0x36A9, 0x28},
        {'S', 0x36AA, 0x2A}, {'S', 0x36EA, 0x1F}, {'S', 0x36FC, 0x11}, {'S', 0x36FD, 0x34}, {'S', 0x391D, 0x0C},
        {'S', 0x3E01, 0x8C}, {'S', 0x3E03, 0x0B}, {'S', 0x3E08, 0x03}, {'S', 0x3E09, 0x20}, {'S', 0x3E1B, 0x15},
        {'S', 0x3F03, 0x02}, {'S', 0x4509, 0x20}, {'S', 0x578A, 0x30}, {'S', 0x578B, 0x30}, {'S', 0x5793, 0x18},
        {'S', 0x5794, 0x10}, {'S', 0x36E9, 0x59}, {'S', 0x36F9, 0x21}}});
}

Camera On(int64_t res, std::vector<Check> checks) {
  return {kKpb, Started(res), std::move(checks), Reader::Legacy2630};
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // 1920 x 1080: the sensor's output 1924 x 1084 from (2, 2), the bridge
     // from (0, 2); 1280 x 960 and 1280 x 720: the bridge alone, from
     // (320, 60) and (320, 180).
     {BridgeStartUp(kKpb, 0, Join<Row>({Head(1920, 1080),
          {{'S', 0x3213, 0x02}, {'S', 0x3212, 0x00}, {'S', 0x3209, 0x84}, {'S', 0x3208, 0x07},
           {'S', 0x3211, 0x02}, {'S', 0x3210, 0x00}, {'S', 0x320B, 0x3C}, {'S', 0x320A, 0x04}},
          Bridge(0, 2, 1920, 1080), kStartEnd})),
      BridgeStartUp(kKpb, 1, Join<Row>({Head(1280, 960), Bridge(320, 60, 1280, 960), kStartEnd})),
      BridgeStartUp(kKpb, 2, Join<Row>({Head(1280, 720), Bridge(320, 180, 1280, 720), kStartEnd})),
      ChipNeverAnswers(kKpb, 0x3108)}},
    {kSuite, "Exposure",
     // Line 2200: 10,000 us is trunc(168.75) = 168 lines, the frame 1125
     // (1129), 336 = 0x150; 200 us is 3 lines, 6; 1,900,000 us is
     // trunc(32062.5) = 32062 lines, the frame 32062 (32066), 64124. Line
     // 5000 at speed 0: 10,000 us is 74 lines, 148.
     {On(0, {{"10 ms", {ExpoTime(10000)}, Exposure(2200, 1125, 336)},
             {"shortest", {ExpoTime(200)}, Exposure(2200, 1125, 6)},
             {"longest", {ExpoTime(1900000)}, Exposure(2200, 32062, 64124)},
             {"speed 0", {SetSpeed(0), ExpoTime(10000)}, Exposure(5000, 1125, 148), Match::Ending}})}},
    {kSuite, "Gain",
     // (3, 32), (7, trunc(100 / 6.3 + 32) = 47), (31, 32); a coarse write
     // failing both its tries is the result, the fine one still sent.
     {On(0, {{"unity", {ExpoGain(100)}, {{'S', 0x3E08, 3}, {'S', 0x3E09, 32}}},
             {"threefold", {ExpoGain(300)}, {{'S', 0x3E08, 7}, {'S', 0x3E09, 47}}},
             {"most", {ExpoGain(800)}, {{'S', 0x3E08, 31}, {'S', 0x3E09, 32}}},
             {"coarse fails", {FailWrites(0x3E08, 2), Returns(kTimeout, ExpoGain(200))}, {{'S', 0x3E09, 32}},
              Match::Ending}})}},
    {kSuite, "Region",
     // A region through the camera base leaves the sensor and the bridge.
     {On(1, {{"region", {WriteRoi(0, 0, 640, 480)}, {}, Match::Whole}})}},
});
// clang-format on

}  // namespace ucmos02070kpb_writes_test
}  // namespace vantrel::test::cases
