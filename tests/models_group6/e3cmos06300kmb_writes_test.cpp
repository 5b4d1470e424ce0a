// E3CMOS06300KMB's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2 and the default
// exposure of 94 ms, unless a case says otherwise. Every sensor register
// is a Sony I2C write ('S'); 0x3007 is the sensor's register hold. Lines
// are t x 54.6 / ((mode + 1) x HMAX), doubled in mode 1.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos06300kmb_writes_test {

constexpr uint16_t kUsb3 = 0x10F8, kUsb2 = 0x10F9;
const char kSuite[] = "E3cmos06300kmbWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// Frame length V in 0x302C..0x302E and shutter S in 0x3034..0x3036, held.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3007, 1),          S(0x302C, vmax & 0xFF),     S(0x302D, vmax >> 8 & 0xFF), S(0x302E, vmax >> 16 & 1),
          S(0x3034, shs & 0xFF), S(0x3035, shs >> 8 & 0xFF), S(0x3036, shs >> 16 & 1),    S(0x3007, 0)};
}
// The gain code in 0x301F/0x3020, held.
Rows Gain(uint16_t code) { return {S(0x3007, 1), S(0x301F, code & 0xFF), S(0x3020, code >> 8 & 1), S(0x3007, 0)}; }
// The line length HMAX in 0x302F/0x3030, each a single write in the hold.
Rows Line(uint16_t hmax) { return {S(0x3007, 1), S(0x302F, hmax & 0xFF), S(0x3030, hmax >> 8), S(0x3007, 0)}; }

// 94 ms at HMAX 840: 5132400 / 840 = 6110 lines, not below 2145 - 7:
// V = 6118, S = 8.
const Rows kDefaultMode0 = Exposure(8, 6118);
// Mode 1 at HMAX 420: 5132400 / 840 = 6110, doubled 12220: V = 12228.
const Rows kDefaultMode1 = Exposure(8, 12228);

const Rows kBase = {
    S(0x3009, 0x01), P(20),           S(0x3011, 0x00), S(0x301B, 0x00), S(0x3037, 0x08), S(0x3038, 0x00),
    S(0x3039, 0x00), S(0x30AD, 0x49), S(0x30AF, 0x54), S(0x30B0, 0x33), S(0x30B3, 0x0A), S(0x30C4, 0x30),
    S(0x3103, 0x03), S(0x3104, 0x08), S(0x3107, 0x10), S(0x310F, 0x01), S(0x32E5, 0x06), S(0x32E6, 0x00),
    S(0x32E7, 0x1F), S(0x32E8, 0x00), S(0x32E9, 0x00), S(0x32EA, 0x00), S(0x32EB, 0x00), S(0x32EC, 0x00),
    S(0x32EE, 0x00), S(0x32F2, 0x02), S(0x32F4, 0x00), S(0x32F5, 0x00), S(0x32F6, 0x00), S(0x32F7, 0x00),
    S(0x32F8, 0x00), S(0x32FC, 0x02), S(0x3310, 0x11), S(0x3338, 0x81), S(0x333D, 0x00), S(0x3362, 0x00),
    S(0x336B, 0x02), S(0x336E, 0x11), S(0x33B4, 0xFE), S(0x33B5, 0x06), S(0x33B9, 0x00), P(5),
};
const Rows kListB = {
    S(0x310C, 0x01), S(0x33BE, 0x21), S(0x33BF, 0x21), S(0x33C0, 0x2C), S(0x33C1, 0x2C), S(0x33C2, 0x21),
    S(0x33C3, 0x2C), S(0x33C4, 0x20), S(0x33C5, 0x00), S(0x311C, 0x1E), S(0x311D, 0x15), S(0x311E, 0x72),
    S(0x311F, 0x00), S(0x3120, 0x5C), S(0x3121, 0x00), S(0x3122, 0x72), S(0x3123, 0x00), S(0x3124, 0xC7),
    S(0x3125, 0x01), S(0x312D, 0x00), S(0x312E, 0x01), S(0x312F, 0x15), S(0x3131, 0x10), S(0x3132, 0x00),
    S(0x3133, 0x72), S(0x3134, 0x00), S(0x3137, 0x38), S(0x3138, 0x00), S(0x3139, 0x00), S(0x313A, 0x00),
    S(0x313D, 0x00), S(0x3140, 0x00), S(0x3220, 0x89), S(0x3221, 0x00), S(0x3222, 0x54), S(0x3223, 0x00),
    S(0x3226, 0x8D), S(0x3227, 0x00), S(0x32A9, 0x14), S(0x32AA, 0x00), S(0x32B3, 0x0A), S(0x32B4, 0x00),
    S(0x33D6, 0x10), S(0x33D7, 0x0F), S(0x33D8, 0x0E), S(0x33D9, 0x0C), S(0x33DA, 0x06), P(5),
};

// The mode's board register and, after 10 ms, its default frame length
// (2145 = 0x861 lines in mode 0, 2520 = 0x9D8 in mode 1).
Rows ModeTable(int mode) {
  return mode ? Rows{B(0x2000, 1), P(10), S(0x302C, 0xD8), S(0x302D, 0x09), S(0x302E, 0x00)}
              : Rows{B(0x2000, 0), P(10), S(0x302C, 0x61), S(0x302D, 0x08), S(0x302E, 0x00)};
}
// The mode list's first eight pairs (0x3004 to 0x3101).
Rows ModeHead(int mode) {
  return {S(0x3004, 0x01), S(0x300D, mode ? 0x05 : 0x02), S(0x3059, 0x12), S(0x300E, mode ? 0x23 : 0x00),
          S(0x300F, 0x02), S(0x3010, mode ? 0x01 : 0x00), S(0x3066, 0x06), S(0x3101, mode ? 0x31 : 0x30)};
}
const Rows kModeTail = {S(0x305C, 0x30), S(0x305B, 0x30), S(0x301B, 0x1E), S(0x3015, 0x00), S(0x3016, 0x00)};
// Out of standby.
const Rows kRun = {S(0x305E, 0x0A), S(0x3000, 0x06), P(3), S(0x3000, 0x00), P(25), S(0x3008, 0x00)};

// After the reset and 30 ms (the identifier read between), the base table,
// list B, the hold, the mode, the depth, the mode list, the line and the
// exposure, the start list.
Rows StartRows(int mode, uint16_t hmax, const Rows& exposure, uint16_t depth = 0) {
  return Join<Row>({kBase,
                    kListB,
                    {S(0x3007, 0x01)},
                    ModeTable(mode),
                    {B(0x0200, depth)},
                    ModeHead(mode),
                    kModeTail,
                    Line(hmax),
                    exposure,
                    {S(0x3007, 0x00)},
                    kRun});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(0, 840, kDefaultMode0), 0), StartUp(kUsb3, StartRows(1, 420, kDefaultMode1), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           // 546000 / 840 = 650 lines: S = 2145 - 650.
           {"10 ms", {ExpoTime(10000)}, Exposure(1495, 2145)},
           {"94 ms", {ExpoTime(94000)}, kDefaultMode0},
           // 13322.4 / 840 = 15.86, truncated to 15: S = 2130.
           {"244 us", {ExpoTime(244)}, Exposure(2130, 2145)},
           // Under a line is taken as one: S = 2144.
           {"0 us", {ExpoTime(0)}, Exposure(2144, 2145)},
           // 1795903.2 / 840 = 2137 lines, still below 2145 - 7: S = 8.
           {"2137 lines", {ExpoTime(32892)}, Exposure(8, 2145)},
           // 2138 lines: the frame grows to 2146, S stays 8.
           {"2138 lines", {ExpoTime(32893)}, Exposure(8, 2146)},
           // 131062 lines: V = 0x1FFFE.
           {"0x1FFF6 lines", {ExpoTime(2016339)}, Exposure(8, 0x1FFFE)},
           // 131063 lines and more: V stays 0x1FFFF.
           {"0x1FFF7 lines", {ExpoTime(2016354)}, Exposure(8, 0x1FFFF)},
       }},
      {kUsb3,
       Started(1),
       {
           // Mode 1: 546000 / 840 = 650, doubled 1300: S = 2520 - 1300.
           {"mode 1, 10 ms", {ExpoTime(10000)}, Exposure(1220, 2520)},
           // 2 s: 130000 doubled 260000, past 0x1FFF7: V = 0x1FFFF.
           {"mode 1, 2 s", {ExpoTime(2000000)}, Exposure(8, 0x1FFFF)},
       }}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           // (20 log10(1.42) - 3) x 10 = 0.46: 0.
           {"100", {ExpoGain(100)}, Gain(0)},
           // (20 log10(14.2) - 3) x 10 = 200.46.
           {"1000", {ExpoGain(1000)}, Gain(200)},
           // (20 log10(71) - 3) x 10 = 340.26 = 0x154.
           {"5000", {ExpoGain(5000)}, Gain(340)},
       }}}},
    {kSuite,
     "Speed",
     {
         SpeedWrites(kUsb3, 0, k8, 0, Line(1680)),
         SpeedWrites(kUsb3, 0, k8, 1, Line(1106)),
         SpeedWrites(kUsb3, 0, k8, 2, Line(840)),
         SpeedWrites(kUsb3, 0, k14, 0, Line(2044)),
         SpeedWrites(kUsb3, 0, k14, 1, Line(1400)),
         SpeedWrites(kUsb3, 0, k14, 2, Line(1022)),
         SpeedWrites(kUsb3, 1, k8, 0, Line(840)),
         SpeedWrites(kUsb3, 1, k14, 1, Line(560)),
         SpeedWrites(kUsb3, 1, k8, 2, Line(420)),
         SpeedWrites(kUsb3, 0, k8, 3, Line(3750)),
         SpeedWrites(kUsb2, 0, k8, 0, Line(11760)),
         SpeedWrites(kUsb2, 0, k8, 1, Line(8820)),
         SpeedWrites(kUsb2, 0, k8, 2, Line(5880)),
         // The slower link doubles the line at high bit depth.
         SpeedWrites(kUsb2, 0, k14, 0, Line(23520)),
         SpeedWrites(kUsb2, 1, k8, 0, Line(3360)),
         SpeedWrites(kUsb2, 1, k8, 1, Line(2520)),
         SpeedWrites(kUsb2, 1, k14, 2, Line(3360)),
     }},
    {kSuite,
     "BitDepth",
     {{kUsb3,
       Started(),
       {{"to 14 bits",
         {PixelFormat(k14), HighBitDepth(1)},
         // Speed 2's line at 14 bits, 1022: 5132400 / 1022 = 5021 lines, V = 5029.
         Join<Row>({{B(0x0200, 1)}, Line(1022), Exposure(8, 5029)})}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to mode 1",
         {StillResolution(1, 1, 0)},
         // The speed-0 line of mode 1 (840), 5 ms, the exposure as it is:
         // 5132400 / 1680 = 3055, doubled 6110: V = 6118.
         Join<Row>({{S(0x3007, 0x01)},
                    ModeTable(1),
                    {B(0x0200, 0)},
                    ModeHead(1),
                    kModeTail,
                    {S(0x3007, 0x00)},
                    Line(840),
                    {P(5)},
                    Exposure(8, 6118),
                    kRun})},
        {"back to mode 0",
         {StillResolution(1, 0, 0)},
         // The user's speed 2 again, and the exposure with it.
         Join<Row>({{S(0x3007, 0x01)},
                    ModeTable(0),
                    {B(0x0200, 0)},
                    ModeHead(0),
                    kModeTail,
                    {S(0x3007, 0x00)},
                    Line(840),
                    kDefaultMode0,
                    kRun})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, kBase)}},
    {kSuite,
     "SilentSensor",
     {// Every identifier read fails: retried every 30 ms, the start given up
      // once more than 2000 ms have passed.
      SilentSensorStart(kUsb3, FailWrites(0x3037, 1000), Gain(0))}},
});

}  // namespace e3cmos06300kmb_writes_test
}  // namespace vantrel::test::cases
