// MTR3ISPM05010KPA's writes read from its documentation, apart from the
// model's code, on both of its boards: the first (0x111C), which keeps no
// FPGA version, and the second (0x114C) with the FPGA version word 0x0500
// (inside 0x0200 to 0x0FFF and 0x0500 to 0x0FFF: board register 0x2000 with
// each mode, 0xEE00 at the end of the start, Bayer phase 2 and demosaic
// method 4); the USB 3 rows, 8-bit samples at speed 2 and the default
// exposure of 10 ms, unless a case says otherwise. Every sensor register is a
// bridged board row: 0x1000 + page, register << 8 | data. The analogue rows
// (186 on the first board, 198 on the second) are not known: nothing is sent
// in their place.
#include "support/bridged_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm05010kpa_writes_test {

using namespace bridged;

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

// The full frame's window w x h at x, y: the sensor's window 16 columns and
// 8 rows larger, then the board's crop in `unit` columns, `left` units and
// `top` rows in.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t unit, uint16_t left, uint16_t top) {
  const uint16_t sw = w + 16, sh = h + 8;
  return {Br(5, 0x10, x & 0xFF),  Br(5, 0x11, x >> 8 & 0x1F),
          Br(5, 0x12, y & 0xFF),  Br(5, 0x13, y >> 8 & 0x0F),
          Br(5, 0x14, sw & 0xFF), Br(5, 0x15, sw >> 8 & 0x1F),
          Br(5, 0x16, sh & 0xFF), Br(5, 0x17, sh >> 8 & 0x0F),
          B(0xA200, w / unit),    B(0xA400, h),
          B(0xA600, left),        B(0xA800, top)};
}

// The readout of `mode` rows, the window, the line and the exposure.
Rows Mode(const Rows& rows, const Rows& window, uint16_t line, const Rows& exposure) {
  return Join<Row>({rows, window, {B(0x8000, line)}, exposure});
}

// The still switch through standby to `mode`.
Rows StillRows(const Rows& mode) {
  return Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), Br(2, 0x00, 0x01)},
                    mode,
                    {Br(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}});
}

// The start's end: standby off, 25 ms, the gate closed, 10 ms, opened, the
// board ISP (on, gamma, Bayer phase, demosaic method).
Rows Running(uint16_t bayer, uint16_t demosaic) {
  return {Br(2, 0x00, 0x00),  P(25),        B(0x0A00, 0), P(10),
          B(0x0A00, 0xFFFF),  B(0xF200, 1), B(0xFA00, 1), B(0xF400, bayer),
          B(0xF600, demosaic)};
}
// The board's white balance and matrix (the ISP hook), 30 ms and the clock
// rows.
const Rows kClock = {B(0xFC00, 1),      B(0xF800, 1),     P(30), Br(2, 0x89, 0x16), Br(2, 0x8A, 0x00),
                     Br(2, 0x8B, 0x16), Br(2, 0x8C, 0x00)};

// The first board: lines of 24.539 MHz, 328 clocks in full, 360 binned; the
// crop in units of 8.
namespace first {

constexpr uint16_t kUsb3 = 0x111C, kUsb2 = 0x111D;
const char kSuite[] = "Mtr3ispm05010kpaWrites";

// Binned, the crop alone: w / 8, h, (x + 16) / 8, y + 14.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 8), B(0xA400, h), B(0xA600, (x + 16) / 8), B(0xA800, y + 14)};
}

// 10 ms at 328 clocks: trunc(748.1 + 0.5) = 748 lines; V0 = 2048 + 46 =
// 2094: VMAX 2094, SHS 1346. Binned at 360: trunc(681.6 + 0.5) = 682
// against the fixed 1070: SHS 388.
const Rows kFullMode =
    Mode({Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)}, FullWindow(2448, 2048, 0, 0, 8, 2, 16), 328, Exposure(1346, 2094));
const Rows kBinnedMode =
    Mode({Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)}, BinnedWindow(1216, 1024, 0, 0), 360, Exposure(388, 1070));

// The clock, (the unknown analogue rows), the depth, the fourteen mode
// rows, the readout, the release and gate, the ISP (Bayer phase 4,
// demosaic method 2); never 0xEE00.
Rows StartRows(const Rows& mode) {
  return Join<Row>({kClock,
                    {B(0x0200, 0), Br(2, 0x05, 0x10), Br(2, 0x0C, 0x01), Br(2, 0x0E, 0x01), Br(2, 0x16, 0x01),
                     Br(2, 0x19, 0x00), Br(2, 0x1B, 0x01), Br(2, 0x1C, 0x10), Br(2, 0x9E, 0x0A), Br(2, 0xA0, 0x08),
                     Br(4, 0x54, 0x00), Br(4, 0x55, 0x00), Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0), Br(2, 0xAF, 0x0E)},
                    mode,
                    Running(4, 2)});
}

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kUsb3, StartRows(kFullMode), 0)}},
    {kSuite, "StartUpBinned", {StartUp(kUsb3, StartRows(kBinnedMode), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"0 us", {ExpoTime(0)}, Exposure(2093, 2094)},
           // 27840 us: 2083 lines, below 2094 - 10: SHS 11.
           {"2083 lines", {ExpoTime(27840)}, Exposure(11, 2094)},
           // 27850 us: 2084 lines: VMAX 2094, SHS 10.
           {"2084 lines", {ExpoTime(27850)}, Exposure(10, 2094)},
           // 15 s: 1122210 lines, VMAX 1122220.
           {"15 s", {ExpoTime(15000000)}, Exposure(10, 1122220)},
       }}}},
    {kSuite, "Gain", {{kUsb3, Started(), GainChecks()}}},
    {kSuite,
     "Speed",
     {
         // Every value of the table as it stands, nothing doubled after.
         Line(kUsb3, 0, k8, 0, 656),   Line(kUsb3, 0, k12, 0, 912),  Line(kUsb3, 1, k8, 0, 720),
         Line(kUsb3, 1, k12, 0, 720),  Line(kUsb3, 0, k8, 1, 456),   Line(kUsb3, 0, k12, 1, 616),
         Line(kUsb3, 1, k8, 1, 480),   Line(kUsb3, 0, k12, 2, 456),  Line(kUsb3, 1, k12, 2, 360),
         Line(kUsb3, 0, k8, 3, 736),   Line(kUsb3, 1, k12, 3, 736),  Line(kUsb2, 0, k8, 0, 3850),
         Line(kUsb2, 0, k12, 0, 7700), Line(kUsb2, 1, k8, 0, 1925),  Line(kUsb2, 1, k12, 0, 3850),
         Line(kUsb2, 0, k8, 1, 2560),  Line(kUsb2, 1, k12, 1, 2560), Line(kUsb2, 0, k12, 2, 3850),
         Line(kUsb2, 1, k8, 2, 945),   Line(kUsb2, 0, k12, 3, 736),
     }},
    {kSuite,
     "Window",
     {
         // 1280 x 1000 at 8, 16: the sensor's rows from 2048 - 1016 =
         // 1032; 1 ms is 75 lines of V0 = 1046: SHS 971.
         WindowAt1ms(kUsb3, 0, {8, 16, 1288, 1016},
                     Mode({}, FullWindow(1280, 1000, 8, 1032, 8, 2, 16), 328, Exposure(971, 1046))),
         // Binned: the crop at the region's own top, the frame still 1070 (1
         // ms is 68 lines: SHS 1002).
         WindowAt1ms(kUsb3, 1, {16, 8, 336, 248}, Mode({}, BinnedWindow(320, 240, 16, 8), 360, Exposure(1002, 1070))),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned", {StillResolution(1, 1, 0)}, StillRows(kBinnedMode)},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillRows(kFullMode)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), Br(2, 0x00, 0x01)})}},
    {kSuite, "Temperature", {{kUsb3, Started(), TemperatureChecks()}}},
    // Read from the board each time it is asked.
    {kSuite,
     "FpgaVersion",
     {{kUsb3,
       {Open()},
       {{"asked twice",
         {SetRegister(0xFEFF, 0x0123), ReadFpgaVersion(0x0123), SetRegister(0xFEFF, 0x0456), ReadFpgaVersion(0x0456)},
         {}}}}}},
});

// Columns in 8s, rows in 4s; in the full frame at least 272 x 64, grown
// away from the nearer edge; binned the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
                                    // The right margin 8 is not greater than 2400: grown leftward.
                                    {kUsb3, 0, {2400, 0, 2440, 2048}, {2168, 0, 2440, 2048}},
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 272, 68}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}}}}});

}  // namespace first

// The second board: lines of 49.078 MHz, 660 clocks in full, 900 binned; the
// crop in units of 4.
namespace second {

constexpr uint16_t kUsb3 = 0x114C, kUsb2 = 0x114D;
const char kSuite[] = "Mtr3ispm05010kpaR2Writes";

// Binned, the crop alone: w / 4, h, (x + 4) / 4, y + 12.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, (x + 4) / 4), B(0xA800, y + 12)};
}

// 10 ms at 660 clocks: trunc(743.6 + 0.5) = 744 lines of V0 = 2094: SHS
// 1350. Binned at 900: trunc(545.3 + 0.5) = 545 of 1070: SHS 525.
const Rows kFullMode = Mode({B(0x2000, 0), Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)},
                            FullWindow(2448, 2048, 0, 0, 4, 2, 12), 660, Exposure(1350, 2094));
const Rows kBinnedMode = Mode({B(0x2000, 1), Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)}, BinnedWindow(1224, 1024, 0, 0), 900,
                              Exposure(525, 1070));

// The clock, (the unknown analogue rows), the depth, the nine mode rows,
// the readout, the release and gate, the ISP, 0xEE00.
Rows StartRows(const Rows& mode) {
  return Join<Row>({kClock,
                    {B(0x0200, 0), Br(2, 0x0E, 0x01), Br(2, 0x19, 0x00), Br(2, 0x9E, 0x08), Br(2, 0xA0, 0x04),
                     Br(4, 0x54, 0x00), Br(4, 0x55, 0x00), Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0), Br(2, 0xAF, 0x0E)},
                    mode,
                    Running(2, 4),
                    {B(0xEE00, 1)}});
}

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kUsb3, StartRows(kFullMode), 0)}},
    {kSuite, "StartUpBinned", {StartUp(kUsb3, StartRows(kBinnedMode), 1)}},
    {kSuite,
     "Speed",
     {
         // The USB 3 row's values as they stand; the USB 2.0 row's doubled
         // at high bit depth, beyond the table too.
         Line(kUsb3, 0, k8, 0, 1320),
         Line(kUsb3, 0, k12, 0, 1840),
         Line(kUsb3, 1, k8, 0, 1800),
         Line(kUsb3, 1, k12, 0, 1800),
         Line(kUsb3, 0, k8, 1, 920),
         Line(kUsb3, 0, k12, 1, 1200),
         Line(kUsb3, 1, k8, 1, 1220),
         Line(kUsb3, 0, k12, 2, 920),
         Line(kUsb3, 1, k8, 2, 900),
         Line(kUsb3, 0, k12, 3, 660),
         Line(kUsb2, 0, k8, 0, 7680),
         Line(kUsb2, 0, k12, 0, 15360),
         Line(kUsb2, 1, k8, 0, 3600),
         Line(kUsb2, 1, k12, 0, 7200),
         Line(kUsb2, 0, k8, 1, 5200),
         Line(kUsb2, 1, k8, 2, 1800),
         Line(kUsb2, 0, k8, 3, 660),
         Line(kUsb2, 0, k12, 3, 1320),
     }},
    {kSuite,
     "Window",
     {
         // 1280 x 1000 at 8, 16: the sensor's rows from 2048 - 1016 =
         // 1032; 1 ms is 74 lines of V0 = 1046: SHS 972.
         WindowAt1ms(kUsb3, 0, {8, 16, 1288, 1016},
                     Mode({}, FullWindow(1280, 1000, 8, 1032, 4, 2, 12), 660, Exposure(972, 1046))),
         // Binned at 900: 1 ms is 55 lines of 1070: SHS 1015.
         WindowAt1ms(kUsb3, 1, {16, 8, 336, 248}, Mode({}, BinnedWindow(320, 240, 16, 8), 900, Exposure(1015, 1070))),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned", {StillResolution(1, 1, 0)}, StillRows(kBinnedMode)},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillRows(kFullMode)}}}}},
    {kSuite, "Temperature", {{kUsb3, Started(), TemperatureChecks()}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
                                    {kUsb3, 0, {2400, 0, 2440, 2048}, {2168, 0, 2440, 2048}},
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 272, 68}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}}}}});

}  // namespace second

}  // namespace mtr3ispm05010kpa_writes_test
}  // namespace vantrel::test::cases
