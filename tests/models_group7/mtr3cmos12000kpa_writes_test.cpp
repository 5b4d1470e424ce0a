// MTR3CMOS12000KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2 and the default
// exposure of 94 ms, unless a case says otherwise. Every sensor register
// goes through the board's bridge: board 0x1000 | (register >> 8) =
// (register & 0xFF) << 8 | data. A line counts 24 clocks a microsecond.
#include "models_group7/sensor_1200_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos12000kpa_writes_test {

constexpr uint16_t kUsb3 = 0x4002, kUsb2 = 0x4003;
const char kSuite[] = "Mtr3cmos12000kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

using namespace sensor1200;

// 94 ms: lines = (94000 x 72 + 3L / 2) / 3L.
// Full frame, line 1080: 6,769,620 / 3240 = 2089 lines, below 3120 - 10:
// SHS 3120 - 2089 = 1031.
const Rows kExposureFull = Exposure(1031, 3120);
// 2048 x 1080, line 360: 6,768,540 / 1080 = 6267 lines, past 2275 - 10:
// VMAX 6277, SHS 10.
const Rows kExposureSmall = Exposure(10, 6277);

// The mode table: ten sensor pairs.
Rows ModeTable(bool small) {
  return {S(0x12, 0x00),
          S(0x03, small ? 0x33 : 0x00),
          S(0x04, small ? 0x89 : 0x00),
          S(0x05, small ? 0x4D : 0x07),
          S(0xB6, small ? 0x67 : 0x47),
          S(0x45, 0x00),
          S(0x352, 0x3C),
          S(0x353, 0x00),
          S(0x356, 0x3B),
          S(0x357, 0x00)};
}
// The start table.
const Rows kStartTable = {S(0x00, 0x06), P(3), S(0x00, 0x04), P(20), S(0x01, 0x11)};

// The start-up: mode table, set-up, clear; the readout switch, 10 ms; the
// speed's line and the exposure; the sample width; the gate; the start table.
Rows StartRows(bool small, uint16_t line, const Rows& exposure) {
  return Join<Row>({ModeTable(small),
                    kSetUp,
                    ClearTable(),
                    {B(0x2000, small ? 1 : 0), P(10), B(0x8000, line)},
                    exposure,
                    {B(0x0200, 0), B(0x0A00, 1)},
                    kStartTable});
}

// The line a speed level writes (the exposure is not written again).
Camera Line(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t line) {
  return SpeedWrites(product, res, format, level, {B(0x8000, line)});
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(false, 1080, kExposureFull), 0),
      StartUp(kUsb3, StartRows(true, 360, kExposureSmall), 1)}},
    {kSuite,
     "FailedStartUp",
     {// A failed mode-table write ends the start-up with its result.
      {kUsb3, {Open(), Size(0)}, {{"mode table", {FailWrites(0x1000, 1), Returns(kFailed, Start(0))}, {}}}},
      // The gate's result does not count: the start table still runs (the
      // last rows, its pauses aside).
      {kUsb3,
       {Open(), Size(0)},
       {{"gate",
         {FailWrites(0x0A00, 1), Start(0)},
         {B(0x0200, 0), S(0x00, 0x06), S(0x00, 0x04), S(0x01, 0x11)},
         Match::Ending}}}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"94 ms", {ExpoTime(94000)}, kExposureFull},
           // Under half a line: one line.
           {"0 us", {ExpoTime(0)}, Exposure(3119, 3120)},
           // 6 s: 133,333 lines, past 0x1FFF5: the frame stops at 0x1FFFF.
           {"6 s", {ExpoTime(6000000)}, Exposure(10, 0x1FFFF)},
           // 5,897,678 us: (424,632,816 + 1620) / 3240 = 131,060 lines: VMAX
           // 131,070, still below the cap.
           {"131060 lines", {ExpoTime(5897678)}, Exposure(10, 131070)},
       }},
      {kUsb3,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {
           // Line 2160: 280,000 us are (20,160,000 + 3240) / 6480 = 3111
           // lines, not below 3110: VMAX 3121, SHS 10.
           {"3111 lines", {ExpoTime(280000)}, Exposure(10, 3121)},
           // 279,765 us: (20,143,080 + 3240) / 6480 = 3109 lines: SHS 11.
           {"3109 lines", {ExpoTime(279765)}, Exposure(11, 3120)},
       }}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // 204800 / 300 = 682: 1366 = 0x556.
           {"300", {ExpoGain(300)}, Gain(0x556)},
           // 2048 - 40 = 2008 = 0x7D8.
           {"5000", {ExpoGain(5000)}, Gain(0x7D8)},
       }}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, 2160),
         Line(kUsb3, 1, k8, 1, 460),
         // The fast link keeps its lines at high bit depth.
         Line(kUsb3, 0, k12, 2, 1080),
         Line(kUsb3, 1, k8, 3, 880),
         Line(kUsb2, 0, k8, 0, 5000),
         Line(kUsb2, 1, k8, 1, 960),
         // The slow link doubles them at high bit depth.
         Line(kUsb2, 0, k12, 1, 7000),
         Line(kUsb2, 1, k12, 2, 1360),
         Line(kUsb2, 0, k12, 3, 1760),
         Line(kUsb2, 0, k8, 3, 880),
     }},
    {kSuite,
     "HighBitDepth",
     // The switch, then the speed again: line 5000 on the slow link, 94 ms
     // = (6,768,000 + 7500) / 15000 = 451 lines: SHS 2669.
     {{kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"on", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1), B(0x8000, 5000)}, Exposure(2669, 3120)})}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {// To the 2048 x 1080 still: the sample width, the tables, the readout
        // switch; the line of speed 2, 5 ms, the exposure in force; the gate
        // and the start table.
        {"to still",
         {StillResolution(1, 1, 0)},
         Join<Row>({{B(0x0200, 0)},
                    ModeTable(true),
                    kSetUp,
                    ClearTable(),
                    {B(0x2000, 1), P(10), B(0x8000, 360), P(5)},
                    kExposureSmall,
                    {B(0x0A00, 1)},
                    kStartTable})},
        // Back to the preview: the speed again, its line and exposure.
        {"back",
         {StillResolution(1, 0, 0)},
         Join<Row>({{B(0x0200, 0)},
                    ModeTable(false),
                    kSetUp,
                    ClearTable(),
                    {B(0x2000, 0), P(10), B(0x8000, 1080)},
                    kExposureFull,
                    {B(0x0A00, 1)},
                    kStartTable})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), S(0x00, 3)})}},
});

}  // namespace mtr3cmos12000kpa_writes_test
}  // namespace vantrel::test::cases
