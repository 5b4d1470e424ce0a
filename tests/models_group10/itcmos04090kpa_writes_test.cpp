// ITCMOS04090KPA's writes read from its documentation, apart from the
// model's code: 'S' a sensor register written alone through the board's I2C
// master (request 0x26), 'D' a board register of a pair list, 'L' the end
// of that list, 'B' a board register written alone, 'R' the FIFO reset, 'I'
// a step of the legacy initialisation, 'U' the rows the documentation
// leaves unknown (never sent), 'P' a wait (checked between rows, not a
// row). A refused write is not in the transcript. On a started camera of
// the USB 3 row, 8-bit samples, video mode, at 100 % bandwidth (L = 348
// ticks of 50 MHz), the full 2688 x 1520 window (shortest frame 1520 + 70 =
// 1590 lines), precise rate R = 300 tenths, gain 100 % and exposed 1000 us
// through the export, unless a case says otherwise.
#include "support/model_cases.h"
#include "support/sensor_464a_rows.h"

namespace vantrel::test::cases {
namespace itcmos04090kpa_writes_test {

using namespace sensor464arows;  // NOLINT: the shared rows

constexpr uint16_t kRow = 0x13F6, kRowUsb2 = 0x13F7;
const char kSuite[] = "Itcmos04090kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k12 = NX_PIXELFORMAT_RAW12;

std::vector<Step> Started() {
  return {Open(),
          Size(0),
          Start(0),
          Bandwidth(100, 0),
          Option(NX_OPTION_PRECISE_FRAMERATE, 300),
          ExpoGain(100),
          ExportExpoTime(1000)};
}

// The frame memory of w x h frames: B = w x h (doubled at 16 bits), F = B +
// 4096, N = 512,000,000 / F - 1 slots; one pair list of N, F & 0xFFF8, F >>
// 16, N x F low and high; then the packets of a row: q = w >> 10, m = (w mod
// 1024) / 16 (w >> 9 and (w mod 512) / 8 at 16 bits), 0x5A00 = m << 8 | q,
// 0x5C00 = h x (q + 1 when m, else q).
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t f = w * h * (wide ? 2 : 1) + 4096, n = 512000000 / f - 1, all = n * f;
  const uint32_t q = wide ? w >> 9 : w >> 10, m = wide ? (w % 512) / 8 : (w % 1024) / 16;
  return {D(0xB600, n),           D(0xB800, f & 0xFFF8),
          D(0xBA00, f >> 16),     D(0xBC00, all & 0xFFFF),
          D(0xBE00, all >> 16),   kList,
          B(0x5A00, m * 256 + q), B(0x5C00, h * (m ? q + 1 : q))};
}

// The window w x h at column x (from the right edge), row y: the sensor's
// 17 rows (x + 36, w + 24, h + 6 twice, y + 60, 0x30CE = 100 from h + 6 =
// 110 on, E = min(h + 14 + y, 1604)), the board's w / 4, h, 2, 20, the frame
// memory.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool wide = false) {
  return Join<Row>({SensorWindow(w, h, x, y),
                    {B(0x0800, w >> 2), B(0x0900, h), B(0x0A00, 2), B(0x0B00, 20)},
                    FrameMemory(w, h, wide)});
}

// The bandwidth: the frame memory of the window, then the line alone.
Rows BandwidthRows(uint32_t w, uint32_t h, uint32_t line, bool wide = false) {
  return Join<Row>({FrameMemory(w, h, wide), {B(0x0700, line)}});
}

// One exposure: the shutter lines s grouped by 0x3001, then one pair list
// of the frame length v, the ticks e, T = (s + 2400) x L and the 48-bit U =
// (Hw + v - s) x L - e.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t t, uint64_t u) {
  return Join<Row>({Shutter(s),
                    {D(0x0500, v >> 16), D(0x0600, v & 0xFFFF), D(0xEC06, e >> 16), D(0xEC10, e & 0xFFFF),
                     D(0xEC30, t >> 16), D(0xEC31, t & 0xFFFF), D(0xEC24, static_cast<uint32_t>(u >> 32)),
                     D(0xEC0C, static_cast<uint32_t>(u >> 16)), D(0xEC25, static_cast<uint32_t>(u)), kList}});
}
// 1000 us: X = 50,000 ticks, lines trunc(50,000 / 348 + 0.5) = 144; V =
// 500,000,000 / (348 x 300) = 4789 (above 1590), SHS 4789 - 144 = 4645; T =
// 7045 x 348 = 2,451,660; U = (1520 + 144) x 348 - 50,000 = 529,072.
const Rows k1000us = Exposure(4645, 4789, 50000, 2451660, 529072);

// A sequencer entry's exposure, single writes: the index, the ticks e, the
// shutter s (low 16 bits, bits 16-19), the frame v and L x s as ls.
Rows SequencerExposure(uint32_t i, uint32_t e, uint32_t s, uint32_t v, uint32_t ls) {
  return {B(0xEC52, i),          B(0xEC44, e >> 16),          B(0xEC46, e & 0xFFFF),
          B(0xEC48, s & 0xFFFF), B(0xEC47, (s >> 16) & 0x0F), B(0xEC49, v >> 16),
          B(0xEC4A, v & 0xFFFF), B(0xEC40, ls >> 16),         B(0xEC41, ls & 0xFFFF)};
}
// 1000 us as entry 0: L x s = 348 x 4645 = 1,616,460.
const Rows kSequencer1000us = SequencerExposure(0, 50000, 4645, 4789, 1616460);
// Exposure and gain sent again by the pipeline: each followed by the
// sequencer's entry 0, the board having a sequencer.
const Rows kBoth = Join<Row>({k1000us, kSequencer1000us, Gain(0), {B(0xEC52, 0), B(0xEC43, 0)}});

// The sensor and the board into (1) or out of (0) trigger mode: the sensor
// to standby, the board's run switch 0 or 0xFFFF, the sensor operating,
// 0xEC00.
Rows Triggered(bool on) { return sensor464arows::Triggered(0x0100, on); }

// The start-up in video mode at 8 bits (0x0400 = 0, the run switch 0x0100).
Rows StartUp() { return StartUpRows(0x0400, 0x0100, Window(2688, 1520, 0, 0)); }

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {Lists(kRow, {Open(), Size(0)}, {{"video", {Start(0)}, StartUp(), Match::Within}}),
      // In a trigger mode the start ends armed: the sensor and board
      // triggered, the stored source again, 5 ms, the flush.
      Lists(kRow, {Open(), Size(0), TriggerModeStored(1)},
            {{"triggered", {Start(0)}, Join<Row>({{B(0xEE00, 1)}, Triggered(true), {B(0xEC01, 5), P(5)}, kFlush}),
              Match::Within}}),
      // A refused row of T1 ends the start-up there with its failure.
      Lists(kRow, {Open(), Size(0)},
            {{"T1 fails", {FailWrites(0x3004, 1), Returns(kFailed, Start(0))}, {B(0x0200, 0), S(0x3000, 1)},
              Match::Ending}}),
      // The stop: the sensor's two standby registers, the run switch off, 10 ms.
      Lists(kRow, Started(), {{"standby", {Stop()}, {S(0x3002, 1), S(0x3000, 1), B(0x0100, 0), P(10)}, Match::Within}}),
      // The open found chip 0x464A in 0xFF00 and read the version word from 0xFE00.
      Lists(kRow, {Open()}, {{"version", {ReadFpgaVersion(0x0100)}, {}}})}},
    {kSuite, "Exposure",
     {Lists(kRow, Started(),
            {{"1000 us", {ExpoTime(1000)}, k1000us},
             // X = 50 ticks, lines trunc(0.64) = 0, at least 1: SHS 4788; T
             // = 7188 x 348 = 2,501,424; U = 1521 x 348 - 50 = 529,258.
             {"1 us", {ExpoTime(1)}, Exposure(4788, 4789, 50, 2501424, 529258)},
             // X = 1,664,000, lines trunc(4781.6 + 0.5) = 4782 < 4789 - 6:
             // kept, SHS 7; T = 2407 x 348 = 837,636; U = 6302 x 348 -
             // 1,664,000 = 529,096.
             {"frame less 7", {ExpoTime(33280)}, Exposure(7, 4789, 1664000, 837636, 529096)},
             // X = 1,664,500, lines trunc(4783.05 + 0.5) = 4783 = 4789 - 6:
             // V = 4783 + 6 = 4789, SHS 6; T = 2406 x 348 = 837,288; U =
             // 6303 x 348 - 1,664,500 = 528,944.
             {"frame less 6", {ExpoTime(33290)}, Exposure(6, 4789, 1664500, 837288, 528944)},
             // 1 s: X = 50,000,000, lines 143,678: V = 143,684, SHS 6; T =
             // 837,288; U = 145,198 x 348 - 50,000,000 = 528,904.
             {"1 s", {ExpoTime(1000000)}, Exposure(6, 143684, 50000000, 837288, 528904)},
             {"gain 100", {ExpoGain(100)}, Gain(0)},
             // log10(1.5) x 66.67 = 11.7; log10(10) x 66.67 = 66.7;
             // log10(50) x 66.67 = 113.3.
             {"gain 150", {ExpoGain(150)}, Gain(11)},
             {"gain 1000", {ExpoGain(1000)}, Gain(66)},
             {"gain 5000", {ExpoGain(5000)}, Gain(113)},
             // The conversion gain is the sensor's 0x3019 alone.
             {"HCG", {ConversionGain(1)}, {S(0x3019, 1)}},
             {"HDR", {ConversionGain(2)}, {S(0x3019, 2)}},
             {"LCG", {ConversionGain(0)}, {S(0x3019, 0)}},
             // 0x30000803, and 0x20000 for the controller level 56 the
             // simulated board answers; the row has no bit 56.
             {"caps", {Caps(0x30020803)}, {}}})}},
    {kSuite, "Sequencer",
     {Lists(kRow, Started(),
            {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
             // Off: exposure and gain again.
             {"off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kBoth})},
             // Entry 2 at 1000 us: ticks 50,000, SHS 4645, V 4789, L x S =
             // 348 x 4645 = 1,616,460 (24, 43,596).
             {"exposure", {SequencerExpoTime(2, 1000)}, SequencerExposure(2, 50000, 4645, 4789, 1616460)},
             // 1 s: lines 143,678, V = 143,684 (2, 12,612), SHS 6, L x S =
             // 2088; ticks 50,000,000 (762, 61,568).
             {"long exposure", {SequencerExpoTime(3, 1000000)}, SequencerExposure(3, 50000000, 6, 143684, 2088)},
             {"gain", {SequencerGain(1, 1000)}, {B(0xEC52, 1), B(0xEC43, 66)}}})}},
    {kSuite, "Bandwidth",
     {Lists(kRow, Started(),
            {{"100 %", {Bandwidth(100, 0)}, BandwidthRows(2688, 1520, 348)},
             // 348 x 100 / 99 = 351, odd: 352.
             {"99 %", {Bandwidth(99, 0)}, BandwidthRows(2688, 1520, 352)},
             // 500,000,000 / (1590 x 348) = 903; 500,000,000 / (348 x
             // 65,529) + 1 = 22.
             {"rates", {Bandwidth(100, 0), MaxFrameRate(903), MinFrameRate(22)}, BandwidthRows(2688, 1520, 348)},
             // 16 bits: the sample width to the board, the sensor's under
             // standby and the group, then the bandwidth at 672.
             {"16 bits", {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{B(0x0200, 1), S(0x3000, 1), S(0x3001, 1), S(0x3050, 1), S(0x319D, 1), S(0x3001, 0),
                          S(0x3000, 0)},
                         BandwidthRows(2688, 1520, 672, true)}),
              Match::Within}}),
      // USB 2.0: 4200; 500,000,000 / (1590 x 4200) = 74, the slowest
      // 500,000,000 / (4200 x 65,529) + 1 = 2.
      Lists(kRowUsb2, {Open(), Size(0), Start(0), Bandwidth(100, 0)},
            {{"100 %", {Bandwidth(100, 0), MaxFrameRate(74), MinFrameRate(2)}, BandwidthRows(2688, 1520, 4200)},
             // 16 bits at 1 %: 8400 x 100 = 840,000, limited to 0xFFFE.
             {"1 % at 16 bits", {Option(NX_OPTION_PIXEL_FORMAT, k12), Bandwidth(1, 0)},
              BandwidthRows(2688, 1520, 0xFFFE, true), Match::Ending}})}},
    {kSuite, "Windows",
     {Lists(kRow, Started(),
            {// 480 x 372 at column 2688 - 960 = 1728, row 400; then the
             // bandwidth and the exposure on the window's rows (shortest
             // frame 442): U = (372 + 144) x 348 - 50,000 = 129,568.
             {"region", {WriteRoi(480, 400, 960, 772)},
              Join<Row>({Window(480, 372, 1728, 400), BandwidthRows(480, 372, 348),
                         Exposure(4645, 4789, 50000, 2451660, 129568)}),
              Match::Leading},
             // The bottom row: E = 372 + 14 + 1148 = 1534.
             {"bottom", {WriteRoi(2208, 1148, 2688, 1520)},
              Join<Row>({Window(480, 372, 0, 1148), BandwidthRows(480, 372, 348)}), Match::Leading},
             {"whole", {WriteRoi(0, 0, 0, 0)},
              Join<Row>({Window(2688, 1520, 0, 0), BandwidthRows(2688, 1520, 348), k1000us}), Match::Leading}})}},
    {kSuite, "Triggers",
     {Lists(kRow, Started(),
            {// The stream stopped, 10 ms, triggered, the software source,
             // the flush, restarted.
             {"software", {TriggerMode(1)},
              Join<Row>({{I(0), P(10)}, Triggered(true), {B(0xEC01, 5)}, kFlush, {I(3), P(10)}})},
             // A burst of 3: the count, then one pulse as a pair list.
             {"burst", {Trigger(3)},
              {B(0xEC03, 3), D(0xEC0A, 0), D(0xEC0A, 1), D(0xEC0A, 0), kList}},
             // 0: out, 1 ms, in again, 1 ms, the flush, restarted.
             {"re-arm", {Trigger(0)},
              Join<Row>({{I(0), P(10)}, Triggered(false), {P(1)}, Triggered(true), {P(1)}, kFlush,
                         {I(3), P(10)}})},
             // A failure inside the re-arm is its result, and the stream is
             // still restarted: the run switch's 0xFFFF refused.
             {"re-arm fails", {FailWrites(0x0100, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({{I(0), P(10), S(0x3000, 1), P(1)}, Triggered(true), {P(1)}, kFlush, {I(3), P(10)}})},
             // A refused flush ends the flush there and is the result; the
             // stream is restarted all the same.
             {"re-arm flush fails", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({{I(0), P(10)}, Triggered(false), {P(1)}, Triggered(true), {P(1), I(3), P(10)}})},
             // Cancel: out of trigger mode, the count untouched.
             {"cancel", {Trigger(0xFFFF)}, Triggered(false)},
             // Back to video: out, the mixed flag and the sequencer
             // cleared, exposure and gain again, the flush, restarted.
             {"video", {TriggerMode(0)},
              Join<Row>({{I(0), P(10)}, Triggered(false), {B(0xEC29, 0), B(0xEC50, 0)}, kBoth, kFlush,
                         {I(3), P(10)}})},
             // External without the mixed flag: 0xEC29 = 0. The trigger
             // source stays the software one (5) the I/O part started with,
             // so a burst is still pulsed.
             {"external", {TriggerMode(2)},
              Join<Row>({{I(0), P(10)}, Triggered(true), {B(0xEC29, 0)}, kFlush, {I(3), P(10)}})},
             {"external burst", {Trigger(2)}, {B(0xEC03, 2), D(0xEC0A, 0), D(0xEC0A, 1), D(0xEC0A, 0), kList}},
             // The stream start has nothing left to do.
             {"stream start", {Returns(1, StartStep())}, {}}}),
      // Mixed: 0xEC29 = 1, and a burst is pulsed.
      Lists(kRow, Join<Step>({Started(), {TriggerParam(1)}}),
            {{"mixed", {TriggerMode(2)},
              Join<Row>({{I(0), P(10)}, Triggered(true), {B(0xEC29, 1)}, kFlush, {I(3), P(10)}})},
             {"mixed burst", {Trigger(1)}, {B(0xEC03, 1), D(0xEC0A, 0), D(0xEC0A, 1), D(0xEC0A, 0), kList}}})}},
});
// clang-format on

// The region rule: all zero is the whole frame; left and right to 48, top
// and bottom to 4, then at least 320 x 372 toward the side with more room
// (not rounded again).
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kRow, 0, {0, 0, 0, 0}, {0, 0, 2688, 1520}},
      {kRow, 0, {0, 0, 100, 100}, {0, 0, 320, 372}},
      {kRow, 0, {50, 10, 1000, 800}, {48, 8, 1008, 800}},
      {kRow, 0, {2600, 1500, 2688, 1520}, {2368, 1148, 2688, 1520}}}},
});

}  // namespace itcmos04090kpa_writes_test
}  // namespace vantrel::test::cases
