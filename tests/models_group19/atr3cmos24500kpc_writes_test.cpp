// ATR3CMOS24500KPC (0x12E4, USB 2.0 row 0x12E5), the cooled colour 6064 x
// 4040 camera on the first board of the 9568 x 6380 cameras, read from its
// documentation apart from the model's code: single board writes, host
// tables of single writes and pair lists ('L' ends one). The sensor's lines
// count 72 ticks a microsecond, 36 with low noise; the board keeps the gate
// in 0x0A00, the frame length in 0x4000/0x5000, the frame time in
// 0x4400-0x4600, the line in 0x8000, the window in 0xA200-0xA800. A started
// camera is on its USB 3 row at 8 bits, speed 9, low noise on, in video
// mode, unless a case says otherwise.
#include "models_group19/sensor_9568_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos24500kpc_writes_test {
using namespace sensor9568rows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x12E4, kUsb2 = 0x12E5;
constexpr int64_t k14 = NX_PIXELFORMAT_RAW14;  // the row's high bit depth
const char kSuite[] = "Atr3cmos24500KpcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);  // the board refuses a write

// The exposure of t us at line length L, window height H, resolution res:
// k = 36 with low noise, else 72; lines = trunc(t k / L + 0.5), at least 1;
// VMAX = H + 56. Binned 2: below VMAX - 3 SHS = (VMAX - lines) / 2, else
// VMAX = lines + 3 and SHS = 3; full and binned 3 the same with 2. Frame
// time m = L VMAX - k 300,000 (two's complement below). Seven pairs: SHS
// in 0x0005/0x0006 (15 bits), VMAX, m.
Rows Exposure(uint32_t t, uint32_t line, uint32_t height, int res, bool lowNoise) {
  const uint32_t k = lowNoise ? 36 : 72, margin = res == 1 ? 3 : 2;
  uint32_t lines = static_cast<uint32_t>(double(t) * k / line + 0.5);
  if (lines < 1) lines = 1;
  uint32_t vmax = height + 56, shs = margin;
  if (lines < vmax - margin)
    shs = (vmax - lines) >> 1;
  else
    vmax = lines + margin;
  const uint64_t m = uint64_t{line} * vmax - uint64_t{k} * 300000;
  return {S(0x0005, shs & 0xFF), S(0x0006, (shs >> 8) & 0x7F), B(0x4000, vmax >> 16), B(0x5000, vmax),
          B(0x4400, m >> 32),    B(0x4500, m >> 16),           B(0x4600, m),          kPairs};
}

// The packets of w x h: at 8 bits n = w / 1024 and 0x5A00 = ((w / 16) &
// 0x3F) << 8 | n, one packet more when w & 0x3F0; at high bit depth 512s
// and 8s (w & 0x1F8); 0x5C00 / 0x5E00 = h n.
Rows Layout(uint32_t w, uint32_t h, bool high) {
  uint32_t n = high ? w >> 9 : w >> 10;
  const uint32_t rest = high ? (w >> 3) & 0x3F : (w >> 4) & 0x3F;
  const Row layout = B(0x5A00, rest << 8 | (n & 0xFF));
  if (w & (high ? 0x1F8u : 0x3F0u)) ++n;
  return {layout, B(0x5C00, h * n), B(0x5E00, (h * n) >> 16)};
}
// The speed's writes: the packets, 0x8000 = L, the sample width 2000 at
// high bit depth, else 400 (decimal).
Rows SpeedRows(uint32_t w, uint32_t h, bool high, uint32_t line) {
  return Join<Row>({Layout(w, h, high), {B(0x8000, line), B(0x1D00, high ? 2000 : 400)}});
}

// The window w x h at (x, y): the sensor's first row Y (y + 59 full, 2y +
// 61 binned 2, 3y + 63 binned 3, 14 bits) and rows V = (h + 40) / 2; the
// board's w / 4, h, (x + X) / 4 with X = 8, 12, 10 and code 51, 47, 33.
Rows Window(int res, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t first = res == 1 ? 2 * y + 61 : res == 2 ? 3 * y + 63 : y + 59, v = (h + 40) >> 1;
  const uint32_t lead = res == 1 ? 12 : res == 2 ? 10 : 8, code = res == 1 ? 47 : res == 2 ? 33 : 51;
  return {S(0x0022, first & 0xFF),    S(0x0023, (first >> 8) & 0x3F),
          S(0x0024, v & 0xFF),        S(0x0025, (v >> 8) & 0x3F),
          B(0xA200, w >> 2),          B(0xA400, h),
          B(0xA600, (x + lead) >> 2), B(0xA800, code)};
}

// A readout program's known rows, 153 single writes in all: the readout
// code first (0x29 full, 0x39 binned 2, 0x2F binned 3), the last three
// 0x079F = 0x10, 0x08B6 = 0, 0x08B7 = 0; the rest never sent.
Rows Program(int res) {
  const uint8_t code = res == 1 ? 0x39 : res == 2 ? 0x2F : 0x29;
  return {S(0x0001, code), S(0x079F, 0x10), S(0x08B6, 0x00), S(0x08B7, 0x00)};
}

// The start's eleven sensor rows after the low-noise flag.
const Rows kWake = {S(0x00E9, 0x80), S(0x00D9, 0x60), S(0x04E6, 0x00), S(0x00C5, 0x00),
                    S(0x00C6, 0x00), S(0x0000, 0x04), S(0x00CA, 0x01), S(0x0002, 0x00),
                    S(0x0003, 0x01), S(0x0043, 0x02), S(0x00CE, 0x00)};

// The start at binned 2 (3024 x 2012), 8 bits, low noise: 0xDF00 = 1, the
// wake rows, 0x0200 = 0, readout 1 and its program, the window at 0, 0 (Y
// 61, V 1026, 756, 2012, offset 3, code 47); the speed 9: 3024 = 2 x 1024
// + 976, 0x5A00 = 61 << 8 | 2, 3 packets a row; L = 900 x 10 / 10 = 900;
// the exposure of 10 ms: 10000 x 36 / 900 = 400 lines, VMAX 2068, SHS 834,
// m = 1,861,200 - 10,800,000 < 0; 10 ms, the gate free, the start flag.
const Rows kStartBinned2 = Join<Row>({
    {B(0xDF00, 1)},
    kWake,
    {B(0x0200, 0), B(0x2000, 1)},
    Program(1),
    Window(1, 3024, 2012, 0, 0),
    {B(0x5A00, 0x3D02), B(0x5C00, 6036), B(0x5E00, 0), B(0x8000, 900), B(0x1D00, 400)},
    Exposure(10000, 900, 2012, 1, true),
    {P(10), B(0x0A00, 0xFFFF), B(0xEE00, 1)},
});

// The full resolution at high bit depth without low noise, in trigger
// mode: readout 0, 0x0300 = 2, the full program, the window with code 51;
// L = 1900 (USB 3, speed 2 and above); no gate write.
const Rows kStartFull = Join<Row>({
    {B(0xDF00, 0)},
    kWake,
    {B(0x0200, 1), B(0x2000, 0), B(0x0300, 2)},
    Program(0),
    Window(0, 6064, 4040, 0, 0),
    SpeedRows(6064, 4040, true, 1900),
    Exposure(10000, 1900, 4040, 0, false),
    {P(10), B(0xEE00, 1)},
});

// L = B x 10 / (speed + 1), kept in 16 bits: on USB 2.0 a quotient beyond
// 65535 is held at 65535 rather than wrapped to a short line (with low
// noise; it does not enter the line).
const LineCase kLines[] = {
    {"USB 3 full 8 bits 9", kUsb3, k8, 1, 0, 9, 950},                 // 950 x 10 / 10
    {"USB 3 full 8 bits 4, no low noise", kUsb3, k8, 0, 0, 4, 1900},  // 950 x 10 / 5
    {"USB 3 full 14 bits 0", kUsb3, k14, 1, 0, 0, 44000},             // 4400 x 10
    {"USB 3 binned 2 14 bits 1", kUsb3, k14, 1, 1, 1, 12000},         // 2400 x 10 / 2
    {"USB 3 binned 3 8 bits 9", kUsb3, k8, 1, 2, 9, 450},
    {"USB 2.0 binned 3 8 bits 0", kUsb2, k8, 1, 2, 0, 44400},              // 4440 x 10, fits
    {"USB 2.0 binned 3 14 bits 0", kUsb2, k14, 1, 2, 0, 65535},            // 88,800
    {"USB 2.0 full 8 bits 0", kUsb2, k8, 1, 0, 0, 65535},                  // 141,600
    {"USB 2.0 full 14 bits 0", kUsb2, k14, 1, 0, 0, 65535},                // 283,200
    {"USB 2.0 binned 2 8 bits 0", kUsb2, k8, 1, 1, 0, 65535},              // 70,800
    {"USB 2.0 full 14 bits 1, no low noise", kUsb2, k14, 0, 0, 1, 65535},  // 94,800
    {"USB 2.0 full 8 bits 1", kUsb2, k8, 1, 0, 1, 47400},                  // 9480 x 10 / 2
    {"USB 2.0 binned 2 14 bits 2", kUsb2, k14, 1, 1, 2, 23600},            // 7080 x 10 / 3
};
std::vector<Camera> LineChecks() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(Lists(
        c.product, StartedAs(c.res, c.format, c.lowNoise, c.res == 0 ? 1 : 0),
        {{c.name, {SetSpeed(c.speed)}, {B(0x8000, c.line), B(0x1D00, c.format == k14 ? 2000 : 400)}, Match::Within}}));
  }
  return cameras;
}

// The clamped line is the exposure's: 10 ms at binned 2 on USB 2.0, speed
// 0, 8 bits, low noise: 10000 x 36 / 65535 + 0.5 = 5 lines.
const Rows kSlowest = Join<Row>({SpeedRows(3024, 2012, false, 65535), Exposure(10000, 65535, 2012, 1, true)});

// Gain code = 4095 - 409500 / g in both pairs 0x003D/0x003E and
// 0x003F/0x0040 (12 bits); from 3580 on 0x041F = 0x1D with a conversion
// gain mode, else 0x0E, and 0x05E2 = 1; below both 0.
Rows Gain(uint16_t g, bool cgMode) {
  const uint16_t code = static_cast<uint16_t>(4095 - 409500 / g);
  const bool high = code >= 3580;
  return {S(0x003D, code & 0xFF),
          S(0x003E, (code >> 8) & 0x0F),
          S(0x003F, code & 0xFF),
          S(0x0040, (code >> 8) & 0x0F),
          S(0x041F, high ? (cgMode ? 0x1D : 0x0E) : 0x00),
          S(0x05E2, high ? 0x01 : 0x00),
          kPairs};
}
std::vector<Check> GainChecks(bool cgMode) {
  std::vector<Check> checks;
  // Codes 0, 2048, 3579, 3580, 3581.
  for (uint16_t g : {100, 200, 793, 794, 796}) checks.push_back({"gain", {ExpoGain(g)}, Gain(g, cgMode)});
  return checks;
}

// The conversion gain: 0x05E1, 0x05A6, 0x05A8 = 1, 0x2A, 0x29 high, 0,
// 0x29, 0x27 low.
Rows Cg(bool high) { return {S(0x05E1, high ? 1 : 0), S(0x05A6, high ? 0x2A : 0x29), S(0x05A8, high ? 0x29 : 0x27)}; }

// Every trigger starts with the sensor operating (0x0000 = 4) and its
// trigger rows cleared (0x00C5 = 0, 0x00C6 = 0, 0x00CA = 1).
const Rows kOperate = {S(0x0000, 0x04), S(0x00C5, 0x00), S(0x00C6, 0x00), S(0x00CA, 0x01)};
// The ordinary path: 0xB600 = 0, the readout hold 0x0002 = 0, the gate
// shut, 1 ms, the flush, 10 ms, the gate n.
Rows Ordinary(uint16_t n) {
  return Join<Row>({kOperate, {B(0xB600, 0), S(0x0002, 0x00), B(0x0A00, 0), P(1)}, kFlush, {P(10), B(0x0A00, n)}});
}
// One frame of 0.2 s to 1 s: the gate opened between closings, 10 ms, the
// hold again, shut, 1 ms, the flush, 10 ms, one frame.
const Rows kMiddle =
    Join<Row>({kOperate,
               {B(0xB600, 0), S(0x0002, 0x00), B(0x0A00, 0), B(0x0A00, 1), P(10), S(0x0002, 0x00), B(0x0A00, 0), P(1)},
               kFlush,
               {P(10), B(0x0A00, 1)}});
// One frame past 1 s: the same opening with the hold 1 after it, the
// flush, 10 ms, 0xB600 = 1 and the gate 1 as one pair list, 5 ms, the
// sensor's long-exposure rows (0x00CA = 0, 1 ms, 0x00C5 = 3, 0x00C6 = 1,
// 0x0000 = 6), 100 ms, 0xB600 = 1.
const Rows kLong =
    Join<Row>({kOperate,
               {B(0xB600, 0), S(0x0002, 0x00), B(0x0A00, 0), B(0x0A00, 1), P(10), B(0x0A00, 0), S(0x0002, 0x01)},
               kFlush,
               {P(10), B(0xB600, 1), B(0x0A00, 1), kPairs, P(5), S(0x00CA, 0x00), P(1), S(0x00C5, 0x03),
                S(0x00C6, 0x01), S(0x0000, 0x06), P(100), B(0xB600, 1)}});
const std::vector<TriggerCase> kTriggers = {
    {"3 frames of 2 s", 2000000, 3, Ordinary(3)},  {"1 frame of 200 ms", 200000, 1, Ordinary(1)},
    {"1 frame of 200.001 ms", 200001, 1, kMiddle}, {"1 frame of 1 s", 1000000, 1, kMiddle},
    {"1 frame of 1.000001 s", 1000001, 1, kLong},  {"stop", 2000000, 0, Ordinary(0)},
};

// The power switch 0x4700 set to v: 20 ms, the write, 100 ms.
Rows Power(uint16_t v) { return {P(20), B(0x4700, v), P(100)}; }
// The power-down after the switch: 20 ms, 0xE000 = 0, 20 ms, 0xF000 = 0.
const Rows kPowerDown = Join<Row>({Power(0), {P(20), B(0xE000, 0), P(20), B(0xF000, 0)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(1)}, {{"binned 2", {Start(1)}, kStartBinned2, Match::Within}}),
      Lists(
          kUsb3,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k14), Option(NX_OPTION_LOW_NOISE, 0), TriggerModeStored(1)},
          {{"full, 14 bits, trigger mode", {Start(0)}, kStartFull, Match::Within}})}},
    {kSuite, "Lines", LineChecks()},
    {kSuite,
     "SlowestLine",
     {Lists(kUsb2, StartedAs(1), {{"clamped line's exposure", {Speed(0)}, kSlowest, Match::Within}})}},
    {kSuite,
     "Exposure",
     // Binned 2, L = 900, VMAX 2068: low noise counts 36 ticks, without it
     // 72 (twice the lines, the frame time 21,600,000 short).
     {Lists(kUsb3, StartedAs(1),
            {// 10 us: 10 x 36 / 900 + 0.5 = 0.9, raised to 1: SHS 2067 / 2 = 1033.
             {"shorter than half a line", {ExpoTime(10)}, Exposure(10, 900, 2012, 1, true)},
             {"20 ms, low noise", {ExpoTime(20000)}, Exposure(20000, 900, 2012, 1, true)},
             // 2 s: 80,000 lines, VMAX 80,003, SHS 3.
             {"longer than the frame", {ExpoTime(2000000)}, Exposure(2000000, 900, 2012, 1, true)}}),
      Lists(kUsb3, StartedAs(1, k8, 0), {{"20 ms", {ExpoTime(20000)}, Exposure(20000, 900, 2012, 1, false)}}),
      // Binned 3, L = 450, VMAX 1398: the margin 2.
      Lists(kUsb3, StartedAs(2),
            {{"binned 3, 10 ms", {ExpoTime(10000)}, Exposure(10000, 450, 1342, 2, true)},
             // 1 s: 80,000 lines, VMAX 80,002, SHS 2.
             {"binned 3, longer than the frame", {ExpoTime(1000000)}, Exposure(1000000, 450, 1342, 2, true)}})}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, StartedAs(1), GainChecks(false)),
      Lists(kUsb3, Join<Step>({StartedAs(1), {Option(NX_OPTION_CG, 1)}}), GainChecks(true))}},
    {kSuite,
     "Window",
     // Binned 2: 96 x 32 at (16, 8): Y 77, V 36, offset 7; one packet a
     // row (0x0600); the exposure of the 32-row frame.
     {Lists(
          kUsb3, StartedAs(1),
          {{"binned 2",
            {WriteRoi(16, 8, 112, 40)},
            Join<Row>({Window(1, 96, 32, 16, 8), SpeedRows(96, 32, false, 900), Exposure(10000, 900, 32, 1, true)})}}),
      // Binned 3: 128 x 48 at (32, 12): Y 99, offset 10, code 33.
      Lists(kUsb3, StartedAs(2),
            {{"binned 3",
              {WriteRoi(32, 12, 160, 60)},
              Join<Row>({Window(2, 128, 48, 32, 12), SpeedRows(128, 48, false, 450)}),
              Match::Within}}),
      // Full: 96 x 32 at (4784, 100): Y 159, offset 1198, code 51.
      Lists(kUsb3, StartedAs(0, k8, 1, 1),
            {{"full",
              {WriteRoi(4784, 100, 4880, 132)},
              Join<Row>({Window(0, 96, 32, 4784, 100), SpeedRows(96, 32, false, 950)}),
              Match::Within}})}},
    {kSuite,
     "ReadoutChanges",
     // 14 bits at binned 2: 0x0200 = 1, the packets (3024 = 5 x 512 + 464:
     // 0x5A00 = 58 << 8 | 5, 6 a row), the speed's line 1800 and width
     // 2000, the exposure; no program.
     {Lists(kUsb3, StartedAs(1),
            {{"14 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k14), Clear(), HighBitDepth(1)},
              Join<Row>({{B(0x0200, 1)},
                         Layout(3024, 2012, true),
                         SpeedRows(3024, 2012, true, 1800),
                         Exposure(10000, 1800, 2012, 1, true)})}}),
      // Low noise off: the gate shut, the sensor's standby, the flush, 100
      // ms, the flag 0, 100 ms, the whole start again (the exposure at 72
      // ticks), then the conversion gain low and the gain.
      Lists(kUsb3, StartedAs(1),
            {{"low noise off",
              {Option(NX_OPTION_LOW_NOISE, 0)},
              Join<Row>({{B(0x0A00, 0), S(0x0000, 0x01)},
                         kFlush,
                         {P(100), B(0xDF00, 0), P(100), B(0xDF00, 0)},
                         kWake,
                         {B(0x0200, 0), B(0x2000, 1)},
                         Program(1),
                         Window(1, 3024, 2012, 0, 0),
                         SpeedRows(3024, 2012, false, 900),
                         Exposure(10000, 900, 2012, 1, false),
                         {P(10), B(0x0A00, 0xFFFF), B(0xEE00, 1)},
                         Cg(false),
                         Gain(100, false)}),
              Match::Within}})}},
    {kSuite,
     "BlackLevel",
     // 8 bits: 10 x 64 + 32 = 672 (0x02A0); at high bit depth as given (14 bits).
     {Lists(kUsb3, StartedAs(1), {{"8 bits", {BlackLevel(10)}, {S(0x005C, 0xA0), S(0x005D, 0x02), kPairs}}}),
      Lists(kUsb3, StartedAs(1, k14),
            {{"14 bits", {BlackLevel(0x1234)}, {S(0x005C, 0x34), S(0x005D, 0x12), kPairs}}})}},
    {kSuite, "Trigger", TriggerCameras(kUsb3, kTriggers)},
    {kSuite,
     "TriggerMode",
     // In trigger mode the ordinary path to 0, else to free running; then
     // 20 ms, the FIFO reset, 30 ms.
     {Lists(kUsb3, StartedAs(1),
            {{"on", {TriggerMode(1)}, Join<Row>({Ordinary(0), {P(20), kFifo, P(30)}})},
             {"off", {TriggerMode(0)}, Join<Row>({Ordinary(0xFFFF), {P(20), kFifo, P(30)}})}})}},
    {kSuite,
     "Cooling",
     {Lists(
          kUsb3, StartedAs(1),
          {{"conversion gain high", {ConversionGain(1)}, Cg(true)},
           {"conversion gain low", {ConversionGain(0x100)}, Cg(false)},
           {"heater 2", {Heat(2)}, {B(0x2700, 250), B(0x2500, 1)}},
           {"heater 4", {Heat(4)}, {B(0x2700, 0), B(0x2500, 1)}},
           {"heater off", {Heat(0)}, {B(0x2500, 0)}},
           {"fan on", {Fan(1)}, {P(20), B(0xB100, 0)}},
           {"fan off", {Fan(0)}, Join<Row>({{P(20)}, kPowerDown})},
           {"TEC on",
            {Tec(1)},
            Join<Row>({Power(0), {P(20), B(0xB100, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 0x30), P(20)}, Power(1)})},
           {"TEC off", {Tec(0)}, Join<Row>({Power(0), {P(20), B(0xF000, 0)}})},
           {"target", {TecTarget(-150)}, {P(20), B(0x4800, 0xFF6A)}}}),
      // A failing set-up write of the TEC is its result, and the TEC stays
      // unpowered.
      Lists(kUsb3, StartedAs(1),
            {{"TEC set-up fails",
              {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))},
              Join<Row>({Power(0), {P(20), B(0xB100, 0)}})}})}},
    {kSuite,
     "Stop",
     {Lists(kUsb3, StartedAs(1),
            {{"stop", {Stop()}, Join<Row>({{B(0x0A00, 0), S(0x0000, 0x01), P(20)}, kPowerDown})}})}},
    {kSuite, "Caps", {Lists(kUsb3, StartedAs(1), {{"caps", {Caps(0x1)}, {}}})}},
});

// Windows: all zero is the whole frame; left and right to 16 columns, top
// and bottom to 4 rows; at least 96 x 32, grown toward the side with more
// room.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 1, {0, 0, 0, 0}, {0, 0, 3024, 2012}},
      {kUsb3, 1, {3014, 100, 3024, 140}, {2928, 100, 3024, 140}},
      {kUsb3, 2, {5, 3, 50, 20}, {0, 0, 96, 32}}}},
});

}  // namespace atr3cmos24500kpc_writes_test
}  // namespace vantrel::test::cases
