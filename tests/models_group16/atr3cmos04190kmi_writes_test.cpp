// ATR3CMOS04190KMI's writes read from its documentation, apart from the
// model's code: the cooled monochrome 2048 x 2048 sensor of 11 um pixels on
// ATR3CMOS04190KMH's board at 25 MHz, a line of the speed's extra and 518
// clocks, the sensor reading its rows in pairs. Single writes and pair lists
// ('L' ends one), a register read in two transfers ('Q'), the legacy steps
// ('I'). On a started camera of the USB 3 row (2048 x 2048, 8-bit samples,
// speed 3: extra 30, a line of 548 clocks; 10 ms, 100 %, LCG) unless a case
// says otherwise.
#include "models_group16/cooled_2048_framed_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos04190kmi_writes_test {
using namespace framed2048;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x12F2, kUsb2 = 0x12F3;
const char kSuite[] = "Atr3cmos04190kmiWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const Rows kRetry = {B(0x6400, 1), P(10), B(0x7000, 1)};
constexpr int64_t k12 = NX_PIXELFORMAT_RAW12;

// t us at line extra E: a line of E + 518 clocks of 25 MHz.
Rows Exposure(uint32_t t, uint32_t extra = 30, uint32_t h = 2048) { return FramedExposure(t, extra + 518, 25, h); }
// Stage k's two sensor values: 0x2A69 with 0x8000 for odd stages; ((base +
// k) << 2) + k / 2, the base 0x930 in LCG, else 0x800.
Rows Gain(uint16_t first, uint16_t second) { return {B(0x100C, first), B(0x100D, second), kList}; }

// A window w x h at (x, y), rows doubled at resolution 1: the sensor's
// first row 4 below, its rows half the window's and 7; the forced speed
// (frame memory at 0x5000, the whole line 0x8800), 100 ms, the apply,
// exposure and gain, the flush.
Rows Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t k, uint16_t line = 548) {
  return Join<Row>({{B(0xA800, y), B(0xA400, k * h), B(0xA600, x), B(0xA200, w), B(0x8000, k * y + 4),
                     B(0x6200, k * h / 2 + 7), kList},
                    Memory(w, h),
                    {B(0x8800, line), kAny, B(0x7200, 1), kAny},
                    kHeldFlush});
}

// The switch: stream stopped, the trigger state and the saved count read.
const Rows kSwitchHead = Join<Row>({{I(0), P(10)}, Read(0xEA00), Read(0xEA03)});
Rows SwitchTail(uint16_t count) { return Join<Row>({kHeldFlush, {P(50), B(0xEC03, count), I(3), P(10)}}); }
// One frame of 100 us (2500 clocks: 5 lines) triggered by the I/O unit.
const Rows kPrime = Join<Row>({Exposure(100), {B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}});

const bool kAdded = AddCases({
    // The sample width, the sensor's four rows of LCG, the link trained at
    // the first reading, applied; the window; readout, 0x8400, the
    // conversion gain, the processor's request, the flush, the stream.
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0)},
            {{"start-up",
              {Start(0)},
              Join<Row>({{B(0x0200, 0), B(0x104F, 0x715), B(0x1048, 0x2A), B(0x1049, 0x2A00), B(0x104C, 0x2A69),
                          B(0x7000, 1), P(30)},
                         Read(0x7E00),
                         {P(2), B(0x7200, 1)},
                         Window(0, 0, 2048, 2048, 1),
                         {B(0x8200, 0), B(0x8400, 0), B(0xAE00, 0), {'V', 0x0101, 0x0683}},
                         kHeldFlush,
                         {B(0xEE00, 1)}}),
              Match::FromFirst}}),
      // From the second failed training on the retry strobe 0x6400, 10 ms
      // and the strobe again before the next; no sensor row once trained.
      TrainingFrom(kUsb3, 3, 0,
                   {{"at the third",
                     {Start(0)},
                     Join<Row>({Training(30), Training(30), kRetry, Training(30), {P(2), B(0x7200, 1)}}),
                     Match::Within}}),
      TrainingFrom(kUsb3, VSIM_TRAIN_NEVER, 0,
                   {{"never", {Returns(kFailed, Start(0))}, TenTrainings(30, kRetry), Match::FromFirst}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, StartedIn(),
            {
                // 25,000 / 548 + 0.5 = 46.1: 46 lines; F = 2049 x 548 =
                // 1,122,852; R = 548 x 2014.
                {"1 ms",
                 {ExpoTime(1000)},
                 {B(0x7C00, 0), B(0x7600, 46), B(0xEC05, 0), B(0xEC06, 0), B(0xEC10, 25000), B(0xEC24, 0),
                  B(0xEC0C, 0x11), B(0xEC25, 0x2224), B(0xEC30, Hi(548 * 2014)), B(0xEC31, Lo(548 * 2014)), kList},
                 Match::Whole},
                {"50 us", {ExpoTime(50)}, Exposure(50), Match::Whole},
                {"3600 s", {ExpoTime(3600000000)}, Exposure(3600000000u), Match::Whole},
                // Entry 2: R, the lines, the clocks' low 32 bits.
                {"sequencer 1 ms",
                 {SequencerExpoTime(2, 1000)},
                 {B(0xEC52, 2), B(0xEC38, Hi(548 * 2014)), B(0xEC39, Lo(548 * 2014)), B(0xEC41, 0), B(0xEC42, 46),
                  B(0xEC45, 0), B(0xEC46, 25000), kList},
                 Match::Whole},
            })}},
    // The frame memory, the extra by level, link, readout and sample width,
    // and 0x8800 the whole line.
    {kSuite,
     "Speed",
     {Lists(kUsb3, StartedIn(),
            {{"level 3", {SetSpeed(3)}, Join<Row>({Memory(2048, 2048), {B(0x8800, 548)}}), Match::Whole},
             {"level 1", {SetSpeed(1)}, {B(0x8800, 1036)}, Match::Ending}}),
      Lists(kUsb2, StartedIn(0, k12), {{"level 0, 12 bits", {SetSpeed(0)}, {B(0x8800, 23234)}, Match::Ending}}),
      Lists(kUsb2, StartedIn(1), {{"binned, level 3", {SetSpeed(3)}, {B(0x8800, 726)}, Match::Ending}})}},
    // The sensor's rows in pairs: a full window of 2048 rows and a binned one
    // of 1024 both send 4 and 1031.
    {kSuite,
     "Window",
     {Lists(kUsb3, StartedIn(), {{"full", {WriteRoi(0, 0, 2048, 2048)}, Window(0, 0, 2048, 2048, 1)}}),
      Lists(kUsb3, StartedIn(1),
            {{"binned", {WriteRoi(0, 0, 1024, 1024)}, Window(0, 0, 1024, 1024, 2)},
             {"binned from row 8", {WriteRoi(0, 8, 128, 24)}, Window(0, 8, 128, 16, 2)}})}},
    // Stages: 1 below 249 %, 2 below 368, 3 below 370, 5 below 495, 6 below
    // 725, else 7.
    {kSuite,
     "Gain",
     {Lists(kUsb3, StartedIn(),
            {
                {"LCG 100", {ExpoGain(100)}, Gain(0xAA69, 0x24C4), Match::Whole},
                {"LCG 800", {ExpoGain(800)}, Gain(0xAA69, 0x24DF), Match::Whole},
                {"sequencer 500", {SequencerGain(1, 500)}, {B(0xEC52, 1), B(0xEC40, 7)}, Match::Whole},
                {"sequencer 100", {SequencerGain(2, 100)}, {B(0xEC52, 2), B(0xEC40, 2)}, Match::Whole},
            }),
      Lists(kUsb3, Join<Step>({StartedIn(), {Option(NX_OPTION_CG, 1)}}),
            {
                {"100", {ExpoGain(100)}, Gain(0xAA69, 0x2004), Match::Whole},
                {"250", {ExpoGain(250)}, Gain(0x2A69, 0x2009), Match::Whole},
                {"369", {ExpoGain(369)}, Gain(0xAA69, 0x200D), Match::Whole},
                {"494", {ExpoGain(494)}, Gain(0xAA69, 0x2016), Match::Whole},
                {"800", {ExpoGain(800)}, Gain(0x2A69 | 0x8000, 0x201F), Match::Whole},
                // Back to LCG: the mode, the sensor's two rows, then the gain
                // alone.
                {"conversion gain 0",
                 {Option(NX_OPTION_CG, 0)},
                 Join<Row>({{B(0xAE00, 0), B(0x1048, 0x2A), B(0x104F, 0x715)}, Gain(0xAA69, 0x24C4)}),
                 Match::Leading},
            })}},
    {kSuite,
     "TriggerModes",
     {Lists(kUsb3, StartedIn(),
            {
                // From video: armed, the software source, one frame of 100 us,
                // the count read before the switch back.
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({kSwitchHead, kArm, {B(0xEC01, 5)}, kPrime, SwitchTail(0)}),
                 Match::Whole},
                // Already in a trigger mode: no frame.
                {"external",
                 {TriggerMode(2)},
                 Join<Row>({kSwitchHead, kArm, {B(0xEC29, 0), B(0xEC01, 5)}, SwitchTail(0)}),
                 Match::Whole},
                {"free running",
                 {Trigger(0xFFFF)},
                 Join<Row>({{B(0xEC00, 0)}, kHeldFlush, {B(0x7400, 0), B(0x7400, 0xFFFF), B(0x7200, 1), kList}}),
                 Match::Leading},
            }),
      // From video into external trigger: the frame from the software
      // source, then the stored source.
      Lists(kUsb3, StartedIn(),
            {{"external from video",
              {TriggerMode(2)},
              Join<Row>({kSwitchHead,
                         kArm,
                         {B(0xEC29, 0)},
                         Exposure(100),
                         {B(0xEC01, 5)},
                         {B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList},
                         {B(0xEC01, 5)},
                         SwitchTail(0)}),
              Match::Whole}})}},
    // Video: 100 us, the flush, exposure and gain; a trigger mode: armed,
    // the software source, 100 us, the pulse written alone, the stored
    // source, mixed off, 50 ms, the flush.
    {kSuite,
     "StartStep",
     {Lists(kUsb3, StartedIn(),
            {{"video", {StartStep()}, Join<Row>({Exposure(100), kHeldFlush}), Match::Leading},
             {"software",
              {TriggerModeStored(1), StartStep()},
              Join<Row>({kArm,
                         {B(0xEC01, 5)},
                         Exposure(100),
                         {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC01, 5), B(0xEC29, 0), P(50)},
                         kHeldFlush}),
              Match::Whole}})}},
    {kSuite,
     "Cooling",
     {Lists(kUsb3, StartedIn(),
            {{"fan 3", {Fan(3)}, {P(20), B(0x3200, 0), B(0x3400, 150)}, Match::Whole},
             {"heater 3", {Heat(3)}, {B(0x9A00, 150), B(0x2500, 1)}, Match::Whole},
             {"stop",
              {Stop()},
              {B(0x0A00, 0), B(0x1000, 1), P(20), B(0x4700, 0), P(20), B(0xE000, 0), P(20), B(0x8E00, 0)},
              Match::Within}})}},
    {kSuite, "Caps", {Lists(kUsb3, StartedIn(), {{"caps", {Caps(0x3000002B)}, {}, Match::Whole}})}},
});

const bool kRegions =
    AddRegions({{kSuite,
                 "Regions",
                 {{kUsb3, 0, {10, 10, 20, 20}, {8, 8, 136, 24}}, {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

}  // namespace atr3cmos04190kmi_writes_test
}  // namespace vantrel::test::cases
