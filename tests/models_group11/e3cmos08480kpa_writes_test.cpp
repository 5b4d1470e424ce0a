// The requests of E3CMOS08480KPA, E3CMOS10070KPB and E3CMOS11670KPB, read
// from their documentation apart from the models' code: one SMIA sensor
// (identifier 0x0577, high byte in 0x0016, low in 0x0017) read from
// (360, 244), (192, 144) and (104, 0) of its field, binned by 2 at index 1
// and by 4 at index 2. 16-bit addresses and 8-bit values, wider quantities
// high byte first; exposure, gain and line length in the hold 0x0104. The
// default speed is 2, the default exposure 70,000 us.
// lines = trunc(t x P / L), P 420 on USB 3 (168 on USB 2.0), at least 8;
// F = H + 60 below H + 38 lines, else lines + 22; halved past 65000.
#include "models_group6/smia_crop_rows.h"

namespace vantrel::test::cases {
namespace {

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

// The bridge's 70 pairs: 0x2660 and 0x276C pulsed at 28 to 31, the 61st
// 0x275A = mode (3 on USB 3, 9 on USB 2.0), the block pulses last.
Rows Bridge(uint16_t mode) {
  return {
      {'W', 0x2708, 0xF1}, {'W', 0x2709, 0xFF}, {'W', 0x270A, 0x02}, {'W', 0x2705, 0x00}, {'W', 0x2706, 0x03},
      {'W', 0x276A, 0x00}, {'W', 0x2780, 0x00}, {'W', 0x2781, 0x00}, {'W', 0x2782, 0x00}, {'W', 0x2784, 0x00},
      {'W', 0x2785, 0x08}, {'W', 0x2786, 0x00}, {'W', 0x2790, 0xB0}, {'W', 0x27B4, 0x11}, {'W', 0x20B1, 0xF0},
      {'W', 0x2758, 0x00}, {'W', 0x275B, 0x00}, {'W', 0x275E, 0x05}, {'W', 0x2700, 0x00}, {'W', 0x2740, 0x00},
      {'W', 0x27D1, 0x02}, {'W', 0x2600, 0x34}, {'W', 0x2003, 0xBF}, {'W', 0x2725, 0x0A}, {'W', 0x260F, 0x10},
      {'W', 0x2728, 0x01}, {'W', 0x2729, 0x00}, {'W', 0x2660, 0x01}, {'W', 0x2660, 0x00}, {'W', 0x276C, 0x01},
      {'W', 0x276C, 0x00}, {'W', 0x27D0, 0xA3}, {'W', 0x27D1, 0x02}, {'W', 0x2707, 0x0C}, {'W', 0x27D2, 0x0C},
      {'W', 0x27D3, 0xB8}, {'W', 0x27D4, 0x00}, {'W', 0x27D5, 0x00}, {'W', 0x27D6, 0x00}, {'W', 0x27D7, 0x00},
      {'W', 0x27D8, 0x00}, {'W', 0x27D9, 0x2B}, {'W', 0x27DA, 0x00}, {'W', 0x27DB, 0x00}, {'W', 0x27DC, 0x00},
      {'W', 0x27DD, 0x01}, {'W', 0x27DE, 0x00}, {'W', 0x27DF, 0x0B}, {'W', 0x27E3, 0xC6}, {'W', 0x27E4, 0x0C},
      {'W', 0x27E5, 0xAD}, {'W', 0x27E6, 0x07}, {'W', 0x20F0, 0x03}, {'W', 0x2008, 0x07}, {'W', 0x27EF, 0x00},
      {'W', 0x27ED, 0xC9}, {'W', 0x27EE, 0xD2}, {'W', 0x27F5, 0x00}, {'W', 0x2704, 0x01}, {'W', 0x2702, 0x00},
      {'W', 0x275A, mode}, {'W', 0x2759, 0x00}, {'W', 0x2604, 0x03}, {'W', 0x2007, 0x09}, {'W', 0x20F0, 0x03},
      {'W', 0x27EF, 0x00}, {'W', 0x276C, 0x01}, {'W', 0x276C, 0x00}, {'W', 0x376C, 0x01}, {'W', 0x376C, 0x00},
  };
}

// The clock table (17 pairs), the setup table (204 pairs), table C (24 pairs).
const Rows kLists = {
    {'S', 0x0136, 0x18}, {'S', 0x0137, 0x00}, {'S', 0x0301, 0x05}, {'S', 0x0303, 0x02}, {'S', 0x0305, 0x04},
    {'S', 0x0306, 0x01}, {'S', 0x0307, 0x5E}, {'S', 0x0309, 0x0A}, {'S', 0x030B, 0x02}, {'S', 0x030D, 0x04},
    {'S', 0x030E, 0x00}, {'S', 0x030F, 0xEC}, {'S', 0x0310, 0x01}, {'S', 0x0820, 0x0B}, {'S', 0x0821, 0x10},
    {'S', 0x0822, 0x00}, {'S', 0x0823, 0x00}, {'S', 0x3C7E, 0x02}, {'S', 0x3C7F, 0x02}, {'S', 0x38A8, 0x1F},
    {'S', 0x38A9, 0xFF}, {'S', 0x38AA, 0x1F}, {'S', 0x38AB, 0xFF}, {'S', 0x5078, 0x01}, {'S', 0x55D4, 0x00},
    {'S', 0x55D5, 0x00}, {'S', 0x55D6, 0x07}, {'S', 0x55D7, 0xFF}, {'S', 0x55E8, 0x07}, {'S', 0x55E9, 0xFF},
    {'S', 0x55EA, 0x00}, {'S', 0x55EB, 0x00}, {'S', 0x575C, 0x07}, {'S', 0x575D, 0xFF}, {'S', 0x575E, 0x00},
    {'S', 0x575F, 0x00}, {'S', 0x5764, 0x00}, {'S', 0x5765, 0x00}, {'S', 0x5766, 0x07}, {'S', 0x5767, 0xFF},
    {'S', 0x5974, 0x04}, {'S', 0x5975, 0x01}, {'S', 0x5F10, 0x09}, {'S', 0x5F11, 0x92}, {'S', 0x5F12, 0x32},
    {'S', 0x5F13, 0x72}, {'S', 0x5F14, 0x16}, {'S', 0x5F15, 0xBA}, {'S', 0x5F17, 0x13}, {'S', 0x5F18, 0x24},
    {'S', 0x5F19, 0x60}, {'S', 0x5F1A, 0xE3}, {'S', 0x5F1B, 0xAD}, {'S', 0x5F1C, 0x74}, {'S', 0x5F2D, 0x25},
    {'S', 0x5F5C, 0xD0}, {'S', 0x6A22, 0x00}, {'S', 0x6A23, 0x1D}, {'S', 0x7BA8, 0x00}, {'S', 0x7BA9, 0x00},
    {'S', 0x886B, 0x00}, {'S', 0x9002, 0x0A}, {'S', 0x9004, 0x1A}, {'S', 0x9214, 0x93}, {'S', 0x9215, 0x69},
    {'S', 0x9216, 0x93}, {'S', 0x9217, 0x6B}, {'S', 0x9218, 0x93}, {'S', 0x9219, 0x6D}, {'S', 0x921A, 0x57},
    {'S', 0x921B, 0x58}, {'S', 0x921C, 0x57}, {'S', 0x921D, 0x59}, {'S', 0x921E, 0x57}, {'S', 0x921F, 0x5A},
    {'S', 0x9220, 0x57}, {'S', 0x9221, 0x5B}, {'S', 0x9222, 0x93}, {'S', 0x9223, 0x02}, {'S', 0x9224, 0x93},
    {'S', 0x9225, 0x03}, {'S', 0x9226, 0x93}, {'S', 0x9227, 0x04}, {'S', 0x9228, 0x93}, {'S', 0x9229, 0x05},
    {'S', 0x922A, 0x98}, {'S', 0x922B, 0x21}, {'S', 0x922C, 0xB2}, {'S', 0x922D, 0xDB}, {'S', 0x922E, 0xB2},
    {'S', 0x922F, 0xDC}, {'S', 0x9230, 0xB2}, {'S', 0x9231, 0xDD}, {'S', 0x9232, 0xB2}, {'S', 0x9233, 0xE1},
    {'S', 0x9234, 0xB2}, {'S', 0x9235, 0xE2}, {'S', 0x9236, 0xB2}, {'S', 0x9237, 0xE3}, {'S', 0x9238, 0xB7},
    {'S', 0x9239, 0xB9}, {'S', 0x923A, 0xB7}, {'S', 0x923B, 0xBB}, {'S', 0x923C, 0xB7}, {'S', 0x923D, 0xBC},
    {'S', 0x923E, 0xB7}, {'S', 0x923F, 0xC5}, {'S', 0x9240, 0xB7}, {'S', 0x9241, 0xC7}, {'S', 0x9242, 0xB7},
    {'S', 0x9243, 0xC9}, {'S', 0x9244, 0x98}, {'S', 0x9245, 0x56}, {'S', 0x9246, 0x98}, {'S', 0x9247, 0x55},
    {'S', 0x9380, 0x00}, {'S', 0x9381, 0x62}, {'S', 0x9382, 0x00}, {'S', 0x9383, 0x56}, {'S', 0x9384, 0x00},
    {'S', 0x9385, 0x52}, {'S', 0x9388, 0x00}, {'S', 0x9389, 0x55}, {'S', 0x938A, 0x00}, {'S', 0x938B, 0x55},
    {'S', 0x938C, 0x00}, {'S', 0x938D, 0x41}, {'S', 0x9827, 0x20}, {'S', 0x9830, 0x0A}, {'S', 0x9833, 0x0A},
    {'S', 0x9834, 0x32}, {'S', 0x9837, 0x22}, {'S', 0x983C, 0x04}, {'S', 0x983F, 0x0A}, {'S', 0x994F, 0x00},
    {'S', 0x9A48, 0x06}, {'S', 0x9A49, 0x06}, {'S', 0x9A4A, 0x06}, {'S', 0x9A4B, 0x06}, {'S', 0x9A4E, 0x03},
    {'S', 0x9A4F, 0x03}, {'S', 0x9A54, 0x03}, {'S', 0x9A66, 0x03}, {'S', 0x9A67, 0x03}, {'S', 0xA2C9, 0x02},
    {'S', 0xA2CB, 0x02}, {'S', 0xA2CD, 0x02}, {'S', 0xB249, 0x3F}, {'S', 0xB24F, 0x3F}, {'S', 0xB290, 0x3F},
    {'S', 0xB293, 0x3F}, {'S', 0xB296, 0x3F}, {'S', 0xB299, 0x3F}, {'S', 0xB2A2, 0x3F}, {'S', 0xB2A8, 0x3F},
    {'S', 0xB2A9, 0x0D}, {'S', 0xB2AA, 0x0D}, {'S', 0xB2AB, 0x3F}, {'S', 0xB2BA, 0x2F}, {'S', 0xB2BB, 0x2F},
    {'S', 0xB2BC, 0x2F}, {'S', 0xB2BD, 0x10}, {'S', 0xB2C0, 0x3F}, {'S', 0xB2C3, 0x3F}, {'S', 0xB2D2, 0x3F},
    {'S', 0xB2DE, 0x20}, {'S', 0xB2DF, 0x20}, {'S', 0xB2E0, 0x20}, {'S', 0xB2EA, 0x3F}, {'S', 0xB2ED, 0x3F},
    {'S', 0xB2EE, 0x3F}, {'S', 0xB2EF, 0x3F}, {'S', 0xB2F0, 0x2F}, {'S', 0xB2F1, 0x2F}, {'S', 0xB2F2, 0x2F},
    {'S', 0xB2F9, 0x0E}, {'S', 0xB2FA, 0x0E}, {'S', 0xB2FB, 0x0E}, {'S', 0xB759, 0x01}, {'S', 0xB765, 0x3F},
    {'S', 0xB76B, 0x3F}, {'S', 0xB7B3, 0x03}, {'S', 0xB7B5, 0x03}, {'S', 0xB7B7, 0x03}, {'S', 0xB7BF, 0x03},
    {'S', 0xB7C1, 0x03}, {'S', 0xB7C3, 0x03}, {'S', 0xB7EF, 0x02}, {'S', 0xB7F5, 0x1F}, {'S', 0xB7F7, 0x1F},
    {'S', 0xB7F9, 0x1F}, {'S', 0x3C0A, 0x5A}, {'S', 0x3C0B, 0x55}, {'S', 0x3C0C, 0x28}, {'S', 0x3C0D, 0x07},
    {'S', 0x3C0E, 0xFF}, {'S', 0x3C0F, 0x00}, {'S', 0x3C10, 0x00}, {'S', 0x3C11, 0x02}, {'S', 0x3C12, 0x00},
    {'S', 0x3C13, 0x03}, {'S', 0x3C14, 0x00}, {'S', 0x3C15, 0x00}, {'S', 0x3C16, 0x0C}, {'S', 0x3C17, 0x0C},
    {'S', 0x3C18, 0x0C}, {'S', 0x3C19, 0x0A}, {'S', 0x3C1A, 0x0A}, {'S', 0x3C1B, 0x0A}, {'S', 0x3C1C, 0x00},
    {'S', 0x3C1D, 0x00}, {'S', 0x3C1E, 0x00}, {'S', 0x3C1F, 0x00}, {'S', 0x3C20, 0x00}, {'S', 0x3C21, 0x00},
    {'S', 0x3C22, 0x3F}, {'S', 0x3C23, 0x0A}, {'S', 0x3E35, 0x01}, {'S', 0x3F4A, 0x03}, {'S', 0x3F4B, 0xBF},
    {'S', 0x3F26, 0x00}, {'S', 0x3030, 0x01}, {'S', 0x3032, 0x00}, {'S', 0x3033, 0x00}, {'S', 0x0112, 0x0A},
    {'S', 0x0113, 0x0A}, {'S', 0x0114, 0x03}, {'S', 0x00E3, 0x00}, {'S', 0x00E4, 0x00}, {'S', 0x00E5, 0x01},
    {'S', 0x00FC, 0x0A}, {'S', 0x00FD, 0x0A}, {'S', 0x00FE, 0x0A}, {'S', 0x00FF, 0x0A}, {'S', 0xE013, 0x00},
    {'S', 0x0220, 0x00}, {'S', 0x0221, 0x11}, {'S', 0x3140, 0x02}, {'S', 0x3241, 0x11}, {'S', 0x3E10, 0x00},
    {'S', 0x3E11, 0x00}, {'S', 0x3F0D, 0x00}, {'S', 0x3E20, 0x01}, {'S', 0x3E37, 0x00}, {'S', 0x3F50, 0x00}};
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

// A sensor silent in the hook: its identifier's reads fail until 2 s have
// passed; the hook ends with the stream started again.
Camera SilentHook(uint16_t pid, int64_t res, int64_t l, int64_t t, int64_t r, int64_t b) {
  return {pid,
          Started(res),
          {{"window", {FailWrites(0x0017, 400), WriteRoi(l, t, r, b)}, {{'Q', 0x0017, 0}, {'I', 0, 3}}, Match::Ending}},
          Reader::Legacy2630};
}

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

}  // namespace
}  // namespace vantrel::test::cases
