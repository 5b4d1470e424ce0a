// U3CMOS02070KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2 (a line of 260
// clocks of 37.092 MHz) and the default exposure of 5 ms, unless a case
// says otherwise. Every sensor register is a bridged board row: 0x1000 +
// page, register << 8 | data; the exposure and gain writes are held by
// page-2 register 0x01. Trigger mode and the software trigger go to the
// board's frame gate 0x0A00 (always 0 first).
#include "models_group7/mtr3ispm02070kpb_rows.h"
#include "support/bridged_rows.h"
#include "support/i2c_rows.h"

namespace vantrel::test::cases {
namespace u3cmos02070kpa_writes_test {

constexpr uint16_t kUsb3 = 0x120D, kUsb2 = 0x120E;
const char kSuite[] = "U3cmos02070kpaWrites";

using bridged::B;
using bridged::Br;
using bridged::P;

using sensor1920x1080::Exposure;
using sensor1920x1080::Gain;
using sensor1920x1080::Window;

// The gate: 0, then the value.
Rows Gate(uint16_t v) { return {B(0x0A00, 0), B(0x0A00, v)}; }

// 5 ms at 260 clocks: trunc(5000 x 37.092 / 260 + 0.5) = trunc(713.8) = 713
// lines; V = 1080 + 40 = 1120 and 713 < 1120 - 7: VMAX 1120, SHS 1120 - 713
// = 407.
const Rows kExposure5ms = Exposure(407, 1120);

// The start: the board's white balance and matrix (the ISP hook, as the
// row's flags ask), 100 ms, page-2 0x03 = 1, 10 ms; the fourteen rows (10 ms after
// the fourth); the depth 0x0200 = 0; the whole window (the line 260, then
// the pipeline's exposure again); the five closing rows with 30 ms; the
// gate opened; the board ISP (Bayer code 8, demosaic code 2). Nothing after
// it: this board takes no late register.
const Rows kStart =
    Join<Row>({{B(0xFC00, 1), B(0xF800, 1), P(100), Br(2, 0x03, 0x01), P(10)},
               {Br(2, 0x5C, 0x28), Br(2, 0x5D, 0x00), Br(2, 0x5E, 0x20), Br(2, 0x5F, 0x00), P(10), Br(2, 0x12, 0x2C),
                Br(2, 0x13, 0x01), Br(3, 0x0B, 0x07), Br(3, 0x10, 0x12), Br(3, 0xED, 0x38), Br(2, 0x07, 0x41),
                Br(2, 0x05, 0x00), Br(2, 0x44, 0xF0), Br(2, 0x09, 0x10)},
               {B(0x0200, 0)},
               Window(1920, 1080, 0, 0),
               {B(0x8000, 260)},
               kExposure5ms,
               {Br(2, 0x0A, 0x10), Br(2, 0x0B, 0x00), Br(2, 0x0E, 0x00), Br(2, 0x00, 0x00), P(30)},
               Gate(0xFFFF),
               {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 8), B(0xF600, 2)}});

constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }

Camera Lists(Camera c) {
  c.reader = Reader::Lists;
  return c;
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k10 = NX_PIXELFORMAT_RAW10;

// Trigger mode 1 closes the gate, mode 0 opens it; the FIFO reset between
// the pauses.
Rows TriggerSwitch(uint16_t output) { return Join<Row>({Gate(output), {P(20), {'R', 0, 0}, P(30)}}); }

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "Open",
     {// The open keeps no version word: asked for, it is read from 0xFEFF
      // (its request shows as two transfers) each time.
      Lists({kUsb3, {SetRegister(0xFEFF, 0x0300), Open()}, {
          {"version", {NotNegative(ReadFpgaVersion(0x0300))}, {Q(0xFEFF), Q(0xFEFF)}},
          {"again", {NotNegative(ReadFpgaVersion(0x0300))}, {Q(0xFEFF), Q(0xFEFF)}},
      }}),
     }},
    {kSuite, "StartUp", {StartUp(kUsb3, kStart)}},
    {kSuite, "Exposure",
     {{kUsb3, Started(), {
         // No line at all counts as one: SHS = 1120 - 1.
         {"0 us", {ExpoTime(0)}, Exposure(1119, 1120)},
         // 7795 us: 1112.05 + 0.5 -> 1112 lines, below 1113: V stays, SHS 8.
         {"1112 lines", {ExpoTime(7795)}, Exposure(8, 1120)},
         // 7802 us: 1113 lines, no longer below V - 7: VMAX 1113 + 8.
         {"1113 lines", {ExpoTime(7802)}, Exposure(8, 1121)},
     }}}},
    // 200 x log10(g x 0.0115), truncated: 100 is 12.14 -> 12, 5000 is 351.93
    // -> 351 = 0x15F.
    {kSuite, "Gain",
     {{kUsb3, Started(), {
         {"100", {ExpoGain(100)}, Gain(12)},
         {"5000", {ExpoGain(5000)}, Gain(351)},
     }}}},
    // Level 0, 1, 2 and the others: 520, 360, 260, 1080 (doubled at high
    // bit depth but for the others), times 8 on the USB 2.0 row.
    {kSuite, "Speed",
     {bridged::Line(kUsb3, 0, k8, 0, 520), bridged::Line(kUsb3, 0, k10, 1, 720),
      bridged::Line(kUsb3, 0, k10, 3, 1080), bridged::Line(kUsb2, 0, k10, 0, 8320),
      bridged::Line(kUsb2, 0, k8, 2, 2080)}},
    {kSuite, "Window",
     {// 400 x 304 at 8, 2: the sensor's rows from 1080 - 306 = 774, so
      // 0x0238 carries 782 & 0xFF; 5 ms is 713 lines, not below 304 + 40 -
      // 7: VMAX 721, SHS 8.
      WindowWrites(kUsb3, 0, {8, 2, 408, 306},
                   Join<Row>({Window(400, 304, 8, 774), {B(0x8000, 260)}, Exposure(8, 721)})),
      // Down to the bottom edge: the sensor's rows start at 0 (0x0238 = 8).
      WindowWrites(kUsb3, 0, {0, 776, 400, 1080},
                   Join<Row>({Window(400, 304, 0, 0), {B(0x8000, 260)}, Exposure(8, 721)}))}},
    {kSuite, "Trigger",
     {TriggerModeChanges(kUsb3, TriggerSwitch),
      // A software trigger of 3 frames, and the cancel value that lets the
      // stream run.
      {kUsb3, Join<Step>({Started(), {TriggerMode(1)}}), {
          {"3 frames", {Trigger(3)}, Gate(3)},
          {"cancel", {Trigger(0xFFFF)}, Gate(0xFFFF)},
      }}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), B(0x0A00, 0), Br(2, 0x03, 0x01), P(10)})}},
    {kSuite, "Temperature", i2c::BoardThermometer(kUsb3)},
});
// clang-format on

// Columns in 8s, rows in 2s; at least 400 x 304, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
                                    {kUsb3, 0, {0, 0, 100, 100}, {0, 0, 400, 304}},
                                    {kUsb3, 0, {5, 7, 101, 51}, {0, 6, 400, 310}},
                                    {kUsb3, 0, {1800, 1000, 1900, 1070}, {1504, 766, 1904, 1070}}}}});

}  // namespace u3cmos02070kpa_writes_test
}  // namespace vantrel::test::cases
