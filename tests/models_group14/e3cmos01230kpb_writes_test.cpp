// The colour 1280 x 960 camera E3CMOS01230KPB (0x1162, its USB 2.0 row
// 0x1163), its writes read from the documentation, apart from the model's
// code. Resolution 1 (640 x 480) is the sensor's 2 x 2 binned or skipped
// readout, skipped by default. The sensor's registers go through the
// board's I2C master ('S'), its hold is 0x3001. Shutter: lines = (t x 27 +
// L / 2) / L, at least 1; the base V0 is the window's height + 40 at
// resolution 0 and 550 at resolution 1: below V0 - 7 lines the frame is V0
// and SHS = V0 - lines, else lines + 8 and SHS 8. Defaults: speed 2,
// 10,000 us, gain 100 %, the high conversion gain. Cameras that only take
// settings are started in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos01230kpb_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kPb = 0x1162, kPbU2 = 0x1163;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "E3cmos01230kpbWrites";

// The shutter: SHS in three bytes inside the hold, VMAX on the board, the
// hold released last.
Rows Shutter(uint32_t shs, uint32_t vmax) {
  return Join<Row>({I2c({{0x3001, 1}, {0x3020, shs & 0xFF}, {0x3021, (shs >> 8) & 0xFF}, {0x3022, (shs >> 16) & 1}}),
                    {B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)},
                    I2c({{0x3001, 0}})});
}
Rows Gain(uint16_t code) { return I2c({{0x3001, 1}, {0x3014, code & 0xFFu}, {0x3015, (code >> 8) & 3u}, {0x3001, 0}}); }
Rows Black(uint16_t code) {
  return I2c({{0x3001, 1}, {0x300A, code & 0xFFu}, {0x300B, (code >> 8) & 1u}, {0x3001, 0}});
}

// Resolution 0: the sensor's window from (x, y + 8) of (w + 32) x (h + 8),
// the board's w / 4 columns from 2, h rows from 17.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t top = y + 8u, rows = h + 8u, cols = w + 32u;
  return Join<Row>({I2c({{0x3036, 0x10},
                         {0x3038, top & 0xFF},
                         {0x3039, (top >> 8) & 3},
                         {0x303A, rows & 0xFF},
                         {0x303B, (rows >> 8) & 3},
                         {0x303C, x & 0xFFu},
                         {0x303D, (x >> 8) & 7u},
                         {0x303E, cols & 0xFF},
                         {0x303F, (cols >> 8) & 7}}),
                    {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, 2), B(0xA800, 17)}});
}
// Resolution 1: the board alone, w / 4 columns from x / 4 + 2, h rows from y + 13.
Rows ReducedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, (x >> 2) + 2u), B(0xA800, y + 13u)};
}

// The resolution-1 readout (conversion gain high): bin or skip, then the
// board's mode (2 bin, 4 skip, + 1 at 12 bits).
Rows ReducedMode(bool skip, bool wide) {
  return Join<Row>(
      {I2c({{0x3005, 0}, {0x3006, skip ? 0x33u : 0x22u}, {0x3007, 0}, {0x3009, 0x10}, {0x3044, skip ? 0xE0u : 0xE1u}}),
       {B(0x0200, (skip ? 4u : 2u) + (wide ? 1u : 0u))}});
}

// The start-up (after its first 50 ms): standby, 10 ms, program 1 (4 rows,
// 10 ms, 37 rows), the readout mode with its window and the speed's line
// and exposure (10,000 us: `shs10`/`vmax10`), program 2 and its 30 ms,
// 1000 us (`shs1`/`vmax1`), the gate pulsed open for 100 ms, open again in
// video mode.
Rows StartRows(int res, bool wide, bool skip, uint16_t line, uint32_t shs10, uint32_t vmax10, uint32_t shs1,
               uint32_t vmax1, bool video) {
  const Rows mode =
      res == 0
          ? Join<Row>({I2c({{0x3006, 0x00}, {0x3007, 0x40}}),
                       {B(0x0200, wide ? 1 : 0)},
                       I2c({{0x3005, wide ? 1u : 0u}, {0x3044, wide ? 0xE1u : 0xE0u}, {0x3009, wide ? 0x11u : 0x10u}}),
                       FullWindow(1280, 960, 0, 0)})
          : Join<Row>({ReducedMode(skip, wide), ReducedWindow(640, 480, 0, 0)});
  return Join<Row>(
      {{{'S', 0x3003, 1}, P(10)},
       I2c({{0x305C, 0x2C}, {0x305D, 0x00}, {0x305E, 0x2C}, {0x305F, 0x00}}),
       {P(10)},
       I2c({{0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x09}, {0x301D, 0xC2}, {0x3070, 0x02},
            {0x3071, 0x01}, {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01},
            {0x30B5, 0x42}, {0x30B8, 0x10}, {0x30C2, 0x01}, {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7},
            {0x3112, 0x9C}, {0x3113, 0x83}, {0x3114, 0x10}, {0x3115, 0x42}, {0x3128, 0x1E}, {0x31ED, 0x38},
            {0x320C, 0xCF}, {0x324C, 0x40}, {0x324D, 0x03}, {0x3261, 0xE0}, {0x3262, 0x02}, {0x326E, 0x2F},
            {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00}, {0x329A, 0x12}, {0x329B, 0xF1}, {0x329C, 0x0C}}),
       mode,
       {B(0x8000, line)},
       Shutter(shs10, vmax10),
       I2c({{0x3054, 0x67}, {0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0xF0}, {0x3000, 0x00}}),
       {P(30)},
       Shutter(shs1, vmax1),
       Gate(0xFFFF),
       {P(100)},
       Gate(0),
       video ? Gate(0xFFFF) : Rows{}});
}

// Started at `res` with `format` in trigger mode (unless `video`), `after`
// done; the start-up's writes of a camera so prepared (`first` before it).
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true,
               const std::vector<Step>& first = {}) {
  return group14::StartUpAt(product, res, format, Reader::Lists, std::move(rows), video, first);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 2, USB 3.0. Resolution 0 at 8 bits: line 180, 10,000 us
     // (270,000 + 90) / 180 = 1500 lines >= 1000 - 7, frame 1508, SHS 8;
     // 1000 us 150 lines (1000 - 150 = 850). At 12 bits line 430: 628 lines
     // (372), 63 (937). Skipped: line 200, 1350 lines (frame 1358), 135 (550
     // - 135 = 415). Binned at 12 bits: line 400, 675 (683), 68 (482). USB
     // 2.0 at resolution 0, 8 bits: line 980, 276 (724), 28 (972); at
     // resolution 1, 12 bits, skipped: line 1000, 270 (280), 27 (523).
     {StartAt(kPb, 0, NX_PIXELFORMAT_RAW8, StartRows(0, false, true, 180, 8, 1508, 850, 1000, true)),
      StartAt(kPb, 1, NX_PIXELFORMAT_RAW8, StartRows(1, false, true, 200, 8, 1358, 415, 550, true)),
      StartAt(kPb, 0, NX_PIXELFORMAT_RAW12, StartRows(0, true, true, 430, 372, 1000, 937, 1000, false), false),
      StartAt(kPb, 1, NX_PIXELFORMAT_RAW12, StartRows(1, true, false, 400, 8, 683, 482, 550, false), false,
              {Mode(0)}),
      StartAt(kPbU2, 0, NX_PIXELFORMAT_RAW8, StartRows(0, false, true, 980, 724, 1000, 972, 1000, false), false),
      StartAt(kPbU2, 1, NX_PIXELFORMAT_RAW12, StartRows(1, true, true, 1000, 280, 550, 523, 550, true))}},
    {kSuite, "StartUpFailures",
     // Only programs 1 and 2 end the start-up, with their write's code; a
     // failed readout row ends that program alone and the start-up goes on
     // to the board's mode and the window.
     {{kPb, group14::BeforeStart(1, NX_PIXELFORMAT_RAW8, false),
       {{"program 1", {FailWrites(0x305C, 1), Returns(kFailed, Start(1))}, {{'S', 0x3003, 1}, P(10)}},
        {"program 2", {FailWrites(0x3054, 1), Returns(kFailed, Start(1))}, Shutter(8, 1358), Match::Ending},
        {"mode", {FailWrites(0x3006, 1), Start(1)},
         Join<Row>({I2c({{0x3005, 0}}), {B(0x0200, 4)}, ReducedWindow(640, 480, 0, 0)}), Match::Within}},
       Reader::Lists}}},
    {kSuite, "Exposure",
     // Skipped at resolution 1, line 200, V0 550: 4012 us is (108,324 + 100)
     // / 200 = 542 lines, the base still (SHS 8); 4019 us 543, frame 551; 0
     // us one line (549). Resolution 0 at 8 bits, line 180: 1 s 150,000
     // lines, frame 150,008 (0x2 / 0x49F8).
     {At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"542 lines", {ExpoTime(4012)}, Shutter(8, 550)},
          {"543 lines", {ExpoTime(4019)}, Shutter(8, 551)},
          {"none", {ExpoTime(0)}, Shutter(549, 550)}}),
      At(kPb, 0, NX_PIXELFORMAT_RAW8, {{"1 s", {ExpoTime(1000000)}, Shutter(8, 150008)}})}},
    {kSuite, "GainBlackCg",
     // trunc(200 log10(g / 100)): 100 % 0, 200 % 60, 5000 % 339 (0x53, 1).
     // Black level at 8 bits << 2 (100: 400 = 0x190), at 12 bits as given.
     // Conversion gain: bit 4 the mode, bit 0 at 12 bits at resolution 0 only.
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(60)},
          {"5000 %", {ExpoGain(5000)}, Gain(339)}, {"black", {BlackLevel(100)}, Black(400)},
          {"high gain", {ConversionGain(1)}, {{'S', 0x3009, 0x10}}},
          {"low gain", {ConversionGain(0)}, {{'S', 0x3009, 0x00}}}}),
      At(kPb, 0, NX_PIXELFORMAT_RAW12,
         {{"black", {BlackLevel(16)}, Black(16)},
          {"high gain", {ConversionGain(1)}, {{'S', 0x3009, 0x11}}},
          {"low gain", {ConversionGain(0)}, {{'S', 0x3009, 0x01}}}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW12, {{"high gain", {ConversionGain(1)}, {{'S', 0x3009, 0x10}}}})}},
    {kSuite, "LineLength",
     // The line of each speed, pixel format and readout; 220 from speed 3
     // on. USB 3.0 at resolution 1 follows bin or skip, not the depth; USB
     // 2.0 the depth, not bin or skip.
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {B(0x8000, 360)}}, {"1", {SetSpeed(1)}, {B(0x8000, 240)}},
          {"3", {SetSpeed(3)}, {B(0x8000, 220)}}}),
      At(kPb, 0, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 860)}}, {"1", {SetSpeed(1)}, {B(0x8000, 560)}}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW12, {{"skip 0", {SetSpeed(0)}, {B(0x8000, 400)}}, {"skip 1", {SetSpeed(1)}, {B(0x8000, 270)}}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW8, {{"bin 0", {SetSpeed(0)}, {B(0x8000, 800)}}, {"bin 1", {SetSpeed(1)}, {B(0x8000, 540)}}},
         {Mode(0)}),
      At(kPbU2, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 1960)}}, {"1", {SetSpeed(1)}, {B(0x8000, 1200)}},
                                         {"3", {SetSpeed(3)}, {B(0x8000, 220)}}}),
      At(kPbU2, 0, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 3920)}}, {"1", {SetSpeed(1)}, {B(0x8000, 2400)}}}),
      At(kPbU2, 1, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, {B(0x8000, 650)}}}),
      At(kPbU2, 1, NX_PIXELFORMAT_RAW12, {{"bin 0", {SetSpeed(0)}, {B(0x8000, 2000)}}}, {Mode(0)})}},
    {kSuite, "Window",
     // 320 x 200 at (100, 50) with 1000 us (150 lines at line 180). Resolution
     // 0: the sensor's window of 352 (0x160) x 208 from row 58, the board's 80
     // columns; V0 = 240, SHS 90. The whole frame again: 960 rows kept, V0
     // 1000. Resolution 1, skipped (line 200, 135 lines): the board's 80
     // columns from 27, 200 rows from 63; V0 stays 550.
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"320 x 200", {WriteRoi(100, 50, 420, 250)},
           Join<Row>({FullWindow(320, 200, 100, 50), {B(0x8000, 180)}, Shutter(90, 240)})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({FullWindow(1280, 960, 0, 0), {B(0x8000, 180)}, Shutter(850, 1000)})}},
         {ExportExpoTime(1000)}),
      At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"320 x 200", {WriteRoi(100, 50, 420, 250)},
           Join<Row>({ReducedWindow(320, 200, 100, 50), {B(0x8000, 200)}, Shutter(415, 550)})}},
         {ExportExpoTime(1000)})}},
    {kSuite, "BinSkip",
     // At resolution 1 the switch runs between legacy steps 0 and 3: the
     // sensor held in standby, the readout of the new choice, 50 ms, its
     // line and the exposure (10,000 us: binned line 400, 675 lines; skipped
     // 200, 1350).
     {At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"bin", {Mode(0)},
           Join<Row>({{{'I', 0, 0}}, I2c({{0x3000, 1}}), ReducedMode(false, false), I2c({{0x3000, 0}}),
                      {P(50), B(0x8000, 400)}, Shutter(8, 683), {{'I', 0, 3}}})},
          {"skip", {Mode(1)},
           Join<Row>({{{'I', 0, 0}}, I2c({{0x3000, 1}}), ReducedMode(true, false), I2c({{0x3000, 0}}),
                      {P(50), B(0x8000, 200)}, Shutter(8, 1358), {{'I', 0, 3}}})}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW12,
         {{"bin", {Mode(0)},
           Join<Row>({{{'I', 0, 0}}, I2c({{0x3000, 1}}), ReducedMode(false, true), I2c({{0x3000, 0}}),
                      {P(50), B(0x8000, 400)}, Shutter(8, 683), {{'I', 0, 3}}})}})}},
    {kSuite, "Depth",
     // 12 bits: between legacy steps 0 and 3 the whole start-up again
     // (video), the exposure (line 430: 628 lines), the gain, the FIFO reset.
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}}, StartRows(0, true, true, 430, 372, 1000, 937, 1000, true), Shutter(372, 1000),
                      Gain(0), {kFifo, {'I', 0, 3}}}),
           Match::Within}},
         {}, true)}},
    {kSuite, "TriggerStop",
     // The gate closed, then n (a failed close writes no n); the switch; the
     // stop: the gate, standby.
     {At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"close fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}},
          {"temperature", {Temperature(250)}, {}}}),
      TriggerModeChanges(kPb, Switch, Started(1)),
      At(kPb, 1, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, Join<Row>({Gate(0), {{'S', 0x3003, 1}}}), Match::Leading}},
         {}, true)}},
});

// Columns of 4 and rows of 2 at both resolutions; at resolution 0 at least
// 320 x 120, grown toward the side with more room, all zero the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kPb, 0, {1, 3, 101, 50}, {0, 2, 320, 122}},
                                    {kPb, 0, {0, 0, 0, 0}, {0, 0, 1280, 960}},
                                    {kPb, 0, {1200, 900, 1279, 959}, {960, 840, 1280, 960}},
                                    {kPb, 1, {6, 7, 9, 9}, {4, 6, 12, 10}},
                                    {kPb, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});
// clang-format on

}  // namespace e3cmos01230kpb_writes_test
}  // namespace vantrel::test::cases
