// The requests of UCMOS08000KPB, UCMOS09120KPA, UCMOS09850KPA and
// UCMOS11670KPA (USB 2.0 bridge-chip cameras of the 0x0577 sensor, each in
// full, binned 2 x 2 and 4 x 4), read from their documentation apart from the
// models' code (rows as smia_crop_rows.h tells). 16-bit addresses and
// 8-bit values, wider quantities high byte first; exposure, gain and line
// length in the hold 0x0104. Default speed 2, default exposure 70,000 us.
// lines = (t x 168 + L / 2) / L in integers (rounded), at least 8; F = H + 60
// below H + 38 lines, else lines + 22; F past 65000 halved with the lines.
// Line length by index, speed 0/1/2: full 9w + 1440, 6w + 3600, 4w + 3600;
// 2 x 2 9w + 2500, 6w + 2500, 4w + 2500; 4 x 4 10w + 680, 6w + 680, 2w +
// 2500; at least 4600 in full, 3000 binned.
#include "support/smia_crop_rows.h"

namespace vantrel::test::cases {
namespace ucmos08000kpb_writes_test {

using shutterframe::BridgeStartUp;
using shutterframe::ChipNeverAnswers;
using shutterframe::Format;
using shutterframe::kStopped;
using shutterframe::kStreamOn;
using shutterframe::StillSwitches;
using namespace smiacrop;  // NOLINT: the shared rows

constexpr uint16_t k08000 = 0x13A7, k09120 = 0x13A8, k09850 = 0x1397, k11670 = 0x1398;
const char kSuite[] = "Ucmos08000kpbWrites";

// UCMOS08000KPB, 4 x 4, 800 x 600: start (424, 318), 424 + 4 x 808 - 1 =
// 3655, 318 + 4 x 608 - 1 = 2749. L = 2 x 800 + 2500 = 4100; (11,760,000 +
// 2050) / 4100 = 2868; F 2890.
const Rows k08000Init2 = FixedInit(800, 600, 2, Window(424, 318, 3655, 2749, 800, 600), 4100, 2868, 2890);
// 2 x 2, 1600 x 1200: (424, 318), 424 + 2 x 1608 - 1 = 3639, 318 + 2 x 1208
// - 1 = 2733. L = 4 x 1600 + 2500 = 8900; 11,764,450 / 8900 = 1321; F 1343.
const Rows k08000Init1 = FixedInit(1600, 1200, 1, Window(424, 318, 3639, 2733, 1600, 1200), 8900, 1321, 1343);
// Full, 3264 x 2448: (392, 294), 392 + 3272 - 1 = 3663, 294 + 2456 - 1 =
// 2749. L = 4 x 3264 + 3600 = 16656; 11,768,328 / 16656 = 706, below 2448 +
// 38: F 2508.
const Rows k08000Init0 = FixedInit(3264, 2448, 0, Window(392, 294, 3663, 2749, 3264, 2448), 16656, 706, 2508);
// UCMOS09120KPA, 4 x 4, 872 x 654: (280, 210), 280 + 4 x 880 - 1 = 3799,
// 210 + 4 x 662 - 1 = 2857. L = 2 x 872 + 2500 = 4244; 11,762,122 / 4244 =
// 2771 (2770.97 rounded up); F 2793.
const Rows k09120Init2 = FixedInit(872, 654, 2, Window(280, 210, 3799, 2857, 872, 654), 4244, 2771, 2793);
// UCMOS09850KPA, 4 x 4, 896 x 684: (232, 144), 232 + 4 x 904 - 1 = 3847,
// 144 + 4 x 692 - 1 = 2911. L = 2 x 896 + 2500 = 4292; 11,762,146 / 4292 =
// 2740; F 2762.
const Rows k09850Init2 = FixedInit(896, 684, 2, Window(232, 144, 3847, 2911, 896, 684), 4292, 2740, 2762);
// UCMOS11670KPA, 4 x 4, 960 x 758: (104, 0), 104 + 4 x 968 - 1 = 3975, 4 x
// 766 - 1 = 3063. L = 2 x 960 + 2500 = 4420; 11,762,210 / 4420 = 2661
// (2660.63 rounded up); F 2683.
const Rows k11670Init2 = FixedInit(960, 758, 2, Window(104, 0, 3975, 3063, 960, 758), 4420, 2661, 2683);

// The window hook on UCMOS08000KPB at 2 x 2 with {96, 52, 416, 372}: 320 x
// 320 at 2 x 96 + 424 = 616, 2 x 52 + 318 = 422; 616 + 2 x 328 - 1 = 1271,
// 422 + 655 = 1077. L = 4 x 320 + 2500 = 3780; 11,761,890 / 3780 = 3111, F
// 3133. The gain, streaming on, step 3.
const Rows kHook =
    Join<Row>({kStopped, Format(320, 320), Bridge(9), kChipRead, kLists, kReadout[1],
               Window(616, 422, 1271, 1077, 320, 320), Line(3780), Expo(3111, 3133), Gain(0), kStreamingOn, kStreamOn});

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(k08000, 2, k08000Init2), BridgeStartUp(k08000, 1, k08000Init1),
      BridgeStartUp(k08000, 0, k08000Init0), BridgeStartUp(k09120, 2, k09120Init2),
      BridgeStartUp(k09850, 2, k09850Init2), BridgeStartUp(k11670, 2, k11670Init2)}},
    {kSuite,
     "Speed",
     {
         // 2 x 2 on UCMOS08000KPB (w 1600): 9w + 2500, 6w + 2500, 4w + 2500.
         {k08000,
          Started(1),
          {{"0", {SetSpeed(0)}, Line(16900)}, {"1", {SetSpeed(1)}, Line(12100)}, {"2", {SetSpeed(2)}, Line(8900)}},
          Reader::Legacy2630},
         // Full (w 3264): 9w + 1440 = 30816, 6w + 3600 = 23184.
         {k08000,
          Started(0),
          {{"0", {SetSpeed(0)}, Line(30816)}, {"1", {SetSpeed(1)}, Line(23184)}},
          Reader::Legacy2630},
         // 4 x 4 on UCMOS11670KPA (w 960): 10w + 680, 6w + 680, 2w + 2500.
         {k11670,
          Started(2),
          {{"0", {SetSpeed(0)}, Line(10280)}, {"1", {SetSpeed(1)}, Line(6440)}, {"2", {SetSpeed(2)}, Line(4420)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Exposure",
     {
         // Full at speed 0 (L 30816): 10,000 us gives (1,680,000 + 15,408)
         // / 30816 = 55 lines, F 2448 + 60; 200 us gives 1, raised to 8.
         {k08000,
          Started(0),
          {{"speed 0", {SetSpeed(0)}, Line(30816)},
           {"10000", {ExpoTime(10000)}, Expo(55, 2508)},
           {"200", {ExpoTime(200)}, Expo(8, 2508)}},
          Reader::Legacy2630},
         // 4 x 4 at speed 2 (L 4100): 2 s gives (336,000,000 + 2050) / 4100
         // = 81951 lines, F 81973 halved once: 40986 and 40975, n = 1.
         {k08000, Started(2), {{"2000000", {ExpoTime(2000000)}, Expo(40975, 40986, 1)}}, Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{k09850,
       Started(2),
       // trunc((1 - 100 / 200) x 1024) = 512; 5000: 1003 = 0x3EB.
       {{"200", {ExpoGain(200)}, Gain(512)}, {"5000", {ExpoGain(5000)}, Gain(1003)}},
       Reader::Legacy2630}}},
    {kSuite,
     "WindowHook",
     {
         {k08000, Started(1), {{"window", {WriteRoi(96, 52, 416, 372)}, kHook}}, Reader::Legacy2630},
         // The same window on UCMOS09120KPA at 2 x 2: 2 x 96 + 280 = 472, 2 x
         // 52 + 210 = 314; 472 + 655 = 1127, 314 + 655 = 969.
         {k09120,
          Started(1),
          {{"window", {WriteRoi(96, 52, 416, 372)}, Window(472, 314, 1127, 969, 320, 320), Match::Within}},
          Reader::Legacy2630},
         // A sensor that never answers in the hook: the stream started again.
         {k11670,
          Started(2),
          {{"window",
            {FailWrites(0x0017, 400), WriteRoi(96, 52, 416, 372)},
            {{'Q', 0x0017, 0}, {'I', 0, 3}},
            Match::Ending}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "StillSwitch",
     {StillSwitches(k08000, Join<Row>({k08000Init0, Gain(0)}), Join<Row>({k08000Init1, Gain(0)}))}},
    {kSuite, "StartUpFailures", {ChipNeverAnswers(k09850, 0x0017), ChipNeverAnswers(k11670, 0x0017)}},
});

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {k08000, 1, {0, 0, 0, 0}, {0, 0, 1600, 1200}},
                                       {k08000, 1, {1590, 1195, 1600, 1199}, {1280, 1168, 1600, 1200}},
                                       {k09120, 2, {50, 7, 100, 15}, {48, 6, 368, 38}},
                                   }}});

}  // namespace ucmos08000kpb_writes_test
}  // namespace vantrel::test::cases
