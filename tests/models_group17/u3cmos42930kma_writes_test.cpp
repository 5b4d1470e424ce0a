// U3CMOS42930KMA's writes read from its documentation, apart from the
// model's code: the 7904 x 5432 large-format sensor on a board that times
// the exposure itself and trains its link to the sensor at every start.
// Board registers written singly or in a pair list are 'B' ('L' ends a pair
// list), 'R' the FIFO reset, 'I' a step of the legacy initialisation, 'P'
// a pause. Cameras of the USB 3 row, 8-bit samples, unless a case says
// otherwise.
#include "models_group17/held_trigger_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos42930kma_writes_test {

constexpr uint16_t kUsb3 = 0x122D, kUsb2 = 0x122E;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos42930kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};

// The read of the link's training state (two transfers; a refused one is
// tried twice).
constexpr Row kTrainState = {'Q', 0x7E00, 0};
// Any rows up to the next expected one.
constexpr Row kAny = {'U', 0, 0};

// One training: the free run released, the strobe, 10 ms, the state read.
const Rows kTraining = {B(0x7400, 0xFFFF), B(0x7000, 1), P(10), kTrainState, kTrainState};

// The frame memory flushed: the strobe up, 1 ms, the FIFO reset, 30 ms, the
// strobe down, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

// The packets of a line of w pixels, h lines (1024-pixel packets at 8
// bits), then the board's line value.
Rows Packets(uint16_t tail, uint32_t packets, uint16_t line) {
  return {B(0x5A00, tail), B(0x5C00, packets & 0xFFFF), B(0x5E00, packets >> 16), B(0x7800, line)};
}

// The window w x h from (x, y) on the board (width and x in 8s, height + 2).
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w >> 3), B(0xA400, h + 2), B(0xA600, x >> 3), B(0xA800, y)};
}

// The full frame: 7904 / 8 = 988, 5432 + 2; 7904 >> 4 = 494, its low six
// bits 46, 7904 >> 10 = 7: tail 46 << 8 | 7 = 0x2E07, 7 + 1 = 8 packets a
// line, 8 x 5432 = 43,456 (0xA9C0); speed 3 on the USB 3 row: line value 10.
const Rows kWhole = Join({Window(7904, 5432, 0, 0), Packets(0x2E07, 43456, 10)});

// The start-up: the memory hold released, the sample width, one training
// (the board trains at its first), the sensor's set-up, the window (the
// exposure follows it for the new line), the board's readout and the
// stream.
const Rows kStart = Join(
    {{B(0xE800, 0), B(0x0200, 0)},
     kTraining,
     {B(0x1103, 0x22), P(10), B(0x1104, 0xF3), P(10), B(0x1105, 0x5C), P(10), B(0x8000, 1), B(0x7200, 1), B(0xEB00, 0)},
     kWhole,
     {kAny, B(0x8800, 0), B(0x8400, 0), B(0xEE00, 1)}});

// The sensor's trigger register and what follows it: in trigger mode the
// flush, out of it the free run released and committed.
Rows SensorTrigger(uint16_t on) {
  if (on) return Join({{B(0xEC00, 1)}, kFlush});
  return {B(0xEC00, 0), B(0x7400, 0xFFFF), B(0x7200, 1)};
}

// The exposure list: lines high and low, I/O ticks (50 a microsecond) high
// and low, the readout in ticks high and low.
Rows Exposure(uint32_t lines, uint32_t ticks, uint32_t readout) {
  return {B(0x7C00, lines >> 16),
          B(0x7600, lines & 0xFFFF),
          B(0xEC05, ticks >> 16),
          B(0xEC06, ticks & 0xFFFF),
          B(0xEC24, readout >> 16),
          B(0xEC25, readout & 0xFFFF),
          kList};
}

Rows Gain(uint16_t step) { return {B(0x1115, 4 * step + 1), B(0x1116, step), kList}; }

const bool kAdded = AddCases({
    {kSuite,
     "StartAndStop",
     {{kUsb3,
       {Open(), Size(0)},
       {{"video", {Start(0)}, kStart, Match::Within},
        // The board pulses its reset and is given a second.
        {"stop", {Clear(), Stop()}, {B(0x8A00, 1), P(100), B(0x8A00, 0), P(1000)}, Match::Within}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"in trigger mode: the sensor armed, the stored source, the flush",
         {Start(0)},
         Join({{B(0xEE00, 1)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush}),
         Match::Within}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0)},
       {{"a refused memory release ends the start",
         {FailWrites(0xE800, 1), Returns(kWriteFailed, Start(0))},
         {},
         Match::Whole},
        // A state read that fails counts as 0: the fifth try still counts, a sixth is never made.
        {"trained at the fifth try",
         {FailWrites(0x7E00, 8), Start(0)},
         Join({kTraining, kTraining, kTraining, kTraining, kTraining, {B(0x1103, 0x22)}}),
         Match::Within},
        {"no link after five tries",
         {FailWrites(0x7E00, 10), Returns(kWriteFailed, Start(0))},
         Join({kTraining, kTraining, kTraining, kTraining, kTraining}),
         Match::FromFirst},
        {"a refused sensor set-up ends it too",
         {FailWrites(0x1104, 1), Returns(kWriteFailed, Start(0))},
         {B(0x1103, 0x22)},
         Match::FromFirst}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {// t = 1000, line 910: d = 10,920, (500,000 + 5,460) / 10,920 = 46 lines; 50,000 ticks (0xC350);
        // readout (5432 + 4) x 910 x 50 / 41.67 = 5,935,637 (0x5A, 0x9215).
        {"1 ms", {ExpoTime(1000)}, Exposure(46, 50000, 0x5A9215)},
        // t = 10 s: 5,000,000,000 + 5,460 over 10,920 = 457,875 lines (0x6, 0xFC93); 500,000,000 ticks
        // (0x1DCD, 0x6500).
        {"10 s", {ExpoTime(10000000)}, Exposure(457875, 500000000, 0x5A9215)},
        // Steps at 230, 600 and their neighbours: 4 x s + 1 and s.
        {"gain 100 %", {ExpoGain(100)}, Gain(4)},
        {"gain 229 %", {ExpoGain(229)}, Gain(4)},
        {"gain 230 %", {ExpoGain(230)}, Gain(5)},
        {"gain 599 %", {ExpoGain(599)}, Gain(15)},
        {"gain 600 %", {ExpoGain(600)}, Gain(16)}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), Start(0), WriteRoi(16, 4, 216, 104)},
       {// The readout follows the window: (100 + 4) x 910 x 50 / 41.67 = 113,558 (0x1, 0xBB96).
        {"1 ms in a region", {Clear(), ExpoTime(1000)}, Exposure(46, 50000, 0x1BB96)}},
       Reader::Lists}}},
    {kSuite,
     "SpeedAndWindow",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {{"speed 0", {SetSpeed(0)}, Packets(0x2E07, 43456, 770), Match::Within},
        {"speed 1", {SetSpeed(1)}, Packets(0x2E07, 43456, 530), Match::Within},
        {"speed 2", {SetSpeed(2)}, Packets(0x2E07, 43456, 260), Match::Within},
        // A level past the last is the last; the exposure divides by its line 910 again.
        {"speed 5", {SetSpeed(5), Clear(), ExpoTime(1000)}, Exposure(46, 50000, 0x5A9215), Match::Within},
        // (16, 4)-(216, 104): 200 x 100, mirrored: x = 7904 - 216 = 7688; 200 >> 4 = 12 in the tail, one
        // packet a line, 100 packets.
        {"a region",
         {WriteRoi(16, 4, 216, 104)},
         Join({Window(200, 100, 7688, 4), Packets(0x0C00, 100, 10)}),
         Match::Leading},
        // The right edge at 7904 starts the window at x = 0.
        {"at the right edge",
         {WriteRoi(7680, 0, 7904, 64)},
         Join({Window(224, 64, 0, 0), Packets(0x0E00, 64, 10)}),
         Match::Leading},
        {"the whole frame", {WriteRoi(0, 0, 0, 0)}, kWhole, Match::Leading}},
       Reader::Lists},
      // 12-bit samples: 512-pixel packets, 7904 >> 3 = 988, low six bits 28, 7904 >> 9 = 15: tail 0x1C0F,
      // 16 packets a line, 86,912 (0x1, 0x5380); line value 780 (line 1680).
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"12-bit samples", {SetSpeed(3)}, Packets(0x1C0F, 86912, 780)},
        // 1000 x 500 over 12 x 1680 = 20,160: 24.8 + 0.5, 25 lines; readout 5436 x 1680 x 50 / 41.67.
        {"its line in the exposure", {ExpoTime(1000)}, Exposure(25, 50000, 10958099), Match::Within}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(0), Start(0)},
       {{"USB 2.0, speed 0", {SetSpeed(0)}, Packets(0x2E07, 43456, 13935)},
        {"USB 2.0, speed 2", {SetSpeed(2)}, Packets(0x2E07, 43456, 9060)},
        {"USB 2.0, speed 3", {SetSpeed(3)}, Packets(0x2E07, 43456, 9060)}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"USB 2.0, 12-bit samples, speed 1", {SetSpeed(1)}, Packets(0x1C0F, 86912, 22650)},
        {"USB 2.0, 12-bit samples, speed 3", {SetSpeed(3)}, Packets(0x1C0F, 86912, 20430)}},
       Reader::Lists}}},
    {kSuite,
     "Trigger",
     {{kUsb3, {Open(), Size(0), Start(0)}, heldtrigger::Checks(SensorTrigger, kWriteFailed), Reader::Lists}}},
    {kSuite,
     "Limits",
     {{kUsb3,
       {Open(), Size(0)},
       {{"capabilities before FPGA version 0x100", {FpgaVersion(0xFF), Caps(0)}, {}},
        {"capabilities from FPGA version 0x100", {FpgaVersion(0x100), Caps(1)}, {}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 7904, 5432}},
                                    // 20 wide grows to 32 towards the room; rows to 4s, columns to 16s.
                                    {kUsb3, 0, {16, 4, 36, 40}, {16, 4, 48, 40}},
                                    {kUsb3, 0, {17, 5, 100, 101}, {16, 4, 112, 104}},
                                    // Near the far corner the minimum grows left and up.
                                    {kUsb3, 0, {7888, 5424, 7904, 5432}, {7872, 5400, 7904, 5432}},
                                    // A zero width alone: 32 from the left edge.
                                    {kUsb3, 0, {0, 0, 0, 100}, {0, 0, 32, 100}}}}});

}  // namespace u3cmos42930kma_writes_test
}  // namespace vantrel::test::cases
