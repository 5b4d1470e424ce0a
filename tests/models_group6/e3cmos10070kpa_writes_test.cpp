// E3CMOS10070KPA's requests read a second time from its documentation,
// apart from the model's code (rows as shutter_frame_rows.h tells). A 3664
// x 2748 sensor of 16-bit addresses and 16-bit values, read in full or
// reduced 2 x 2 or 4 x 4, skipped by default; the default speed is 3, the
// default exposure 150,000 us. lines = (t x k + L / 2) / L, k 45, 60, 72, 84
// by speed; the clock multiplier 30, 40, 48, 56 by speed in 0x0306.
#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace e3cmos10070kpa_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x123B, kPidUsb2 = 0x123C;
const char kSuite[] = "E3cmos10070kpaWrites";

// The 2630 chip's 43-pair program, 0x275A = 0.
const Rows kChipProgram = ChipProgram43(0);
// The identifier 0x2C01 in register 0x3000, read at once.
const Rows kChipRead = {{'Q', 0x3000, 0}};
// The clock list (its 30 ms at the end) and the sensor list (16 pairs).
const Rows kLists = {{'S', 0x0100, 0x0000}, {'S', 0x0104, 0x0100}, {'S', 0x0300, 0x0004}, {'S', 0x0302, 0x0001},
                     {'S', 0x0308, 0x0008}, {'S', 0x030A, 0x0001}, {'S', 0x0304, 0x0004}, {'S', 0x0306, 0x0020},
                     {'S', 0x0104, 0x0000}, {'P', 0, 30},          {'S', 0x316C, 0x0429}, {'S', 0x3174, 0x8000},
                     {'S', 0x3E40, 0xDC05}, {'S', 0x3E42, 0x6E22}, {'S', 0x3E44, 0xDC22}, {'S', 0x3E46, 0xFF00},
                     {'S', 0x3ED4, 0xF998}, {'S', 0x3ED6, 0x9789}, {'S', 0x3EDE, 0xE424}, {'S', 0x3EE0, 0xA43F},
                     {'S', 0x3EE2, 0xA4B7}, {'S', 0x3EEC, 0x1C21}, {'S', 0x31AE, 0x0301}, {'S', 0x301A, 0x0010},
                     {'S', 0x3064, 0x0805}, {'S', 0x301E, 0x00A8}};
const Rows kClosing = {{'S', 0x301D, 0x0100}, {'S', 0x301A, 0x50DC}};

// The sensor's window list (13 pairs): the hold, L, start and end column,
// start and end row, output width and height, readout mode, frame length.
struct Window {
  uint16_t line, x0, x1, y0, y1, ow, oh, mode, frame;
};
Rows SensorWindow(const Window& w) {
  return {{'S', 0x0104, 1},      {'S', 0x300C, w.line},  {'S', 0x0344, w.x0},   {'S', 0x0348, w.x1},
          {'S', 0x0346, w.y0},   {'S', 0x034A, w.y1},    {'S', 0x034C, w.ow},   {'S', 0x034E, w.oh},
          {'S', 0x3040, w.mode}, {'S', 0x300A, w.frame}, {'S', 0x3170, 0x0071}, {'S', 0x0104, 0},
          {'S', 0x301A, 0x10DE}};
}
// The chip's whole record, every high byte whole: line length, hBlank,
// frame length, vBlank, word A, 0x2710 = 0x73, words B to E, x and y start,
// width, height, each low byte first (27 pairs).
struct Record {
  uint16_t line, hBlank, frame, vBlank, a, b, c, d, e, start, w, h;
};
Rows Timing(const Record& t) {
  const auto pair = [](uint16_t reg, uint16_t v) {
    return Rows{{'W', reg, uint16_t(v & 0xFF)}, {'W', uint16_t(reg + 1), uint16_t(v >> 8)}};
  };
  return Join<Row>({pair(0x2741, t.line),
                    pair(0x2743, t.hBlank),
                    pair(0x2745, t.frame),
                    pair(0x2747, t.vBlank),
                    pair(0x2749, t.a),
                    {{'W', 0x2710, 0x73}},
                    pair(0x2711, t.b),
                    pair(0x2713, t.c),
                    pair(0x2715, t.d),
                    pair(0x2717, t.e),
                    pair(0x2720, t.start),
                    pair(0x2722, t.start),
                    pair(0x2724, t.w),
                    pair(0x2726, t.h)});
}
// The speed: streaming held, the multiplier of the level, streaming on.
Rows Clock(uint16_t m) { return {{'S', 0x0100, 0x0001}, {'S', 0x0306, m}, {'S', 0x0100, 0x0101}}; }
Rows Lines(uint16_t n) { return {{'S', 0x3012, n}}; }
Rows Gain(uint16_t plain, uint16_t g115, uint16_t g158) {
  return {{'S', 0x0104, 1},    {'S', 0x3056, plain}, {'S', 0x3058, g115},
          {'S', 0x305A, g158}, {'S', 0x305C, plain}, {'S', 0x0104, 0}};
}
// v = 105: 0x1000 + 105; 120: 0x1078; 165: 0x1080 + 82.
const Rows kGain100 = Gain(0x1069, 0x1078, 0x10D2);

// The start-up: format, step 2, the program, the identifier, the lists, the
// window with the chip's record, speed 3 and the exposure again, the closing
// writes.
Rows Init(uint16_t w, uint16_t h, const Rows& window, uint16_t lines) {
  return Join<Row>({Format(w, h), kChipProgram, kChipRead, kLists, window, Clock(56), Lines(lines), kClosing});
}
// Full on USB 3, 3664 x 2748: L 3900; 92, 3664 + 99 = 3763, 4, 2748 + 11 =
// 2759, 3672, 2756, 0x0241, 2748 + 264 = 3012. Record: 4, 4, hBlank 3900 -
// 3672 = 228, V 256, 100, 100, 116, 12000, 12016. k 84: (12600000 + 1950) /
// 3900 = 3231.3: 3231.
const Rows kInit0 = Init(3664, 2748,
                         Join<Row>({SensorWindow({3900, 92, 3763, 4, 2759, 3672, 2756, 0x0241, 3012}),
                                    Timing({3900, 228, 3012, 256, 100, 100, 116, 12000, 12016, 4, 3664, 2748})}),
                         3231);
// 2 x 2 skipped, 1832 x 1374: L 2200; 92, 3664 + 97 = 3761, 4, 2748 + 9 =
// 2757, 1836, 1378, 0x02C3, 1374 + 230 = 1604. Record at 2, 2: hBlank 2200
// - 1836 = 364, V 226, 50, 50, 66, 6000, 6016. (12600000 + 1100) / 2200 =
// 5727.8: 5727.
const Rows kInit1 = Init(1832, 1374,
                         Join<Row>({SensorWindow({2200, 92, 3761, 4, 2757, 1836, 1378, 0x02C3, 1604}),
                                    Timing({2200, 364, 1604, 226, 50, 50, 66, 6000, 6016, 2, 1832, 1374})}),
                         5727);
// 4 x 4 skipped, 912 x 686: L 1200; 92, 3648 + 101 = 3749, 4, 2744 + 13 =
// 2757, 916, 690, 0x03C7, 686 + 218 = 904. Record at 2, 2: hBlank 284, V
// 214, 20, 20, 36, 3000, 3016. (12600000 + 600) / 1200 = 10500.5: 10500.
const Window kWindow2Skip = {1200, 92, 3749, 4, 2757, 916, 690, 0x03C7, 904};
const Rows kRecord2Skip = Timing({1200, 284, 904, 214, 20, 20, 36, 3000, 3016, 2, 912, 686});
const Rows kInit2 = Init(912, 686, Join<Row>({SensorWindow(kWindow2Skip), kRecord2Skip}), 10500);

// The window hook 4 x 4 skipped with {96, 52, 416, 372}: 320 x 320 at x
// offset 912 - 416 = 496, y 52: 1984 + 92 = 2076, 1984 + 1280 + 101 = 3365,
// 208 + 4 = 212, 208 + 1280 + 13 = 1501, 324, 324, 0x03C7, 320 + 218 = 538;
// the record's hBlank 1200 - 324 = 876. The speed and 10500 lines, the
// closing writes, the gain, step 3.
const Rows kHook = Join<Row>({kStopped, Format(320, 320), kChipProgram, kChipRead, kLists,
                              SensorWindow({1200, 2076, 3365, 212, 1501, 324, 324, 0x03C7, 538}),
                              Timing({1200, 876, 538, 214, 20, 20, 36, 3000, 3016, 2, 320, 320}), Clock(56),
                              Lines(10500), kClosing, kGain100, kStreamOn});

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(kPid, 2, kInit2), BridgeStartUp(kPid, 1, kInit1), BridgeStartUp(kPid, 0, kInit0)}},
    {kSuite,
     "BinOrSkip",
     {
         // Binned before the start: 0x3040 = 0x07C7 at 4 x 4, L 2040 on
         // USB 3 (hBlank 2040 - 916 = 1124); (12600000 + 1020) / 2040 =
         // 6176.97: 6176.
         {kPid,
          {Open(), Size(2), Mode(0)},
          {{"start-up",
            {Start(2)},
            Join<Row>({SensorWindow({2040, 92, 3749, 4, 2757, 916, 690, 0x07C7, 904}),
                       Timing({2040, 1124, 904, 214, 20, 20, 36, 3000, 3016, 2, 912, 686}), Clock(56), Lines(6176)}),
            Match::Within}},
          Reader::Legacy2630},
         // Changed while started at 2 x 2: nothing written until the next
         // start, which rewrites the window binned (0x06C3).
         {kPid,
          Started(1),
          {{"bin", {Mode(0)}, {}},
           {"start again",
            {Stop(), Start(1)},
            SensorWindow({2200, 92, 3761, 4, 2757, 1836, 1378, 0x06C3, 1604}),
            Match::Within}},
          Reader::Legacy2630},
         // On USB 2.0, 4 x 4 takes L 2040 skipped or binned; k 84:
         // 6176 lines.
         {kPidUsb2,
          {Open(), Size(2)},
          {{"start-up",
            {Start(2)},
            Join<Row>({SensorWindow({2040, 92, 3749, 4, 2757, 916, 690, 0x03C7, 904})}),
            Match::Within}},
          Reader::Legacy2630},
         // USB 2.0 in full: L 8600 (hBlank 8600 - 3672 = 4928).
         {kPidUsb2,
          {Open(), Size(0)},
          {{"start-up",
            {Start(0)},
            Join<Row>({SensorWindow({8600, 92, 3763, 4, 2759, 3672, 2756, 0x0241, 3012}),
                       Timing({8600, 4928, 3012, 256, 100, 100, 116, 12000, 12016, 4, 3664, 2748})}),
            Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Speed",
     {{kPid,
       Started(1),
       {{"0", {SetSpeed(0)}, Clock(30)},
        {"1", {SetSpeed(1)}, Clock(40)},
        {"2", {SetSpeed(2)}, Clock(48)},
        {"3", {SetSpeed(3)}, Clock(56)}},
       Reader::Legacy2630}}},
    {kSuite,
     "Exposure",
     {
         // Full on USB 3 at speed 3 (L 3900, k 84): 10000 us gives (840000
         // + 1950) / 3900 = 215.
         {kPid, Started(0), {{"10000", {ExpoTime(10000)}, Lines(215)}}, Reader::Legacy2630},
         // 4 x 4 skipped at speed 0 (L 1200, k 45): 2000000 us gives 75000
         // lines, halved to 37500 with L doubled to 2400 and written first;
         // 1000 us keeps L 2400: (45000 + 1200) / 2400 = 19.25: 19. A
         // window write sets L 1200 again: (45000 + 600) / 1200 = 38.
         {kPid,
          Started(2),
          {{"speed 0", {Speed(0)}, Clock(30), Match::Leading},
           {"2000000", {ExpoTime(2000000)}, {{'S', 0x300C, 2400}, {'S', 0x3012, 37500}}},
           {"1000", {ExpoTime(1000)}, Lines(19)},
           {"window", {WriteRoi(0, 0, 0, 0)}, SensorWindow(kWindow2Skip), Match::Within},
           {"1000 again", {ExpoTime(1000)}, Lines(38)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{kPid,
       Started(1),
       {
           {"100", {ExpoGain(100)}, kGain100},
           // 300: v 315, 0x1180 + 78; 345: v 362, 0x1180 + 90; 474: v 497,
           // 0x1180 + 124.
           {"300", {ExpoGain(300)}, Gain(0x11CE, 0x11DA, 0x11FC)},
           // 200: v 210, 0x1080 + 105; 230: v 241, 0x1080 + 120; 316: v
           // 331, 0x1180 + 82.
           {"200", {ExpoGain(200)}, Gain(0x10E9, 0x10F8, 0x11D2)},
       },
       Reader::Legacy2630}}},
    {kSuite, "WindowHook", {{kPid, Started(2), {{"window", {WriteRoi(96, 52, 416, 372)}, kHook}}, Reader::Legacy2630}}},
    {kSuite, "StillSwitch", {StillSwitches(kPid, Join<Row>({kInit0, kGain100}), Join<Row>({kInit1, kGain100}))}},
    {kSuite, "StartUpFailures", {ChipNeverAnswers(kPid, 0x3000)}},
});

// Rows to 2 and columns to 8; at least 192 x 32, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 2, {0, 0, 0, 0}, {0, 0, 912, 686}},
                                       {kPid, 2, {50, 7, 100, 15}, {48, 6, 240, 38}},
                                       {kPid, 2, {800, 670, 900, 685}, {712, 654, 904, 686}},
                                   }}});

}  // namespace e3cmos10070kpa_writes_test
}  // namespace vantrel::test::cases
