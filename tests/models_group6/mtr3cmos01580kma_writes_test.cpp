// MTR3CMOS01580KMA's writes read from its documentation, apart from the
// model's code: the monochrome 1440 x 1080 board-timed camera on the USB 3
// row, 8-bit samples at speed 2 (line 288 clocks of 73.84 MHz) and the
// default exposure of 10 ms unless a case says otherwise. Every sensor
// register is a bridged board row: 0x1000 + page, register << 8 | data.
#include "support/bridged_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos01580kma_writes_test {

constexpr uint16_t kUsb3 = 0x11CE, kUsb2 = 0x11CF;
const char kSuite[] = "Mtr3cmos01580kmaWrites";

using namespace bridged;

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

// The full frame's window w x h at x, y: the sensor's window 16 columns and
// 8 rows larger, the board's crop in units of 8 from column 1, row 14.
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

// 10 ms at 288 clocks: trunc(10000 x 73.84 / 288 + 0.5) = 2564 lines, past
// F = 1080 + 46 = 1126 - 15: V = 2564 + 15 = 2579, S = 15.
const Rows kFull10ms = Exposure(15, 2579);
// Binned at 240 clocks: 3076.7 + 0.5 -> 3077 lines past 586 - 15: V = 3092.
const Rows kBinned10ms = Exposure(15, 3092);

// The sample-width set: one list, then seven rows one by one.
Rows WidthRows(bool high) {
  return {Br(0x0C, 0x00, 0x80),
          Br(0x12, 0x0E, high ? 0x48 : 0x58),
          Br(0x12, 0x14, 0x1C),
          Br(2, 0x16, high ? 0x01 : 0x02),
          Br(4, 0x1A, 0x00),
          Br(0x0A, 0x32, 0xF5),
          Br(0x0A, 0x33, 0x00),
          Br(0x12, 0x41, high ? 0x28 : 0x2A),
          Br(0x0F, 0x48, 0xA3),
          Br(0x0F, 0x49, 0x00),
          Br(0x0F, 0x4A, 0x85),
          Br(0x0F, 0x4B, 0x00),
          Br(9, 0x58, 0xA3),
          Br(9, 0x59, 0x00),
          Br(9, 0x5A, 0x85),
          Br(9, 0x5B, 0x00),
          Br(3, 0x65, high ? 0x60 : 0x00),
          high ? Br(3, 0x69, 0xB0) : Br(3, 0x65, 0x10),
          high ? Br(3, 0x6A, 0x01) : Br(3, 0x65, 0x02),
          Br(2, 0x79, 0x08),
          Br(3, 0x82, high ? 0x04 : 0x01),
          Br(0x0A, 0xA2, 0xF6),
          Br(0x12, 0xA2, high ? 0x0A : 0x06),
          Br(0x0A, 0xA3, 0x00),
          Br(2, 0xAF, 0x0D),
          Br(0x12, 0xC1, 0xF6),
          Br(0x12, 0xC7, 0x0F),
          Br(0x12, 0xC8, 0x00),
          Br(3, 0xC8, 0xF3),
          Br(3, 0xD0, 0xF4)};
}
// The switch of the sample width: the board's register and nine sensor
// rows, then the speed again.
Rows DepthSwitch(bool high) {
  return {B(0x0200, high ? 1 : 0),
          Br(2, 0x0C, high ? 0x01 : 0x02),
          Br(2, 0x16, high ? 0x01 : 0x02),
          Br(0x12, 0x0E, high ? 0x48 : 0x58),
          Br(0x12, 0x41, high ? 0x28 : 0x2A),
          Br(3, 0x65, high ? 0x60 : 0x00),
          high ? Br(3, 0x69, 0xB0) : Br(3, 0x65, 0x10),
          high ? Br(3, 0x6A, 0x01) : Br(3, 0x65, 0x02),
          Br(3, 0x82, high ? 0x04 : 0x01),
          Br(0x12, 0xA2, high ? 0x0A : 0x06)};
}

const Rows kFullMode =
    Join<Row>({{Br(5, 0x00, 0x03), Br(2, 0x0D, 0x00)}, FullWindow(1440, 1080, 0, 0), {B(0x8000, 288)}, kFull10ms});
const Rows kBinnedMode =
    Join<Row>({{Br(5, 0x00, 0x00), Br(2, 0x0D, 0x22)}, BinnedWindow(720, 540, 0, 0), {B(0x8000, 240)}, kBinned10ms});
const Rows kRelaunch = {Br(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)};
const Rows kStillHold = {B(0x0A00, 0), P(10), B(0x0A00, 0), Br(2, 0x00, 0x01)};

// (After 30 ms, which the transcript cannot show before its first row)
// the width, the clocks, the width set, the outputs, list C,
// the mode and the relaunch.
Rows StartRows(const Rows& mode) {
  return Join<Row>({{B(0x0200, 0), Br(2, 0x89, 0x80), Br(2, 0x8A, 0x0F), Br(2, 0x8B, 0x80), Br(2, 0x8C, 0x0C)},
                    WidthRows(false),
                    {Br(2, 0x05, 0x01), Br(2, 0x0E, 0x01), Br(2, 0x0C, 0x02), Br(2, 0x16, 0x02)},
                    {Br(2, 0x1B, 0x00), Br(2, 0x1C, 0x10), Br(2, 0xB0, 0x00), Br(4, 0x54, 0x00), Br(4, 0x55, 0x00),
                     Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0)},
                    mode,
                    {Br(2, 0x22, 0xF0)},
                    kRelaunch});
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kUsb3, StartRows(kFullMode), 0), StartUp(kUsb3, StartRows(kBinnedMode), 1)}},
    // A start at high bit depth: 0x0200 = 1, the list's wide values, the
    // outputs 0x01, the line 576.
    {kSuite,
     "StartUpHigh",
     {{kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
       {{"start-up",
         {Start(0)},
         Join<Row>({{B(0x0200, 1), Br(2, 0x89, 0x80), Br(2, 0x8A, 0x0F), Br(2, 0x8B, 0x80), Br(2, 0x8C, 0x0C)},
                    WidthRows(true),
                    {Br(2, 0x05, 0x01), Br(2, 0x0E, 0x01), Br(2, 0x0C, 0x01), Br(2, 0x16, 0x01)}}),
         Match::Within}}}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {
           // Line 576: trunc(1000 x 73.84 / 576 + 0.5) = 128, S = 1126 - 128.
           {"1 ms", {ExpoTime(1000)}, Exposure(998, 1126)},
           // 10 ms: 1282 lines past 1111: V = 1297, S = 15.
           {"10 ms", {ExpoTime(10000)}, Exposure(15, 1297)},
           // 1110 lines still below 1111: 8658 us -> 1109.9 + 0.5 -> 1110, S = 16.
           {"1110 lines", {ExpoTime(8658)}, Exposure(16, 1126)},
           // 8666 us: 1111.0 lines, no longer below: V = 1126, S = 15.
           {"1111 lines", {ExpoTime(8666)}, Exposure(15, 1126)},
       }},
      // The shortest exposure at line 288: 20 x 73.84 / 288 + 0.5 -> 5, S = 1121.
      {kUsb3,
       Started(),
       {{"20 us", {ExpoTime(20)}, Exposure(1121, 1126)}, {"0 us", {ExpoTime(0)}, Exposure(1125, 1126)}}},
      // Binned at 240: 1000 us -> 307.7 + 0.5 -> 308 lines, S = 586 - 308.
      {kUsb3, Started(1), {{"binned 1 ms", {ExpoTime(1000)}, Exposure(278, 586)}}}}},
    {kSuite, "Gain", {{kUsb3, Started(), GainChecks()}}},
    {kSuite,
     "Speed",
     {
         FirstLineWrite(kUsb3, 0, k8, 0, 576),
         FirstLineWrite(kUsb3, 0, k12, 0, 1152),
         FirstLineWrite(kUsb3, 1, k12, 1, 528),
         FirstLineWrite(kUsb3, 1, k8, 2, 240),
         FirstLineWrite(kUsb3, 0, k12, 3, 660),
         // The slow link doubles every value at high bit depth, above level 2 too.
         FirstLineWrite(kUsb2, 0, k12, 0, 11520),
         FirstLineWrite(kUsb2, 1, k8, 1, 2040),
         FirstLineWrite(kUsb2, 1, k12, 2, 3000),
         FirstLineWrite(kUsb2, 0, k12, 5, 1320),
         FirstLineWrite(kUsb2, 0, k8, 5, 660),
     }},
    {kSuite,
     "HighBitDepth",
     // 10 ms at line 576: 1282 lines, V = 1297; back at 288: V = 2579.
     {{kUsb3,
       Started(),
       {{"on",
         {PixelFormat(k12), HighBitDepth(1)},
         Join<Row>({DepthSwitch(true), {B(0x8000, 576)}, Exposure(15, 1297)})},
        {"off", {PixelFormat(k8), HighBitDepth(0)}, Join<Row>({DepthSwitch(false), {B(0x8000, 288)}, kFull10ms})}}}}},
    {kSuite,
     "Window",
     {
         // 520 x 32 at 96, 8: the sensor's rows from 1080 - 40 = 1040.
         WindowWrites(kUsb3, 0, {96, 8, 616, 40},
                      Join<Row>({FullWindow(520, 32, 96, 1040), {B(0x8000, 288)}, kFull10ms})),
         WindowWrites(kUsb3, 0, {0, 0, 0, 0}, Join<Row>({FullWindow(1440, 1080, 0, 0), {B(0x8000, 288)}, kFull10ms})),
         // Binned: the crop at the region's own top.
         WindowWrites(kUsb3, 1, {16, 8, 336, 264},
                      Join<Row>({BinnedWindow(320, 256, 16, 8), {B(0x8000, 240)}, kBinned10ms})),
     }},
    {kSuite,
     "Still",
     {
         // 1 ms set through the export. Into the binned still: the stored
         // exposure with the mode (308 lines at 240, S = 278), then a quarter of
         // it, 250 us: 76.9 + 0.5 -> 77 lines, S = 509. Back: the preview's own
         // 1 ms at 288 (256 lines, S = 870), unscaled.
         {kUsb3,
          Join<Step>({Started(), {ExportExpoTime(1000)}}),
          {{"into binned",
            {StillResolution(1, 1, 0)},
            Join<Row>({kStillHold,
                       {Br(5, 0x00, 0x00), Br(2, 0x0D, 0x22)},
                       BinnedWindow(720, 540, 0, 0),
                       {B(0x8000, 240)},
                       Exposure(278, 586),
                       Exposure(509, 586),
                       kRelaunch})},
           {"back",
            {StillResolution(1, 0, 0)},
            Join<Row>({kStillHold,
                       {Br(5, 0x00, 0x03), Br(2, 0x0D, 0x00)},
                       FullWindow(1440, 1080, 0, 0),
                       {B(0x8000, 288)},
                       Exposure(870, 1126),
                       kRelaunch})}}},
         // From the binned preview into the full still: four times the 1 ms,
         // 4000 us at 288: 1025.6 + 0.5 -> 1026 lines, S = 100.
         {kUsb3,
          Join<Step>({Started(1), {ExportExpoTime(1000)}}),
          {{"into full",
            {StillResolution(0, 1, 0)},
            Join<Row>({kStillHold,
                       {Br(5, 0x00, 0x03), Br(2, 0x0D, 0x00)},
                       FullWindow(1440, 1080, 0, 0),
                       {B(0x8000, 288)},
                       Exposure(870, 1126),
                       Exposure(100, 1126),
                       kRelaunch})}}},
         // A still in the preview's own binned mode keeps its exposure: 1 ms
         // twice, not a quarter of it.
         {kUsb3,
          Join<Step>({Started(1), {ExportExpoTime(1000)}}),
          {{"same mode",
            {StillResolution(1, 1, 0)},
            Join<Row>({kStillHold,
                       {Br(5, 0x00, 0x00), Br(2, 0x0D, 0x22)},
                       BinnedWindow(720, 540, 0, 0),
                       {B(0x8000, 240)},
                       Exposure(278, 586),
                       Exposure(278, 586),
                       kRelaunch})}}},
     }},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), Br(2, 0x00, 0x01)})}},
    // The thermometer's copy in 0x321E/0x321F: raw 0x2A0 = 672 gives
    // (246.312 - 204.288) x 10 -> 420.
    {kSuite,
     "Temperature",
     {{kUsb3,
       Started(),
       {{"raw 672",
         {SetRegister(0x321E, 0xA0), SetRegister(0x321F, 0x02), Temperature(420)},
         {Br(2, 0x1D, 1), Br(2, 0x1D, 0)}}}}}},
});

// Columns in 8s, rows in 4s; in the full frame at least 520 x 32, grown
// away from the nearer edge; binned the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1440, 1080}},
                                    {kUsb3, 0, {100, 10, 200, 20}, {96, 8, 616, 40}},
                                    {kUsb3, 0, {1400, 1070, 1436, 1079}, {920, 1048, 1440, 1080}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}}}}});

}  // namespace mtr3cmos01580kma_writes_test
}  // namespace vantrel::test::cases
