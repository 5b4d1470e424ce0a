// The colour 1920 x 1080 camera E3CMOS02070KPC (0x12DE, its USB 2.0 row
// 0x12DF), its writes read from the documentation, apart from the model's
// code. Every sensor register is a Sony I2C write ('S'); 0x3001 is the
// sensor's register hold. Shutter: lines = (t x 48 + L / 2) / L, at least
// 1; V0 = window height + 40: below V0 - 7 the frame is V0 and SHS = V0 -
// lines - 1, else lines + 7 and SHS 7. Defaults: speed 2 (USB 3 at 8 bits:
// line 280), 10,000 us, video mode.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos02070kpc_writes_test {

constexpr uint16_t kUsb3 = 0x12DE, kUsb2 = 0x12DF;
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
const char kSuite[] = "E3cmos02070kpcWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// SHS in 0x3020..0x3022 under the hold, the hold released, VMAX in the
// board's two words, the hold released once more.
Rows Shutter(uint32_t shs, uint32_t vmax) {
  return {S(0x3001, 1), S(0x3020, shs & 0xFF), S(0x3021, shs >> 8 & 0xFF), S(0x3022, shs >> 16 & 0x0F),
          S(0x3001, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF),   S(0x3001, 0)};
}
// The sensor reads 20 columns and 16 rows beyond the picture from its
// first row 0x0A; the board takes w / 8 units from 1 and h rows from 11;
// 0x3005 the sample width.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool wide = false) {
  const uint32_t sw = w + 20u, sh = h + 16u;
  return {S(0x303A, 0x0A),        S(0x303C, y & 0xFF),    S(0x303D, y >> 8 & 7), S(0x303E, sh & 0xFF),
          S(0x303F, sh >> 8 & 7), S(0x3040, x & 0xFF),    S(0x3041, x >> 8 & 7), S(0x3042, sw & 0xFF),
          S(0x3043, sw >> 8 & 7), B(0xA200, w >> 3),      B(0xA400, h),          B(0xA600, 1),
          B(0xA800, 11),          S(0x3005, wide ? 1 : 0)};
}

// 10,000 us at line 280: (480000 + 140) / 280 = 1714 lines, not below
// 1120 - 7: VMAX 1721, SHS 7.
const Rows kDefaultShutter = Shutter(7, 1721);

// The start-up (after its first 100 ms): the gate shut, the reset and 10 ms, the clock
// program and 10 ms, the 51 settings, the whole window with the speed's
// line and exposure, program 3, the board's width, the conversion gain and
// width rows, out of standby and 30 ms, the gate opened.
Rows StartRows(bool wide, uint16_t line, const Rows& shutter, uint32_t cg) {
  return Join<Row>(
      {{B(0x0A00, 0), S(0x3003, 1), P(10)},
       {S(0x305C, 0x18), S(0x305D, 0x00), S(0x305E, 0x20), S(0x305F, 0x01), S(0x315E, 0x1A), S(0x3164, 0x1A),
        S(0x3444, 0x20), S(0x3445, 0x25), S(0x3480, 0x49), P(10)},
       {S(0x300F, 0x00), S(0x3010, 0x21), S(0x3011, 0x02), S(0x3012, 0x64), S(0x3013, 0x00), S(0x3016, 0x09),
        S(0x3070, 0x02), S(0x3071, 0x11), S(0x309B, 0x10), S(0x309C, 0x21), S(0x30A2, 0x02), S(0x30A6, 0x20),
        S(0x30A8, 0x20), S(0x30AA, 0x20), S(0x30AC, 0x20), S(0x30B0, 0x43), S(0x3119, 0x9E), S(0x311C, 0x1E),
        S(0x311E, 0x08), S(0x3128, 0x05), S(0x313D, 0x83), S(0x3150, 0x03), S(0x317E, 0x00), S(0x3257, 0x03),
        S(0x3264, 0x1A), S(0x3265, 0xB0), S(0x3266, 0x02), S(0x326B, 0x10), S(0x3274, 0x1B), S(0x3275, 0xA0),
        S(0x3276, 0x02), S(0x32B8, 0x50), S(0x32B9, 0x10), S(0x32BA, 0x00), S(0x32BB, 0x04), S(0x32C8, 0x50),
        S(0x32C9, 0x10), S(0x32CA, 0x00), S(0x32CB, 0x04), S(0x332C, 0xD3), S(0x332D, 0x10), S(0x332E, 0x0D),
        S(0x3358, 0x06), S(0x3359, 0xE1), S(0x335A, 0x11), S(0x3360, 0x1E), S(0x3361, 0x61), S(0x3362, 0x10),
        S(0x33B0, 0x50), S(0x33B2, 0x1A), S(0x33B3, 0x04)},
       Window(1920, 1080, 0, 0, wide),
       {B(0x8000, line)},
       shutter,
       {S(0x300A, 0x00), S(0x300B, 0x00), S(0x300C, 0x00), S(0x300D, 0x00), S(0x300E, 0xF0), S(0x3007, 0x40),
        S(0x301C, 0x4C), S(0x301D, 0x04), S(0x3012, 0x64), S(0x3013, 0x00), S(0x304B, 0x00)},
       {B(0x0200, wide ? 1 : 0), S(0x3009, cg), S(0x3046, wide ? 0xF1 : 0xF0), S(0x3129, wide ? 0x00 : 0x1D),
        S(0x317C, wide ? 0x00 : 0x12), S(0x31EC, wide ? 0x0E : 0x37), S(0x3000, 0x00), P(30)},
       {B(0x0A00, 0), B(0x0A00, 0xFFFF)}});
}

Camera SpeedZero(std::vector<Check> checks) { return {kUsb3, Join<Step>({Started(), {Speed(0)}}), std::move(checks)}; }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// The row's conversion gain is on by default: 0x3009 = 0x10.
      StartUp(kUsb3, StartRows(false, 280, kDefaultShutter, 0x10)),
      // The slower link at 12 bits: line 576 x 9 = 5184, (480000 + 2592) /
      // 5184 = 93 lines, SHS 1120 - 93 - 1.
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
       {{"start-up at 12 bits", {Start(0)}, StartRows(true, 5184, Shutter(1026, 1120), 0x10), Match::FromFirst}}}}},
    {kSuite,
     "Shutter",
     {SpeedZero({
         // Line 560: (480000 + 280) / 560 = 857 lines, SHS 1120 - 857 - 1.
         {"10000 us", {ExpoTime(10000)}, Shutter(262, 1120)},
         // No lines are taken as one: SHS 1118.
         {"0 us", {ExpoTime(0)}, Shutter(1118, 1120)},
         // (622464 + 280) / 560 = 1112: still V0, SHS 1120 - 1112 - 1 = 7.
         {"1112 lines", {ExpoTime(12968)}, Shutter(7, 1120)},
         // (623040 + 280) / 560 = 1113: lines + 7 = V0, SHS 7.
         {"1113 lines", {ExpoTime(12980)}, Shutter(7, 1120)},
         // (623616 + 280) / 560 = 1114: VMAX 1121.
         {"1114 lines", {ExpoTime(12992)}, Shutter(7, 1121)},
         // 100 s: (4800000000 + 280) / 560 = 8571429 lines: VMAX 8571436
         // (0x82CA2C) across both words.
         {"100 s", {ExpoTime(100000000)}, Shutter(7, 8571436)},
     })}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           // 0.3 dB steps, one write without the hold.
           {"100", {ExpoGain(100)}, {S(0x3014, 0)}},
           // log10(2) x 66.67 = 20.07.
           {"200", {ExpoGain(200)}, {S(0x3014, 20)}},
           // log10(100) x 66.67 = 133.3.
           {"10000", {ExpoGain(10000)}, {S(0x3014, 133)}},
           // Below 100 % the code is negative, above 238 as 16 bits: 238.
           {"50", {ExpoGain(50)}, {S(0x3014, 238)}},
       }}}},
    {kSuite,
     "Speed",
     {
         SpeedWrites(kUsb3, 0, k8, 0, {B(0x8000, 560)}),
         SpeedWrites(kUsb3, 0, k8, 1, {B(0x8000, 400)}),
         SpeedWrites(kUsb3, 0, k12, 0, {B(0x8000, 1152)}),
         SpeedWrites(kUsb3, 0, k12, 2, {B(0x8000, 576)}),
         // The slower link: nine times the line.
         SpeedWrites(kUsb2, 0, k8, 0, {B(0x8000, 5040)}),
         SpeedWrites(kUsb2, 0, k12, 0, {B(0x8000, 10368)}),
         SpeedWrites(kUsb2, 0, k8, 2, {B(0x8000, 2520)}),
     }},
    {kSuite,
     "BlackLevel",
     {// At 8 bits the level two bits up; nine bits reach the sensor.
      {kUsb3,
       Started(),
       {{"0x40 at 8 bits", {BlackLevel(0x40)}, {S(0x3001, 1), S(0x300A, 0x00), S(0x300B, 0x01), S(0x3001, 0)}},
        {"0x7F at 8 bits", {BlackLevel(0x7F)}, {S(0x3001, 1), S(0x300A, 0xFC), S(0x300B, 0x01), S(0x3001, 0)}}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"0x1FF at 12 bits", {BlackLevel(0x1FF)}, {S(0x3001, 1), S(0x300A, 0xFF), S(0x300B, 0x01), S(0x3001, 0)}}}}}},
    {kSuite,
     "ConversionGain",
     {{kUsb3,
       Started(),
       {
           {"low", {ConversionGain(0)}, {S(0x3009, 0x00)}},
           {"high", {ConversionGain(1)}, {S(0x3009, 0x10)}},
           {"HDR", {ConversionGain(2)}, {S(0x3009, 0x10)}},
       }}}},
    {kSuite,
     "Window",
     {// 320 x 120 at 0, 4: V0 = 160, so 1714 lines give VMAX 1721.
      WindowWrites(kUsb3, 0, {0, 4, 320, 124}, Join<Row>({Window(320, 120, 0, 4), {B(0x8000, 280)}, kDefaultShutter})),
      // All zero is the whole frame: 240 units of 8 and 1080 rows.
      WindowWrites(kUsb3, 0, {0, 0, 0, 0}, Join<Row>({Window(1920, 1080, 0, 0), {B(0x8000, 280)}, kDefaultShutter}))}},
    {kSuite,
     "BitDepth",
     {// To 12 bits the start-up runs again inside the legacy steps (its
      // last rows the gate's), then the gain, the exposure at line 576
      // ((480000 + 288) / 576 = 833 lines, SHS 286), the FIFO reset and
      // step 3.
      {kUsb3,
       Started(),
       {{"to 12 bits",
         {PixelFormat(k12), HighBitDepth(1)},
         Join<Row>({{B(0x0A00, 0), B(0x0A00, 0xFFFF), S(0x3014, 0)}, Shutter(286, 1120), {{'R', 0, 0}, {'I', 0, 3}}}),
         Match::Ending}},
       Reader::Lists}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), B(0x0A00, 0)})}},
});

// Columns of 8 and even rows, at least 320 x 120, grown toward the side
// with more room; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {3, 5, 10, 7}, {0, 4, 320, 124}},
                                    {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
                                    {kUsb3, 0, {1900, 1070, 1915, 1079}, {1600, 960, 1920, 1080}}}}});

}  // namespace e3cmos02070kpc_writes_test
}  // namespace vantrel::test::cases
