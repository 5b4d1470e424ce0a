// The requests of E3CMOS11670KPA and of E3CMOS10070KPA's second sensor
// (the same sensor read in a 3664 x 2748 window further inside its field),
// read a second time from their documentation, apart from the models' code
// (rows as shutter_frame_rows.h tells). 16-bit addresses and 8-bit values,
// wider quantities high byte first; exposure, gain and line length in the
// hold 0x0104. The default speed is 2, the default exposure 70,000 us.
// lines = trunc(t x k / L), k 420 on USB 3 (168 on USB 2.0), at least 8;
// F = H + 60 below H + 38 lines, else lines + 22.
#include "support/smia_crop_rows.h"

namespace vantrel::test::cases {
namespace e3cmos11670kpa_writes_test {

using shutterframe::BridgeStartUp;
using shutterframe::ChipNeverAnswers;
using shutterframe::ChipProgram;
using shutterframe::Format;
using shutterframe::kStopped;
using shutterframe::kStreamOn;
using shutterframe::kTimeout;
using shutterframe::StillSwitches;
using namespace smiacrop;  // NOLINT: the shared rows

constexpr uint16_t kCropPid = 0x1377, kCropPidUsb2 = 0x1378;  // E3CMOS10070KPA_R2
constexpr uint16_t kFullPid = 0x1379;                         // E3CMOS11670KPA
const char kSuite[] = "E3cmos11670kpaWrites";

// The clock list (17 pairs), the analogue list (204 pairs: 4 known, 196
// unknown, 4 known), the format list (24 pairs).
const Rows kLists = {
    {'S', 0x0136, 0x18}, {'S', 0x0137, 0x00}, {'S', 0x0301, 0x05}, {'S', 0x0303, 0x02}, {'S', 0x0305, 0x04},
    {'S', 0x0306, 0x01}, {'S', 0x0307, 0x5E}, {'S', 0x0309, 0x0A}, {'S', 0x030B, 0x02}, {'S', 0x030D, 0x04},
    {'S', 0x030E, 0x00}, {'S', 0x030F, 0xEC}, {'S', 0x0310, 0x01}, {'S', 0x0820, 0x0B}, {'S', 0x0821, 0x10},
    {'S', 0x0822, 0x00}, {'S', 0x0823, 0x00}, {'S', 0x3C7E, 0x02}, {'S', 0x3C7F, 0x02}, {'S', 0x38A8, 0x1F},
    {'S', 0x38A9, 0xFF}, {'U', 0, 0},         {'S', 0x3E35, 0x01}, {'S', 0x3F4A, 0x03}, {'S', 0x3F4B, 0xBF},
    {'S', 0x3F26, 0x00}, {'S', 0x3030, 0x01}, {'S', 0x3032, 0x00}, {'S', 0x3033, 0x00}, {'S', 0x0112, 0x0A},
    {'S', 0x0113, 0x0A}, {'S', 0x0114, 0x03}, {'S', 0x00E3, 0x00}, {'S', 0x00E4, 0x00}, {'S', 0x00E5, 0x01},
    {'S', 0x00FC, 0x0A}, {'S', 0x00FD, 0x0A}, {'S', 0x00FE, 0x0A}, {'S', 0x00FF, 0x0A}, {'S', 0xE013, 0x00},
    {'S', 0x0220, 0x00}, {'S', 0x0221, 0x11}, {'S', 0x3140, 0x02}, {'S', 0x3241, 0x11}, {'S', 0x3E10, 0x00},
    {'S', 0x3E11, 0x00}, {'S', 0x3F0D, 0x00}, {'S', 0x3E20, 0x01}, {'S', 0x3E37, 0x00}, {'S', 0x3F50, 0x00}};
// The start-up: format, step 2, the 70-pair program (0x275A = 3 on USB 3),
// the identifier, the lists, the readout mode, the window at offset 0, the
// line of speed 2 and the exposure again, streaming on.
Rows Init(uint16_t mode, uint16_t w, uint16_t h, int res, const Rows& window, const Rows& speed) {
  return Join<Row>({Format(w, h), ChipProgram(mode), kChipRead, kLists, kReadout[res], window, speed, kStreamingOn});
}

// E3CMOS10070KPA_R2 on USB 3 at speed 2.
// Full, 3664 x 2748: 192, 144, 192 + 3672 - 1 = 3863, 144 + 2756 - 1 =
// 2899. L = 4 x 3664 + 2640 = 17296; 70000 x 420 / 17296 = 1699.8: 1699,
// below 2748 + 38: F = 2808.
const Rows kCropInit0 =
    Init(3, 3664, 2748, 0, Window(192, 144, 3863, 2899, 3664, 2748), Join<Row>({Line(17296), Expo(1699, 2808)}));
// 2 x 2, 1832 x 1374: 192, 144, 192 + 2 x 1840 - 1 = 3871, 144 + 2 x 1382 -
// 1 = 2907. L = 2 x 1832 + 2280 = 5944; 29400000 / 5944 = 4946.2: 4946, F
// 4968.
const Rows kCropInit1 =
    Init(3, 1832, 1374, 1, Window(192, 144, 3871, 2907, 1832, 1374), Join<Row>({Line(5944), Expo(4946, 4968)}));
// 4 x 4, 912 x 686: 192, 144, 192 + 4 x 920 - 1 = 3871, 144 + 4 x 694 - 1
// = 2919. L = 2 x 912 + 2280 = 4104; 29400000 / 4104 = 7163.7: 7163, F
// 7185.
const Rows kCropInit2 =
    Init(3, 912, 686, 2, Window(192, 144, 3871, 2919, 912, 686), Join<Row>({Line(4104), Expo(7163, 7185)}));
// E3CMOS11670KPA at 4 x 4, 960 x 758: 104, 0, 104 + 4 x 968 - 1 = 3975, 4 x
// 766 - 1 = 3063. L = 2 x 960 + 2280 = 4200: 7000 lines, F 7022.
const Rows kFullInit2 =
    Init(3, 960, 758, 2, Window(104, 0, 3975, 3063, 960, 758), Join<Row>({Line(4200), Expo(7000, 7022)}));
// On USB 2.0 the program's mode 9; 4 x 4 at speed 2: L = 2 x 912 + 2500 =
// 4324; k 168: 11760000 / 4324 = 2719.7: 2719, F 2741.
const Rows kCropInit2Usb2 =
    Init(9, 912, 686, 2, Window(192, 144, 3871, 2919, 912, 686), Join<Row>({Line(4324), Expo(2719, 2741)}));

// The window hook on E3CMOS10070KPA_R2 at 4 x 4 with {96, 52, 416, 372}:
// 320 x 320 at x = left 96, y 52: 4 x 96 + 192 = 576, 4 x 52 + 144 = 352,
// 576 + 4 x 328 - 1 = 1887, 352 + 4 x 328 - 1 = 1663. L = 2 x 320 + 2280 =
// 2920, raised to 3000; 29400000 / 3000 = 9800, F 9822. The gain, streaming
// on, step 3.
const Rows kHook = Join<Row>({kStopped, Format(320, 320), ChipProgram(3), kChipRead, kLists, kReadout[2],
                              Window(576, 352, 1887, 1663, 320, 320), Line(3000), Expo(9800, 9822), kGain100,
                              kStreamingOn, kStreamOn});
// On E3CMOS11670KPA the same window sits at 4 x 96 + 104 = 488, 4 x 52 =
// 208: 488 + 1311 = 1799, 208 + 1311 = 1519.
const Rows kFullHookWindow = Window(488, 208, 1799, 1519, 320, 320);

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(kCropPid, 2, kCropInit2), BridgeStartUp(kCropPid, 1, kCropInit1),
      BridgeStartUp(kCropPid, 0, kCropInit0), BridgeStartUp(kFullPid, 2, kFullInit2),
      BridgeStartUp(kCropPidUsb2, 2, kCropInit2Usb2)}},
    {kSuite,
     "Speed",
     {
         // USB 3 at 4 x 4 (e 912): 6e + 680 = 6152, 4 x (e + 130) = 4168,
         // 2e + 2280 = 4104, and past 2 the same.
         {kCropPid,
          Started(2),
          {{"0", {SetSpeed(0)}, Line(6152)}, {"1", {SetSpeed(1)}, Line(4168)}, {"2", {SetSpeed(2)}, Line(4104)}},
          Reader::Legacy2630},
         // USB 2.0 at 2 x 2 (e 1832): 2e + 2280 = 5944 twice, 4 x (e + 625) =
         // 9828; at 4 x 4 (e 912): 10e + 680 = 9800, 6e + 680 = 6152.
         {kCropPidUsb2,
          Started(1),
          {{"0", {SetSpeed(0)}, Line(5944)}, {"1", {SetSpeed(1)}, Line(5944)}, {"2", {SetSpeed(2)}, Line(9828)}},
          Reader::Legacy2630},
         {kCropPidUsb2,
          Started(2),
          {{"0", {SetSpeed(0)}, Line(9800)}, {"1", {SetSpeed(1)}, Line(6152)}},
          Reader::Legacy2630},
         // In full, speed 0 is 9e + 1440 = 34416 on either link; speed 1 is
         // 6e + 960 = 22944 on USB 3 and 6e + 3600 = 25584 on USB 2.0.
         {kCropPid,
          Started(0),
          {{"0", {SetSpeed(0)}, Line(34416)}, {"1", {SetSpeed(1)}, Line(22944)}},
          Reader::Legacy2630},
         {kCropPidUsb2,
          Started(0),
          {{"0", {SetSpeed(0)}, Line(34416)}, {"1", {SetSpeed(1)}, Line(25584)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Exposure",
     {
         // Full at speed 2 (L 17296): 100 us gives 2 lines, raised to 8; F
         // 2748 + 60 = 2808.
         {kCropPid, Started(0), {{"100", {ExpoTime(100)}, Expo(8, 2808)}}, Reader::Legacy2630},
         // 2 x 2 at speed 0 (L 6 x 1832 + 680 = 11672): 2 s gives 71967
         // lines, F 71989 halved once to 35994 with lines 35983, n = 1.
         {kCropPid,
          Started(1),
          {{"speed 0", {SetSpeed(0)}, Line(11672)},
           {"2000000", {ExpoTime(2000000)}, Expo(35983, 35994, 1)},
           // 30000 us: 12600000 / 11672 = 1079.5: 1079 lines, below 1374
           // + 38: F 1434, no shift.
           {"30000", {ExpoTime(30000)}, Expo(1079, 1434)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{kCropPid,
       Started(1),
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
         {kCropPid, Started(2), {{"window", {WriteRoi(96, 52, 416, 372)}, kHook}}, Reader::Legacy2630},
         {kFullPid,
          Started(2),
          {{"window", {WriteRoi(96, 52, 416, 372)}, kFullHookWindow, Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "StillSwitch",
     {StillSwitches(kCropPid, Join<Row>({kCropInit0, kGain100}), Join<Row>({kCropInit1, kGain100}))}},
    {kSuite,
     "StartUpFailures",
     {
         // The high byte's register never answers: the time-out after the
         // last round, whose low byte was read as every round's.
         {kCropPid,
          {Open(), Size(1), FailWrites(0x0016, 400)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'Q', 0x0016, 0}, {'Q', 0x0017, 0}}, Match::Ending}},
          Reader::Legacy2630},
         // The low byte's register never answers.
         ChipNeverAnswers(kFullPid, 0x0017),
         // Both answer, the low byte wrong (0x0578): never the identifier,
         // the time-out after the last pair.
         {kFullPid,
          {Open(), Size(1), SetRegister(0x0017, 0x78)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'Q', 0x0016, 0}, {'Q', 0x0017, 0}}, Match::Ending}},
          Reader::Legacy2630},
     }},
});

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kCropPid, 2, {0, 0, 0, 0}, {0, 0, 912, 686}},
                                       {kCropPid, 2, {50, 7, 100, 15}, {48, 6, 368, 38}},
                                       {kFullPid, 2, {900, 750, 950, 757}, {632, 726, 952, 758}},
                                   }}});

}  // namespace e3cmos11670kpa_writes_test
}  // namespace vantrel::test::cases
