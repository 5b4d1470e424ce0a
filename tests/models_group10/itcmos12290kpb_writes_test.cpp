// ITCMOS12290KPB's writes read from its documentation, apart from the
// model's code: the colour 4096 x 3000 sensor of chip 0x304B on the later
// board revision, with the board's ISP (Bayer 4, demosaic 2), its
// sharpening and denoise, strobe delays counted from the last exposure, a
// 4 x 4 readout the board halves from twice the window, and one dummy frame
// on the way into trigger mode. Conventions in sensor_304b_rows.h.
#include "models_group10/sensor_304b_rows.h"

namespace vantrel::test::cases {
namespace itcmos12290kpb_writes_test {

using namespace sensor304b;

constexpr uint16_t kUsb3 = 0x14CE;
const char kSuite[] = "Itcmos12290kpbWrites";

// No sample packing record. 4096 x 3000 at 8 bits: b = 12,292,096, 40
// slots, 12000 packets, 4 over; at 16 bits b = 24,580,096, 19 slots, 24000
// packets, 4 over.
const Rows kFull8 = FrameMemory(12292096, 40, 4 * 256, 12000, 0);
const Rows kFull16 = FrameMemory(24580096, 19, 4 * 256, 24000, 0);
// 1024 x 750: b = 772,096, 662 slots; 48,004 units: 750 packets, 4 over.
const Rows kQuarter8 = FrameMemory(772096, 662, 4 * 256, 750, 0);

// The exposure with the shutter to the board too (0xEC30 high, 0xEC31 low).
Rows KeptExposure(uint32_t s, uint32_t v, uint32_t e, uint32_t o, uint32_t d) {
  return Exposure(s, v, e, o, d, {B(0xEC30, s >> 16), B(0xEC31, s)});
}
// 10 ms as ITCMOS12290KMB's: S = 2850, V = 3562, E = 499,300, D = 1,634,521.
const Rows kExposure10ms = KeptExposure(2850, 3562, 499300, 700, 1634521);
const Rows kExposureAgain = Join<Row>({kExposure10ms,
                                       {B(0xEC52, 0), B(0xEC44, 7), B(0xEC46, 0xA08A), kBulk},
                                       Gain(0),
                                       {B(0xEC52, 0), B(0xEC43, 1), kBulk}});
// The dummy frame: 50 us (u = 36, lines 2.57 + 0.5 = 3, S = 3559, E = 1800,
// D = A - 2500 = 2,132,021), two frames a trigger, the pulse, the kept
// count (none set: 0) again, 10 ms.
const Rows kDummyFrame =
    Join<Row>({KeptExposure(3559, 3562, 1800, 700, 2132021),
               {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, 0), kBulk, P(10)}});
// The ISP set up: on, its stage, Bayer 4, demosaic 2.
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)};

// clang-format off
// The start-up at full resolution: as ITCMOS12290KMB's with 0x0236 = 0xC0,
// the crop's top at 11, no packing; the run rows with the timing switch
// (0xEC32 = 1); the ISP; the flush.
Rows StartRows(const Rows& memory, uint32_t line, bool wide) {
  return Join<Row>({{B(0x1002, 0x0001), B(0x0200, wide ? 1 : 0)},
                    StartLists(0xC0),
                    ModeRows(0x00, 0x03, 0, 0, 0),
                    FullWindow(4096, 3000, 0, 0, 11), memory, memory, Line(line), kFlush,
                    {Br(0x0200, 0x00), P(10), Br(0x020A, 0x00), B(0xEE00, 1), B(0xEC32, 1), kBulk},
                    kIsp, kFlush});
}
// clang-format on

Camera StartUpAt(int64_t format, const Rows& memory, uint32_t line) {
  return Lists(kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
               {{"start-up", {Start(0)}, StartRows(memory, line, format != k8), Match::Within}});
}

// 512 x 200 from (16, 8) at full resolution: the crop's top at 11, no
// packing record.
Camera FullWindow512() {
  return Lists(kUsb3, StartedAt(),
               {{"full resolution",
                 {WriteRoi(16, 8, 528, 208)},
                 Join<Row>({FullWindow(512, 200, 16, 8, 11), FrameMemory(106496, 4806, 4 * 256, 100, 0)}),
                 Match::Leading}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         StartUpAt(k8, kFull8, 1042),
         StartUpAt(k12, kFull16, 1596),
         // 4 x 4: board mode 3 with 0x0E00 = 1, the crop twice the window
         // (w / 2 units of 4, 2h) from x / 2 + 1 and 2y + 11.
         Lists(kUsb3, {Open(), Size(2)},
               {{"binned by 4",
                 {Start(2)},
                 Join<Row>({ModeRows(0x11, 0x00, 3, 1, 1), BoardWindow(512, 1500, 1, 11), kQuarter8, kQuarter8,
                            Line(1042), kFlush}),
                 Match::Within}}),
     }},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, StartedAt(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 1 s: V = 71,264, S = 8, D = 7718.
                {"1 s", {ExpoTime(1000000)}, KeptExposure(8, 71264, 49999300, 700, 7718)},
                {"gain 400", {ExpoGain(400)}, Gain(120)},
            })}},
    {kSuite,
     "StrobeDelays",
     {
         // After 10 ms (S = 2850, V = 3562, line 1042): the exposure starts
         // trunc(2854 x 1042 / 74.25) = 40,052 us in, so 100 us ahead is
         // 39,952 x 50 = 0x1E7B20; the frame is 49,987 us: 1000 us is 50,000
         // ticks, 60,000 us becomes 49,986 (0x2622E4).
         Lists(kUsb3, Join<Step>({StartedAt(), {ExpoTime(10000)}}),
               {{"first", {StrobeDelay(0, 100)}, {B(0xEC1C, 0x1E), B(0xEC1D, 0x7B20)}},
                {"second", {StrobeDelay(1, 1000)}, {B(0xEC20, 0), B(0xEC21, 50000)}},
                {"second past the frame", {StrobeDelay(1, 60000)}, {B(0xEC20, 0x26), B(0xEC21, 0x22E4)}},
                // Past the exposure's start: one tick.
                {"first past the start", {StrobeDelay(0, 50000)}, {B(0xEC1C, 0), B(0xEC1D, 1)}}}),
         // In trigger mode both as set: 100 x 50.
         Lists(kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
               {{"triggered", {StrobeDelay(0, 100)}, {B(0xEC1C, 0), B(0xEC1D, 5000)}}}),
     }},
    // Binned by 2: x / 4 + 1, y + 11; by 4: w / 2, 2h, x / 2 + 1, 2y + 11.
    {kSuite, "Window",
     Join<Camera>(
         {{FullWindow512()}, BinnedWindows(kUsb3, BoardWindow(128, 200, 17, 31), BoardWindow(256, 400, 17, 35))})},
    {kSuite,
     "SampleWidth",
     // Two formats: the sample-width slot, the same switch.
     {SampleWidthSwitch(kUsb3, k12, kFull16, 1596)}},
    {kSuite,
     "TriggerMode",
     {
         Lists(
             kUsb3, StartedAt(),
             {
                 // Software: the sensor in, source 5, the dummy frame,
                 // exposure and gain again, the flush.
                 {"software",
                  {TriggerMode(1)},
                  Join<Row>({{Z(1), P(10)},
                             SensorTrigger(1),
                             {B(0xEC01, 5)},
                             kDummyFrame,
                             kExposureAgain,
                             kFlush,
                             {P(10), Z(0)}})},
                 {"video",
                  {TriggerMode(0)},
                  Join<Row>(
                      {{Z(1), P(10)}, kFlush, {B(0xEC29, 0), B(0xEC50, 0)}, kExposureAgain, SensorTrigger(0), {Z(0)}})},
             }),
         // External: the mixed flag, the software source written for the
         // dummy frame alone, the kept source after exposure and gain.
         Lists(kUsb3, Join<Step>({StartedAt(), {TriggerParam(1)}}),
               {{"external mixed",
                 {TriggerMode(2)},
                 Join<Row>({{Z(1), P(10)},
                            SensorTrigger(1),
                            {B(0xEC29, 1), B(0xEC01, 5)},
                            kDummyFrame,
                            kExposureAgain,
                            {B(0xEC01, 5)},
                            kFlush,
                            {P(10), Z(0)}})}}),
     }},
    {kSuite,
     "Filters",
     {
         Lists(kUsb3, StartedAt(),
               {{"caps before 0x1000", {FpgaVersion(0x0FFF), Caps(0x30000003)}, {}},
                {"caps from 0x1000", {FpgaVersion(0x1000), Caps(0x3000002B)}, {}},
                {"sharpen", {Sharpen(30)}, {B(0x2A00, 30), B(0x2B00, 30)}},
                // Level 0: the first weight of each table 15, the others 0.
                {"denoise off", {Denoise(0)}, {B(0x8100, 15), B(0x8200, 0), B(0x8300, 0),  B(0x8400, 0), B(0x8500, 0),
                                               B(0x8600, 0),  B(0x8700, 0), B(0x8800, 0),  B(0x8900, 0), B(0x8A00, 0),
                                               B(0x8B00, 0),  B(0x8C00, 0), B(0x8D00, 0),  B(0x8E00, 0), B(0x8F00, 0),
                                               B(0x9000, 0),  B(0x9100, 0), B(0x9200, 0),  B(0x9300, 0), B(0x9400, 0),
                                               B(0x9500, 0),  B(0x9600, 0), B(0x9700, 15), B(0x9800, 0), B(0x9900, 0),
                                               B(0x9A00, 0),  B(0x9B00, 0), B(0x9C00, 0),  B(0x9F00, 0), {'L', 0, 0}}},
                {"denoise 15", {Denoise(15)}, {B(0x9F00, 15)}, Match::Last}}),
     }},
    {kSuite,
     "StillSwitch",
     // A raw still at 4 x 4 passes the ISP by; back at full resolution it
     // is on again.
     {Lists(kUsb3, StartedAt(),
            {
                {"to raw binned still",
                 {StillResolution(2, 1, 1)},
                 Join<Row>({{B(0x1002, 0x0001), P(10)},
                            ModeRows(0x11, 0x00, 3, 1, 1),
                            BoardWindow(512, 1500, 1, 11),
                            {{'U', 0, 0}, B(0x1002, 0x0000), P(10), B(0x1002, 0x0A00), B(0xF200, 0)},
                            kFlush}),
                 Match::Leading},
                {"back",
                 {StillResolution(0, 0, 0)},
                 Join<Row>({{B(0x1002, 0x0001), P(10)},
                            ModeRows(0x00, 0x03, 0, 0, 0),
                            FullWindow(4096, 3000, 0, 0, 11),
                            {{'U', 0, 0}, B(0x1002, 0x0000), P(10), B(0x1002, 0x0A00), B(0xF200, 1)},
                            kFlush}),
                 Match::Leading},
            })}},
});

}  // namespace itcmos12290kpb_writes_test
}  // namespace vantrel::test::cases
