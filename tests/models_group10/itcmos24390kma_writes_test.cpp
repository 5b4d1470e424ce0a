// ITCMOS24390KMA's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 5312 x 4592 mode, speed 9 (100 %: the
// line base 1067 raised to the even 1068 clocks of 74.25 MHz), 8-bit
// samples, video mode, unless a case says otherwise; the reduced modes skip
// by default. A line length's timing pair (hi, lo) is V = hi << 8 | lo.
#include "models_group10/later_4096_rows.h"
#include "models_group10/sensor_5312_rows.h"

namespace vantrel::test::cases {
namespace itcmos24390kma_writes_test {

using namespace iodesign;

constexpr uint16_t kPid = 0x134D, kPidUsb2 = 0x134E;
const char kSuite[] = "Itcmos24390kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
// The index of a bulk list's request: a fault on it fails the next such
// request; a request with data is sent once more when it fails, so one list
// takes two.
constexpr int64_t kListIndex = 0, kOneList = 2;

// Full resolution: W = w + 16, H = h + 40, the board's left 2 and top 76 in
// the same list.
Rows FullWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(x, y, w + 16, h + 40, w, h), {B(0x0A00, 2), B(0x0B00, 76), kBulk}});
}
// Binned 2 x 2: W = w + 16, H = h + 20; the board's left 2 and top 46 after
// the list.
Rows Binned2Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(x, y, w + 16, h + 20, w, h), {kBulk, B(0x0A00, 2), B(0x0B00, 46)}});
}
// Binned 4 x 4: twice the offsets, W = 2w + 16, H = 2h + 20; the board's
// left 0 and top 20 after.
Rows Binned4Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(2 * x, 2 * y, 2 * w + 16, 2 * h + 20, w, h), {kBulk, B(0x0A00, 0), B(0x0B00, 20)}});
}
// Skipping, the board alone crops: left x / 4 + 3 and top y + 46 in the
// 2 x 2 mode, x / 4 and y + 20 in the 4 x 4 mode, after the list.
Rows SkippedWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h, bool smallest) {
  return {Br(0x0304, 0),
          Br(0x0305, 0),
          B(0x0800, w / 4),
          B(0x0900, h),
          kBulk,
          B(0x0A00, smallest ? x / 4 : x / 4 + 3),
          B(0x0B00, smallest ? y + 20 : y + 46)};
}

// The mode list: the readout code (0x00 full, 0x10 binning, 0x08
// skipping), the mode's rows (the 4 x 4 mode's own in 02:D0-02:D3, 02:E3 and
// 02:E6), in the reduced modes the board's binned height 0x1F03, then the
// board's mode 0, 1 or 3, 0x0D00 and 0x0E00 (4 in the binned 4 x 4 mode).
Rows ModeList(int mode, bool skip) {
  const bool reduced = mode != 0, smallest = mode == 2;
  const uint8_t code = !reduced ? 0x00 : skip ? 0x08 : 0x10;
  Rows rows = {Br(0x023C, code),
               Br(0x02D0, smallest  ? 0xD0
                          : reduced ? 0x68
                                    : 0xD0),
               Br(0x02D1, smallest  ? 0x08
                          : reduced ? 0x0A
                                    : 0x14),
               Br(0x02D2, smallest  ? 0xD0
                          : reduced ? 0x68
                                    : 0xD0),
               Br(0x02D3, smallest  ? 0x08
                          : reduced ? 0x0A
                                    : 0x14),
               Br(0x02E2, reduced ? 0x04 : 0x02),
               Br(0x02E3, smallest  ? 0x0C
                          : reduced ? 0x08
                                    : 0x04),
               Br(0x02E5, reduced ? 0x04 : 0x02),
               Br(0x02E6, smallest  ? 0x10
                          : reduced ? 0x0C
                                    : 0x06),
               Br(0x043E, reduced ? 0x4B : 0x33),
               Br(0x0721, reduced ? 0xC9 : 0x19),
               Br(0x0722, reduced ? 0xB0 : 0xB2),
               Br(0x0746, reduced ? 0x32 : 0x86)};
  if (reduced) rows.push_back(B(0x1F03, smallest ? 1144 : 2288));
  for (const Row& r :
       {B(0x0400, smallest ? 3 : mode), B(0x0D00, smallest ? 1 : 0), B(0x0E00, smallest && !skip ? 4 : 0), kBulk})
    rows.push_back(r);
  return rows;
}

// A start-up in video mode: standby, the sample width, the programs, the
// mode list with its whole window, the frame memory twice, the line with
// its pair, the flush, the run list and the closing flush.
Rows StartUpRows(Rows mode, Rows window, Rows memory, Rows line) {
  return Join<Row>(
      {{Br(0x0200, 1), B(0x0200, 0)}, k5312Programs, mode, window, memory, memory, line, kFlush, kRun, kFlush});
}

// The sensor's trigger switch: standby, held, the trigger code (10 or 0),
// running, released, the board's trigger mode.
Rows SensorTrigger(bool on) {
  return {Br(0x0200, 1), Br(0x0210, 1), Br(0x0600, on ? 0x0A : 0x00), Br(0x0200, 0), Br(0x0210, 0),
          B(0xEC00, on), kBulk};
}

// At the precise rate of 10 frames a second and line 1068: VMAX
// 742,500,000 / 106,800 = 6952 lines (above the shortest frame 4592 + 120);
// P = 100,000 x 50 = 5,000,000 ticks; R = 5312 + 120 = 5432, G =
// trunc(50 x 1068 x 5432 / 74.25) = 3,906,650 ticks.
constexpr uint32_t kReadout = 3906650;

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: the sensor's window 5328 x 4632; 19 slots, 0x5A00 = 0x0C05,
      // 0x5C00 = 27,552; the line 1068 with V = 0x428.
      StartUp(kPid, StartUpRows(ModeList(0, false), FullWindow(0, 0, 5312, 4592), FrameMemory(5312, 4592),
                                Line(1068, 0x428))),
      // 2 x 2 skipped (the default): the board crops 2640 x 2288; 83 slots;
      // line 573 raised to 574, V = 0x240.
      StartUp(kPid,
              StartUpRows(ModeList(1, true), SkippedWindow(0, 0, 2640, 2288, false), FrameMemory(2640, 2288),
                          Line(574, 0x240)),
              1),
      // 4 x 4 binned: the sensor reads 2640 x 2308, the board sums; 339 slots.
      {kPid,
       {Open(), Mode(0), Size(2)},
       {{"start-up",
         {Start(2)},
         StartUpRows(ModeList(2, false), Binned4Window(0, 0, 1312, 1144), FrameMemory(1312, 1144), Line(574, 0x240)),
         Match::FromFirst}}},
      // The USB 2.0 row at full resolution: line 12670, V = 0xFFF.
      StartUp(kPidUsb2, StartUpRows(ModeList(0, false), FullWindow(0, 0, 5312, 4592), FrameMemory(5312, 4592),
                                    Line(12670, 0xFFF)))}},
    {kSuite,
     "StartUpInTriggerMode",
     {// After the run list, 20 ms, the sensor into trigger mode, the mixed
      // trigger off, the stored source (software, 5); the flush ends it.
      {kPid,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"start-up",
         {Start(0)},
         Join<Row>({kRun, {P(20)}, SensorTrigger(true), {B(0xEC29, 0), B(0xEC01, 5)}, kFlush}),
         Match::FromFirst}}}}},
    {kSuite,
     "ExposureAtThePreciseRate",
     {{kPid,
       AtPrecise100(),
       {// 2000 us: offset 3, trunc(1997 x 74.25 / 1068 + 0.5) = 139 lines,
        // SHS 6952 - 139 = 6813; K = trunc(6817 x 1068 / 74.25) = 98,054 us.
        {"2000 us", {ExpoTime(2000)}, StrobedExposure(6813, 6952, 99850, 150, kReadout, kPeriod, 98054 * 50, 0)},
        // 100,000 us: 6952 lines reach past 6952 - 10: VMAX 6962, SHS 10;
        // K = trunc(14 x 1068 / 74.25) = 201.
        {"100 ms", {ExpoTime(100000)}, StrobedExposure(10, 6962, 4999850, 150, kReadout, kPeriod, 201 * 50, 0)},
        // 1 s: 69,522 lines, VMAX 69,532.
        {"1 s", {ExpoTime(1000000)}, StrobedExposure(10, 69532, 49999850, 150, kReadout, kPeriod, 201 * 50, 0)}}},
      {kPid,
       Join<Step>({AtPrecise100(), {TriggerMode(1)}}),
       {// Trigger mode: offset trunc(1068 x 2 / 74.25 + 2.46) = 31 us, 1550
        // ticks; trunc(969 x 74.25 / 1068 + 0.5) = 67 lines, SHS 6885; the
        // strobe delays as set, 0.
        {"1000 us triggered",
         {ExpoTime(1000)},
         StrobedExposure(6952 - 67, 6952, 48450, 1550, kReadout, kPeriod, 0, 0)}}},
      {kPid,
       AtPrecise100(1),
       {// Skipped 2 x 2 at line 574: VMAX 742,500,000 / 57,400 = 12,935;
        // trunc(1997 x 74.25 / 574 + 0.5) = 258 lines; R 2350, G =
        // trunc(50 x 574 x 2350 / 74.25) = 908,350; K = trunc(12,681 x 574
        // / 74.25) = 98,032.
        {"2 x 2 2000 us",
         {ExpoTime(2000)},
         StrobedExposure(12935 - 258, 12935, 99850, 150, 908350, kPeriod, 98032 * 50, 0)},
        // 1 s: 129,355 lines behind the reduced modes' shortest shutter, 14.
        {"2 x 2 1 s",
         {ExpoTime(1000000)},
         StrobedExposure(14, 129355 + 14, 49999850, 150, 908350, kPeriod, 139 * 50, 0)}}}}},
    {kSuite,
     "LineLengthAndFrameRates",
     {{kPid,
       Started(),
       {// 1067 x 100 / 36 = 2963, odd, so 2964: at least 2509, (15, 255).
        {"36 %", {Bandwidth(36, 0)}, Line(2964, 0xFFF), Match::Within},
        // 1067 x 100 / 50 = 2134: 2148 not reached, (11, 24).
        {"50 %", {Bandwidth(50, 0)}, Line(2134, 0xB18), Match::Within},
        {"back to 100 %", {Bandwidth(100, 0)}, Line(1068, 0x428), Match::Within},
        // Video: 742,500,000 / ((4592 + 120) x 1068) = 147; the slowest 1.
        {"video rates", {MaxFrameRate(147), MinFrameRate(1)}, {}},
        // Triggered: trunc(10,000,000 / (5432 x 1068 / 74.25 + 1)) = 127;
        // the slowest trunc(10,000,000 / (1068 x 882.63 + 15,000,000)) = 0.
        {"trigger rates", {TriggerModeStored(1), MaxFrameRate(127), MinFrameRate(0)}, {}}}},
      {kPid,
       Started(1),
       {// Skipped 2 x 2: the shortest frame 2740 lines: 742,500,000 /
        // (2740 x 574) = 472.
        {"skipped rate", {MaxFrameRate(472)}, {}},
        // Reduced: 573 x 100 / 50 = 1146, at least 1110: (4, 191).
        {"2 x 2 at 50 %", {Bandwidth(50, 0)}, Line(1146, 0x4BF), Match::Within},
        // 573 x 100 / 90 = 636, at least 634: (2, 159).
        {"2 x 2 at 90 %", {Bandwidth(90, 0)}, Line(636, 0x29F), Match::Within}}},
      // Binned 4 x 4: the shortest frame 2 x 1144 + 100 = 2388 lines:
      // 742,500,000 / (2388 x 574) = 541.
      {kPid, {Open(), Mode(0), Size(2), Start(2)}, {{"binned rate", {MaxFrameRate(541)}, {}}}},
      // USB 2.0 at 16 bits in the reduced modes: 6804 x 2 = 13,608, (15, 255).
      {kPidUsb2,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(1), Start(1)},
       {{"16 bits reduced", {Bandwidth(100, 0)}, Line(13608, 0xFFF), Match::Within}}}}},
    {kSuite,
     "GainAndSequencer",
     {{kPid,
       Started(),
       {// trunc(log10(g / 100) x 200): 1000 % gives 200, 400 % 120.
        {"gain 1000 %", {ExpoGain(1000)}, {kHold, Br(0x0714, 0xC8), Br(0x0715, 0), kRelease, kBulk}},
        {"gain 5000 %", {ExpoGain(5000)}, {kHold, Br(0x0714, 0x53), Br(0x0715, 0x01), kRelease, kBulk}},
        // The sequencer's gain is one step above: 201.
        {"sequencer gain", {SequencerGain(2, 1000)}, {B(0xEC52, 2), B(0xEC43, 201), kBulk}},
        // 2000 us less 3: 99,850 ticks = 0x0001'860A.
        {"sequencer exposure", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x860A), kBulk}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}}}}},
    {kSuite,
     "Windows",
     {// Full: the columns from the right edge, 5312 - 352 = 4960; 256 x 32
      // read as 272 x 72.
      WindowWrites(kPid, 0, {96, 8, 352, 40}, FullWindow(4960, 8, 256, 32)),
      // 2 x 2 skipped: from the left, the board's left 96 / 4 + 3 = 27, top 54.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, SkippedWindow(96, 8, 256, 32, false)),
      // 4 x 4 skipped: the board's left 24, top 28.
      WindowWrites(kPid, 2, {96, 8, 352, 40}, SkippedWindow(96, 8, 256, 32, true)),
      // 2 x 2 binned: from the right, 2640 - 352 = 2288; 272 x 52.
      {kPid,
       {Open(), Mode(0), Size(1), Start(1)},
       {{"window", {WriteRoi(96, 8, 352, 40)}, Binned2Window(2288, 8, 256, 32), Match::Within}}},
      // 4 x 4 binned: 1312 - 352 = 960, doubled 1920; y 16; 528 x 84.
      {kPid,
       {Open(), Mode(0), Size(2), Start(2)},
       {{"window", {WriteRoi(96, 8, 352, 40)}, Binned4Window(960, 8, 256, 32), Match::Within}}}}},
    {kSuite,
     "BinSkipSwitch",
     {{kPid,
       Started(1),
       {{"2 x 2 to binning",
         {Mode(0)},
         Join<Row>({{B(0x0D00, 0), Br(0x023C, 0x10), kBulk}, Binned2Window(0, 0, 2640, 2288)}),
         Match::Leading}}},
      {kPid,
       {Open(), Mode(0), Size(2), Start(2)},
       {{"4 x 4 to skipping",
         {Mode(1)},
         Join<Row>({{Br(0x023C, 0x08), B(0x0D00, 1), B(0x0E00, 0), kBulk}, SkippedWindow(0, 0, 1312, 1144, true)}),
         Match::Leading}}}}},
    {kSuite,
     "Triggers",
     {{kPid,
       Started(),
       {{"software trigger mode", {TriggerMode(1)}, Join<Row>({SensorTrigger(true), {B(0xEC01, 5)}}), Match::Within},
        {"three frames", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({SensorTrigger(false), {B(0xEC03, 1), P(50)}, SensorTrigger(true), kFlush}),
         Match::Within},
        {"video mode", {TriggerMode(0)}, {B(0xEC29, 0), B(0xEC50, 0)}, Match::Within}}},
      // Not streaming, so that no other request meets the fault.
      {kPid,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"failed pulse",
         {FailWrites(kListIndex, kOneList), Returns(kFailed, Trigger(3))},
         {B(0xEC03, 3)},
         Match::Leading},
        // A re-arm whose switch out of trigger mode fails still goes on and
        // lets the stream go; the failure is its result.
        {"failed re-arm",
         {FailWrites(kListIndex, kOneList), Returns(kFailed, Trigger(0)), BoardPaused(0)},
         Join<Row>({{B(0xEC03, 1), P(50)}, SensorTrigger(true), kFlush}),
         Match::Within}}}}},
    {kSuite,
     "Thermometer",
     {// Raw 85: trunc((85 - 51.784) x 160 / 21) = 253 tenths.
      {kPid, Started(), {{"25.3 degC", {SetRegister(0x1294, 85), Temperature(253)}, {Br(0x0796, 1), Br(0x0796, 0)}}}}}},
    {kSuite,
     "StillSwitch",
     {// Binning, the still's mode adds 4 pixels into one: 2000 us becomes
      // 500 (less 3 us, 24,850 ticks), after the mode list in standby.
      {kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"into 2 x 2 binned",
         {StillResolution(1, 1, 0)},
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(1, false), Binned2Window(0, 0, 2640, 2288)}),
         Match::Within}}},
      {kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"2 x 2 exposure scaled", {StillResolution(1, 1, 0)}, {B(0xEC06, 24850)}, Match::Last}}},
      // Skipping keeps the brightness; on the way back the sensor leaves
      // standby and the memory is flushed.
      {kPid,
       Started(),
       {{"exposure kept", {StillResolution(2, 1, 0)}, {B(0xEC06, 99850 & 0xFFFF)}, Match::Last},
        {"back to the preview",
         {StillResolution(0, 0, 0)},
         Join<Row>({{Br(0x0200, 0), P(10), Br(0x0210, 0)}, kFlush}),
         Match::FromFirst}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kPid, {Br(0x0200, 1), P(10)})}},
    {kSuite, "Capabilities", {{kPid, {Open()}, {{"caps", {Caps(0x30000043)}, {}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 5312, 4592}},
      // Columns to sixteens, rows to eights: top 3 down to 0, bottom 13 up
      // to 16, then grown to 256 x 32.
      {kPid, 0, {100, 3, 200, 13}, {96, 0, 352, 32}},
      {kPid, 0, {100, 10, 200, 50}, {96, 8, 352, 56}},
      // At the far corner the smallest window grows back from the edges.
      {kPid, 1, {2600, 2280, 2640, 2288}, {2384, 2256, 2640, 2288}}}},
});

}  // namespace itcmos24390kma_writes_test
}  // namespace vantrel::test::cases
