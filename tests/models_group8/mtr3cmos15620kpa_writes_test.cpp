// MTR3CMOS15620KPA's writes read from its documentation, apart from the
// model's code: the square 3952 x 3952 colour sensor, every sensor register
// a bridged board row (board 0x1000 | register >> 8, (register & 0xFF) << 8
// | data). On the USB 3 row with 8-bit samples at the default speed 3 (line
// 530 clocks of 36 MHz in mode 0, 320 in mode 1, 396 in mode 2), the
// default exposure of 50 ms and the default conversion gain (HCG), unless a
// case says otherwise.
#include "models_group8/sensor_1254_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos15620kpa_writes_test {

using namespace sensor1254;

constexpr uint16_t kUsb3 = 0x128D, kUsb2 = 0x128E;
const char kSuite[] = "Mtr3cmos15620kpaWrites";

// 50 ms at 530 clocks: (1800000 + 265) / 530 = 3396 lines; the full window's
// V = 3952 + 32 = 3984, 3396 < 3982: VMAX 3984, SHS 3984 - 3396 = 588.
const Rows kFullExposure = Exposure(588, 3984);
// Mode 1 at 320: (1800000 + 160) / 320 = 5625 lines, V = 1976 + 32 = 2008:
// VMAX 5625 + 2 = 5627, SHS 2.
const Rows kBin2Exposure = Exposure(2, 5627);
// Mode 2 at 396: (1800000 + 198) / 396 = 4545 lines, V = 1348: VMAX 4547.
const Rows kBin3Exposure = Exposure(2, 4547);

// The whole window of each mode (y 0, x 0): mode 0 Y 51, K 3952 + 4, X 732,
// B 23; mode 1 Y 51, K 1976 + 2, X 360, B 17; mode 2 Y 51, K 1316 + 2, X
// 242, B 9; then the line and the exposure again.
const Rows kFullWindow = Join<Row>({Window(3952, 3952, 51, 3956, 732, 23), {B(0x8000, 530)}, kFullExposure});
const Rows kBin2Window = Join<Row>({Window(1976, 1976, 51, 1978, 360, 17), {B(0x8000, 320)}, kBin2Exposure});
const Rows kBin3Window = Join<Row>({Window(1316, 1316, 51, 1318, 242, 9), {B(0x8000, 396)}, kBin3Exposure});

// The mode tables' known rows (the rest are not sent), then the window.
const Rows kFullMode =
    Join<Row>({{B(0x2000, 0), S(0x0201, 0x01), S(0x0234, 0xF9), S(0x023C, 0x03), S(0x0256, 0x00), S(0x0257, 0x00),
                S(0x0258, 0x00), S(0x025A, 0x42), S(0x0260, 0x0A), S(0x0262, 0x00), S(0x0263, 0x04), S(0x03DE, 0x84),
                S(0x03DF, 0x01), S(0x0500, 0), S(0x0502, 0), S(0x050A, 0), S(0x050B, 0), S(0x050C, 0), S(0x050D, 0)},
               kFullWindow});
const Rows kBin2Mode = Join<Row>({{B(0x2000, 2), S(0x0201, 0x06), S(0x0234, 0xF9), S(0x0256, 0x00), S(0x0257, 0x00),
                                   S(0x0258, 0x00), S(0x03DE, 0x81)},
                                  kBin2Window});
const Rows kBin3Mode = Join<Row>({{B(0x2000, 3), S(0x0201, 0x0B), S(0x0234, 0xF3), S(0x0256, 0x05), S(0x0257, 0x01),
                                   S(0x0258, 0x15), S(0x03DE, 0x81)},
                                  kBin3Window});

// The board processor (its switch, gamma, Bayer phase 2, demosaic 8) and
// the stream register.
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 8), B(0xEE00, 1)};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         // HCG by default: 0x0600 = 1 and the table on.
         StartUp(kUsb3,
                 Join<Row>({kFirstTable, kSecondTable, kFullMode, {B(0x0200, 0), B(0x0600, 1)}, kCgOn, kRun, kIsp}), 0),
         // Mode 1 takes no conversion-gain table.
         StartUp(kUsb3, Join<Row>({kFirstTable, kSecondTable, kBin2Mode, {B(0x0200, 0), B(0x0600, 1)}, kRun, kIsp}), 1),
         StartUp(kUsb3, Join<Row>({kFirstTable, kSecondTable, kBin3Mode, {B(0x0200, 0), B(0x0600, 1)}, kRun, kIsp}), 2),
     }},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"50 ms", {ExpoTime(50000)}, kFullExposure},
           // 1000 lines: 1000 x 530 / 36 = 14722.2 us -> (530000 + 265) / 530 = 1000;
           // VMAX 3984, SHS 2984.
           {"1000 lines", {ExpoTime(14722)}, Exposure(2984, 3984)},
           // 3981 lines (58609 us: (2109924 + 265) / 530 = 3981.5 -> 3981) still
           // fit: SHS 3; 3982 (58624 us) no longer: VMAX 3984, SHS 2.
           {"3981 lines", {ExpoTime(58609)}, Exposure(3, 3984)},
           {"3982 lines", {ExpoTime(58624)}, Exposure(2, 3984)},
           // 15 s: (540000000 + 265) / 530 = 1018868 lines, VMAX 1018870 = 0xF8BF6.
           {"15 s", {ExpoTime(15000000)}, Exposure(2, 1018870)},
           // No whole line: 1 line, SHS 3983.
           {"0 us", {ExpoTime(0)}, Exposure(3983, 3984)},
       }}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           // 4095 - 409500 / g.
           {"100", {ExpoGain(100)}, Gain(0)},
           {"200", {ExpoGain(200)}, Gain(2048)},
           {"3000", {ExpoGain(3000)}, Gain(3959)},
       }}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, 1060),
         Line(kUsb3, 0, k12, 0, 2120),
         Line(kUsb3, 1, k8, 1, 510),
         Line(kUsb3, 2, k12, 2, 1068),
         // Levels past 3 take level 3's lengths.
         Line(kUsb3, 1, k8, 5, 320),
         Line(kUsb2, 0, k12, 0, 32000),
         Line(kUsb2, 0, k8, 1, 11288),
         Line(kUsb2, 1, k12, 2, 7168),
         Line(kUsb2, 2, k8, 3, 1844),
     }},
    {kSuite,
     "Window",
     {
         WindowWrites(kUsb3, 0, {0, 0, 3952, 3952}, kFullWindow),
         // 1024 x 1024 at left 100, top 200: the offset is counted from the
         // right edge, 3952 - 1124 = 2828 (X 3560); Y 251, K 1028; V = 1056
         // is shorter than the 3396 lines: VMAX 3398, SHS 2.
         WindowWrites(kUsb3, 0, {100, 200, 1124, 1224},
                      Join<Row>({Window(1024, 1024, 251, 1028, 3560, 23), {B(0x8000, 530)}, Exposure(2, 3398)})),
         // Mode 2: 320 x 320 at 8, 10: x 1316 - 328 = 988 (X 1230), Y 3 x 10 + 51.
         WindowWrites(kUsb3, 2, {8, 10, 328, 330},
                      Join<Row>({Window(320, 320, 81, 322, 1230, 9), {B(0x8000, 396)}, kBin3Exposure})),
     }},
    {kSuite,
     "ConversionGain",
     {{kUsb3,
       Started(),
       {
           {"LCG", {ConversionGain(0)}, Join<Row>({{B(0x0600, 0)}, kCgOff})},
           {"HCG", {ConversionGain(1)}, Join<Row>({{B(0x0600, 1)}, kCgOn})},
           {"HDR", {ConversionGain(2)}, Join<Row>({{B(0x0600, 2)}, kCgOn})},
       }},
      // Binned, the board register alone.
      {kUsb3, Started(1), {{"mode 1", {ConversionGain(0)}, {B(0x0600, 0)}}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to mode 1", {StillResolution(1, 1, 0)}, StillRows(kBin2Mode)},
        {"back to mode 0", {StillResolution(1, 0, 0)}, StillRows(kFullMode, kCgOn)}}},
      {kUsb3, Started(), {{"to mode 2", {StillResolution(2, 1, 0)}, StillRows(kBin3Mode)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), S(0x0200, 1)})}},
});

// Rows even, columns in fours, at least 32 x 32 grown away from the nearer
// edge; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3952, 3952}},
                                    {kUsb3, 0, {1, 1, 31, 31}, {0, 0, 32, 32}},
                                    {kUsb3, 0, {3940, 100, 3950, 200}, {3920, 100, 3952, 200}},
                                    {kUsb3, 1, {1900, 3, 1970, 9}, {1900, 2, 1972, 34}},
                                    {kUsb3, 2, {0, 0, 0, 0}, {0, 0, 1316, 1316}}}}});

}  // namespace mtr3cmos15620kpa_writes_test
}  // namespace vantrel::test::cases
