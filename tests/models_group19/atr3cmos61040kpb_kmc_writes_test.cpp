// The first board revision of the cooled 9568 x 6380 cameras (colour 0x12E0,
// USB 2.0 row 0x12E1; monochrome 0x12E2), read from their documentation
// apart from the model's code: single board writes, host tables of single
// writes and pair lists ('L' ends one). The board keeps the frame gate in
// 0x0A00, the frame length in 0x4000/0x5000, the frame time in
// 0x4400-0x4600, the line length in 0x8000, the window in 0xA200-0xA800 and
// the TEC behind the power switch 0x4700. A started camera is on its USB 3
// row at 8 bits, speed 2, low noise on, in video mode, unless a case says
// otherwise; the full resolution starts in trigger mode so that no frame
// of it streams.
#include "models_group19/sensor_9568_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos61040kpb_kmc_writes_test {
using namespace sensor9568rows;  // NOLINT: the shared rows

constexpr uint16_t kColour = 0x12E0, kColourU2 = 0x12E1, kMono = 0x12E2;
const char kSuite[] = "Atr3cmos61040KpbKmcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);  // the board refuses a write

constexpr uint16_t kFrame[2] = {0x4000, 0x5000}, kTime[3] = {0x4400, 0x4500, 0x4600};
constexpr uint16_t kCrop[4] = {0xA200, 0xA400, 0xA600, 0xA800};

Rows Exposure(uint32_t t, uint32_t line, uint32_t height, bool single) {
  return ExposureRows(TimingOf(t, line, height, single), kFrame, kTime, kPairs);
}
// The packets of a row of w pixels, h rows: at 8 bits n = w / 1024 and
// 0x5A00 = ((w / 16) & 0x3F) << 8 | n, one more packet when w & 0x3F0; at
// high bit depth in 512s and 8s (w & 0x1F8); 0x5C00 / 0x5E00 = h n.
Rows Packets(uint32_t w, uint32_t h, bool high) {
  uint32_t n = high ? w >> 9 : w >> 10;
  const uint32_t rest = high ? (w >> 3) & 0x3F : (w >> 4) & 0x3F;
  const Row layout = B(0x5A00, rest << 8 | (n & 0xFF));
  if (w & (high ? 0x1F8u : 0x3F0u)) ++n;
  return {layout, B(0x5C00, h * n), B(0x5E00, (h * n) >> 16)};
}
// The speed's writes: the packets, 0x8000 = L, the sample width code.
Rows Speed(uint32_t w, uint32_t h, bool high, uint32_t line) {
  return Join<Row>({Packets(w, h, high), {B(0x8000, line), B(0x1D00, high ? 0x2000 : 0x0400)}});
}
Rows Window(int res, uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool lowNoise = true) {
  return WindowRows(res, w, h, x, y, lowNoise, kCrop);
}

// The power switch 0x4700 set to v: 20 ms, the write, 100 ms.
Rows Power(uint16_t v) { return {P(20), B(0x4700, v), P(100)}; }
// The power-down after the switch: 20 ms, 0xE000 = 0, 20 ms, 0xF000 = 0.
const Rows kPowerDown = Join<Row>({Power(0), {P(20), B(0xE000, 0), P(20), B(0xF000, 0)}});

// The start at binned 2 (4784 x 3190), 8 bits: the twelve start rows
// (100 ms before them, black levels 0, 0x019E = 1, standby 4, 0x0002 = 0x10, 0x0005 = 1,
// 0x004F = 8, 0x0113 = 0, board 0xBF00 = 0x9E), the sample width, the
// readout 1 and its program, the window at 0, 0: first row 25, rows 3200,
// 1196, 3190, offset 3, code 29; the speed: 4784 = 4 x 1024 + 688, 0x5A00 =
// 43 << 8 | 4, 5 packets a row (15950); L = 1180; the exposure of 10 ms
// (720,000 + 590) / 1180 = 610 lines, SHS 3250 - 610; 10 ms, the gate
// free, the start flag.
const Rows kStartBinned2 = Join<Row>({
    {S(0x0040, 0), S(0x0041, 0), S(0x0042, 0), S(0x0043, 0), S(0x019E, 0x01), S(0x0000, 0x04), S(0x0002, 0x10),
     S(0x0005, 0x01), S(0x004F, 0x08), S(0x0113, 0x00), B(0xBF00, 0x9E), B(0x0200, 0), B(0x2000, 1)},
    ProgramRows(0x85, kPairs),
    Window(1, 4784, 3190, 0, 0),
    {B(0x5A00, 0x2B04), B(0x5C00, 15950), B(0x5E00, 0), B(0x8000, 1180), B(0x1D00, 0x0400)},
    Exposure(10000, 1180, 3190, true),
    {P(10), B(0x0A00, 0xFFFF), B(0xEE00, 1)},
});

// The full resolution at high bit depth with low noise, in trigger mode:
// readout 0, sample mode 3, the program 0x01, the window with code 45; L =
// 32 + 9568 x 5800 / 9568 = 5832 (above the floor 5630); single lines; no
// gate write.
const Rows kStartFull = Join<Row>({
    {B(0x0200, 1), B(0x2000, 0), B(0x0300, 3)},
    ProgramRows(0x01, kPairs),
    Window(0, 9568, 6380, 0, 0),
    Speed(9568, 6380, true, 5832),
    Exposure(10000, 5832, 6380, true),
    {P(10), B(0xEE00, 1)},
});

// Full resolution: 32 + B at the whole width, never below the floor.
const std::vector<LineCase> kLines = {
    {"USB 3 full 8 bits 0", kColour, k8, 0, 0, 0, 32 + 3600},
    {"USB 3 full 8 bits low noise 1", kColour, k8, 1, 0, 1, 32 + 2400},
    {"USB 3 full 16 bits 1", kColour, k16, 0, 0, 1, 32 + 4800},
    {"USB 3 full 16 bits low noise 0", kColour, k16, 1, 0, 0, 32 + 12000},
    {"USB 3 binned 2, 16 bits 0", kColour, k16, 1, 1, 0, 4800},
    {"USB 3 binned 3, 8 bits 1", kColour, k8, 1, 2, 1, 800},
    {"USB 3 binned 3, 16 bits 2", kMono, k16, 1, 2, 2, 1100},
    {"USB 3 binned 3, speed 7 as 2", kColour, k8, 1, 2, 7, 600},
    {"USB 2.0 full 16 bits 0", kColourU2, k16, 1, 0, 0, 32 + 59000},
    {"USB 2.0 binned 2, 8 bits 1", kColourU2, k8, 1, 1, 1, 6400},
    {"USB 2.0 binned 3, 16 bits 2", kColourU2, k16, 1, 2, 2, 5904},
    {"USB 2.0 binned 2, speed 3 as 2", kColourU2, k8, 1, 1, 3, 4712},
};

// Heater levels: 0 off; 350, 250, 150, 0 for 1 to 4, 350 above.
struct HeatCase {
  const char* name;
  int64_t level;
  Rows rows;
};
const HeatCase kHeats[] = {
    {"off", 0, {B(0x2500, 0)}},
    {"1", 1, {B(0x2700, 350), B(0x2500, 1)}},
    {"3", 3, {B(0x2700, 150), B(0x2500, 1)}},
    {"4", 4, {B(0x2700, 0), B(0x2500, 1)}},
    {"5 as 1", 5, {B(0x2700, 350), B(0x2500, 1)}},
};
std::vector<Check> HeatChecks() {
  std::vector<Check> checks;
  for (const HeatCase& c : kHeats) checks.push_back({c.name, {Heat(c.level)}, c.rows});
  return checks;
}

// Gains: code 0 (range 0, 0), 2038 (0, 0), 2048 (0, 2), 3579 (0, 2), 3580
// (0x10, 4).
std::vector<Check> GainChecks() {
  std::vector<Check> checks;
  for (uint16_t g : {100, 199, 200, 793, 795}) checks.push_back({"gain", {ExpoGain(g)}, GainRows(g, kPairs)});
  return checks;
}

// The trigger's paths by the effective exposure: up to 150 ms the ordinary
// one (the long-exposure control off, the sensor's normal trigger, the gate
// shut, the flush, 10 ms, the gate n); to 5 s the middle one for a single
// frame; beyond it the long-exposure one.
Rows Ordinary(uint16_t n) { return OrdinaryTrigger(n, 0x0A00, 0xB600); }
const Rows kMiddle = MiddleTrigger(0x0A00, 0xB600);
// The long path: its entry row by row, the flush, 10 ms, the control on
// and one frame in a pair list, 5 ms, the sensor's long trigger, 100 ms,
// the control on again.
const Rows kLong =
    Join<Row>({LongEntry(0x0A00, 0xB600),
               kFlush,
               {P(10), B(0xB600, 1), B(0x0A00, 1), kPairs, P(5), S(0x019E, 0x05), P(100), B(0xB600, 1)}});
const std::vector<TriggerCase> kTriggers = {
    {"3 frames of 1 s", 1000000, 3, Ordinary(3)},  {"1 frame of 150 ms", 150000, 1, Ordinary(1)},
    {"1 frame of 150.001 ms", 150001, 1, kMiddle}, {"1 frame of 5 s", 5000000, 1, kMiddle},
    {"1 frame of 6 s", 6000000, 1, kLong},         {"stop", 6000000, 0, Ordinary(0)},
};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists(kColour, {Open(), Size(1)}, {{"binned 2", {Start(1)}, kStartBinned2, Match::Within}}),
      Lists(kMono, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k16), TriggerModeStored(1)},
            {{"full, 16 bits, low noise, trigger mode", {Start(0)}, kStartFull, Match::Within}})}},
    {kSuite, "Lines", LineCameras(kLines, 0x8000, 0x1D00)},
    {kSuite,
     "Exposure",
     // Binned 2 (single lines, L = 1180, VMAX 3250); binned 3 (pairs, L =
     // 600, VMAX 2184); the full readout without low noise counts pairs.
     {Lists(kColour, StartedAs(1),
            {// 1 us: 0 lines, raised to 1: SHS 3249; m = 1180 x 3250 - 21.6e6 < 0.
             {"shorter than a line", {ExpoTime(1)}, Exposure(1, 1180, 3190, true)},
             // 3248 lines fit: SHS 2.
             {"one line short", {ExpoTime(53228)}, Exposure(53228, 1180, 3190, true)},
             // 2 s: 122,034 lines, VMAX 122,035, SHS 1; m = 144,001,300 - 21.6e6.
             {"longer than the frame", {ExpoTime(2000000)}, Exposure(2000000, 1180, 3190, true)}}),
      Lists(kColour, StartedAs(2),
            {// 1 us: raised to 2 lines, SHS (2184 - 2) / 2 = 1091.
             {"shorter than a line, pairs", {ExpoTime(1)}, Exposure(1, 600, 2124, false)},
             {"10 ms, pairs", {ExpoTime(10000)}, Exposure(10000, 600, 2124, false)},
             // 3600 s: 432,000,000 lines, VMAX + 2.
             {"an hour", {ExpoTime(3600000000)}, Exposure(3600000000u, 600, 2124, false)}}),
      Lists(kColour, StartedAs(0, k8, 0, 1),
            {{"full without low noise, pairs", {ExpoTime(20000)}, Exposure(20000, 32 + 1800, 6380, false)}})}},
    {kSuite, "Gain", {Lists(kColour, StartedAs(1), GainChecks())}},
    {kSuite,
     "Window",
     // Binned 2: 96 x 32 at (16, 8): first row 41, offset 7; packets 0x0600,
     // one a row; the exposure of the 32-row frame.
     {Lists(kColour, StartedAs(1),
            {{"binned 2",
              {WriteRoi(16, 8, 112, 40)},
              Join<Row>({Window(1, 96, 32, 16, 8), Speed(96, 32, false, 1180), Exposure(10000, 1180, 32, true)})}}),
      // Binned 3: 3y + 27 and (x + 8) / 4, code 25.
      Lists(kColour, StartedAs(2),
            {{"binned 3",
              {WriteRoi(32, 12, 160, 60)},
              Join<Row>({Window(2, 128, 48, 32, 12), Speed(128, 48, false, 600)}),
              Match::Within}}),
      // Full, 8 bits, speed 0: 96 columns at 4784 (0x12B0): the sensor's
      // column 299 and width 136; L = 32 + 96 x 3600 / 9568 = 68, raised to
      // the floor 640 (1180 with low noise).
      Lists(kColour, StartedAs(0, k8, 0, 1),
            {{"full, narrow",
              {SetSpeed(0), Clear(), WriteRoi(4784, 100, 4880, 132)},
              Join<Row>({Window(0, 96, 32, 4784, 100, false), Speed(96, 32, false, 640)}),
              Match::Within}}),
      Lists(kColour, StartedAs(0, k8, 1, 1),
            {{"full, narrow, low noise",
              {SetSpeed(0), Clear(), WriteRoi(0, 0, 96, 32)},
              Join<Row>({Window(0, 96, 32, 0, 0), Speed(96, 32, false, 1180)}),
              Match::Within}})}},
    {kSuite,
     "ReadoutChanges",
     // Low noise off at full resolution: the 8-bit program 0x80 alone (no
     // readout or sample mode writes), the window with code 47, the speed.
     {Lists(kColour, StartedAs(0, k8, 1, 1),
            {{"low noise off",
              {Option(NX_OPTION_LOW_NOISE, 0)},
              Join<Row>(
                  {ProgramRows(0x80, kPairs), Window(0, 9568, 6380, 0, 0, false), Speed(9568, 6380, false, 32 + 1800)}),
              Match::Within}}),
      // Binned: low noise changes nothing.
      Lists(kColour, StartedAs(1), {{"low noise binned", {Option(NX_OPTION_LOW_NOISE, 0)}, {}}}),
      // 16 bits at binned 2: 4784 = 9 x 512 + 176: 0x5A00 = 22 << 8 | 9, 10
      // packets a row; L = 2360.
      Lists(kColour, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k16)},
            {{"binned 2 at 16 bits",
              {Start(1)},
              Join<Row>({{B(0x0200, 1), B(0x2000, 1)},
                         ProgramRows(0x85, kPairs),
                         Window(1, 4784, 3190, 0, 0),
                         {B(0x5A00, 0x1609), B(0x5C00, 31900), B(0x5E00, 0), B(0x8000, 2360), B(0x1D00, 0x2000)}}),
              Match::Within}})}},
    {kSuite,
     "BlackLevel",
     {Lists(kColour, StartedAs(1), {{"8 bits", {BlackLevel(0x1234)}, BlackRows(0x1234, false, kPairs)}}),
      Lists(kColour, StartedAs(1, k16), {{"16 bits", {BlackLevel(0x1234)}, BlackRows(0x1234, true, kPairs)}})}},
    {kSuite, "Trigger", TriggerCameras(kColour, kTriggers)},
    // A refused flush: the ordinary path does not look at it and lets the
    // frames out; the middle path ends there with the refusal.
    {kSuite,
     "TriggerFlushRefused",
     {Lists(kColour, Join<Step>({StartedAs(2, k8, 1, 1), {ExportExpoTime(1000000)}}),
            {{"ordinary",
              {FailWrites(0xB200, 1), Returns(S_OK, Trigger(3))},
              {B(0xB600, 0), S(0x0002, 0x10), S(0x019E, 0x01), B(0x0A00, 0), P(1), P(10), B(0x0A00, 3)}}}),
      Lists(kColour, Join<Step>({StartedAs(2, k8, 1, 1), {ExportExpoTime(1000000)}}),
            {{"middle",
              {FailWrites(0xB200, 1), Returns(kFailed, Trigger(1))},
              {S(0x019E, 0x01), S(0x0000, 0x00), B(0xB600, 0), S(0x0002, 0x10), B(0x0A00, 0), B(0x0A00, 1),
               S(0x0002, 0x10), B(0x0A00, 0), P(1)}}})}},
    {kSuite,
     "TriggerMode",
     // In trigger mode the ordinary path to 0, else to free running; then
     // 20 ms, the FIFO reset, 30 ms.
     {Lists(kColour, StartedAs(1),
            {{"on", {TriggerMode(1)}, Join<Row>({Ordinary(0), {P(20), kFifo, P(30)}})},
             {"off", {TriggerMode(0)}, Join<Row>({Ordinary(0xFFFF), {P(20), kFifo, P(30)}})}})}},
    {kSuite,
     "Cooling",
     {Lists(kColour, StartedAs(1),
            Join<Check>({HeatChecks(),
                         {// 20 ms, the fan's switch 0.
                          {"fan on", {Fan(1)}, {P(20), B(0xB100, 0)}},
                          {"fan off", {Fan(0)}, Join<Row>({{P(20)}, kPowerDown})},
                          // The TEC's drive behind the switch: 0xB100, 0xD000, 0xA000 = 48 20 ms apart.
                          {"TEC on",
                           {Tec(1)},
                           Join<Row>({Power(0),
                                      {P(20), B(0xB100, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 0x30), P(20)},
                                      Power(1)})},
                          {"TEC off", {Tec(0)}, Join<Row>({Power(0), {P(20), B(0xF000, 0)}})},
                          {"target", {TecTarget(-150)}, {P(20), B(0x4800, 0xFF6A)}},
                          {"conversion gain high", {ConversionGain(1)}, {B(0x1006, 0x7F00)}},
                          {"conversion gain low", {ConversionGain(0)}, {B(0x1006, 0x7F22)}}}})),
      // A failing switch-off of the heater is its result (it may still run).
      Lists(kColour, StartedAs(1), {{"heater off fails", {FailWrites(0x2500, 1), Returns(kFailed, Heat(0))}, {}}}),
      // A failing set-up write of the TEC is its result, and the TEC stays
      // unpowered.
      Lists(kColour, StartedAs(1),
            {{"TEC set-up fails",
              {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))},
              Join<Row>({Power(0), {P(20), B(0xB100, 0)}})}})}},
    {kSuite,
     "Stop",
     // The gate shut, the sensor's standby, 20 ms, the power-down.
     {Lists(kColour, StartedAs(1),
            {{"stop", {Stop()}, Join<Row>({{B(0x0A00, 0), S(0x0000, 0x01), P(20)}, kPowerDown})}})}},
    {kSuite, "Caps", {Lists(kColour, StartedAs(1), {{"caps", {Caps(0x1)}, {}}})}},
});

// The first board keeps the family's real-time switch (0xB000 = the flag)
// and its cooler voltage: with the cooler unpowered 0x4600 is written 0
// twice, 1 ms apart, then read (two transfers); powered, read at once.
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Step kAnyTecVoltage = {Op::TecVoltage, 0, 0, 0, 0, Want::Any};
const bool kFamilyAdded = AddCases({
    {kSuite,
     "FamilyServices",
     {Lists(kColour, StartedAs(1),
            {
                {"real time", {Realtime(1)}, {B(0xB000, 1)}},
                {"frame memory", {Realtime(0)}, {B(0xB000, 0)}},
                {"TEC voltage unpowered", {kAnyTecVoltage}, {B(0x4600, 0), P(1), B(0x4600, 0), Q(0x4600), Q(0x4600)}},
            }),
      Lists(kMono, StartedAs(1), {{"mono real time", {Realtime(1)}, {B(0xB000, 1)}}})}},
});

// The window rule of both revisions: all zero is the whole frame; left
// and right to 16 columns, top and bottom to 4 rows; at least 96 x 32,
// grown toward the side with more room.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kColour, 1, {0, 0, 0, 0}, {0, 0, 4784, 3190}},
      {kColour, 1, {4774, 100, 4784, 140}, {4688, 100, 4784, 140}},
      {kColour, 1, {5, 3, 50, 20}, {0, 0, 96, 32}},
      {0x1469, 2, {0, 0, 0, 0}, {0, 0, 3184, 2124}},
      {0x1469, 2, {3170, 2110, 3184, 2124}, {3088, 2092, 3184, 2124}}}},
});

}  // namespace atr3cmos61040kpb_kmc_writes_test
}  // namespace vantrel::test::cases
