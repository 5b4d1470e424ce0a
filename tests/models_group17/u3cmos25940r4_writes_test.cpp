// The fourth board revision of U3CMOS25940KPA, its writes read from the
// documentation, apart from the model's code: the 6224 x 4168 colour sensor
// of chip 0x1291 behind the board's bridge (sensor register 0xHHLL = d is
// board register 0x10HH = LL << 8 | d), every list sent as bulk records (a
// list ends in 'K'), the frame counter 0x0100 as the stream gate, frame
// length 0x0500/0x0600, line 0x0700, window 0x0800-0x0B00, readout number
// 0x0400. Lines of 72 MHz. 'P' a wait, 'R' the FIFO reset. 8-bit samples,
// full bandwidth, 5 frames a second unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos25940r4_writes_test {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kBulk = {'K', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kPause = {'Z', 0, 1}, kResume = {'Z', 0, 0};
constexpr Row S(uint16_t r, uint8_t d) { return B(0x1000 + (r >> 8), (r & 0xFF) << 8 | d); }
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

constexpr uint16_t kCamera = 0x154C;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos25940r4Writes";

// The start: the board's start register 2, 100 ms, the sensor's ten start
// rows in one list, the sample width (8 bits).
const Rows kStart = {B(0x1F08, 2), P(100),       S(0x0042, 0), S(0x0043, 0),    S(0x0044, 0),
                     S(0x0045, 0), S(0x01EE, 1), S(0x0000, 4), S(0x0003, 0x10), S(0x0051, 8),
                     S(0x0113, 0), S(0x0007, 1), kBulk,        B(0x0200, 0)};
// Mode 1's whole window, 10 records: the sensor's crop switches off, V = 0
// + 25, rows 2084 + 40 = 2124 (0x084C); the board's width 3104 / 4 = 776,
// height 2084, column (0 + 8) / 4 = 2, constant 0x17. Then 10 ms and the
// board's ISP (Bayer 1, demosaic 1).
const Rows kHalfWindowAndIsp = {S(0x00A7, 0),    S(0x01D8, 0),    S(0x0008, 25),  S(0x0009, 0),
                                S(0x000A, 0x4C), S(0x000B, 0x08), B(0x0800, 776), B(0x0900, 2084),
                                B(0x0A00, 2),    B(0x0B00, 0x17), kBulk,          P(10),
                                B(0xF200, 1),    B(0xFA00, 1),    B(0xF400, 1),   B(0xF600, 1)};

// The exposure's 11 records: shutter (15 bits), frame, E, D, 0, then the
// shortest frame's clocks L x (4168 + 56) = 1200 x 4224 = 5,068,800
// (0x4D, 0x5800) at line 1200.
Rows Exposure(uint32_t shutter, uint32_t vmax, uint32_t e, uint32_t d) {
  return {S(0x0018, shutter & 0xFF),
          S(0x0019, (shutter >> 8) & 0x7F),
          B(0x0500, vmax >> 16),
          B(0x0600, vmax),
          B(0xEC05, e >> 16),
          B(0xEC06, e),
          B(0xEC30, d >> 16),
          B(0xEC31, d),
          B(0xEC24, 0),
          B(0xEC0C, 0x4D),
          B(0xEC25, 0x5800),
          kBulk};
}

std::vector<Step> Started(int64_t mode) {
  return {Open(), Size(mode), Start(mode), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 50)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kCamera,
       {Open(), Size(1)},
       {// The start, then mode 1's readout number and its programme's
        // known row, one list.
        {"mode 1", {Start(1)}, Join({kStart, {B(0x0400, 2), S(0x0001, 0x05), kBulk}}), Match::Within},
        {"stop: the gate closed, the sensor in standby", {Clear(), Stop()}, {B(0x0100, 0), S(0x0000, 1)}}},
       Reader::Lists},
      {kCamera,
       {Open(), Size(1)},
       {{"mode 1: its window, the ISP", {Start(1)}, kHalfWindowAndIsp, Match::Within}},
       Reader::Lists},
      // The start-up stops at its first failing request and returns it:
      // nothing follows a failed sample-width write (the failed request
      // itself is not in the transcript).
      {kCamera,
       {Open(), Size(1)},
       {{"a failed write ends the start",
         {FailWrites(0x0200, 1), Returns(kWriteFailed, Start(1))},
         {S(0x0113, 0), S(0x0007, 1), kBulk},
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kCamera,
       Started(0),
       {// Mode 0 in pairs, line 1200 at 5 fps: vmax 720,000,000 / (50 x
        // 1200) = 12,000; 10 ms is 10,000 x 72 / 1200 + 0.5 = 600 lines,
        // shutter (12,000 - 600) / 2 = 5700; E = (12,000 - 11,400) x 1200,
        // D = 2 x 5700 x 1200.
        {"mode 0 in pairs", {ExpoTime(10000)}, Exposure(5700, 12000, 600 * 1200, 11400 * 1200)},
        // None is 2 lines: shutter (12,000 - 2) / 2 = 5999.
        {"mode 0, no exposure", {ExpoTime(0)}, Exposure(5999, 12000, 2 * 1200, 11998 * 1200)},
        // With low noise mode 0 counts single lines: none is 1 line,
        // shutter 12,000 - 1.
        {"mode 0 with low noise, no exposure",
         {Option(NX_OPTION_LOW_NOISE, 1), Clear(), ExpoTime(0)},
         Exposure(11999, 12000, 1200, 11999 * 1200)},
        // 4095 - 409,500 / 200 = 2048: range 0 with the conversion gain
        // (on), readout 2; six records.
        {"gain 200 %",
         {ExpoGain(200)},
         {S(0x0030, 0x00), S(0x0031, 0x08), S(0x0032, 0x00), S(0x0033, 0x08), S(0x002F, 0x01), S(0x004F, 0x02),
          kBulk}}},
       Reader::Lists},
      // Before any pipeline holds a gain the switch takes unity's range:
      // no division by a gain of 0.
      {kCamera,
       {Open()},
       {{"conversion gain without a gain", {ConversionGain(1)}, {S(0x002F, 0x01)}},
        {"conversion gain off", {ConversionGain(0)}, {S(0x002F, 0x00)}}},
       Reader::Lists}}},
    {kSuite,
     "Stills",
     {{kCamera,
       Started(0),
       {// Into mode 2: the gate closed and the sensor in standby, the
        // flush, the readout number 3 and the programme's known rows
        // (0x2000 = 2 first) in one list.
        {"a still in mode 2",
         {StillResolution(2, 1, 0)},
         Join({{B(0x0100, 0), S(0x0000, 1)}, kFlush, {B(0x0400, 3), B(0x2000, 2), S(0x0001, 0x07), kBulk}}),
         Match::Leading},
        {"the sensor runs, the gate opens last", {StillResolution(0, 0, 0)}, {B(0x0100, 0xFFFF)}, Match::Ending},
        // A failing flush still lets the stream go.
        {"a failing flush still opens the gate",
         {FailWrites(0xB200, 1), StillResolution(2, 1, 0)},
         {B(0x0100, 0xFFFF)},
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "TriggerAndSequencer",
     {{kCamera,
       Join({Started(0), {TriggerMode(1)}}),
       {// The re-arm with the stream paused: the gate freed (flush, 0xFFFF,
        // trigger off), 1 ms, the gate armed (0, flush, trigger on), 1 ms,
        // the flush, the stream let go, 10 ms.
        {"a re-arm",
         {Trigger(0)},
         Join({{kPause, P(10)},
               kFlush,
               {B(0x0100, 0xFFFF), B(0xEC00, 0), P(1), B(0x0100, 0)},
               kFlush,
               {B(0xEC00, 1), P(1)},
               kFlush,
               {kResume, P(10)}})},
        // A failing first step still lets the stream go (the failed write is
        // not in the transcript); the failure is the result.
        {"a re-arm whose flush fails",
         {FailWrites(0xB200, 1), Returns(kWriteFailed, Trigger(0))},
         {kPause, kResume},
         Match::Ending},
        // Line 1200, 5 fps: frame 720,000,000 / (1200 x 50) = 12,000, not
        // raised. 200 ms: (200,000 x 72 + 600) / 1200 = 12,000 lines reach
        // 12,000 - 2, so frame 12,002 and shutter 1; ticks 200,000 x 72 =
        // 14,400,000 (0x00DB, 0xBA00); shutter clocks 1200. No live
        // exposure is sent.
        {"a sequencer entry longer than its frame",
         {SequencerExpoTime(3, 200000)},
         {B(0xEC52, 3), B(0xEC44, 0), B(0xEC45, 0xDB), B(0xEC46, 0xBA00), B(0xEC48, 1), B(0xEC49, 0), B(0xEC4A, 12002),
          B(0xEC40, 0), B(0xEC41, 1200), kBulk}},
        // 1000 %: code 3686, range 0x410, the code + 1.
        {"a sequencer gain", {SequencerGain(2, 1000)}, {B(0xEC52, 2), B(0xEC42, 0x410), B(0xEC43, 3687), kBulk}},
        // The sequencer, reload and I/O set 0x30000007, with 0x20000 for
        // the board version 56.
        {"caps", {Caps(0x30020007)}, {}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {// Narrower than 128 widens to 128; mode 0 aligns rows to 4.
                                    {kCamera, 0, {0, 0, 64, 32}, {0, 0, 128, 32}},
                                    // Mode 2 aligns to 2 rows: 3-5 becomes 2-6, then 32 lines.
                                    {kCamera, 2, {0, 3, 128, 5}, {0, 2, 128, 34}}}}});

}  // namespace u3cmos25940r4_writes_test
}  // namespace vantrel::test::cases
