// The three 1920 x 1200 guide-port cameras on the bridged Sony board, their
// writes read from the documentation, apart from the models' code: mono
// GPCMOS02300KMA (0x100A, USB 2.0 row 0x100F; chip 0x230B, version byte
// first, a 4-byte tag before and after each frame), colour GPCMOS02300KPB
// (0x1008, 0x100D; chip 0x230B) and colour GPCMOS02300KPA (0xE317, 0xE217;
// chip 0x230A, two resolutions, its set-up known only in part). A sensor
// register 0xPPAA is board register 0x10PP written with (0xAA << 8) | byte.
// Shutter: lines = trunc(t x C / L + 0.5), at least 1 (C 49.7 MHz for KMA,
// 23.65 for KPB, 1625 / 11 for KPA). KMA: below H + 50 lines the frame is
// H + 60 and SHS = frame - lines, else lines + 10 and SHS 10 (H the window's
// height); KPB the same about a fixed frame of 1254; KPA: below F lines (1320,
// 660 binned) the frame is F and SHS = F - lines - 1, else lines + 1 and
// SHS 0. Defaults: KMA 10,000 us at speed 2, KPA and KPB 94,000 us at speed
// 1; gain 100 %, fan 1. Cameras that only take settings are started in
// trigger mode.
#include "host/types.h"
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace gpcmos02300_writes_test {

using namespace pages;  // NOLINT: the bridge's page rows

constexpr uint16_t kMa = 0x100A, kMaU2 = 0x100F, kPb = 0x1008, kPbU2 = 0x100D, kPa = 0xE317, kPaU2 = 0xE217;
const char kSuite[] = "Gpcmos02300Writes";

// KMA and KPB: the hold (sensor 0x020C), SHS in 0x029A/0x029B (12 bits), the
// board's frame length in two words.
Rows Shutter(uint16_t shs, uint32_t vmax) {
  return {Pg(0x020C, 1),         Pg(0x029A, shs & 0xFF),   Pg(0x029B, (shs >> 8) & 0x0F),
          B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF), Pg(0x020C, 0)};
}
// KPA: the hold is sensor 0x0201, SHS in 0x0220-0x0222 (17 bits).
Rows ShutterPa(uint32_t shs, uint32_t vmax) {
  return {Pg(0x0201, 1),
          Pg(0x0220, shs & 0xFF),
          Pg(0x0221, (shs >> 8) & 0xFF),
          Pg(0x0222, (shs >> 16) & 1),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax & 0xFFFF),
          Pg(0x0201, 0)};
}
Rows Gain(uint16_t code) {
  return {Pg(0x020C, 1), Pg(0x0404, code & 0xFF), Pg(0x0405, (code >> 8) & 1), Pg(0x020C, 0)};
}
Rows Black(uint16_t code) {
  return {Pg(0x020C, 1), Pg(0x0458, code & 0xFF), Pg(0x0459, (code >> 8) & 1), Pg(0x020C, 0)};
}
Rows BlackPa(uint16_t code) {
  return {Pg(0x0201, 1), Pg(0x020A, code & 0xFF), Pg(0x020B, (code >> 8) & 1), Pg(0x0201, 0)};
}

// KMA's window: the sensor's rows from y, h + 16 of them; the board's w x h
// from column x + 8 and row 19.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t rows = h + 16u;
  return Join<Row>(
      {Pages({{0x0300, 0x02}, {0x0303, y & 0xFF}, {0x0304, y >> 8}, {0x0307, rows & 0xFF}, {0x0308, rows >> 8}}),
       {B(0xA200, w), B(0xA400, h), B(0xA600, x + 8u), B(0xA800, 19)}});
}

// The set-up both 0x230B cameras share (KMA's 31 pairs; KPB's 40 pairs
// differ in some rows and add the mode and a fixed frame).
Rows SetupMa() {
  return Pages({{0x022E, 0x00}, {0x0214, 0x01}, {0x021D, 0x01}, {0x021E, 0x02}, {0x0228, 0x30}, {0x0205, 0x00},
                {0x021C, 0x11}, {0x021F, 0x00}, {0x02BC, 0x10}, {0x02BE, 0x45}, {0x02BF, 0x20}, {0x02C0, 0x02},
                {0x02C2, 0x0A}, {0x02D7, 0x00}, {0x0412, 0x20}, {0x0413, 0x20}, {0x041A, 0x08}, {0x0567, 0x04},
                {0x0568, 0x11}, {0x056C, 0x05}, {0x0573, 0x2C}, {0x0575, 0x15}, {0x058F, 0x7C}, {0x07B7, 0x04},
                {0x07C5, 0x85}, {0x07D5, 0x5A}, {0x0825, 0x10}, {0x082B, 0xE0}, {0x082C, 0x0A}, {0x0830, 0xAF},
                {0x0831, 0x10}});
}
Rows SetupPb() {
  return Join<Row>(
      {Pages({{0x022E, 0x00}, {0x0214, 0x01}, {0x0216, 0x02}, {0x021D, 0x00}, {0x021E, 0x02}, {0x0228, 0x30},
              {0x0205, 0x10}, {0x021C, 0x31}, {0x02A9, 0x18}, {0x0221, 0x01}, {0x02BC, 0x10}, {0x02BE, 0x45},
              {0x02BF, 0x20}, {0x02C0, 0x02}, {0x02C2, 0xA0}, {0x02D7, 0x00}, {0x0412, 0x20}, {0x0413, 0x20},
              {0x041A, 0x08}, {0x0567, 0x04}, {0x0568, 0x11}, {0x056C, 0x05}, {0x0573, 0x0C}, {0x0575, 0x0F},
              {0x058F, 0x7C}, {0x07B7, 0x04}, {0x07C5, 0x85}, {0x07D5, 0x5A}, {0x0825, 0x10}, {0x082B, 0xE0},
              {0x082C, 0x0A}, {0x0830, 0xAF}, {0x0831, 0x10}}),
       {B(0x2000, 0), B(0x4000, 0), B(0x5000, 0x04E6)},
       Pages({{0x0215, 0x00}, {0x021F, 0x00}, {0x02A0, 0xA4}, {0x02A5, 0x08}})});
}
// The black level cleared, the sensor out of standby, 25 ms.
Rows Awake() { return Join<Row>({Pages({{0x0458, 0}, {0x0459, 0}, {0x0200, 0}}), {P(25)}}); }
// The warm-up run, then (video) the gate open, and the fan on.
Rows WarmUp(bool video) {
  return Join<Row>({Gate(0xFFFF), {P(600)}, Gate(0), video ? Gate(0xFFFF) : Rows{}, {B(0x0C00, 1)}});
}

// KMA: the board's reset, 30 ms, the sensor awake, the width, its set-up, a
// fixed frame, the whole window with the speed (twice), out of standby,
// 10,000 us, the warm-up.
Rows StartMa(bool wide, uint16_t line, uint16_t shs, uint32_t vmax, bool video) {
  return Join<Row>(
      {{{'X', 0, 0}, P(30)},
       Pages({{0x0200, 0x01}, {0x0292, 0x20}, {0x0293, 0x00}, {0x0294, 0x20}, {0x0295, 0x00}, {0x0221, 0x00}}),
       {P(5), B(0x0200, wide)},
       SetupMa(),
       {B(0x4000, 0), B(0x5000, 0x08E6)},
       Pages({{0x0215, 0x00}, {0x021F, 0x00}, {0x02A0, 0xA4}, {0x02A5, 0x08}}),
       Window(1920, 1200, 0, 0),
       {B(0x8000, line)},
       Shutter(shs, vmax),
       {B(0x8000, line)},
       Shutter(shs, vmax),
       Awake(),
       Shutter(shs, vmax),
       WarmUp(video)});
}
// KPB: the board's reset, 20 ms, the sensor awake, the width, its set-up,
// the speed (the 94,000 us of the default with it), out of standby, 10,000
// us, the warm-up.
Rows StartPb(uint16_t line, uint16_t shs94, uint32_t vmax94, uint16_t shs10, bool video) {
  return Join<Row>({{{'X', 0, 0}, P(20)},
                    Pages({{0x0200, 0x01}, {0x0292, 0x10}, {0x0293, 0x02}, {0x0294, 0x10}, {0x0295, 0x02}}),
                    {B(0x0200, 0)},
                    SetupPb(),
                    {B(0x8000, line)},
                    Shutter(shs94, vmax94),
                    Awake(),
                    Shutter(shs10, 1254),
                    WarmUp(video)});
}
// KPA: the sensor into standby, 100 ms, the set-up's known rows (the 84
// rows of sensor page 4 between 0x0403 and 0x04EC not sent), the hold and
// width, the readout's rows, its mode by resolution and its fixed frame,
// the speed, the run, 10,000 us, the warm-up.
Rows StartPa(uint16_t res, uint16_t written, uint32_t shs94, uint32_t vmax94, uint32_t shs10, bool video) {
  const uint32_t frame = res ? 660 : 1320;
  return Join<Row>({{Pg(0x0203, 1), P(100), Pg(0x0201, 1)},
                    {B(0x1003, 0x1D0A), B(0x1003, 0x230F), B(0x1003, 0x4787), B(0x1003, 0xE19E), B(0x1003, 0xE201),
                     B(0x1003, 0xE505), B(0x1003, 0xE605), B(0x1003, 0xE73A), B(0x1003, 0xE83A)},
                    {B(0x1004, 0x03C8), B(0x1004, 0xECF0)},
                    Pages({{0x025C, 0x2C},
                           {0x025D, 0x00},
                           {0x025E, 0x2C},
                           {0x025F, 0x00},
                           {0x0263, 0x54},
                           {0x0209, 0x00},
                           {0x0201, 0x00}}),
                    {P(20), Pg(0x0201, 1), B(0x0200, 0)},
                    Pages({{0x0244, 0x61}, {0x0207, 0x00}, {0x0247, 0x38}, {0x0246, 0x30}}),
                    {B(0x2000, res), P(10)},
                    res ? Pages({{0x0205, 0x10}, {0x0206, 0x22}}) : Pages({{0x0205, 0x11}, {0x0206, 0x00}}),
                    {B(0x4000, 0), B(0x5000, frame), B(0x8000, written)},
                    ShutterPa(shs94, vmax94),
                    Pages({{0x0201, 0x00}, {0x020E, 0x00}, {0x020A, 0x50}, {0x020B, 0x00}, {0x0200, 0x00}}),
                    {P(25)},
                    ShutterPa(shs10, frame),
                    WarmUp(video)});
}
// The stops: the gate closed, the sensor into standby, the fan off (KPA:
// fan off, then standby and 100 ms).
Rows Stop0x230B() { return {B(0x0A00, 0), B(0x0A00, 0), Pg(0x0200, 1), B(0x0C00, 0)}; }
Rows StopPa() { return {B(0x0A00, 0), B(0x0A00, 0), B(0x0C00, 0), Pg(0x0203, 1), P(100)}; }

// Started at resolution `res` with `format` in trigger mode (unless
// `video`), `after` done.
Camera At(uint16_t product, int64_t format, std::vector<Check> checks, std::vector<Step> after = {}, bool video = false,
          int64_t res = 0) {
  return group14::StartedAt(product, res, format, Reader::ListsAndFpga, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t format, Rows rows, bool video = true, int64_t res = 0) {
  return group14::StartUpAt(product, res, format, Reader::ListsAndFpga, std::move(rows), video);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // KMA, speed 2: USB 3.0 8 bits line 320, 10,000 x 49.7 / 320 + 0.5 =
     // 1553 lines, past 1250: frame 1563, SHS 10; 12 bits line 560, 888 lines
     // (1260 - 888 = 372); the USB 2.0 row's 1920 x 8 / 5 = 3072, 162 lines
     // (1098). KPB, speed 1, line 760: 94,000 us 2925 lines (frame 2935, SHS
     // 10), 10,000 us 311 (943); USB 2.0 at 8 bits twice the line, 1520: 1463
     // lines (1473, 10), 156 (1098). KPA, speed 1: full 3750 (94,000 us 3703
     // lines, frame 3704, SHS 0; 10,000 us 394, 1320 - 394 - 1 = 925); binned
     // 4500, the board 2250 (3086 lines, 3087; 328, 660 - 328 - 1 = 331).
     {StartAt(kMa, NX_PIXELFORMAT_RAW8, StartMa(false, 320, 10, 1563, true)),
      StartAt(kMa, NX_PIXELFORMAT_RAW12, StartMa(true, 560, 372, 1260, false), false),
      StartAt(kMaU2, NX_PIXELFORMAT_RAW8, StartMa(false, 3072, 1098, 1260, false), false),
      StartAt(kPb, NX_PIXELFORMAT_RAW8, StartPb(760, 10, 2935, 943, true)),
      StartAt(kPbU2, NX_PIXELFORMAT_RAW8, StartPb(1520, 10, 1473, 1098, false), false),
      StartAt(kPa, NX_PIXELFORMAT_RAW8, StartPa(0, 3750, 0, 3704, 925, true)),
      StartAt(kPa, NX_PIXELFORMAT_RAW8, StartPa(1, 2250, 0, 3087, 331, false), false, 1)}},
    {kSuite, "Exposure",
     // KMA at speed 0 (line 640): 10,000 us 777 lines (1260 - 777 = 483);
     // 16,097 us 1250 lines, H + 50: frame 1260, SHS 10; 16,084 us 1249 (11).
     // KPB at speed 0 (line 1000): none is one line (1253); 52,560 us 1243
     // lines (11); 52,580 us 1244 (1254, 10). KPA at speed 0 (4500): 40,193
     // us 1319 lines (frame 1320, SHS 0); 40,194 us 1320 (1321, 0).
     {At(kMa, NX_PIXELFORMAT_RAW8,
         {{"10 ms", {ExpoTime(10000)}, Shutter(483, 1260)},
          {"at the margin", {ExpoTime(16097)}, Shutter(10, 1260)},
          {"below it", {ExpoTime(16084)}, Shutter(11, 1260)}},
         {Speed(0)}),
      At(kPb, NX_PIXELFORMAT_RAW8,
         {{"none", {ExpoTime(0)}, Shutter(1253, 1254)},
          {"1243 lines", {ExpoTime(52560)}, Shutter(11, 1254)},
          {"1244 lines", {ExpoTime(52580)}, Shutter(10, 1254)}},
         {Speed(0)}),
      At(kPa, NX_PIXELFORMAT_RAW8,
         {{"F - 1 lines", {ExpoTime(40193)}, ShutterPa(0, 1320)},
          {"F lines", {ExpoTime(40194)}, ShutterPa(0, 1321)}},
         {Speed(0)})}},
    {kSuite, "GainBlack",
     // KMA and KPB in tenths of a dB: 100 % 0, 200 % 60, 5000 % 339 (0x153);
     // KPA in 0.3 dB steps, one write of sensor 0x0214: 200 % 20, 5000 % 113.
     // Black level 16: 8 bits x 16 = 256, 12 bits as given.
     {At(kMa, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(60)},
          {"5000 %", {ExpoGain(5000)}, Gain(339)}, {"black", {BlackLevel(16)}, Black(256)}}),
      At(kMa, NX_PIXELFORMAT_RAW12, {{"black", {BlackLevel(16)}, Black(16)}}),
      At(kPb, NX_PIXELFORMAT_RAW8, {{"5000 %", {ExpoGain(5000)}, Gain(339)}, {"black", {BlackLevel(16)}, Black(256)}}),
      At(kPa, NX_PIXELFORMAT_RAW8,
         {{"200 %", {ExpoGain(200)}, {Pg(0x0214, 20)}}, {"5000 %", {ExpoGain(5000)}, {Pg(0x0214, 113)}},
          {"black", {BlackLevel(16)}, BlackPa(256)}}),
      At(kPa, NX_PIXELFORMAT_RAW12, {{"black", {BlackLevel(16)}, BlackPa(16)}})}},
    {kSuite, "LineLength",
     // KMA: fixed lines on USB 3.0 by depth, 2400 past speed 2; on the USB
     // 2.0 row the window's width x 32 / 5 (12 bits, speed 0) or x 24 / 10
     // (8 bits, speed 1), down to a multiple of 8. KPB: 1000, 760, 620 on USB
     // 3.0, four times at 12 bits on USB 2.0. KPA: its table by link,
     // resolution and depth, halved on the board when binned.
     {At(kMa, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 640)}}, {"3", {SetSpeed(3)}, {B(0x8000, 2400)}}}),
      At(kMa, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 1120)}}, {"1", {SetSpeed(1)}, {B(0x8000, 840)}}}),
      At(kMaU2, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 12288)}}}),
      At(kMaU2, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, {B(0x8000, 4608)}}}),
      At(kPb, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 1000)}}, {"2", {SetSpeed(2)}, {B(0x8000, 620)}}}),
      At(kPbU2, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 4000)}}}),
      At(kPa, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 4500)}}, {"2", {SetSpeed(2)}, {B(0x8000, 3120)}}}),
      At(kPa, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 5250)}}}),
      At(kPa, NX_PIXELFORMAT_RAW8, {{"binned 0", {SetSpeed(0)}, {B(0x8000, 2700)}}}, {}, false, 1),
      At(kPaU2, NX_PIXELFORMAT_RAW12, {{"binned 1", {SetSpeed(1)}, {B(0x8000, 5250)}}}, {}, false, 1),
      At(kPaU2, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 9500)}}})}},
    {kSuite, "Window",
     // KMA at 10,000 us: all zero is the whole window (rows 1216 = 0x04C0);
     // 256 x 128 at (64, 32): rows from 32, 144 of them, columns from 72; line
     // 320 on USB 3.0 (1553 lines past 178: frame 1563, SHS 10), on the USB
     // 2.0 row 256 x 8 / 5 = 409 down to 408 (1218 lines, 1228).
     {At(kMa, NX_PIXELFORMAT_RAW8,
         {{"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window(1920, 1200, 0, 0), {B(0x8000, 320)}, Shutter(10, 1563)})},
          {"256 x 128", {WriteRoi(64, 32, 320, 160)},
           Join<Row>({Window(256, 128, 64, 32), {B(0x8000, 320)}, Shutter(10, 1563)})}}),
      At(kMaU2, NX_PIXELFORMAT_RAW8,
         {{"256 x 128", {WriteRoi(64, 32, 320, 160)},
           Join<Row>({Window(256, 128, 64, 32), {B(0x8000, 408)}, Shutter(10, 1228)})}})}},
    {kSuite, "TriggerDepth",
     // The gate closed, then n; the trigger-mode switch: the gate, 20 ms, the
     // FIFO reset, 30 ms. The wide samples: the board's width, then the
     // speed's line again with the exposure (KMA 560: 888 lines, 372; KPB
     // 760 at either depth: 2925 lines; KPA 5250: 2645 lines, frame 2646).
     {At(kMa, NX_PIXELFORMAT_RAW8, {{"3 frames", {Trigger(3)}, Gate(3)}}),
      TriggerModeChanges(kMa, Switch), TriggerModeChanges(kPb, Switch), TriggerModeChanges(kPa, Switch),
      At(kMa, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1), B(0x8000, 560)}, Shutter(372, 1260)}), Match::Within}}),
      At(kPb, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1), B(0x8000, 760)}, Shutter(10, 2935)}), Match::Within}}),
      At(kPa, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1), B(0x8000, 5250)}, ShutterPa(0, 2646)}), Match::Within}}, {Speed(0)})}},
    {kSuite, "FanStop",
     // The fan on for any level but 0; the stops.
     {At(kMa, NX_PIXELFORMAT_RAW8, {{"fan 2", {Fan(2)}, {B(0x0C00, 1)}}, {"fan 0", {Fan(0)}, {B(0x0C00, 0)}}}),
      At(kMa, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, Stop0x230B(), Match::Leading}}, {}, true),
      At(kPb, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, Stop0x230B(), Match::Leading}}),
      At(kPa, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, StopPa(), Match::Leading}})}},
});

// KMA: columns of 8, at least 208 x 64, grown toward the side with more
// room, rows even; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kMa, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
                                    {kMa, 0, {5, 3, 101, 50}, {0, 2, 208, 66}},
                                    {kMa, 0, {1900, 1190, 1910, 1199}, {1704, 1136, 1912, 1200}}}}});
// clang-format on

}  // namespace gpcmos02300_writes_test
}  // namespace vantrel::test::cases
