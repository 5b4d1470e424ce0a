// The requests of E3CMOS08480KPA, E3CMOS10070KPB and E3CMOS11670KPB, read
// from their documentation apart from the models' code: one SMIA sensor
// (identifier 0x0577, high byte in 0x0016, low in 0x0017) read from
// (360, 244), (192, 144) and (104, 0) of its field, binned by 2 at index 1
// and by 4 at index 2. 16-bit addresses and 8-bit values, wider quantities
// high byte first; exposure, gain and line length in the hold 0x0104. The
// default speed is 2, the default exposure 70,000 us.
// lines = trunc(t x P / L), P 420 on USB 3 (168 on USB 2.0), at least 8;
// F = H + 60 below H + 38 lines, else lines + 22; halved past 65000.
#include "support/smia_crop_rows.h"

namespace vantrel::test::cases {
namespace e3cmos08480kpa_writes_test {

using shutterframe::BridgeStartUp;
using shutterframe::Format;
using shutterframe::kStopped;
using shutterframe::kStreamOn;
using shutterframe::kTimeout;
using shutterframe::StillSwitches;
using namespace smiacrop;  // NOLINT: the shared rows

constexpr uint16_t k8480 = 0x13A3, k8480Usb2 = 0x13A4;    // E3CMOS08480KPA
constexpr uint16_t k10070 = 0x1394, k10070Usb2 = 0x1395;  // E3CMOS10070KPB
constexpr uint16_t k11670 = 0x13AB, k11670Usb2 = 0x13AC;  // E3CMOS11670KPB
const char kSuite[] = "E3cmos08480kpaWrites";

// The start-up: format, step 2, the bridge, the identifier, the lists, the
// mode table, the window at 0, 0 with the line of speed 2 and the exposure
// again, streaming on.
Rows Init(uint16_t mode, uint16_t w, uint16_t h, int res, const Rows& window, const Rows& speed) {
  return Join<Row>({Format(w, h), Bridge(mode), kChipRead, kLists, kReadout[res], window, speed, kStreamingOn});
}

// E3CMOS08480KPA on USB 3 in full, 3328 x 2548: 360, 244, 360 + 3336 - 1 =
// 3695, 244 + 2556 - 1 = 2799. L = 4 x 3328 + 2640 = 15952; 70000 x 420 /
// 15952 = 1843.0: 1843, below 2548 + 38: F = 2608.
const Rows k8480Init0 =
    Init(3, 3328, 2548, 0, Window(360, 244, 3695, 2799, 3328, 2548), Join<Row>({Line(15952), Expo(1843, 2608)}));
// 2 x 2, 1664 x 1272: 360, 244, 360 + 2 x 1672 - 1 = 3703, 244 + 2 x 1280
// - 1 = 2803. L = 2 x 1664 + 2280 = 5608; 29400000 / 5608 = 5242.5: 5242,
// not below 1310: F = 5264.
const Rows k8480Init1 =
    Init(3, 1664, 1272, 1, Window(360, 244, 3703, 2803, 1664, 1272), Join<Row>({Line(5608), Expo(5242, 5264)}));
// On USB 2.0, mode 9; 2 x 2 at speed 2: L = 4 x 1664 + 2500 = 9156; 70000 x
// 168 / 9156 = 1284.4: 1284, below 1310: F = 1332.
const Rows k8480Init1Usb2 =
    Init(9, 1664, 1272, 1, Window(360, 244, 3703, 2803, 1664, 1272), Join<Row>({Line(9156), Expo(1284, 1332)}));
// E3CMOS10070KPB at 4 x 4, 912 x 686: 192, 144, 192 + 4 x 920 - 1 = 3871,
// 144 + 4 x 694 - 1 = 2919. L = 2 x 912 + 2280 = 4104; 29400000 / 4104 =
// 7163.7: 7163, F 7185.
const Rows k10070Init2 =
    Init(3, 912, 686, 2, Window(192, 144, 3871, 2919, 912, 686), Join<Row>({Line(4104), Expo(7163, 7185)}));
// 2 x 2, 1832 x 1374: 192, 144, 192 + 2 x 1840 - 1 = 3871, 144 + 2 x 1382
// - 1 = 2907. L = 2 x 1832 + 2280 = 5944; 29400000 / 5944 = 4946.2: 4946,
// F 4968.
const Rows k10070Init1 =
    Init(3, 1832, 1374, 1, Window(192, 144, 3871, 2907, 1832, 1374), Join<Row>({Line(5944), Expo(4946, 4968)}));
// On USB 2.0 at 2 x 2: L = 4 x 1832 + 2500 = 9828; 11760000 / 9828 =
// 1196.6: 1196, below 1412: F = 1434.
const Rows k10070Init1Usb2 =
    Init(9, 1832, 1374, 1, Window(192, 144, 3871, 2907, 1832, 1374), Join<Row>({Line(9828), Expo(1196, 1434)}));
// E3CMOS11670KPB at 4 x 4, 960 x 758: 104, 0, 104 + 4 x 968 - 1 = 3975,
// 4 x 766 - 1 = 3063. L = 2 x 960 + 2280 = 4200: 7000 lines, F 7022.
const Rows k11670Init2 =
    Init(3, 960, 758, 2, Window(104, 0, 3975, 3063, 960, 758), Join<Row>({Line(4200), Expo(7000, 7022)}));
// 2 x 2, 1920 x 1516: 104, 0, 104 + 2 x 1928 - 1 = 3959, 2 x 1524 - 1 =
// 3047. L = 2 x 1920 + 2280 = 6120; 29400000 / 6120 = 4803.9: 4803, F 4825.
const Rows k11670Init1 =
    Init(3, 1920, 1516, 1, Window(104, 0, 3959, 3047, 1920, 1516), Join<Row>({Line(6120), Expo(4803, 4825)}));
// On USB 2.0 at 4 x 4: L = 2 x 960 + 2500 = 4420; 11760000 / 4420 = 2660.6:
// 2660, F 2682.
const Rows k11670Init2Usb2 =
    Init(9, 960, 758, 2, Window(104, 0, 3975, 3063, 960, 758), Join<Row>({Line(4420), Expo(2660, 2682)}));

// The window hook on E3CMOS11670KPB at 4 x 4 with {96, 52, 416, 372}: 320
// x 320 at 4 x 96 + 104 = 488, 4 x 52 = 208; 488 + 4 x 328 - 1 = 1799, 208
// + 1311 = 1519. L = 2 x 320 + 2280 = 2920, raised to 3000; 29400000 /
// 3000 = 9800, F 9822. The gain, streaming on, step 3.
const Rows k11670Hook = Join<Row>({kStopped, Format(320, 320), Bridge(3), kChipRead, kLists, kReadout[2],
                                   Window(488, 208, 1799, 1519, 320, 320), Line(3000), Expo(9800, 9822), kGain100,
                                   kStreamingOn, kStreamOn});
// On E3CMOS08480KPA at 2 x 2 with {96, 52, 576, 424}: 480 x 372 at 2 x 96 +
// 360 = 552, 2 x 52 + 244 = 348; 552 + 2 x 488 - 1 = 1527, 348 + 2 x 380
// - 1 = 1107.
const Rows k8480HookWindow = Window(552, 348, 1527, 1107, 480, 372);

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(k8480, 1, k8480Init1), BridgeStartUp(k8480Usb2, 1, k8480Init1Usb2),
      BridgeStartUp(k10070, 2, k10070Init2), BridgeStartUp(k10070, 1, k10070Init1),
      BridgeStartUp(k10070Usb2, 1, k10070Init1Usb2), BridgeStartUp(k11670, 2, k11670Init2),
      BridgeStartUp(k11670, 1, k11670Init1), BridgeStartUp(k11670Usb2, 2, k11670Init2Usb2)}},
    {kSuite,
     "Speed",
     {
         // USB 3 at 2 x 2 (w 1664): 6w + 680 = 10664, 4w + 520 = 7176, 2w
         // + 2280 = 5608, and past 2 the same.
         {k8480,
          Started(1),
          {{"0", {SetSpeed(0)}, Line(10664)}, {"1", {SetSpeed(1)}, Line(7176)}, {"2", {SetSpeed(2)}, Line(5608)}},
          Reader::Legacy2630},
         // USB 2.0 at 2 x 2: 2w + 2280 = 5608 twice, then 4w + 2500 = 9156,
         // the longest.
         {k8480Usb2,
          Started(1),
          {{"0", {SetSpeed(0)}, Line(5608)}, {"1", {SetSpeed(1)}, Line(5608)}, {"2", {SetSpeed(2)}, Line(9156)}},
          Reader::Legacy2630},
         // USB 2.0 at 4 x 4 (w 960): 10w + 680 = 10280, 6w + 680 = 6440.
         {k11670Usb2,
          Started(2),
          {{"0", {SetSpeed(0)}, Line(10280)}, {"1", {SetSpeed(1)}, Line(6440)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Exposure",
     {
         // USB 2.0 at 2 x 2, speed 2 (L 9156): 100 us gives 1 line, raised
         // to 8; F = 1272 + 60 = 1332.
         {k8480Usb2, Started(1), {{"100", {ExpoTime(100)}, Expo(8, 1332)}}, Reader::Legacy2630},
         // USB 3 at 2 x 2, speed 0 (L 10664): 2 s gives 840000000 / 10664 =
         // 78769.7: 78769 lines, F 78791 halved once: 39395, lines 39384,
         // n = 1.
         {k8480,
          Started(1),
          {{"speed 0", {SetSpeed(0)}, Line(10664)},
           {"2000000", {ExpoTime(2000000)}, Expo(39384, 39395, 1)},
           // 30000 us: 12600000 / 10664 = 1181.5: 1181, below 1310: F 1332.
           {"30000", {ExpoTime(30000)}, Expo(1181, 1332)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{k10070,
       Started(2),
       {
           {"100", {ExpoGain(100)}, kGain100},
           // trunc((1 - 100 / 200) x 1024) = 512; 5000: 1003 = 0x3EB.
           {"200", {ExpoGain(200)}, Gain(512)},
           {"5000", {ExpoGain(5000)}, Gain(1003)},
       },
       Reader::Legacy2630}}},
    {kSuite,
     "WindowHook",
     {
         {k11670, Started(2), {{"window", {WriteRoi(96, 52, 416, 372)}, k11670Hook}}, Reader::Legacy2630},
         {k8480,
          Started(1),
          {{"window", {WriteRoi(96, 52, 576, 424)}, k8480HookWindow, Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "SilentSensorInTheHookResumesTheStream",
     {SilentHook(k8480, 1, 96, 52, 576, 424), SilentHook(k10070, 2, 96, 52, 416, 372),
      SilentHook(k11670Usb2, 2, 96, 52, 416, 372)}},
    {kSuite,
     "StillSwitch",
     {StillSwitches(k8480, Join<Row>({k8480Init0, kGain100}), Join<Row>({k8480Init1, kGain100}))}},
    {kSuite,
     "StartUpFailures",
     {
         // The high byte's register never answers: each round still reads
         // the low one; the time-out after the last pair.
         {k8480,
          {Open(), Size(1), FailWrites(0x0016, 400)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'Q', 0x0016, 0}, {'Q', 0x0017, 0}}, Match::Ending}},
          Reader::Legacy2630},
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
                                       {k8480, 0, {100, 11, 300, 41}, {96, 10, 416, 42}},
                                       {k8480, 0, {3200, 0, 3328, 100}, {3008, 0, 3328, 100}},
                                       {k10070, 2, {0, 0, 0, 0}, {0, 0, 912, 686}},
                                       {k11670, 2, {900, 750, 950, 757}, {632, 726, 952, 758}},
                                   }}});

}  // namespace e3cmos08480kpa_writes_test
}  // namespace vantrel::test::cases
