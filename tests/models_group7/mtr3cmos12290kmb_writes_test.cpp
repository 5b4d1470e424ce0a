// MTR3CMOS12290KMB's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 4096 x 3000 mode, speed 9 (100 %, line
// 842 clocks of 74.25 MHz), 8-bit samples, video mode, unless a case says
// otherwise.
#include "models_group7/io_design_mono_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos12290kmb_writes_test {

constexpr uint16_t kPid = 0x14B6, kPidUsb2 = 0x14B7;
const char kSuite[] = "Mtr3cmos12290kmbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

using namespace iodesign;

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: the sensor's window 4112 x (3047 in eights) 3040; 40 slots of
      // 12,292,096 bytes; the line 842.
      StartUp(kPid, StartUpRows(ModeList(0, false), FullWindow(0, 0, 4096, 3000), FrameMemory(4096, 3000), 842)),
      // 2 x 2 skipped (the default): the board crops 2048 x 1500; line 454.
      StartUp(kPid,
              StartUpRows(ModeList(1, true), SkippedWindow(0, 0, 2048, 1500, false), FrameMemory(2048, 1500), 454), 1),
      // 4 x 4 binned: the sensor reads 2064 x 1520 (2 x 2), the board sums.
      {kPid,
       {Open(), Mode(0), Size(2)},
       {{"start-up",
         {Start(2)},
         StartUpRows(ModeList(2, false), Binned4Window(0, 0, 1024, 750), FrameMemory(1024, 750), 454),
         Match::FromFirst}}},
      // The USB 2.0 row at full resolution: line 9132.
      StartUp(kPidUsb2, StartUpRows(ModeList(0, false), FullWindow(0, 0, 4096, 3000), FrameMemory(4096, 3000), 9132))}},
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
     "FailedStartUp",
     {// A failed sample-width write ends the start-up after the standby; a
      // failed closing flush is the start-up's result.
      {kPid,
       {Open(), Size(0)},
       {{"sample width", {FailWrites(0x0200, 1), Returns(kFailed, Start(0))}, {Br(0x0200, 1)}}}},
      {kPid,
       {Open(), Size(0)},
       {{"closing flush", {FailWrites(0xB200, 5), Returns(kFailed, Start(0))}, kRun, Match::Ending}}}}},
    {kSuite,
     "ExposureAtThePreciseRate",
     {{kPid,
       AtPrecise100(),
       {// 2000 us: offset 3 us, trunc(1997 x 74.25 / 842 + 0.5) = 176 lines,
        // SHS 8818 - 176 = 8642; 1997 x 50 = 99,850 ticks, offset 150.
        {"2000 us", {ExpoTime(2000)}, Exposure(8642, 8818, 99850, 150, kReadout, kPeriod)},
        // 1 s: 88,183 lines reach past 8818 - 22: VMAX 88,205, SHS 22.
        {"1 s", {ExpoTime(1000000)}, Exposure(22, 88205, 49999850, 150, kReadout, kPeriod)},
        // 1 us: the offset 3 is not below it, so 0; 0.09 lines raised to 1.
        {"1 us", {ExpoTime(1)}, Exposure(8817, 8818, 50, 0, kReadout, kPeriod)},
        // 15 s: trunc(14,999,997 x 74.25 / 842 + 0.5) = 1,322,743 lines + 22,
        // within 24 bits.
        {"15 s", {ExpoTime(15000000)}, Exposure(22, 1322743 + 22, 749999850, 150, kReadout, kPeriod)}}},
      {kPid,
       Join<Step>({AtPrecise100(), {TriggerMode(1)}}),
       {// Trigger mode: offset trunc(842 x 4 / 74.25 + 2.53) = 47 us;
        // trunc(1953 x 74.25 / 842 + 0.5) = 172 lines, 97,650 ticks.
        {"2000 us triggered", {ExpoTime(2000)}, Exposure(8818 - 172, 8818, 97650, 2350, kReadout, kPeriod)}}},
      {kPid,
       AtPrecise100(1),
       {// 2 x 2 mode at line 454: VMAX 742,500,000 / 45,400 = 16,354;
        // trunc(1997 x 74.25 / 454 + 0.5) = 327 lines; readout 1620 lines,
        // trunc(454 x 50 x 1620 / 74.25) = 495,272 ticks.
        {"2 x 2 2000 us", {ExpoTime(2000)}, Exposure(16354 - 327, 16354, 99850, 150, 495272, kPeriod)},
        // 1 s: 163,546 lines behind the reduced modes' shortest shutter, 36.
        {"2 x 2 1 s", {ExpoTime(1000000)}, Exposure(36, 163546 + 36, 49999850, 150, 495272, kPeriod)}}},
      {kPid,
       Join<Step>({AtPrecise100(1), {TriggerMode(1)}}),
       {// Triggered in the reduced modes 8 lines' worth: trunc(454 x 8 /
        // 74.25 + 2.53) = 51 us; trunc(1949 x 74.25 / 454 + 0.5) = 319 lines.
        {"2 x 2 triggered", {ExpoTime(2000)}, Exposure(16354 - 319, 16354, 97450, 2550, 495272, kPeriod)}}}}},
    {kSuite,
     "GainAndSequencer",
     {{kPid,
       Started(),
       {// trunc(log10(50) x 200) = 339 = 0x153; the sequencer's entry one more.
        {"gain 5000 %", {ExpoGain(5000)}, {kHold, Br(0x0714, 0x53), Br(0x0715, 0x01), kRelease, kBulk}},
        // trunc(log10(2) x 200) = 60.
        {"gain 200 %", {ExpoGain(200)}, {kHold, Br(0x0714, 60), Br(0x0715, 0x00), kRelease, kBulk}},
        {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC43, 340), kBulk}},
        // 2000 us less 3 us in ticks: 99,850 = 0x1860A.
        {"sequencer exposure", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x860A), kBulk}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading}}}}},
    {kSuite,
     "LineLengthAndFrameRates",
     {// USB 2.0 at 1 % and 16 bits: 9132 x 2 x 100 = 1,826,400, sent as 0xFFFE.
      {kPidUsb2,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(0), Start(0)},
       {{"1 %", {Bandwidth(1, 0)}, Line(0xFFFE), Match::Within}}},
      {kPid,
       Started(),
       {{"100 %", {Bandwidth(100, 0)}, Line(842), Match::Within},
        {"10 %", {Bandwidth(10, 0)}, Line(8420), Match::Within},
        // 842 x 100 / 9 = 9355, odd, so 9356.
        {"9 %", {Bandwidth(9, 0)}, Line(9356), Match::Within},
        {"back to 100 %", {Bandwidth(100, 0)}, Line(842), Match::Within},
        // Video: 742,500,000 / ((3000 + 120) x 842) = 282; the slowest 1.
        {"video rates", {MaxFrameRate(282), MinFrameRate(1)}, {}},
        // Triggered: 10,000,000 / (4216 x 842 / 74.25 + 1) = 209; the
        // slowest 10,000,000 / (842 x 65535 / 74.25 + 15,000,000) = 0.
        {"trigger rates", {TriggerModeStored(1), MaxFrameRate(209), MinFrameRate(0)}, {}}}},
      // Skipped 2 x 2 at 100 %: line 454, the shortest frame 1620 lines:
      // 742,500,000 / (1620 x 454) = 1009.
      {kPid, Started(1), {{"skipped rate", {MaxFrameRate(1009)}, {}}}}}},
    {kSuite,
     "SampleWidthAndRealTime",
     {{kPid,
       Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, Started()}),
       {// 16-bit samples: the sample width switched with the frame memory
        // held while the FIFO resets; frames of 2 x 4096 x 3000 + 4096
        // bytes, 512,000,000 / 24,580,096 - 1 = 19 slots; the line 1584.
        {"16-bit samples",
         {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 1)}, FrameMemory(4096, 3000, 2)}),
         Match::Within},
        {"16-bit line", {HighBitDepth(1)}, Line(1584), Match::Within},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}, Match::Last},
        {"real time off", {Realtime(0)}, {B(0xB600, 19)}, Match::Last}}}}},
    {kSuite,
     "Windows",
     {// Full: the columns from the right edge, 4096 - 352 = 3744; 256 x 32
      // with (32 + 47) in eights, 72 rows.
      WindowWrites(kPid, 0, {96, 8, 352, 40}, FullWindow(3744, 8, 256, 32)),
      // 2 x 2 skipped: from the left, the board's left 96 / 4 + 2 = 26, top 42.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, SkippedWindow(96, 8, 256, 32, false)),
      // 4 x 4 skipped: the board's left 24, top 23.
      WindowWrites(kPid, 2, {96, 8, 352, 40}, SkippedWindow(96, 8, 256, 32, true)),
      // 2 x 2 binned: from the right, 2048 - 352 = 1696; (32 + 23) in eights, 48.
      {kPid,
       {Open(), Mode(0), Size(1), Start(1)},
       {{"window", {WriteRoi(96, 8, 352, 40)}, Binned2Window(1696, 8, 256, 32), Match::Within}}},
      // 4 x 4 binned: 1024 - 352 = 672, doubled 1344; y 16; 528 x 80.
      {kPid,
       {Open(), Mode(0), Size(2), Start(2)},
       {{"window", {WriteRoi(96, 8, 352, 40)}, Binned4Window(672, 8, 256, 32), Match::Within}}}}},
    {kSuite,
     "BinSkipSwitch",
     {{kPid,
       Started(1),
       {{"2 x 2 to binning",
         {Mode(0)},
         Join<Row>({{B(0x0D00, 0), Br(0x023C, 0x10), kBulk}, Binned2Window(0, 0, 2048, 1500)}),
         Match::Leading},
        {"2 x 2 to skipping",
         {Mode(1)},
         Join<Row>({{B(0x0D00, 0), Br(0x023C, 0x08), kBulk}, SkippedWindow(0, 0, 2048, 1500, false)}),
         Match::Leading}}},
      {kPid,
       Started(2),
       {{"4 x 4 to binning",
         {Mode(0)},
         Join<Row>({{Br(0x023C, 0x10), B(0x0D00, 1), B(0x0E00, 4), kBulk}, Binned4Window(0, 0, 1024, 750)}),
         Match::Leading},
        {"4 x 4 to skipping",
         {Mode(1)},
         Join<Row>({{Br(0x023C, 0x08), B(0x0D00, 1), B(0x0E00, 0), kBulk}, SkippedWindow(0, 0, 1024, 750, true)}),
         Match::Leading}}}}},
    {kSuite,
     "Triggers",
     {{kPid,
       Started(),
       {{"software trigger mode", {TriggerMode(1)}, Join<Row>({SensorTrigger(true), {B(0xEC01, 5)}}), Match::Within},
        {"three frames", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"reset",
         {Trigger(0)},
         Join<Row>({SensorTrigger(false), {B(0xEC03, 1), P(50)}, SensorTrigger(true), kFlush}),
         Match::Within},
        {"video mode", {TriggerMode(0)}, {B(0xEC29, 0), B(0xEC50, 0)}, Match::Within}}}}},
    {kSuite,
     "Thermometer",
     {// Raw 85: trunc((85 - 51.784) x 160 / 21) = 253 tenths.
      {kPid, Started(), {{"25.3 degC", {SetRegister(0x1294, 85), Temperature(253)}, {Br(0x0796, 1), Br(0x0796, 0)}}}}}},
    {kSuite,
     "StillSwitch",
     {// Into the binned 2 x 2 mode: the sensor in standby, the mode list and
      // its whole window.
      {kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"into 2 x 2 binned",
         {StillResolution(1, 1, 0)},
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(1, false), Binned2Window(0, 0, 2048, 1500)}),
         Match::Within}}},
      // The binned modes add 4 and 16 pixels: 2000 us scaled to 500 (less 3
      // us, 24,850 ticks) and to 125 (6100 ticks).
      {kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"2 x 2 exposure scaled", {StillResolution(1, 1, 0)}, {B(0xEC06, 24850)}, Match::Last}}},
      {kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"4 x 4 exposure scaled", {StillResolution(2, 1, 0)}, {B(0xEC06, 6100)}, Match::Last}}},
      // Skipping keeps the brightness: 2000 us less 3 us, 99,850 ticks.
      {kPid,
       Started(),
       {{"exposure kept", {StillResolution(2, 1, 0)}, {B(0xEC06, 99850 & 0xFFFF)}, Match::Last},
        {"out of standby",
         {StillResolution(0, 0, 0)},
         Join<Row>({{Br(0x0200, 0), P(10), Br(0x0210, 0)}, kFlush}),
         Match::FromFirst}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kPid, {Br(0x0200, 1), P(10)})}},
    {kSuite, "Capabilities", {{kPid, {Open()}, {{"caps", {Caps(0x30000043)}, {}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 4096, 3000}},
      {kPid, 2, {0, 0, 0, 0}, {0, 0, 1024, 750}},
      // Columns to sixteens, rows to fours, grown to 256 x 32.
      {kPid, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      // At the far corner the smallest window grows back from the edges.
      {kPid, 0, {4000, 2990, 4090, 3000}, {3840, 2968, 4096, 3000}}}},
});

}  // namespace mtr3cmos12290kmb_writes_test
}  // namespace vantrel::test::cases
