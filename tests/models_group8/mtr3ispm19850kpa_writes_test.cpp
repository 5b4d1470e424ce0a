// MTR3ISPM19850KPA's writes read from its documentation, apart from the
// model's code: MTR3CMOS19850KPA's colour 5440 x 3648 sensor on a board with
// a processor. On the USB 3 row with the FPGA version word 0x0500 (the new
// boards' windows from 0x0204 to 0x0FFF, 0xEE00 in the start from 0x0201 to
// 0x0FFF, 0xBE00 from 0x0600 to 0x0FFF), 8-bit samples at speed 2 (HMAX 850
// full, 254 binned by 2, 210 by 3) and the default exposure of 10 ms, unless
// a case says otherwise.
#include "models_group8/sensor_5440_isp_rows.h"
#include "support/trailer_by_version.h"

namespace vantrel::test::cases {
namespace mtr3ispm19850kpa_writes_test {

using namespace sensor5440isp;

constexpr uint16_t kUsb3 = 0x1122, kUsb2 = 0x1123;
const char kSuite[] = "Mtr3ispm19850kpaWrites";

// 10 ms, full: (480000 - 209) / 850 = 564 lines; V0 3728, SHS 3164.
const Rows kExposureFull = Exposure(3164, 3728);
// Binned by 2: (480000 - 157) / 254 = 1889 lines; V0 3713, SHS 1824.
const Rows kExposureBin2 = Exposure(1824, 3713);
// Binned by 3: (480000 - 135) / 210 = 2285 lines; V0 3744, SHS 1459.
const Rows kExposureBin3 = Exposure(1459, 3744);

// Each mode: the readout, the board's window (the new boards' or the old
// ones'), then the line and the exposure again.
Rows Full(bool newBoard) {
  return Join<Row>({kFullReadout,
                    {B(0xA200, newBoard ? 1360 : 544), B(0xA600, newBoard ? 37 : 15), B(0xA400, 3648), B(0xA800, 41),
                     B(0x2000, 0), B(0x8000, 850)},
                    kExposureFull});
}
Rows Bin2(bool newBoard) {
  return Join<Row>({kBin2Readout,
                    newBoard ? Rows{B(0xA200, 684), B(0xA600, 16), B(0xA800, 15)}
                             : Rows{B(0xA200, 456), B(0xA600, 11), B(0xA800, 16)},
                    {B(0xA400, 1824), B(0x2000, 1), B(0x8000, 254)},
                    kExposureBin2});
}
// MTR3CMOS19850KPA's ten pairs on every board.
const Rows kBin3 = Join<Row>(
    {kBin3Readout,
     {B(0xA200, 0x01C8), B(0xA400, 0x04C0), B(0xA600, 0x000B), B(0xA800, 0x000F), B(0x2000, 2), B(0x8000, 210)},
     kExposureBin3});

// The processor's hook, the set-up, the depth and page-0 register 0x02 cleared, the mode, the
// release without page-0 register 0x45, the gate, the processor (phase 8,
// demosaic 2), then 0xEE00 = 1 and 0xBE00 = 14 on the boards that take them.
Rows StartRows(const Rows& mode, bool late, bool focus) {
  Rows rows =
      Join<Row>({kIspHook, kSetup, {B(0x0200, 0), Br(0, 0x02, 0x00)}, mode, Release(false), kGateOpen, Isp(8, 2)});
  if (late) rows.push_back(B(0xEE00, 1));
  if (focus) rows.push_back(B(0xBE00, 14));
  return rows;
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         StartUp(kUsb3, StartRows(Full(true), true, false), 0),
         StartUp(kUsb3, StartRows(Bin2(true), true, false), 1),
         StartUp(kUsb3, StartRows(kBin3, true, false), 2),
         // 0x0203: the old windows, but 0xEE00.
         OnBoard(0x0203, StartUp(kUsb3, StartRows(Full(false), true, false), 0)),
         OnBoard(0x0203, StartUp(kUsb3, StartRows(Bin2(false), true, false), 1)),
         OnBoard(0x0204, StartUp(kUsb3, StartRows(Bin2(true), true, false), 1)),
         OnBoard(0x0600, StartUp(kUsb3, StartRows(Bin2(true), true, true), 1)),
         // 0x1000: the old windows, neither 0xEE00 nor 0xBE00.
         OnBoard(0x1000, StartUp(kUsb3, StartRows(Full(false), false, false), 0)),
     }},
    {kSuite,
     "FailedStartUp",
     {// The processor's failure ends the start with its result; a failing
      // 0xEE00 is not the start's.
      {kUsb3,
       {Open(), Size(0)},
       {{"processor", {FailWrites(0xF200, 1), Returns(kFailed, Start(0))}, {B(0x0A00, 0xFFFF)}, Match::Ending}}},
      {kUsb3, {Open(), Size(0)}, {{"0xEE00", {FailWrites(0xEE00, 1), Start(0)}, Isp(8, 2), Match::Ending}}}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull},
           // 65755 us: 3156031 / 850 = 3712 lines, below 3728 - 15: SHS 16.
           {"3712 lines", {ExpoTime(65755)}, Exposure(16, 3728)},
           // 65756 us: 3713 lines: VMAX = lines + 15, SHS 15.
           {"3713 lines", {ExpoTime(65756)}, Exposure(15, 3728)},
           // 15 s: 719999791 / 850 = 847058 lines, VMAX 847073.
           {"15 s", {ExpoTime(15000000)}, Exposure(15, 847073)},
       }}}},
    {kSuite,
     "Gain",
     {{kUsb3, Started(), {{"200", {ExpoGain(200)}, Gain(1024)}, {"5000", {ExpoGain(5000)}, Gain(2008)}}}}},
    {kSuite,
     "Speed",
     {
         // The fast link by mode, at 8 bits and at high bit depth.
         FirstLineWrite(kUsb3, 0, k8, 0, 1480),
         FirstLineWrite(kUsb3, 0, k12, 0, 2960),
         FirstLineWrite(kUsb3, 0, k12, 1, 2000),
         FirstLineWrite(kUsb3, 1, k8, 1, 340),
         FirstLineWrite(kUsb3, 1, k12, 2, 500),
         FirstLineWrite(kUsb3, 2, k8, 0, 400),
         FirstLineWrite(kUsb3, 2, k12, 0, 400),
         FirstLineWrite(kUsb3, 2, k8, 2, 210),
         FirstLineWrite(kUsb3, 2, k12, 2, 260),
         // Above level 2: 740 on both links, doubled on the slow link at
         // high bit depth.
         FirstLineWrite(kUsb3, 0, k12, 3, 740),
         FirstLineWrite(kUsb2, 1, k8, 3, 740),
         FirstLineWrite(kUsb2, 0, k12, 3, 1480),
         // The slow link as MTR3CMOS19850KPA's, doubled at high bit depth.
         FirstLineWrite(kUsb2, 0, k8, 0, 14716),
         FirstLineWrite(kUsb2, 1, k12, 1, 4988),
         FirstLineWrite(kUsb2, 2, k8, 2, 816),
     }},
    {kSuite,
     "BitDepth",
     {// The flag, then the line (1700 at high bit depth) and the exposure:
      // 479791 / 1700 = 282 lines, SHS 3446.
      {kUsb3,
       Started(),
       {{"high",
         {PixelFormat(k12), HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1), B(0x8000, 1700)}, Exposure(3446, 3728)})}}}}},
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       Started(),
       // At 8 bits 0x4500 + (v & 0x3F) x 4: 100 is 36 x 4 = 0x90, 255 is 0xFC.
       {{"100 at 8 bits", {BlackLevel(100)}, {Br(0, 0x45, 0x90)}},
        {"255 at 8 bits", {BlackLevel(255)}, {Br(0, 0x45, 0xFC)}}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       // At high bit depth v >> 2: 400 is 0x64.
       {{"400 at 12 bits", {BlackLevel(400)}, {Br(0, 0x45, 0x64)}}}}}},
    {kSuite,
     "Filters",
     {{kUsb3,
       Started(),
       {// A third of the strength in both registers.
        {"sharpen 500", {Sharpen(500)}, {B(0xBC00, 166), B(0xBD00, 166)}},
        // Hardware sharpening from version 0x0600 on.
        {"no hardware sharpening below 0x0600", {FpgaVersion(0x05FF), Caps(0)}, {}},
        {"hardware sharpening at 0x0600", {FpgaVersion(0x0600), Caps(0x8)}, {}}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned by 2", {StillResolution(1, 1, 0)}, StillRows(Bin2(true))},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillRows(Full(true))}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, kStop)}},
});

}  // namespace mtr3ispm19850kpa_writes_test
}  // namespace vantrel::test::cases

namespace vantrel::test {
namespace mtr3ispm19850kpa_writes_test {

// From 0x0201 to 0x0FFF 60 bytes, their ticks of 85.092 MHz below 0x0500 and
// of 98.18 MHz from it, and 0xEE00; the others 52 bytes, not read. The
// frame's size follows the board's window.
TEST(IspVersions, Mtr3ispm19850kpaTrailerClockAndLateStart) {
  CheckTrailers(0x1122, 2, 1824, 1216, 85.092,
                {{0x0200, 52, false}, {0x0201, 60, true}, {0x0203, 60, true}, {0x04FF, 60, true}});
  CheckTrailers(0x1122, 2, 1824, 1216, 98.18, {{0x0500, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}});
  // Binned by 2 the old boards' window (456 units of 6 columns) and the new
  // ones' (684 of 4) read the same frame.
  CheckTrailers(0x1122, 1, 2736, 1824, 85.092, {{0x0203, 60, true}, {0x0204, 60, true}});
}

}  // namespace mtr3ispm19850kpa_writes_test
}  // namespace vantrel::test
