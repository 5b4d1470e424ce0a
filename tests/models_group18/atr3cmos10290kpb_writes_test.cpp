// The cooled 10-megapixel cameras of the 0x294A sensor, their writes read
// from their documentation apart from the models' code: ATR3CMOS10290KPB
// (3704 x 2778; 0x11FF, USB 2.0 row 0x1200) and its later catalogue class
// of 4128 x 2808 (0x121C, 0x121D). Single sensor registers ('S') go through
// the board's I2C master one request each; the long sensor lists are one
// pair list each ('B' rows up to the list's end 'L'); board registers are
// 'B'. A started camera is at 8-bit samples in video mode on its USB 3 row
// unless a case says otherwise.
#include "support/sensor_294a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos10290kpb_writes_test {
using namespace sensor294a;  // NOLINT: the shared rows

constexpr uint16_t kKpb = 0x11FF, kKpbU2 = 0x1200, kLater = 0x121C, kLaterU2 = 0x121D;
const char kSuite[] = "Atr3cmos10290KpbWrites";

Rows Board(uint16_t w, uint16_t h, uint16_t setupH, uint16_t setupV) {
  return {B(0xA200, w), B(0xA400, h), B(0xA600, setupH), B(0xA800, setupV)};
}

// The board's set-up table at resolution `res` (50 ms after it), then the
// sensor's start table: reset, black level 0, the conversion gain `cg`,
// master stopped, clock select.
Rows SetUp(uint16_t res, uint16_t cg) {
  return Join<Row>({{B(0xB400, 7), B(0x2000, res), P(10), B(0x0200, 0), P(50)},
                    Sen({{0x3000, 0x13},
                         {0x3008, 0x00},
                         {0x3019, 0x00},
                         {0x3042, 0x00},
                         {0x3092, cg},
                         {0x3033, 0x30},
                         {0x303C, 0x01}})});
}
// The 11 clock pairs, 10 ms, the three standby rows, the head of the 145
// analogue pairs (the rest not compared but their last four).
const Rows kClocksToAnalogue = Join<Row>({
    kClockPairs,
    {P(10)},
    Sen({{0x3000, 0x12}, {0x3A43, 0x00}, {0x310B, 0x00}}),
    PairList({{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x24}}, false),
    {kAny},
    PairList({{0x3142, 0x5F}, {0x3143, 0x00}}),
});
// The wake-up rows, one at a time (20 ms before them).
const Rows kWake = Join<Row>({Sen({{0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}, {0x3000, 0x00}}),
                              {P(10)},
                              Sen({{0x3033, 0x20}, {0x3017, 0xA8}}),
                              {P(100)}});

// The 2 x 2 binned readout (resolution 2).
const Rows kR2 = PairList(
    {{0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00}, {0x3035, 0x01},
     {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x03}, {0x312F, 0x04}, {0x3130, 0x4C},
     {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x00},
     {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, {0x3601, 0x00},
     {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});
// The 4128 x 2808 camera's full readout at 8 bits: 0x3006 = 0 and four
// rows more than the 3704 x 2778 one's.
const Rows kLater8 =
    PairList({{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A},
              {0x3069, 0x00}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A},
              {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00},
              {0x384A, 0x00}, {0x384B, 0x00}, {0x3E7E, 0x00}, {0x3E7F, 0x08}, {0x3ED0, 0x60}, {0x3ED1, 0x10}});
// The 3704 x 2778 camera's full readout at high bit depth.
const Rows kKpb16 = PairList({{0x3004, 0x00}, {0x3005, 0x0B}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77},
                              {0x3068, 0x44}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x03},
                              {0x357F, 0x0A}, {0x3580, 0x09}, {0x3581, 0x07}, {0x3583, 0x51}, {0x3600, 0x90},
                              {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera StartOf(uint16_t product, std::vector<Step> before, int64_t res, Rows rows) {
  return {product,
          Join<Step>({{Open(), Size(res)}, std::move(before)}),
          {{"start", {Start(res)}, std::move(rows), Match::Within}},
          Reader::Lists};
}
Camera LineOf(uint16_t product, int64_t res, int64_t format, int64_t speed, uint16_t line) {
  return On(product, StartedAs(res, format), {{"line", {SetSpeed(speed)}, Line(line)}});
}

// The base's flush (30 ms after the FIFO reset); the restart's end: the
// window again, 10 ms, the flush, the stream.
const Rows kFlush = {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0)};
const Rows kRestartEnd = Join<Row>({kFlush, {{'I', 0, 3}}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// Binned by 2 in the conversion-gain mode: the set-up, the clocks and
      // analogue lists, R2, the board's window 2048 / 8 x 1080 at 0 / 8 + 4,
      // 0 + 10 with the packets of rows twice as long, half as many (4096
      // 8-bit pixels: 8 whole 512-byte packets, no rest; 540 x 8 = 4320),
      // the speed and exposure (not compared), the wake-up; the exposure
      // again, 300 ms on USB 3.
      StartOf(kKpb, {Option(NX_OPTION_CG, 1)}, 2,
              Join<Row>({SetUp(2, 1),
                         kClocksToAnalogue,
                         kR2,
                         Board(256, 1080, 4, 10),
                         {B(0x5C00, 0x0008), B(0x5E00, 4320), kAny},
                         kWake})),
      // The 4128 x 2808 camera's full frame: its 24-row readout; columns 48
      // to 4128 + 88, first row 0, nothing cut, k 0x10, row ends + 32 and
      // + 16; the board 4128 / 8 x 2808 at 2, 2; 4128 8-bit pixels are 8
      // packets and 4 x 8 bytes: 0x5C00 = 0x0408, 2808 x 9 = 25,272.
      StartOf(kLater, {Option(NX_OPTION_CG, 0)}, 0,
              Join<Row>({SetUp(0, 0),
                         kClocksToAnalogue,
                         kLater8,
                         SensorWindow(48, 4216, 0, 0, 0x10, 2840, 2824),
                         Board(516, 2808, 2, 2),
                         {B(0x5C00, 0x0408), B(0x5E00, 25272)}})),
      // The 3704 x 2778 camera's full readout at high bit depth.
      StartOf(kKpb, {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14)}, 0,
              Join<Row>({PairList({{0x3142, 0x5F}, {0x3143, 0x00}}), kKpb16})),
      // In either trigger mode the start leaves the sensor to the first trigger.
      {kKpb, {Open(), Size(3), TriggerModeStored(2)}, {{"start", {Start(3)}, {}, Match::Whole}}, Reader::Lists},
      // The set-up's failure ends the start before the sensor is touched.
      {kKpb,
       {Open(), Size(0), FailWrites(0x2000, 1)},
       {{"set-up fails",
         {{Op::Start, 0, 0, 0, 0, Want::Equal, static_cast<int32_t>(0x8007001Fu)}},
         {B(0xB400, 7)},
         Match::Within}},
       Reader::Lists}}},
    // The line by link, speed, resolution and sample width, the camera's own.
    {kSuite,
     "LineLengths",
     {LineOf(kKpb, 0, NX_PIXELFORMAT_RAW8, 0, 10000), LineOf(kKpb, 1, NX_PIXELFORMAT_RAW14, 1, 8700),
      LineOf(kKpbU2, 0, NX_PIXELFORMAT_RAW14, 0, 41600), LineOf(kKpbU2, 3, NX_PIXELFORMAT_RAW8, 2, 1200),
      LineOf(kLater, 2, NX_PIXELFORMAT_RAW14, 2, 1980), LineOf(kLaterU2, 1, NX_PIXELFORMAT_RAW8, 1, 16800)}},
    // Lines n = (t x 60 + L / 2) / L, at least 1; at resolution 0 the frame's
    // base is 2778 / 2 + 100 = 1489, margin 8. Speed 0 on USB 3: L = 10000.
    {kSuite,
     "Exposure",
     {On(kKpb, Started(0),
         {// 100 us: (6000 + 5000) / 10000 = 1 line: SHS 1488.
          {"one line", {SetSpeed(0), Clear(), ExpoTime(100)}, HeldExposure(1488, 1489, false)},
          // 246,584 us: (14,795,040 + 5000) / 10000 = 1480 lines, the last below 1489 - 8.
          {"1480 lines", {ExpoTime(246584)}, HeldExposure(9, 1489, false)},
          // 246,750 us: 1481 lines: V = 1481 + 8, SHS 8.
          {"1481 lines", {ExpoTime(246750)}, HeldExposure(8, 1489, false)},
          // 11 s: 66,000 lines, past 16 bits: V = 66 thousands, the pair set.
          {"long form", {ExpoTime(11000000)}, HeldExposure(8, 66, true)},
          // Shorter again: the pair cleared.
          {"back from the long form", {ExpoTime(100)}, HeldExposure(1488, 1489, false)}}),
      // Binned by 2, speed 2 (L = 1640): the base 1200. 1 s: (60,000,000 +
      // 820) / 1640 = 36,585 lines: V = 36,593, SHS 8.
      On(kKpb, Started(2),
         {{"binned 1 s", {SetSpeed(2), Clear(), ExpoTime(1000000)}, HeldExposure(8, 36593, false)}})}},
    // x = g / 100, doubled in a conversion-gain mode, at most 160; coarse
    // steps of 2, 4 and 8 from 20, 40 and 80; code trunc(2048 - 2048 / x).
    {kSuite,
     "Gain",
     {On(kKpb, Join<Step>({{Open(), Size(0), Option(NX_OPTION_CG, 0)}, {Start(0)}}),
         {{"100 %", {ExpoGain(100)}, Gain(0, 0)},
          // 20: step 1, x = 10: 2048 - 204.8 = 1843.
          {"2000 %", {ExpoGain(2000)}, Gain(0x733, 1)},
          // 160: step 3, x = 20: 2048 - 102.4 = 1945.
          {"16000 %", {ExpoGain(16000)}, Gain(0x799, 3)},
          // The switch, then the gain again.
          {"conversion gain", {ConversionGain(1)}, {S(0x3092, 1), S(0x302B, 1)}, Match::Leading},
          // 1000 % doubled is 2000 %.
          {"1000 % in high gain", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(1000)}, Gain(0x733, 1)}})}},
    // The window forms: the sensor's list and the board's registers, the
    // packet layout (512-byte packets), then the speed again.
    {kSuite,
     "Windows",
     {// 120 x 1392 at 96, 8: columns 144 to 96 + 120 + 136, first row 2,
      // (2778 - 1392) / 4 = 346 cut, k 0x10, ends + 62 and + 46; the board
      // 120 / 8 at 4, 10; 15 x 8 bytes and no whole packet: 1 a row.
      On(kKpb, Started(0),
         {{"region",
           {WriteRoi(96, 8, 216, 1400)},
           Join<Row>({SensorWindow(144, 352, 2, 346, 0x10, 1454, 1438),
                      Board(15, 1392, 4, 10),
                      {B(0x5C00, 0x0F00), B(0x5E00, 1392)}}),
           Match::Within}}),
      // 4096 x 2160: columns 48 to 4096 + 128, k 0x08, ends + 24 and + 16;
      // 8 whole packets a row.
      On(kKpb, Started(1),
         {{"whole frame",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(48, 4224, 0, 0, 0x08, 2184, 2176),
                      Board(512, 2160, 4, 10),
                      {B(0x5C00, 0x0008), B(0x5E00, 17280)}}),
           Match::Within}}),
      // The 4128 x 2808 camera's 4096 x 2160 at high bit depth, 240 x 1080
      // at 24, 100: columns 72 to 24 + 240 + 128, first row 25, (2160 -
      // 1080) / 4 = 270 cut, k 0x10, ends + 32 and + 16; 60 x 8 bytes.
      On(kLater, StartedAs(1, NX_PIXELFORMAT_RAW14),
         {{"region",
           {WriteRoi(24, 100, 264, 1180)},
           Join<Row>({SensorWindow(72, 392, 25, 270, 0x10, 1112, 1096),
                      Board(30, 1080, 4, 10),
                      {B(0x5C00, 0x3C00), B(0x5E00, 1080)}}),
           Match::Within}}),
      // Binned by 3, 680 x 360 at 16, 8: no sensor list; the board 85 x 360
      // at 16 / 8 + 4, 8 + 10; packets of 1360 x 180: 2 and 42 x 8 bytes.
      On(kKpb, Started(3),
         {{"binned region",
           {WriteRoi(16, 8, 696, 368)},
           {B(0xA200, 85), B(0xA400, 360), B(0xA600, 6), B(0xA800, 18), B(0x5C00, 0x2A02), B(0x5E00, 540)},
           Match::Within}})}},
    // Trigger mode: the depth register the other way (8-bit: 1), the stream
    // stopped around a FIFO reset; a trigger restarts the whole sensor and
    // the stream; back in video mode the sensor is started again.
    {kSuite,
     "Trigger",
     {On(kKpb, Started(3),
         {{"trigger mode 1", {TriggerMode(1)}, {B(0x0200, 1), P(20), {'I', 0, 0}, P(20), {'R', 0, 0}, P(30)}},
          {"bit depth in trigger mode", {HighBitDepth(1)}, {}},
          {"trigger", {Trigger(1)}, Join<Row>({{{'I', 0, 0}}, kFlush, {P(50), B(0xB400, 7)}}), Match::Leading},
          {"trigger's end", {Trigger(1)}, kRestartEnd, Match::Ending},
          // A count of 0 is the stop: no restart.
          {"trigger 0", {Trigger(0)}, Join<Row>({{{'I', 0, 0}}, kFlush})},
          {"trigger mode 0",
           {TriggerMode(0)},
           {B(0x0200, 1), P(20), {'I', 0, 0}, P(20), {'R', 0, 0}, P(30), P(50), B(0xB400, 7), B(0x2000, 3)},
           Match::Leading}}),
      // The bit depth restarts the sensor in video mode.
      On(kKpb, Started(3),
         {{"bit depth", {HighBitDepth(1)}, {{'I', 0, 0}, P(50), B(0xB400, 7), B(0x2000, 3)}, Match::Leading},
          {"bit depth's end", {HighBitDepth(1)}, kRestartEnd, Match::Ending}})}},
    // The cooling of the first board revision, with the mend: a failing drive
    // set-up is returned and leaves the TEC unpowered.
    {kSuite, "Cooling", {FirstBoardCooling(kKpb), FirstBoardCooling(kLater)}},
    {kSuite,
     "Settings",
     {On(kKpb, Started(3),
         {{"real time", {Realtime(1)}, {B(0xB600, 1)}},
          // The board is asked for its version on every call.
          {"fpga version", {SetRegister(0xFEFF, 0x0567), ReadFpgaVersion(0x0567)}, {{'Q', 0xFEFF, 0}}, Match::Within},
          {"stop", {Stop()}, {B(0x0C00, 0), S(0x3033, 0x30)}, Match::Within}})}},
});

// Rows to 4 and columns to 24 in resolutions 0 and 1 (8 in the binned
// ones, nothing more there: all zero stays empty); all zero the full frame;
// at least 120 columns and 1392 rows (1080 at resolution 1), grown away
// from the nearer edge; an edge the alignment takes past the frame stays
// on the frame's edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKpb, 0, {0, 0, 0, 0}, {0, 0, 3704, 2778}},
                                    {kKpb, 0, {100, 10, 150, 500}, {96, 8, 216, 1400}},
                                    {kKpb, 0, {3650, 100, 3700, 1600}, {3584, 100, 3704, 1600}},
                                    {kKpb, 1, {100, 1000, 200, 1200}, {96, 120, 216, 1200}},
                                    {kKpb, 2, {5, 5, 13, 7}, {0, 4, 16, 8}},
                                    {kKpb, 3, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kLater, 0, {0, 0, 0, 0}, {0, 0, 4128, 2808}}}}});

}  // namespace atr3cmos10290kpb_writes_test
}  // namespace vantrel::test::cases
