// ITCMOS20210KMA's writes read from its documentation, apart from the
// model's code: the square 4496 x 4496 sensor on the board's first
// generation, lists as register pairs ('L' at each list's end), the chip
// and version in 0xFFFF and 0xFEFF, the stream stopped ('I' 0) and started
// ('I' 3) around a trigger switch. Line 914 at 100 % on the fast-link row,
// 17.0 frames a second where a case says so: VMAX = max(4616, 742,500,000 /
// (914 x 170) = 4778); the loop period (10,000,000 / 170 = 58,823) x 50 =
// 2,941,150 ticks; the readout 914 x 50 x 4616 / 74.25 = 2,841,093 ticks.
#include "sensor_4496_rows.h"

namespace vantrel::test::cases {
namespace itcmos20210kma_writes_test {

using namespace sensor4496;

const char kSuite[] = "Itcmos20210kmaWrites";
constexpr Row kStop = {'I', 0, 0}, kGo = {'I', 0, 3}, kEnd = {'L', 0, 0};
constexpr uint16_t kUsb3 = 0x1351, kUsb2 = 0x1352;

// The exposure's 15 pairs at 17.0 frames a second in mode 0, one list.
Rows Exposure170(uint32_t shs, uint32_t vmax, uint32_t n, uint16_t offset) {
  return Join<Row>({Exposure(shs, vmax, n, offset, 2841093, 2941150), {kEnd}});
}

// Out of standby, 10 ms, released, the stream on: single writes.
const Rows kRun = {B(0x1002, 0x0000), P(10), B(0x1002, 0x1000), B(0xEE00, 1)};

const bool kAdded = AddCases({
    {kSuite,
     "Open",
     // The board answers its chip in 0xFFFF and its version word in 0xFEFF:
     // the version read at the open is kept and reported without a read.
     {{kUsb3,
       {},
       {{"capabilities", {Caps(0x30000043)}, {}}, {"FPGA version", {ReadFpgaVersion(0x0123)}, {}}},
       Reader::Lists,
       0x0123}}},
    {kSuite,
     "StartUp",
     {// Standby, the sample width, the clocks without the board's pause, 10
      // ms on the host, the common table, the set-up, the full mode, out of
      // standby as single writes, the flush.
      Lists(kUsb3, {Open(), Size(0)},
            {{"full",
              {Start(0)},
              Join<Row>({{B(0x1002, 0x0001), B(0x0200, 0)}, Programs(kFirst, true), FullMode(kFirst), kRun, kFlush}),
              Match::FromFirst}}),
      // The 2 x 2 mode skipping (the rows' default): its readout code alone
      // first, the mode's 15 pairs, the sensor's crop off and the board's
      // crop as single writes; the shortest frame 2340, line 492, (0, 0).
      Lists(kUsb3, {Open(), Size(1)},
            {{"2 x 2 skipped",
              {Start(1)},
              Join<Row>({{Br(0x023C, 0x09)},
                         ModePairs(true),
                         {B(0x2000, 1), B(0x3200, 0), B(0x3300, 0), kEnd},
                         SkippedWindow(kFirst, 1, 2240, 2240, 0, 0),
                         FrameMemory(kFirst, 2240, 2240, false),
                         FrameMemory(kFirst, 2240, 2240, false),
                         Line(kFirst, 492, 0, 0),
                         kFlush,
                         kRun}),
              Match::Within}}),
      // The 4 x 4 mode binning: the mode's 14 pairs, the summing (4) after;
      // the sensor crops 2 x 1120 + 16 by 2 x 1120 + 40.
      Lists(kUsb3, {Open(), Mode(0), Size(2)},
            {{"4 x 4 binned",
              {Start(2)},
              Join<Row>({{Br(0x023C, 0x11)},
                         ModePairs(true),
                         {B(0x2000, 3), B(0x3200, 1), kEnd, B(0x3300, 4)},
                         BinnedWindow(kFirst, 2, 1120, 1120, 0, 0),
                         FrameMemory(kFirst, 1120, 1120, false)}),
              Match::Within}}),
      // In trigger mode, 20 ms after the stream went on: the sensor's switch
      // as single writes, the mixed flag off, the stored source (5), the
      // flush.
      Lists(kUsb3, {Open(), Size(0), TriggerModeStored(1)},
            {{"triggered",
              {Start(0)},
              Join<Row>({{B(0xEE00, 1), P(20)}, SensorSwitch(1), {B(0xEC29, 0), B(0xEC01, 5)}, kFlush}),
              Match::FromFirst}}),
      // USB 2.0: 10,124 clocks a line, (15, 255).
      Lists(kUsb2, {Open(), Size(0)}, {{"USB 2.0", {Start(0)}, Line(kFirst, 10124, 15, 255), Match::Within}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started170(),
            {// Offset 3 us: 1997 x 74.25 / 914 + 0.5 = 162 lines, SHS = 4778 -
             // 162 = 4616; N = 1997 x 50 = 99,850; offset 150 ticks.
             {"2000 us", {ExpoTime(2000)}, Exposure170(4616, 4778, 99850, 150)},
             // 1 us: offset 0, 1 us: no line, so 1.
             {"1 us", {ExpoTime(1)}, Exposure170(4777, 4778, 50, 0)},
             // 999,997 us: 81,236 lines, past 4778 - 12: VMAX = 81,248, SHS 12.
             {"1 s", {ExpoTime(1000000)}, Exposure170(12, 81248, 49999850, 150)},
             // 58,680 us: 4767 lines, past 4778 - 12: VMAX = 4779.
             {"12 lines short", {ExpoTime(58683)}, Exposure170(12, 4779, 2934000, 150)}}),
      // In trigger mode the offset is 914 x 2 / 74.25 + 2.46 = 27 us: 1973
      // us, 160 lines, SHS 4618, offset 1350 ticks.
      Lists(kUsb3, Join<Step>({Started170(), {TriggerMode(1)}}),
            {{"triggered 2000 us", {ExpoTime(2000)}, Exposure170(4618, 4778, 98650, 1350)}})}},
    {kSuite,
     "Sequencer",
     {Lists(kUsb3, Started(),
            {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
             // The host's strobe delays go to the I/O part as set: 500 us,
             // 25,000 ticks; 20 us, 1000.
             {"strobe delay", {StrobeDelay(0, 500)}, {B(0xEC1C, 0), B(0xEC1D, 25000)}},
             {"second strobe delay", {StrobeDelay(1, 20)}, {B(0xEC20, 0), B(0xEC21, 1000)}},
             // 1003 - 3 = 1000 us: 50,000 ticks.
             {"exposure", {SequencerExpoTime(1, 1003)}, {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 50000), kEnd}}})}},
    {kSuite,
     "Thermometer",
     // The sensor's reading latched behind the bridge, its count read from
     // the first generation's 0x3E94: trunc((100 - 51.784) x 160 / 21) = 367
     // tenths.
     {Lists(kUsb3, Started(),
            {{"temperature",
              {SetRegister(0x3E94, 100), Temperature(367)},
              {Br(0x0796, 1), Br(0x0796, 0), {'Q', 0x3E94, 0}, {'Q', 0x3E94, 0}}}})}},
    {kSuite,
     "TriggerModes",
     {Lists(
         kUsb3, Started(),
         {// Stopped, 10 ms, the sensor in, the software source; exposure
          // and gain again, the flush, 10 ms, started.
          {"software", {TriggerMode(1)}, Join<Row>({{kStop, P(10)}, SensorSwitch(1), {B(0xEC01, 5)}}), Match::Leading},
          {"software tail", {TriggerMode(1)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
          {"external mixed",
           {TriggerParam(1), TriggerMode(2)},
           Join<Row>({{kStop, P(10)}, SensorSwitch(1), {B(0xEC29, 1)}}),
           Match::Leading},
          // Video: stopped, 10 ms, the flush, started, mixed and sequencer
          // off, exposure and gain, then the sensor out.
          {"video",
           {TriggerMode(0)},
           Join<Row>({{kStop, P(10)}, kFlush, {kGo, B(0xEC29, 0), B(0xEC50, 0)}}),
           Match::Leading},
          {"video tail",
           {TriggerMode(0)},
           {B(0x1002, 0x0001), B(0x1002, 0x1001), Br(0x0600, 0), B(0x1002, 0x0000), B(0x1002, 0x1000), B(0xEC00, 0)},
           Match::Ending}})}},
    {kSuite,
     "Trigger",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1)}}),
            {// Continuous, then the software pulse as single writes.
             {"continuous", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
             {"three", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
             // The re-arm: stopped, 10 ms, the sensor out, the count 1, 50 ms,
             // in, the flush, started.
             {"re-arm",
              {Trigger(0)},
              Join<Row>({{kStop, P(10)}, SensorSwitch(0), {B(0xEC03, 1), P(50)}, SensorSwitch(1), kFlush, {kGo}})},
             // A refused write after the stop: its failure, and the stream
             // started again all the same.
             {"re-arm, board refuses",
              {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({kFlushRows, {kGo}}),
              Match::Ending},
             {"re-arm, flush refused", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))}, {kGo}, Match::Ending}})}},
    {kSuite,
     "StillSwitch",
     // Into the 4 x 4 still from full resolution: standby, 10 ms, the mode
     // and its window; the camera's exposure again unscaled (2000 us, the
     // catalogue's); out of standby, 10 ms, released, the flush.
     {Lists(kUsb3, Join<Step>({Started170(), {Mode(0)}}),
            {{"head", {StillResolution(2, 1, 0)}, {B(0x1002, 0x0001), P(10), Br(0x023C, 0x11)}, Match::Leading},
             {"exposure", {StillResolution(2, 1, 0)}, {B(0xEC05, 1), B(0xEC06, 0x860A)}, Match::Within},
             {"tail",
              {StillResolution(2, 1, 0)},
              Join<Row>({{B(0x1002, 0x0000), B(0x1002, 0x1000)}, kFlushRows}),
              Match::Ending}})}},
});

const bool kShared = AddCases(SharedCases(kSuite, kFirst, 0xEC40));
const bool kRegions = AddRegions({Regions(kSuite, kFirst)});

}  // namespace itcmos20210kma_writes_test
}  // namespace vantrel::test::cases
