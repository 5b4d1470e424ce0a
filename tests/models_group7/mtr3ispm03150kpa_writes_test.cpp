// MTR3ISPM03150KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (inside
// 0x0200 to 0x0FFF and 0x0500 to 0x0FFF: board register 0x2000 written with
// each mode, 0xEE00 at the end of the start, Bayer phase 2 and demosaic
// method 4), 8-bit samples at speed 2 (a line of 580 clocks of 49.078 MHz in
// the full frame, 700 in the 2 x 2 mode) and the default exposure of 10 ms,
// unless a case says otherwise. Every sensor register is a bridged board
// row: 0x1000 + page, register << 8 | data. The 200 rows of the analogue
// set-up are not known: nothing is sent in their place.
#include "support/bridged_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm03150kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1138, kUsb2 = 0x1139;
const char kSuite[] = "Mtr3ispm03150kpaWrites";

using namespace bridged;

// The full frame's window w x h at x, y: the sensor's window 16 columns and
// 8 rows larger, then the crop in units of 4: w / 4, h, 2, 12.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sw = w + 16, sh = h + 8;
  return {Br(5, 0x10, x & 0xFF),  Br(5, 0x11, x >> 8 & 0x1F),
          Br(5, 0x12, y & 0xFF),  Br(5, 0x13, y >> 8 & 0x0F),
          Br(5, 0x14, sw & 0xFF), Br(5, 0x15, sw >> 8 & 0x1F),
          Br(5, 0x16, sh & 0xFF), Br(5, 0x17, sh >> 8 & 0x0F),
          B(0xA200, w / 4),       B(0xA400, h),
          B(0xA600, 2),           B(0xA800, 12)};
}
// In the 2 x 2 mode the crop alone: w / 4, h, (x + 4) / 4, y + 12.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, (x + 4) / 4), B(0xA800, y + 12)};
}

// 10 ms at 580 clocks: trunc(846.17 + 0.5) = 846 lines; V0 = 1536 + 46 =
// 1582, and 846 < 1582 - 10: VMAX 1582, SHS 736.
const Rows kExposureFull10ms = Exposure(736, 1582);
// 2 x 2 at 700 clocks: trunc(701.11 + 0.5) = 701 lines against the fixed
// V0 = 814: VMAX 814, SHS 113.
const Rows kExposureBinned10ms = Exposure(113, 814);

// A mode: the readout switch 0x2000 (this board's version), the sensor's
// mode rows, the mode's whole window, the speed again (line, then the
// exposure).
const Rows kFullMode = Join<Row>({{B(0x2000, 0), Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)},
                                  FullWindow(2048, 1536, 0, 0),
                                  {B(0x8000, 580)},
                                  kExposureFull10ms});
const Rows kBinnedMode = Join<Row>({{B(0x2000, 1), Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)},
                                    BinnedWindow(1024, 768, 0, 0),
                                    {B(0x8000, 700)},
                                    kExposureBinned10ms});

// The start: the board's white balance and matrix (the ISP hook), 30 ms, the
// clock rows, (the unknown analogue rows), the depth, the nine mode rows, the
// mode, standby off, 25 ms, the gate closed, 10 ms, opened, the board ISP (on,
// gamma, Bayer phase 2, demosaic method 4), 0xEE00.
Rows StartRows(const Rows& mode) {
  return Join<Row>({{B(0xFC00, 1), B(0xF800, 1), P(30), Br(2, 0x89, 0x16), Br(2, 0x8A, 0x00), Br(2, 0x8B, 0x16),
                     Br(2, 0x8C, 0x00), B(0x0200, 0)},
                    {Br(2, 0x0E, 0x01), Br(2, 0x19, 0x00), Br(2, 0x9E, 0x08), Br(2, 0xA0, 0x04), Br(4, 0x54, 0x00),
                     Br(4, 0x55, 0x00), Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0), Br(2, 0xAF, 0x0E)},
                    mode,
                    {Br(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF), B(0xF200, 1), B(0xFA00, 1),
                     B(0xF400, 2), B(0xF600, 4), B(0xEE00, 1)}});
}

// The still switch through standby to `mode`.
Rows StillRows(const Rows& mode) {
  return Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), Br(2, 0x00, 0x01)},
                    mode,
                    {Br(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kUsb3, StartRows(kFullMode), 0)}},
    {kSuite, "StartUpBinned", {StartUp(kUsb3, StartRows(kBinnedMode), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // No line at all counts as one: SHS = 1582 - 1.
           {"0 us", {ExpoTime(0)}, Exposure(1581, 1582)},
           // 18566 us: 1571.01 + 0.5 -> 1571 lines, below 1582 - 10: V0
           // stays, SHS = 11.
           {"1571 lines", {ExpoTime(18566)}, Exposure(11, 1582)},
           // 18578 us: 1572 lines, no longer below 1572: VMAX = 1582, SHS 10.
           {"1572 lines", {ExpoTime(18578)}, Exposure(10, 1582)},
           // 15 s: 1269259 lines, VMAX 1269269 = 0x135E15.
           {"15 s", {ExpoTime(15000000)}, Exposure(10, 1269269)},
       }},
      {kUsb3,
       Started(1),
       {
           {"2 x 2 10 ms", {ExpoTime(10000)}, kExposureBinned10ms},
           // 11454 us at 700: 803 lines, below 814 - 10: SHS 11.
           {"803 lines", {ExpoTime(11454)}, Exposure(11, 814)},
           // 11468 us: 804 lines: VMAX 814, SHS 10.
           {"804 lines", {ExpoTime(11468)}, Exposure(10, 814)},
       }}}},
    {kSuite, "Gain", {{kUsb3, Started(), GainChecks()}}},
    {kSuite,
     "Speed",
     {
         // The USB 3 row's lines are never doubled.
         Line(kUsb3, 0, k8, 0, 1160),
         Line(kUsb3, 1, k8, 0, 1400),
         Line(kUsb3, 0, k12, 0, 1160),
         Line(kUsb3, 1, k12, 0, 1400),
         Line(kUsb3, 0, k8, 1, 840),
         Line(kUsb3, 1, k8, 1, 900),
         Line(kUsb3, 0, k8, 2, 580),
         Line(kUsb3, 1, k8, 2, 700),
         Line(kUsb3, 0, k8, 3, 660),
         Line(kUsb3, 1, k12, 3, 660),
         // The USB 2.0 row's are doubled at high bit depth, beyond the
         // table too.
         Line(kUsb2, 0, k8, 0, 6000),
         Line(kUsb2, 1, k8, 0, 3000),
         Line(kUsb2, 0, k12, 0, 12000),
         Line(kUsb2, 1, k12, 1, 4000),
         Line(kUsb2, 0, k8, 2, 3200),
         Line(kUsb2, 1, k8, 2, 1600),
         Line(kUsb2, 0, k8, 3, 660),
         Line(kUsb2, 0, k12, 3, 1320),
     }},
    {kSuite,
     "Window",
     {
         WindowWrites(kUsb3, 0, {0, 0, 2048, 1536},
                      Join<Row>({FullWindow(2048, 1536, 0, 0), {B(0x8000, 580)}, kExposureFull10ms})),
         // 1280 x 1000 at 8, 16: the sensor's rows from 1536 - 1016 = 520;
         // 1 ms is 85 lines of V0 = 1000 + 46 = 1046: SHS 961.
         WindowAt1ms(kUsb3, 0, {8, 16, 1288, 1016},
                     Join<Row>({FullWindow(1280, 1000, 8, 520), {B(0x8000, 580)}, Exposure(961, 1046)})),
         // 2 x 2: the crop at the region's own top, the frame still 814 (1 ms
         // is 70 lines: SHS 744).
         WindowAt1ms(kUsb3, 1, {16, 8, 336, 248},
                     Join<Row>({BinnedWindow(320, 240, 16, 8), {B(0x8000, 700)}, Exposure(744, 814)})),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to 2 x 2", {StillResolution(1, 1, 0)}, StillRows(kBinnedMode)},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillRows(kFullMode)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), Br(2, 0x00, 0x01)})}},
    {kSuite, "Temperature", {{kUsb3, Started(), TemperatureChecks()}}},
});

// Columns in 8s, rows in 4s; in the full frame at least 272 x 64, grown
// away from the nearer edge; in the 2 x 2 mode the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
                                    // Aligned to {1896, 0, 2000, 1536}; the right margin 48 is
                                    // not greater than 1896: grown leftward.
                                    {kUsb3, 0, {1900, 0, 2000, 1536}, {1728, 0, 2000, 1536}},
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 272, 68}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}}}}});

}  // namespace mtr3ispm03150kpa_writes_test
}  // namespace vantrel::test::cases
