// The fan-cooled colour cameras of the 0x294A sensor with 4.63 um pixels:
// E3CMOS10300KPA (0x11C6, USB 2.0 row 0x11C7; 3704 x 2778) and its second
// revision E3CMOS11590KPA (0x121E, 0x121F; 4128 x 2808), their writes read
// from the documentation apart from the models' code. The sensor times
// itself (lines of 60 MHz in its registers 0x3084/0x3086/0x30AC, frame
// length 0x30A9-0x30AB, hold 0x302B); single sensor registers ('S') go
// through the board's I2C master, its long lists as one board pair list
// each ('B' rows ended by 'L'), board registers are 'B'. Defaults: speed 2,
// 10,000 us, gain 100 %, fan 1. A started camera is at 8-bit samples in
// video mode unless a case says otherwise.
#include "support/sensor_294a_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos10300kpa_11590kpa_writes_test {
using namespace sensor294a;  // NOLINT: the shared rows

constexpr uint16_t kKpa = 0x11C6, kKpaU2 = 0x11C7, kKpb = 0x121E, kKpbU2 = 0x121F;
const char kSuite[] = "E3cmos10300kpaWrites";

// Shutter SHS, the long-exposure pair and the frame length in 20 bits,
// inside the hold.
Rows Exposure(uint32_t shs, uint32_t frame, bool longForm = false) { return HeldExposure(shs, frame, longForm); }
// The board's window and its packets: with 8-bit samples u = w >> 9 full
// units of 512 pixels and r = (w >> 3) & 63 eights; at high bit depth
// w >> 8 and (w >> 2) & 63; then h x (u, plus one with a rest).
Rows BoardWindow(uint16_t w, uint16_t h, uint16_t a6, uint16_t a8, uint32_t pw, uint32_t ph, bool wide = false) {
  const uint32_t u = wide ? pw >> 8 : pw >> 9, r = wide ? (pw >> 2) & 0x3F : (pw >> 3) & 0x3F;
  return {B(0xA200, w >> 3), B(0xA400, h),           B(0xA600, a6),
          B(0xA800, a8),     B(0x5C00, r * 256 + u), B(0x5E00, ph * (u + (r ? 1 : 0)))};
}

// The clock list, the 145-pair analogue list, the resolution lists.
const Rows kClocks = PairList({{0x31E8, 0x20},
                               {0x31E9, 0x01},
                               {0x3122, 0x02},
                               {0x3129, 0x90},
                               {0x312A, 0x02},
                               {0x311F, 0x00},
                               {0x3123, 0x00},
                               {0x3124, 0x00},
                               {0x3125, 0x01},
                               {0x3127, 0x02},
                               {0x312D, 0x02}});
// clang-format off
const Rows kAnalogue = PairList({
    {0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x24}, {0x3062, 0x25}, {0x3064, 0x78}, {0x3065, 0x33}, {0x3067, 0x71},
    {0x3088, 0x75}, {0x308A, 0x09}, {0x308B, 0x01}, {0x308C, 0x61}, {0x3146, 0x00}, {0x3234, 0x32}, {0x3235, 0x00},
    {0x3248, 0xBC}, {0x3249, 0x00}, {0x3250, 0xBC}, {0x3251, 0x00}, {0x3258, 0xBC}, {0x3259, 0x00}, {0x3260, 0xBC},
    {0x3261, 0x00}, {0x3274, 0x13}, {0x3275, 0x00}, {0x3276, 0x1F}, {0x3277, 0x00}, {0x3278, 0x30}, {0x3279, 0x00},
    {0x327C, 0x13}, {0x327D, 0x00}, {0x327E, 0x1F}, {0x327F, 0x00}, {0x3280, 0x30}, {0x3281, 0x00}, {0x3284, 0x13},
    {0x3285, 0x00}, {0x3286, 0x1F}, {0x3287, 0x00}, {0x3288, 0x30}, {0x3289, 0x00}, {0x328C, 0x13}, {0x328D, 0x00},
    {0x328E, 0x1F}, {0x328F, 0x00}, {0x3290, 0x30}, {0x3291, 0x00}, {0x32AE, 0x00}, {0x32AF, 0x00}, {0x32CA, 0x5A},
    {0x32CB, 0x00}, {0x332F, 0x00}, {0x334C, 0x01}, {0x335A, 0x79}, {0x335B, 0x00}, {0x335E, 0x56}, {0x335F, 0x00},
    {0x3360, 0x6A}, {0x3361, 0x00}, {0x336A, 0x56}, {0x336B, 0x00}, {0x33D6, 0x79}, {0x33D7, 0x00}, {0x340C, 0x6E},
    {0x340D, 0x00}, {0x3448, 0x7E}, {0x3449, 0x00}, {0x348E, 0x6F}, {0x348F, 0x00}, {0x3492, 0x11}, {0x34C4, 0x5A},
    {0x34C5, 0x00}, {0x3506, 0x56}, {0x3507, 0x00}, {0x350C, 0x56}, {0x350D, 0x00}, {0x350E, 0x58}, {0x350F, 0x00},
    {0x3549, 0x04}, {0x355D, 0x03}, {0x355E, 0x03}, {0x3574, 0x56}, {0x3575, 0x00}, {0x3587, 0x01}, {0x35D0, 0x5E},
    {0x35D1, 0x00}, {0x35D4, 0x63}, {0x35D5, 0x00}, {0x366A, 0x1A}, {0x366B, 0x16}, {0x366C, 0x10}, {0x366D, 0x09},
    {0x366E, 0x00}, {0x366F, 0x00}, {0x3670, 0x00}, {0x3671, 0x00}, {0x3676, 0x83}, {0x3677, 0x03}, {0x3678, 0x00},
    {0x3679, 0x04}, {0x367A, 0x2C}, {0x367B, 0x05}, {0x367C, 0x00}, {0x367D, 0x06}, {0x367E, 0x00}, {0x367F, 0x07},
    {0x3680, 0x4B}, {0x3681, 0x07}, {0x3690, 0x27}, {0x3691, 0x00}, {0x3692, 0x65}, {0x3693, 0x00}, {0x3694, 0x4F},
    {0x3695, 0x00}, {0x3696, 0xA1}, {0x3697, 0x00}, {0x382B, 0x68}, {0x3C00, 0x01}, {0x3C01, 0x01}, {0x3686, 0x00},
    {0x3687, 0x00}, {0x36BE, 0x01}, {0x36BF, 0x00}, {0x36C0, 0x01}, {0x36C1, 0x00}, {0x36C2, 0x01}, {0x36C3, 0x00},
    {0x36C4, 0x01}, {0x36C5, 0x01}, {0x36C6, 0x01}, {0x3134, 0xAF}, {0x3135, 0x00}, {0x3136, 0xC7}, {0x3137, 0x00},
    {0x3138, 0x7F}, {0x3139, 0x00}, {0x313A, 0x6F}, {0x313B, 0x00}, {0x313C, 0x6F}, {0x313D, 0x00}, {0x313E, 0xCF},
    {0x313F, 0x01}, {0x3140, 0x77}, {0x3141, 0x00}, {0x3142, 0x5F}, {0x3143, 0x00}});
// Resolution 0 at 8 bits: the first camera's 3006 = 0x02; the second's
// 0x00 and four pairs more.
const Rows kFull8Kpa = PairList({
    {0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A}, {0x3069, 0x00},
    {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72},
    {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});
const Rows kFull8Kpb = PairList({
    {0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A}, {0x3069, 0x00},
    {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72},
    {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}, {0x3E7E, 0x00},
    {0x3E7F, 0x08}, {0x3ED0, 0x60}, {0x3ED1, 0x10}});
// Resolution 0 at high bit depth on the first camera.
const Rows kFull16Kpa = PairList({
    {0x3004, 0x00}, {0x3005, 0x0B}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x44}, {0x3069, 0x00},
    {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x03}, {0x357F, 0x0A}, {0x3580, 0x09}, {0x3581, 0x07}, {0x3583, 0x51},
    {0x3600, 0x90}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});
const Rows kRes1 = PairList({
    {0x3004, 0x01}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A}, {0x3069, 0x00},
    {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72},
    {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});
const Rows kRes3 = PairList({
    {0x3004, 0x4F}, {0x3005, 0x35}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x05}, {0x312F, 0x04}, {0x3130, 0xE4},
    {0x3131, 0x02}, {0x3132, 0xE0}, {0x3133, 0x02}, {0x3068, 0x44}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x01},
    {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x0A}, {0x3583, 0x75}, {0x3600, 0x90}, {0x3601, 0x00},
    {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});
// clang-format on

// The start program after its first 20 ms: out of standby and the master
// started, 100 ms.
const Rows kWake = Join<Row>({Sen({{0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}, {0x3000, 0x00}}),
                              {P(10)},
                              Sen({{0x3033, 0x20}, {0x3017, 0xA8}}),
                              {P(100)}});
const Rows kReset = Sen({{0x3000, 0x13}, {0x3008, 0x00}, {0x3019, 0x00}});
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1)};

// The start-up from its board program to the fan: the board program (the
// second camera writes 0xB400 = 7 and waits 50 ms more), the sensor's
// reset, the black level and conversion gain (not compared), standby
// stopped, the clock list, 10 ms, standby, the analogue list, the mode
// list, the whole window with its packets, the speed's line and its
// exposure, the 100 us exposure and the gain (not compared), the start
// program, the exposure again, the settle, the fan at 2.
Rows StartUp(bool second, uint16_t res, const Rows& modes, const Rows& window, uint16_t line, const Rows& exposure,
             uint16_t settleMs) {
  const Rows board = second ? Rows{B(0xB400, 7), B(0x2000, res), P(10), B(0x0200, 0), P(50)}
                            : Rows{B(0x2000, res), P(10), B(0x0200, 0), P(50)};
  return Join<Row>({board,
                    kReset,
                    {kAny},
                    Sen({{0x3033, 0x30}, {0x303C, 0x01}}),
                    kClocks,
                    {P(10)},
                    Sen({{0x3000, 0x12}, {0x3A43, 0x00}, {0x310B, 0x00}}),
                    kAnalogue,
                    modes,
                    window,
                    Line(line),
                    exposure,
                    {kAny},
                    kWake,
                    exposure,
                    {P(settleMs), B(0x0C00, 2)}});
}

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera StartAt(uint16_t product, int64_t res, Rows rows) {
  return {product, {Open(), Size(res)}, {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}}, Reader::Lists};
}
Camera LineOf(uint16_t product, int64_t res, int64_t format, int64_t speed, uint16_t line) {
  return On(product, StartedAs(res, format), {{"line", {SetSpeed(speed)}, Line(line), Match::Leading}});
}

// clang-format off
const bool kAdded = AddCases({
    // Speed 2 on the USB 3 row at 8 bits: line 1200. 10,000 us is (600,000 +
    // 600) / 1200 = 500 lines. The base is half the window's height + 100.
    {kSuite, "StartUp",
     {// 3704 x 2778: columns 48 to 3704 + 136, no row cut, ends 2778 + 62 and
      // + 46; the board 463 x 2778 at 4, 10; 7 full 512-pixel units and 15
      // eights (0x0F07), 8 a row. Base 1489: SHS 989 (10 ms), 1484 (100 us).
      StartAt(kKpa, 0, StartUp(false, 0, kFull8Kpa,
                               Join<Row>({SensorWindow(48, 3840, 0, 0, 0x10, 2840, 2824),
                                          BoardWindow(3704, 2778, 4, 10, 3704, 2778)}),
                               1200, Exposure(989, 1489), 300)),
      // 4128 x 2808: columns 48 to 4128 + 88, ends + 32 and + 16, the board
      // at 2, 2; 8 units and 4 eights, 9 a row. Base 1504: SHS 1004. 400 ms.
      StartAt(kKpb, 0, StartUp(true, 0, kFull8Kpb,
                               Join<Row>({SensorWindow(48, 4216, 0, 0, 0x10, 2840, 2824),
                                          BoardWindow(4128, 2808, 2, 2, 4128, 2808)}),
                               1200, Exposure(1004, 1504), 400)),
      // 1360 x 720 on the board alone: 170 x 720 at 0 / 8 + 4, 0 + 10, the
      // packets of 2720 x 360 (5 units, 20 eights); line 520: 10 ms is
      // (600,000 + 260) / 520 = 1154 lines in the base 1200: SHS 46.
      StartAt(kKpa, 3, StartUp(false, 3, kRes3, BoardWindow(1360, 720, 4, 10, 2720, 360), 520,
                               Exposure(46, 1200), 300)),
      // The USB 2.0 row settles by resolution and speed: 500 ms at
      // resolution 0, speed 2 and 8 bits, whose line is 12,000 (50 lines).
      {kKpaU2, {Open(), Size(0)},
       {{"settle", {Start(0)}, Join<Row>({{S(0x3017, 0xA8), P(100)}, Exposure(1439, 1489), {P(500), B(0x0C00, 2)}}),
         Match::Within}},
       Reader::Lists},
      // At high bit depth the mode list of its own and the pixel width 1.
      {kKpa, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14)},
       {{"wide", {Start(0)},
         Join<Row>({{B(0x2000, 0), P(10), B(0x0200, 1)}, {kAny}, kAnalogue, kFull16Kpa}), Match::Within}},
       Reader::Lists}}},
    // The resolution-1 windows of 4096 x 2160: columns 48 to 4096 + 128, no
    // row cut; the first camera's row constant 0x08 and ends + 24 and + 16,
    // the second's 0x10, + 32 and + 16; both boards at 4, 10.
    {kSuite, "Windows",
     {On(kKpa, Started(1),
         {{"whole", {WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(48, 4224, 0, 0, 0x08, 2184, 2176), BoardWindow(4096, 2160, 4, 10, 4096, 2160)}),
           Match::Leading}}),
      On(kKpb, Started(1),
         {{"whole", {WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(48, 4224, 0, 0, 0x10, 2192, 2176), BoardWindow(4096, 2160, 4, 10, 4096, 2160),
                      Line(1320)}),
           Match::Leading},
          // Started again: the mode list of resolution 1, then the window.
          {"start", {Stop(), Start(1)}, Join<Row>({kRes1, SensorWindow(48, 4224, 0, 0, 0x10, 2192, 2176)}),
           Match::Within}}),
      // 1200 x 1400 at 240, 400 at resolution 0: columns 288 to 240 + 1200 +
      // 88 = 1528, first row 100, (2808 - 1400) / 4 = 352 cut, ends 1432 and
      // 1416; the board 150 x 1400 at 2, 2; 2 units and 22 eights, 3 a row.
      // Base 800: SHS 300.
      On(kKpb, Started(0),
         {{"region", {WriteRoi(240, 400, 1440, 1800)},
           Join<Row>({SensorWindow(288, 1528, 100, 352, 0x10, 1432, 1416),
                      BoardWindow(1200, 1400, 2, 2, 1200, 1400), Line(1200), Exposure(300, 800)})}}),
      // Binned by 2 at 16, 8 at high bit depth: the board 256 x 1080 at 16 /
      // 8 + 4, 8 + 10; packets of 4096 x 540 in 256-pixel units (16, no rest).
      On(kKpa, StartedAs(2, NX_PIXELFORMAT_RAW14),
         {{"binned region", {WriteRoi(16, 8, 2064, 1088)},
           BoardWindow(2048, 1080, 6, 18, 4096, 540, true), Match::Leading}})}},
    // Lines of 60 MHz: n = (t x 60 + L / 2) / L, at least 1; past 65,535
    // lines the frame counts thousands of lines with SHS 8 and the long pair.
    {kSuite, "Exposure",
     {On(kKpa, Started(0),
         {{"2 s", {ExpoTime(2000000)}, Exposure(8, 100, true)},
          // 1,310,720 us: 65,536 lines, long; 1,310,700 us: 65,535 lines, the
          // frame saturated at 0xFFFF.
          {"65536 lines", {ExpoTime(1310720)}, Exposure(8, 65, true)},
          {"65535 lines", {ExpoTime(1310700)}, Exposure(8, 0xFFFF)},
          // 100 us: 5 lines in the base 1489.
          {"short", {ExpoTime(100)}, Exposure(1484, 1489)},
          // 24,500 us: 1225 lines, past 1489 - 8 no: SHS 264; 29,500 us:
          // 1475 lines, SHS 14; 29,660 us: 1483 lines, frame 1491, SHS 8.
          {"1225 lines", {ExpoTime(24500)}, Exposure(264, 1489)},
          {"1483 lines", {ExpoTime(29660)}, Exposure(8, 1491)}}),
      // Resolution 2, base 1200: line 720, 100 us is (6000 + 360) / 720 = 8.
      On(kKpb, Started(2), {{"binned", {ExpoTime(100)}, Exposure(1192, 1200)}})}},
    // x = g / 100, doubled in a conversion-gain mode, at most 160; coarse
    // steps at 20, 40 and 80 (halved, quartered, eighthed); code = 2048 -
    // 2048 / x, 11 bits.
    {kSuite, "Gain",
     {On(kKpa, Started(0),
         {{"100 % low", {Option(NX_OPTION_CG, 0), Clear(), ExpoGain(100)}, Gain(0, 0)},
          // 30 -> step 1, 15: 2048 - 136.5 = 1911.
          {"3000 % low", {ExpoGain(3000)}, Gain(1911, 1)},
          // 160 (capped) -> step 3, 20: 2048 - 102.4 = 1945.
          {"8000 % high", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(8000)}, Gain(1945, 3)},
          {"16000 % high", {ExpoGain(16000)}, Gain(1945, 3)},
          // 100 % doubled: 2, 2048 - 1024.
          {"100 % high", {ExpoGain(100)}, Gain(1024, 0)},
          // The switch itself, then the gain again.
          {"switch", {ConversionGain(0)}, {S(0x3092, 0), S(0x302B, 1)}, Match::Leading}})}},
    {kSuite, "LineLengths",
     {LineOf(kKpa, 0, NX_PIXELFORMAT_RAW14, 0, 7800), LineOf(kKpb, 1, NX_PIXELFORMAT_RAW8, 1, 1650),
      LineOf(kKpaU2, 0, NX_PIXELFORMAT_RAW14, 0, 63000), LineOf(kKpbU2, 3, NX_PIXELFORMAT_RAW8, 0, 3200),
      LineOf(kKpb, 2, NX_PIXELFORMAT_RAW14, 2, 720)}},
    // The fan at 2 or 0; the black level in sixteenths at high bit depth,
    // else times four; the stop: the fan off and the master stopped.
    {kSuite, "FanBlackStop",
     {On(kKpa, Started(3),
         {{"fan 0", {Fan(0)}, {B(0x0C00, 0)}}, {"fan 1", {Fan(1)}, {B(0x0C00, 2)}},
          {"black 16", {BlackLevel(16)}, {S(0x3042, 0x40)}},
          {"temperature", {Temperature(250)}, {}},
          {"stop", {Stop()}, {B(0x0C00, 0), S(0x3033, 0x30)}, Match::Within}}),
      On(kKpb, StartedAs(3, NX_PIXELFORMAT_RAW14), {{"black 0x1234", {BlackLevel(0x1234)}, {S(0x3042, 0x23)}}})}},
    // Software trigger: the start programs nothing; a trigger stops the
    // stream, flushes the frame memory and runs the start-up (without the
    // second camera's 0xB400), then the stored window again (the whole
    // frame, its line and exposure), the flush and the stream's step 3.
    {kSuite, "Trigger",
     {On(kKpa, {Open(), Size(3), Option(NX_OPTION_TRIGGER, 1), Clear(), Start(3)},
         {{"trigger", {Trigger(1)},
           Join<Row>({{{'I', 0, 0}}, kFlush, {P(50), B(0x2000, 3), P(10), B(0x0200, 0), P(50)}, kReset}),
           Match::Leading},
          {"trigger's end", {Trigger(1)},
           Join<Row>({BoardWindow(1360, 720, 4, 10, 2720, 360), Line(520), Exposure(46, 1200),
                      {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), {'I', 0, 3}}}),
           Match::Ending},
          // A count of 0 is the stop: the stream stopped and the frame memory
          // flushed, the sensor not started again.
          {"trigger 0", {Trigger(0)}, Join<Row>({{{'I', 0, 0}}, kFlush})},
          // Back to video: the pixel width the other way, the stream stopped
          // around a FIFO reset, the sensor restarted.
          {"video", {TriggerMode(0)}, {B(0x0200, 1), P(20), {'I', 0, 0}, P(20), {'R', 0, 0}, P(30), P(50), B(0x2000, 3)},
           Match::Leading}})}},
});

// Rows to 4 and columns to 24 in resolutions 0 and 1, to 8 in the binned
// ones (nothing more there); all zero the full frame in resolutions 0 and
// 1; at least 120 columns and 1392 (1080) rows, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kKpb, 0, {0, 0, 0, 0}, {0, 0, 4128, 2808}},
                                    {kKpb, 1, {0, 0, 100, 100}, {0, 0, 120, 1080}},
                                    {kKpb, 1, {4000, 2100, 4096, 2160}, {3976, 1080, 4096, 2160}},
                                    {kKpa, 0, {10, 2000, 50, 2100}, {0, 708, 120, 2100}},
                                    {kKpa, 2, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kKpa, 3, {3, 5, 13, 7}, {0, 4, 16, 8}}}}});
// clang-format on

}  // namespace e3cmos10300kpa_11590kpa_writes_test
}  // namespace vantrel::test::cases
