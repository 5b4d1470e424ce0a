// The fan-cooled 3040 x 2048 mono camera E3CMOS06230KMA (0x10F6, its USB
// 2.0 row 0x10F7), its writes read from the documentation, apart from the
// model's code. The sensor reads its whole frame (windowed by the sensor at
// resolution 0) or bins 2 x 2 at resolution 1 (1520 x 1024, cropped by the
// board); its registers go through the board's I2C master ('S'), its hold is
// 0x3007. Shutter: lines = t x 31.126 / L + 0.5 (resolution 0 at 8 bits: t
// x 435.764 / (10 L) + 0.5), truncated, at least 1; the base is the full
// window's height + 100 (2200 binned): below base - 7 lines the frame is the
// base and SHS = base - lines, else lines + 8 and SHS 8. Defaults: speed 2,
// 10,000 us, gain 100 %, fan 1. Cameras that only take settings are started
// in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos06230kma_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kMa = 0x10F6, kMaU2 = 0x10F7;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "E3cmos06230kmaWrites";

// The shutter: SHS in three bytes inside the hold, then VMAX.
Rows Shutter(uint32_t shs, uint32_t vmax) {
  return Join<Row>(
      {I2c({{0x3007, 1}, {0x3034, shs & 0xFF}, {0x3035, (shs >> 8) & 0xFF}, {0x3036, (shs >> 16) & 1}, {0x3007, 0}}),
       {B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return I2c({{0x3007, 1}, {0x301F, code & 0xFFu}, {0x3020, (code >> 8) & 1u}, {0x3007, 0}}); }
Rows Black(uint16_t code) {
  return I2c({{0x3007, 1}, {0x3015, code & 0xFFu}, {0x3016, (code >> 8) & 0x0Fu}, {0x3007, 0}});
}

// The full-resolution window: the sensor's window from (x, y) of (w + 16) x
// (h + 16), the board's w / 10 columns from 1, h rows from 22.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t sw = w + 16u, sh = h + 16u;
  return Join<Row>({I2c({{0x31A5, 1},
                         {0x31A4, 1},
                         {0x319C, x & 0xFFu},
                         {0x319D, x >> 8u},
                         {0x31A0, y & 0xFFu},
                         {0x31A1, y >> 8u},
                         {0x319E, sw & 0xFF},
                         {0x319F, sw >> 8},
                         {0x31A2, sh & 0xFF},
                         {0x31A3, sh >> 8}}),
                    {B(0xA200, w / 10u), B(0xA400, h), B(0xA600, 1), B(0xA800, 22)}});
}
// Binned: the board alone, w / 10 columns from x / 10 + 1, h rows from y + 16.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 10u), B(0xA400, h), B(0xA600, x / 10u + 1), B(0xA800, y + 16u)};
}

// The start-up (after its first 30 ms): standby, 100 ms, program 1 and its 5 ms, program 2
// (the hold set), the readout mode with its full window and the speed's line
// and exposure (10,000 us: `shs`), the speed again, hold and standby
// released, 25 ms, 1000 us (`shs1`), the 200 ms run, (video) the gate, the fan.
Rows StartRows(bool binned, bool wide, uint16_t line, uint32_t shs, uint32_t shs1, bool video) {
  const uint32_t base = binned ? 2200 : 2148;
  const Rows speed = Join<Row>({{B(0x8000, line)}, Shutter(shs, base)});
  const Rows mode =
      binned
          ? Join<Row>(
                {{B(0x0200, wide ? 1 : 3)},
                 I2c({{0x300E, 0x23}, {0x300F, 0x00}, {0x3010, 0x01}, {0x300D, 0x05}, {0x3059, 0x02}, {0x3101, 0x30}}),
                 BinnedWindow(1520, 1024, 0, 0)})
          : Join<Row>({{B(0x0200, wide)},
                       I2c({{0x300D, wide ? 2u : 0u},
                            {0x3059, wide ? 2u : 0u},
                            {0x300E, 0x00},
                            {0x300F, 0x00},
                            {0x3010, 0x00},
                            {0x3101, 0x30}}),
                       FullWindow(3040, 2048, 0, 0)});
  return Join<Row>({{{'S', 0x3009, 1}, P(100)},
                    I2c({{0x3011, 0x00}, {0x301B, 0x00}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00}, {0x30AD, 0x49},
                         {0x30AF, 0x54}, {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30}, {0x3103, 0x03}, {0x3104, 0x08},
                         {0x3107, 0x10}, {0x310F, 0x01}, {0x32E5, 0x06}, {0x32E6, 0x00}, {0x32E7, 0x1F}, {0x32E8, 0x00},
                         {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00}, {0x32EC, 0x00}, {0x32EE, 0x00}, {0x32F2, 0x02},
                         {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00}, {0x32F8, 0x00}, {0x32FC, 0x02},
                         {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00}, {0x336B, 0x02}, {0x336E, 0x11},
                         {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}, {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21},
                         {0x33C0, 0x2C}, {0x33C1, 0x2C}, {0x33C2, 0x21}, {0x33C3, 0x2C}, {0x33C4, 0x20}, {0x33C5, 0x00},
                         {0x311C, 0x1E}, {0x311D, 0x15}, {0x311E, 0x72}, {0x311F, 0x00}, {0x3120, 0x5C}, {0x3121, 0x00},
                         {0x3122, 0x72}, {0x3123, 0x00}, {0x3124, 0xC7}, {0x3125, 0x01}, {0x312D, 0x00}, {0x312E, 0x01},
                         {0x312F, 0x15}, {0x3131, 0x10}, {0x3132, 0x00}, {0x3133, 0x72}, {0x3134, 0x00}, {0x3137, 0x38},
                         {0x3138, 0x00}, {0x3139, 0x00}, {0x313A, 0x00}, {0x313D, 0x00}, {0x3140, 0x00}, {0x3220, 0x89},
                         {0x3221, 0x00}, {0x3222, 0x54}, {0x3223, 0x00}, {0x3226, 0x8D}, {0x3227, 0x00}, {0x32A9, 0x14},
                         {0x32AA, 0x00}, {0x32B3, 0x0A}, {0x32B4, 0x00}, {0x33D6, 0x10}, {0x33D7, 0x0F}, {0x33D8, 0x0E},
                         {0x33D9, 0x0C}, {0x33DA, 0x06}}),
                    {P(5)},
                    I2c({{0x3007, 0x01},
                         {0x3004, 0x00},
                         {0x3059, 0x02},
                         {0x3066, 0x06},
                         {0x301B, 0x1E},
                         {0x3015, 0x00},
                         {0x3016, 0x00},
                         {0x3018, 0x00}}),
                    mode,
                    speed,
                    speed,
                    I2c({{0x3007, 0}, {0x3000, 0}}),
                    {P(25)},
                    Shutter(shs1, base),
                    Gate(0xFFFF),
                    {P(200)},
                    Gate(0),
                    video ? Gate(0xFFFF) : Rows{},
                    {B(0x0C00, 1)}});
}

// Started at `res` with `format` in trigger mode (unless `video`), `after`
// done; the start-up's writes of a camera so prepared.
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, res, format, Reader::Lists, std::move(rows), video);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 2 on USB 3.0: 8 bits at resolution 0 line 392, 10,000 us
     // trunc(1111.6 + 0.5) = 1112 lines (SHS 2148 - 1112 = 1036), 1000 us 111
     // (2037); 14 bits line 560, 556 (1592), 56 (2092); binned line 400, 778
     // (2200 - 778 = 1422), 78 (2122). The USB 2.0 row at 8 bits: line
     // M(trunc(3040 x 1.4)) = 4256, 102 lines (2046), 10 (2138).
     {StartAt(kMa, 0, NX_PIXELFORMAT_RAW8, StartRows(false, false, 392, 1036, 2037, true)),
      StartAt(kMa, 1, NX_PIXELFORMAT_RAW8, StartRows(true, false, 400, 1422, 2122, true)),
      StartAt(kMa, 0, NX_PIXELFORMAT_RAW14, StartRows(false, true, 560, 1592, 2092, false), false),
      StartAt(kMa, 1, NX_PIXELFORMAT_RAW14, StartRows(true, true, 400, 1422, 2122, false), false),
      StartAt(kMaU2, 0, NX_PIXELFORMAT_RAW8, StartRows(false, false, 4256, 2046, 2138, false), false)}},
    {kSuite, "StartUpFailures",
     // Only the tuning and the base settings end the start-up, with their
     // write's code; a failed readout-mode row leaves the rest of that
     // program out and the start-up goes on to the window and the fan.
     {{kMa, group14::BeforeStart(1, NX_PIXELFORMAT_RAW8, false),
       {{"tuning", {FailWrites(0x3011, 1), Returns(kFailed, Start(1))}, {{'S', 0x3009, 1}, P(100)}},
        {"base", {FailWrites(0x3004, 1), Returns(kFailed, Start(1))}, {{'S', 0x3007, 1}}, Match::Ending},
        {"mode", {FailWrites(0x300E, 1), Start(1)},
         Join<Row>({{B(0x0200, 3)}, BinnedWindow(1520, 1024, 0, 0)}), Match::Within}},
       Reader::Lists}}},
    {kSuite, "Exposure",
     // Speed 0 at 14 bits (line 1120): 10,000 us 278 lines (SHS 1870); 1 s
     // 27,791 lines, frame 27,799, SHS 8. At 8 bits, line 392, base 2148:
     // 19,250 us is 2140 lines, still the base (SHS 8); 19,260 us 2141, frame
     // 2149; 0 us one line (2147).
     {At(kMa, 0, NX_PIXELFORMAT_RAW14,
         {{"10 ms", {ExpoTime(10000)}, Shutter(1870, 2148)}, {"1 s", {ExpoTime(1000000)}, Shutter(8, 27799)}},
         {Speed(0)}),
      At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"2140 lines", {ExpoTime(19250)}, Shutter(8, 2148)},
          {"2141 lines", {ExpoTime(19260)}, Shutter(8, 2149)},
          {"none", {ExpoTime(0)}, Shutter(2147, 2148)}})}},
    {kSuite, "GainBlack",
     // (20 log10(g x 0.0142) - 3) x 10, truncated: 100 % 0, 200 % 60, 5000 %
     // 340 (0x54, 0x01). Black level 16: 8 bits at resolution 0 << 2 = 64,
     // 14 bits as given; binned 8 bits << 4 = 256, 14 bits >> 2 = 4.
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(60)},
          {"5000 %", {ExpoGain(5000)}, Gain(340)}, {"black", {BlackLevel(16)}, Black(64)}}),
      At(kMa, 0, NX_PIXELFORMAT_RAW14, {{"black", {BlackLevel(16)}, Black(16)}}),
      At(kMa, 1, NX_PIXELFORMAT_RAW8, {{"black", {BlackLevel(16)}, Black(256)}}),
      At(kMa, 1, NX_PIXELFORMAT_RAW14, {{"black", {BlackLevel(16)}, Black(4)}})}},
    {kSuite, "LineLength",
     // USB 3.0: fixed lines, 3750 from speed 3 on. USB 2.0 at resolution 0
     // from the full window's width 3040: 14 bits 12160, 9120, 6080; 8 bits
     // 8512, 6384, 4256 (multiples of 28). After a window 360 wide: 360 x
     // 1.4 x 2 is 1007.99..., truncated 1007, 980; x 1.5, 728; the window's
     // own speed 2 write 503 -> 476.
     {At(kMa, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 784)}}, {"3", {SetSpeed(3)}, {B(0x8000, 3750)}}}),
      At(kMa, 0, NX_PIXELFORMAT_RAW14, {{"1", {SetSpeed(1)}, {B(0x8000, 840)}}}),
      At(kMa, 1, NX_PIXELFORMAT_RAW14, {{"0", {SetSpeed(0)}, {B(0x8000, 800)}}}),
      At(kMaU2, 0, NX_PIXELFORMAT_RAW14,
         {{"0", {SetSpeed(0)}, {B(0x8000, 12160)}}, {"1", {SetSpeed(1)}, {B(0x8000, 9120)}},
          {"2", {SetSpeed(2)}, {B(0x8000, 6080)}}}),
      At(kMaU2, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {B(0x8000, 8512)}}, {"1", {SetSpeed(1)}, {B(0x8000, 6384)}},
          {"2", {SetSpeed(2)}, {B(0x8000, 4256)}},
          {"window 360", {WriteRoi(0, 0, 360, 320)}, {B(0x8000, 476)}, Match::Within},
          {"0 at 360", {SetSpeed(0)}, {B(0x8000, 980)}}, {"1 at 360", {SetSpeed(1)}, {B(0x8000, 728)}}}),
      At(kMaU2, 1, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, {B(0x8000, 1200)}}}),
      At(kMaU2, 1, NX_PIXELFORMAT_RAW14, {{"2", {SetSpeed(2)}, {B(0x8000, 1600)}}})}},
    {kSuite, "Window",
     // 360 x 320 at (100, 100). Resolution 0: the sensor's window of 376 x
     // 336 (0x178, 0x150), the board's 36 columns; the base 420, so 10,000 us
     // (1112 lines) is a frame of 1120. Binned: the board's 36 columns from
     // 11, 320 rows from 116; the base stays 2200 (778 lines, 1422).
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"360 x 320", {WriteRoi(100, 100, 460, 420)},
           Join<Row>({FullWindow(360, 320, 100, 100), {B(0x8000, 392)}, Shutter(8, 1120)})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({FullWindow(3040, 2048, 0, 0), {B(0x8000, 392)}, Shutter(1036, 2148)})}}),
      At(kMa, 1, NX_PIXELFORMAT_RAW8,
         {{"360 x 320", {WriteRoi(100, 100, 460, 420)},
           Join<Row>({BinnedWindow(360, 320, 100, 100), {B(0x8000, 400)}, Shutter(1422, 2200)})}})}},
    {kSuite, "Depth",
     // 14 bits: the whole start-up again (video), the speed and exposure,
     // the gain, the FIFO reset. The stored format, then the depth switch.
     {At(kMa, 1, NX_PIXELFORMAT_RAW8,
         {{"14 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), HighBitDepth(1)},
           Join<Row>({StartRows(true, true, 400, 1422, 2122, true), {B(0x8000, 400)}, Shutter(1422, 2200), Gain(0),
                      {kFifo}}),
           Match::Within}},
         {}, true)}},
    {kSuite, "TriggerFanStop",
     // The gate closed, then n (a failed close writes no n); the switch; the
     // fan; the stop: the gate, the fan off, standby, 100 ms.
     {At(kMa, 1, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"close fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}},
          {"fan 0", {Fan(0)}, {B(0x0C00, 0)}}}),
      TriggerModeChanges(kMa, Switch, Started(1)),
      At(kMa, 1, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), B(0x0C00, 0), {'S', 0x3009, 1}},
                                         Match::Leading}}, {}, true)}},
});

// Columns of 20 at every resolution; at resolution 0 at least 360 x 320,
// grown toward the side with more room, all zero the whole frame; binned
// nothing more (all zero stays all zero).
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kMa, 0, {0, 0, 0, 0}, {0, 0, 3040, 2048}},
                                    {kMa, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kMa, 1, {1, 1, 5, 5}, {0, 0, 20, 6}},
                                    {kMa, 0, {3000, 2000, 3030, 2047}, {2680, 1728, 3040, 2048}}}}});
// clang-format on

}  // namespace e3cmos06230kma_writes_test
}  // namespace vantrel::test::cases
