// The requests of E3CMOS08480KPB, E3CMOS10070KPC, E3CMOS11670KPC (a USB 3
// row and a USB 2.0 row each), UCMOS09850KPB and UCMOS11670KPB (one row
// each), read from their documentation apart from the models' code (rows as
// smia_crop_rows.h tells): the SMIA sensor of identifier 0x0577 (high byte
// in 0x0016, low in 0x0017) read from (360, 244), (192, 144), (104, 0),
// (232, 144) and (104, 0) of its field, binned by f = 2 at index 1 and f = 4
// at index 2. The window reads w + 8 x h + 8, f times that on the sensor:
// XS = f x X + X0, XE = XS + f x (w + 8) - 1 (rows alike). The default
// speed is 2, the default exposure 70,000 us, the default gain 100 %.
// The three cameras of two rows: lines = trunc(t x k / L), k 420 on USB 3
// and 168 on USB 2.0, 0x275A = 3 on USB 3 and 9 on USB 2.0. The two of one
// row: lines = (t x 168 + L / 2) / L (rounded), 0x275A = 9. All: at least 8
// lines; F = H + 60 below H + 38 lines, else lines + 22; F past 65000
// halved with the lines, the halvings in 0x3100 and 0x3210.
#include "support/smia_crop_rows.h"

namespace vantrel::test::cases {
namespace e3cmos08480kpb_writes_test {

using shutterframe::BridgeStartUp;
using shutterframe::Format;
using shutterframe::kStopped;
using shutterframe::kStreamOn;
using shutterframe::kTimeout;
using shutterframe::StillSwitches;
using namespace smiacrop;  // NOLINT: the shared rows

constexpr uint16_t k8480 = 0x13A1, k8480Usb2 = 0x13A2;    // E3CMOS08480KPB
constexpr uint16_t k10070 = 0x139B, k10070Usb2 = 0x139C;  // E3CMOS10070KPC
constexpr uint16_t k11670 = 0x1390, k11670Usb2 = 0x1391;  // E3CMOS11670KPC
constexpr uint16_t k09850 = 0x1349;                       // UCMOS09850KPB
constexpr uint16_t k11670One = 0x134A;                    // UCMOS11670KPB
const char kSuite[] = "E3cmos08480kpbWrites";

// The start-up: format, step 2, the bridge's 70 pairs, the identifier, the
// clock, B and format tables, the mode table of the index, the window at
// 0, 0 with its 11 bridge pairs, the line of speed 2 and the exposure
// again, streaming on.
Rows Init(uint16_t mode, uint16_t w, uint16_t h, int res, const Rows& window, uint16_t line, uint32_t lines,
          uint32_t frame) {
  return Join<Row>({Format(w, h), Bridge(mode), kChipRead, kLists, kReadout[res], window, Line(line),
                    Expo(lines, frame), kStreamingOn});
}

// E3CMOS08480KPB on USB 3 in full, 3328 x 2548: 360, 244, 360 + 3336 - 1 =
// 3695, 244 + 2556 - 1 = 2799. L = 4 x 3328 + 2640 = 15952; 29,400,000 /
// 15952 = 1843.03: 1843, below 2586: F = 2608.
const Rows k8480Init0 = Init(3, 3328, 2548, 0, Window(360, 244, 3695, 2799, 3328, 2548), 15952, 1843, 2608);
// 2 x 2 (mode table 1), 1664 x 1272: 360, 244, 360 + 2 x 1672 - 1 = 3703,
// 244 + 2 x 1280 - 1 = 2803. L = 2 x 1664 + 2280 = 5608; 29,400,000 / 5608
// = 5242.5: 5242, not below 1310: F = 5264.
const Rows k8480Init1 = Init(3, 1664, 1272, 1, Window(360, 244, 3703, 2803, 1664, 1272), 5608, 5242, 5264);
// On USB 2.0 at 2 x 2: L = 4 x 1664 + 2500 = 9156; 11,760,000 / 9156 =
// 1284.4: 1284, below 1310: F = 1332.
const Rows k8480Init1Usb2 = Init(9, 1664, 1272, 1, Window(360, 244, 3703, 2803, 1664, 1272), 9156, 1284, 1332);
// E3CMOS10070KPC on USB 3 at 4 x 4, 912 x 686: 192, 144, 192 + 4 x 920 - 1
// = 3871, 144 + 4 x 694 - 1 = 2919. L = 2 x 912 + 2280 = 4104; 29,400,000 /
// 4104 = 7163.7: 7163, F 7185.
const Rows k10070Init2 = Init(3, 912, 686, 2, Window(192, 144, 3871, 2919, 912, 686), 4104, 7163, 7185);
// On USB 2.0 at 4 x 4: L = 2 x 912 + 2500 = 4324; 11,760,000 / 4324 =
// 2719.7: 2719, F 2741.
const Rows k10070Init2Usb2 = Init(9, 912, 686, 2, Window(192, 144, 3871, 2919, 912, 686), 4324, 2719, 2741);
// E3CMOS11670KPC on USB 3 at 2 x 2, 1920 x 1516: 104, 0, 104 + 2 x 1928 -
// 1 = 3959, 2 x 1524 - 1 = 3047. L = 2 x 1920 + 2280 = 6120; 29,400,000 /
// 6120 = 4803.9: 4803, F 4825.
const Rows k11670Init1 = Init(3, 1920, 1516, 1, Window(104, 0, 3959, 3047, 1920, 1516), 6120, 4803, 4825);
// On USB 2.0 at 4 x 4, 960 x 758: 104, 0, 104 + 4 x 968 - 1 = 3975, 4 x 766
// - 1 = 3063. L = 2 x 960 + 2500 = 4420; 11,760,000 / 4420 = 2660.6
// truncated: 2660, F 2682.
const Rows k11670Init2Usb2 = Init(9, 960, 758, 2, Window(104, 0, 3975, 3063, 960, 758), 4420, 2660, 2682);
// UCMOS11670KPB, the same window and line: (11,760,000 + 2210) / 4420 =
// 2661.1, rounded: 2661, F 2683.
const Rows k11670OneInit2 = Init(9, 960, 758, 2, Window(104, 0, 3975, 3063, 960, 758), 4420, 2661, 2683);
// UCMOS09850KPB at 4 x 4, 896 x 684: 232, 144, 232 + 4 x 904 - 1 = 3847,
// 144 + 4 x 692 - 1 = 2911. L = 2 x 896 + 2500 = 4292; 11,762,146 / 4292 =
// 2740.5: 2740, F 2762.
const Rows k09850Init2 = Init(9, 896, 684, 2, Window(232, 144, 3847, 2911, 896, 684), 4292, 2740, 2762);
// 2 x 2, 1792 x 1374: 232, 144, 232 + 2 x 1800 - 1 = 3831, 144 + 2 x 1382
// - 1 = 2907. L = 4 x 1792 + 2500 = 9668; 11,764,834 / 9668 = 1216.9: 1216,
// below 1412: F = 1434.
const Rows k09850Init1 = Init(9, 1792, 1374, 1, Window(232, 144, 3831, 2907, 1792, 1374), 9668, 1216, 1434);
// In full, 3584 x 2748: 232, 144, 232 + 3592 - 1 = 3823, 144 + 2756 - 1 =
// 2899. L = 4 x 3584 + 3600 = 17936; 11,768,968 / 17936 = 656.2: 656,
// below 2786: F = 2808.
const Rows k09850Init0 = Init(9, 3584, 2748, 0, Window(232, 144, 3823, 2899, 3584, 2748), 17936, 656, 2808);

// The window hook on E3CMOS10070KPC, USB 3, 2 x 2 with {96, 52, 416, 372}:
// 320 x 320 at 2 x 96 + 192 = 384, 2 x 52 + 144 = 248 (the rectangle's own
// left, not counted from the right); 384 + 2 x 328 - 1 = 1039, 248 + 655 =
// 903. L = 2 x 320 + 2280 = 2920, raised to 3000; 29,400,000 / 3000 = 9800,
// F 9822. The gain, streaming on, step 3.
const Rows k10070Hook =
    Join<Row>({kStopped, Format(320, 320), Bridge(3), kChipRead, kLists, kReadout[1],
               Window(384, 248, 1039, 903, 320, 320), Line(3000), Expo(9800, 9822), kGain100, kStreamingOn, kStreamOn});
// On UCMOS09850KPB at 4 x 4 with {96, 52, 416, 372}: 4 x 96 + 232 = 616, 4
// x 52 + 144 = 352; 616 + 4 x 328 - 1 = 1927, 352 + 1311 = 1663. L = 2 x
// 320 + 2500 = 3140; (11,760,000 + 1570) / 3140 = 3745.7: 3745, F 3767.
const Rows k09850Hook = Join<Row>({kStopped, Format(320, 320), Bridge(9), kChipRead, kLists, kReadout[2],
                                   Window(616, 352, 1927, 1663, 320, 320), Line(3140), Expo(3745, 3767), kGain100,
                                   kStreamingOn, kStreamOn});

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(k8480, 1, k8480Init1), BridgeStartUp(k8480Usb2, 1, k8480Init1Usb2),
      BridgeStartUp(k10070, 2, k10070Init2), BridgeStartUp(k10070Usb2, 2, k10070Init2Usb2),
      BridgeStartUp(k11670, 1, k11670Init1), BridgeStartUp(k11670Usb2, 2, k11670Init2Usb2),
      BridgeStartUp(k11670One, 2, k11670OneInit2), BridgeStartUp(k09850, 2, k09850Init2),
      BridgeStartUp(k09850, 1, k09850Init1)}},
    {kSuite,
     "Speed",
     {
         // USB 3 at 4 x 4 (w 912): 6w + 680 = 6152, 4w + 520 = 4168, 2w +
         // 2280 = 4104, and past 2 the same.
         {k10070,
          Started(2),
          {{"0", {SetSpeed(0)}, Line(6152)},
           {"1", {SetSpeed(1)}, Line(4168)},
           {"2", {SetSpeed(2)}, Line(4104)},
           {"3", {SetSpeed(3)}, Line(4104)}},
          Reader::Legacy2630},
         // USB 2.0 at 4 x 4: 10w + 680 = 9800, 6w + 680 = 6152, 2w + 2500 =
         // 4324.
         {k10070Usb2,
          Started(2),
          {{"0", {SetSpeed(0)}, Line(9800)}, {"1", {SetSpeed(1)}, Line(6152)}, {"2", {SetSpeed(2)}, Line(4324)}},
          Reader::Legacy2630},
         // USB 3 in full (w 3328): 9w + 1440 = 31392, 6w + 960 = 20928.
         {k8480,
          Started(0),
          {{"0", {SetSpeed(0)}, Line(31392)}, {"1", {SetSpeed(1)}, Line(20928)}},
          Reader::Legacy2630},
         // One row, 2 x 2 (w 1792): 9w + 2500 = 18628, 6w + 2500 = 13252,
         // 4w + 2500 = 9668.
         {k09850,
          Started(1),
          {{"0", {SetSpeed(0)}, Line(18628)}, {"1", {SetSpeed(1)}, Line(13252)}, {"2", {SetSpeed(2)}, Line(9668)}},
          Reader::Legacy2630},
         // A window of 320 in full on USB 3: 4 x 320 + 2640 = 3920 and 9 x
         // 320 + 1440 = 4320, both raised to 4600.
         {k11670,
          Started(0),
          {{"window", {WriteRoi(0, 0, 320, 32)}, Line(4600), Match::Within},
           {"2", {SetSpeed(2)}, Line(4600)},
           {"0", {SetSpeed(0)}, Line(4600)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Exposure",
     {
         // USB 2.0 at 2 x 2, speed 2 (L 9156): 100 us gives 1 line, raised
         // to 8; F = 1272 + 60 = 1332.
         {k8480Usb2, Started(1), {{"100", {ExpoTime(100)}, Expo(8, 1332)}}, Reader::Legacy2630},
         // One row at 4 x 4 (L 4420): 100 us gives (16,800 + 2210) / 4420 =
         // 4, raised to 8; F = 758 + 60 = 818. 2 s: (336,000,000 + 2210) /
         // 4420 = 76018.6: 76018 (76018.1 rounded); F 76040 halved once:
         // 38020, lines 38009, 1 halving.
         {k11670One,
          Started(2),
          {{"100", {ExpoTime(100)}, Expo(8, 818)}, {"2000000", {ExpoTime(2000000)}, Expo(38009, 38020, 1)}},
          Reader::Legacy2630},
         // USB 3 at 2 x 2 in a window of 320 x 32 (L 3000): 2 s gives
         // 840,000,000 / 3000 = 280000 lines, F 280022: halved three times
         // to 35002, the lines to 35000. 5000 us: 2,100,000 / 3000 = 700, not
         // below 32 + 38: F 722.
         {k11670,
          Started(1),
          {{"window", {WriteRoi(0, 0, 320, 32)}, Line(3000), Match::Within},
           {"2000000", {ExpoTime(2000000)}, Expo(35000, 35002, 3)},
           {"5000", {ExpoTime(5000)}, Expo(700, 722)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{k09850,
       Started(2),
       {
           {"100", {ExpoGain(100)}, kGain100},
           // trunc((1 - 100 / 150) x 1024) = 341 = 0x155; 200: 512; 5000:
           // 1003 = 0x3EB.
           {"150", {ExpoGain(150)}, Gain(341)},
           {"200", {ExpoGain(200)}, Gain(512)},
           {"5000", {ExpoGain(5000)}, Gain(1003)},
       },
       Reader::Legacy2630}}},
    {kSuite,
     "WindowHook",
     {
         {k10070, Started(1), {{"window", {WriteRoi(96, 52, 416, 372)}, k10070Hook}}, Reader::Legacy2630},
         {k09850, Started(2), {{"window", {WriteRoi(96, 52, 416, 372)}, k09850Hook}}, Reader::Legacy2630},
     }},
    {kSuite,
     "SilentSensorInTheHookResumesTheStream",
     {SilentHook(k8480, 1, 96, 52, 416, 372), SilentHook(k11670Usb2, 2, 96, 52, 416, 372),
      SilentHook(k11670One, 2, 96, 52, 416, 372)}},
    {kSuite,
     "StillSwitch",
     {StillSwitches(k8480, Join<Row>({k8480Init0, kGain100}), Join<Row>({k8480Init1, kGain100})),
      StillSwitches(k09850, Join<Row>({k09850Init0, kGain100}), Join<Row>({k09850Init1, kGain100}))}},
    {kSuite,
     "StartUpFailures",
     {
         // The low byte's register never answers: the time-out after its
         // last read.
         shutterframe::ChipNeverAnswers(k09850, 0x0017),
         // Both answer, the high byte wrong (0x0677): the time-out after
         // the last pair.
         {k11670,
          {Open(), Size(1), SetRegister(0x0016, 0x06)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'Q', 0x0016, 0}, {'Q', 0x0017, 0}}, Match::Ending}},
          Reader::Legacy2630},
     }},
});

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge; all zero the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       // Left 3 down to 0, right 50 up to
                                       // 56, then 320; bottom 41 to 42.
                                       {k8480, 0, {3, 10, 50, 41}, {0, 10, 320, 42}},
                                       // Near the right edge: 848 to 896,
                                       // then left = 896 - 320.
                                       {k09850, 2, {850, 600, 890, 683}, {576, 600, 896, 684}},
                                       {k10070, 2, {0, 0, 0, 0}, {0, 0, 912, 686}},
                                       // Rows too few near the lower edge:
                                       // top = 1510 - 32.
                                       {k11670One, 1, {100, 1500, 500, 1510}, {96, 1478, 504, 1510}},
                                   }}});

}  // namespace e3cmos08480kpb_writes_test
}  // namespace vantrel::test::cases
