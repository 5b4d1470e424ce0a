// MTR3CMOS19850KMA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (a new
// board: crop in units of 4, 60 bytes after each frame), 8-bit samples at
// speed 2 and the default exposure of 10 ms, unless a case says otherwise.
// Every sensor register is a bridged board row: 0x1000 + page,
// register << 8 | data. Lines are HMAX / 48 us long.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos19850kma_writes_test {

constexpr uint16_t kUsb3 = 0x11DE, kUsb2 = 0x11DF;
const char kSuite[] = "Mtr3cmos19850kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row kFifo = {'R', 0, 0};
// Sensor register r of page `page` with data d, through the bridge.
constexpr Row Br(uint16_t page, uint8_t r, uint8_t d) { return B(0x1000 + page, r << 8 | d); }

// Shutter SHS in page-0 registers 0x0B/0x0C, the board's frame length VMAX.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {Br(0, 0x0B, shs & 0xFF), Br(0, 0x0C, shs >> 8 & 0xFF), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// The 11-bit gain code in page-0 registers 0x09/0x0A.
Rows Gain(uint16_t code) { return {Br(0, 0x09, code & 0xFF), Br(0, 0x0A, code >> 8 & 0x07)}; }

// The full frame's window at 8 bits: the sensor's rows from y, m rows cut,
// the crop w / 4, h, (x + 110) / 4 and the fixed row offset 40.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t m = (3648 - h) / 2;
  return {Br(0, 0x6F, y & 0xFF),    Br(0, 0x70, y >> 8 & 0x0F),
          Br(0, 0x71, m & 0xFF),    Br(0, 0x72, m >> 8 & 0x07),
          B(0xA200, w / 4),         B(0xA400, h),
          B(0xA600, (x + 110) / 4), B(0xA800, 40)};
}
// The board's crop alone: w / d, h, (x + dx) / d, y + dy.
Rows Crop(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t d, uint16_t dx, uint16_t dy) {
  return {B(0xA200, w / d), B(0xA400, h), B(0xA600, (x + dx) / d), B(0xA800, y + dy)};
}

// 10 ms at HMAX 720: (480000 + 360) / 720 = 667 lines; V0 = 3648 + 80.
const Rows kExposureFull10ms = Exposure(3728 - 667, 3728);
// Mode 1 at HMAX 526: (480000 + 263) / 526 = 913 lines; V0 2240.
const Rows kExposureMode1 = Exposure(2240 - 913, 2240);

const Rows kSetup = {
    Br(0, 0x58, 0x37), Br(0, 0x5A, 0x2B), Br(3, 0x12, 0x11), Br(3, 0x55, 0x00), Br(3, 0x81, 0x00), Br(5, 0x2E, 0x02),
    Br(5, 0x30, 0x0B), Br(5, 0x31, 0x0B), Br(5, 0x32, 0x0B), Br(5, 0x33, 0x0B), Br(5, 0x34, 0x0B), Br(5, 0x35, 0x0B),
    Br(5, 0x3F, 0x1D), Br(5, 0x41, 0x1D), Br(5, 0x45, 0x00), Br(5, 0x49, 0x02), Br(5, 0x4B, 0x00), Br(5, 0x55, 0x02),
    Br(5, 0x63, 0x05), Br(5, 0xA4, 0x00), Br(5, 0xA5, 0x07), Br(5, 0xAA, 0x00), Br(5, 0xD1, 0x16), Br(5, 0xD2, 0x15),
    Br(5, 0xD3, 0x14), Br(6, 0x5C, 0x01), Br(6, 0x5E, 0x01),
};

// The readout modes on a new board, each then its whole window, the line
// and the exposure again.
const Rows kMode0 = Join<Row>(
    {{Br(0, 0x03, 0x00), Br(0, 0x04, 0x00), Br(0, 0x05, 0x01), Br(0, 0x06, 0x30), Br(0, 0x07, 0x50), B(0x2000, 0)},
     FullWindow(5440, 3648, 0, 0),
     {B(0x8000, 720)},
     kExposureFull10ms});
const Rows kMode1 = Join<Row>(
    {{Br(0, 0x03, 0x00), Br(0, 0x04, 0x54), Br(0, 0x05, 0x41), Br(0, 0x06, 0x10), Br(0, 0x07, 0x00), B(0x2000, 0)},
     Crop(4080, 2160, 0, 0, 4, 110, 16),
     {B(0x8000, 526)},
     kExposureMode1});
// Mode 2 at HMAX 270: (480000 + 135) / 270 = 1778 lines, V0 3713.
const Rows kMode2 = Join<Row>(
    {{Br(0, 0x03, 0x22), Br(0, 0x04, 0x19), Br(0, 0x05, 0x11), Br(0, 0x06, 0x50), Br(0, 0x07, 0x00), B(0x2000, 1)},
     Crop(2736, 1824, 0, 0, 4, 66, 14),
     {B(0x8000, 270)},
     Exposure(3713 - 1778, 3713)});
// Mode 3 at HMAX 210: (480000 + 105) / 210 = 2286 lines, V0 3744.
const Rows kMode3 = Join<Row>(
    {{Br(0, 0x03, 0x33), Br(0, 0x04, 0x2E), Br(0, 0x05, 0x18), Br(0, 0x06, 0x10), Br(0, 0x07, 0x00), B(0x2000, 3)},
     Crop(1824, 1216, 0, 0, 4, 44, 14),
     {B(0x8000, 210)},
     Exposure(3744 - 2286, 3744)});

// (After 100 ms) standby, 10 ms, the set-up, the depth, page-0 registers
// 0x02, 0x08 and 0x1A cleared, the mode, the release and the gate.
Rows StartRows(const Rows& mode, uint16_t depth = 0) {
  return Join<Row>({{Br(0, 0x00, 0x03), P(10)},
                    kSetup,
                    {B(0x0200, depth), Br(0, 0x02, 0x00), Br(0, 0x08, 0x00), Br(0, 0x1A, 0x00)},
                    mode,
                    {Br(0, 0x00, 0x02), P(10), Br(0, 0x00, 0x00), P(30), Br(0, 0x01, 0x11), Br(0, 0x45, 0x04),
                     B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(kMode0), 0), StartUp(kUsb3, StartRows(kMode1), 1), StartUp(kUsb3, StartRows(kMode2), 2),
      StartUp(kUsb3, StartRows(kMode3), 3)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // 55673 us: (2672304 + 360) / 720 = 3712 lines, below 3728 - 15.
           {"3712 lines", {ExpoTime(55673)}, Exposure(16, 3728)},
           // 55688 us: 3713 lines, no longer below: VMAX = lines + 15, SHS 15.
           {"3713 lines", {ExpoTime(55688)}, Exposure(15, 3728)},
           // 1 s: (48000000 + 360) / 720 = 66667 lines, VMAX 66682.
           {"1 s", {ExpoTime(1000000)}, Exposure(15, 66682)},
           // 60 s: 2880000360 / 720 = 4000000 lines, VMAX 4000015 = 0x3D090F.
           {"60 s", {ExpoTime(60000000)}, Exposure(15, 4000015)},
           // Less than half a line counts as the least 4 lines.
           {"0 us", {ExpoTime(0)}, Exposure(3724, 3728)},
       }},
      // Mode 3: 10 us are 2 lines, taken as 8: SHS 3736.
      {kUsb3, Started(3), {{"mode 3, 10 us", {ExpoTime(10)}, Exposure(3736, 3744)}}},
      {kUsb3, Started(1), {{"mode 1, 10 ms", {ExpoTime(10000)}, kExposureMode1}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // -204800 / 200 = -1024, whose low 11 bits are 1024.
           {"200", {ExpoGain(200)}, Gain(1024)},
           // -682: low 11 bits 1366 = 0x556.
           {"300", {ExpoGain(300)}, Gain(1366)},
           // -40: 2008 = 0x7D8.
           {"5000", {ExpoGain(5000)}, Gain(2008)},
       }}}},
    {kSuite,
     "Speed",
     {
         FirstLineWrite(kUsb3, 0, k8, 0, 1440),
         FirstLineWrite(kUsb3, 0, k12, 0, 2940),
         FirstLineWrite(kUsb3, 1, k12, 2, 1050),
         FirstLineWrite(kUsb3, 2, k8, 1, 360),
         FirstLineWrite(kUsb3, 2, k12, 0, 870),
         FirstLineWrite(kUsb3, 3, k12, 0, 420),
         FirstLineWrite(kUsb3, 0, k12, 3, 736),
         FirstLineWrite(kUsb2, 0, k8, 0, 14400),
         // The slow link doubles every value at high bit depth.
         FirstLineWrite(kUsb2, 0, k12, 0, 28800),
         FirstLineWrite(kUsb2, 1, k12, 1, 13680),
         FirstLineWrite(kUsb2, 3, k8, 2, 840),
         FirstLineWrite(kUsb2, 2, k12, 3, 1472),
     }},
    {kSuite,
     "Window",
     {
         // 240 x 1800 at 80, 8: 924 rows cut; V0 = 1800 + 80, SHS = 1880 - 667.
         WindowWrites(kUsb3, 0, {80, 8, 320, 1808},
                      Join<Row>({FullWindow(240, 1800, 80, 8), {B(0x8000, 720)}, Exposure(1213, 1880)})),
         // High bit depth: the board's crop alone, its row offset y + 40; the
         // frame stays 3728 lines: (480000 + 720) / 1440 = 333 lines.
         WindowWrites(kUsb3, 0, {80, 8, 320, 1808},
                      Join<Row>({Crop(240, 1800, 80, 8, 4, 110, 40), {B(0x8000, 1440)}, Exposure(3395, 3728)}), k12),
         WindowWrites(kUsb3, 1, {160, 100, 1200, 600},
                      Join<Row>({Crop(1040, 500, 160, 100, 4, 110, 16), {B(0x8000, 526)}, kExposureMode1})),
         WindowWrites(kUsb3, 2, {48, 4, 1008, 404},
                      Join<Row>({Crop(960, 400, 48, 4, 4, 66, 14), {B(0x8000, 270)}, Exposure(1935, 3713)})),
         WindowWrites(kUsb3, 3, {96, 8, 1056, 408},
                      Join<Row>({Crop(960, 400, 96, 8, 4, 44, 14), {B(0x8000, 210)}, Exposure(1458, 3744)})),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to mode 1",
         {StillResolution(1, 1, 0)},
         Join<Row>({{I(0), P(100)}, StartRows(kMode1), Gain(0), kExposureMode1, {kFifo, I(3)}})}},
       Reader::SonyLists}}},
    {kSuite,
     "BitDepth",
     {{kUsb3,
       Started(),
       {{"to 12 bits",
         {PixelFormat(k12), HighBitDepth(1)},
         // The whole start at high bit depth: mode 0's rows without the
         // sensor's row window, the line 1440 and 333 lines.
         Join<Row>({{I(0), P(100)},
                    StartRows(Join<Row>({{Br(0, 0x03, 0x00), Br(0, 0x04, 0x00), Br(0, 0x05, 0x03), Br(0, 0x06, 0x10),
                                          Br(0, 0x07, 0x00), B(0x2000, 0)},
                                         Crop(5440, 3648, 0, 0, 4, 110, 40),
                                         {B(0x8000, 1440)},
                                         Exposure(3395, 3728)}),
                              1),
                    Gain(0),
                    Exposure(3395, 3728),
                    {kFifo, I(3)}}),
         Match::Within}},
       Reader::SonyLists}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), P(10), B(0x0A00, 0)})}},
});

// Columns in multiples of 80 (binned 48), rows of 4; the full frame at
// least 240 x 1800, grown away from the nearer edge; the other modes the
// aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
                                    {kUsb3, 0, {100, 10, 150, 20}, {80, 8, 320, 1808}},
                                    {kUsb3, 0, {5400, 3640, 5430, 3646}, {5200, 1848, 5440, 3648}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kUsb3, 1, {100, 10, 150, 21}, {80, 8, 160, 24}},
                                    {kUsb3, 2, {50, 5, 101, 7}, {48, 4, 144, 8}},
                                    {kUsb3, 3, {1, 1, 1, 1}, {0, 0, 48, 4}}}}});

}  // namespace mtr3cmos19850kma_writes_test
}  // namespace vantrel::test::cases
