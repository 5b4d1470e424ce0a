// MTR3ISPM20220KPA's writes read from its documentation, apart from the
// model's code: MTR3CMOS20220KPA's sensor, exposure, gain, stop and still
// switch with MTR3ISPM18150KPA's lines, board ISP and open. On the USB 3
// row with the FPGA version word 0x0500 (from 0x0500 to 0x0FFF the board's
// window counts units of 4 columns), 8-bit samples at speed 2 and the
// default exposure of 50 ms, unless a case says otherwise.
#include "models_group8/isp_1252_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm20220kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1254, kUsb2 = 0x1255;
const char kSuite[] = "Mtr3ispm20220kpaWrites";

using namespace isp1252;

// The board's window from 0x0500 to 0x0FFF: W / 4, H, then the offsets.
const Rows kFullMode = ModeTable(0, 5200 / 4, 3888, 30, 40, 1067, kExposureFull);
const Rows k2x2Mode = ModeTable(1, 2592 / 4, 1944, 13, 14, 454, kExposure2x2);
const Rows k3x3Mode = ModeTable(2, 1728 / 4, 1296, 11, 14, 362, kExposure3x3);

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(kFullMode), 0), StartUp(kUsb3, StartRows(k2x2Mode), 1),
      StartUp(kUsb3, StartRows(k3x3Mode), 2)}},
    {kSuite,
     "WindowByVersion",
     {
         // Outside 0x0500 to 0x0FFF: W / 10 (520) at 12, 40 in full; W / 6
         // (432) at 11, 13 in 2 x 2; the 3 x 3 window as on the new boards.
         WindowOn(kUsb3, 0x04FF, 0, Window(520, 3888, 12, 40)),
         WindowOn(kUsb3, 0x1000, 1, Window(432, 1944, 11, 13)),
         WindowOn(kUsb3, 0x0FFF, 1, Window(648, 1944, 13, 14)),
         WindowOn(kUsb3, 0x1000, 2, Window(432, 1296, 11, 14)),
     }},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(2),
       {// The 3 x 3 mode's 3984 lines at L 362: 19978 us are (1,438,416 +
        // 181) / 362 = 3974 lines, no longer below 3974: SHS 10.
        {"3974 lines", {ExpoTime(19978)}, Exposure(10, 3984)},
        // (0 + 181) / 362 = 0 lines, taken as 1.
        {"0 us", {ExpoTime(0)}, Exposure(3983, 3984)}}}}},
    // 2048 - 136.53 = 1911.47 -> 1911 = 0x777.
    {kSuite, "Gain", {{kUsb3, Started(), {{"1500", {ExpoGain(1500)}, Gain(1911)}}}}},
    {kSuite,
     "Speed",
     {
         // High bit depth on the fast link doubles the full frame's line,
         // and the slow link's (24000 to 48000).
         Line(kUsb3, 0, k12, 0, 8536),
         Line(kUsb3, 1, k12, 1, 1060),
         Line(kUsb3, 2, k12, 2, 362),
         Line(kUsb3, 1, k8, 3, 454),
         Line(kUsb2, 0, k12, 0, 48000),
         Line(kUsb2, 1, k8, 2, 3000),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to 3 x 3", {StillResolution(2, 1, 0)}, StillRows(k3x3Mode)},
        {"back to the full frame", {StillResolution(0, 0, 0)}, StillRows(kFullMode)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), S(0x0000, 0x03)})}},
});

}  // namespace mtr3ispm20220kpa_writes_test
}  // namespace vantrel::test::cases
