// MTR3CMOS20880KPA's writes read from its documentation, apart from the
// model's code: the colour sensor of chip 0x1254 read at 5280 x 3954 (mode
// 0), 3952 x 3952 (mode 1), 2 x 2, 3 x 3 and 9 x 9 binned (modes 2 to 4),
// every sensor register a bridged board row. On the USB 3 row with 8-bit
// samples at the default speed 3 (line 530 clocks of 36 MHz in modes 0 and
// 1, 320 in mode 2, 396 in modes 3 and 4), the default exposure of 50 ms and
// the default conversion gain (HCG), unless a case says otherwise.
#include "models_group8/sensor_1254_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos20880kpa_writes_test {

using namespace sensor1254;

constexpr uint16_t kUsb3 = 0x1256, kUsb2 = 0x1257;
const char kSuite[] = "Mtr3cmos20880kpaWrites";

// 50 ms: (1800000 + 265) / 530 = 3396 lines at 530 clocks. Mode 0's window
// 3954 high: V = 3986, VMAX 3986, SHS 3986 - 3396 = 590; mode 1's 3952
// high: V = 3984, SHS 588.
const Rows kMode0Exposure = Exposure(590, 3986);
const Rows kMode1Exposure = Exposure(588, 3984);
// Mode 2 at 320: (1800000 + 160) / 320 = 5625 lines past V = 1976 + 32:
// VMAX 5627, SHS 2; modes 3 and 4 at 396: 4545 lines past V = 1348 and
// V = 470: VMAX 4547, SHS 2.
const Rows kMode2Exposure = Exposure(2, 5627);
const Rows kMode34Exposure = Exposure(2, 4547);

// The whole window of each mode (y 0, x 0), then the line and the exposure
// again: mode 0 Y 51, K 3954 + 2, X 68, B 23; mode 1 Y 51, K 3952 + 4, X
// 732, B 23; mode 2 K 1976 + 2, X 28, B 17; mode 3 K 1316 + 2, X 16, B 9;
// mode 4 K 438 + 2, X 0, B 9.
const Rows kWindow0 = Join<Row>({Window(5280, 3954, 51, 3956, 68, 23), {B(0x8000, 530)}, kMode0Exposure});
const Rows kWindow1 = Join<Row>({Window(3952, 3952, 51, 3956, 732, 23), {B(0x8000, 530)}, kMode1Exposure});
const Rows kWindow2 = Join<Row>({Window(2640, 1976, 51, 1978, 28, 17), {B(0x8000, 320)}, kMode2Exposure});
const Rows kWindow3 = Join<Row>({Window(1760, 1316, 51, 1318, 16, 9), {B(0x8000, 396)}, kMode34Exposure});
const Rows kWindow4 = Join<Row>({Window(584, 438, 51, 440, 0, 9), {B(0x8000, 396)}, kMode34Exposure});

// The mode tables' known rows (the rest are not sent) after the readout
// code in 0x2000: modes 0 and 1 the full-resolution table (code 0), mode 2
// the 2 x 2 table (2), mode 3 the 3 x 3 table (3), mode 4 the 3 x 3 table
// with 0x0201 = 0x0F (4); then the mode's window.
const Rows kFullTable = {S(0x0201, 0x01), S(0x0234, 0xF9), S(0x023C, 0x03), S(0x0256, 0x00), S(0x0257, 0x00),
                         S(0x0258, 0x00), S(0x025A, 0x42), S(0x0260, 0x0A), S(0x0262, 0x00), S(0x0263, 0x04),
                         S(0x03DE, 0x84), S(0x03DF, 0x01), S(0x0500, 0),    S(0x0502, 0),    S(0x050A, 0),
                         S(0x050B, 0),    S(0x050C, 0),    S(0x050D, 0)};
Rows Bin3Table(uint8_t code) {
  return {S(0x0201, code), S(0x0234, 0xF3), S(0x0256, 0x05), S(0x0257, 0x01), S(0x0258, 0x15), S(0x03DE, 0x81)};
}
const Rows kMode0 = Join<Row>({{B(0x2000, 0)}, kFullTable, kWindow0});
const Rows kMode1 = Join<Row>({{B(0x2000, 0)}, kFullTable, kWindow1});
const Rows kMode2 = Join<Row>({{B(0x2000, 2), S(0x0201, 0x06), S(0x0234, 0xF9), S(0x0256, 0x00), S(0x0257, 0x00),
                                S(0x0258, 0x00), S(0x03DE, 0x81)},
                               kWindow2});
const Rows kMode3 = Join<Row>({{B(0x2000, 3)}, Bin3Table(0x0B), kWindow3});
const Rows kMode4 = Join<Row>({{B(0x2000, 4)}, Bin3Table(0x0F), kWindow4});

// The board processor (its switch, gamma, Bayer phase 2, demosaic 8), its
// gamma stage off again, then the stream register.
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 8), B(0xFA00, 0), B(0xEE00, 1)};

// A start-up: the tables, the mode, the sample width and the conversion
// gain's register (HCG: 1), in modes 0 and 1 its table, the stream, the
// processor.
Rows StartUpRows(const Rows& mode, const Rows& cg) {
  return Join<Row>({kFirstTable, kSecondTable, mode, {B(0x0200, 0), B(0x0600, 1)}, cg, kRun, kIsp});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         StartUp(kUsb3, StartUpRows(kMode0, kCgOn), 0),
         // The same table as mode 0, another window; the table of the
         // conversion gain too.
         StartUp(kUsb3, StartUpRows(kMode1, kCgOn), 1),
         StartUp(kUsb3, StartUpRows(kMode2, {}), 2),
         StartUp(kUsb3, StartUpRows(kMode3, {}), 3),
         StartUp(kUsb3, StartUpRows(kMode4, {}), 4),
     }},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"50 ms", {ExpoTime(50000)}, kMode0Exposure},
           // No whole line, and a single line (14 us: (504 + 265) / 530 = 1):
           // written as 2, SHS 3986 - 2.
           {"0 us", {ExpoTime(0)}, Exposure(3984, 3986)},
           {"1 line", {ExpoTime(14)}, Exposure(3984, 3986)},
           // 3983 lines (58645 us: (2111220 + 265) / 530 = 3983.9) still fit:
           // SHS 3; 3984 (58646 us) no longer: VMAX 3984 + 2, SHS 2.
           {"3983 lines", {ExpoTime(58645)}, Exposure(3, 3986)},
           {"3984 lines", {ExpoTime(58646)}, Exposure(2, 3986)},
       }}}},
    {kSuite, "Gain", {{kUsb3, Started(4), {{"3000", {ExpoGain(3000)}, Gain(3959)}}}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, 1060),
         // Mode 1 takes mode 0's lengths.
         Line(kUsb3, 1, k8, 1, 752),
         Line(kUsb3, 2, k12, 2, 792),
         Line(kUsb3, 3, k8, 1, 666),
         Line(kUsb3, 4, k8, 0, 792),
         Line(kUsb3, 4, k12, 2, 1016),
         // Levels past 3 take level 3's lengths.
         Line(kUsb3, 4, k8, 5, 396),
         Line(kUsb2, 4, k8, 0, 1168),
         Line(kUsb2, 1, k12, 0, 32000),
         Line(kUsb2, 4, k12, 1, 1912),
         Line(kUsb2, 3, k8, 2, 2212),
     }},
    {kSuite,
     "Window",
     {
         // 1024 x 1024 at left 100, top 200: the offset from the right edge,
         // 5280 - 1124 = 4156 (X 4156 + 68 = 4224); Y 251, K 1026; V = 1056
         // is shorter than the 3396 lines: VMAX 3398, SHS 2.
         WindowWrites(kUsb3, 0, {100, 200, 1124, 1224},
                      Join<Row>({Window(1024, 1024, 251, 1026, 4224, 23), {B(0x8000, 530)}, Exposure(2, 3398)})),
         // Mode 1: 3952 - 1124 = 2828 (X 3560), K 1028.
         WindowWrites(kUsb3, 1, {100, 200, 1124, 1224},
                      Join<Row>({Window(1024, 1024, 251, 1028, 3560, 23), {B(0x8000, 530)}, Exposure(2, 3398)})),
         // Mode 4: 320 x 320 at 100, 10: x 584 - 420 = 164, Y 9 x 10 + 51 = 141.
         WindowWrites(kUsb3, 4, {100, 10, 420, 330},
                      Join<Row>({Window(320, 320, 141, 322, 164, 9), {B(0x8000, 396)}, kMode34Exposure})),
     }},
    {kSuite,
     "ConversionGain",
     {{kUsb3,
       Started(),
       {
           {"LCG", {ConversionGain(0)}, Join<Row>({{B(0x0600, 0)}, kCgOff})},
           {"HDR", {ConversionGain(2)}, Join<Row>({{B(0x0600, 2)}, kCgOn})},
       }},
      {kUsb3, Started(1), {{"mode 1", {ConversionGain(0)}, Join<Row>({{B(0x0600, 0)}, kCgOff})}}},
      // Binned, the board register alone.
      {kUsb3, Started(2), {{"mode 2", {ConversionGain(0)}, {B(0x0600, 0)}}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to mode 1", {StillResolution(1, 1, 0)}, StillRows(kMode1, kCgOn)},
        {"back to mode 0", {StillResolution(1, 0, 0)}, StillRows(kMode0, kCgOn)},
        {"to mode 4", {StillResolution(4, 1, 0)}, StillRows(kMode4)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), S(0x0200, 1)})}},
    // The host's tone table (0x4); the simulated board's feature byte is
    // below 56 and the rows lack bit 56.
    {kSuite, "Capabilities", {{kUsb3, {Open()}, {{"caps", {Caps(0x4)}, {}}}}}},
});

// Rows even, columns in fours, at least 32 x 32 grown away from the nearer
// edge; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 5280, 3954}},
                                    {kUsb3, 0, {5270, 100, 5278, 200}, {5248, 100, 5280, 200}},
                                    {kUsb3, 4, {0, 0, 0, 0}, {0, 0, 584, 438}},
                                    {kUsb3, 4, {570, 430, 580, 437}, {548, 406, 580, 438}}}}});

}  // namespace mtr3cmos20880kpa_writes_test
}  // namespace vantrel::test::cases
