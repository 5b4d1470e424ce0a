// MTR3CMOS20220KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (a new
// FPGA: the board's window in 4-column units, 60 bytes after each frame),
// 8-bit samples at speed 2 and the default exposure of 50 ms, unless a case
// says otherwise. Every sensor register goes through the board's bridge:
// board 0x1000 | (register >> 8) = (register & 0xFF) << 8 | data.
#include "models_group7/sensor_1252_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos20220kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1233, kUsb2 = 0x1234;
const char kSuite[] = "Mtr3cmos20220kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

using namespace sensor1252;

// 50 ms at speed 2 on the fast link, 72 clocks a microsecond:
// full frame, line 3500: (3,600,000 + 1750) / 3500 = 1029 lines below
// 3968 - 10: SHS 3968 - 1029 = 2939.
const Rows kExposureFull = Exposure(2939, 3968);
// 2 x 2, line 1200: (3,600,000 + 600) / 1200 = 3000 lines, SHS 968.
const Rows kExposure2x2 = Exposure(968, 3968);
// 3 x 3, line 600: (3,600,000 + 300) / 600 = 6000 lines, past 3984 - 10:
// VMAX 6010, SHS 10.
const Rows kExposure3x3 = Exposure(10, 6010);

// New FPGA: W / 4 in every mode.
const Rows kFullMode = ModeTable(0, 1300, 3888, 34, 40, 3500, kExposureFull);
const Rows k2x2Mode = ModeTable(1, 648, 1944, 16, 14, 1200, kExposure2x2);
const Rows k3x3Mode = ModeTable(2, 432, 1296, 11, 14, 600, kExposure3x3);

// The start-up: set-up, mode table, the sample width, the release, the gate
// opened with 1.
Rows StartRows(const Rows& mode) { return Join<Row>({SetUp(), mode, {B(0x0200, 0)}, kRelease, {B(0x0A00, 1)}}); }

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(kFullMode), 0), StartUp(kUsb3, StartRows(k2x2Mode), 1),
      StartUp(kUsb3, StartRows(k3x3Mode), 2)}},
    {kSuite,
     "FailedStartUp",
     {// A failed set-up write (not kept by the board) ends the start-up at
      // once with its result: nothing else is written.
      {kUsb3, {Open(), Size(0)}, {{"set-up", {FailWrites(0x1000, 1), Returns(kFailed, Start(0))}, {}}}},
      // A failed gate write is the start-up's result; the release's last row
      // came last.
      {kUsb3,
       {Open(), Size(0)},
       {{"gate", {FailWrites(0x0A00, 1), Returns(kFailed, Start(0))}, {S(0x0001, 0x11)}, Match::Ending}}}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"50 ms", {ExpoTime(50000)}, kExposureFull},
           // (1,440,000 + 1750) / 3500 = 411 lines: SHS 3557.
           {"20 ms", {ExpoTime(20000)}, Exposure(3557, 3968)},
           // 1 s: (72,000,000 + 1750) / 3500 = 20571 lines, VMAX 20581.
           {"1 s", {ExpoTime(1000000)}, Exposure(10, 20581)},
           // 0 us: no lines, taken as 1.
           {"0 us", {ExpoTime(0)}, Exposure(3967, 3968)},
       }},
      {kUsb3,
       Started(1),
       {// 100 us at line 1200: (7200 + 600) / 1200 = 6 lines, SHS 3962.
        {"100 us 2 x 2", {ExpoTime(100)}, Exposure(3962, 3968)}}},
      {kUsb3,
       Started(2),
       {// At line 600 in the 3 x 3 mode (3984 lines): 33,105 us are
        // (2,383,560 + 300) / 600 = 3973 lines, SHS 11; 33,113 us are 3974,
        // no longer below 3974: VMAX 3984, SHS 10.
        {"3973 lines", {ExpoTime(33105)}, Exposure(11, 3984)},
        {"3974 lines", {ExpoTime(33113)}, Exposure(10, 3984)}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // 2048 - 204800 / 300 = 1365.33 -> 1365 = 0x555.
           {"300", {ExpoGain(300)}, Gain(1365)},
           // 2048 - 136.53 = 1911.47 -> 1911 = 0x777.
           {"1500", {ExpoGain(1500)}, Gain(1911)},
       }}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, 7000),
         Line(kUsb3, 1, k8, 0, 2400),
         Line(kUsb3, 2, k8, 0, 1200),
         Line(kUsb3, 0, k8, 1, 5000),
         Line(kUsb3, 1, k12, 1, 1800),  // the fast link's lines whatever the depth
         Line(kUsb3, 2, k8, 1, 900),
         Line(kUsb3, 0, k12, 2, 3500),
         Line(kUsb3, 2, k8, 5, 600),
         Line(kUsb2, 0, k8, 0, 24000),
         Line(kUsb2, 1, k8, 1, 4500),
         Line(kUsb2, 2, k8, 2, 1200),
         // The slow link doubles at high bit depth.
         Line(kUsb2, 0, k12, 0, 48000),
         Line(kUsb2, 1, k12, 2, 6000),
         Line(kUsb2, 2, k12, 1, 3600),
     }},
    {kSuite,
     "HighBitDepth",
     {{kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {// Slow link, speed 2: 12000 doubled; 50 ms = (3,600,000 + 12000) /
        // 24000 = 150 lines, SHS 3818.
        {"on", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1), B(0x8000, 24000)}, Exposure(3818, 3968)})}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to 2 x 2", {StillResolution(1, 1, 0)}, Join<Row>({kStillStop, k2x2Mode, kRelease, {B(0x0A00, 1)}})},
        {"back to the full frame",
         {StillResolution(0, 0, 0)},
         Join<Row>({kStillStop, kFullMode, kRelease, {B(0x0A00, 1)}})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), S(0x0000, 0x03)})}},
});

}  // namespace mtr3cmos20220kpa_writes_test
}  // namespace vantrel::test::cases
