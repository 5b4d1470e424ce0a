// MTR3CMOS07840KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with FPGA version word 0x0200 and feature
// byte 56, 8-bit samples at speed 2, the default exposure of 10 ms, gain
// 100 and the high conversion gain, unless a case says otherwise. Sensor
// registers travel one request each or in Sony I2C lists ('S', 'L' at each
// list's end); the line counts clocks of 54 MHz.
#include "models_group7/list_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos07840kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1314, kUsb2 = 0x1315;
const char kSuite[] = "Mtr3cmos07840kpaWrites";
constexpr Reader kReader = Reader::SonyLists;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row L() { return {'L', 0, 0}; }
constexpr Row R() { return {'R', 0, 0}; }

using lists::Exposure;
using lists::Packets;
// One list: the analogue code and the digital stage.
Rows Gain(uint16_t code, uint16_t stage) {
  return {S(0x302B, 1), S(0x300A, code & 0xFF), S(0x300B, code >> 8), S(0x3012, stage), S(0x302B, 0), L()};
}
// One list of the line three times, then the board's 6000.
Rows Line(uint16_t hmax) {
  return {S(0x302B, 1),           S(0x3084, hmax & 0xFF), S(0x3085, hmax >> 8),
          S(0x3086, hmax & 0xFF), S(0x3087, hmax >> 8),   S(0x30AC, hmax & 0xFF),
          S(0x30AD, hmax >> 8),   S(0x302B, 0),           L(),
          B(0x1E00, 6000)};
}

// The window's list: columns from H0 to H1, the first row, the rows left
// out, the row constant, the row ends; then the board's w / 4, h, A, B.
struct WindowValues {
  uint32_t h0, h1, rowLow, rowHigh, cut, e2, k, e, f;
  uint16_t w, h, a, b;
};
Rows Window(const WindowValues& v) {
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, v.h0 & 0xFF),
          S(0x3037, v.h0 >> 8 & 0x3F),
          S(0x3038, v.h1 & 0xFF),
          S(0x3039, v.h1 >> 8 & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, v.rowLow),
          S(0x30E1, v.rowHigh),
          S(0x30DE, v.cut & 0xFF),
          S(0x30DF, v.cut >> 8 & 0x3F),
          S(0x30E2, v.e2),
          S(0x312F, v.k),
          S(0x3130, v.e & 0xFF),
          S(0x3131, v.e >> 8 & 0x1F),
          S(0x3132, v.f & 0xFF),
          S(0x3133, v.f >> 8 & 0x1F),
          L(),
          B(0xA200, v.w / 4),
          B(0xA400, v.h),
          B(0xA600, v.a),
          B(0xA800, v.b)};
}

// The mode lists' twenty pairs, then the list's end.
Rows ModeList(std::initializer_list<uint16_t> values) {
  static const uint16_t kRegs[20] = {0x3004, 0x3005, 0x3006, 0x3007, 0x3030, 0x3068, 0x3069, 0x3080, 0x3081, 0x30A8,
                                     0x357F, 0x3580, 0x3581, 0x3583, 0x3600, 0x3601, 0x3846, 0x3847, 0x384A, 0x384B};
  Rows rows;
  const uint16_t* v = values.begin();
  for (int i = 0; i < 20; ++i) rows.push_back(S(kRegs[i], v[i]));
  rows.push_back(L());
  return rows;
}
const Rows kBinnedList = ModeList({0x0C, 0x41, 0x02, 0xA0, 0x77, 0x44, 0x00, 0x00, 0x01, 0x02,
                                   0x0C, 0x0A, 0x0A, 0x75, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00});
const Rows kFull8List = ModeList({0x00, 0x06, 0x02, 0xA0, 0x77, 0x1A, 0x00, 0x01, 0x01, 0x02,
                                  0x0C, 0x0A, 0x08, 0x72, 0x7D, 0x00, 0x00, 0x00, 0x00, 0x00});
const Rows kFullHighList = ModeList({0x00, 0x0B, 0x02, 0xA0, 0x77, 0x44, 0x00, 0x00, 0x01, 0x03,
                                     0x0A, 0x09, 0x07, 0x51, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00});

// Mode 0's whole window 2800 x 2800: columns 460 to 2800 + 548 = 3348,
// rows 2800 + 54 and + 46, the board's set-up 5, 8.
const Rows kFullWindow = Window({460, 3348, 0, 0, 0, 0, 8, 2854, 2846, 2800, 2800, 5, 8});
// Mode 1's 1376 x 1376: columns 420 to 1376 + 1908, rows + 50 and + 46.
const Rows kBinned1Window = Window({420, 3284, 0, 0, 0, 4, 4, 1426, 1422, 1376, 1376, 6, 6});
// 2800 x 2800 at 8 bits on a board from 0x0200: packets of 1024, 2 and a
// rest of 752 / 16 = 47, 3 a row. Line 1200; 10 ms is (540000 + 600) /
// 1200 = 450 lines of 1400 + 52: SHS 1002.
const Rows kFullSpeed = Join<Row>({Packets(0x2F02, 8400), Line(1200), Exposure(1002, 1452)});
// 1376 x 1376: 1 packet and 352 / 16 = 22; line 520: 1038 lines, past
// 688 + 44: VMAX 1046, SHS 8.
const Rows kBinned1Speed = Join<Row>({Packets(0x1601, 2752), Line(520), Exposure(8, 1046)});

// The start-up: the mode (after 50 ms) and depth (after 10 ms); after 50
// ms the sensor's standby, master and clock select; the clock list; its
// wake; the fixed configuration (its known rows); the mode's list and its
// whole window with the speed and exposure again; the sensor's start,
// master and output; the board's colour processing; the start bit.
Rows StartRows(uint16_t mode, const Rows& list, const Rows& window, const Rows& speed) {
  return Join<Row>({{B(0x2000, mode),
                     P(10),
                     B(0x0200, 0),
                     P(50),
                     S(0x3000, 0x13),
                     S(0x3008, 0),
                     S(0x3019, 0),
                     S(0x3042, 0),
                     S(0x3033, 0x30),
                     S(0x303C, 1),
                     S(0x31E8, 0x20),
                     S(0x31E9, 0x01),
                     S(0x3122, 0x02),
                     S(0x3129, 0x90),
                     S(0x312A, 0x02),
                     S(0x311F, 0x00),
                     S(0x3123, 0x00),
                     S(0x3124, 0x00),
                     S(0x3125, 0x01),
                     S(0x3127, 0x02),
                     S(0x312D, 0x02),
                     L(),
                     P(10),
                     S(0x3000, 0x12),
                     S(0x3A43, 0),
                     S(0x310B, 0),
                     S(0x3047, 0x01),
                     S(0x304E, 0x0B),
                     S(0x304F, 0x24),
                     U(),
                     S(0x3C00, 0x01),
                     S(0x3C01, 0x01),
                     U(),
                     L()},
                    list,
                    window,
                    speed,
                    {P(20), S(0x3000, 2), S(0x35E5, 0x92), S(0x35E5, 0x9A), S(0x3000, 0), P(10), S(0x3033, 0x20),
                     S(0x3017, 0xA8), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 1), B(0xF600, 1), B(0xEE00, 1)}});
}

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), kReader};
}
Camera StartCamera(uint16_t product, int64_t res, Rows rows) {
  return On(product, {Open(), Size(res)}, {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}});
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// A speed level's line (and the board's 6000) at a mode and depth.
Camera Speed(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t hmax) {
  return On(product, StartedAs(res, format), {{"speed", {SetSpeed(level)}, Line(hmax), Match::Ending}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartCamera(kUsb3, 0, StartRows(0, kFull8List, kFullWindow, kFullSpeed)),
      StartCamera(kUsb3, 1, StartRows(1, kBinnedList, kBinned1Window, kBinned1Speed))}},
    {kSuite,
     "Exposure",
     {On(kUsb3, Started(),
         {
             {"10 ms", {ExpoTime(10000)}, Exposure(1002, 1452)},
             // No line: the least 4.
             {"0 us", {ExpoTime(0)}, Exposure(1448, 1452)},
             // 32060 us: 1443 lines, the frame still 1452.
             {"1443 lines", {ExpoTime(32060)}, Exposure(9, 1452)},
             {"1444 lines", {ExpoTime(32080)}, Exposure(8, 1452)},
             // 65535 lines: VMAX capped at 65535, not yet the long form.
             {"65535 lines", {ExpoTime(1456330)}, Exposure(8, 65535)},
             // 65536 lines: the long form, VMAX 65536 / 1000 = 65.
             {"65536 lines", {ExpoTime(1456350)}, Exposure(8, 65, true)},
             // 15 s: 675000 lines, VMAX 675.
             {"15 s", {ExpoTime(15000000)}, Exposure(8, 675, true)},
         }),
      // Mode 2's frame base is its window's height: 1 ms at line 520 is 104
      // lines of 688 + 52 = 740.
      On(kUsb3, Started(2), {{"binned 4 x 4, 1 ms", {ExpoTime(1000)}, Exposure(636, 740)}})}},
    {kSuite,
     "Gain",
     {On(kUsb3, Started(),
         {
             {"100", {ExpoGain(100)}, Gain(0, 0)},
             // x20: stage 1, 10 x: trunc(2048 - 204.8) = 1843.
             {"2000", {ExpoGain(2000)}, Gain(1843, 1)},
             // x40: stage 2, 10 x.
             {"4000", {ExpoGain(4000)}, Gain(1843, 2)},
             // x50: stage 2, 12.5 x: trunc(2048 - 163.84) = 1884.
             {"5000", {ExpoGain(5000)}, Gain(1884, 2)},
         })}},
    {kSuite,
     "Speed",
     {
         Speed(kUsb3, 0, k8, 0, 2400),
         Speed(kUsb3, 0, k14, 0, 3520),
         Speed(kUsb3, 1, k14, 1, 1384),
         Speed(kUsb3, 2, k8, 0, 1040),
         Speed(kUsb3, 2, k14, 1, 692),
         // Any other level: 736.
         Speed(kUsb3, 0, k8, 3, 736),
         // The slow link: ten times longer.
         Speed(kUsb2, 1, k8, 2, 5200),
         Speed(kUsb2, 0, k14, 0, 35200),
         Speed(kUsb2, 1, k8, 3, 736),
         // The packets at high bit depth: 512 pixels, 5 and 240 / 8 = 30,
         // 6 a row.
         On(kUsb3, StartedAs(0, k14), {{"packets", {SetSpeed(2)}, Join<Row>({Packets(0x1E05, 16800), Line(1760)})}}),
     }},
    {kSuite,
     "Window",
     {
         // 1600 x 1200 from (160, 100): counted from the right edge, x =
         // 2800 - 1760 = 1040; columns 1500 to 3188, first row 100 / 4 = 25,
         // (2800 - 1200) / 4 = 400 left out; packets 1 and 576 / 16 = 36;
         // 450 lines of 600 + 52: SHS 202.
         On(kUsb3, Started(),
            {{"window",
              {WriteRoi(160, 100, 1760, 1300)},
              Join<Row>({Window({1500, 3188, 25, 0, 400, 0, 8, 1254, 1246, 1600, 1200, 5, 8}), Packets(0x2401, 2400),
                         Line(1200), Exposure(202, 652)})}}),
         // Mode 1, 640 x 480 from (16, 40): x = 1376 - 656 = 720; columns
         // 2 x 720 + 420 = 1860 to 640 + 1440 + 1908 = 3988.
         On(kUsb3, Started(1),
            {{"window",
              {WriteRoi(16, 40, 656, 520)},
              Join<Row>({Window({1860, 3988, 10, 0, 224, 4, 4, 530, 526, 640, 480, 6, 6}), Packets(0x2800, 480),
                         Line(520), Exposure(8, 1046)})}}),
         // Mode 2, 320 x 200 at the left: x = 688 - 320 = 368; columns 4 x
         // 368 + 420 = 1892 to 2 x 320 + 1472 + 1908 = 4020; rows 2h + 50,
         // 2h + 46, (1376 - 400) / 4 = 244 left out; the frame 200 + 52.
         On(kUsb3, Started(2),
            {{"window",
              {WriteRoi(0, 0, 320, 200)},
              Join<Row>({Window({1892, 4020, 0, 0, 244, 4, 4, 450, 446, 320, 200, 1, 2}), Packets(0x1400, 200),
                         Line(520), Exposure(8, 1046)})}}),
     }},
    {kSuite,
     "BitDepth",
     {// At 14 bits mode 0 writes its list of the new depth and its whole window first.
      On(kUsb3, StartedAs(0, k14),
         {{"mode 0", {HighBitDepth(1)}, Join<Row>({kFullHighList, {S(0x3034, 0)}}), Match::Leading},
          {"mode 0, the depth", {HighBitDepth(1)}, {B(0x0200, 1)}, Match::Within}}),
      // The binned modes only the depth register, then the speed.
      On(kUsb3, StartedAs(1, k14),
         {{"mode 1", {HighBitDepth(1)}, {B(0x0200, 1), B(0x5A00, 0x2C02)}, Match::Leading}})}},
    {kSuite,
     "Still",
     {On(kUsb3, Started(),
         {{"to binned", {StillResolution(1, 1, 0)}, {S(0x3033, 0x30), B(0x2000, 1)}, Match::Leading},
          // Back at the preview, the conversion gain again last (high).
          {"back", {StillResolution(1, 0, 0)}, {B(0xEE00, 1), S(0x3092, 1)}, Match::Ending}})}},
    {kSuite,
     "Board",
     {On(kUsb3, Started(),
         {{"conversion gain low", {ConversionGain(0)}, {S(0x3092, 0)}},
          {"conversion gain HDR", {ConversionGain(2)}, {S(0x3092, 1)}},
          // Reload, and the version's 0x20000 from feature byte 56.
          {"caps", {Caps(0x20001)}, {}},
          {"flush", {DdrFlush()}, {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0)}},
          {"real time", {Realtime(1)}, {B(0xB600, 1)}},
          {"stop", {Stop()}, {S(0x3033, 0x30)}}})}},
});

// Columns in 16s, rows in 4s, at least 160 x 64 grown away from the
// nearer edge; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2800, 2800}},
                                    {kUsb3, 0, {0, 0, 100, 100}, {0, 0, 160, 100}},
                                    {kUsb3, 2, {600, 650, 680, 686}, {528, 624, 688, 688}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1376, 1376}}}}});

}  // namespace mtr3cmos07840kpa_writes_test
}  // namespace vantrel::test::cases
