// MTR3ISPM12000KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (from
// 0x0500 on: board register 0x2000 = 2 twice in the start; from 0x0200 to
// 0x0FFF: 0xEE00 at its end), 8-bit samples at speed 2 (a line of 660 in the
// full frame, 460 in the 2048 x 1080 mode, 42 counts a microsecond) and the
// default exposure of 10 ms, unless a case says otherwise. Every sensor
// register goes through the board's bridge: board 0x1000 | (register >> 8)
// = (register & 0xFF) << 8 | data. The set-up rows that are not known are
// never sent.
#include "models_group7/sensor_1200_rows.h"
#include "support/trailer_by_version.h"

namespace vantrel::test::cases {
namespace mtr3ispm12000kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1134, kUsb2 = 0x1135;
const char kSuite[] = "Mtr3ispm12000kpaWrites";

using namespace sensor1200;

// 10 ms: lines = (10000 x 42 + L / 2) / L. Full, L 660: 420330 / 660 = 636
// lines, below 3120 - 10: SHS 2484. Small, L 460: 420230 / 460 = 913, below
// 2275 - 10: SHS 1362.
const Rows kExposureFull = Exposure(2484, 3120);
const Rows kExposureSmall = Exposure(1362, 2275);

// The sensor's mode table: nine pairs (the black level's register not
// among them).
Rows SensorMode(bool small) {
  return {S(0x12, 0x00),
          S(0x03, small ? 0x33 : 0x00),
          S(0x04, small ? 0x89 : 0x00),
          S(0x05, small ? 0x4D : 0x07),
          S(0xB6, small ? 0x67 : 0x47),
          S(0x352, 0x3C),
          S(0x353, 0x00),
          S(0x356, 0x3B),
          S(0x357, 0x00)};
}
const Rows kStartTable = {S(0x1A, 0x01), S(0x00, 0x06), P(10), S(0x00, 0x04), P(30), S(0x01, 0x11)};

// The board's window of the mode, its readout switch, 10 ms, the speed again
// (line, exposure).
Rows BoardMode(bool small) {
  return Join<Row>({small ? Rows{B(0xA200, 512), B(0xA400, 1080), B(0xA600, 15), B(0xA800, 10), B(0x2000, 1)}
                          : Rows{B(0xA200, 400), B(0xA400, 3000), B(0xA600, 13), B(0xA800, 22), B(0x2000, 0)},
                    {P(10), B(0x8000, small ? 460 : 660)},
                    small ? kExposureSmall : kExposureFull});
}
// The gate closed, 10 ms, set to `v`.
Rows Standby(uint16_t v) { return {B(0x0A00, 0), P(10), B(0x0A00, v)}; }

// The start: the ISP hook's white balance and matrix, 50 ms, (0x2000 = 2),
// 10 ms, the depth, the sensor's tables, (0x2000 = 2), the board's mode,
// the gate opened, the board ISP (Bayer phase 4, demosaic method 4),
// (0xEE00).
Rows StartRows(bool small, bool two, bool late) {
  Rows first = {B(0xFC00, 1), B(0xF800, 1), P(50)};
  if (two) first.push_back(B(0x2000, 2));
  first.push_back(P(10));
  first.push_back(B(0x0200, 0));
  Rows rows = Join<Row>({first, SensorMode(small), kSetUp, ClearTable(), kStartTable});
  if (two) rows.push_back(B(0x2000, 2));
  rows = Join<Row>({rows, BoardMode(small), Standby(0xFFFF), {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4)}});
  if (late) rows.push_back(B(0xEE00, 1));
  return rows;
}

// The still switch: the gate closed, the board's mode, 10 ms, the depth,
// the sensor's four mode registers, the gate opened, 100 ms.
Rows StillRows(bool small) {
  return Join<Row>({Standby(0),
                    BoardMode(small),
                    {P(10), B(0x0200, 0), S(0x03, small ? 0x33 : 0x00), S(0x04, small ? 0x89 : 0x00),
                     S(0x05, small ? 0x4D : 0x07), S(0xB6, small ? 0x67 : 0x47)},
                    Standby(0xFFFF),
                    {P(100)}});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         StartUp(kUsb3, StartRows(false, true, true), 0),
         StartUp(kUsb3, StartRows(true, true, true), 1),
         // Below 0x0500 no 0x2000 = 2; from 0x1000 on no 0xEE00; below
         // 0x0200 neither.
         OnBoard(0x04FF, StartUp(kUsb3, StartRows(true, false, true), 1)),
         OnBoard(0x1000, StartUp(kUsb3, StartRows(true, true, false), 1)),
         OnBoard(0x01FF, StartUp(kUsb3, StartRows(true, false, false), 1)),
     }},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull},
           // (0 + 330) / 660 = 0 lines: taken as 2, SHS 3118.
           {"0 us", {ExpoTime(0)}, Exposure(3118, 3120)},
           // 48850 us: 2052030 / 660 = 3109 lines, below 3110: SHS 11.
           {"3109 lines", {ExpoTime(48850)}, Exposure(11, 3120)},
           // 48866 us: 3110 lines: VMAX 3120, SHS 10.
           {"3110 lines", {ExpoTime(48866)}, Exposure(10, 3120)},
           // 48882 us: 3111 lines: VMAX 3121.
           {"3111 lines", {ExpoTime(48882)}, Exposure(10, 3121)},
           // 15 s: 630000330 / 660 = 954545 lines, VMAX 954555 = 0xE90BB.
           {"15 s", {ExpoTime(15000000)}, Exposure(10, 954555)},
       }},
      {kUsb3, Started(1), {{"small 10 ms", {ExpoTime(10000)}, kExposureSmall}}}}},
    // 2048 - trunc(204800 / g): 100 is 0, 150 is 683 = 0x2AB, 5000 is 2008.
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"150", {ExpoGain(150)}, Gain(683)},
        {"5000", {ExpoGain(5000)}, Gain(2008)}}}}},
    {kSuite,
     "Speed",
     {
         // The fast link's full frame by depth, its small mode not.
         FirstLineWrite(kUsb3, 0, k8, 0, 1900),
         FirstLineWrite(kUsb3, 0, k12, 0, 2520),
         FirstLineWrite(kUsb3, 1, k8, 0, 720),
         FirstLineWrite(kUsb3, 1, k12, 0, 720),
         FirstLineWrite(kUsb3, 0, k8, 1, 860),
         FirstLineWrite(kUsb3, 0, k12, 1, 1720),
         FirstLineWrite(kUsb3, 0, k12, 3, 1060),
         FirstLineWrite(kUsb3, 1, k8, 3, 360),
         FirstLineWrite(kUsb3, 0, k12, 4, 880),
         // The slow link doubled at high bit depth, beyond the table too.
         FirstLineWrite(kUsb2, 0, k8, 0, 10800),
         FirstLineWrite(kUsb2, 0, k12, 3, 10800),
         FirstLineWrite(kUsb2, 1, k8, 1, 2000),
         FirstLineWrite(kUsb2, 1, k12, 2, 3200),
         FirstLineWrite(kUsb2, 0, k8, 4, 880),
         FirstLineWrite(kUsb2, 0, k12, 4, 1760),
     }},
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       Started(),
       // At 8 bits (v & 0x3F) x 4: 255 is 0xFC, 100 is 36 x 4 = 0x90.
       {{"255 at 8 bits", {BlackLevel(255)}, {S(0x45, 0xFC)}}, {"100 at 8 bits", {BlackLevel(100)}, {S(0x45, 0x90)}}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       // At high bit depth v >> 2: 255 is 0x3F.
       {{"255 at 12 bits", {BlackLevel(255)}, {S(0x45, 0x3F)}}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to 2048 x 1080", {StillResolution(1, 1, 0)}, StillRows(true)},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillRows(false)}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, Join<Row>({Standby(0), {S(0x00, 0x03)}}))}},
});

}  // namespace mtr3ispm12000kpa_writes_test
}  // namespace vantrel::test::cases

namespace vantrel::test {
namespace mtr3ispm12000kpa_writes_test {

// From 0x0200 to 0x0FFF 60 bytes, their ticks of 84.001 MHz below 0x0500 and
// of 98.18 MHz from it, and 0xEE00; the others 52 bytes.
TEST(IspVersions, Mtr3ispm12000kpaTrailerClockAndLateStart) {
  CheckTrailers(0x1134, 1, 2048, 1080, 84.001, {{0x01FF, 52, false}, {0x0200, 60, true}, {0x04FF, 60, true}});
  CheckTrailers(0x1134, 1, 2048, 1080, 98.18, {{0x0500, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}});
}

}  // namespace mtr3ispm12000kpa_writes_test
}  // namespace vantrel::test
