// ITCMOS12290KMB's writes read from its documentation, apart from the
// model's code: the monochrome 4096 x 3000 sensor of chip 0x304B on the
// later board revision, its gain code in 0x0414/0x0415, its 12-bit samples
// also packed (3 bytes for 2 pixels, the board's 0xEF00 = 1). Conventions
// in sensor_304b_rows.h.
#include "models_group10/sensor_304b_rows.h"

namespace vantrel::test::cases {
namespace itcmos12290kmb_writes_test {

using namespace sensor304b;

constexpr uint16_t kUsb3 = 0x14CC, kUsb2 = 0x14CD;
const char kSuite[] = "Itcmos12290kmbWrites";

// 4096 x 3000 at 8 bits: b = 12,292,096, 40 slots; 768,004 units: 12000
// packets, 4 over.
const Rows kFull8 = FrameMemory(12292096, 40, 4 * 256, 12000, 3);
// Packed: b = 1.5 x 12,288,000 + 4096 = 18,436,096, 26 slots; 147,456,000
// bits: (X + 512) / 8192 = 18000 packets, (X / 128 + 4) mod 64 = 4 over.
const Rows kFullPacked = FrameMemory(18436096, 26, 4 * 256, 18000, 1);
// 16 bits: b = 24,580,096, 19 slots; 1,536,004 units: 24000 packets, 4 over.
const Rows kFull16 = FrameMemory(24580096, 19, 4 * 256, 24000, 3);
// 1008 x 750 at 8 bits: b = 760,096, 672 slots; 47,254 units: 738 packets,
// 22 over.
const Rows kQuarter8 = FrameMemory(760096, 672, 22 * 256, 738, 3);

// The exposure at line 1042, VMAX at least 742,500,000 / (1042 x 200) =
// 3562 (3042 the shortest frame); the read-out A = trunc(1042 x 3042 x 50 /
// 74.25) = 2,134,521, eleven lines 7718.
// 10 ms: o = 14 (700), u = 9986, E = 499,300, lines = 712, S = 2850, D = A -
// 500,000 = 1,634,521.
const Rows kExposure10ms = Exposure(2850, 3562, 499300, 700, 1634521);
// Exposure and gain sent again: each with the sequencer's entry 0 after it
// (10 ms less 3 us: 9997 x 50 = 0x7A08A; the gain code + 1).
const Rows kExposureAgain = Join<Row>({kExposure10ms,
                                       {B(0xEC52, 0), B(0xEC44, 7), B(0xEC46, 0xA08A), kBulk},
                                       Gain(0),
                                       {B(0xEC52, 0), B(0xEC43, 1), kBulk}});

// clang-format off
// The start-up at full resolution: standby alone, the sample width, the
// fixed lists, the mode rows, the whole window with its frame memory, the
// bandwidth's memory and line, the flush; the sensor run; the flush.
Rows StartRows(const Rows& memory, uint32_t line, bool wide) {
  return Join<Row>({{B(0x1002, 0x0001), B(0x0200, wide ? 1 : 0)},
                    StartLists(0xF0),
                    ModeRows(0x00, 0x03, 0, 0, 0),
                    FullWindow(4096, 3000, 0, 0, 10), memory, memory, Line(line), kFlush,
                    {Br(0x0200, 0x00), P(10), Br(0x020A, 0x00), B(0xEE00, 1), kBulk},
                    kFlush});
}
// clang-format on

Camera StartUpAt(int64_t format, const Rows& memory, uint32_t line) {
  return Lists(kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
               {{"start-up", {Start(0)}, StartRows(memory, line, format != k8), Match::Within}});
}

// 512 x 200 from (16, 8): the sensor's window 528 x 208; b = 106,496,
// 4806 slots; 6404 units: 100 packets, 4 over; the bandwidth's memory
// and line, the flush, then the bandwidth again.
Camera FullWindow512() {
  return Lists(kUsb3, StartedAt(),
               {{"full resolution",
                 {WriteRoi(16, 8, 528, 208)},
                 Join<Row>({FullWindow(512, 200, 16, 8, 10), FrameMemory(106496, 4806, 4 * 256, 100, 3),
                            FrameMemory(106496, 4806, 4 * 256, 100, 3), Line(1042), kFlush,
                            FrameMemory(106496, 4806, 4 * 256, 100, 3), Line(1042)}),
                 Match::Leading}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         // Lines at full bandwidth on the USB 3 row: 1041 (even: 1042) at 8
         // bits, 1250 packed, 1595 (1596) at 16.
         StartUpAt(k8, kFull8, 1042),
         StartUpAt(kPacked, kFullPacked, 1250),
         StartUpAt(k12, kFull16, 1596),
         // 4 x 4 binned: the sensor's readout 0x11, no sensor window, board
         // 0x0400 = 2 and 0x0D00 = 1; the board's window w / 4, h, x / 4, y +
         // 4; line 1042.
         Lists(kUsb3, {Open(), Size(2)},
               {{"binned by 4",
                 {Start(2)},
                 Join<Row>({ModeRows(0x11, 0x00, 2, 1, 0), BoardWindow(252, 750, 0, 4), kQuarter8, kQuarter8,
                            Line(1042), kFlush}),
                 Match::Within}}),
         Lists(kUsb3, StartedAt(), {{"stop", {Stop()}, {B(0x1002, 1), P(10)}, Match::Leading}}),
     }},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, StartedAt(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 10 us: o = 9 (450), u = 1, lines 0.57 to 0, at least 1: S =
                // 3561; E = 50, D = A - 500 = 2,134,021.
                {"10 us", {ExpoTime(10)}, Exposure(3561, 3562, 50, 450, 2134021)},
                // 1 s: u = 999,986, lines = 71,256 past 3562 - 8: V = 71,264, S
                // = 8; E = 49,999,300; A < B + X: D = 7718.
                {"1 s", {ExpoTime(1000000)}, Exposure(8, 71264, 49999300, 700, 7718)},
            })}},
    {kSuite,
     "Gain",
     // trunc(200 x log10(g / 100)): 0, 120, 339 (0x153).
     {Lists(kUsb3, StartedAt(),
            {{"100", {ExpoGain(100)}, Gain(0)},
             {"400", {ExpoGain(400)}, Gain(120)},
             {"5000", {ExpoGain(5000)}, Gain(339)}})}},
    {kSuite,
     "Bandwidth",
     {
         // Without the precise rate applied: the frame memory and the line
         // alone. 1041 x 100 / 50 = 2082.
         Lists(
             kUsb3, StartedAt(),
             {{"50 %", {Bandwidth(50, 0)}, Join<Row>({kFull8, Line(2082)})},
              {"100 %", {Bandwidth(100, 0)}, Join<Row>({kFull8, Line(1042)})},
              // Applied, the precise rate sends the exposure again.
              {"50 % applied", {Bandwidth(50, 1)}, Join<Row>({kFull8, Line(2082), {Br(0x0208, 1)}}), Match::Leading}}),
         // The USB 2.0 row: 9132 at full resolution, doubled at 16 bits;
         // 4404 binned.
         Lists(kUsb2, StartedAt(k8, 0, 20), {{"USB 2.0", {Bandwidth(100, 0)}, Join<Row>({kFull8, Line(9132)})}}),
         Lists(kUsb2, StartedAt(k12, 0, 10),
               {{"USB 2.0 16 bits", {Bandwidth(100, 0)}, Join<Row>({kFull16, Line(18264)})}}),
         Lists(kUsb2, StartedAt(k8, 2, 20),
               {{"USB 2.0 binned", {Bandwidth(100, 0)}, Join<Row>({kQuarter8, Line(4404)})}}),
     }},
    {kSuite,
     "Rates",
     {
         // 742,500,000 / (3042 x 1042) = 234; the slowest 0.1 at every line.
         Lists(kUsb3, StartedAt(), {{"fastest", {MaxFrameRate(234)}, {}}, {"slowest", {MinFrameRate(1)}, {}}}),
         // USB 2.0: / (3042 x 9132) = 26.
         Lists(kUsb2, StartedAt(k8, 0, 20),
               {{"fastest USB 2.0", {MaxFrameRate(26)}, {}}, {"slowest USB 2.0", {MinFrameRate(1)}, {}}}),
     }},
    // Binned by 2: x / 4 + 1, y + 10; by 4: x / 4, y + 4.
    {kSuite, "Window",
     Join<Camera>(
         {{FullWindow512()}, BinnedWindows(kUsb3, BoardWindow(128, 200, 17, 30), BoardWindow(128, 200, 8, 16))})},
    {kSuite,
     "PixelFormat",
     // The memory held, the FIFO reset, the sample width, the bandwidth of
     // the packed samples (line 1250), the memory let go.
     {SampleWidthSwitch(kUsb3, kPacked, kFullPacked, 1250)}},
    {kSuite,
     "TriggerMode",
     {
         Lists(
             kUsb3, StartedAt(),
             {
                 // Software: paused, the sensor in, source 5, exposure and
                 // gain again, the flush, 10 ms, resumed.
                 {"software",
                  {TriggerMode(1)},
                  Join<Row>({{Z(1), P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kExposureAgain, kFlush, {P(10), Z(0)}})},
                 // Video: the flush, mixed trigger and sequencer off,
                 // exposure and gain again, the sensor out, resumed.
                 {"video",
                  {TriggerMode(0)},
                  Join<Row>(
                      {{Z(1), P(10)}, kFlush, {B(0xEC29, 0), B(0xEC50, 0)}, kExposureAgain, SensorTrigger(0), {Z(0)}})},
             }),
         // External with software triggers mixed in.
         Lists(kUsb3, Join<Step>({StartedAt(), {TriggerParam(1)}}),
               {{"external mixed",
                 {TriggerMode(2)},
                 Join<Row>({{Z(1), P(10)}, SensorTrigger(1), {B(0xEC29, 1)}, kExposureAgain, kFlush, {P(10), Z(0)}})}}),
     }},
    {kSuite,
     "Trigger",
     {Lists(
         kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
         {
             {"burst", {Trigger(2)}, Join<Row>({{B(0xEC03, 2)}, kPulse})},
             {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
             {"re-arm",
              {Trigger(0)},
              Join<Row>(
                  {{Z(1), P(10)}, SensorTrigger(0), {B(0xEC03, 1), P(50)}, SensorTrigger(1), kFlush, {Z(0), P(10)}})},
             // A failing step ends the re-arm, yet the stream goes on.
             {"re-arm failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(0))}, {Z(0)}, Match::Ending},
         })}},
    {kSuite,
     "Sequencer",
     {Lists(
         kUsb3, StartedAt(),
         {
             // 10 ms less 3 us: 9997 x 50 = 499,850 = 0x7A08A.
             {"entry exposure", {SequencerExpoTime(1, 10000)}, {B(0xEC52, 1), B(0xEC44, 7), B(0xEC46, 0xA08A), kBulk}},
             // 3 us less t - 1: 50.
             {"shortest entry", {SequencerExpoTime(0, 3)}, {B(0xEC52, 0), B(0xEC44, 0), B(0xEC46, 50), kBulk}},
             {"entry gain", {SequencerGain(2, 400)}, {B(0xEC52, 2), B(0xEC43, 121), kBulk}},
             {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
         })}},
    {kSuite,
     "Board",
     {Lists(kUsb3, StartedAt(),
            {
                {"caps", {Caps(0x30000003)}, {}},
                // raw 100: (246.312 - 30.4) x 10 = 2159; raw 0x300 = 768:
                // (246.312 - 233.472) x 10 = 128.
                {"temperature",
                 {SetRegister(0x111E, 100), SetRegister(0x111F, 0), Temperature(2159)},
                 {B(0x1002, 0x1D01), B(0x1002, 0x1D00)},
                 Match::Leading},
                {"temperature high byte",
                 {SetRegister(0x111E, 0), SetRegister(0x111F, 3), Temperature(128)},
                 {B(0x1002, 0x1D01), B(0x1002, 0x1D00)},
                 Match::Leading},
                // The strobe delay is the I/O part's own: 100 x 50 whatever the
                // exposure.
                {"strobe delay", {StrobeDelay(0, 100)}, {B(0xEC1C, 0), B(0xEC1D, 5000)}},
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 40)}},
            })}},
    {kSuite,
     "StillSwitch",
     // Into a 4 x 4 still: standby, 10 ms, the mode rows and window of
     // resolution 2 ... Back: full resolution again.
     {Lists(
         kUsb3, StartedAt(),
         {
             // ... then, past the exposure and gain sent again, the sensor
             // running, 10 ms, released, the flush.
             {"to binned still",
              {StillResolution(2, 1, 0)},
              Join<Row>({{B(0x1002, 0x0001), P(10)},
                         ModeRows(0x11, 0x00, 2, 1, 0),
                         BoardWindow(252, 750, 0, 4),
                         {{'U', 0, 0}, B(0x1002, 0x0000), P(10), B(0x1002, 0x0A00)},
                         kFlush}),
              Match::Leading},
             {"back",
              {StillResolution(0, 0, 0)},
              Join<Row>({{B(0x1002, 0x0001), P(10)}, ModeRows(0x00, 0x03, 0, 0, 0), FullWindow(4096, 3000, 0, 0, 10)}),
              Match::Leading},
         })}},
});

// Regions: multiples of 16 across and 4 down, at least 256 x 32, grown
// away from the nearer edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kUsb3, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
                                       {kUsb3, 0, {20, 6, 300, 50}, {16, 4, 304, 52}},
                                       {kUsb3, 0, {4000, 2980, 4096, 3000}, {3840, 2968, 4096, 3000}},
                                       {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4096, 3000}},
                                       {kUsb3, 2, {0, 0, 0, 0}, {0, 0, 1008, 750}},
                                   }}});

}  // namespace itcmos12290kmb_writes_test
}  // namespace vantrel::test::cases
