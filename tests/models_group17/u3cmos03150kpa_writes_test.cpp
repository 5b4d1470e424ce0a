// U3CMOS03150KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2 (line 1400) and
// the default exposure of 10 ms, unless a case says otherwise. Every sensor
// register is a Sony I2C write ('S'); 0x3001 is the sensor's register hold.
// Lines are trunc(k x 2.46 x t / line + 0.5), k 27.0 at 2048 x 1536 and 30.5
// at 1920 x 1080; the shortest frame 1920 and 1780 lines.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos03150kpa_writes_test {

constexpr uint16_t kUsb3 = 0x10C7, kUsb2 = 0x10D4;
const char kSuite[] = "U3cmos03150kpaWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// vmax - 1 in 0x3103..0x3105, vmax in 0x3018..0x301A and shs in
// 0x301E..0x3020, 17 bits each, held.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  const uint32_t v1 = vmax - 1;
  return {S(0x3001, 1),
          S(0x3103, v1 & 0xFF),
          S(0x3104, v1 >> 8 & 0xFF),
          S(0x3105, v1 >> 16 & 1),
          S(0x3018, vmax & 0xFF),
          S(0x3019, vmax >> 8 & 0xFF),
          S(0x301A, vmax >> 16 & 1),
          S(0x301E, shs & 0xFF),
          S(0x301F, shs >> 8 & 0xFF),
          S(0x3020, shs >> 16 & 1),
          S(0x3001, 0)};
}
// The gain code in 0x3014/0x3015, held.
Rows Gain(uint16_t code) { return {S(0x3001, 1), S(0x3014, code & 0xFF), S(0x3015, code >> 8), S(0x3001, 0)}; }
// The line length in 0x301B/0x301C, held.
Rows Line(uint16_t line) { return {S(0x3001, 1), S(0x301B, line & 0xFF), S(0x301C, line >> 8), S(0x3001, 0)}; }

// 10 ms at line 1400: 27 x 2.46 x 10000 / 1400 = 474.43, + 0.5: 474 lines,
// below 1920 - 10: vmax 1920, shs 1446. At 1920 x 1080: 30.5 x 2.46 x 10000
// / 1400 = 535.93: 536 lines, vmax 1780, shs 1244.
const Rows kDefault0 = Exposure(1446, 1920);
const Rows kDefault1 = Exposure(1244, 1780);

// The resolution's mode on the board and its six sensor settings.
Rows ModeRows(int res) {
  if (res == 0) {
    return {B(0x2000, 0),    P(10),           S(0x3003, 1),    P(10), S(0x3061, 0xB1), S(0x3062, 0x00), S(0x316C, 0x2C),
            S(0x316D, 0x09), S(0x3170, 0x61), S(0x3171, 0x2C), P(10)};
  }
  return {B(0x2000, 1),    P(10),           S(0x3003, 1),    P(10), S(0x3061, 0xA1), S(0x3062, 0x00), S(0x316C, 0x20),
          S(0x316D, 0x09), S(0x3170, 0x61), S(0x3171, 0x20), P(10)};
}

// The mode, the sensor list's known rows (63 of its 70 never sent), the
// depth, the ten settings, the line and exposure, out of standby.
Rows StartRows(int res, const Rows& exposure) {
  return Join<Row>({ModeRows(res),
                    {S(0x3012, 0x0E), S(0x3013, 0x01), S(0x309D, 0x82), S(0x309F, 0x01), S(0x3337, 0x1B),
                     S(0x333C, 0x01), S(0x333D, 0x03)},
                    {B(0x0200, 0), S(0x3000, 0x01), S(0x3005, 0x03), S(0x3009, 0x01), S(0x3007, 0x02), S(0x300A, 0x10),
                     S(0x300B, 0x00), S(0x3130, 0x89), S(0x31EB, 0x80), S(0x3010, 0x01), S(0x3049, 0x0A)},
                    Line(1400),
                    exposure,
                    {S(0x3000, 0x00), P(25), S(0x3044, 0xF6), P(3), S(0x3044, 0xB6), P(3), S(0x3002, 0x00)}});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kUsb3, StartRows(0, kDefault0), 0), StartUp(kUsb3, StartRows(1, kDefault1), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           // 66.42 x 244 / 1400 = 11.58, + 0.5: 12 lines, shs 1908.
           {"244 us", {ExpoTime(244)}, Exposure(1908, 1920)},
           // No lines are written as one: shs 1919.
           {"0 us", {ExpoTime(0)}, Exposure(1919, 1920)},
           // 66.42 x 40238 / 1400 = 1909.006: still below 1910, shs 11.
           {"1909 lines", {ExpoTime(40238)}, Exposure(11, 1920)},
           // 66.42 x 40250 / 1400 = 1909.58, + 0.5: 1910 lines: vmax 1910
           // + 10, shs 10.
           {"1910 lines", {ExpoTime(40250)}, Exposure(10, 1920)},
           // 66.42 x 2000000 / 1400 = 94885.71: 94886 lines, vmax 94896
           // (0x172B0, its 17th bit in 0x301A and in 0x3105).
           {"2 s", {ExpoTime(2000000)}, Exposure(10, 94896)},
       }},
      // 75.03 x 244 / 1400 = 13.08: 13 lines, shs 1780 - 13.
      {kUsb3, Started(1), {{"1920 x 1080, 244 us", {ExpoTime(244)}, Exposure(1767, 1780)}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // 200 log10(2) = 60.2.
           {"200", {ExpoGain(200)}, Gain(60)},
           // 200 log10(50) = 339.8: 0x153.
           {"5000", {ExpoGain(5000)}, Gain(339)},
       }}}},
    {kSuite,
     "Speed",
     {
         SpeedWrites(kUsb3, 0, k8, 0, Line(4200)),
         SpeedWrites(kUsb3, 0, k8, 1, Line(2800)),
         SpeedWrites(kUsb3, 1, k8, 2, Line(1400)),
         // On the fast link level 2 stays 1400 at any depth.
         SpeedWrites(kUsb3, 0, k14, 2, Line(1400)),
         // The slower link: four times the base, 4200 x 4.
         SpeedWrites(kUsb2, 0, k8, 0, Line(16800)),
         SpeedWrites(kUsb2, 1, k14, 1, Line(11200)),
         // Level 2 on the slower link: 1400 x 4 at 8 bits, 2800 x 4 above.
         SpeedWrites(kUsb2, 0, k8, 2, Line(5600)),
         SpeedWrites(kUsb2, 0, k14, 2, Line(11200)),
     }},
    {kSuite,
     "BitDepth",
     {{kUsb3,
       Started(),
       {{"to 14 bits",
         {PixelFormat(k14), HighBitDepth(1)},
         // The requested depth on the board, then the speed (and with it the
         // exposure) again: a fast link's line does not change.
         Join<Row>({{B(0x0200, 1)}, Line(1400), kDefault0})}}},
      {kUsb2,
       Started(),
       {{"to 14 bits on the slower link",
         {PixelFormat(k14), HighBitDepth(1)},
         // Level 2 becomes 2800 x 4: 66.42 x 10000 / 11200 = 59.30, + 0.5:
         // 59 lines, shs 1861.
         Join<Row>({{B(0x0200, 1)}, Line(11200), Exposure(1861, 1920)})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {S(0x3003, 1)})}},
    {kSuite,
     "SilentSensor",
     {// Every read of 0x3484 fails: retried every 30 ms, the start given up
      // once more than 2000 ms have passed.
      SilentSensorStart(kUsb3, FailWrites(0x3484, 1000), Gain(0)),
      // 0x23 in 0x3484 alone is not the sensor.
      SilentSensorStart(kUsb3, SetRegister(0x3485, 0), Gain(0))}},
});

}  // namespace u3cmos03150kpa_writes_test
}  // namespace vantrel::test::cases
