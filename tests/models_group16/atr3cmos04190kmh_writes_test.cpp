// ATR3CMOS04190KMH's writes read from its documentation, apart from the
// model's code: the cooled monochrome 2048 x 2048 sensor of 6.5 um pixels
// (chip 0x1200 at board register 0xFF00) whose line lasts the speed's extra
// and 560 clocks of 50 MHz, a frame the window's rows and one line. Single
// writes and pair lists ('L' ends one), a register read in two transfers
// ('Q'), the legacy steps ('I'). On a started camera of the USB 3 row
// (2048 x 2048, 8-bit samples, speed 3: no extra, 10 ms, 100 %) unless a
// case says otherwise.
#include "models_group16/cooled_2048_framed_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos04190kmh_writes_test {
using namespace framed2048;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x12F0, kUsb2 = 0x12F1;
const char kSuite[] = "Atr3cmos04190kmhWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr int64_t k12 = NX_PIXELFORMAT_RAW12;

// t us at line extra E: a line of E + 560 clocks of 50 MHz.
Rows Exposure(uint32_t t, uint32_t extra, uint32_t h = 2048) { return FramedExposure(t, extra + 560, 50, h); }

// A window w x h at (x, y), rows doubled at resolution 1 (0xA800 keeps y +
// 1); the forced speed (frame memory, line extra), 100 ms, the apply,
// exposure and gain, the flush.
Rows Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t k, uint16_t extra = 0) {
  return Join<Row>(
      {{B(0xA800, y + 1), B(0xA400, k * h), B(0xA600, x), B(0xA200, w), B(0x8000, k * y), B(0x6200, k * h + 12), kList},
       Memory(w, h),
       {B(0x8800, extra), kAny, B(0x7200, 1), kAny},
       kHeldFlush});
}

// One frame a trigger, applied, 100 us (5000 clocks: 9 lines).
const Rows kOneFrame = Join<Row>({{B(0x7400, 1), B(0x7200, 1)}, Exposure(100, 0)});
const Rows kSwitchEnd = Join<Row>({kHeldFlush, {P(50), I(3), P(10)}});
// Free running: the unit off, the flush, no frames then all, applied.
const Rows kFree = Join<Row>({{B(0xEC00, 0)}, kHeldFlush, {B(0x7400, 0), B(0x7400, 0xFFFF), B(0x7200, 1)}});

const bool kAdded = AddCases({
    // The sample width; the link trained at the first reading (the sensor's
    // 0x41 written once it answers), applied; the resolution's window; the
    // readout, 0x8400, the board's processor off, the conversion gain, the
    // processor's request, the stream.
    {kSuite,
     "StartUp",
     {Lists(
          kUsb3, {Open(), Size(0)},
          {{"start-up",
            {Start(0)},
            Join<Row>({{B(0x0200, 0), B(0x7000, 1), P(10)},
                       Read(0x7E00),
                       {B(0x1041, 0x3B32), P(2), B(0x7200, 1)},
                       Window(0, 0, 2048, 2048, 1),
                       {B(0x8200, 0), B(0x8400, 0), B(0xF800, 0), B(0xAE00, 0), {'V', 0x0101, 0x0683}, B(0xEE00, 1)}}),
            Match::FromFirst}}),
      // Busy at the first reading: the sensor's 0x41, 2 ms, read again. A
      // failed training is tried again at once (no retry strobe); after ten
      // the start fails before the apply.
      TrainingFrom(kUsb3, 1, 2,
                   {{"busy, then trained",
                     {Start(0)},
                     Join<Row>({Training(10), {B(0x1041, 0x3B32), P(2)}, Read(0x7E00), {B(0x7200, 1)}}),
                     Match::Within}}),
      TrainingFrom(kUsb3, 3, 0,
                   {{"at the third",
                     {Start(0)},
                     Join<Row>({Training(10), Training(10), Training(10), {B(0x1041, 0x3B32), P(2), B(0x7200, 1)}}),
                     Match::Within}}),
      TrainingFrom(kUsb3, VSIM_TRAIN_NEVER, 0,
                   {{"never", {Returns(kFailed, Start(0))}, TenTrainings(10, {}), Match::FromFirst}})}},
    {kSuite,
     "Exposure",
     {// The USB 2 row at speed 0: Lc = 5680 + 560 = 6240, F = 2049 x 6240 =
      // 12,785,760.
      Lists(kUsb2, Join<Step>({StartedIn(), {SetSpeed(0)}}),
            {
                // 2500 / 6240 + 0.5: 1 line, R = 6240 x 2059.
                {"50 us", {ExpoTime(50)}, ExposureOf(1, 2500, 12785760, 6240 * 2059)},
                // 500,000 / 6240 + 0.5 = 80.6: 80 lines.
                {"10 ms", {ExpoTime(10000)}, ExposureOf(80, 500000, 12785760, 6240 * 1980)},
                // 8013 lines, past the frame: R = 6240.
                {"1 s", {ExpoTime(1000000)}, ExposureOf(8013, 50000000, 12785760, 6240)},
            }),
      Lists(kUsb3, StartedIn(),
            {
                // Lc 560: F = 1,147,440; 180,000,000,000 clocks in all 48 bits.
                {"3600 s", {ExpoTime(3600000000)}, ExposureOf(321428571, 180000000000, 1147440, 560)},
                {"10 ms", {ExpoTime(10000)}, Exposure(10000, 0)},
            })}},
    // The speed: the frame memory, then the extra by level, link, readout and
    // sample width.
    {kSuite,
     "Speed",
     {Lists(kUsb3, StartedIn(),
            {{"level 1", {SetSpeed(1)}, Join<Row>({Memory(2048, 2048), {B(0x8800, 500)}}), Match::Whole},
             {"level 0 fast", {SetSpeed(0)}, {B(0x8800, 1000)}, Match::Ending}}),
      Lists(kUsb2, StartedIn(0, k12),
            {{"level 0, 12 bits", {SetSpeed(0)}, {B(0x8800, 11920)}, Match::Ending},
             {"level 3, 12 bits", {SetSpeed(3)}, {B(0x8800, 2550)}, Match::Ending}}),
      Lists(kUsb2, StartedIn(1, k12), {{"binned, level 2, 12 bits", {SetSpeed(2)}, {B(0x8800, 350)}, Match::Ending}}),
      Lists(kUsb2, StartedIn(1), {{"binned, level 3", {SetSpeed(3)}, {B(0x8800, 16)}, Match::Ending}})}},
    // The binned window of 128 x 16 from (0, 8): the board's rows and the
    // sensor's doubled, 0xA800 one below the window's top.
    {kSuite, "Window", {Lists(kUsb3, StartedIn(1), {{"binned", {WriteRoi(0, 8, 128, 24)}, Window(0, 8, 128, 16, 2)}})}},
    // s = (g - 100) / 50: 0 the code 1, up to 31 the code s, to 40 the code
    // 31 with the extra rising by 0x400; HDR fixes the first three values.
    {kSuite,
     "Gain",
     {Lists(kUsb3, StartedIn(),
            {
                {"100", {ExpoGain(100)}, Gain02(0xB010, 0, 0x419E, 0x89F1), Match::Whole},
                {"150", {ExpoGain(150)}, Gain02(0xB010, 0, 0x419E, 0x89F1), Match::Whole},
                // s = 7: 7 << 4, 7 >> 2, (7 << 14) & 0xFFFF.
                {"450", {ExpoGain(450)}, Gain02(0xB070, 1, 0xC19E, 0x89F1), Match::Whole},
                // s = 33: 33 x 0x400 + 0x9F1.
                {"1750", {ExpoGain(1750)}, Gain02(0xB1F0, 7, 0xC19E, 0x8DF1), Match::Whole},
                {"2100", {ExpoGain(2100)}, Gain02(0xB1F0, 7, 0xC19E, 0xA9F1), Match::Whole},
                {"HDR",
                 {Option(NX_OPTION_CG, 2), Clear(), ExpoGain(450)},
                 Gain02(0xB010, 4, 0xC19E, 0x89F1),
                 Match::Whole},
            }),
      // The sequencer's entry: the index, 2s + 1 (at least 3), 1 ms, the extra.
      Lists(kUsb3, StartedIn(),
            {
                {"sequencer 100",
                 {SequencerGain(1, 100)},
                 {B(0xEC52, 1), B(0xEC40, 3), P(1), B(0xEC43, 34)},
                 Match::Whole},
                {"sequencer 2100",
                 {SequencerGain(2, 2100)},
                 {B(0xEC52, 2), B(0xEC40, 63), P(1), B(0xEC43, 42)},
                 Match::Whole},
                // A refused code ends the table with its failure.
                {"sequencer refused",
                 {FailWrites(0xEC40, 1), Returns(kFailed, SequencerGain(1, 100))},
                 {B(0xEC52, 1)},
                 Match::Whole},
            })}},
    // The entry's read-out delay, lines and clocks (their low 32 bits).
    {kSuite,
     "Sequencer",
     {Lists(kUsb3, StartedIn(),
            {{"10 ms",
              {SequencerExpoTime(2, 10000)},
              {B(0xEC52, 2), B(0xEC38, Hi(560 * (2060 - 893))), B(0xEC39, Lo(560 * (2060 - 893))), B(0xEC41, 0),
               B(0xEC42, 893), B(0xEC45, 7), B(0xEC46, 0xA120), kList},
              Match::Whole}})}},
    {kSuite,
     "Cooling",
     {Lists(kUsb3, StartedIn(),
            {
                {"heater 2", {Heat(2)}, {B(0x9A00, 250), B(0x2500, 1)}, Match::Whole},
                {"heater off", {Heat(0)}, {B(0x2500, 0)}, Match::Whole},
                {"TEC on",
                 {Tec(1)},
                 {B(0x4700, 0), P(20), B(0x3200, 0), P(20), B(0x8C00, 0), P(20), B(0x9600, 48), P(20), B(0x4700, 1)},
                 Match::Whole},
                {"TEC off", {Tec(0)}, {B(0x4700, 0), P(20), B(0x8E00, 0)}, Match::Whole},
                {"fan 1", {Fan(1)}, {P(20), B(0x3200, 0), B(0x3400, 450)}, Match::Whole},
                {"fan 4", {Fan(4)}, {P(20), B(0x3200, 0), B(0x3400, 0)}, Match::Whole},
                {"fan off", {Fan(0)}, {P(20), B(0x4700, 0), P(20), B(0xE000, 0), P(20), B(0x8E00, 0)}, Match::Whole},
                {"target", {TecTarget(-100)}, {P(20), B(0x9200, 0xFF9C)}, Match::Whole},
                // A refused set-up write: its failure, the TEC left unpowered.
                {"TEC on, set-up refused",
                 {FailWrites(0x8C00, 1), Returns(kFailed, Tec(1))},
                 {B(0x4700, 0), P(20), B(0x3200, 0), P(20)},
                 Match::Whole},
                // The sensor to standby, then the TEC unpowered, supply and
                // cooler off.
                {"stop",
                 {Stop()},
                 {B(0x0A00, 0), B(0x1000, 1), P(20), B(0x4700, 0), P(20), B(0xE000, 0), P(20), B(0x8E00, 0)},
                 Match::Within},
            })}},
    // The switch into a trigger mode from video: stream stopped, the unit
    // armed, the software source, one frame of 100 us; the flush, the stream
    // again. No exposure and gain after the short frame.
    {kSuite,
     "TriggerModes",
     {Lists(kUsb3, StartedIn(),
            {
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{I(0), P(10)}, kArm, {B(0xEC01, 5)}, kOneFrame, kSwitchEnd}),
                 Match::Whole},
                // A burst: counted, gated, the exposure again, the pulse of the
                // software source.
                {"burst 3",
                 {Trigger(3)},
                 Join<Row>({{B(0xEC03, 3), B(0x7400, 3)}, Exposure(10000, 0), {kAny}, kPulse}),
                 Match::Whole},
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{I(0), P(10)}, kFree, {kAny, B(0xEC29, 0), B(0xEC50, 0), kAny}, kSwitchEnd}),
                 Match::Whole},
            }),
      // A re-arm whose gate write is refused starts the stream again and
      // returns that failure.
      Lists(kUsb3, Join<Step>({StartedIn(), {TriggerMode(1)}}),
            {{"re-arm refused",
              {FailWrites(0x7400, 1), Returns(kFailed, Trigger(0))},
              {I(0), P(10), kAny, I(3), P(10)},
              Match::Whole},
             {"re-arm", {Trigger(0)}, Join<Row>({{I(0), P(10)}, kArm, kHeldFlush, {I(3), P(10)}}), Match::Whole}}),
      // In video mode the count is stored and the exposure sent again, no
      // frames gated; a count of 0 is refused.
      Lists(kUsb3, StartedIn(),
            {{"count in video", {BurstCounter(2)}, Join<Row>({{B(0xEC03, 2)}, Exposure(10000, 0)}), Match::Leading},
             {"count 0", {Returns(kInvalidArg, BurstCounter(0))}, {}, Match::Whole}})}},
    // In a trigger mode the start arms the unit and takes one frame of 100 us
    // from the software source, the stored source again, mixed off, 50 ms,
    // the flush; in video mode the flush alone.
    {kSuite,
     "StartStep",
     {Lists(kUsb3, StartedIn(),
            {{"video", {StartStep()}, kHeldFlush, Match::Whole},
             {"software",
              {TriggerModeStored(1), StartStep()},
              Join<Row>({kArm, {B(0xEC01, 5)}, kOneFrame, {B(0xEC01, 5), B(0xEC29, 0), P(50)}, kHeldFlush}),
              Match::Whole}})}},
    {kSuite, "Caps", {Lists(kUsb3, StartedIn(), {{"caps", {Caps(0x3000002B)}, {}, Match::Whole}})}},
    {kSuite, "Realtime", {Lists(kUsb3, StartedIn(), {{"on", {Realtime(1)}, {B(0x5000, 0)}, Match::Whole}})}},
});

// Columns to 8, rows to 4, at least 128 x 16, widened or raised on the side
// with room.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                    {kUsb3, 0, {10, 10, 20, 20}, {8, 8, 136, 24}},
                                    {kUsb3, 0, {2040, 2040, 2047, 2047}, {1920, 2032, 2048, 2048}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

}  // namespace atr3cmos04190kmh_writes_test
}  // namespace vantrel::test::cases
