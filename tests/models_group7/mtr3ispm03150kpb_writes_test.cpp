// MTR3ISPM03150KPB's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (inside
// 0x0200 to 0x0FFF: Bayer phase 4 and demosaic method 4, 0xEE00 at the end of
// the start), 8-bit samples at speed 2 (a line of 330 clocks of 27 MHz at
// 2048 x 1536, 420 clocks of 27 x 0.917 = 24.759 MHz at 1920 x 1080) and the
// default exposure of 10 ms, unless a case says otherwise. The sensor's
// registers go through the board's I2C master ('S'), the board's own as
// 'B'. The 70 rows of the analogue table are not known: nothing is sent in
// their place.
#include "support/i2c_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm03150kpb_writes_test {

constexpr uint16_t kUsb3 = 0x113A, kUsb2 = 0x113B;
const char kSuite[] = "Mtr3ispm03150kpbWrites";

using namespace i2c;

// Held: SHS in 0x301E, 0x301F and 0x3020 (one bit); then the board's frame
// length, high word and low word; then the release.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3001, 1),
          S(0x301E, shs & 0xFF),
          S(0x301F, shs >> 8 & 0xFF),
          S(0x3020, shs >> 16 & 0x01),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax & 0xFFFF),
          S(0x3001, 0)};
}
// The gain code in 0.1 dB, held.
Rows Gain(uint16_t code) { return {S(0x3001, 1), S(0x3014, code & 0xFF), S(0x3015, code >> 8), S(0x3001, 0)}; }

// At 2048 x 1536 the sensor's window w + 32 by h + 32 at x, y (after 0x3036
// = 0x0C), then the board's crop w / 8, h, 2, 15.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sw = w + 32, sh = h + 32;
  return {S(0x3036, 0x0C),      S(0x303C, x & 0xFF), S(0x303D, x >> 8),    S(0x3038, y & 0xFF), S(0x3039, y >> 8),
          S(0x303E, sw & 0xFF), S(0x303F, sw >> 8),  S(0x303A, sh & 0xFF), S(0x303B, sh >> 8),  B(0xA200, w / 8),
          B(0xA400, h),         B(0xA600, 2),        B(0xA800, 15)};
}
// At 1920 x 1080 the board's crop alone: w / 8, h, (x + 8) / 8, y + 19.
Rows CropWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 8), B(0xA400, h), B(0xA600, (x + 8) / 8), B(0xA800, y + 19)};
}

// 10 ms at 330 clocks of 27 MHz: trunc(818.2 + 0.5) = 818 lines; V0 = 1536 +
// 100 = 1636: VMAX 1636, SHS 818.
const Rows kExposureFull10ms = Exposure(818, 1636);
// At 420 clocks of 24.759 MHz: trunc(589.5 + 0.5) = 590 lines; V0 = 1080 +
// 100 = 1180: VMAX 1180, SHS 590.
const Rows kExposureCrop10ms = Exposure(590, 1180);

// The start at 2048 x 1536 (`full`) or 1920 x 1080: the board's white
// balance and matrix (the ISP hook), 0x3003 = 1, 10 ms, the resolution's
// clock rows, 10 ms (and the unknown analogue rows), the depth, the six
// rows, the readout switch 0x2000 with 10 ms and the sensor's 0x3007 and
// 0x3009, the whole window with the line and the exposure, the release with
// its pauses, the gate closed, 10 ms, opened, the board ISP (on, gamma,
// Bayer phase 4, demosaic method 4), 0xEE00.
Rows StartRows(bool full) {
  const Rows clock =
      full ? Rows{S(0x3061, 0xB1), S(0x3062, 0x00), S(0x316C, 0x2C), S(0x316D, 0x0A), S(0x3170, 0x61), S(0x3171, 0x18)}
           : Rows{S(0x3061, 0xA1), S(0x3062, 0x00), S(0x316C, 0x2C), S(0x316D, 0x09), S(0x3170, 0x60), S(0x3171, 0x16)};
  const Rows mode = full ? Rows{B(0x2000, 0), P(10), S(0x3007, 0x41), S(0x3009, 0)}
                         : Rows{B(0x2000, 1), P(10), S(0x3007, 0x11), S(0x3009, 1)};
  const Rows window = full ? Join<Row>({FullWindow(2048, 1536, 0, 0), {B(0x8000, 330)}, kExposureFull10ms})
                           : Join<Row>({CropWindow(1920, 1080, 0, 0), {B(0x8000, 420)}, kExposureCrop10ms});
  return Join<Row>({{B(0xFC00, 1), B(0xF800, 1), S(0x3003, 1), P(10)},
                    clock,
                    {P(10), B(0x0200, 0), S(0x3005, 0x02), S(0x300A, 0x00), S(0x300B, 0x00), S(0x3130, 0x89),
                     S(0x31EB, 0x80), S(0x3010, 0x01)},
                    mode,
                    window,
                    {S(0x3000, 0x00), P(25), S(0x3044, 0xF5), P(3), S(0x3044, 0xB5), P(30), B(0x0A00, 0), P(10),
                     B(0x0A00, 0xFFFF), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4), B(0xEE00, 1)}});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kUsb3, StartRows(true), 0)}},
    {kSuite, "StartUpCrop", {StartUp(kUsb3, StartRows(false), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // No line at all counts as one: SHS = 1636 - 1.
           {"0 us", {ExpoTime(0)}, Exposure(1635, 1636)},
           // 19860 us: 1625 lines, below 1636 - 10: V0 stays, SHS 11.
           {"1625 lines", {ExpoTime(19860)}, Exposure(11, 1636)},
           // 19870 us: 1626 lines: VMAX 1626 + 10 = 1636, SHS 10.
           {"1626 lines", {ExpoTime(19870)}, Exposure(10, 1636)},
           // 15 s: 1227273 lines, VMAX 1227283 = 0x12BA13.
           {"15 s", {ExpoTime(15000000)}, Exposure(10, 1227283)},
       }},
      {kUsb3,
       Started(1),
       {
           {"1920 x 1080 10 ms", {ExpoTime(10000)}, kExposureCrop10ms},
           // 1 ms: trunc(58.9 + 0.5) = 59 lines of 1180: SHS 1121.
           {"1920 x 1080 1 ms", {ExpoTime(1000)}, Exposure(1121, 1180)},
       }}}},
    // 200 x log10(g / 100), truncated: 150 is 35.2 -> 35, 5000 is 339.79 ->
    // 339 = 0x153.
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"150", {ExpoGain(150)}, Gain(35)},
        {"1000", {ExpoGain(1000)}, Gain(200)},
        {"5000", {ExpoGain(5000)}, Gain(339)}}}}},
    {kSuite,
     "Speed",
     {
         // The bit depth never changes the line; the USB 2.0 row's is five
         // times at 2048 x 1536 and four times at 1920 x 1080.
         FirstLineWrite(kUsb3, 0, k8, 0, 540),
         FirstLineWrite(kUsb3, 1, k8, 0, 660),
         FirstLineWrite(kUsb3, 0, k12, 0, 540),
         FirstLineWrite(kUsb3, 0, k8, 1, 390),
         FirstLineWrite(kUsb3, 1, k8, 1, 510),
         FirstLineWrite(kUsb3, 1, k12, 2, 420),
         FirstLineWrite(kUsb3, 0, k8, 3, 330),
         FirstLineWrite(kUsb3, 1, k8, 3, 330),
         FirstLineWrite(kUsb2, 0, k8, 0, 2700),
         FirstLineWrite(kUsb2, 1, k8, 0, 2640),
         FirstLineWrite(kUsb2, 0, k12, 1, 1950),
         FirstLineWrite(kUsb2, 1, k8, 2, 1680),
         FirstLineWrite(kUsb2, 0, k8, 3, 1650),
         FirstLineWrite(kUsb2, 1, k12, 3, 1320),
     }},
    {kSuite,
     "BlackLevel",
     {// At 8 bits the level is 16 times: 10 is 160 = 0xA0; at 12 bits as it is.
      {kUsb3, Started(), {{"10 at 8 bits", {BlackLevel(10)}, {S(0x300A, 0xA0), S(0x300B, 0x00)}}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"0x3FF at 12 bits", {BlackLevel(0x3FF)}, {S(0x300A, 0xFF), S(0x300B, 0x03)}}}}}},
    {kSuite,
     "Window",
     {
         // 1280 x 1000 at 8, 16: the sensor's rows from 1536 - 1016 = 520; 1
         // ms is 82 lines of V0 = 1000 + 100 = 1100: SHS 1018.
         WindowAt1ms(kUsb3, 0, {8, 16, 1288, 1016},
                     Join<Row>({FullWindow(1280, 1000, 8, 520), {B(0x8000, 330)}, Exposure(1018, 1100)})),
         // 1920 x 1080: the crop at the region's own top, the frame still
         // 1180 (1 ms is 59 lines: SHS 1121).
         WindowAt1ms(kUsb3, 1, {16, 8, 336, 248},
                     Join<Row>({CropWindow(320, 240, 16, 8), {B(0x8000, 420)}, Exposure(1121, 1180)})),
     }},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), P(10), B(0x0A00, 0), S(0x3003, 0x01), P(10)})}},
});

// Columns in 8s, rows in 4s; at 2048 x 1536 at least 400 x 320, grown away
// from the nearer edge; at 1920 x 1080 the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
                                    {kUsb3, 0, {0, 0, 0, 100}, {0, 0, 400, 320}},
                                    // Aligned to {1896, 1496, 2000, 1536}; grown leftward and up.
                                    {kUsb3, 0, {1900, 1500, 2000, 1536}, {1600, 1216, 2000, 1536}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}}}}});

}  // namespace mtr3ispm03150kpb_writes_test
}  // namespace vantrel::test::cases
