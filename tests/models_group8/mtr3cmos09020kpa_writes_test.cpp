// MTR3CMOS09020KPA's writes read from its documentation, apart from the
// model's code: the colour 3008 x 3000 sensor, every sensor register a
// bridged board row (board 0x1000 | register >> 8, (register & 0xFF) << 8
// | data), four readouts whose tables follow the sample width and low noise
// (modes 0 and 1) or the bin/skip choice (modes 2 and 3). On the USB 3 row
// with 8-bit samples at the default speed 3 (line 590 clocks of 72 MHz in
// modes 0 and 1), low noise off, skipping on (the default), the default
// exposure of 10 ms, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos09020kpa_writes_test {

constexpr uint16_t kUsb3 = 0x12C7, kUsb2 = 0x12C8;
const char kSuite[] = "Mtr3cmos09020kpaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// A board register in a board pair list (request 0xDA).
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value)}; }
// Sensor register r with data d through the bridge, alone and in a list.
constexpr Row S(uint16_t r, uint8_t d) {
  return B(static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | d));
}
constexpr Row SD(uint16_t r, uint8_t d) {
  return D(static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | d));
}

// Every camera's transcript with the board pair lists in it.
std::vector<Case> Listed(std::vector<Case> cases) {
  for (Case& c : cases)
    for (Camera& cam : c.cameras) cam.reader = Reader::SonyMarkedPairs;
  return cases;
}

// One list: shutter SHS in 0x0016 (low byte) and 0x0017 (7 bits), frame
// length VMAX in the board's 0x4000 (high word) and 0x5000 (low word).
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {SD(0x0016, shs & 0xFF), SD(0x0017, shs >> 8 & 0x7F), D(0x4000, vmax >> 16), D(0x5000, vmax & 0xFFFF)};
}
// One list: the 12-bit gain code in 0x0030/0x0031.
Rows Gain(uint16_t code) { return {SD(0x0030, code & 0xFF), SD(0x0031, code >> 8 & 0x0F)}; }

// The packet layout 0x5C00/0x5E00, the line, the exposure.
Rows Speed(uint16_t tail, uint16_t count, uint16_t line, const Rows& exposure) {
  return Join<Row>({{B(0x5C00, tail), B(0x5E00, count), B(0x8000, line)}, exposure});
}

// The window of modes 0 and 1: sensor rows Y and h + 11, the board's crop
// w / 4, h, X / 4 and 19.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t y, uint16_t x) {
  const uint16_t k = static_cast<uint16_t>(h + 11);
  return {S(0x0005, 1),
          S(0x00A5, 1),
          S(0x0187, 4),
          S(0x00A6, 0),
          S(0x00A7, 0),
          S(0x018C, 0xE8),
          S(0x018D, 0x0B),
          S(0x0006, y & 0xFF),
          S(0x0007, y >> 8 & 0x3F),
          S(0x0008, k & 0xFF),
          S(0x0009, k >> 8 & 0x3F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, x >> 2),
          B(0xA800, 19)};
}
// The window of modes 2 and 3: rows Y and h + K, crop w / 4, h, (x + 4) / 4
// and `b`.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t y, uint16_t k, uint16_t x, uint16_t b) {
  const uint16_t n = static_cast<uint16_t>(h + k);
  return {S(0x0005, 1),
          S(0x00A5, 0),
          S(0x0187, 0),
          S(0x0006, y & 0xFF),
          S(0x0007, y >> 8 & 0x3F),
          S(0x0008, n & 0xFF),
          S(0x0009, n >> 8 & 0x3F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, (x + 4) >> 2),
          B(0xA800, b)};
}

// The readout table's known rows (the rest are not sent): the readout code,
// 0x0025, page 5 bytes 0x12 to 0x14, page 0x0A bytes 0x2F and 0x36, the
// five ending rows; after the board's mode word.
Rows Table(uint16_t binMode, uint8_t code, uint8_t r25, uint8_t r512, uint8_t r0a) {
  return {B(0x2000, binMode), S(0x0001, code), S(0x0025, r25), S(0x0512, r512), S(0x0513, r512),
          S(0x0514, r512),    S(0x0A2F, r0a),  S(0x0A36, r0a), S(0x00A4, 1),    S(0x00D4, 0),
          S(0x0501, 8),       S(0x0502, 5),    S(0x0503, 0)};
}
const Rows kTable8 = Table(0, 0x80, 0x02, 0xB8, 0xAF);
const Rows kTable8LowNoise = Table(0, 0x81, 0x02, 0xC0, 0xAF);
const Rows kTableHigh = Table(0, 0x40, 0x02, 0x70, 0x73);
const Rows kTableHighLowNoise = Table(0, 0x41, 0x02, 0x70, 0x73);
const Rows kTableBin2 = Table(1, 0x84, 0x04, 0x9B, 0xAF);
const Rows kTableSkip2 = Table(1, 0x85, 0x02, 0x8E, 0xAF);
const Rows kTableSkip3 = Table(2, 0x87, 0x04, 0x80, 0xC8);
const Rows kTableBin3 = Table(2, 0x88, 0x04, 0x80, 0xC8);

// 10 ms at 590 clocks: (720000 + 295) / 590 = 1220 lines; V = 3000 + 48 =
// 3048, 1220 < 3045: VMAX 3048, SHS (3048 - 1220) / 2 = 914 (low noise off).
// The packets of 3008 8-bit columns: (3008 >> 4) & 0x3F = 60, 3008 >> 10 =
// 2: 0x3C02, 3000 x 3 = 9000.
const Rows kFullSpeed = Speed(0x3C02, 9000, 590, Exposure(914, 3048));
const Rows kFullMode = Join<Row>({kTable8, FullWindow(3008, 3000, 15, 4), kFullSpeed});

// The start's first table (after 100 ms, which the transcript cannot show
// before its first row).
const Rows kInit = {S(0x0040, 0),    S(0x0041, 0),    S(0x0042, 0),    S(0x0043, 0),    S(0x019E, 0x01),
                    S(0x0000, 0x04), S(0x00C6, 0x08), S(0x01C0, 0x0A), S(0x01C5, 0x12), S(0x01C6, 0x12),
                    S(0x01C9, 0xDF), S(0x04AA, 0x03), S(0x04AB, 0x28), S(0x04CF, 0x02), S(0x067A, 0x33),
                    S(0x0002, 0x10), S(0x00AE, 0x01), S(0x0113, 0x00)};
// After the mode: 0x004E, 0x00A4, the sample width; the board processor
// (its switch, gamma, Bayer phase 4, demosaic 4); the gate closed and
// opened, the stream.
const Rows kAfterMode = {S(0x004E, 0), S(0x00A4, 1), B(0x0200, 0)};
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4)};
const Rows kRun = {P(10), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF), B(0xEE00, 1)};

// Mode 1's whole window: 2608 x 1956 at Y 541, X 104 (crop 26); packets
// (2608 >> 4) & 0x3F = 35, 2: 0x2302, 1956 x 3; V = 2004: SHS (2004 - 1220)
// / 2 = 392.
const Rows kMode1Window = Join<Row>({FullWindow(2608, 1956, 541, 104), Speed(0x2302, 5868, 590, Exposure(392, 2004))});
// Mode 2 skipped at 376 clocks: (720000 + 188) / 376 = 1915 lines, V = 1548,
// 1915 >= 1545: VMAX 1918, SHS 3. Packets (1488 >> 4) & 0x3F = 29, 1:
// 0x1D01, 1500 x 2.
const Rows kMode2Window =
    Join<Row>({BinnedWindow(1488, 1500, 17, 11, 0, 11), Speed(0x1D01, 3000, 376, Exposure(3, 1918))});

// Gate closed twice 10 ms apart, the sensor to standby.
const Rows kStandby = {B(0x0A00, 0), P(10), B(0x0A00, 0), S(0x0000, 0x01)};

// The line a speed level writes.
Camera Line(uint16_t product, int64_t res, int64_t format, int64_t skip, int64_t lowNoise, int64_t level,
            uint16_t line) {
  return {product,
          {Open(), Mode(skip), Option(NX_OPTION_LOW_NOISE, lowNoise), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format),
           Start(res)},
          {{"speed", {SetSpeed(level)}, {B(0x8000, line)}, Match::Within}}};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;

const bool kAdded = AddCases(Listed({
    {kSuite, "StartUp", {StartUp(kUsb3, Join<Row>({kInit, kFullMode, kAfterMode, kIsp, kRun}), 0)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, Exposure(914, 3048)},
           // 1000 lines: 8194 us -> (589968 + 295) / 590 = 1000; SHS 2048 / 2.
           {"1000 lines", {ExpoTime(8194)}, Exposure(1024, 3048)},
           // 3044 lines (24944 us) still fit: SHS 4 / 2; 3045 (24952 us) no
           // longer: VMAX 3048, SHS 3.
           {"3044 lines", {ExpoTime(24944)}, Exposure(2, 3048)},
           {"3045 lines", {ExpoTime(24952)}, Exposure(3, 3048)},
           // 15 s: (1080000000 + 295) / 590 = 1830508 lines, VMAX 1830511.
           {"15 s", {ExpoTime(15000000)}, Exposure(3, 1830511)},
           // No whole line: 1 line, SHS 3047 / 2.
           {"0 us", {ExpoTime(0)}, Exposure(1523, 3048)},
       }},
      // Low noise counts single lines: at 860 clocks 1000 lines are 11944 us
      // ((859968 + 430) / 860 = 1000), SHS 2048.
      {kUsb3,
       Join<Step>({{Open(), Option(NX_OPTION_LOW_NOISE, 1)}, Started()}),
       {{"1000 lines, low noise", {ExpoTime(11944)}, Exposure(2048, 3048)}}},
      // Mode 2 binned counts single lines, skipped pairs (750 and 376
      // clocks, V = 1548): 500 lines are 5208 and 2611 us.
      {kUsb3,
       Join<Step>({{Open(), Mode(0)}, Started(2)}),
       {{"500 lines, binned", {ExpoTime(5208)}, Exposure(1048, 1548)}}},
      {kUsb3, Started(2), {{"500 lines, skipped", {ExpoTime(2611)}, Exposure(524, 1548)}}},
      // Mode 3 counts pairs either way (370 clocks, V = 998 + 48): 500 lines
      // are 2569 us.
      {kUsb3,
       Join<Step>({{Open(), Mode(0)}, Started(3)}),
       {{"500 lines, mode 3", {ExpoTime(2569)}, Exposure(273, 1046)}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           // 4095 - 409500 / g.
           {"100", {ExpoGain(100)}, Gain(0)},
           {"200", {ExpoGain(200)}, Gain(2048)},
           {"5000", {ExpoGain(5000)}, Gain(4014)},
       }}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 1, 0, 0, 2360),
         Line(kUsb3, 0, k8, 1, 1, 1, 1720),
         Line(kUsb3, 1, k14, 1, 0, 2, 1580),
         Line(kUsb3, 0, k14, 1, 1, 3, 1780),
         Line(kUsb3, 2, k8, 0, 0, 0, 3000),
         Line(kUsb3, 2, k8, 1, 0, 1, 750),
         Line(kUsb3, 2, k14, 1, 0, 2, 790),
         Line(kUsb3, 3, k8, 0, 0, 1, 740),
         Line(kUsb3, 3, k14, 1, 0, 3, 400),
         // Levels past 3 take level 3's lengths.
         Line(kUsb3, 0, k8, 1, 0, 5, 590),
         // USB 2.0: neither low noise nor the bin/skip choice counts.
         Line(kUsb2, 0, k8, 1, 1, 0, 28320),
         Line(kUsb2, 2, k14, 0, 0, 1, 14160),
         Line(kUsb2, 3, k8, 1, 0, 2, 2972),
     }},
    {kSuite,
     "Window",
     {
         WindowWrites(kUsb3, 1, {0, 0, 2608, 1956}, kMode1Window),
         // 1024 x 768 at 160, 120: Y 135, rows 779, crop (160 + 4) / 4 = 41;
         // packets 0, 1: 0x0001, 768; V = 816 is shorter than the 1220 lines:
         // VMAX 1223, SHS 3.
         WindowWrites(kUsb3, 0, {160, 120, 1184, 888},
                      Join<Row>({FullWindow(1024, 768, 135, 164), Speed(0x0001, 768, 590, Exposure(3, 1223))})),
         WindowWrites(kUsb3, 2, {0, 0, 1488, 1500}, kMode2Window),
         // Mode 3: 320 x 240 at 32, 24: Y 3 x 24 + 15, rows 240 + 25, crop 9,
         // 13; packets 20, 0: 0x1400, 240; at 370 clocks 1946 lines: VMAX 1949.
         WindowWrites(kUsb3, 3, {32, 24, 352, 264},
                      Join<Row>({BinnedWindow(320, 240, 87, 25, 32, 13), Speed(0x1400, 240, 370, Exposure(3, 1949))})),
     }},
    {kSuite,
     "LowNoise",
     {// Modes 0 and 1: the table of the new setting, the whole window, then the
      // speed again. At 860 clocks 10 ms are 837 lines: SHS 3048 - 837.
      {kUsb3,
       Started(),
       {{"on",
         {Option(NX_OPTION_LOW_NOISE, 1)},
         Join<Row>({kTable8LowNoise, FullWindow(3008, 3000, 15, 4), Speed(0x3C02, 9000, 860, Exposure(2211, 3048)),
                    Speed(0x3C02, 9000, 860, Exposure(2211, 3048))})},
        {"off", {Option(NX_OPTION_LOW_NOISE, 0)}, Join<Row>({kFullMode, kFullSpeed})}}},
      // At high bit depth: the packets of 3008 16-bit columns, 0x3805 and
      // 3000 x 6; 1780 clocks: (720000 + 890) / 1780 = 404 lines.
      {kUsb3,
       Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, k14)}, Started()}),
       {{"on, high bit depth",
         {Option(NX_OPTION_LOW_NOISE, 1)},
         Join<Row>({kTableHighLowNoise, FullWindow(3008, 3000, 15, 4), Speed(0x3805, 18000, 1780, Exposure(2644, 3048)),
                    Speed(0x3805, 18000, 1780, Exposure(2644, 3048))})}}},
      // Other modes: nothing.
      {kUsb3, Started(2), {{"mode 2", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}}}}},
    {kSuite,
     "BinSkip",
     {// Mode 2 binned: its table, the window, the speed again (750 clocks:
      // (720000 + 375) / 750 = 960 lines, SHS 1548 - 960).
      {kUsb3,
       Started(2),
       {{"binning",
         {Mode(0)},
         Join<Row>({kTableBin2, BinnedWindow(1488, 1500, 17, 11, 0, 11), Speed(0x1D01, 3000, 750, Exposure(588, 1548)),
                    Speed(0x1D01, 3000, 750, Exposure(588, 1548))})},
        {"skipping", {Mode(1)}, Join<Row>({kTableSkip2, kMode2Window, Speed(0x1D01, 3000, 376, Exposure(3, 1918))})}}},
      // Mode 3 (370 clocks, 1946 lines past V = 1046: VMAX 1949); packets of
      // 992 columns: 62, 0: 0x3E00, 998.
      {kUsb3,
       Started(3),
       {{"binning",
         {Mode(0)},
         Join<Row>({kTableBin3, BinnedWindow(992, 998, 15, 25, 0, 13), Speed(0x3E00, 998, 370, Exposure(3, 1949)),
                    Speed(0x3E00, 998, 370, Exposure(3, 1949))})},
        {"skipping", {Mode(1)}, {S(0x0001, 0x87)}, Match::Within}}},
      // Mode 1 only takes the speed again.
      {kUsb3, Started(1), {{"mode 1", {Mode(0)}, Speed(0x2302, 5868, 590, Exposure(392, 2004))}}}}},
    // At high bit depth the start takes the high-bit-depth table (and the
    // board's sample width 1).
    {kSuite,
     "HighBitDepth",
     {{kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k14)},
       {{"start-up", {Start(0)}, Join<Row>({kInit, kTableHigh}), Match::Within}, {"stop", {Stop()}, kStandby}}}}},
    {kSuite,
     "ConversionGain",
     {{kUsb3,
       Started(),
       {
           {"HCG", {ConversionGain(1)}, {S(0x002D, 1)}},
           {"LCG", {ConversionGain(0)}, {S(0x002D, 0)}},
       }}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to mode 2",
         {StillResolution(2, 1, 0)},
         Join<Row>({kStandby,
                    kTableSkip2,
                    kMode2Window,
                    Gain(0),
                    {S(0x0000, 0), P(50)},
                    {B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, kStandby)}},
}));

// Rows to twelve, columns to sixteen, at least 32 x 32 grown away from the
// nearer edge; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3008, 3000}},
                                    {kUsb3, 0, {0, 5, 100, 20}, {0, 0, 112, 32}},
                                    {kUsb3, 0, {2990, 100, 3000, 200}, {2976, 96, 3008, 204}},
                                    {kUsb3, 0, {3000, 0, 3008, 120}, {2976, 0, 3008, 120}},
                                    {kUsb3, 3, {0, 0, 0, 0}, {0, 0, 992, 998}}}}});

}  // namespace mtr3cmos09020kpa_writes_test
}  // namespace vantrel::test::cases
