// MTR3ISPM08850KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (inside
// 0x0500 to 0x0FFF: the crop in units of 4 and board register 0x2000 with
// each mode; inside 0x0202 to 0x0FFF: 0xEE00 at the end of the start), 8-bit
// samples at speed 2 (a line of 640 clocks of 49.4 MHz in the full frame,
// 720 in the 2 x 2 mode) and the default exposure of 10 ms, unless a case
// says otherwise. Every sensor register is a bridged board row: 0x1000 +
// page, register << 8 | data.
#include "support/bridged_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm08850kpa_writes_test {

constexpr uint16_t kUsb3 = 0x116A, kUsb2 = 0x116B;
const char kSuite[] = "Mtr3ispm08850kpaWrites";

using namespace bridged;

// The full frame's window w x h at x, y: the sensor's window 16 columns and
// 16 rows larger, then the crop w / u, h, the column skip (2 in units of 4,
// 1 in units of 8) and 20 rows.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t u = 4) {
  const uint16_t sw = w + 16, sh = h + 16;
  return {Br(5, 0x10, x & 0xFF),     Br(5, 0x11, x >> 8 & 0x1F),
          Br(5, 0x12, y & 0xFF),     Br(5, 0x13, y >> 8 & 0x0F),
          Br(5, 0x14, sw & 0xFF),    Br(5, 0x15, sw >> 8 & 0x1F),
          Br(5, 0x16, sh & 0xFF),    Br(5, 0x17, sh >> 8 & 0x0F),
          B(0xA200, w / u),          B(0xA400, h),
          B(0xA600, u == 4 ? 2 : 1), B(0xA800, 20)};
}
// In the 2 x 2 mode the crop alone: w / u, h, (x + 8) / u, y + 16.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t u = 4) {
  return {B(0xA200, w / u), B(0xA400, h), B(0xA600, (x + 8) / u), B(0xA800, y + 16)};
}

// 10 ms at 640 clocks: trunc(771.875 + 0.5) = 772 lines; V0 = 2160 + 54 =
// 2214, and 772 < 2214 - 20: VMAX 2214, SHS 1442.
const Rows kExposureFull10ms = Exposure(1442, 2214);
// 2 x 2 at 720 clocks: trunc(686.11 + 0.5) = 686 lines against the fixed
// V0 = 1134: VMAX 1134, SHS 448.
const Rows kExposureBinned10ms = Exposure(448, 1134);

// A mode: the readout switch 0x2000, the sensor's two mode rows, the mode's
// whole window, the speed again (line, then the exposure).
const Rows kFullMode = Join<Row>({{B(0x2000, 0), Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)},
                                  FullWindow(4096, 2160, 0, 0),
                                  {B(0x8000, 640)},
                                  kExposureFull10ms});
const Rows kBinnedMode = Join<Row>({{B(0x2000, 1), Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)},
                                    BinnedWindow(2048, 1080, 0, 0),
                                    {B(0x8000, 720)},
                                    kExposureBinned10ms});

// The start: the board's white balance and matrix (the ISP hook), 30 ms, the
// four clock rows, the 22 analogue rows, the depth, the eight mode rows, the
// mode, standby off, 25 ms, the gate closed, 10 ms, opened, the board ISP
// (on, gamma, Bayer phase 4, demosaic method 2), 0xEE00.
Rows StartRows(const Rows& mode) {
  return Join<Row>(
      {{B(0xFC00, 1), B(0xF800, 1), P(30), Br(2, 0x89, 0x16), Br(2, 0x8A, 0x00), Br(2, 0x8B, 0x16), Br(2, 0x8C, 0x00)},
       {Br(0x12, 0x02, 0x20), Br(0x12, 0x17, 0x03), Br(7, 0x18, 0x78),    Br(7, 0x19, 0x0C),    Br(0x12, 0x1E, 0x03),
        Br(4, 0x26, 0x03),    Br(0x12, 0x3D, 0x24), Br(0x12, 0x40, 0x09), Br(0x12, 0x41, 0x6A), Br(0x12, 0x4A, 0xC0),
        Br(3, 0x65, 0x40),    Br(3, 0x66, 0x00),    Br(0x0F, 0x70, 0x1E), Br(0x0F, 0x71, 0x00), Br(0x0F, 0x72, 0x67),
        Br(0x0F, 0x73, 0x01), Br(0x0F, 0x74, 0x1E), Br(0x0F, 0x75, 0x00), Br(0x0F, 0x76, 0x67), Br(0x0F, 0x77, 0x01),
        Br(2, 0x79, 0x80),    Br(0x12, 0x94, 0x06)},
       {B(0x0200, 0)},
       {Br(2, 0x05, 0x10), Br(2, 0x0E, 0x01), Br(2, 0x1B, 0x00), Br(2, 0x1C, 0x10), Br(2, 0x9E, 0x0A),
        Br(2, 0xA0, 0x08), Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0)},
       mode,
       {Br(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4),
        B(0xF600, 2), B(0xEE00, 1)}});
}

// A camera of board version word 0x0400, outside 0x0500 to 0x0FFF.
Camera OnOldBoard(Camera c) {
  c.versionWord = 0x0400;
  return c;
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
           // No line at all counts as one: SHS = 2214 - 1.
           {"0 us", {ExpoTime(0)}, Exposure(2213, 2214)},
           // 28411 us: 2192.97 + 0.5 -> 2193 lines, below 2214 - 20: V0
           // stays, SHS 21.
           {"2193 lines", {ExpoTime(28411)}, Exposure(21, 2214)},
           // 28424 us: 2194 lines, no longer below 2194: VMAX 2194 + 20, SHS 20.
           {"2194 lines", {ExpoTime(28424)}, Exposure(20, 2214)},
           // 28437 us: 2195 lines: VMAX 2215.
           {"2195 lines", {ExpoTime(28437)}, Exposure(20, 2215)},
           // 15 s: 1157812.5 + 0.5 -> 1157813 lines, VMAX 1157833 = 0x11AAC9.
           {"15 s", {ExpoTime(15000000)}, Exposure(20, 1157833)},
       }},
      {kUsb3,
       Started(1),
       {
           {"2 x 2 10 ms", {ExpoTime(10000)}, kExposureBinned10ms},
           // 16229 us at 720: 1113 lines, below 1134 - 20: SHS 21.
           {"1113 lines", {ExpoTime(16229)}, Exposure(21, 1134)},
           // 16244 us: 1115 lines: VMAX 1135, SHS 20.
           {"1115 lines", {ExpoTime(16244)}, Exposure(20, 1135)},
       }}}},
    {kSuite, "Gain", {{kUsb3, Started(), GainChecks()}}},
    {kSuite,
     "Speed",
     {
         // The USB 3 row's lines: index 0 doubled at high bit depth by the
         // table itself, index 1 never.
         Line(kUsb3, 0, k8, 0, 1280),
         Line(kUsb3, 0, k12, 0, 2560),
         Line(kUsb3, 1, k8, 0, 1440),
         Line(kUsb3, 1, k12, 0, 1440),
         Line(kUsb3, 0, k8, 1, 864),
         Line(kUsb3, 0, k12, 1, 1728),
         Line(kUsb3, 1, k8, 1, 960),
         Line(kUsb3, 0, k8, 2, 640),
         Line(kUsb3, 0, k12, 2, 1280),
         Line(kUsb3, 1, k12, 2, 720),
         Line(kUsb3, 0, k8, 3, 736),
         Line(kUsb3, 1, k12, 3, 736),
         // The USB 2.0 row's are doubled at high bit depth.
         Line(kUsb2, 0, k8, 0, 12800),
         Line(kUsb2, 0, k12, 0, 25600),
         Line(kUsb2, 1, k8, 0, 6120),
         Line(kUsb2, 1, k12, 0, 12240),
         Line(kUsb2, 0, k8, 1, 8640),
         Line(kUsb2, 1, k8, 1, 4080),
         Line(kUsb2, 0, k8, 2, 6400),
         Line(kUsb2, 1, k12, 2, 6400),
         Line(kUsb2, 0, k8, 3, 736),
         Line(kUsb2, 0, k12, 3, 1472),
     }},
    {kSuite,
     "Window",
     {
         WindowWrites(kUsb3, 0, {0, 0, 4096, 2160},
                      Join<Row>({FullWindow(4096, 2160, 0, 0), {B(0x8000, 640)}, kExposureFull10ms})),
         // 1280 x 1000 at 8, 16: the sensor's rows from 2160 - 1016 = 1144;
         // 1 ms is 77 lines of V0 = 1000 + 54 = 1054: SHS 977.
         WindowAt1ms(kUsb3, 0, {8, 16, 1288, 1016},
                     Join<Row>({FullWindow(1280, 1000, 8, 1144), {B(0x8000, 640)}, Exposure(977, 1054)})),
         // 2 x 2: the crop at the region's own top, the frame still 1134 (1
         // ms is 69 lines: SHS 1065).
         WindowAt1ms(kUsb3, 1, {16, 8, 336, 248},
                     Join<Row>({BinnedWindow(320, 240, 16, 8), {B(0x8000, 720)}, Exposure(1065, 1134)})),
         // Boards before 0x0500 count the crop in units of 8: 4096 wide is
         // 512, the column skip 1; binned the offset (16 + 8) / 8 = 3.
         OnOldBoard(WindowWrites(kUsb3, 0, {0, 0, 4096, 2160},
                                 Join<Row>({FullWindow(4096, 2160, 0, 0, 8), {B(0x8000, 640)}, kExposureFull10ms}))),
         OnOldBoard(WindowAt1ms(kUsb3, 1, {16, 8, 336, 248},
                                Join<Row>({BinnedWindow(320, 240, 16, 8, 8), {B(0x8000, 720)}, Exposure(1065, 1134)}))),
     }},
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       Started(),
       // Sixteen times the level at 8 bits: 1 is 0x10, 100 is 0x640.
       {{"1 at 8 bits", {BlackLevel(1)}, Black(0x10)}, {"100 at 8 bits", {BlackLevel(100)}, Black(0x640)}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       // The level as given at 12 bits.
       {{"0x123 at 12 bits", {BlackLevel(0x123)}, Black(0x123)}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to 2 x 2", {StillResolution(1, 1, 0)}, StillThroughStandby(kBinnedMode)},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillThroughStandby(kFullMode)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), Br(2, 0x00, 0x01)})}},
    {kSuite, "Temperature", {{kUsb3, Started(), TemperatureChecks()}}},
});

// Columns in 8s, rows in 4s; in the full frame at least 320 x 16, grown
// away from the nearer edge; in the 2 x 2 mode the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4096, 2160}},
                                    // Four rows grow to 16 downward, the larger margin.
                                    {kUsb3, 0, {0, 100, 400, 104}, {0, 100, 400, 116}},
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 320, 40}},
                                    // At the far corner: grown leftward and upward.
                                    {kUsb3, 0, {4000, 2148, 4096, 2160}, {3776, 2144, 4096, 2160}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}}}}});

}  // namespace mtr3ispm08850kpa_writes_test
}  // namespace vantrel::test::cases
