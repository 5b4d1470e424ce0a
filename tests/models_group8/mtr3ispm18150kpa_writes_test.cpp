// MTR3ISPM18150KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (from
// 0x0500 to 0x0FFF the board's window counts units of 4 columns), 8-bit
// samples at speed 2 (lines of 1067, 454 and 362 clocks in the full, 2 x 2
// and 3 x 3 modes, 72 clocks a microsecond) and the default exposure of 50
// ms, unless a case says otherwise.
#include "models_group8/isp_1252_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm18150kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1252, kUsb2 = 0x1253;
const char kSuite[] = "Mtr3ispm18150kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

using namespace isp1252;

// The board's window from 0x0500 to 0x0FFF: w / 4, h, then the offsets.
const Rows kFullMode = ModeTable(0, 4880 / 4, 3720, 70, 124, 1067, kExposureFull);
const Rows k2x2Mode = ModeTable(1, 2448 / 4, 1836, 31, 76, 454, kExposure2x2);
const Rows k3x3Mode = ModeTable(2, 1632 / 4, 1224, 21, 60, 362, kExposure3x3);

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(kFullMode), 0), StartUp(kUsb3, StartRows(k2x2Mode), 1),
      StartUp(kUsb3, StartRows(k3x3Mode), 2)}},
    {kSuite,
     "FailedStartUp",
     {// A failed set-up write ends the start at once with its result: only
      // the ISP hook before it.
      {kUsb3,
       {Open(), Size(0)},
       {{"set-up", {FailWrites(0x1000, 1), Returns(kFailed, Start(0))}, {B(0xFC00, 1), B(0xF800, 1)}}}},
      // The gate's write is not looked at: the start goes on to the ISP.
      {kUsb3, {Open(), Size(0)}, {{"gate", {FailWrites(0x0A00, 1), Start(0)}, kIspSetup, Match::Ending}}},
      // A failed ISP set-up is the start's result: no 0xEE00 after it.
      {kUsb3,
       {Open(), Size(0)},
       {{"ISP", {FailWrites(0xF200, 1), Returns(kFailed, Start(0))}, {S(0x0001, 0x11), B(0x0A00, 1)}, Match::Ending}}},
      // The last write's result is the start's.
      {kUsb3,
       {Open(), Size(0)},
       {{"0xEE00", {FailWrites(0xEE00, 1), Returns(kFailed, Start(0))}, {B(0xF600, 4)}, Match::Ending}}}}},
    {kSuite,
     "WindowByVersion",
     {
         // Outside 1280 to 4095 the full frame counts units of 10 columns
         // (4880 / 10 = 488) at 28, the 2 x 2 mode (2 x 2448 / 3) / 4 = 408 at
         // 21, 75; the 3 x 3 mode is the same on every board.
         WindowOn(kUsb3, 0x04FF, 0, Window(488, 3720, 28, 124)),
         WindowOn(kUsb3, 0x0500, 0, Window(1220, 3720, 70, 124)),
         WindowOn(kUsb3, 0x0FFF, 0, Window(1220, 3720, 70, 124)),
         WindowOn(kUsb3, 0x1000, 0, Window(488, 3720, 28, 124)),
         WindowOn(kUsb3, 0x04FF, 1, Window(408, 1836, 21, 75)),
         WindowOn(kUsb3, 0x0FFF, 1, Window(612, 1836, 31, 76)),
         WindowOn(kUsb3, 0x1000, 2, Window(408, 1224, 21, 60)),
     }},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"50 ms", {ExpoTime(50000)}, kExposureFull},
           // (0 + 533) / 1067 = 0 lines, taken as 1.
           {"0 us", {ExpoTime(0)}, Exposure(3967, 3968)},
           // 58634 us: (4,221,648 + 533) / 1067 = 3957 lines: SHS 11.
           {"3957 lines", {ExpoTime(58634)}, Exposure(11, 3968)},
           // 58648 us: 4,223,189 / 1067 = 3958, no longer below 3958: SHS
           // 10, VMAX 3968.
           {"3958 lines", {ExpoTime(58648)}, Exposure(10, 3968)},
           // 58663 us: 4,224,269 / 1067 = 3959: VMAX 3969.
           {"3959 lines", {ExpoTime(58663)}, Exposure(10, 3969)},
           // 15 s: 1,080,000,533 / 1067 = 1,012,184 lines, VMAX 1,012,194
           // = 0xF71E2.
           {"15 s", {ExpoTime(15000000)}, Exposure(10, 1012194)},
       }},
      {kUsb3,
       Started(1),
       {// 100 us at L 454: (7200 + 227) / 454 = 16 lines, SHS 3952.
        {"100 us 2 x 2", {ExpoTime(100)}, Exposure(3952, 3968)}}},
      {kUsb3,
       Started(2),
       {// The 3 x 3 mode's 3984 lines at L 362: 19973 us are (1,438,056 +
        // 181) / 362 = 3973 lines, SHS 11; 19978 us are 3974: SHS 10.
        {"3973 lines", {ExpoTime(19973)}, Exposure(11, 3984)},
        {"3974 lines", {ExpoTime(19978)}, Exposure(10, 3984)}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // 2048 - 2027.72 = 20.28 -> 20 (not 2048 - 2027 = 21).
           {"101", {ExpoGain(101)}, Gain(20)},
           // 2048 - 682.67 = 1365.33 -> 1365 = 0x555.
           {"300", {ExpoGain(300)}, Gain(1365)},
           // 2048 - 136.53 = 1911.47 -> 1911 = 0x777.
           {"1500", {ExpoGain(1500)}, Gain(1911)},
       }}}},
    {kSuite,
     "Speed",
     {
         // The fast link: the full and 2 x 2 modes by sample width, the 3 x 3
         // mode not; levels above 2 as level 2.
         Line(kUsb3, 0, k8, 0, 4268),
         Line(kUsb3, 0, k12, 0, 8536),
         Line(kUsb3, 1, k8, 0, 1816),
         Line(kUsb3, 1, k12, 0, 2120),
         Line(kUsb3, 2, k12, 0, 1448),
         Line(kUsb3, 0, k8, 1, 2134),
         Line(kUsb3, 0, k12, 1, 4268),
         Line(kUsb3, 1, k8, 1, 908),
         Line(kUsb3, 1, k12, 1, 1060),
         Line(kUsb3, 2, k8, 1, 724),
         Line(kUsb3, 0, k12, 2, 2134),
         Line(kUsb3, 1, k12, 2, 530),
         Line(kUsb3, 2, k8, 2, 362),
         Line(kUsb3, 0, k8, 5, 1067),
         Line(kUsb3, 1, k12, 5, 530),
         // The slow link, doubled at high bit depth.
         Line(kUsb2, 0, k8, 0, 24000),
         Line(kUsb2, 0, k12, 0, 48000),
         Line(kUsb2, 1, k8, 1, 4500),
         Line(kUsb2, 1, k12, 1, 9000),
         Line(kUsb2, 2, k8, 2, 1200),
         Line(kUsb2, 2, k12, 5, 2400),
     }},
    {kSuite,
     "HighBitDepth",
     {{kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {// Fast link, speed 2 at high bit depth: 2134; 50 ms = 3,601,067 /
        // 2134 = 1687 lines, SHS 2281.
        {"on", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1), B(0x8000, 2134)}, Exposure(2281, 3968)})}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to 2 x 2", {StillResolution(1, 1, 0)}, StillRows(k2x2Mode)},
        {"back to the full frame", {StillResolution(0, 0, 0)}, StillRows(kFullMode)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), S(0x0000, 0x03)})}},
});

}  // namespace mtr3ispm18150kpa_writes_test
}  // namespace vantrel::test::cases
