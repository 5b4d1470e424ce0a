// The fan-cooled colour 5280 x 3956 camera E3CMOS20880KPA (0x12CD, its
// USB 2.0 row 0x12CE), its writes read from the documentation apart from
// the model's code. The board times the sensor: lines of 36 MHz clocks
// (0x8000, doubled at high bit depth), the frame length in 0x4000/0x5000,
// the stream gate 0x0A00. A sensor register A = V goes through the bridge,
// board register 0x1000 + (A >> 8) with value (A & 0xFF) << 8 | V. Five
// readouts: full (0), the 3952 x 3952 crop (1), binned by 2, 3 and 9 (2 to
// 4). Defaults: speed 3, 10,000 us, gain 100 %, high conversion gain, fan
// 1. A started camera is at resolution 4 with 8-bit samples in video mode
// unless a case says otherwise.
#include "support/cooled_1200_rows.h"
#include "support/first_5280_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos20880kpa_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows
using namespace first5280;   // NOLINT: the shared rows

constexpr uint16_t kPa = 0x12CD, kPaU2 = 0x12CE;
const char kSuite[] = "E3cmos20880kpaWrites";

// The release of c frames: the sensor to 0xA1 and 4, the gate closed, the
// FIFO reset, the window-update pulse, c; the 0xB800 pulse when a single
// frame asked for it. `arm`: 0xB600 = 0 first (every trigger but the
// long exposure's).
Rows Release(uint16_t c, bool pulse) {
  Rows r = {B(0xB600, 0), Sr(0x0202, 0xA1), Sr(0x0200, 4), B(0x0A00, 0), P(1), kFifo,
            P(1),         B(0xE800, 1),     P(1),          B(0xE800, 0), P(1), B(0x0A00, c)};
  if (pulse) r.insert(r.end(), {B(0xB800, 1), B(0xB800, 0)});
  return r;
}

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> StartedAs(int64_t res, int64_t format, bool video = true) {
  std::vector<Step> s = {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)};
  if (!video) s.push_back(Option(NX_OPTION_TRIGGER, 1));
  s.push_back(Start(res));
  return s;
}
Camera LineOf(uint16_t product, int64_t res, int64_t format, int64_t speed, uint16_t line) {
  return On(product, StartedAs(res, format), {{"line", {SetSpeed(speed)}, {B(0x8000, line)}, Match::Leading}});
}

// clang-format off
const bool kAdded = AddCases({
    // Binned by 9, 584 x 440: V = 9 x 0 + 51, Z = 440; the board 146 x 440
    // at (0 + 8) / 4, row 9; 1 unit of 512 and 9 eights, 2 packets a row.
    // Speed 3 on USB 3: line 352; 10,000 us is (360,000 + 176) / 352 = 1023
    // lines past the base 440 + 34 - 2: frame 1025, shutter 2.
    {kSuite, "StartUp",
     {{kPa, {Open(), Size(4), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8)},
       {{"start-up", {Start(4), StartStep()},
         Join<Row>({kTableA, kTableB, {B(0x2000, 4), Sr(0x0201, 0x0F)}, kListQ,
                    Window(584, 440, 0, 51, 440, 8, 9), Release(0xFFFF, false), {B(0x8000, 352)}, Exposure(2, 1025),
                    {B(0x0200, 0), B(0x0600, 1), B(0x0800, 0), Sr(0x0200, 4), B(0xEE00, 1), P(10)},
                    Release(0xFFFF, false), {B(0x0A00, 0xFFFF), B(0xEE00, 1)}})}},
       Reader::Lists},
      // The full readout: list P, the window 5280 x 3956 (V 51, 1320
      // columns from 72 / 4, row 23; 10 units and 20 eights, 11 packets a
      // row: 43,516), then the high conversion gain's set.
      {kPa, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8)},
       {{"full", {Start(0)},
         Join<Row>({{B(0x2000, 0)}, kListP, Window(5280, 3956, 0, 51, 3956, 72, 23)}), Match::Within},
        {"cg", {Stop(), Start(0)}, Join<Row>({{B(0x0200, 0), B(0x0600, 1)}, kCgHigh, {B(0x0800, 0)}}), Match::Within}},
       Reader::Lists},
      // Binned by 3: the binning 0x0B, list Q, the window (V 51, 440
      // columns from 24 / 4, row 9).
      {kPa, {Open(), Size(3), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8)},
       {{"binned by 3", {Start(3)},
         Join<Row>({{B(0x2000, 3), Sr(0x0201, 0x0B)}, kListQ, Window(1760, 1318, 0, 51, 1318, 24, 9)}),
         Match::Within}},
       Reader::Lists},
      // In trigger mode the start-up leaves the gate; the start step lets
      // one frame of 100 us through (10 lines of 352: shutter 474 - 10 =
      // 464), applies the exposure and gain again, waits 5 ms and flushes.
      On(kPa, {Open(), Size(4), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8), Option(NX_OPTION_TRIGGER, 1),
               Start(4)},
         {{"start step", {StartStep()},
           Join<Row>({Exposure(464, 474), {B(0x0A00, 0), B(0x0A00, 1), B(0x0A00, 0)}, Exposure(2, 1025), Gain(0),
                      {P(5)}, kFlush, {B(0xEE00, 1)}})}})}},
    // Lines of 36 MHz: n = (t x 36 + L / 2) / L, at least 1; the base F0 =
    // h + 34 (2 h + 40 binned by 2); below F0 - 2 the frame is F0 and the
    // shutter F0 - n, else n + 2 and 2.
    {kSuite, "Exposure",
     {On(kPa, StartedAs(4, NX_PIXELFORMAT_RAW8),
         {{"100 us", {ExpoTime(100)}, Exposure(464, 474)},
          // 472 lines = F0 - 2: (472 x 352 - 176) / 36 = 4610.2 us, so 4611 us.
          {"472 lines", {ExpoTime(4611)}, Exposure(2, 474)},
          {"471 lines", {ExpoTime(4601)}, Exposure(3, 474)},
          // 6 s: (216,000,000 + 176) / 352 = 613,636 lines, frame 613,638.
          {"6 s", {ExpoTime(6000000)}, Exposure(2, 613638)}}),
      // Binned by 2 at speed 3 (line 486): 1000 us is 74 lines of the
      // base 2 x 1978 + 40 = 3996.
      On(kPa, StartedAs(2, NX_PIXELFORMAT_RAW8), {{"binned by 2", {ExpoTime(1000)}, Exposure(3922, 3996)}}),
      // USB 2.0 at speed 0 and 12 bits: line 2 x 16,000; 100 us is
      // (3600 + 16,000) / 32,000 = 0 lines, counted as one: shutter F0 - 1.
      On(kPaU2, StartedAs(0, NX_PIXELFORMAT_RAW12),
         {{"under one line", {SetSpeed(0), Clear(), ExpoTime(100)}, Exposure(3989, 3990)}})}},
    {kSuite, "Gain",
     {On(kPa, StartedAs(4, NX_PIXELFORMAT_RAW8),
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"2000 %", {ExpoGain(2000)}, Gain(3891)},
          {"150 %", {ExpoGain(150)}, Gain(0xFFF - 2730)}})}},
    // The line by speed, link and readout, doubled at high bit depth.
    {kSuite, "LineLengths",
     {LineOf(kPaU2, 0, NX_PIXELFORMAT_RAW12, 0, 32000), LineOf(kPa, 2, NX_PIXELFORMAT_RAW8, 1, 644),
      LineOf(kPa, 1, NX_PIXELFORMAT_RAW12, 2, 1200), LineOf(kPaU2, 4, NX_PIXELFORMAT_RAW8, 3, 584),
      LineOf(kPa, 3, NX_PIXELFORMAT_RAW8, 0, 666)}},
    // Black level: the level at high bit depth, else 16 x level + 8, in 11
    // bits; conversion gain: 0x0600, and the set only in readouts 0 to 2;
    // the fan at its level; real time at 0xEA00; the board's thermometer;
    // the flush; the stop: gate, sensor 0x0200 = 1, fan off.
    {kSuite, "Settings",
     {On(kPa, StartedAs(4, NX_PIXELFORMAT_RAW8),
         {{"black 3", {BlackLevel(3)}, {Sr(0x024A, 56), Sr(0x024B, 0)}},
          {"cg in binned by 9", {ConversionGain(0)}, {B(0x0600, 0)}},
          {"fan 1", {Fan(1)}, {B(0x0C00, 1)}}, {"fan 0", {Fan(0)}, {B(0x0C00, 0)}},
          {"real time", {Realtime(1)}, {B(0xEA00, 1)}},
          {"temperature", {Temperature(250)}, {}},
          {"flush", {DdrFlush()}, kFlush},
          {"stop", {Stop()}, {B(0x0A00, 0), Sr(0x0200, 1), B(0x0C00, 0)}, Match::Within}}),
      On(kPa, StartedAs(2, NX_PIXELFORMAT_RAW12),
         {{"black 0x234", {BlackLevel(0x234)}, {Sr(0x024A, 0x34), Sr(0x024B, 0x02)}},
          {"cg high", {ConversionGain(1)}, Join<Row>({{B(0x0600, 1)}, kCgHigh})},
          {"cg low", {ConversionGain(0)}, Join<Row>({{B(0x0600, 0)}, kCgLow})}})}},
    // A window at resolution 1 (3952 x 3952, columns from x + 732): 320 x
    // 200 at 80, 40 is V 91, Z 200; 80 columns from (80 + 732) / 4; the
    // gate reopened, line 500, 10,000 us = 720 lines past 234 - 2 (frame
    // 722). The depth: the gate stopped, 0x0200, the stored window at 16
    // bits (584: 2 units of 256 and 18 fours), the gate reopened.
    {kSuite, "Window",
     {On(kPa, StartedAs(1, NX_PIXELFORMAT_RAW8),
         {{"320 x 200", {WriteRoi(80, 40, 400, 240)},
           Join<Row>({Window(320, 200, 80, 91, 200, 732, 23), Release(0xFFFF, false), {B(0x8000, 500)},
                      Exposure(2, 722)})}}),
      On(kPa, StartedAs(4, NX_PIXELFORMAT_RAW8),
         {{"depth", {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
           Join<Row>({Release(0, false), {B(0x0200, 1)}, Window(584, 440, 0, 51, 440, 8, 9, true),
                      Release(0xFFFF, false), {B(0x8000, 704)}}),
           Match::Leading},
          // Trigger mode: the gate stopped, 20 ms, the FIFO reset, 30 ms.
          {"trigger mode", {TriggerMode(1)}, Join<Row>({Release(0, false), {P(20), kFifo, P(30)}})}})}},
    // Single frames: a short one releases with the 0xB800 pulse; above 5 s
    // the sensor's long-exposure state and the board's arm, no pulse, the
    // flag left set: the next trigger (0 here) releases the pulse.
    {kSuite, "Trigger",
     {On(kPa, StartedAs(4, NX_PIXELFORMAT_RAW8, false),
         {{"short", {Trigger(1)}, Release(1, true)},
          {"exactly 5 s", {ExportExpoTime(5000000), Clear(), Trigger(1)}, Release(1, true)},
          {"long", {ExportExpoTime(6000000), Clear(), Trigger(1)},
           {Sr(0x0202, 0xA1), B(0xE600, 0), B(0x0A00, 0), B(0x0A00, 1), P(10), B(0x0A00, 0), P(1), B(0xE600, 1), kFifo,
            P(1), Sr(0x0202, 0xA5), B(0xB600, 1), B(0xE800, 1), P(1), B(0xE800, 0), P(1), B(0x0A00, 1), P(10),
            Sr(0x0200, 6), P(10), B(0xB600, 1)}},
          {"stop after long", {Trigger(0)}, Release(0, true)},
          {"stop", {Trigger(0)}, Release(0, false)}})}},
});

// Columns to 8, even rows; all zero the full readout; at least 32 x 32,
// grown away from the nearer edge.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kPa, 0, {1, 1, 10, 10}, {0, 0, 32, 32}},
                                    {kPa, 0, {0, 0, 0, 0}, {0, 0, 5280, 3956}},
                                    {kPa, 0, {3, 5, 100, 99}, {0, 4, 104, 100}},
                                    {kPa, 4, {560, 420, 584, 440}, {552, 408, 584, 440}}}}});
// clang-format on

}  // namespace e3cmos20880kpa_writes_test
}  // namespace vantrel::test::cases
