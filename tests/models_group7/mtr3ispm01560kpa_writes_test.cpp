// MTR3ISPM01560KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0300 (inside
// 0x0202 to 0x0FFF: 60 bytes after each frame, board register 0xEE00 set at
// the start), 8-bit samples at speed 2 (line 270 clocks of 49.5 MHz in the
// full frame, 260 binned) and the default exposure of 10 ms, unless a case
// says otherwise. Every sensor register is a bridged board row: 0x1000 +
// page, register << 8 | data. The 30 rows of the analogue set-up are not
// known: nothing is sent in their place.
#include "support/bridged_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm01560kpa_writes_test {

constexpr uint16_t kUsb3 = 0x11D0, kUsb2 = 0x11D1;
const char kSuite[] = "Mtr3ispm01560kpaWrites";

using namespace bridged;

// The full frame's window w x h at x, y: the sensor's window 16 columns and
// 8 rows larger, then the crop w / 8, h, 1, 14.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sw = w + 16, sh = h + 8;
  return {Br(5, 0x10, x & 0xFF),  Br(5, 0x11, x >> 8 & 0x1F),
          Br(5, 0x12, y & 0xFF),  Br(5, 0x13, y >> 8 & 0x0F),
          Br(5, 0x14, sw & 0xFF), Br(5, 0x15, sw >> 8 & 0x1F),
          Br(5, 0x16, sh & 0xFF), Br(5, 0x17, sh >> 8 & 0x0F),
          B(0xA200, w / 8),       B(0xA400, h),
          B(0xA600, 1),           B(0xA800, 14)};
}
// Binned, the crop alone: w / 8, h, (x + 8) / 8, y + 12.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 8), B(0xA400, h), B(0xA600, (x + 8) / 8), B(0xA800, y + 12)};
}

// 10 ms at 270 clocks: trunc(10000 x 49.5 / 270 + 0.5) = trunc(1833.8) =
// 1833 lines; V0 = 1080 + 46 = 1126, and 1833 >= 1126 - 15: VMAX = 1833 +
// 15 = 1848, SHS 15.
const Rows kExposureFull10ms = Exposure(15, 1848);
// Binned at 260 clocks: trunc(1903.8 + 0.5) = 1904 lines against V0 = 586:
// VMAX 1919, SHS 15.
const Rows kExposureBinned10ms = Exposure(15, 1919);

// The readout of the full frame: the mode rows, the whole window, the speed
// again (line, then the exposure), the readout switch 0x2000.
const Rows kFullMode = Join<Row>({{Br(5, 0x00, 0x03), Br(2, 0x0D, 0x00)},
                                  FullWindow(1440, 1080, 0, 0),
                                  {B(0x8000, 270)},
                                  kExposureFull10ms,
                                  {B(0x2000, 0)}});
const Rows kBinnedMode = Join<Row>({{Br(5, 0x00, 0x00), Br(2, 0x0D, 0x11)},
                                    BinnedWindow(720, 540, 0, 0),
                                    {B(0x8000, 260)},
                                    kExposureBinned10ms,
                                    {B(0x2000, 1)}});

// The start: the board's white balance and matrix (the ISP hook), 50 ms,
// standby, the depth, the clock rows, (the unknown analogue rows), the mode
// rows, the readout, standby released, 30 ms, the gate closed and opened,
// the board ISP's set-up (on, gamma, Bayer phase 4, demosaic method 2), then
// 0xEE00 on a board of version 0x0202 to 0x0FFF.
Rows StartRows(const Rows& mode, bool late = true) {
  Rows rows = Join<Row>({{B(0xFC00, 1), B(0xF800, 1), P(50), Br(2, 0x00, 0x01), B(0x0200, 0), Br(2, 0x89, 0xB0),
                          Br(2, 0x8A, 0x0F), Br(2, 0x8B, 0xB0), Br(2, 0x8C, 0x0C), P(10)},
                         {Br(2, 0x05, 0x01), Br(2, 0x0C, 0x01), Br(2, 0x0E, 0x01), Br(2, 0x16, 0x01), Br(2, 0x1B, 0x00),
                          Br(2, 0x1C, 0x10), Br(2, 0xB0, 0x00), Br(2, 0x22, 0xF0), Br(4, 0x54, 0x00), Br(4, 0x55, 0x00),
                          Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0)},
                         mode,
                         {Br(2, 0x00, 0x00), P(30), B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0xF200, 1), B(0xFA00, 1),
                          B(0xF400, 4), B(0xF600, 2)}});
  if (late) rows.push_back(B(0xEE00, 1));
  return rows;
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
           // No line at all counts as one: SHS = 1126 - 1.
           {"0 us", {ExpoTime(0)}, Exposure(1125, 1126)},
           // 6055 us: 1110.08 + 0.5 -> 1110 lines, below 1126 - 15 = 1111:
           // the frame keeps V0, SHS = 1126 - 1110 = 16.
           {"1110 lines", {ExpoTime(6055)}, Exposure(16, 1126)},
           // 6060 us: exactly 1111 lines, no longer below 1111: VMAX =
           // 1111 + 15 = 1126 still, SHS 15.
           {"1111 lines", {ExpoTime(6060)}, Exposure(15, 1126)},
           // 15 s: 2750000 lines, VMAX 2750015 = 0x29F63F.
           {"15 s", {ExpoTime(15000000)}, Exposure(15, 2750015)},
       }},
      {kUsb3,
       Started(1),
       {
           {"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms},
           // 1 ms at 260: 190.4 + 0.5 -> 190 lines in the fixed 586: SHS 396.
           {"binned 1 ms", {ExpoTime(1000)}, Exposure(396, 586)},
       }}}},
    {kSuite, "Gain", {{kUsb3, Started(), GainChecks()}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, 540),
         Line(kUsb3, 1, k8, 0, 420),
         Line(kUsb3, 0, k8, 1, 360),
         Line(kUsb3, 1, k8, 1, 330),
         // High bit depth doubles every value, on both links.
         Line(kUsb3, 0, k12, 2, 540),
         Line(kUsb3, 1, k12, 2, 520),
         Line(kUsb3, 0, k8, 3, 660),
         Line(kUsb3, 0, k12, 3, 1320),
         Line(kUsb2, 0, k8, 0, 6000),
         Line(kUsb2, 1, k8, 0, 2820),
         Line(kUsb2, 0, k8, 1, 3000),
         Line(kUsb2, 1, k8, 1, 1410),
         Line(kUsb2, 0, k8, 2, 2000),
         Line(kUsb2, 1, k8, 2, 1000),
         Line(kUsb2, 0, k12, 0, 12000),
         Line(kUsb2, 1, k12, 3, 1320),
         Line(kUsb2, 0, k8, 5, 660),
     }},
    {kSuite,
     "Window",
     {
         // The whole frame: the sensor's window at 0, 0 with 1456 x 1088 (its
         // rows from 1080 - 1080 = 0).
         WindowWrites(kUsb3, 0, {0, 0, 1440, 1080},
                      Join<Row>({FullWindow(1440, 1080, 0, 0), {B(0x8000, 270)}, kExposureFull10ms})),
         // 1280 x 1000 at 8, 16: the sensor's rows from 1080 - 1016 = 64;
         // 1 ms is 183 lines of V0 = 1000 + 46 = 1046: SHS 863.
         WindowAt1ms(kUsb3, 0, {8, 16, 1288, 1016},
                     Join<Row>({FullWindow(1280, 1000, 8, 64), {B(0x8000, 270)}, Exposure(863, 1046)})),
         // Binned: the crop at the region's own top, the frame still 586
         // (1 ms is 190 lines: SHS 396).
         WindowAt1ms(kUsb3, 1, {16, 8, 336, 248},
                     Join<Row>({BinnedWindow(320, 240, 16, 8), {B(0x8000, 260)}, Exposure(396, 586)})),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned",
         {StillResolution(1, 1, 0)},
         Join<Row>({{B(0x0A00, 0), B(0x0A00, 0), Br(2, 0x00, 0x01)},
                    kBinnedMode,
                    {Br(2, 0x00, 0x00), P(30), B(0x0A00, 0), B(0x0A00, 0xFFFF)}})},
        {"back to the full frame",
         {StillResolution(1, 0, 0)},
         Join<Row>({{B(0x0A00, 0), B(0x0A00, 0), Br(2, 0x00, 0x01)},
                    kFullMode,
                    {Br(2, 0x00, 0x00), P(30), B(0x0A00, 0), B(0x0A00, 0xFFFF)}})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), Br(2, 0x00, 0x01)})}},
    {kSuite, "Temperature", {{kUsb3, Started(), TemperatureChecks()}}},
});

// Columns in 8s, rows in 4s; in the full frame at least 272 x 32, grown
// away from the nearer edge; binned the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1440, 1080}},
                                    // Aligned to {1296, 0, 1400, 1080}; the right margin 40 is
                                    // not greater than 1296: grown leftward.
                                    {kUsb3, 0, {1300, 0, 1400, 1080}, {1128, 0, 1400, 1080}},
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 272, 40}},
                                    {kUsb3, 0, {100, 1070, 500, 1079}, {96, 1048, 504, 1080}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace mtr3ispm01560kpa_writes_test
}  // namespace vantrel::test::cases
