// U3CMOS00500KMA's and U3CMOS00500KPA's writes read from their
// documentation, apart from the models' code: the 800 x 620 sensor of chip
// 0x433A behind the board's bridge (sensor register 0xCCAA = v is board
// register 0x10CC = AA << 8 | v), on the board with I/O lines. Board
// registers written singly or in a pair list are 'B' ('L' ends a pair
// list), 'R' the FIFO reset, 'I' a step of the legacy initialisation, 'P'
// a pause. Cameras of the USB 3 row, 8-bit samples, unless a case says
// otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos00500kma_kpa_writes_test {

constexpr uint16_t kMono = 0x1264, kMonoUsb2 = 0x1265, kColour = 0x1266;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos00500Writes";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register `reg` = `value` through the bridge.
constexpr Row S(uint16_t reg, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), (reg & 0xFF) << 8 | (value & 0xFF));
}
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kResume = {'I', 0, 3};

// The window w x h from (x, y), y counted from the sensor's bottom edge; the
// board counts the width in units of 2 (monochrome) or 4 (colour).
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t unit) {
  return {S(0x0320, x & 0xFF),
          S(0x0321, (x >> 8) & 0x1F),
          S(0x0322, y & 0xFF),
          S(0x0323, (y >> 8) & 0x0F),
          S(0x0324, (w + 16) & 0xFF),
          S(0x0325, ((w + 16) >> 8) & 0x1F),
          S(0x0326, (h + 8) & 0xFF),
          S(0x0327, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w / unit),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 0x20)};
}

// The whole window: 800 + 16 = 0x330, 620 + 8 = 0x274.
const Rows kWholeMono = Window(800, 620, 0, 0, 2);
const Rows kWholeColour = Window(800, 620, 0, 0, 4);

// The start-up's first part (after 50 ms; a pause shows as the time
// between two requests): standby, the sample width, the clock set-up
// (ending in 10 ms), the default settings' first and last rows (the 109
// between them are not known and never sent), the readout set-up.
const Rows kStartHead = {B(0x1002, 0x0001),
                         B(0x0200, 0),
                         B(0x1004, 0x2050),
                         B(0x1004, 0x2116),
                         B(0x1004, 0x2450),
                         B(0x1004, 0x2516),
                         P(10),
                         B(0x1002, 0x0555),
                         B(0x1019, 0x2800),
                         B(0x1006, 0x0000),
                         B(0x1002, 0x3C08),
                         B(0x1002, 0xDC00),
                         B(0x1002, 0xE208),
                         B(0x1002, 0xE308),
                         B(0x1004, 0x0401),
                         B(0x1004, 0x2693),
                         B(0x1004, 0x3031),
                         B(0x1004, 0x3100),
                         B(0x1006, 0x3CC0),
                         B(0x1007, 0xC010),
                         B(0x1007, 0xC100),
                         B(0x1007, 0x0208),
                         B(0x1007, 0x1001),
                         B(0x2000, 0x0000),
                         B(0x1003, 0x0403)};
// The sensor out of standby, 30 ms, running; the colour camera sets up the
// board's colour processing (on, gamma, Bayer code 4, demosaic 8) before the
// stream starts.
const Rows kRunMono = {B(0x1002, 0x0000), P(30), B(0x1002, 0x0C00), B(0xEE00, 1)};
const Rows kRunColour = {B(0x1002, 0x0000), P(30),        B(0x1002, 0x0C00), B(0xF200, 1),
                         B(0xFA00, 1),      B(0xF400, 4), B(0xF600, 8),      B(0xEE00, 1)};

// The readout switch to `mode` (0 free running, 1 triggered), the board's
// trigger register last.
Rows SensorTrigger(uint16_t mode) {
  return {B(0x1002, 0x0001),
          B(0x1002, 0x0C01),
          B(0x1002, 0x3401),
          B(0x1006, mode),
          B(0x1004, 0x3031 + 2 * mode),
          B(0x1002, 0x3400),
          B(0x1002, 0x0000),
          P(30),
          B(0x1002, 0x0C00),
          B(0xEC00, mode)};
}

// The switch from its second row on (its first is the start's standby too).
Rows SwitchAfterStandby(uint16_t mode) {
  Rows rows = SensorTrigger(mode);
  rows.erase(rows.begin());
  return rows;
}

// The line length l in its two bytes inside the update bracket, then the
// board's timing value.
Rows Line(uint16_t l, uint16_t timing) {
  return {B(0x1002, 0x3401), B(0x1002, 0xD800 | (l & 0xFF)), B(0x1002, 0xD900 | (l >> 8)), B(0x1002, 0x3400),
          B(0xEC28, timing)};
}

// The exposure list: shutter and frame length inside the bracket, then the
// I/O times (exposure ticks high and low, the 5 us offset as 240 ticks of
// 48.001 MHz, 700 lines as ticks: 648 x 48.001 x 700 / 74.25 = 293,242 =
// 0x4797A).
Rows Exposure(uint32_t shutter, uint32_t vmax, uint32_t ticks) {
  return {B(0x1002, 0x3401),
          S(0x0440, shutter & 0xFF),
          S(0x0441, (shutter >> 8) & 0xFF),
          S(0x0442, (shutter >> 16) & 0xFF),
          S(0x02D4, vmax & 0xFF),
          S(0x02D5, (vmax >> 8) & 0xFF),
          S(0x02D6, (vmax >> 16) & 0xFF),
          B(0x1002, 0x3400),
          B(0xEC05, ticks >> 16),
          B(0xEC06, ticks & 0xFFFF),
          B(0xEC26, 240),
          B(0xEC24, 0x0004),
          B(0xEC25, 0x797A),
          kList};
}

// A started camera at the precise rate of 30 fps and the full bandwidth:
// line 648, shortest frame 620 + 68 = 688 lines.
std::vector<Step> Started(uint16_t /*pid*/) {
  return {Open(), Size(0), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 300), Bandwidth(100, 0)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"monochrome", {Start(0)}, Join({kStartHead, kWholeMono, kRunMono}), Match::Within}},
       Reader::Lists},
      // The colour camera's board processor is switched on at every start
      // (white balance, then matrix) before the sensor's programme.
      {kColour,
       {Open(), Size(0)},
       {{"colour",
         {Start(0)},
         Join({{B(0xFC00, 1), B(0xF800, 1)}, kStartHead, kWholeColour, kRunColour}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"in trigger mode: the sensor switched, the source, 5 ms, the FIFO reset, 30 ms",
         {Start(0)},
         Join({SwitchAfterStandby(1), {B(0xEC01, 5), P(5), kFifo}}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0)},
       {{"a failed standby ends the start",
         {FailWrites(0x1002, 1), Returns(kWriteFailed, Start(0))},
         {},
         Match::Leading},
        {"stop: the sensor to standby", {Start(0), Clear(), Stop()}, {B(0x1002, 0x0001)}, Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kMono,
       Started(kMono),
       {// t = 10000: d = 9995, ticks 9995 x 48.001 = 479,769 (0x7, 0x5219); lines 9995 x 74.25 / 648 + 0.5 = 1145;
        // frame 742,500,000 / (300 x 648) = 3819 (0xEEB); shutter 3819 - 1145 = 2674 (0xA72).
        {"within the frame", {ExpoTime(10000)}, Exposure(0xA72, 0xEEB, 479769)},
        // t = 1 s: d = 999,995, ticks 48,000,759 (0x2DC, 0x6EF7); lines 114,583, past 3819 - 15: frame 114,598
        // (0x1BFA6), shutter 15.
        {"longer than the frame", {ExpoTime(1000000)}, Exposure(15, 0x1BFA6, 48000759)},
        // The precise rate is a divisor: a rate of 0 never reaches it, the exposure keeps dividing by 300.
        {"a precise rate of 0",
         {{Op::Option, NX_OPTION_PRECISE_FRAMERATE, 0, 0, 0, Want::Any}, Clear(), ExpoTime(10000)},
         Exposure(0xA72, 0xEEB, 479769)},
        // Gain in 0.1 dB: 200 x log10(50) = 339 = 0x153.
        {"gain 5000 %",
         {ExpoGain(5000)},
         {B(0x1002, 0x3401), B(0x1007, 0x1453), B(0x1007, 0x1501), B(0x1002, 0x3400), kList}},
        {"gain 100 %",
         {ExpoGain(100)},
         {B(0x1002, 0x3401), B(0x1007, 0x1400), B(0x1007, 0x1500), B(0x1002, 0x3400), kList}}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kMono,
       Started(kMono),
       {// 648 x 100 / 50 = 1296 = 0x510 on the USB 3 row.
        {"half the bandwidth", {Bandwidth(50, 0)}, Line(0x510, 750)},
        // (8, 4)-(208, 104): 200 x 100 from x 8, y 620 - 104 = 516 (0x204); the line again for the new frame.
        {"a region", {WriteRoi(8, 4, 208, 104)}, Join({Window(200, 100, 8, 516, 2), Line(648, 750)}), Match::Leading},
        {"the whole frame", {WriteRoi(0, 0, 0, 0)}, Join({kWholeMono, Line(648, 750)}), Match::Leading}},
       Reader::Lists},
      // The USB 2.0 row: line base 1541, 1542 rounded up to even (0x606), 3082 (0xC0A) for 12-bit samples.
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"8-bit samples", {Bandwidth(100, 0)}, Line(0x606, 1500)},
        {"12-bit samples",
         {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear(), Bandwidth(100, 0)},
         Line(0xC0A, 1500)}},
       Reader::Lists},
      {kColour,
       {Open(), Size(0), Start(0)},
       {{"the colour board counts the width in 4s",
         {WriteRoi(8, 4, 208, 104)},
         Window(200, 100, 8, 516, 4),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "TriggerAndSequencer",
     {{kMono,
       Started(kMono),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5), kFifo, P(30), kResume}})},
        {"a burst of 3 released by the software pulse",
         {Trigger(3)},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {kFifo, P(30), kResume}})},
        // A failed switch on the way: the stream is started again all the same, then the failure returned.
        {"re-arm with a failed switch",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))},
         {kResume},
         Match::Ending},
        {"back to video",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        // 995 us x 48.001 = 47,760 ticks (0xBA90); single writes.
        {"sequencer exposure", {SequencerExpoTime(1, 1000)}, {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 0xBA90)}},
        // Below the 5 us offset: no time at all, not the wrapped difference.
        {"sequencer exposure below the offset", {SequencerExpoTime(2, 3)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 0)}},
        // 200 x log10(10) + 1 = 201.
        {"sequencer gain", {SequencerGain(2, 1000)}, {B(0xEC52, 2), B(0xEC40, 201)}}},
       Reader::Lists}}},
    {kSuite,
     "Limits",
     {{kMono,
       Started(kMono),
       {// 742,500,000 / (648 x 688) = 1665; 742,500,000 / (648 x 16,777,214) + 1 = 1.
        {"fastest rate", {MaxFrameRate(1665)}, {}},
        {"slowest rate", {MinFrameRate(1)}, {}},
        // raw 0x240 = 576: (246.312 - 576 x 0.304) x 10 = 712.08, after the sensor's 0x0788 = 0x31, 0x30.
        {"temperature",
         {SetRegister(0x428A, 0x40), SetRegister(0x428B, 0x02), Clear(), Temperature(712)},
         {S(0x0788, 0x31), S(0x0788, 0x30)},
         Match::Within},
        {"capabilities before FPGA version 0x200", {FpgaVersion(0x1FF), Caps(0)}, {}},
        {"capabilities from FPGA version 0x200", {FpgaVersion(0x200), Caps(0x30000002)}, {}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 800, 620}},
                                    // 16 x 12 after the steps, widened to 32 x 32 towards the room.
                                    {kMono, 0, {0, 0, 10, 10}, {0, 0, 32, 32}},
                                    // Near the far corner the minimum grows left and up.
                                    {kMono, 0, {780, 600, 790, 610}, {760, 580, 792, 612}},
                                    // A zero width alone: 32 from the left edge.
                                    {kMono, 0, {0, 0, 0, 100}, {0, 0, 32, 100}}}}});

}  // namespace u3cmos00500kma_kpa_writes_test
}  // namespace vantrel::test::cases
