// The 3040 x 2048 cameras E3CMOS06230KPA (colour, 0x115A), E3CMOS06230KPB
// (its second revision, 0x11CA), E3CMOS06230KMB (mono, 0x115C) and
// E3CMOS06230KMC (its second revision, 0x11CC), each with its USB 2.0 row
// one id up; their writes read from the documentation, apart from the
// models' code. The sensor sits behind the board's I2C master ('S'), its
// hold is 0x3007; the board times lines of 27 MHz ticks (0x8000) and frames
// (0x4000/0x5000) and gates the stream at 0x0A00. Shutter: lines = (27 t +
// L / 2) / L, at least 1; the base is the full window's height + 100 (+ 60
// on the second revisions), 2200 binned: below base - 7 lines the frame is
// the base and SHS = base - lines, else lines + 8 and SHS 8. Defaults:
// speed 2, 10,000 us, gain 100 %. Cameras that only take settings are
// started in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos06230kpa_kpb_kmb_kmc_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kKpa = 0x115A, kKpaU2 = 0x115B, kKpb = 0x11CA, kKmb = 0x115C, kKmbU2 = 0x115D, kKmc = 0x11CC;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu), kOk = 0;
constexpr int64_t kNotImpl = int64_t{1} << 32 | 0x80004001u;
constexpr Row kReset = {'X', 0, 0};
constexpr Row Legacy(uint16_t step) { return {'I', 0, step}; }
const char kSuite[] = "E3cmos06230kpaKpbKmbKmcWrites";

Rows Held(std::initializer_list<std::pair<uint16_t, uint32_t>> rows) {
  return Join<Row>({I2c({{0x3007, 1}}), I2c(rows), I2c({{0x3007, 0}})});
}
Rows Shutter(uint32_t shs, uint32_t vmax) {
  return Join<Row>({Held({{0x3034, shs & 0xFF}, {0x3035, (shs >> 8) & 0xFF}, {0x3036, (shs >> 16) & 1}}),
                    {B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return Held({{0x301F, code & 0xFFu}, {0x3020, (code >> 8) & 1u}}); }
Rows Black(uint16_t code) { return Held({{0x3015, code & 0xFFu}, {0x3016, (code >> 8) & 0x0Fu}}); }

// The full readout's window: the sensor's from (x + 10, y) of (w + 32) x (h
// + 16), the board's w / 10 columns from 2, h rows from 21.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t sx = x + 10u, sw = w + 32u, sh = h + 16u;
  return Join<Row>({I2c({{0x31A5, 1},
                         {0x31A4, 1},
                         {0x319C, sx & 0xFF},
                         {0x319D, sx >> 8},
                         {0x31A0, y & 0xFFu},
                         {0x31A1, y >> 8u},
                         {0x319E, sw & 0xFF},
                         {0x319F, sw >> 8},
                         {0x31A2, sh & 0xFF},
                         {0x31A3, sh >> 8}}),
                    {B(0xA200, w / 10u), B(0xA400, h), B(0xA600, 2), B(0xA800, 21)}});
}
// Binned: the board alone, w / 10 columns from x / 10 + 2, h rows from y + 15.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 10u), B(0xA400, h), B(0xA600, x / 10u + 2), B(0xA800, y + 15u)};
}

// The start-up: the board's reset, 100 ms, standby, 100 ms, program 1 in
// two halves of 5 ms each, program 2 (the hold set), the readout mode with
// its whole window, the speed's line and exposure (10,000 us: `shs` in a
// frame of `base`), hold and standby released, 25 ms, (video) the gate.
Rows StartRows(bool binned, bool wide, uint16_t line, uint32_t shs, uint32_t base, bool video) {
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
  return Join<Row>({{kReset, P(100), {'S', 0x3009, 1}, P(100)},
                    I2c({{0x3011, 0x00}, {0x301B, 0x00}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00}, {0x30AD, 0x49},
                         {0x30AF, 0x54}, {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30}, {0x3103, 0x03}, {0x3104, 0x08},
                         {0x3107, 0x10}, {0x310F, 0x01}, {0x32E5, 0x06}, {0x32E6, 0x00}, {0x32E7, 0x1F}, {0x32E8, 0x00},
                         {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00}, {0x32EC, 0x00}, {0x32EE, 0x00}, {0x32F2, 0x02},
                         {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00}, {0x32F8, 0x00}, {0x32FC, 0x02},
                         {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00}, {0x336B, 0x02}, {0x336E, 0x11},
                         {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}}),
                    {P(5)},
                    I2c({{0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C}, {0x33C1, 0x2C}, {0x33C2, 0x21},
                         {0x33C3, 0x2C}, {0x33C4, 0x20}, {0x33C5, 0x00}, {0x311C, 0x1E}, {0x311D, 0x15}, {0x311E, 0x72},
                         {0x311F, 0x00}, {0x3120, 0x5C}, {0x3121, 0x00}, {0x3122, 0x72}, {0x3123, 0x00}, {0x3124, 0xC7},
                         {0x3125, 0x01}, {0x312D, 0x00}, {0x312E, 0x01}, {0x312F, 0x15}, {0x3131, 0x10}, {0x3132, 0x00},
                         {0x3133, 0x72}, {0x3134, 0x00}, {0x3137, 0x38}, {0x3138, 0x00}, {0x3139, 0x00}, {0x313A, 0x00},
                         {0x313D, 0x00}, {0x3140, 0x00}, {0x3220, 0x89}, {0x3221, 0x00}, {0x3222, 0x54}, {0x3223, 0x00},
                         {0x3226, 0x8D}, {0x3227, 0x00}, {0x32A9, 0x14}, {0x32AA, 0x00}, {0x32B3, 0x0A}, {0x32B4, 0x00},
                         {0x33D6, 0x10}, {0x33D7, 0x0F}, {0x33D8, 0x0E}, {0x33D9, 0x0C}, {0x33DA, 0x06}}),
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
                    {B(0x8000, line)},
                    Shutter(shs, base),
                    I2c({{0x3007, 0}, {0x3000, 0}}),
                    {P(25)},
                    video ? Gate(0xFFFF) : Rows{}});
}

Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, res, format, Reader::ListsAndFpga, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, res, format, Reader::ListsAndFpga, std::move(rows), video);
}
// The video start-up's final gate, its close failing: `result` is the start's.
Camera GateFails(uint16_t product, HRESULT result) {
  return {
      product,
      group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, true),
      {{"gate", {FailWrites(0x0A00, 1), Returns(result, Start(0))}, I2c({{0x3007, 0}, {0x3000, 0}}), Match::Ending}},
      Reader::ListsAndFpga};
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 2. USB 3.0 at 8 bits: line 214, (270000 + 107) / 214 = 1262
     // lines, SHS 2148 - 1262 = 886. Binned: line 210, 1286 lines (2200 -
     // 1286 = 914). The second revision at 14 bits: line 428, 631 lines in a
     // base of 2048 + 60 (1477). The USB 2.0 row at 14 bits: 2506 x 2 = 5012,
     // 54 lines (2094).
     {StartAt(kKpa, 0, NX_PIXELFORMAT_RAW8, StartRows(false, false, 214, 886, 2148, true)),
      StartAt(kKmb, 1, NX_PIXELFORMAT_RAW8, StartRows(true, false, 210, 914, 2200, true)),
      StartAt(kKpb, 0, NX_PIXELFORMAT_RAW14, StartRows(false, true, 428, 1477, 2108, false), false),
      StartAt(kKmbU2, 0, NX_PIXELFORMAT_RAW14, StartRows(false, true, 5012, 2094, 2148, false), false)}},
    {kSuite, "StartUpFailures",
     // Programs 1 and 2 end the start-up with their write's code; a failed
     // readout-mode row leaves the rest of that program out and goes on to
     // the window. The video gate's failure is the mono first revision's
     // result alone.
     {{kKpa, group14::BeforeStart(1, NX_PIXELFORMAT_RAW8, false),
       {{"program 1", {FailWrites(0x3011, 1), Returns(kFailed, Start(1))}, {kReset, {'S', 0x3009, 1}}, Match::Ending},
        {"program 2", {FailWrites(0x3004, 1), Returns(kFailed, Start(1))}, {{'S', 0x3007, 1}}, Match::Ending},
        {"mode", {FailWrites(0x300E, 1), Start(1)}, Join<Row>({{B(0x0200, 3)}, BinnedWindow(1520, 1024, 0, 0)}),
         Match::Within}},
       Reader::ListsAndFpga},
      GateFails(kKmb, kFailed), GateFails(kKpa, kOk), GateFails(kKpb, kOk), GateFails(kKmc, kOk)}},
    {kSuite, "Exposure",
     // Line 214, base 2148: 16958 us (457866 + 107) / 214 = 2140 lines, still
     // the base (SHS 8); 16966 us 2141 lines, frame 2149; 0 us one line
     // (2147); 1 s 126168 lines, frame 126176. Binned the base stays 2200
     // after a window of 400 x 40 rows (1286 lines, 914).
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"2140 lines", {ExpoTime(16958)}, Shutter(8, 2148)},
          {"2141 lines", {ExpoTime(16966)}, Shutter(8, 2149)},
          {"none", {ExpoTime(0)}, Shutter(2147, 2148)},
          {"1 s", {ExpoTime(1000000)}, Shutter(8, 126176)}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW8, {{"binned", {ExpoTime(10000)}, Shutter(914, 2200)}},
         {WriteRoi(0, 0, 400, 40)})}},
    {kSuite, "GainBlackTemperature",
     // (20 log10(g x 0.0142) - 3) x 10, truncated: 100 % 0, 200 % 60, 5000 %
     // 340 (0x54, 0x01); 0 % has no logarithm and writes code 0. Black level 16: resolution 0 at 8 bits << 2 = 64, at
     // 14 bits as given; binned at 8 bits << 4 = 256, at 14 bits >> 2 = 4.
     // The second revisions read the board's 25.0 degrees; the first have no
     // thermometer.
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(60)},
          {"5000 %", {ExpoGain(5000)}, Gain(340)}, {"0 %", {ExpoGain(0)}, Gain(0)},
          {"black", {BlackLevel(16)}, Black(64)}, {"temperature", {Temperature(kNotImpl)}, {}}}),
      At(kKmb, 0, NX_PIXELFORMAT_RAW14, {{"black", {BlackLevel(16)}, Black(16)}, {"temperature", {Temperature(kNotImpl)}, {}}}),
      At(kKpb, 1, NX_PIXELFORMAT_RAW8, {{"black", {BlackLevel(16)}, Black(256)}, {"temperature", {Temperature(250)}, {}}}),
      At(kKmc, 1, NX_PIXELFORMAT_RAW14, {{"black", {BlackLevel(16)}, Black(4)}, {"temperature", {Temperature(250)}, {}}})}},
    {kSuite, "LineLength",
     // USB 3.0: resolution 0 {8 bits, 14 bits} {490, 980}, binned 280 either
     // way, 3750 from speed 3 on. USB 2.0: doubled at 14 bits (770 x 2 =
     // 1540; 3750 x 2).
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 490)}}, {"3", {SetSpeed(3)}, {B(0x8000, 3750)}}}),
      At(kKpa, 0, NX_PIXELFORMAT_RAW14, {{"0", {SetSpeed(0)}, {B(0x8000, 980)}}, {"1", {SetSpeed(1)}, {B(0x8000, 735)}}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, {B(0x8000, 280)}}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW14, {{"1", {SetSpeed(1)}, {B(0x8000, 280)}}}),
      At(kKpaU2, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 5012)}}, {"1", {SetSpeed(1)}, {B(0x8000, 3500)}}}),
      At(kKpaU2, 0, NX_PIXELFORMAT_RAW14, {{"0", {SetSpeed(0)}, {B(0x8000, 10024)}}, {"3", {SetSpeed(3)}, {B(0x8000, 7500)}}}),
      At(kKpaU2, 1, NX_PIXELFORMAT_RAW14, {{"1", {SetSpeed(1)}, {B(0x8000, 1540)}}}),
      At(kKpaU2, 1, NX_PIXELFORMAT_RAW8, {{"2", {SetSpeed(2)}, {B(0x8000, 588)}}})}},
    {kSuite, "Window",
     // 400 x 320 at (400, 100): the sensor's window from 410 (0x19A) of 432
     // x 336 (0x1B0, 0x150), the board's 40 columns; the base 420, so 10,000
     // us (1262 lines) is a frame of 1270. Binned all zero: 152 columns from
     // 2, 1024 rows from 15, line 210, the base 2200.
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"400 x 320", {WriteRoi(400, 100, 800, 420)},
           Join<Row>({FullWindow(400, 320, 400, 100), {B(0x8000, 214)}, Shutter(8, 1270)})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({FullWindow(3040, 2048, 0, 0), {B(0x8000, 214)}, Shutter(886, 2148)})}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW8,
         {{"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({BinnedWindow(1520, 1024, 0, 0), {B(0x8000, 210)}, Shutter(914, 2200)})},
          {"400 x 320", {WriteRoi(100, 100, 500, 420)},
           Join<Row>({BinnedWindow(400, 320, 100, 100), {B(0x8000, 210)}, Shutter(914, 2200)})}})}},
    {kSuite, "Depth",
     // 14 bits: legacy step 0, the whole start-up again (video), the gain,
     // the exposure, the FIFO reset, legacy step 3.
     {At(kKpa, 1, NX_PIXELFORMAT_RAW8,
         {{"14 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), HighBitDepth(1)},
           Join<Row>({{Legacy(0)}, StartRows(true, true, 210, 914, 2200, true), Gain(0), Shutter(914, 2200),
                      {kFifo, Legacy(3)}}),
           Match::Within}},
         {}, true)}},
    {kSuite, "TriggerStop",
     // The gate closed, then n (a failed close writes no n); the switch; the
     // stop: the gate, standby, 100 ms.
     {At(kKpa, 1, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"close fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}}}),
      TriggerModeChanges(kKpa, Switch, Started(1)),
      At(kKmc, 1, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, Join<Row>({Gate(0), {{'S', 0x3009, 1}, P(100)}}),
                                         Match::Leading}}, {}, true)}},
});

// Columns of 80 at every resolution; at resolution 0 at least 400 x 320
// (400 x 40 on the second revisions), grown toward the side with more room,
// all zero the whole frame; binned nothing more.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kKpa, 0, {0, 0, 0, 0}, {0, 0, 3040, 2048}},
                                    {kKpa, 0, {2900, 100, 3000, 101}, {2640, 100, 3040, 420}},
                                    {kKpb, 0, {2900, 100, 3000, 101}, {2640, 100, 3040, 140}},
                                    {kKmc, 0, {0, 0, 100, 10}, {0, 0, 400, 40}},
                                    {kKmb, 1, {1, 1, 5, 5}, {0, 0, 80, 6}},
                                    {kKmb, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});
// clang-format on

}  // namespace e3cmos06230kpa_kpb_kmb_kmc_writes_test
}  // namespace vantrel::test::cases
