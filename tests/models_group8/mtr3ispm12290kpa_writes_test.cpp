// MTR3ISPM12290KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (inside
// 0x0500 to 0x0FFF: the readout switch 0x2000 and the crop in 4-column
// units; inside 0x0202 to 0x0FFF: 0xEE00 at the end of the start), 8-bit
// samples at speed 2 (a line of 684 clocks of 49.4 MHz) and the default
// exposure of 10 ms, unless a case says otherwise. Every sensor register is
// a bridged board row: 0x1000 + page, register << 8 | data.
#include "support/bridged_rows.h"
#include "support/trailer_by_version.h"

namespace vantrel::test::cases {
namespace mtr3ispm12290kpa_writes_test {

constexpr uint16_t kUsb3 = 0x118A, kUsb2 = 0x118B;
const char kSuite[] = "Mtr3ispm12290kpaWrites";

using namespace bridged;

// The full frame's window w x h at x, y: the sensor's window 16 columns and
// 8 rows larger, then the crop w / 4, h, left 2, top 12.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sw = w + 16, sh = h + 8;
  return {Br(5, 0x10, x & 0xFF),  Br(5, 0x11, x >> 8 & 0x1F),
          Br(5, 0x12, y & 0xFF),  Br(5, 0x13, y >> 8 & 0x0F),
          Br(5, 0x14, sw & 0xFF), Br(5, 0x15, sw >> 8 & 0x1F),
          Br(5, 0x16, sh & 0xFF), Br(5, 0x17, sh >> 8 & 0x0F),
          B(0xA200, w / 4),       B(0xA400, h),
          B(0xA600, 2),           B(0xA800, 12)};
}
// Binned, the crop alone: w / 4, h, (x + 8) / 4, y + 12.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, (x + 8) / 4), B(0xA800, y + 12)};
}

// 10 ms at 684 clocks: trunc(722.2 + 0.5) = 722 lines. Full: V0 = 3000 +
// 54 = 3054, SHS 2332; binned: V0 = 1554, SHS 832.
const Rows kExposureFull10ms = Exposure(2332, 3054);
const Rows kExposureBinned10ms = Exposure(832, 1554);

// The 36 set-up rows.
const Rows kSetup = {
    Br(2, 0x01, 0xD0),    Br(2, 0x02, 0xAA),    Br(2, 0x0C, 0x01),    Br(2, 0x10, 0xE2),    Br(2, 0x16, 0x01),
    Br(2, 0x18, 0x01),    Br(2, 0x79, 0x80),    Br(2, 0x90, 0x0A),    Br(2, 0x94, 0x0A),    Br(2, 0x98, 0x0A),
    Br(2, 0x9E, 0x08),    Br(2, 0xA0, 0x06),    Br(2, 0xAF, 0x0C),    Br(3, 0x65, 0x40),    Br(3, 0x66, 0x00),
    Br(4, 0x26, 0x03),    Br(7, 0x18, 0x78),    Br(7, 0x19, 0x0C),    Br(0x0F, 0x70, 0x1E), Br(0x0F, 0x71, 0x00),
    Br(0x0F, 0x72, 0x67), Br(0x0F, 0x73, 0x01), Br(0x0F, 0x74, 0x1E), Br(0x0F, 0x75, 0x00), Br(0x0F, 0x76, 0x67),
    Br(0x0F, 0x77, 0x01), Br(0x12, 0x02, 0x20), Br(0x12, 0x03, 0x55), Br(0x12, 0x17, 0x03), Br(0x12, 0x1E, 0x03),
    Br(0x12, 0x3D, 0x24), Br(0x12, 0x40, 0x09), Br(0x12, 0x41, 0x6A), Br(0x12, 0x4A, 0xC0), Br(0x12, 0x56, 0x18),
    Br(0x12, 0x94, 0x06),
};

// A mode: the readout switch, the sensor's two mode rows, the whole window,
// the speed again (line, then the exposure).
const Rows kFullMode = Join<Row>({{B(0x2000, 0), Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)},
                                  FullWindow(4096, 3000, 0, 0),
                                  {B(0x8000, 684)},
                                  kExposureFull10ms});
const Rows kBinnedMode = Join<Row>({{B(0x2000, 1), Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)},
                                    BinnedWindow(2048, 1500, 0, 0),
                                    {B(0x8000, 684)},
                                    kExposureBinned10ms});

// The start: the board's white balance and matrix (the ISP hook), 30 ms, the
// clock rows, the set-up, the depth, the five output rows (no black level
// among them), the mode, standby off, 25 ms, the gate closed, 10 ms, opened,
// the board ISP (on, gamma, Bayer phase 1, demosaic method 2), 0xEE00.
Rows StartRows(const Rows& mode) {
  return Join<Row>(
      {{B(0xFC00, 1), B(0xF800, 1), P(30), Br(2, 0x89, 0x16), Br(2, 0x8A, 0x00), Br(2, 0x8B, 0x16), Br(2, 0x8C, 0x00)},
       kSetup,
       {B(0x0200, 0), Br(2, 0x05, 0x10), Br(2, 0x0E, 0x01), Br(2, 0x1C, 0x10), Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0)},
       mode,
       {Br(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 1),
        B(0xF600, 2), B(0xEE00, 1)}});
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
           // 42000 us: 3033 lines, below 3054 - 20: SHS 21.
           {"3033 lines", {ExpoTime(42000)}, Exposure(21, 3054)},
           // 15 s: 1083333 lines, VMAX 1083353.
           {"15 s", {ExpoTime(15000000)}, Exposure(20, 1083353)},
       }},
      {kUsb3, Started(1), {{"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms}}}}},
    {kSuite, "Gain", {{kUsb3, Started(), GainChecks()}}},
    {kSuite,
     "Speed",
     {
         // The fast link's full frame at high bit depth: this camera's own.
         Line(kUsb3, 0, k12, 0, 2736),
         Line(kUsb3, 0, k12, 1, 1800),
         Line(kUsb3, 0, k12, 2, 1368),
         // The rest as the monochrome twin's.
         Line(kUsb3, 0, k8, 0, 1368),
         Line(kUsb3, 1, k12, 0, 1368),
         Line(kUsb3, 1, k12, 1, 900),
         Line(kUsb3, 0, k8, 2, 684),
         Line(kUsb3, 0, k12, 3, 684),
         Line(kUsb2, 0, k8, 0, 12480),
         Line(kUsb2, 0, k12, 0, 24960),
         Line(kUsb2, 1, k12, 1, 7800),
         Line(kUsb2, 1, k8, 2, 3000),
         Line(kUsb2, 0, k12, 3, 1368),
     }},
    {kSuite,
     "Window",
     {
         WindowWrites(kUsb3, 0, {0, 0, 4096, 3000},
                      Join<Row>({FullWindow(4096, 3000, 0, 0), {B(0x8000, 684)}, kExposureFull10ms})),
         // 1280 x 1000 at 8, 16: the sensor's rows from 3000 - 1016 = 1984;
         // V0 = 1000 + 54 = 1054, SHS = 1054 - 722 = 332.
         WindowWrites(kUsb3, 0, {8, 16, 1288, 1016},
                      Join<Row>({FullWindow(1280, 1000, 8, 1984), {B(0x8000, 684)}, Exposure(332, 1054)})),
         WindowWrites(kUsb3, 1, {16, 8, 1040, 520},
                      Join<Row>({BinnedWindow(1024, 512, 16, 8), {B(0x8000, 684)}, kExposureBinned10ms})),
     }},
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       Started(),
       // Four bits up at 8 bits: 10 is 160 = 0xA0.
       {{"10 at 8 bits", {BlackLevel(10)}, Black(0xA0)}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"0x123 at 12 bits", {BlackLevel(0x123)}, Black(0x123)}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned", {StillResolution(1, 1, 0)}, StillThroughStandby(kBinnedMode)},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillThroughStandby(kFullMode)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), Br(2, 0x00, 0x01)})}},
    {kSuite, "Temperature", {{kUsb3, Started(), TemperatureChecks()}}},
});

// Columns in 8s, rows in 4s; in the full frame at least 320 x 16, grown
// away from the nearer edge; binned the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4096, 3000}},
                                    {kUsb3, 0, {4000, 0, 4040, 8}, {3720, 0, 4040, 16}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}}}}});

}  // namespace mtr3ispm12290kpa_writes_test
}  // namespace vantrel::test::cases

namespace vantrel::test {
namespace mtr3ispm12290kpa_writes_test {

// From 0x0202 to 0x0FFF 60 bytes with ticks of 86.401 MHz
// and 0xEE00; from 0x0500 to 0x0FFF the readout switch 0x2000 and the crop in
// units of 4, else 8; Bayer phase 1 and demosaic method 2 throughout.
TEST(IspVersions, Mtr3ispm12290kpaTrailerLateStartCropUnitAndReadoutSwitch) {
  CheckTrailers(0x118A, 1, 2048, 1500, 86.401,
                {{0x0201, 52, false}, {0x0202, 60, true}, {0x0500, 60, true}, {0x1000, 52, false}});
  CheckStarts(0x118A, 1, {{0x0201, false, 1, 2}, {0x04FF, false, 1, 2}, {0x0500, true, 1, 2}, {0x1000, false, 1, 2}});
}

}  // namespace mtr3ispm12290kpa_writes_test
}  // namespace vantrel::test
