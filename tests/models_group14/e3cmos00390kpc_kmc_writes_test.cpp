// The fast 720 x 540 camera E3CMOS00390KPC (colour, 0x1176, its USB 2.0 row
// 0x1177) and E3CMOS00390KMC (mono, 0x1178 / 0x1179), their writes read
// from the documentation, apart from the models' code. Every sensor
// register is a Sony I2C write ('S'); 0x3008 is the sensor's register hold.
// Shutter: lines = (t x 72 + L / 2) / L, at least 1; V0 = window height +
// 46: below V0 - 15 the frame is V0 and SHS = V0 - lines, else lines + 15
// and SHS 15. Defaults: speed 2 (USB 3 at 8 bits: line 234), 1000 us,
// video mode.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos00390kpc_kmc_writes_test {

constexpr uint16_t kKpc = 0x1176, kKpcU2 = 0x1177, kKmc = 0x1178;
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
const char kSuite[] = "E3cmos00390kpcKmcWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// SHS in 0x308D..0x308F (20 bits) under the hold, VMAX in the board's two
// words, the hold released.
Rows Shutter(uint32_t shs, uint32_t vmax) {
  return {S(0x3008, 1),
          S(0x308D, shs & 0xFF),
          S(0x308E, shs >> 8 & 0xFF),
          S(0x308F, shs >> 16 & 0x0F),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax & 0xFFFF),
          S(0x3008, 0)};
}
Rows Gain(uint16_t code) { return {S(0x3008, 1), S(0x3204, code & 0xFF), S(0x3205, code >> 8 & 1), S(0x3008, 0)}; }
// The sensor reads 16 columns and 8 rows beyond the picture; the board
// takes w / 4 units of 4 columns from 2 and h rows from 11 (colour) or 12
// (mono).
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t top) {
  const uint32_t sw = w + 16u, sh = h + 8u;
  return {S(0x3310, x & 0xFF),  S(0x3311, x >> 8 & 0x1F),
          S(0x3312, y & 0xFF),  S(0x3313, y >> 8 & 0x0F),
          S(0x3314, sw & 0xFF), S(0x3315, sw >> 8 & 0x1F),
          S(0x3316, sh & 0xFF), S(0x3317, sh >> 8 & 0x0F),
          B(0xA200, w >> 2),    B(0xA400, h),
          B(0xA600, 2),         B(0xA800, top)};
}

// 1000 us at line 234: (72000 + 117) / 234 = 308 lines, V0 = 586: SHS 278.
const Rows kDefaultShutter = Shutter(278, 586);

// The start-up (after its first 100 ms): the board's width, the clocks, the width rows, the
// output rows, the levels, the whole window with the speed's line and
// exposure, out of standby, 25 ms, the gate opened.
Rows StartRows(uint16_t top, bool wide, uint16_t line, const Rows& shutter) {
  const uint32_t a = wide ? 1 : 2, b = wide ? 4 : 1;
  return Join<Row>({{B(0x0200, wide ? 1 : 0)},
                    {S(0x3089, 0x80), S(0x308A, 0x0F), S(0x308B, 0x80), S(0x308C, 0x0C)},
                    {S(0x300C, a), S(0x300D, 0x28), S(0x3010, 0x4A), S(0x3011, 0x02), S(0x3016, a), S(0x30AF, 0x0D),
                     S(0x3182, b), S(0x321A, 0x00)},
                    {S(0x3005, 0x21), S(0x300C, a), S(0x3016, a)},
                    {S(0x301B, 0x00), S(0x301C, 0x30), S(0x3254, 0x00), S(0x3255, 0x00), S(0x3022, 0xF0),
                     S(0x3212, 0x09), S(0x3036, 0xF0), S(0x3300, 0x03)},
                    Window(720, 540, 0, 0, top),
                    {B(0x8000, line)},
                    shutter,
                    {S(0x3000, 0), P(25), B(0x0A00, 0), B(0x0A00, 0xFFFF)}});
}

Camera SpeedZero(uint16_t product, std::vector<Check> checks) {
  return {product, Join<Step>({Started(), {Speed(0)}}), std::move(checks)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kKpc, StartRows(11, false, 234, kDefaultShutter)),
      StartUp(kKmc, StartRows(12, false, 234, kDefaultShutter)),
      // The slower link at 12 bits and speed 2: line 2944, (72000 + 1472) /
      // 2944 = 24 lines, SHS 562.
      {kKpcU2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
       {{"start-up at 12 bits", {Start(0)}, StartRows(11, true, 2944, Shutter(562, 586)), Match::FromFirst}}}}},
    {kSuite,
     "Shutter",
     {SpeedZero(kKpc,
                {
                    // Line 936: (72000 + 468) / 936 = 77 lines, SHS 586 - 77.
                    {"1000 us", {ExpoTime(1000)}, Shutter(509, 586)},
                    // (0 + 468) / 936 = 0 lines, taken as one.
                    {"0 us", {ExpoTime(0)}, Shutter(585, 586)},
                    // (534024 + 468) / 936 = 571: still V0, SHS 15.
                    {"571 lines", {ExpoTime(7417)}, Shutter(15, 586)},
                    // (534960 + 468) / 936 = 572: VMAX 572 + 15.
                    {"572 lines", {ExpoTime(7430)}, Shutter(15, 587)},
                    // 60 s: (4320000000 + 468) / 936 = 4615385 lines: SHS
                    // 15 and VMAX 4615400 (0x466CE8) across both words.
                    {"60 s", {ExpoTime(60000000)}, Shutter(15, 4615400)},
                })}},
    {kSuite,
     "Gain",
     {{kKpc,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // 200 log10(2) = 60.2.
           {"200", {ExpoGain(200)}, Gain(60)},
           // 200 log10(50) = 339.8: 0x153, bit 8 in 0x3205.
           {"5000", {ExpoGain(5000)}, Gain(339)},
       }}}},
    {kSuite,
     "Speed",
     {
         SpeedWrites(kKpc, 0, k8, 0, {B(0x8000, 936)}),
         SpeedWrites(kKpc, 0, k8, 1, {B(0x8000, 468)}),
         SpeedWrites(kKpc, 0, k12, 0, {B(0x8000, 1536)}),
         SpeedWrites(kKpc, 0, k12, 2, {B(0x8000, 384)}),
         SpeedWrites(kKpcU2, 0, k8, 0, {B(0x8000, 2944)}),
         SpeedWrites(kKpcU2, 0, k8, 2, {B(0x8000, 1472)}),
         SpeedWrites(kKpcU2, 0, k12, 1, {B(0x8000, 3872)}),
         SpeedWrites(kKpcU2, 0, k12, 2, {B(0x8000, 2944)}),
     }},
    {kSuite,
     "BlackLevel",
     {// No scaling at either depth; the level's top four bits in 0x3255.
      {kKpc,
       Started(),
       {{"0x123", {BlackLevel(0x123)}, {S(0x3008, 1), S(0x3254, 0x23), S(0x3255, 0x01), S(0x3008, 0)}},
        {"0x1FFF", {BlackLevel(0x1FFF)}, {S(0x3008, 1), S(0x3254, 0xFF), S(0x3255, 0x0F), S(0x3008, 0)}}}},
      {kKpc,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"0x123 at 12 bits", {BlackLevel(0x123)}, {S(0x3008, 1), S(0x3254, 0x23), S(0x3255, 0x01), S(0x3008, 0)}}}}}},
    {kSuite,
     "Window",
     {// {8, 8, 268, 40}: 260 x 32 at 8, 8; V0 = 78, so 308 lines give VMAX
      // 323 and SHS 15.
      WindowWrites(kKpc, 0, {8, 8, 268, 40},
                   Join<Row>({Window(260, 32, 8, 8, 11), {B(0x8000, 234)}, Shutter(15, 323)})),
      WindowWrites(kKmc, 0, {0, 0, 0, 0}, Join<Row>({Window(720, 540, 0, 0, 12), {B(0x8000, 234)}, kDefaultShutter}))}},
    {kSuite,
     "BitDepth",
     {// The slower link at speed 1, to 12 bits without a restart: the stream
      // stopped, the three width registers under the hold with the board's
      // width, the line 3872 and the exposure ((72000 + 1936) / 3872 = 19
      // lines, SHS 567), the FIFO reset, the stream started.
      {kKpcU2,
       Join<Step>({Started(), {Speed(1)}}),
       {{"to 12 bits",
         {PixelFormat(k12), HighBitDepth(1)},
         Join<Row>({{{'I', 0, 0},
                     S(0x3008, 1),
                     B(0x0200, 1),
                     S(0x3182, 4),
                     S(0x300C, 1),
                     S(0x3016, 1),
                     S(0x3008, 0),
                     B(0x8000, 3872)},
                    Shutter(567, 586),
                    {{'R', 0, 0}, {'I', 0, 3}}})}},
       Reader::Lists}}},
    {kSuite,
     "Temperature",
     {{kKpc,
       Started(),
       {
           // The thermometer pulsed, then 0x301E (low) and 0x301F (high):
           // raw 0x0300 is (246.312 - 768 x 0.304) x 10 = 128.4.
           {"raw 0x0300",
            {SetRegister(0x301E, 0x00), SetRegister(0x301F, 0x03), Temperature(128)},
            {S(0x301D, 1), S(0x301D, 0)}},
           // raw 0: 2463.12.
           {"raw 0", {SetRegister(0x301E, 0), SetRegister(0x301F, 0), Temperature(2463)}, {S(0x301D, 1), S(0x301D, 0)}},
           // A read that fails at the transport (and on its retry) is the result.
           {"failed read",
            {FailWrites(0x301F, 2), Temperature(int64_t{1} << 32 | 0x8007001Fu)},
            {S(0x301D, 1), S(0x301D, 0)}},
       }}}},
    {kSuite,
     "TriggerAndStop",
     {{kKpc,
       Started(),
       {
           // Into trigger mode the gate shut (0, then the count 0), out of it
           // opened, each followed by the FIFO reset.
           {"trigger mode", {TriggerMode(1)}, {B(0x0A00, 0), B(0x0A00, 0)}, Match::Leading},
           {"two frames", {Trigger(2)}, {B(0x0A00, 0), B(0x0A00, 2)}},
           // The stop shuts the gate and puts the sensor to standby.
           {"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), S(0x3000, 1)}, Match::Leading},
       }}}},
});

// Columns and rows of 4, at least 260 x 32, grown toward the side with more
// room; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKpc, 0, {10, 10, 100, 20}, {8, 8, 268, 40}},
                                    {kKpc, 0, {0, 0, 0, 0}, {0, 0, 720, 540}},
                                    {kKmc, 0, {600, 530, 710, 537}, {452, 508, 712, 540}}}}});

}  // namespace e3cmos00390kpc_kmc_writes_test
}  // namespace vantrel::test::cases
