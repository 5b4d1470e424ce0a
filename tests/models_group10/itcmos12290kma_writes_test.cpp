// ITCMOS12290KMA's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 4096 x 3000 mode, speed 9 (100 %, line
// 842 clocks of 74.25 MHz), 8-bit samples, video mode, skipping in the
// reduced modes, unless a case says otherwise. The strobe delays are 0.
#include "models_group10/later_4096_rows.h"
#include "models_group7/io_design_mono_rows.h"

namespace vantrel::test::cases {
namespace itcmos12290kma_writes_test {

using namespace iodesign;

constexpr uint16_t kPid = 0x1359, kPidUsb2 = 0x135A;
const char kSuite[] = "Itcmos12290kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
// The index of a bulk list's request (and of the stream's release): a
// fault on it fails the next such request; a request with data is sent
// once more when it fails, so one list takes two.
constexpr int64_t kListIndex = 0, kOneList = 2;

// The reduced modes at line 454: VMAX 742,500,000 / 45,400 = 16,354; the
// readout 1620 lines, trunc(454 x 50 x 1620 / 74.25) = 495,272 ticks.
constexpr uint32_t kReducedReadout = 495272;

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: the sensor's window 4112 x (3000 + 47 in eights) 3040; the line 842.
      StartUp(kPid, StartUpRows(ModeList(0, false), FullWindow(0, 0, 4096, 3000), FrameMemory(4096, 3000), 842)),
      // 2 x 2 skipped: the board alone crops 2048 x 1500; line 454.
      StartUp(kPid,
              StartUpRows(ModeList(1, true), SkippedWindow(0, 0, 2048, 1500, false), FrameMemory(2048, 1500), 454), 1),
      // 4 x 4 binned on the USB 2.0 row: the sensor reads 2064 x 1520, the
      // board sums (0x0E00 = 4); line 4404.
      {kPidUsb2,
       {Open(), Mode(0), Size(2)},
       {{"start-up",
         {Start(2)},
         StartUpRows(ModeList(2, false), Binned4Window(0, 0, 1024, 750), FrameMemory(1024, 750), 4404),
         Match::FromFirst}}}}},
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
     "ExposureWithStrobe",
     {{kPid,
       AtPrecise100(),
       {// 2000 us: offset 3, trunc(1997 x 74.25 / 842 + 0.5) = 176 lines,
        // SHS 8818 - 176 = 8642. Strobe delay 0 counts back from the
        // exposure's start: K = trunc((8642 + 4) x 842 / 74.25) = 98,046 us,
        // D0 = 98,046 x 50; the width 0 is below the frame's 99,996 us.
        {"2000 us", {ExpoTime(2000)}, StrobedExposure(8642, 8818, 99850, 150, kReadout, kPeriod, 98046 * 50, 0)},
        // 1 s: 88,183 lines reach past 8818 - 22: VMAX 88,205, SHS 22;
        // K = trunc(26 x 842 / 74.25) = 294.
        {"1 s", {ExpoTime(1000000)}, StrobedExposure(22, 88205, 49999850, 150, kReadout, kPeriod, 294 * 50, 0)},
        // 30 us in trigger mode: the offset trunc(842 x 4 / 74.25 + 2.53) =
        // 47 is not below it, so 29 and u = 1 (50 ticks, 0.09 lines raised
        // to 1); in trigger mode the delays go as set, 0.
        {"30 us triggered",
         {TriggerModeStored(1), ExpoTime(30)},
         StrobedExposure(8817, 8818, 50, 29 * 50, kReadout, kPeriod, 0, 0)}}},
      {kPid,
       AtPrecise100(1),
       {// Skipped 2 x 2 at line 454: trunc(1997 x 74.25 / 454 + 0.5) = 327
        // lines, SHS 16,027; K = trunc(16,031 x 454 / 74.25) = 98,021.
        {"2 x 2 2000 us",
         {ExpoTime(2000)},
         StrobedExposure(16354 - 327, 16354, 99850, 150, kReducedReadout, kPeriod, 98021 * 50, 0)},
        // 1 s: 163,546 lines behind the reduced modes' shortest shutter, 36;
        // K = trunc(40 x 454 / 74.25) = 244.
        {"2 x 2 1 s",
         {ExpoTime(1000000)},
         StrobedExposure(36, 163546 + 36, 49999850, 150, kReducedReadout, kPeriod, 244 * 50, 0)}}}}},
    {kSuite,
     "GainAndSequencer",
     {{kPid,
       Started(),
       {// trunc(200 x log10(g / 100)): 100 % is 0, 400 % is 120 = 0x78.
        {"gain 100 %", {ExpoGain(100)}, {kHold, Br(0x0714, 0), Br(0x0715, 0), kRelease, kBulk}},
        {"gain 400 %", {ExpoGain(400)}, {kHold, Br(0x0714, 0x78), Br(0x0715, 0), kRelease, kBulk}},
        // 5000 %: 339 = 0x153, bit 8 in 0x0715; the sequencer's entry one more.
        {"gain 5000 %", {ExpoGain(5000)}, {kHold, Br(0x0714, 0x53), Br(0x0715, 0x01), kRelease, kBulk}},
        {"sequencer gain", {SequencerGain(2, 400)}, {B(0xEC52, 2), B(0xEC43, 121), kBulk}},
        // 2000 us less 3 us in ticks: 99,850 = 0x1860A.
        {"sequencer exposure", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x860A), kBulk}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}}}}},
    {kSuite,
     "LineLengthAndFrameRates",
     {// USB 2.0 at 1 % and 16 bits: 9132 x 2 x 100 = 1,826,400, sent as 65534.
      {kPidUsb2,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(0), Start(0)},
       {{"1 %", {Bandwidth(1, 0)}, Line(0xFFFE), Match::Within}}},
      {kPid,
       Started(),
       {// 842 x 100 / 9 = 9355, odd, so 9356.
        {"9 %", {Bandwidth(9, 0)}, Line(9356), Match::Within},
        {"back to 100 %", {Bandwidth(100, 0)}, Line(842), Match::Within},
        // Video: 742,500,000 / ((3000 + 120) x 842) = 282; the slowest 1.
        {"video rates", {MaxFrameRate(282), MinFrameRate(1)}, {}},
        // Triggered: 10,000,000 / (4216 x 842 / 74.25 + 1) = 209; the
        // slowest trunc(10,000,000 / 15,743,171.7) = 0.
        {"trigger rates", {TriggerModeStored(1), MaxFrameRate(209), MinFrameRate(0)}, {}}}},
      // Binned 4 x 4: the shortest frame 2 x 750 + 120 = 1620 lines at line
      // 454: 742,500,000 / (1620 x 454) = 1009.
      {kPid, {Open(), Mode(0), Size(2), Start(2)}, {{"4 x 4 binned rate", {MaxFrameRate(1009)}, {}}}}}},
    {kSuite,
     "SampleWidthAndRealTime",
     {{kPid,
       Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, Started()}),
       {// 16-bit samples with the frame memory held while the FIFO resets;
        // 512,000,000 / 24,580,096 - 1 = 19 slots; the line 1584.
        {"16-bit samples",
         {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 1)}, FrameMemory(4096, 3000, 2), Line(1584)}),
         Match::Within},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}, Match::Last},
        {"real time off", {Realtime(0)}, {B(0xB600, 19)}, Match::Last}}}}},
    {kSuite,
     "Windows",
     {// Full: 100 x 10 grown to 256 x 32 at (96, 8); the sensor counts the
      // columns from the right edge, 4096 - 352 = 3744.
      WindowWrites(kPid, 0, {96, 8, 352, 40}, FullWindow(3744, 8, 256, 32)),
      // 2 x 2 skipped: from the left, the board's left 96 / 4 + 2 = 26, top 42.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, SkippedWindow(96, 8, 256, 32, false)),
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
         Match::Leading}}},
      {kPid,
       {Open(), Mode(0), Size(2), Start(2)},
       {{"4 x 4 to skipping",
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
        {"re-arm",
         {Trigger(0)},
         Join<Row>({SensorTrigger(false), {B(0xEC03, 1), P(50)}, SensorTrigger(true), kFlush}),
         Match::Within},
        {"video mode", {TriggerMode(0)}, {B(0xEC29, 0), B(0xEC50, 0)}, Match::Within}}},
      // Not streaming, so that no other request meets the fault.
      {kPid,
       {Open(), Size(0), TriggerModeStored(1)},
       {// A failed software pulse is the trigger's result, for a burst and
        // for the cancel alike.
        {"failed pulse",
         {FailWrites(kListIndex, kOneList), Returns(kFailed, Trigger(3))},
         {B(0xEC03, 3)},
         Match::Leading},
        {"failed cancel pulse",
         {FailWrites(kListIndex, kOneList), Returns(kFailed, Trigger(0xFFFF))},
         {B(0xEC03, 0xFFFF)},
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
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(1, false), Binned2Window(0, 0, 2048, 1500)}),
         Match::Within}}},
      {kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"2 x 2 exposure scaled", {StillResolution(1, 1, 0)}, {B(0xEC06, 24850)}, Match::Last}}},
      // Skipping keeps the brightness: 2000 us less 3 us, 99,850 ticks; on
      // the way back the sensor leaves standby and the memory is flushed.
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
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 4096, 3000}},
      // Columns to sixteens, rows to fours, grown to 256 x 32.
      {kPid, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      // At the far corner the smallest window grows back from the edges.
      {kPid, 1, {2000, 1490, 2040, 1500}, {1792, 1468, 2048, 1500}}}},
});

}  // namespace itcmos12290kma_writes_test
}  // namespace vantrel::test::cases
