// MTR3ISPM02070KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (its
// 60 MHz pixel clock and the later line table), 8-bit samples at speed 2
// (line 318) and the default exposure of 10 ms, unless a case says
// otherwise. The sensor's registers go through the board's I2C master
// ('S'), the board's own as 'B'; the sensor's writes of the exposure, gain
// and speed are held by 0x3001. The 93 rows of the analogue table and the 18
// timing rows of the mode table are not known: nothing is sent in their
// place.
#include "support/i2c_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm02070kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1304, kUsb2 = 0x1305;
const char kSuite[] = "Mtr3ispm02070kpaWrites";

using namespace i2c;

Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line) { return i2c::Exposure(0x3024, 0x3028, shs, vmax, line); }
// The 11-bit code in 0.3 dB.
Rows Gain(uint16_t code) { return i2c::Gain(0x3084, code); }
Rows Line(uint16_t line) { return i2c::Line(0x3028, line); }

// The window w x h at the sensor's x, y: doubled, with 5 columns and rows
// before it, 24 columns and 10 rows more; then the board's crop w / 4, h
// and its offsets 2, 2.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sx = 2 * (x + 5), sw = 2 * (w + 24), sy = 2 * (y + 5), sh = 2 * (h + 10);
  return {S(0x303C, sx & 0xFF), S(0x303D, sx >> 8 & 0x1F),
          S(0x303E, sw & 0xFF), S(0x303F, sw >> 8 & 0x1F),
          S(0x3044, sy & 0xFF), S(0x3045, sy >> 8 & 0x1F),
          S(0x3046, sh & 0xFF), S(0x3047, sh >> 8 & 0x1F),
          B(0xA200, w / 4),     B(0xA400, h),
          B(0xA600, 2),         B(0xA800, 2)};
}

// 10 ms at 318 clocks of 60 MHz: trunc(1886.8 + 0.5) = 1887 lines; V0 =
// 2 x 1080 + 90 = 2250, SHS = 2250 - 1887 = 363.
const Rows kExposure10ms = Exposure(363, 2250, 318);

const Rows kStartTable = {S(0x3008, 0x7F), S(0x3009, 0x00),
                          S(0x300A, 0x5B), S(0x300B, 0x50),
                          S(0x3114, 0x02), S(0x3119, 0x00),
                          S(0x311C, 0x9B), S(0x311D, 0x00),
                          S(0x3804, 0x02), S(0x3807, 0x60),
                          S(0x3D04, 0x48), S(0x3D05, 0x09),
                          S(0x3D0C, 0x01), P(10)};
// The mode table's known rows in ascending register order: the start
// table's thirteen with ten more.
const Rows kModeTable = {S(0x3008, 0x7F), S(0x3009, 0x00), S(0x300A, 0x5B), S(0x300B, 0x50), S(0x301C, 0x04),
                         S(0x301D, 0x05), S(0x3020, 0x01), S(0x3021, 0x01), S(0x3022, 0x02), S(0x3030, 0x01),
                         S(0x3031, 0x00), S(0x3032, 0x01), S(0x30D5, 0x02), S(0x3114, 0x02), S(0x3119, 0x00),
                         S(0x311C, 0x9B), S(0x311D, 0x00), S(0x3804, 0x02), S(0x3807, 0x60), S(0x3D01, 0x03),
                         S(0x3D04, 0x48), S(0x3D05, 0x09), S(0x3D0C, 0x01)};

// The board's white balance and matrix (the ISP hook), 100 ms, the readout
// switch, 10 ms, the start table, the depth and 0x30DC/0x30DD, the mode
// table, the whole window with the speed and exposure again, the release,
// the board ISP (on, gamma, Bayer phase 1, demosaic method 1), 0xEE00.
const Rows kStart = Join<Row>(
    {{B(0xFC00, 1), B(0xF800, 1), P(100), B(0x2000, 0), P(10)},
     kStartTable,
     {B(0x0200, 0), S(0x30DC, 0), S(0x30DD, 0)},
     kModeTable,
     Window(1920, 1080, 0, 0),
     Line(318),
     kExposure10ms,
     {S(0x3000, 0), P(20), S(0x3002, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 1), B(0xF600, 1), B(0xEE00, 1)}});

Camera Speed(uint16_t product, int64_t format, int64_t level, uint16_t line) {
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)},
          {{"speed", {SetSpeed(level)}, Line(line)}}};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k10 = NX_PIXELFORMAT_RAW10;

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kUsb3, kStart)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 1 us is 0.19 + 0.5 -> 0 lines, taken as 6: SHS 2244.
           {"1 us", {ExpoTime(1)}, Exposure(2244, 2250, 318)},
           // 11888 us: 2243.0 + 0.5 -> 2243 lines, below 2250 - 6: SHS 7.
           {"2243 lines", {ExpoTime(11888)}, Exposure(7, 2250, 318)},
           // 11894 us: 2244.2 + 0.5 -> 2244 lines: VMAX 2244 + 6, SHS 6.
           {"2244 lines", {ExpoTime(11894)}, Exposure(6, 2250, 318)},
           // 5557411 us: 1048568 lines, one short of 0xFFFF9: VMAX 1048574.
           {"below halving", {ExpoTime(5557411)}, Exposure(6, 1048574, 318)},
           // 5557416 us: 1048569 = 0xFFFF9 lines, halved once to 524284 with
           // the line written doubled (636): VMAX 524290.
           {"halved once", {ExpoTime(5557416)}, Exposure(6, 524290, 636)},
           // 15 s: 2830189 lines, halved twice to 707547, the line 1272:
           // VMAX 707553 = 0xACBE1.
           {"15 s", {ExpoTime(15000000)}, Exposure(6, 707553, 1272)},
           // The halving leaves the line length itself alone: 10 ms again
           // at 318.
           {"10 ms after", {ExpoTime(10000)}, kExposure10ms},
       }}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // log10(1.5) x 200 / 3 = 11.7 -> 11.
           {"150", {ExpoGain(150)}, Gain(11)},
           // 66.67 -> 66.
           {"1000", {ExpoGain(1000)}, Gain(66)},
           // log10(50) x 200 / 3 = 113.3 -> 113.
           {"5000", {ExpoGain(5000)}, Gain(113)},
       }}}},
    {kSuite,
     "Speed",
     {
         // The fast link takes the same lines at either bit depth.
         Speed(kUsb3, k8, 0, 636),
         Speed(kUsb3, k10, 0, 636),
         Speed(kUsb3, k8, 1, 414),
         Speed(kUsb3, k10, 2, 318),
         Speed(kUsb3, k10, 3, 500),
         Speed(kUsb2, k8, 0, 3038),
         Speed(kUsb2, k10, 0, 6076),
         Speed(kUsb2, k8, 1, 2030),
         Speed(kUsb2, k10, 1, 4060),
         Speed(kUsb2, k8, 2, 1514),
         Speed(kUsb2, k10, 2, 3028),
         Speed(kUsb2, k8, 3, 500),
         Speed(kUsb2, k10, 4, 1000),
     }},
    {kSuite,
     "Window",
     {
         // The whole frame: the sensor's x = 1920 - 1920 = 0.
         WindowWrites(kUsb3, 0, {0, 0, 1920, 1080}, Join<Row>({Window(1920, 1080, 0, 0), Line(318), kExposure10ms})),
         // 960 x 500 at 240, 100: mirrored, the sensor's x = 1920 - 1200 =
         // 720; V0 = 2 x 500 + 90 = 1090, 1887 lines outgrow it: VMAX 1893.
         WindowWrites(kUsb3, 0, {240, 100, 1200, 600},
                      Join<Row>({Window(960, 500, 720, 100), Line(318), Exposure(6, 1893, 318)})),
     }},
    {kSuite,
     "ConversionGain",
     {{kUsb3,
       Started(),
       {
           {"high", {ConversionGain(1)}, {B(0x8400, 1), S(0x3034, 1)}},
           {"low", {ConversionGain(0)}, {B(0x8400, 0), S(0x3034, 0)}},
           // Any non-zero low byte is high, a zero one low.
           {"2", {ConversionGain(2)}, {B(0x8400, 1), S(0x3034, 1)}},
           {"0x100", {ConversionGain(0x100)}, {B(0x8400, 0), S(0x3034, 0)}},
       }}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {S(0x3002, 1), S(0x3000, 1)})}},
    {kSuite, "Temperature", BoardThermometer(kUsb3)},
});

// Columns in 24s, rows in 4s, at least 120 x 64, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
                                    // Left 30 to 24, right 100 to 120, then 120 wide.
                                    {kUsb3, 0, {30, 0, 100, 1080}, {24, 0, 144, 1080}},
                                    {kUsb3, 0, {0, 0, 0, 10}, {0, 0, 120, 64}},
                                    {kUsb3, 0, {1900, 1070, 1910, 1079}, {1800, 1016, 1920, 1080}}}}});

}  // namespace mtr3ispm02070kpa_writes_test
}  // namespace vantrel::test::cases
