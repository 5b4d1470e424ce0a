// E3CMOS03100KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2 and the default
// exposure of 94 ms, unless a case says otherwise. Every sensor register
// is a Sony I2C write ('S'); 0x3001 is the sensor's register hold. Lines
// are t x F / (HMAX / 2.46) + 0.5, truncated, F 22.18 in mode 0 and 30.5 in
// mode 1.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos03100kpa_writes_test {

constexpr uint16_t kUsb3 = 0x4008, kUsb2 = 0x4009;
const char kSuite[] = "E3cmos03100kpaWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// VMAX - 1 in 0x3103..0x3105, VMAX in 0x3018..0x301A, SHS in
// 0x301E..0x3020, held.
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
// HMAX in 0x301B/0x301C, held.
Rows Line(uint16_t hmax) { return {S(0x3001, 1), S(0x301B, hmax & 0xFF), S(0x301C, hmax >> 8), S(0x3001, 0)}; }

// 94 ms at HMAX 1120: 2084920 / 455.28 + 0.5 = 4579 lines, not below
// 1920 - 10: VMAX 4589, SHS 10. Mode 1: 2867000 / 455.28 = 6297.
const Rows kDefaultMode0 = Exposure(10, 4589);
const Rows kDefaultMode1 = Exposure(10, 6307);

// The mode on the board, 10 ms, the reset, 10 ms, the six settings and 10
// ms, the sensor list's rows known (62 of its 70 never sent), the depth,
// the eight settings, the line and exposure, out of standby.
Rows StartRows(int mode, const Rows& exposure) {
  return Join<Row>({{B(0x2000, mode), P(10), S(0x3003, 1), P(10), S(0x3061, 0xA1), S(0x3062, 0x00), S(0x316C, 0x20),
                     S(0x316D, 0x09), S(0x3170, 0x61), S(0x3171, 0x20), P(10)},
                    {S(0x3012, 0x0E), S(0x3013, 0x01), S(0x309D, 0x82), S(0x309F, 0x01), S(0x30B3, 0x91),
                     S(0x3337, 0x1B), S(0x333C, 0x01), S(0x333D, 0x03)},
                    {B(0x0200, 0), S(0x3000, 0x01), S(0x3005, 0x03), S(0x3009, 0x01), S(0x3007, 0x02), S(0x3130, 0x89),
                     S(0x31EB, 0x80), S(0x3010, 0x01), S(0x3049, 0x0A)},
                    Line(1120),
                    exposure,
                    {S(0x3000, 0x00), P(25), S(0x3044, 0xF6), P(3), S(0x3044, 0xB6), P(3), S(0x3002, 0x00)}});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(0, kDefaultMode0), 0), StartUp(kUsb3, StartRows(1, kDefaultMode1), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           // 5411.92 / 455.28 + 0.5 = 12.39: 12 lines, SHS 1908; 0x3103.. 1919.
           {"244 us", {ExpoTime(244)}, Exposure(1908, 1920)},
           // No lines are taken as one: SHS 1919.
           {"0 us", {ExpoTime(0)}, Exposure(1919, 1920)},
           // 1909 lines, still below 1920 - 10: SHS 11.
           {"1909 lines", {ExpoTime(39195)}, Exposure(11, 1920)},
           // 1910 lines: VMAX = 1910 + 10, SHS 10.
           {"1910 lines", {ExpoTime(39196)}, Exposure(10, 1920)},
           // 0x1FFF4 lines: VMAX 0x1FFFE.
           {"0x1FFF4 lines", {ExpoTime(2690253)}, Exposure(10, 0x1FFFE)},
           // 0x1FFF5 lines and more: VMAX 0x1FFFF.
           {"0x1FFF5 lines", {ExpoTime(2690254)}, Exposure(10, 0x1FFFF)},
           // 146151 lines would need VMAX 0x23AF1: held to 0x1FFFF.
           {"3 s", {ExpoTime(3000000)}, Exposure(10, 0x1FFFF)},
       }},
      // Mode 1: 7442 / 455.28 + 0.5 = 16.85: 16 lines, SHS 1764.
      {kUsb3, Started(1), {{"mode 1, 244 us", {ExpoTime(244)}, Exposure(1764, 1780)}}}}},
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
         SpeedWrites(kUsb3, 0, k8, 0, Line(3360)),
         SpeedWrites(kUsb3, 0, k8, 1, Line(2240)),
         SpeedWrites(kUsb3, 1, k8, 2, Line(1120)),
         SpeedWrites(kUsb3, 0, k14, 2, Line(1120)),
         SpeedWrites(kUsb3, 0, k8, 3, Line(1400)),
         SpeedWrites(kUsb2, 0, k8, 0, Line(13440)),
         SpeedWrites(kUsb2, 1, k14, 1, Line(8960)),
         // Level 2 on the slower link: 4480 at 8 bits, 8960 above.
         SpeedWrites(kUsb2, 0, k8, 2, Line(4480)),
         SpeedWrites(kUsb2, 0, k14, 2, Line(8960)),
         SpeedWrites(kUsb2, 0, k14, 3, Line(5600)),
     }},
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       Started(),
       {
           // At 8 bits six bits up: 5 << 6 = 320 = 0x140.
           {"5 at 8 bits", {BlackLevel(5)}, {S(0x300A, 0x40), S(0x300B, 0x01)}},
           // 100 << 6 = 0x1900: the high byte's low four bits.
           {"100 at 8 bits", {BlackLevel(100)}, {S(0x300A, 0x00), S(0x300B, 0x09)}},
       }},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k14), Start(0)},
       {
           {"5 at 14 bits", {BlackLevel(5)}, {S(0x300A, 0x05), S(0x300B, 0x00)}},
           {"0x1234 at 14 bits", {BlackLevel(0x1234)}, {S(0x300A, 0x34), S(0x300B, 0x02)}},
       }}}},
    {kSuite,
     "BitDepth",
     {{kUsb3,
       Started(),
       {{"to 14 bits",
         {PixelFormat(k14), HighBitDepth(1)},
         // A fast link's line does not change with the depth.
         Join<Row>({{B(0x0200, 1)}, Line(1120), kDefaultMode0})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {S(0x3003, 1)})}},
    {kSuite,
     "SilentSensor",
     {// Every read of 0x3484 fails: retried every 30 ms, the start given up
      // once more than 2000 ms have passed.
      SilentSensorStart(kUsb3, FailWrites(0x3484, 1000), Gain(0)),
      // 0x23 in 0x3484 alone is not the sensor.
      SilentSensorStart(kUsb3, SetRegister(0x3485, 0), Gain(0))}},
});

}  // namespace e3cmos03100kpa_writes_test
}  // namespace vantrel::test::cases
