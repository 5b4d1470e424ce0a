// The requests of UCMOS08000KPC, UCMOS09120KPB, UCMOS09850KPC and
// UCMOS11670KPC (bridge-chip cameras of the 0x0577 sensor on one row, each
// in full, binned 2 x 2 and 4 x 4), read from their documentation apart
// from the models' code (rows as smia_crop_rows.h tells). 16-bit addresses
// and 8-bit values, wider quantities high byte first; exposure, gain and
// line length in the hold 0x0104. Default speed 2, default exposure
// 70,000 us. lines = (t x 168 + L / 2) / L in integers, at least 8; F = H +
// 60 below H + 38 lines, else lines + 22; F past 65000 halved with the
// lines. Line length by index, speed 0/1/2: full 9w + 1440, 6w + 3600, 4w +
// 3600; 2 x 2 9w + 2500, 6w + 2500, 4w + 2500; 4 x 4 10w + 680, 6w + 680,
// 2w + 2500; at least 4600 in full, 3000 binned. The window starts at f x
// X + X0, f x Y + Y0 and reads f x (w + 8) by f x (h + 8).
#include "support/smia_crop_rows.h"

namespace vantrel::test::cases {
namespace ucmos08000kpc_writes_test {

using shutterframe::BridgeStartUp;
using shutterframe::ChipNeverAnswers;
using shutterframe::Format;
using shutterframe::kStopped;
using shutterframe::kStreamOn;
using shutterframe::StillSwitches;
using namespace smiacrop;  // NOLINT: the shared rows

constexpr uint16_t k08000 = 0x13A5, k09120 = 0x13A6, k09850 = 0x137E, k11670 = 0x137F;
const char kSuite[] = "Ucmos08000kpcWrites";

// UCMOS08000KPC in full, 3264 x 2448: (392, 294), 392 + 3264 + 7 = 3663,
// 294 + 2448 + 7 = 2749. L = 4 x 3264 + 3600 = 16656; (11,760,000 + 8328)
// / 16656 = 706, below 2448 + 38: F 2508.
const Rows k08000Init0 = FixedInit(3264, 2448, 0, Window(392, 294, 3663, 2749, 3264, 2448), 16656, 706, 2508);
// 2 x 2, 1600 x 1200: binned windows start further in, (2 x 0 + 424, 2 x 0
// + 318); 424 + 2 x 1608 - 1 = 3639, 318 + 2 x 1208 - 1 = 2733. L = 4 x
// 1600 + 2500 = 8900; 11,764,450 / 8900 = 1321, past 1238: F 1343.
const Rows k08000Init1 = FixedInit(1600, 1200, 1, Window(424, 318, 3639, 2733, 1600, 1200), 8900, 1321, 1343);
// 4 x 4, 800 x 600: (424, 318), 424 + 4 x 808 - 1 = 3655, 318 + 4 x 608 - 1
// = 2749. L = 2 x 800 + 2500 = 4100; 11,762,050 / 4100 = 2868; F 2890.
const Rows k08000Init2 = FixedInit(800, 600, 2, Window(424, 318, 3655, 2749, 800, 600), 4100, 2868, 2890);
// UCMOS09120KPB in full, 3488 x 2616: (280, 210), 280 + 3488 + 7 = 3775,
// 210 + 2616 + 7 = 2833. L = 4 x 3488 + 3600 = 17552; 11,768,776 / 17552 =
// 670; F 2676.
const Rows k09120Init0 = FixedInit(3488, 2616, 0, Window(280, 210, 3775, 2833, 3488, 2616), 17552, 670, 2676);
// 2 x 2, 1744 x 1308: (280, 210), 280 + 2 x 1752 - 1 = 3783, 210 + 2 x 1316
// - 1 = 2841. L = 4 x 1744 + 2500 = 9476; 11,764,738 / 9476 = 1241, below
// 1346: F 1368.
const Rows k09120Init1 = FixedInit(1744, 1308, 1, Window(280, 210, 3783, 2841, 1744, 1308), 9476, 1241, 1368);
// UCMOS09850KPC at 4 x 4, 896 x 684: (232, 144), 232 + 4 x 904 - 1 = 3847,
// 144 + 4 x 692 - 1 = 2911. L = 2 x 896 + 2500 = 4292; 11,762,146 / 4292 =
// 2740; F 2762.
const Rows k09850Init2 = FixedInit(896, 684, 2, Window(232, 144, 3847, 2911, 896, 684), 4292, 2740, 2762);
// UCMOS11670KPC in full, 3840 x 3040: (104, 0), 104 + 3840 + 7 = 3951,
// 3047. L = 4 x 3840 + 3600 = 18960; 11,769,480 / 18960 = 620; F 3100.
const Rows k11670Init0 = FixedInit(3840, 3040, 0, Window(104, 0, 3951, 3047, 3840, 3040), 18960, 620, 3100);
// 4 x 4, 960 x 758: (104, 0), 104 + 4 x 968 - 1 = 3975, 4 x 766 - 1 = 3063.
// L = 2 x 960 + 2500 = 4420; 11,762,210 / 4420 = 2661; F 2683.
const Rows k11670Init2 = FixedInit(960, 758, 2, Window(104, 0, 3975, 3063, 960, 758), 4420, 2661, 2683);

// The window hook on UCMOS09850KPC at 2 x 2 with {96, 52, 416, 372}: 320 x
// 320 at 2 x 96 + 232 = 424, 2 x 52 + 144 = 248; 424 + 2 x 328 - 1 = 1079,
// 248 + 655 = 903. L = 4 x 320 + 2500 = 3780; 11,761,890 / 3780 = 3111, F
// 3133. The gain, streaming on, step 3.
const Rows k09850Hook =
    Join<Row>({kStopped, Format(320, 320), Bridge(9), kChipRead, kLists, kReadout[1],
               Window(424, 248, 1079, 903, 320, 320), Line(3780), Expo(3111, 3133), Gain(0), kStreamingOn, kStreamOn});

Camera On(uint16_t pid, int64_t res, std::vector<Check> checks) {
  return {pid, Started(res), std::move(checks), Reader::Legacy2630};
}

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(k08000, 0, k08000Init0), BridgeStartUp(k08000, 1, k08000Init1),
      BridgeStartUp(k08000, 2, k08000Init2), BridgeStartUp(k09120, 0, k09120Init0),
      BridgeStartUp(k09120, 1, k09120Init1), BridgeStartUp(k09850, 2, k09850Init2),
      BridgeStartUp(k11670, 0, k11670Init0), BridgeStartUp(k11670, 2, k11670Init2)}},
    {kSuite,
     "Speed",
     {
         // 2 x 2 on UCMOS09850KPC (w 1792): 9w + 2500 = 18628, 6w + 2500 =
         // 13252, 4w + 2500 = 9668; speed 5 as speed 2.
         On(k09850, 1,
            {{"0", {SetSpeed(0)}, Line(18628)},
             {"1", {SetSpeed(1)}, Line(13252)},
             {"2", {SetSpeed(2)}, Line(9668)},
             {"5", {SetSpeed(5)}, Line(9668)}}),
         // Full on UCMOS08000KPC (w 3264): 9w + 1440 = 30816, 6w + 3600 =
         // 23184.
         On(k08000, 0, {{"0", {SetSpeed(0)}, Line(30816)}, {"1", {SetSpeed(1)}, Line(23184)}}),
         // 4 x 4 on UCMOS11670KPC (w 960): 10w + 680 = 10280, 6w + 680 =
         // 6440.
         On(k11670, 2, {{"0", {SetSpeed(0)}, Line(10280)}, {"1", {SetSpeed(1)}, Line(6440)}}),
     }},
    {kSuite,
     "Exposure",
     {
         // UCMOS09850KPC at 4 x 4, speed 2 (L 4292, H 684): 200 us gives
         // 35,746 / 4292 = 8 lines, F 744; 2 s gives 336,002,146 / 4292 =
         // 78285 lines, F 78307 halved once: 39153 and 39142, shift 1.
         On(k09850, 2,
            {{"200", {ExpoTime(200)}, Expo(8, 744)}, {"2000000", {ExpoTime(2000000)}, Expo(39142, 39153, 1)}}),
         // Full at speed 1 (L 6 x 3584 + 3600 = 25104): 1 s gives
         // 168,012,552 / 25104 = 6692 lines, past 2748 + 38: F 6714.
         On(k09850, 0, {{"speed 1", {SetSpeed(1)}, Line(25104)}, {"1000000", {ExpoTime(1000000)}, Expo(6692, 6714)}}),
     }},
    {kSuite,
     "Gain",
     {On(k09120, 2,
         // trunc((1 - 100 / g) x 1024): 0, 512, 768.
         {{"100", {ExpoGain(100)}, Gain(0)},
          {"200", {ExpoGain(200)}, Gain(512)},
          {"400", {ExpoGain(400)}, Gain(768)}})}},
    {kSuite,
     "WindowHook",
     {
         On(k09850, 1, {{"window", {WriteRoi(96, 52, 416, 372)}, k09850Hook}}),
         // The same window on UCMOS08000KPC at 4 x 4: 4 x 96 + 424 = 808, 4 x
         // 52 + 318 = 526; 808 + 4 x 328 - 1 = 2119, 526 + 1311 = 1837.
         On(k08000, 2,
            {{"window", {WriteRoi(96, 52, 416, 372)}, Window(808, 526, 2119, 1837, 320, 320), Match::Within}}),
         // In full on UCMOS11670KPC: 96 + 104 = 200, 52; 200 + 327 = 527,
         // 52 + 327 = 379.
         On(k11670, 0, {{"window", {WriteRoi(96, 52, 416, 372)}, Window(200, 52, 527, 379, 320, 320), Match::Within}}),
         SilentHook(k08000, 2, 96, 52, 416, 372),
         SilentHook(k09120, 1, 96, 52, 416, 372),
         SilentHook(k09850, 2, 96, 52, 416, 372),
         SilentHook(k11670, 0, 96, 52, 416, 372),
     }},
    {kSuite,
     "StillSwitch",
     {StillSwitches(k09120, Join<Row>({k09120Init0, Gain(0)}), Join<Row>({k09120Init1, Gain(0)}))}},
    {kSuite,
     "BeforeTheFirstWindow",
     // UCMOS11670KPC opened but not started has no window yet: speed 2 gives
     // 4 x 0 + 3600, raised to 4600, and 200 us (35,900 / 4600 = 7 lines)
     // 8 lines in a frame of 0 + 60.
     {{k11670,
       {Open(), Size(0)},
       {{"speed", {SetSpeed(2)}, Line(4600)}, {"exposure", {ExpoTime(200)}, Expo(8, 60)}},
       Reader::Legacy2630}}},
    {kSuite, "StartUpFailures", {ChipNeverAnswers(k08000, 0x0017), ChipNeverAnswers(k11670, 0x0017)}},
});

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge; all zeros the whole resolution.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {k09850, 1, {0, 0, 0, 0}, {0, 0, 1792, 1374}},
                                       {k09850, 0, {10, 5, 100, 20}, {8, 4, 328, 36}},
                                       {k11670, 2, {900, 750, 958, 757}, {640, 726, 960, 758}},
                                   }}});

}  // namespace ucmos08000kpc_writes_test
}  // namespace vantrel::test::cases
