// MTR3CMOS24290KPA's writes read from its documentation, apart from the
// model's code: the square 4928 x 4928 colour sensor, every sensor register
// a bridged board row (board 0x1000 | register >> 8, (register & 0xFF) << 8
// | data), most of them in board pair lists (request 0xDA, 'D' rows) among
// plain board registers. Three modes: full, 2 x 2 (2464) and 3 x 3 (1648).
// On the USB 3 row with 8-bit samples at the default speed 2 (lines of 2380,
// 1224 and 840 clocks of 72 MHz), the default exposure of 10 ms and gain
// 100, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos24290kpa_writes_test {

constexpr uint16_t kUsb3 = 0x13AD, kUsb2 = 0x13AE;
const char kSuite[] = "Mtr3cmos24290kpaWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// A board register in a board pair list.
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value)}; }
// Sensor register r with data d through the bridge, alone and in a list.
constexpr Row S(uint16_t r, uint32_t d) {
  return B(static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | (d & 0xFF)));
}
constexpr Row SD(uint16_t r, uint32_t d) {
  return D(static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | (d & 0xFF)));
}

// Every camera's transcript with the board pair lists in it.
std::vector<Case> Listed(std::vector<Case> cases) {
  for (Case& c : cases)
    for (Camera& cam : c.cameras) cam.reader = Reader::SonyMarkedPairs;
  return cases;
}

// One list: the shutter SHS twice (0x0010/0x0011 and 0x0018/0x0019, 7 bits
// high), the frame length VMAX in the board's 0x4000 (high word) and 0x5000.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {SD(0x0010, shs),       SD(0x0011, shs >> 8 & 0x7F), SD(0x0018, shs), SD(0x0019, shs >> 8 & 0x7F),
          D(0x4000, vmax >> 16), D(0x5000, vmax & 0xFFFF)};
}
// One list: code = 1024 - 102400 / g in both gain pairs (4 bits high).
Rows Gain(uint16_t code) {
  return {SD(0x0600, code), SD(0x0601, code >> 8 & 0x0F), SD(0x0602, code), SD(0x0603, code >> 8 & 0x0F)};
}
// One list: the black level's 10-bit value in both pairs.
Rows Black(uint16_t v) { return {SD(0x0080, v), SD(0x0081, v >> 8), SD(0x0082, v), SD(0x0083, v >> 8)}; }

// The packet layout: 0x5A00 (the row's rest in 1/64ths of a packet << 8 |
// whole packets), the frame's packets in 0x5C00 (low) and 0x5E00 (high).
struct Packets {
  uint16_t layout;
  uint32_t frame;
};
// Whole frames of each mode: packets of 512 pixels at 8 bits, 256 at high
// bit depth.
// 4928: 8 bits 320 / 8 = 40, 9 packets (10 a row): 4928 x 10 = 49280;
//       high 64 / 4 = 16, 19 (20): 98560 = 0x18100.
// 2464: 8 bits 416 / 8 = 52, 4 (5): 12320; high 160 / 4 = 40, 9 (10): 24640.
// 1648: 8 bits 112 / 8 = 14, 3 (4): 6592; high 112 / 4 = 28, 6 (7): 11536.
constexpr Packets kWhole[3][2] = {
    {{0x2809, 49280}, {0x1013, 98560}}, {{0x3404, 12320}, {0x2809, 24640}}, {{0x0E03, 6592}, {0x1C06, 11536}}};

// The speed: the packets alone, then one list of the sensor's 0x1C02/0x1C03
// = T, the board's 0x1E00 = 6000 and its line 0x8000 = L.
Rows Speed(Packets p, uint16_t t, uint16_t line) {
  return {B(0x5A00, p.layout), B(0x5C00, p.frame & 0xFFFF), B(0x5E00, p.frame >> 16),
          SD(0x1C02, t),       SD(0x1C03, t >> 8),          D(0x1E00, 6000),
          D(0x8000, line)};
}

// The window list of w x h at offsets x (from the right edge) and y:
// 0x0089 and the board's 0xA800 by mode, XS, XW, YS, YH as the mode counts
// them (given here), the board's crop w / 4, h, 4.
Rows Window(uint8_t mode89, uint16_t xs, uint16_t xw, uint16_t ys, uint16_t yh, uint16_t w, uint16_t h, uint16_t a8) {
  return {SD(0x0036, 1),      SD(0x0086, 1),
          SD(0x0089, mode89), SD(0x008A, 0),
          SD(0x008B, xs),     SD(0x008C, xs >> 8 & 0x3F),
          SD(0x008D, xw),     SD(0x008E, xw >> 8 & 0x7F),
          SD(0x0037, ys),     SD(0x0038, ys >> 8 & 0x7F),
          SD(0x0039, yh),     SD(0x003A, yh >> 8),
          D(0xA200, w >> 2),  D(0xA400, h),
          D(0xA600, 4),       D(0xA800, a8)};
}
// Whole windows. Mode 0: XS (0 + 256) / 2 = 128, XW (4928 + 272) / 2 = 2600,
// YS 0 / 4 + 44, YH (4928 + 26) / 2 = 2477. Mode 1: XS 8 / 2 = 4, XW (2464 +
// 272) / 2 = 1368, YS 44, YH (2464 + 16) / 2 = 1240. Mode 2: XS 62 / 2 = 31,
// XW (1648 + 120) / 2 = 884, YS 44, YH (1648 + 12) / 2 = 830.
const Rows kWindow0 = Window(0x08, 128, 2600, 44, 2477, 4928, 4928, 89);
const Rows kWindow1 = Window(0x04, 4, 1368, 44, 1240, 2464, 2464, 54);
const Rows kWindow2 = Window(0x06, 31, 884, 44, 830, 1648, 1648, 43);

// Speed 2 at 8 bits: mode 0 L 2380, T 2380; mode 1 L 1224, T 1224 (L is
// 1224); mode 2 L 840, T 840 (L is 840).
const Rows kSpeed0 = Speed(kWhole[0][0], 2380, 2380);
const Rows kSpeed1 = Speed(kWhole[1][0], 1224, 1224);
const Rows kSpeed2 = Speed(kWhole[2][0], 840, 840);

// 10 ms. Mode 0: (720000 + 1190) / 2380 = 303 lines, V = 4928 / 2 + 55 =
// 2519, 303 < 2510: VMAX 2519, SHS 2216. Mode 1: (720000 + 612) / 1224 =
// 588, V = 1232 + 35 = 1267: SHS 679. Mode 2: (720000 + 420) / 840 = 857,
// V = 824 + 27 = 851, 857 >= 842: VMAX 869, SHS 12.
const Rows kExposure0 = Exposure(2216, 2519);
const Rows kExposure1 = Exposure(679, 1267);
const Rows kExposure2 = Exposure(12, 869);

// The mode tables' known rows (the entries all three share are not known
// and not sent), after the board's mode word 0x2000.
Rows Table(uint16_t mode, std::initializer_list<uint8_t> v) {
  static constexpr uint16_t kRegs[] = {0x0005, 0x02FE, 0x0300, 0x0301, 0x0305, 0x0306, 0x0315,
                                       0x041C, 0x044E, 0x044F, 0x0745, 0x0746, 0x0747, 0x0789,
                                       0x1C00, 0x1C02, 0x1C03, 0x1C04, 0x1C06, 0x1C08, 0x1C09};
  Rows rows = {B(0x2000, mode)};
  const uint8_t* value = v.begin();
  for (uint16_t r : kRegs) rows.push_back(SD(r, *value++));
  return rows;
}
const Rows kTable0 = Table(0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0xFF,
                               0x0F, 0x00, 0x30, 0x41, 0x20, 0x05, 0xC2, 0xC2, 0x04, 0x01});
const Rows kTable1 = Table(1, {0x06, 0x01, 0x2B, 0x30, 0x03, 0x0F, 0x00, 0x04, 0x1E, 0x1E, 0x00,
                               0x00, 0x14, 0x2B, 0x37, 0xA6, 0x02, 0x40, 0x40, 0xDC, 0x00});
const Rows kTable2 = Table(2, {0x09, 0x01, 0x2B, 0x30, 0x03, 0x0F, 0x00, 0x04, 0x1E, 0x1E, 0x00,
                               0x00, 0x14, 0x2B, 0x37, 0xD8, 0x01, 0x40, 0x40, 0xDC, 0x00});

// A mode: its table, its whole window, the speed and the exposure again.
const Rows kMode0 = Join<Row>({kTable0, kWindow0, kSpeed0, kExposure0});
const Rows kMode1 = Join<Row>({kTable1, kWindow1, kSpeed1, kExposure1});
const Rows kMode2 = Join<Row>({kTable2, kWindow2, kSpeed2, kExposure2});

// The start: the board's white balance and matrix; after 10 ms the first
// list's known rows (its first two and last three of 38); 3 ms, 0x1F00
// alone, 3 ms; the second list; the mode; the sample width; the board
// processor (its switch, gamma, Bayer phase 4, demosaic 4); the gate closed
// and opened 10 ms apart, the stream.
const Rows kIspHook = {B(0xFC00, 1), B(0xF800, 1)};
const Rows kFirstList = {P(10), SD(0x0050, 0x01), SD(0x0201, 0x88), SD(0x1A0B, 1), SD(0x07E1, 0x01), SD(0x000C, 0x01)};
const Rows kSecondList = {P(3),          S(0x1F00, 0x01), P(3),          SD(0x0002, 1), SD(0x1900, 1),
                          SD(0x1F06, 2), SD(0x1F0A, 0),   SD(0x0006, 0), SD(0x0001, 0), SD(0x0012, 0),
                          SD(0x0013, 0), SD(0x0014, 0),   SD(0x0015, 0)};
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4)};
const Rows kRun = {P(10), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF), B(0xEE00, 1)};
Rows StartRows(const Rows& mode, uint16_t depth = 0) {
  return Join<Row>({kIspHook, kFirstList, kSecondList, mode, {B(0x0200, depth)}, kIsp, kRun});
}

// The still switch: the gate closed twice 10 ms apart, standby, the mode,
// the exposure of the switch's start scaled, the gain again, out of standby,
// 50 ms, the gate closed and opened 10 ms apart.
Rows Still(const Rows& mode, const Rows& scaled) {
  return Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), S(0x0000, 0x01)},
                    mode,
                    scaled,
                    Gain(0),
                    {S(0x0000, 0x00), P(50), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}});
}

// The speed level `level` on a camera started at `res` with `format`: the
// packets, T and L it writes before the exposure.
Camera SpeedCase(uint16_t product, int64_t res, int64_t format, int64_t level, Packets p, uint16_t t, uint16_t line) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, Speed(p, t, line), Match::Leading}},
          Reader::SonyMarkedPairs};
}

const bool kAdded = AddCases(Listed({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(kMode0), 0), StartUp(kUsb3, StartRows(kMode1), 1),
      StartUp(kUsb3, StartRows(kMode2), 2)}},
    // At high bit depth: the sample width 1 and the mode's high-depth
    // packets and lines (speed 2, mode 0: L 4760, T 4000; (720000 + 2380) /
    // 4760 = 151 lines, SHS 2368).
    {kSuite,
     "HighBitDepthStart",
     {{kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
       {{"start-up",
         {Start(0)},
         StartRows(Join<Row>({kTable0, kWindow0, Speed(kWhole[0][1], 4000, 4760), Exposure(2368, 2519)}), 1),
         Match::FromFirst}}}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposure0},
           // 2000 lines: (4759200 + 1190) / 2380 = 2000: VMAX 2519, SHS 519.
           {"2000 lines", {ExpoTime(66100)}, Exposure(519, 2519)},
           // 2509 lines (82920 us) still fit: SHS 10; 2510 (82953 us) no
           // longer: VMAX 2510 + 12, SHS 12.
           {"2509 lines", {ExpoTime(82920)}, Exposure(10, 2519)},
           {"2510 lines", {ExpoTime(82953)}, Exposure(12, 2522)},
           // 15 s: (1080000000 + 1190) / 2380 = 453782 lines, VMAX 453794.
           {"15 s", {ExpoTime(15000000)}, Exposure(12, 453794)},
           // No whole line counts as 1: SHS 2518.
           {"0 us", {ExpoTime(0)}, Exposure(2518, 2519)},
       }},
      // The base frame by mode from the window's height: mode 1 H / 2 + 35,
      // mode 2 H / 2 + 27. 500 lines: (72t + 612) / 1224 at 8500 us; (72t +
      // 420) / 840 at 5833 us.
      {kUsb3, Started(1), {{"mode 1, 500 lines", {ExpoTime(8500)}, Exposure(767, 1267)}}},
      {kUsb3, Started(2), {{"mode 2, 500 lines", {ExpoTime(5833)}, Exposure(351, 851)}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           {"150", {ExpoGain(150)}, Gain(342)},
           {"200", {ExpoGain(200)}, Gain(512)},
           // 1024 - 46.
           {"2200", {ExpoGain(2200)}, Gain(978)},
       }}}},
    {kSuite,
     "BlackLevel",
     {// 8 bits: the level four times; high bit depth: a quarter of it.
      {kUsb3, Started(), {{"16", {BlackLevel(16)}, Black(64)}, {"300", {BlackLevel(300)}, Black(1200)}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"16, high bit depth", {BlackLevel(16)}, Black(4)},
        {"1000, high bit depth", {BlackLevel(1000)}, Black(250)}}}}},
    {kSuite,
     "Speed",
     {
         // USB 3: T is the mode's own, or L where L is 1224 (mode 1) or 840
         // (mode 2) at 8 bits; high bit depth keeps 4000, 2480 and 1600.
         SpeedCase(kUsb3, 0, k8, 0, kWhole[0][0], 2380, 4760),
         SpeedCase(kUsb3, 0, k12, 1, kWhole[0][1], 4000, 6332),
         SpeedCase(kUsb3, 1, k8, 0, kWhole[1][0], 1500, 2448),
         SpeedCase(kUsb3, 1, k8, 2, kWhole[1][0], 1224, 1224),
         SpeedCase(kUsb3, 1, k12, 2, kWhole[1][1], 2480, 2448),
         SpeedCase(kUsb3, 2, k8, 1, kWhole[2][0], 900, 1118),
         SpeedCase(kUsb3, 2, k8, 2, kWhole[2][0], 840, 840),
         SpeedCase(kUsb3, 2, k12, 0, kWhole[2][1], 1600, 3360),
         // Levels above 2 take level 2's lengths.
         SpeedCase(kUsb3, 0, k8, 5, kWhole[0][0], 2380, 2380),
         // USB 2.0: the slow link's lengths; mode 0 at level 0 with high
         // bit depth stops at 65530.
         SpeedCase(kUsb2, 0, k12, 0, kWhole[0][1], 4000, 65530),
         SpeedCase(kUsb2, 0, k8, 1, kWhole[0][0], 2380, 26600),
         SpeedCase(kUsb2, 1, k8, 0, kWhole[1][0], 1500, 20000),
         SpeedCase(kUsb2, 1, k12, 1, kWhole[1][1], 2480, 26600),
         SpeedCase(kUsb2, 2, k8, 2, kWhole[2][0], 900, 7000),
     }},
    {kSuite,
     "Window",
     {
         WindowWrites(kUsb3, 0, {0, 0, 0, 0}, Join<Row>({kWindow0, kSpeed0, kExposure0})),
         // 1024 x 768 at left 160, top 120: x = 4928 - 1184 = 3744, XS (3744
         // + 256) / 2 = 2000, XW (1024 + 272) / 2 = 648, YS 120 / 4 + 44 =
         // 74, YH (768 + 26) / 2 = 397; packets 0, 2 (2 a row): 1536; V =
         // 384 + 55 = 439: SHS 439 - 303.
         WindowWrites(kUsb3, 0, {160, 120, 1184, 888},
                      Join<Row>({Window(0x08, 2000, 648, 74, 397, 1024, 768, 89), Speed({0x0002, 1536}, 2380, 2380),
                                 Exposure(136, 439)})),
         // Mode 1, 320 x 240 at 40, 16: x = 2464 - 360 = 2104, XS (2104 + 8)
         // / 2 = 1056, XW (320 + 272) / 2 = 296, YS 16 / 2 + 44 = 52, YH (240
         // + 16) / 2 = 128; packets 40, 0 (1 a row): 240; V = 120 + 35 =
         // 155, 588 lines: VMAX 600, SHS 12.
         WindowWrites(kUsb3, 1, {40, 16, 360, 256},
                      Join<Row>({Window(0x04, 1056, 296, 52, 128, 320, 240, 54), Speed({0x2800, 240}, 1224, 1224),
                                 Exposure(12, 600)})),
         // Mode 2, 320 x 240 at 32, 24: x = 1648 - 352 = 1296, XS (1296 +
         // 62) / 2 = 679, XW (320 + 120) / 2 = 220, YS 3 x 24 / 4 + 44 = 62,
         // YH (240 + 12) / 2 = 126; V = 147, 857 lines: VMAX 869.
         WindowWrites(
             kUsb3, 2, {32, 24, 352, 264},
             Join<Row>({Window(0x06, 679, 220, 62, 126, 320, 240, 43), Speed({0x2800, 240}, 840, 840), kExposure2})),
     }},
    // The sample width's switch: 0x0200 = 1, then the speed at high bit
    // depth (mode 0, speed 2).
    {kSuite,
     "HighBitDepth",
     {{kUsb3,
       Started(),
       {{"to 12 bits",
         {PixelFormat(k12), HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1)}, Speed(kWhole[0][1], 4000, 4760), Exposure(2368, 2519)})}}}}},
    {kSuite,
     "Still",
     {// Mode 0 to mode 1 halves the time (5000 us: (360000 + 612) / 1224 =
      // 294 lines, SHS 973). Back in mode 0 the preview takes its own 10 ms
      // again: scaling by the modes' factors there as on the way in would
      // leave it at 20 ms, twice what the host set.
      {kUsb3,
       Started(),
       {{"to mode 1", {StillResolution(1, 1, 0)}, Still(kMode1, Exposure(973, 1267))},
        {"back to mode 0", {StillResolution(1, 0, 0)}, Still(kMode0, kExposure0)}}},
      // Mode 0 to mode 2 keeps it.
      {kUsb3, Started(), {{"to mode 2", {StillResolution(2, 1, 0)}, Still(kMode2, kExposure2)}}},
      // Mode 1 to mode 0 doubles it (20 ms: (1440000 + 1190) / 2380 = 605
      // lines, SHS 1914); back in mode 1 its own 10 ms.
      {kUsb3,
       Started(1),
       {{"mode 1 to mode 0", {StillResolution(0, 1, 0)}, Still(kMode0, Exposure(1914, 2519))},
        {"back to mode 1", {StillResolution(0, 0, 0)}, Still(kMode1, kExposure1)}}}}},
    // The gate closed twice, the sensor to standby.
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), B(0x0A00, 0), S(0x0000, 0x01)})}},
}));

// Rows to eights, columns to sixteens, at least 32 x 32 grown away from the
// nearer edge; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4928, 4928}},
                                    {kUsb3, 0, {5, 3, 100, 20}, {0, 0, 112, 32}},
                                    {kUsb3, 0, {4920, 4800, 4925, 4900}, {4896, 4800, 4928, 4904}},
                                    {kUsb3, 0, {100, 4920, 300, 4925}, {96, 4896, 304, 4928}},
                                    {kUsb3, 0, {0, 0, 0, 100}, {0, 0, 32, 104}},
                                    {kUsb3, 1, {2450, 10, 2464, 20}, {2432, 8, 2464, 40}},
                                    {kUsb3, 2, {0, 0, 0, 0}, {0, 0, 1648, 1648}}}}});

}  // namespace mtr3cmos24290kpa_writes_test
}  // namespace vantrel::test::cases
