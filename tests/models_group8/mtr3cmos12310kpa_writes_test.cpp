// MTR3CMOS12310KPA's writes read from its documentation, apart from the
// model's code: the colour 4048 x 3040 sensor with 16-bit register
// addresses over the board's I2C master, its settings as Sony I2C lists
// (request 0xDB: 'S' rows, then 'L'), the board's window as a pair list
// (request 0xDA: 'D' rows, then 'L'). On the USB 3 row with 8-bit samples at
// the default speed 2 and the default exposure of 10 ms, unless a case says
// otherwise. Line lengths count clocks of 480 per microsecond.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos12310kpa_writes_test {

constexpr uint16_t kUsb3 = 0x132B, kUsb2 = 0x132C;
const char kSuite[] = "Mtr3cmos12310kpaWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kEnd = {'L', 0, 0};

// The held list of integration lines (0x0202/0x0203), frame length F
// (0x0340/0x0341) and the long-exposure shift s (0x3100, 0x3210).
Rows Exposure(uint32_t lines, uint32_t frame, uint32_t shift = 0) {
  return {S(0x0104, 1),
          S(0x0202, lines >> 8 & 0xFF),
          S(0x0203, lines & 0xFF),
          S(0x0340, frame >> 8 & 0xFF),
          S(0x0341, frame & 0xFF),
          S(0x3100, shift),
          S(0x3210, shift),
          S(0x0104, 0),
          kEnd};
}
// The 10-bit gain code (0x0204 the top 2 bits, 0x0205 the low byte), held.
Rows Gain(uint32_t code) {
  return {S(0x0104, 1), S(0x0204, code >> 8 & 3), S(0x0205, code & 0xFF), S(0x0104, 0), kEnd};
}
// The line length L in 0x0342/0x0343, held.
Rows Line(uint32_t line) { return {S(0x0104, 1), S(0x0342, line >> 8), S(0x0343, line & 0xFF), S(0x0104, 0), kEnd}; }

// The sensor's window from (xs, ys) to (xe, ye), its output w + 8 by h + 8,
// then the board's crop of w x h.
Rows Window(uint16_t w, uint16_t h, uint16_t xs, uint16_t ys, uint16_t xe, uint16_t ye) {
  const uint16_t ow = w + 8, oh = h + 8;
  return {S(0x0344, xs >> 8),
          S(0x0345, xs & 0xFF),
          S(0x0346, ys >> 8),
          S(0x0347, ys & 0xFF),
          S(0x0348, xe >> 8),
          S(0x0349, xe & 0xFF),
          S(0x034A, ye >> 8),
          S(0x034B, ye & 0xFF),
          S(0x034C, ow >> 8),
          S(0x034D, ow & 0xFF),
          S(0x034E, oh >> 8),
          S(0x034F, oh & 0xFF),
          S(0x0401, 0),
          S(0x0404, 0),
          S(0x0405, 0x10),
          S(0x0408, 0),
          S(0x0409, 0),
          S(0x040A, 0),
          S(0x040B, 0),
          S(0x040C, ow >> 8),
          S(0x040D, ow & 0xFF),
          S(0x040E, oh >> 8),
          S(0x040F, oh & 0xFF),
          kEnd,
          D(0xA200, w >> 2),
          D(0xA400, h),
          D(0xA600, 0),
          D(0xA800, 2),
          kEnd};
}

// Speed 2 on the fast link at 8 bits: mode 0 W + 1880 = 5928, mode 1 W +
// 3920 = 5944, mode 2 W + 4920 = 5932; all raised to the least 5944.
// 10 ms: (4800000 - 1936) / 5944 = 807 lines; F = H + 90 below H + 68 lines.
const Rows kFullWindow = Join<Row>({Window(4048, 3040, 0, 0, 4055, 3047), Line(5944), Exposure(807, 3130)});
// Mode 1: XE = 2 (2024 + 8) - 1, YE = 2 x 1520 + 15; F = 1520 + 90.
const Rows kBin2Window = Join<Row>({Window(2024, 1520, 0, 0, 4063, 3055), Line(5944), Exposure(807, 1610)});
// Mode 2: XE = 4 (1012 + 8) - 1, YE = 4 x 760 + 31; F = 760 + 90.
const Rows kBin4Window = Join<Row>({Window(1012, 760, 0, 0, 4079, 3071), Line(5944), Exposure(807, 850)});

// The readout code, the binning list, the mode's whole window.
Rows Mode(uint16_t code, uint8_t bin, uint8_t skip, const Rows& window) {
  return Join<Row>({{B(0x2000, code), S(0x0900, code ? 1 : 0), S(0x0901, bin), S(0x0902, 0), S(0x3250, 0), S(0x3F42, 0),
                     S(0x3F43, 0), S(0x0381, 1), S(0x0383, 1), S(0x0385, 1), S(0x0387, skip), kEnd},
                    window});
}
const Rows kFullMode = Mode(0, 0x11, 1, kFullWindow);
const Rows kBin2Mode = Mode(1, 0x22, 1, kBin2Window);
const Rows kBin4Mode = Mode(2, 0x42, 3, kBin4Window);

const Rows kClocks = {
    S(0x0136, 0x18), S(0x0137, 0x00), S(0x0301, 0x05), S(0x0303, 0x02), S(0x0305, 0x03), S(0x0306, 0x00),
    S(0x0307, 0x96), S(0x0309, 0x0C), S(0x030B, 0x01), S(0x030D, 0x03), S(0x030E, 0x00), S(0x030F, 0x96),
    S(0x0310, 0x00), S(0x0820, 0x12), S(0x0821, 0xC0), S(0x0822, 0x00), S(0x0823, 0x00), kEnd};
// The set-up list's known rows (the others are not sent), in register order.
const Rows kSetupKnown = {S(0x0112, 0x0C), S(0x0113, 0x0C), S(0x0114, 0x03), S(0x0220, 0x00),
                          S(0x0221, 0x11), S(0x3030, 0x01), S(0x3140, 0x02), kEnd};

// The reset, 10 ms, the depth, clocks, set-up (the image-quality list has
// no known row), the mode, the stream on, the board processor (Bayer phase
// 4, demosaic 4) and its stream register.
Rows StartRows(const Rows& mode) {
  return Join<Row>({{S(0x0103, 1), P(10), B(0x0200, 0)},
                    kClocks,
                    kSetupKnown,
                    mode,
                    {S(0x0100, 1), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4), B(0xEE00, 1)}});
}

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyListsAndPairs};
}
Camera StartUpLists(int64_t res, const Rows& mode) {
  Camera c = StartUp(kUsb3, StartRows(mode), res);
  c.reader = Reader::SonyListsAndPairs;
  return c;
}
Camera Speed(uint16_t product, int64_t res, int64_t format, int64_t level, uint32_t line) {
  return Lists(product, {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
               {{"speed", {SetSpeed(level)}, Line(line), Match::Leading}});
}
Camera WindowLists(int64_t res, std::initializer_list<int64_t> rect, Rows rows) {
  Camera c = WindowWrites(kUsb3, res, rect, std::move(rows));
  c.reader = Reader::SonyListsAndPairs;
  return c;
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUpLists(0, kFullMode), StartUpLists(1, kBin2Mode), StartUpLists(2, kBin4Mode)}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                {"10 ms", {ExpoTime(10000)}, Exposure(807, 3130)},
                // (117120 - 1936) / 5944 = 19 lines.
                {"244 us", {ExpoTime(244)}, Exposure(19, 3130)},
                // (49440 - 1936) / 5944 = 7: raised to 8.
                {"103 us", {ExpoTime(103)}, Exposure(8, 3130)},
                // (24000000 - 1936) / 5944 = 4037 lines, past 3040 + 68: F = 4059.
                {"50 ms", {ExpoTime(50000)}, Exposure(4037, 4059)},
                // 80753 lines, F 80775 > 65000: halved once to 40376 and 40387.
                {"1 s", {ExpoTime(1000000)}, Exposure(40376, 40387, 1)},
                // 1211305 lines, F 1211327: five halvings to 37853 and 37853.
                {"15 s", {ExpoTime(15000000)}, Exposure(37853, 37853, 5)},
            })}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, Started(),
            {
                // (1 - 100 / g) x 1024, truncated.
                {"100", {ExpoGain(100)}, Gain(0)},
                {"150", {ExpoGain(150)}, Gain(341)},
                {"200", {ExpoGain(200)}, Gain(512)},
                {"5000", {ExpoGain(5000)}, Gain(1003)},
            })}},
    {kSuite,
     "Speed",
     {
         // Fast link, mode 0 (W = 4048): W + 7808, W + 4044, W + 1880 (to
         // 5944); at high bit depth W + 19664, W + 13736, W + 7808 and the
         // least 11856.
         Speed(kUsb3, 0, k8, 0, 11856),
         Speed(kUsb3, 0, k8, 1, 8092),
         Speed(kUsb3, 0, k12, 0, 23712),
         Speed(kUsb3, 0, k12, 2, 11856),
         Speed(kUsb3, 0, k12, 3, 11856),  // 880 below the least
         Speed(kUsb3, 0, k8, 3, 5944),
         // Mode 1 (W = 2024) W + 9864; mode 2 (W = 1012) W + 6920; the least
         // 5944 whatever the depth.
         Speed(kUsb3, 1, k12, 0, 11888),
         Speed(kUsb3, 2, k12, 1, 7932),
         Speed(kUsb3, 2, k8, 2, 5944),
         // Slow link, mode 0: 10W + 12544 = 53024 and 10W - 25096 = 15384,
         // doubled at high bit depth.
         Speed(kUsb2, 0, k8, 0, 53024),
         Speed(kUsb2, 0, k12, 1, 30768),
         // Doubled, 106048 and 118560 do not fit 16 bits: the longest line
         // 65535, not what is left modulo 65536 (40512, 53024).
         Speed(kUsb2, 0, k12, 0, 65535),
         Speed(kUsb2, 0, k12, 2, 65535),
         // Mode 1: 10W - 32432 taken in 16 bits, 53344; doubled past 16 bits.
         Speed(kUsb2, 1, k8, 0, 53344),
         Speed(kUsb2, 1, k12, 0, 65535),
         // Mode 2: 10W + 3664 = 13784, doubled 27568.
         Speed(kUsb2, 2, k12, 1, 27568),
     }},
    {kSuite,
     "Window",
     {
         WindowLists(0, {0, 0, 4048, 3040}, kFullWindow),
         // Mode 0: 1024 x 1840 at 400, 300: XE = 400 + 1024 + 7, YE = 300 +
         // 1840 + 7; F = 1840 + 90.
         WindowLists(0, {400, 300, 1424, 2140},
                     Join<Row>({Window(1024, 1840, 400, 300, 1431, 2147), Line(5944), Exposure(807, 1930)})),
         // Mode 1: 512 x 376 at 100, 50: XS = 2 x 100 - 8, YS 100, XE = 192 +
         // 2 x 520 - 1, YE = 100 + 752 + 15; 807 lines past 376 + 68: F 829.
         WindowLists(1, {100, 50, 612, 426},
                     Join<Row>({Window(512, 376, 192, 100, 1231, 867), Line(5944), Exposure(807, 829)})),
         // Mode 2 at x = 4: the sensor's window starts at column 0; YS = 4 x 8,
         // XE = 4 x 264 - 1, YE = 32 + 4 x 376 + 31.
         WindowLists(2, {4, 8, 260, 384},
                     Join<Row>({Window(256, 376, 0, 32, 1055, 1567), Line(5944), Exposure(807, 829)})),
     }},
    {kSuite,
     "HighBitDepth",
     {Lists(kUsb3, Started(), {{"on", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, Line(5944)}), Match::Leading}})}},
    {kSuite,
     "Still",
     {Lists(kUsb3, Started(),
            {{"to mode 2",
              {StillResolution(2, 1, 0)},
              Join<Row>({{S(0x0100, 0), P(20)}, kBin4Mode, {P(25), S(0x0100, 1)}})},
             {"back to mode 0",
              {StillResolution(2, 0, 0)},
              Join<Row>({{S(0x0100, 0), P(20)}, kFullMode, {P(25), S(0x0100, 1)}})}})}},
    {kSuite,
     "Stop",
     {Lists(kUsb3, Started(), {{"stop", {Stop()}, {B(0x0A00, 0), P(10), B(0x0A00, 0), B(0x1000, 0x0003)}}})}},
    // The simulated board answers the thermometer with 25.0 degrees.
    {kSuite, "Temperature", {Lists(kUsb3, Started(), {{"25.0 degC", {Temperature(250)}, {}}})}},
});

// Columns and rows in fours, at least 256 wide and 1840 high in mode 0 (376
// binned), grown away from the nearer edge; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4048, 3040}},
                                    {kUsb3, 0, {0, 0, 100, 100}, {0, 0, 256, 1840}},
                                    {kUsb3, 0, {1, 2, 1001, 1003}, {0, 0, 1004, 1840}},
                                    {kUsb3, 0, {3900, 2000, 4000, 2100}, {3744, 260, 4000, 2100}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 256, 380}},
                                    {kUsb3, 2, {0, 0, 0, 0}, {0, 0, 1012, 760}}}}});

}  // namespace mtr3cmos12310kpa_writes_test
}  // namespace vantrel::test::cases
