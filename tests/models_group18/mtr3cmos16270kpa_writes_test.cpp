// The writes of MTR3CMOS16270KPA, the uncooled colour camera of the 4640 x
// 3506 sensor with a fan (0x1158, its USB 2.0 row 0x1159), read from its
// documentation apart from the model's code: the sensor behind the board's
// bridge, the line in 0x8000, the frame length in 0x4000/0x5000, the gate
// 0x0A00 with the sensor's shot flag before it, the fan in 0x0C00. It has
// no trigger and no window: its frames always run. A started camera is at
// its top speed 2 with 8-bit samples, exposure 10 ms, gain 100 %, the fan
// level 1. Lines = t x 588.929 / (c x L) + 0.5, truncated, c = 12 in the
// whole frame at high depth, else 10; the frame base 3809 whole at 8 bits,
// 3710 whole at high depth, 2051 binned by 2, 1540 by 3; below base - 10
// lines the frame is the base and the shutter base - lines, else the frame
// lines + 10 and the shutter 10.
#include "base/hresult.h"
#include "support/sensor_4640_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos16270kpa_writes_test {
using namespace fan4640;  // NOLINT: the shared rows

constexpr uint16_t kPa = 0x1158, kPaUsb2 = 0x1159;
const char kSuite[] = "Mtr3cmos16270kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks) {
  return {product, StartedAs(res, format), std::move(checks), Reader::Lists};
}

// The sensor woken: 0x11 = 0x3C40, 100 ms, 0x3C43.
Rows Wake() { return Join<Row>({Sensor({{0x0011, 0x3C40}}), {P(100)}, Sensor({{0x0011, 0x3C43}})}); }
// The mode program of resolution `res` (bin mode, sensor mode), 50 ms.
Rows Modes(uint16_t res, uint16_t mode) { return {B(0x2000, res), B(0x1200, mode), P(50)}; }
// The sensor's set-up, the sample width, 20 ms, the speed forced (line
// `line`, the stored 10 ms on frame base `base`: shutter `shs`), 20 ms, the
// frames run.
Rows Run(uint16_t wide, uint16_t line, uint16_t shs, uint32_t base) {
  return Join<Row>(
      {DepthProgram(), {B(0x0200, wide), P(20), B(0x8000, line)}, Shutter(shs, base), {P(20)}, Gate(0xFFFF)});
}

const bool kCases = AddCases({
    // Speed 2 on USB 3 at 8 bits, the whole frame: L = 2580. 1000 us:
    // 588,929 / 25,800 + 0.5 = 23.3, 23 lines, shutter 3786. 166,405 us:
    // 3798 lines, shutter 11; 166,406 us: 3799 = 3809 - 10 lines: frame
    // 3809, shutter 10. 6 s: 136,960 lines, frame 136,970 = 0x2_170A.
    // 0 us: one line. Speeds 0 and 3 (beyond the table): 5160, 6440.
    {kSuite,
     "Exposure",
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"1000 us", {ExpoTime(1000)}, Shutter(3786, 3809)},
          {"11 lines short", {ExpoTime(166405)}, Shutter(11, 3809)},
          {"10 lines short", {ExpoTime(166406)}, Shutter(10, 3809)},
          {"6 s", {ExpoTime(6000000)}, Shutter(10, 136970)},
          {"none", {ExpoTime(0)}, Shutter(3808, 3809)},
          {"speed 0", {SetSpeed(0)}, {B(0x8000, 5160)}},
          {"speed 3", {SetSpeed(3)}, {B(0x8000, 6440)}}}),
      // Whole at high depth, L = 2200, c = 12: 5,889,290 / 26,400 + 0.5 =
      // 223 lines, frame 3710. Speed 1: 3000.
      At(kPa, 0, NX_PIXELFORMAT_RAW12,
         {{"wide", {ExpoTime(10000)}, Shutter(3487, 3710)}, {"speed 1", {SetSpeed(1)}, {B(0x8000, 3000)}}}),
      // Binned by 2 at high depth, L = 2400, c = 10: 245 lines, frame 2051.
      // Speed 0: 4800 (3600 at 8 bits).
      At(kPa, 1, NX_PIXELFORMAT_RAW12,
         {{"binned wide", {ExpoTime(10000)}, Shutter(1806, 2051)}, {"speed 0", {SetSpeed(0)}, {B(0x8000, 4800)}}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW8, {{"speed 0", {SetSpeed(0)}, {B(0x8000, 3600)}}}),
      // The USB 2.0 row doubles every line at high depth: binned by 3 at
      // speed 2, 3120 x 2 = 6240; 94 lines, frame 1540. Speed 0: 4800 x 2;
      // speed 5: 6440 x 2. At 8 bits the table's 25,950.
      At(kPaUsb2, 2, NX_PIXELFORMAT_RAW12,
         {{"wide", {ExpoTime(10000)}, Shutter(1446, 1540)},
          {"speed 0", {SetSpeed(0)}, {B(0x8000, 9600)}},
          {"speed 5", {SetSpeed(5)}, {B(0x8000, 12880)}}}),
      At(kPaUsb2, 0, NX_PIXELFORMAT_RAW8, {{"speed 0", {SetSpeed(0)}, {B(0x8000, 25950)}}})}},
    // 256 + (20 log10(g / 100) + k) / 0.09375, k = +3 dB in the whole frame
    // at high depth, else -9 dB; 2000 %: 437 binned.
    {kSuite,
     "Gain",
     {At(kPa, 2, NX_PIXELFORMAT_RAW8, {{"100 %", {ExpoGain(100)}, Gain(160)}, {"2000 %", {ExpoGain(2000)}, Gain(437)}}),
      At(kPa, 0, NX_PIXELFORMAT_RAW12, {{"wide", {ExpoGain(100)}, Gain(288)}})}},
    // The start: the wake, the modes, the set-up, the depth, the speed with
    // the stored exposure, the frames run (in trigger mode as well: the
    // camera has no trigger), the fan from the stored level. Whole frame at
    // 8 bits: L = 2580, 228 lines, shutter 3581. Binned by 3: L = 960, 613
    // lines, shutter 927. The USB 2.0 row binned by 3 at 8 bits: L = 3120,
    // 189 lines, shutter 1351.
    {kSuite,
     "StartStop",
     {StartUp(kPa, Join<Row>({Wake(), Modes(0, 1), Run(0, 2580, 3581, 3809), {B(0x0C00, 1)}})),
      {kPa,
       {Open(), Size(2), Option(NX_OPTION_TRIGGER, 1)},
       {{"start in trigger mode",
         {Start(2)},
         Join<Row>({Wake(), Modes(2, 3), Run(0, 960, 927, 1540), {B(0x0C00, 1)}}),
         Match::FromFirst},
        // The stop: the fan off, the gate closed, the sensor in standby.
        {"stop", {Stop()}, Join<Row>({{B(0x0C00, 0), B(0x0A00, 0)}, Sensor({{0x0000, 0}})})}},
       Reader::Lists},
      {kPaUsb2,
       {Open(), Size(2), Option(NX_OPTION_FAN, 0)},
       {{"fan off",
         {Start(2)},
         Join<Row>({Wake(), Modes(2, 3), Run(0, 3120, 1351, 1540), {B(0x0C00, 0)}}),
         Match::FromFirst}},
       Reader::Lists},
      // A failing set-up ends the start with its failure.
      {kPa,
       {Open(), Size(2)},
       {{"set-up fails",
         {FailWrites(0x102D, 1), Returns(kFailed, Start(2))},
         Join<Row>({Wake(), Modes(2, 3)}),
         Match::FromFirst}},
       Reader::Lists}}},
    // The fan: on for a level whose low 16 bits are not 0.
    {kSuite,
     "Fan",
     {At(kPa, 2, NX_PIXELFORMAT_RAW8,
         {{"off", {Fan(0)}, {B(0x0C00, 0)}},
          {"0x10000", {Fan(0x10000)}, {B(0x0C00, 0)}},
          {"on", {Fan(1)}, {B(0x0C00, 1)}}})}},
    // The depth switched in the whole frame: the legacy start's step 0, the
    // sensor mode, 50 ms, the set-up, the gain again (288 at high depth), the
    // FIFO reset, the frames run, the depth, the speed forced (L = 2200, 223
    // lines on 3710), step 3. Binned, only the depth and the speed.
    {kSuite,
     "Depth",
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"wide",
           {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, B(0x1200, 4), P(50)},
                      DepthProgram(),
                      Gain(288),
                      {kFifo},
                      Gate(0xFFFF),
                      {B(0x0200, 1), B(0x8000, 2200)},
                      Shutter(3487, 3710),
                      {{'I', 0, 3}}})}}),
      At(kPa, 2, NX_PIXELFORMAT_RAW8,
         {{"binned wide",
           {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, B(0x0200, 1), B(0x8000, 960)}, Shutter(927, 1540), {{'I', 0, 3}}})}})}},
    // The still at resolution 1 from resolution 2: the gate closed, the
    // sensor to standby and woken, resolution 1's modes, the gain again, the
    // set-up, the depth, the speed forced (L = 1800: 327 lines, shutter
    // 1724), the frames run; back at resolution 2 the same with its own.
    // Trigger and window requests write nothing: the frames keep running.
    {kSuite,
     "StillTriggerWindow",
     {At(kPa, 2, NX_PIXELFORMAT_RAW8,
         {{"still 1",
           {StillResolution(1, 1, 0)},
           Join<Row>({{B(0x0A00, 0)},
                      Sensor({{0x0000, 0}}),
                      {P(30)},
                      Wake(),
                      Modes(1, 2),
                      Gain(160),
                      Run(0, 1800, 1724, 2051)})},
          {"back to 2",
           {StillResolution(1, 0, 0)},
           Join<Row>({{B(0x0A00, 0)},
                      Sensor({{0x0000, 0}}),
                      {P(30)},
                      Wake(),
                      Modes(2, 3),
                      Gain(160),
                      Run(0, 960, 927, 1540)})},
          {"trigger mode", {TriggerMode(1)}, {}},
          {"trigger", {Returns(E_NOTIMPL, Trigger(3))}, {}},
          {"window", {WriteRoi(0, 0, 480, 480)}, {}}})}},
});

}  // namespace mtr3cmos16270kpa_writes_test
}  // namespace vantrel::test::cases
