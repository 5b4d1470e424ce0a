// MTR3ISPM08290KPD's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (the
// newer board: 60 clocks a microsecond, its own line table, 0x2000 before
// each mode table, the gain again after each line), a firmware revision of
// 2 or more, 8-bit samples at speed 2 (line 890 in full, 664 binned) and the
// default exposure of 10 ms, unless a case says otherwise; the older board
// (0x0400) clocks 69.518 a microsecond. The sensor's registers go through
// the board's I2C master ('S'), the board's own as 'B'; grouped writes are
// held by 0x3001. The 27 rows of the start's second table and the 18 timing
// rows of each mode table are not known: nothing is sent in their place.
#include "support/i2c_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm08290kpd_writes_test {

constexpr uint16_t kUsb3 = 0x12CB, kUsb2 = 0x12CC;
const char kSuite[] = "Mtr3ispm08290kpdWrites";
constexpr uint16_t kOlder = 0x0400;

using namespace i2c;

Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line) { return i2c::Exposure(0x3024, 0x3028, shs, vmax, line); }
// trunc(66.67 x log10(g / 100)) in 0x3084/0x3085.
Rows Gain(uint16_t code) { return i2c::Gain(0x3084, code); }
Rows Line(uint16_t line) { return i2c::Line(0x3028, line); }

// The full frame's window w x h at the sensor's column x (counted from the
// image's right edge) and row y: 48 columns and rows larger; then the crop
// w / 4, h, 8, 10.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sw = w + 48, sh = h + 48;
  return {S(0x303C, x & 0xFF),  S(0x303D, x >> 8 & 0x1F),
          S(0x303E, sw & 0xFF), S(0x303F, sw >> 8 & 0x1F),
          S(0x3044, y & 0xFF),  S(0x3045, y >> 8 & 0x1F),
          S(0x3046, sh & 0xFF), S(0x3047, sh >> 8 & 0x1F),
          B(0xA200, w / 4),     B(0xA400, h),
          B(0xA600, 8),         B(0xA800, 10)};
}
// Binned, the crop alone: w / 4, h, (x + 4) / 4, y + 4.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, (x + 4) / 4), B(0xA800, y + 4)};
}

// 10 ms at 890 on the newer board: trunc(674.2 + 0.5) = 674 lines of V0 =
// 2160 + 90: SHS 1576. Binned at 664: trunc(903.6 + 0.5) = 904 of 2250: SHS
// 1346. On the older board at 1012: trunc(686.9 + 0.5) = 687: SHS 1563;
// binned at 770: trunc(902.8 + 0.5) = 903: SHS 1347.
const Rows kExposureFull10ms = Exposure(1576, 2250, 890);
const Rows kExposureBinned10ms = Exposure(1346, 2250, 664);
const Rows kOlderFull10ms = Exposure(1563, 2250, 1012);
const Rows kOlderBinned10ms = Exposure(1347, 2250, 770);

// The speed again: the line, on the newer board the gain (100: code 0), the
// exposure.
Rows Speed(uint16_t line, const Rows& exposure, bool newer = true) {
  return Join<Row>({Line(line), newer ? Gain(0) : Rows{}, exposure});
}

// Table A's clock rows with 0x311C = `mode`.
Rows Clock(uint16_t mode) {
  return {S(0x3008, 0x7F), S(0x3009, 0x00), S(0x300A, 0x5B), S(0x300B, 0x50), S(0x3114, 0x02),
          S(0x3119, 0x00), S(0x311C, mode), S(0x311D, 0x00), S(0x3804, 0x02), S(0x3807, 0x60),
          S(0x3D04, 0x48), S(0x3D05, 0x09), S(0x3D0C, 0x01)};
}
// The readouts: on the newer board 0x2000 the mode first; table A's clock
// rows and 0x3D01, the mode's rows, then the whole window and the speed
// again.
Rows FullMode(bool newer = true) {
  return Join<Row>(
      {newer ? Rows{B(0x2000, 0)} : Rows{},
       Clock(0xC0),
       {S(0x3D01, 0x03), S(0x301C, 0x04), S(0x3022, 0x00), S(0x3030, 0x01), S(0x3031, 0x01), S(0x3032, 0x01)},
       FullWindow(3840, 2160, 0, 0),
       newer ? Speed(890, kExposureFull10ms) : Speed(1012, kOlderFull10ms, false)});
}
Rows BinnedMode(bool newer = true) {
  return Join<Row>({newer ? Rows{B(0x2000, 1)} : Rows{},
                    Clock(0x9B),
                    {S(0x3D01, 0x03), S(0x301C, 0x00), S(0x3020, 0x01), S(0x3021, 0x01), S(0x3022, 0x01),
                     S(0x3030, 0x01), S(0x3031, 0x00), S(0x3032, 0x01), S(0x30D5, 0x02)},
                    BinnedWindow(1920, 1080, 0, 0),
                    newer ? Speed(664, kExposureBinned10ms) : Speed(770, kOlderBinned10ms, false)});
}

// The start: the board's white balance and matrix (the ISP hook), 100 ms,
// 0x2000 = 0, 10 ms, table A with 10 ms, (table B), the depth, 0x30DC, the
// readout, the release, the board ISP (on, gamma, Bayer phase 2, demosaic
// method 2), 0xEE00.
Rows StartRows(uint16_t mode, const Rows& readout) {
  return Join<Row>(
      {{B(0xFC00, 1), B(0xF800, 1), P(100), B(0x2000, 0), P(10)},
       Clock(mode),
       {P(10), B(0x0200, 0), S(0x30DC, 0x04)},
       readout,
       {S(0x3000, 0), P(20), S(0x3002, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 2), B(0xEE00, 1)}});
}

// Speed levels from 0, and the line each writes first.
Camera Lines(uint16_t product, int64_t res, int64_t format, std::initializer_list<uint16_t> lines) {
  return SpeedLines(product, res, format, 0x3028, lines);
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         StartUp(kUsb3, StartRows(0xC0, FullMode()), 0),
         StartUp(kUsb3, StartRows(0x9B, BinnedMode()), 1),
         OnBoard(kOlder, StartUp(kUsb3, StartRows(0xC0, FullMode(false)), 0)),
         OnBoard(kOlder, StartUp(kUsb3, StartRows(0x9B, BinnedMode(false)), 1)),
     }},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // No line counts as one: SHS 2249.
           {"0 us", {ExpoTime(0)}, Exposure(2249, 2250, 890)},
           // trunc(1000 x 60 / 890 + 0.5) = 67 lines.
           {"1 ms", {ExpoTime(1000)}, Exposure(2183, 2250, 890)},
           // 33264 us: trunc(2242.5 + 0.5) = 2243 lines, below 2250 - 6: SHS 7.
           {"2243 lines", {ExpoTime(33264)}, Exposure(7, 2250, 890)},
           // 33279 us: 2244 lines: VMAX 2250, SHS 6.
           {"2244 lines", {ExpoTime(33279)}, Exposure(6, 2250, 890)},
           // 15 s: 1011236 lines, below 0xFFFF9: VMAX 1011242.
           {"15 s", {ExpoTime(15000000)}, Exposure(6, 1011242, 890)},
       }},
      // At speed 4 (line 600) the longest exposures reach 0xFFFF9 lines.
      {kUsb3,
       Join<Step>({Started(), {SetSpeed(4)}}),
       {
           // 10485680 us: 1048568 lines: VMAX 1048574.
           {"below halving", {ExpoTime(10485680)}, Exposure(6, 1048574, 600)},
           // 10485690 us: 1048569 = 0xFFFF9 lines, halved to 524284 at the
           // line 1200: VMAX 524290.
           {"halved once", {ExpoTime(10485690)}, Exposure(6, 524290, 1200)},
           // 15 s: 1500000 lines, halved to 750000: VMAX 750006.
           {"15 s", {ExpoTime(15000000)}, Exposure(6, 750006, 1200)},
       }},
      {kUsb3, Started(1), {{"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms}}},
      // The older board: trunc(1000 x 69.518 / 1012 + 0.5) = 69 lines.
      OnBoard(kOlder, {kUsb3, Started(), {{"older 1 ms", {ExpoTime(1000)}, Exposure(2181, 2250, 1012)}}}),
      OnBoard(kOlder, {kUsb3, Started(1), {{"older binned 10 ms", {ExpoTime(10000)}, kOlderBinned10ms}}})}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"1000", {ExpoGain(1000)}, Gain(66)},
        {"5000", {ExpoGain(5000)}, Gain(113)}}}}},
    {kSuite,
     "ConversionGain",
     {{kUsb3,
       Started(),
       {{"LCG", {ConversionGain(0)}, {S(0x3034, 0)}},
        {"HCG", {ConversionGain(1)}, {S(0x3034, 1)}},
        {"HDR", {ConversionGain(2)}, {S(0x3034, 1)}}}}}},
    {kSuite,
     "Speed",
     {
         Lines(kUsb3, 0, k8, {2660, 1330, 890, 666, 600}),
         Lines(kUsb3, 0, k12, {5320, 2660, 1780, 1332, 1200}),
         Lines(kUsb3, 1, k8, {1328, 884, 664, 530, 442}),
         Lines(kUsb3, 1, k12, {1328, 884, 664, 530, 442}),
         Lines(kUsb2, 0, k8, {26600, 13300, 8900, 6660, 6000}),
         // The slow link doubles every value at high bit depth.
         Lines(kUsb2, 0, k12, {53200, 26600, 17800, 13320, 12000}),
         Lines(kUsb2, 1, k8, {10608, 5304, 2652, 1720, 1556}),
         Lines(kUsb2, 1, k12, {21216, 10608, 5304, 3440, 3112}),
         OnBoard(kOlder, Lines(kUsb3, 0, k8, {3000, 1500, 1012, 770, 680})),
         OnBoard(kOlder, Lines(kUsb3, 0, k12, {6000, 3000, 2024, 1540, 1384})),
         OnBoard(kOlder, Lines(kUsb3, 1, k12, {1540, 1012, 770, 616, 500})),
         OnBoard(kOlder, Lines(kUsb2, 0, k8, {30000, 15000, 10120, 7700, 6800})),
         OnBoard(kOlder, Lines(kUsb2, 0, k12, {60000, 30000, 20240, 15400, 13600})),
         OnBoard(kOlder, Lines(kUsb2, 1, k8, {12000, 6000, 3000, 2000, 1760})),
         OnBoard(kOlder, Lines(kUsb2, 1, k12, {24000, 12000, 6000, 4000, 3520})),
         // The model's whole switch: on the newer board the gain after the
         // line, on the older board the line alone.
         SpeedWrites(kUsb3, 1, k8, 4, Join<Row>({Line(442), Gain(0)})),
         OnBoard(kOlder, SpeedWrites(kUsb3, 1, k8, 4, Line(500))),
     }},
    {kSuite,
     "Window",
     {
         // The sensor's columns run opposite: {0, 0, 1920, 1080} starts at
         // column 3840 - 1920 = 1920; V0 = 1170: SHS 496.
         WindowWrites(kUsb3, 0, {0, 0, 1920, 1080},
                      Join<Row>({FullWindow(1920, 1080, 1920, 0), Speed(890, Exposure(496, 1170, 890))})),
         WindowWrites(kUsb3, 0, {1920, 100, 3840, 1180},
                      Join<Row>({FullWindow(1920, 1080, 0, 100), Speed(890, Exposure(496, 1170, 890))})),
         // Binned: the crop at the region's own left and top, V0 still 2250.
         WindowWrites(kUsb3, 1, {16, 8, 336, 248},
                      Join<Row>({BinnedWindow(320, 240, 16, 8), Speed(664, kExposureBinned10ms)})),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned", {StillResolution(1, 1, 0)}, Join<Row>({kIntoStandby, BinnedMode(), kOutOfStandby})},
        {"back to the full frame", {StillResolution(1, 0, 0)}, Join<Row>({kIntoStandby, FullMode(), kOutOfStandby})}}},
      OnBoard(
          kOlder,
          {kUsb3,
           Started(),
           {{"to binned", {StillResolution(1, 1, 0)}, Join<Row>({kIntoStandby, BinnedMode(false), kOutOfStandby})}}})}},
    {kSuite, "Stop", {StopWrites(kUsb3, kIntoStandby)}},
    {kSuite, "Temperature", BoardThermometer(kUsb3)},
});

// Columns in 24s, rows in 4s; in full at least 312 x 372, grown away from
// the nearer edge; binned the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 312, 376}},
                                    {kUsb3, 0, {3700, 2000, 3800, 2150}, {3504, 1780, 3816, 2152}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 120, 40}}}}});

}  // namespace mtr3ispm08290kpd_writes_test
}  // namespace vantrel::test::cases
