// MTR3ISPM02070KPB's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0300 (inside
// 0x0202 to 0x0FFF: board register 0xEE00 set at the end of the start),
// 8-bit samples at speed 2 (a line of 260 clocks of 37.092 MHz) and the
// default exposure of 5 ms, unless a case says otherwise. Every sensor
// register is a bridged board row: 0x1000 + page, register << 8 | data; the
// exposure and gain writes are held by page-2 register 0x01.
#include "models_group7/mtr3ispm02070kpb_rows.h"
#include "support/bridged_rows.h"
#include "support/i2c_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm02070kpb_writes_test {

constexpr uint16_t kUsb3 = 0x11C0, kUsb2 = 0x11C1;
const char kSuite[] = "Mtr3ispm02070kpbWrites";

using bridged::B;
using bridged::Br;
using bridged::P;

using sensor1920x1080::Exposure;
using sensor1920x1080::Gain;
using sensor1920x1080::Window;

// 5 ms at 260 clocks: trunc(5000 x 37.092 / 260 + 0.5) = trunc(713.8) = 713
// lines; V0 = 1080 + 40 = 1120 and 713 < 1120 - 7: VMAX 1120, SHS 407.
const Rows kExposure5ms = Exposure(407, 1120);

// The start: the board's white balance and matrix (the ISP hook), 100 ms,
// page-2 0x03 = 1, 10 ms, the fourteen rows of the start table (10 ms after
// the fourth), the depth, the whole window (then the line and the exposure
// again), the release table with its 30 ms, the gate closed and opened, the
// board ISP (on, gamma, Bayer phase 8, demosaic method 2), then 0xEE00.
Rows StartRows(bool late) {
  Rows rows = Join<Row>({{B(0xFC00, 1), B(0xF800, 1), P(100), Br(2, 0x03, 0x01), P(10)},
                         {Br(2, 0x5C, 0x28), Br(2, 0x5D, 0x00), Br(2, 0x5E, 0x20), Br(2, 0x5F, 0x00), P(10),
                          Br(2, 0x12, 0x2C), Br(2, 0x13, 0x01), Br(3, 0x0B, 0x07), Br(3, 0x10, 0x12), Br(3, 0xED, 0x38),
                          Br(2, 0x07, 0x41), Br(2, 0x05, 0x00), Br(2, 0x44, 0xF0), Br(2, 0x09, 0x10)},
                         {B(0x0200, 0)},
                         Window(1920, 1080, 0, 0),
                         {B(0x8000, 260)},
                         kExposure5ms,
                         {Br(2, 0x0A, 0x00), Br(2, 0x0B, 0x00), Br(2, 0x0E, 0x00), Br(2, 0x00, 0x00), P(30)},
                         {B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 8), B(0xF600, 2)}});
  if (late) rows.push_back(B(0xEE00, 1));
  return rows;
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k10 = NX_PIXELFORMAT_RAW10;

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kUsb3, StartRows(true))}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"5 ms", {ExpoTime(5000)}, kExposure5ms},
           // No line at all counts as one: SHS = 1120 - 1.
           {"0 us", {ExpoTime(0)}, Exposure(1119, 1120)},
           // 7795 us: 1112.05 + 0.5 -> 1112 lines, below 1120 - 7 = 1113:
           // the frame keeps V0, SHS = 8.
           {"1112 lines", {ExpoTime(7795)}, Exposure(8, 1120)},
           // 7802 us: 1113.05 + 0.5 -> 1113 lines, no longer below 1113: the
           // frame lengthens to 1113 + 8 = 1121, SHS 8.
           {"1113 lines", {ExpoTime(7802)}, Exposure(8, 1121)},
           // 15 s: 2139923.1 + 0.5 -> 2139923 lines, VMAX 2139931 = 0x20A71B.
           {"15 s", {ExpoTime(15000000)}, Exposure(8, 2139931)},
       }}}},
    // 200 x log10(g x 0.0115), truncated: 100 is 12.14 -> 12, 150 is 47.36
    // -> 47, 1000 is 212.14 -> 212, 5000 is 351.93 -> 351 = 0x15F.
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {{"100", {ExpoGain(100)}, Gain(12)},
        {"150", {ExpoGain(150)}, Gain(47)},
        {"1000", {ExpoGain(1000)}, Gain(212)},
        {"5000", {ExpoGain(5000)}, Gain(351)}}}}},
    {kSuite,
     "Speed",
     {
         // Doubled at high bit depth except beyond the table; times 8 on
         // the USB 2.0 row.
         bridged::Line(kUsb3, 0, k8, 0, 520),
         bridged::Line(kUsb3, 0, k10, 0, 1040),
         bridged::Line(kUsb3, 0, k8, 1, 360),
         bridged::Line(kUsb3, 0, k10, 1, 720),
         bridged::Line(kUsb3, 0, k8, 2, 260),
         bridged::Line(kUsb3, 0, k10, 2, 520),
         bridged::Line(kUsb3, 0, k8, 3, 1080),
         bridged::Line(kUsb3, 0, k10, 3, 1080),
         bridged::Line(kUsb2, 0, k8, 0, 4160),
         bridged::Line(kUsb2, 0, k10, 0, 8320),
         bridged::Line(kUsb2, 0, k8, 2, 2080),
         bridged::Line(kUsb2, 0, k8, 3, 8640),
         bridged::Line(kUsb2, 0, k10, 5, 8640),
     }},
    {kSuite,
     "Window",
     {
         WindowWrites(kUsb3, 0, {0, 0, 1920, 1080},
                      Join<Row>({Window(1920, 1080, 0, 0), {B(0x8000, 260)}, kExposure5ms})),
         // 1280 x 1000 at 8, 16: the sensor's rows from 1080 - 1016 = 64;
         // 1 ms is 143 lines of V0 = 1000 + 40 = 1040: SHS 897.
         WindowAt1ms(kUsb3, 0, {8, 16, 1288, 1016},
                     Join<Row>({Window(1280, 1000, 8, 64), {B(0x8000, 260)}, Exposure(897, 1040)})),
     }},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), B(0x0A00, 0), Br(2, 0x03, 0x01), P(10)})}},
    {kSuite, "Temperature", i2c::BoardThermometer(kUsb3)},
});

// Columns in 8s, rows in 2s; at least 400 x 304, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
                                    {kUsb3, 0, {0, 100, 0, 200}, {0, 100, 400, 404}},
                                    {kUsb3, 0, {1800, 0, 1920, 1080}, {1520, 0, 1920, 1080}},
                                    // Odd rows to 4 and 38, columns to 0 and 104, then grown.
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 400, 308}},
                                    {kUsb3, 0, {100, 1070, 500, 1079}, {96, 776, 504, 1080}}}}});

}  // namespace mtr3ispm02070kpb_writes_test
}  // namespace vantrel::test::cases
