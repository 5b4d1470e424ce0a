// MTR3CMOS46370KMA's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2, the default
// exposure of 10 ms, gain 100 and the high conversion gain, unless a case
// says otherwise. Sensor registers travel one request each ('S') or, in the
// long lists, as board pair lists ('D'); the line counts clocks of
// 19.872 MHz.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos46370kma_writes_test {

constexpr uint16_t kUsb3 = 0x12E6, kUsb2 = 0x12E7;
const char kSuite[] = "Mtr3cmos46370kmaWrites";
constexpr Reader kReader = Reader::SonyMarkedPairs;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row R() { return {'R', 0, 0}; }

// The shutter SHS held in the sensor, then the frame length VMAX in the
// board's high and low word.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x302B, 1), S(0x302C, shs & 0xFF), S(0x302D, shs >> 8 & 0xFF),
          S(0x302B, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// Gain code trunc((1 - 100 / g) x 2048): low byte and 3 high bits, held.
Rows Gain(uint16_t code) { return {S(0x302B, 1), S(0x300A, code & 0xFF), S(0x300B, code >> 8 & 7), S(0x302B, 0)}; }
// The line HMAX to the board, then the sensor's timing value d, held.
Rows Line(uint16_t hmax, uint16_t d) {
  return {B(0x8000, hmax),   S(0x302B, 1),        S(0x3084, d & 0xFF), S(0x3085, d >> 8), S(0x3086, d & 0xFF),
          S(0x3087, d >> 8), S(0x30AC, d & 0xFF), S(0x30AD, d >> 8),   S(0x302B, 0)};
}

// The sensor's window rows of the full (mode 0) and binned (mode 1) readouts.
Rows SensorWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool binned) {
  const uint32_t a = x + (binned ? 48 : 96), b = x + w + (binned ? 88 : 176);
  const uint32_t c = binned ? y / 4 : y / 8;
  const uint32_t d = binned ? (2808 - h) / 4 : (5616 - h) / 8;
  const uint32_t e = h + (binned ? 32 : 48), f = h + 16;
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, a & 0xFF),
          S(0x3037, a >> 8 & 0x3F),
          S(0x3038, b & 0xFF),
          S(0x3039, b >> 8 & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, c & 0xFF),
          S(0x30E1, c >> 8),
          S(0x30DE, d & 0xFF),
          S(0x30DF, d >> 8 & 0x3F),
          S(0x30E2, 0),
          S(0x312F, binned ? 0x10 : 0x20),
          S(0x3130, e & 0xFF),
          S(0x3131, e >> 8 & 0x1F),
          S(0x3132, f & 0xFF),
          S(0x3133, f >> 8 & 0x1F)};
}
// The board's window: width in 4s, height, set-up pair.
Rows BoardWindow(uint16_t w, uint16_t h, uint16_t a, uint16_t b) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, a), B(0xA800, b)};
}
// The packets of a row: 512 pixels a packet at 8 bits, 256 at high bit depth.
Rows Packets(uint32_t layout, uint32_t perFrame) {
  return {B(0x5A00, layout), B(0x5C00, perFrame & 0xFFFF), B(0x5E00, perFrame >> 16)};
}

// The mode lists' known rows; the rest are not given.
const Rows kMode0List = {D(0x3004, 0x1C),
                         D(0x3005, 0x06),
                         D(0x3006, 0x00),
                         D(0x3007, 0xA7),
                         U(),
                         D(0x3081, 0x00),
                         U(),
                         D(0x3084, 0),
                         D(0x3085, 0),
                         D(0x3086, 0),
                         D(0x3087, 0),
                         U(),
                         D(0x312F, 0x20),
                         D(0x3130, 0x30),
                         D(0x3131, 0x16),
                         D(0x3132, 0x10),
                         D(0x3133, 0x16),
                         U(),
                         D(0x3581, 0x08),
                         U(),
                         D(0x3583, 0x72),
                         U()};
// The configuration block modes 1 to 3 share: first and last rows.
const Rows kBlock = {D(0x3047, 0x01), U(), D(0x3142, 0x5F), D(0x3143, 0x00)};
const Rows kMode1List = Join<Row>(
    {{D(0x3004, 0x00), D(0x3005, 0x06), D(0x3006, 0x00), D(0x3007, 0xA0), D(0x3030, 0x77), D(0x3068, 0x1A),
      D(0x3080, 0x01), D(0x3081, 0x01), D(0x30A8, 0x02), D(0x3581, 0x08), D(0x3583, 0x72), D(0x3600, 0x7D), U()},
     kBlock});
const Rows kMode2List = Join<Row>({kBlock, {D(0x3004, 0x0A), D(0x3005, 0x26),
                                            D(0x3006, 0x00), D(0x3007, 0xA1),
                                            D(0x3030, 0x33), D(0x3034, 0x00),
                                            D(0x3035, 0x01), D(0x3036, 0x30),
                                            D(0x3037, 0x00), D(0x3038, 0x80),
                                            D(0x3039, 0x10), D(0x30DD, 0x00),
                                            D(0x30E2, 0x03), D(0x312F, 0x04),
                                            D(0x3130, 0x4C), D(0x3131, 0x04),
                                            D(0x3132, 0x48), D(0x3133, 0x04),
                                            D(0x3068, 0x1A), D(0x3080, 0x00),
                                            D(0x3081, 0x00), D(0x30A8, 0x02),
                                            D(0x3581, 0x08), D(0x3583, 0x72),
                                            D(0x3600, 0x90), U()}});

// The start-up: after the hardware reset, 50 ms, the mode, 10 ms, the
// depth; the sensor's standby and clock lists, its wake; the black level
// (default 1 at 8 bits: 16 at 12 bits, back to 1, times 4); the mode's
// list and its whole window; the conversion gain; the sensor's start; the
// gain; standby released, 20 ms; the gate and the start bit.
Rows StartRows(uint16_t mode, bool high, const Rows& list, const Rows& window, uint16_t cg) {
  return Join<Row>({{B(0x2000, mode), P(10),           B(0x0200, high ? 1 : 0),
                     S(0x3000, 0x13), S(0x3033, 0x10), S(0x303C, 1),
                     D(0x31E8, 0x20), D(0x31E9, 0x01), D(0x3122, 0x02),
                     D(0x3129, 0x90), D(0x312A, 0x02), D(0x311F, 0x00),
                     D(0x3123, 0x00), D(0x3124, 0x00), D(0x3125, 0x01),
                     D(0x3127, 0x02), D(0x312D, 0x02), P(10),
                     S(0x3000, 0x12), S(0x3A43, 0),    S(0x310B, 0),
                     S(0x3008, 0),    S(0x3019, 0),    S(0x3042, 4)},
                    list,
                    window,
                    {S(0x3092, cg), S(0x3000, 2), S(0x35E5, 0x92), S(0x35E5, 0x9A)},
                    Gain(0),
                    {S(0x3000, 0), P(20), B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0xEE00, 1)}});
}

// Mode 0's whole window 8256 x 5616: packets 16 + a rest of (8256 >> 3) &
// 0x3F = 8, 17 a row, 95472 = 0x174F0 a frame; line 440, d 0; 10 ms is
// trunc(10000 x 19.872 / 440 + 0.5) = 452 lines of the frame 5616 + 172.
const Rows kFullWindow = Join<Row>({SensorWindow(8256, 5616, 0, 0, false), BoardWindow(8256, 5616, 8, 4),
                                    Packets(0x0810, 0x174F0), Line(440, 0), Exposure(5788 - 452, 5788)});
// Mode 2's 2048 x 1080, cut by the board at 0 / 4 + 6 and 0 + 9: 4
// packets a row; line 250: 795 lines of the 1200-line frame.
const Rows kCrop2Window =
    Join<Row>({BoardWindow(2048, 1080, 6, 9), Packets(4, 4320), Line(250, 0), Exposure(1200 - 795, 1200)});

Camera StartCamera(uint16_t product, int64_t res, Rows rows) {
  return {product, {Open(), Size(res)}, {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}}, kReader};
}
Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), kReader};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// A speed level's line and timing value at a mode and depth.
Camera Speed(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t hmax, uint16_t d) {
  return On(product, StartedAs(res, format), {{"speed", {SetSpeed(level)}, Line(hmax, d)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartCamera(kUsb3, 0, StartRows(0, false, kMode0List, kFullWindow, 1)),
      // Modes 2 and 3 take the conversion gain from the camera (high).
      StartCamera(kUsb3, 2, StartRows(2, false, kMode2List, kCrop2Window, 1))}},
    {kSuite,
     "Exposure",
     {On(kUsb3, Started(),
         {
             {"10 ms", {ExpoTime(10000)}, Exposure(5336, 5788)},
             // Under a line: the least 4 lines.
             {"0 us", {ExpoTime(0)}, Exposure(5784, 5788)},
             // 127860 us: 5775.13 -> 5775 lines, still below 5788 - 12.
             {"5775 lines", {ExpoTime(127860)}, Exposure(13, 5788)},
             // 127880 us: 5776 lines: the frame is lines + 12, SHS 12.
             {"5776 lines", {ExpoTime(127880)}, Exposure(12, 5788)},
             // 15 s: 677455 lines, VMAX 677467 = 0xA565B.
             {"15 s", {ExpoTime(15000000)}, Exposure(12, 677467)},
         }),
      // Binned: the frame is 2808 / 2 + 100 = 1504.
      On(kUsb3, Started(1), {{"binned 10 ms", {ExpoTime(10000)}, Exposure(1504 - 452, 1504)}})}},
    {kSuite,
     "Gain",
     {On(kUsb3, Started(),
         {
             {"100", {ExpoGain(100)}, Gain(0)},
             // (1 - 0.5) x 2048 = 1024.
             {"200", {ExpoGain(200)}, Gain(1024)},
             // (1 - 0.025) x 2048 = 1996.8 -> 1996 = 0x7CC.
             {"4000", {ExpoGain(4000)}, Gain(1996)},
         })}},
    {kSuite,
     "Speed",
     {
         Speed(kUsb3, 0, k8, 0, 1760, 0),
         Speed(kUsb3, 0, k12, 0, 3520, 0),
         // Mode 1 takes d = 2500 at high bit depth, 1320 at 8 bits.
         Speed(kUsb3, 1, k12, 1, 1760, 2500),
         Speed(kUsb3, 1, k8, 2, 440, 1320),
         Speed(kUsb3, 2, k8, 0, 1000, 0),
         Speed(kUsb3, 3, k12, 2, 180, 2500),
         // Level 5 as level 2.
         Speed(kUsb3, 0, k8, 5, 440, 0),
         // The slow link: twelve times longer.
         Speed(kUsb2, 0, k12, 0, 42240, 0),
         Speed(kUsb2, 3, k8, 2, 2160, 1320),
     }},
    {kSuite,
     "Window",
     {
         // 1200 x 800 at 16, 20: columns from 112 to 1392, rows from 20 / 8 = 2,
         // (5616 - 800) / 8 = 602 cut; packets 2 + a rest of 22, 3 a row;
         // the frame 800 + 172 = 972: SHS 520.
         On(kUsb3, Started(),
            {{"window",
              {WriteRoi(16, 20, 1216, 820)},
              Join<Row>({SensorWindow(1200, 800, 16, 20, false), BoardWindow(1200, 800, 8, 4), Packets(0x1602, 2400),
                         Line(440, 0), Exposure(520, 972)})}}),
         // Binned at 12 bits, 1024 x 512 at 8, 8: packets of 256 pixels, 4 a
         // row; line 880, d 2500: 226 lines of 512 / 2 + 100 = 356.
         On(kUsb3, StartedAs(1, k12),
            {{"window",
              {WriteRoi(8, 8, 1032, 520)},
              Join<Row>({SensorWindow(1024, 512, 8, 8, true), BoardWindow(1024, 512, 4, 4), Packets(4, 2048),
                         Line(880, 2500), Exposure(356 - 226, 356)})}}),
         // The board's crop at 16 / 4 + 6 = 10 and 20 + 9 = 29.
         On(kUsb3, Started(2),
            {{"window",
              {WriteRoi(16, 20, 528, 276)},
              Join<Row>({BoardWindow(512, 256, 10, 29), Packets(1, 256), Line(250, 0), Exposure(405, 1200)})}}),
     }},
    {kSuite,
     "ConversionGain",
     // Nothing in the full frame (S_FALSE).
     {On(kUsb3, Started(), {{"full frame", {Returns(1, ConversionGain(0))}, {}}}),
      On(kUsb3, Started(1),
         {{"low", {ConversionGain(0)}, {S(0x3092, 0)}}, {"HDR", {ConversionGain(2)}, {S(0x3092, 1)}}})}},
    {kSuite,
     "BlackLevel",
     {On(kUsb3, Started(),
         {{"16 at 8 bits", {BlackLevel(16)}, {S(0x3042, 64)}},
          // 100 x 4 = 400, its low byte.
          {"100 at 8 bits", {BlackLevel(100)}, {S(0x3042, 0x90)}}}),
      On(kUsb3, StartedAs(0, k12), {{"16 at 12 bits", {BlackLevel(16)}, {S(0x3042, 4)}}})}},
    {kSuite,
     "Still",
     {On(kUsb3, Started(),
         {// 10 ms x 1.125 / 3.885 = 2895 us in the binned mode: 131 lines of 1504.
          {"to binned", {StillResolution(1, 1, 0)}, Exposure(1504 - 131, 1504), Match::Ending},
          // Back: 10 ms x 3.885 / 1.125 = 34533 us: 1560 lines of 5788.
          {"back", {StillResolution(1, 0, 0)}, Exposure(5788 - 1560, 5788), Match::Ending}})}},
    {kSuite,
     "Board",
     {On(kUsb3, Started(),
         {{"flush", {DdrFlush()}, {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0)}},
          {"real time", {Realtime(1)}, {B(0xB600, 1)}},
          {"stop", {Stop()}, {S(0x3000, 0x13), B(0x0A00, 0), B(0x0A00, 0)}}})}},
});

// Columns in 8s, rows in 4s, at least 120 x 64 grown away from the nearer
// edge; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 8256, 5616}},
                                    // Not all zero: too narrow, not the whole frame.
                                    {kUsb3, 0, {0, 10, 0, 50}, {0, 8, 120, 72}},
                                    {kUsb3, 0, {8200, 5600, 8250, 5610}, {8136, 5548, 8256, 5612}},
                                    {kUsb3, 2, {3, 5, 101, 37}, {0, 4, 120, 68}},
                                    {kUsb3, 3, {0, 0, 0, 0}, {0, 0, 1360, 720}}}}});

}  // namespace mtr3cmos46370kma_writes_test
}  // namespace vantrel::test::cases
