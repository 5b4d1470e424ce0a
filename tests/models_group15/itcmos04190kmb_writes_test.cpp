// ITCMOS04190KMB's writes read from its documentation, apart from the
// model's code: the monochrome 2048 x 2048 sensor (chip 0x1200 at board
// register 0xFF00) whose board trains its link at every start, counts the
// exposure in lines of 560 clocks and the speed's extra at 39.583 MHz and
// times it on its I/O block in 20 ns ticks. Single writes and pair lists
// ('L' ends one). On a started camera of the USB 3 row (8-bit samples,
// speed 3: no line extra) unless a case says otherwise; the simulated
// board's version word is 1024.
#include "models/sonycmos/board_temperature.h"
#include "models_group15/trained_io_rows.h"
#include "support/sony_bulk_camera.h"

namespace vantrel::test::cases {
namespace itcmos04190kmb_writes_test {

using namespace trainedio;

constexpr uint16_t kUsb3 = 0x133B, kUsb2 = 0x133C;
const char kSuite[] = "Itcmos04190kmbWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k16 = NX_PIXELFORMAT_RAW16;
constexpr int64_t kNoReading = int64_t{1} << 32 | 0x8007001Fu;  // the temperature's refused read

// Lines of 560 + E clocks at 39.583 MHz, the I/O block at 50 ticks a us.
Rows Exposure(uint32_t t, uint32_t rows = 2048, uint32_t extra = 0) {
  return trainedio::Exposure(t, 560 + extra, rows, 39.583, 50);
}

// Five-bit gain words: 0x100B = 0xB000 + 16 k, 0x100A = k / 4, 0x1009 =
// (k mod 4) 0x4000 + 0x019E, 0x1007 the extra.
Rows Gain(uint16_t b, uint16_t a, uint16_t c, uint16_t d) {
  return {B(0x100B, b), B(0x100A, a), B(0x1009, c), B(0x1007, d), kList};
}

// The frame memory of `bytes` a frame (the window's samples and 4104):
// 512,000,000 / bytes - 1 frames, the frame's bytes, all frames' bytes; then
// the window's packets as one stream (q, r).
Rows Memory(uint32_t bytes, uint16_t frames, uint32_t q, uint16_t r, bool realtime = false) {
  const uint32_t all = frames * bytes;
  return {B(0x6600, realtime ? 0 : frames),
          B(0x6800, bytes & 0xFFF8),
          B(0x6A00, Hi(bytes)),
          B(0x6C00, Lo(all)),
          B(0x6E00, Hi(all)),
          B(0x5A00, r),
          B(0x5C00, Lo(q)),
          B(0x5E00, Hi(q))};
}

std::vector<Step> Started(int64_t res = 0, int64_t format = k8) { return trainedio::Started(res, format); }

// The default calibration: 3704 x 1000 / 1000 - 3392 = 312 (31.2 degrees).
static_assert(CalibratedTemperatureOf(1000, TemperatureCalibration{}) == 312, "the default calibration");

const bool kAdded = AddCases({
    // The sample width; the link trained at the first attempt (state 3),
    // the sensor's 0x41 and 2 ms; committed; the full window: rows 2048
    // + 12 = 2060. The end: resolution, 0x8400, the ISP matrix off, the
    // conversion gain, the sensor interface's start, the stream.
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0)},
            {{"training and window",
              {Start(0)},
              {B(0x0200, 0), B(0x7000, 1), P(100), Q(0x7E00), Q(0x7E00), B(0x1041, 0x3B32), P(2), B(0x7200, 1),
               B(0xA800, 0), B(0xA400, 2048), B(0xA600, 0), B(0xA200, 2048), B(0x8000, 0), B(0x6200, 2060)},
              Match::Within},
             {"end",
              {Stop(), Start(0)},
              {B(0x8200, 0), B(0x8400, 0), B(0xF800, 0), B(0xAE00, 0), {'V', 0x0101, 0x0683}, B(0xEE00, 1)},
              Match::Ending}}),
      // Ten failed trainings end the start with 0x8007001F and nothing more.
      Lists(kUsb3, {Open(), Size(0)},
            {{"never trained",
              {Returns(kFailed, Start(0))},
              Join<Row>({{B(0x0200, 0)}, TenTrainings(100, 0xAA00, 2)}),
              Match::FromFirst}},
            kNever)}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                // 12 x 39.583 / 560 = 0.85, + 0.5: one line; 600 ticks.
                {"shortest", {ExpoTime(12)}, Exposure(12)},
                // 10,000 x 39.583 / 560 = 706.8: 707 lines; frame 2049 x
                // 560 x 50 / 39.583 = 1,449,410 ticks; delay 1353 lines.
                {"10 ms", {ExpoTime(10000)}, Exposure(10000)},
                // 70,684 lines, past 2060: a delay of one line (707 ticks).
                {"1 s", {ExpoTime(1000000)}, Exposure(1000000)},
                // 60 s: 3,000,000,000 ticks still fit 32 bits.
                {"60 s", {ExpoTime(60000000)}, Exposure(60000000)},
                // A 256 x 64 window: the frame and delay count its 64 rows.
                {"window of 64 rows", {WriteRoi(0, 0, 256, 64), Clear(), ExpoTime(10000)}, Exposure(10000, 64)},
            }),
      // The USB 2 row at speed 0 and 8 bits: a line extra of 5680.
      Lists(kUsb2, Join<Step>({Started(), {SetSpeed(0)}}),
            {{"slow line", {ExpoTime(10000)}, Exposure(10000, 2048, 5680)}})}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, Started(),
            {
                {"100 %", {ExpoGain(100)}, Gain(0xB010, 0, 0x419E, 0x89F1)},
                {"150 %", {ExpoGain(150)}, Gain(0xB010, 0, 0x419E, 0x89F1)},
                // s = 18: 16 s = 0x120, 18 / 4 = 4, 2 x 0x4000.
                {"1000 %", {ExpoGain(1000)}, Gain(0xB120, 4, 0x819E, 0x89F1)},
                // s = 32: the code's top, 0x400 x 32 + 0x09F1.
                {"1700 %", {ExpoGain(1700)}, Gain(0xB1F0, 7, 0xC19E, 0x89F1)},
                {"2100 %", {ExpoGain(2100)}, Gain(0xB1F0, 7, 0xC19E, 0xA9F1)},
                {"3000 %", {ExpoGain(3000)}, Gain(0xB1F0, 7, 0xC19E, 0xA9F1)},
                // HDR: the three words fixed, the extra by the gain.
                {"HDR 1000 %", {Option(NX_OPTION_CG, 2), Clear(), ExpoGain(1000)}, Gain(0xB010, 4, 0xC19E, 0x89F1)},
            })}},
    // The frame memory of the window, then the line extra of the level.
    {kSuite,
     "Speed",
     {// 1024 x 1024 at 8 bits: 1,052,680 bytes, 485 frames; 1,048,640
      // samples in the stream: 2048 packets and 64 bytes (8 units); the
      // slow row's resolution 1 at speed 3: 16.
      SpeedWrites(kUsb2, 1, k8, 3, Join<Row>({Memory(1052680, 485, 2048, 8), {B(0x8800, 16)}})),
      // The full window at 16 bits: 8,392,712 bytes, 60 frames; 4,194,336
      // samples of two bytes: 16384 packets and 32 bytes (8 units); the
      // fast row's speed 0: 1000.
      SpeedWrites(kUsb3, 0, k16, 0, Join<Row>({Memory(8392712, 60, 16384, 8), {B(0x8800, 1000)}})),
      // The slow row's resolution 0 at 16 bits and speed 0: 11920.
      SpeedWrites(kUsb2, 0, k16, 0, Join<Row>({Memory(8392712, 60, 16384, 8), {B(0x8800, 11920)}})),
      // Real time: no frames kept while the depth stays 120 (8 bits).
      Lists(kUsb3, Started(),
            {{"real time on", {Realtime(1)}, {B(0x6600, 0)}},
             {"its speed", {SetSpeed(3)}, Join<Row>({Memory(4198408, 120, 8192, 8, true), {B(0x8800, 0)}})},
             {"real time off", {Realtime(0)}, {B(0x6600, 120)}}})}},
    // Resolution 1 doubles the sensor's rows and first row, not 0xA800.
    {kSuite,
     "Window",
     {WindowWrites(kUsb3, 1, {0, 8, 256, 40},
                   {B(0xA800, 8), B(0xA400, 64), B(0xA600, 0), B(0xA200, 256), B(0x8000, 16), B(0x6200, 76),
                    B(0x6600, 41638)})}},
    {kSuite,
     "Trigger",
     {Lists(kUsb3, Started(),
            {
                // Software trigger: none released, committed, 100 us, the
                // trigger unit on with the software source, one pulse and
                // its frame; exposure and gain again; the memory flushed.
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kHalt, B(0x7400, 0), B(0x7200, 1)},
                            Exposure(100),
                            {B(0xEC00, 1), B(0xEC01, 5)},
                            kPulseAndWait,
                            kAnyRows,
                            kHeldFlush,
                            {P(50), kGo}})},
                // A burst of 3, released at once from the software source.
                {"three frames", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                // The re-arm: stopped, 10 ms, the unit on, flushed, started.
                {"re-arm", {Trigger(0)}, Join<Row>({{kHalt, P(10), B(0xEC00, 1)}, kHeldFlush, {kGo, P(10)}})},
                // A refused unit still starts the stream again; its failure
                // is the result.
                {"re-arm refused",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({{kHalt, P(10)}, kHeldFlush, {kGo, P(10)}})},
                {"free running", {Trigger(0xFFFF)}, {B(0xEC00, 0)}},
                // External trigger: as software trigger, with the mixed flag
                // and the stored source (5).
                {"external",
                 {TriggerMode(2)},
                 Join<Row>({{kHalt, B(0x7400, 0), B(0x7200, 1)},
                            Exposure(100),
                            {B(0xEC00, 1), B(0xEC29, 0), B(0xEC01, 5)},
                            kPulseAndWait,
                            kAnyRows,
                            kHeldFlush,
                            {P(50), kGo}})},
                // Video: the unit off, the mixed flag, the sequencer, frames
                // free at the commit; exposure and gain again.
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, B(0xEC00, 0), B(0xEC29, 0), B(0xEC50, 0), B(0x7400, 0xFFFF), B(0x7200, 1)},
                            kAnyRows,
                            kHeldFlush,
                            {P(50), kGo}})},
            }),
      // The start of a trigger mode: the unit on, the software source, one
      // 100 us frame, exposure and gain, the stored source, the mixed flag,
      // 50 ms, the memory flushed.
      Lists(kUsb3, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {{"start step",
              {StartStep()},
              Join<Row>({{B(0xEC00, 1), B(0xEC01, 5)},
                         Exposure(100),
                         kPulseAndWait,
                         kAnyRows,
                         {B(0xEC01, 5), B(0xEC29, 0), P(50)},
                         kHeldFlush})}})}},
    {kSuite,
     "Sequencer",
     {Lists(kUsb3, Started(),
            {
                // 707 lines; delay 2060 - 707 = 1353 lines of 560 clocks:
                // 560 x 1353 x 50 / 39.583 = 957,077 ticks; 500,000 ticks.
                {"entry 2 at 10 ms",
                 {SequencerExpoTime(2, 10000)},
                 {B(0xEC52, 2), B(0xEC38, Hi(957077)), B(0xEC39, Lo(957077)), B(0xEC41, 0), B(0xEC42, 707),
                  B(0xEC45, Hi(500000)), B(0xEC46, Lo(500000))}},
                // The codes E + 1 and F: s 0 (2, 34), 18 (36, 34), 32 (62,
                // 34), above 40 (62, 42).
                {"gain 100 %", {SequencerGain(1, 100)}, {B(0xEC52, 1), B(0xEC40, 3), P(1), B(0xEC43, 34)}},
                {"gain 1000 %", {SequencerGain(1, 1000)}, {B(0xEC52, 1), B(0xEC40, 37), P(1), B(0xEC43, 34)}},
                {"gain 1700 %", {SequencerGain(1, 1700)}, {B(0xEC52, 1), B(0xEC40, 63), P(1), B(0xEC43, 34)}},
                {"gain 3000 %", {SequencerGain(1, 3000)}, {B(0xEC52, 1), B(0xEC40, 63), P(1), B(0xEC43, 42)}},
                {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                {"off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
            })}},
    {kSuite,
     "Controls",
     {Lists(kUsb3, Started(),
            {
                {"sharpen 300", {Sharpen(300)}, {B(0x4000, 100), B(0x4200, 100)}},
                // One pair list of the unit's and the sensor's words, then
                // the exposure again.
                {"global reset on",
                 {GlobalReset(1)},
                 {B(0xEC61, 1), B(0x1002, 0xD9E6), B(0x1000, 0x7103), kList},
                 Match::Leading},
                {"global reset off",
                 {GlobalReset(0)},
                 {B(0xEC61, 0), B(0x1002, 0x29E6), B(0x1000, 0x7503), kList},
                 Match::Leading},
                {"conversion gain", {ConversionGain(1)}, {B(0xAE00, 1)}, Match::Leading},
                {"trigger reset", {ResetTrigger()}, {B(0xE400, 0)}},
                // Version 1024: no sharpening bit (below 526 only).
                {"capabilities", {Caps(0x30000423)}, {}},
                {"capabilities below 526", {FpgaVersion(0x200), Caps(0x3000042B)}, {}},
            }),
      StopWrites(kUsb3, {B(0x0A00, 0), B(0x1000, 1)}, Reader::Lists),
      // The still's resolution 1 with the stream stopped: its window (rows
      // doubled), readout and conversion gain, then the stream again.
      Lists(kUsb3, Started(),
            {{"still switch",
              {StillResolution(1, 1, 0)},
              {kHalt,
               B(0xA800, 0),
               B(0xA400, 2048),
               B(0xA600, 0),
               B(0xA200, 1024),
               B(0x8000, 0),
               B(0x6200, 2060),
               {'U', 0, 0},
               B(0x8200, 1),
               B(0x8400, 0),
               B(0xAE00, 0),
               {'U', 0, 0},
               kGo},
              Match::Within}})}},
    // The EEPROM's calibration (slope 3600, offset 3000): 3600 x 1000 /
    // 1000 - 3000 = 600; a refused read is reported, not a temperature.
    {kSuite,
     "Temperature",
     {Lists(kUsb3, Started(),
            {{"60.0", {SetRegister(0x0810, 1000), Clear(), Temperature(600)}, {Q(0x0810), Q(0x0810)}},
             {"refused", {FailWrites(0x0810, 2), Temperature(kNoReading)}, {Q(0x0810), Q(0x0810)}}})}},
});

// Columns to 8, rows to 4, at least 128 x 32, widened or raised on the side
// with room.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                    {kUsb3, 0, {10, 10, 20, 20}, {8, 8, 136, 40}},
                                    {kUsb3, 0, {2040, 2040, 2048, 2048}, {1920, 2016, 2048, 2048}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

// The board's power reading (request 0x90): the simulated board's 12 bits
// (1000) in steps of 2.5012217: 2501; the request taken as the reading
// asks, on both boards of the line.
TEST(Itcmos04190kmbPower, ReadingInItsSteps) {
  for (const uint16_t product : {kUsb3, uint16_t{0x1341}}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    uint32_t power = 0;
    EXPECT_EQ(S_OK, cam.Dev().GetPower(&power));
    EXPECT_EQ(2501u, power);
  }
}

}  // namespace itcmos04190kmb_writes_test
}  // namespace vantrel::test::cases
