// ITCMOS04090KPB's writes read from its documentation, apart from the
// model's code: 'S' a sensor register written alone through the board's I2C
// master (request 0x26), 'D' a board register of a pair list, 'L' the end
// of that list, 'B' a board register written alone, 'R' the FIFO reset, 'I'
// a step of the legacy initialisation, 'U' rows the documentation leaves
// unknown (never sent), 'P' a wait (checked between rows, not a row). On a
// started camera of the USB 3 row, 8-bit samples, video mode, at 100 %
// bandwidth (L = 350 clocks of 50 MHz), the full 2688 x 1520 window (vmax
// at least 1520 + 96 = 1616 lines), unless a case says otherwise.
#include "support/model_cases.h"
#include "support/sensor_464a_rows.h"

namespace vantrel::test::cases {
namespace itcmos04090kpb_writes_test {

using namespace sensor464arows;  // NOLINT: the shared rows

constexpr uint16_t kRow = 0x12D8, kRowUsb2 = 0x12D9;
const char kSuite[] = "Itcmos04090kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k12 = NX_PIXELFORMAT_RAW12;

// The packets of a w x h window: r = (w >> 4) & 0x3F and n = (w >> 10) &
// 0x3F at 8 bits ((w >> 3) & 0x3F, (w >> 9) & 0x7F at 16), 0x5C00 = r << 8
// | n, 0x5E00 = (n + 1 when r, else n) x h.
Rows Packets(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t r = wide ? (w >> 3) & 0x3F : (w >> 4) & 0x3F, n = wide ? (w >> 9) & 0x7F : (w >> 10) & 0x3F;
  return {B(0x5C00, r << 8 | n), B(0x5E00, (r ? n + 1 : n) * h)};
}

// The window w x h at column x (counted from the right edge), row y: the
// sensor's 17 rows, the board's w >> 2, h, 2, 2, the packets.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool wide = false) {
  return Join<Row>(
      {SensorWindow(w, h, x, y), {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, 2), B(0xA800, 2)}, Packets(w, h, wide)});
}

// The bandwidth's writes: the packets, the line L in 0x8000, the pace in
// 0xEC28 (100 or 1500 on the fast link, 13,000 or 31,000 on the other, 8
// bits or 16).
Rows BandwidthRows(uint32_t w, uint32_t h, uint32_t line, uint32_t pace, bool wide = false) {
  return Join<Row>({Packets(w, h, wide), {B(0x8000, line), B(0xEC28, pace)}});
}

// One exposure: SHS in the sensor's hold, then one pair list of vmax, the
// exposure clocks X, L x SHS and the 48-bit P = vmaxMin x L.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t x, uint32_t ls, uint64_t p) {
  return Join<Row>({Shutter(shs),
                    {D(0x4000, vmax >> 16), D(0x5000, vmax), D(0xEC05, x >> 16), D(0xEC06, x), D(0xEC30, ls >> 16),
                     D(0xEC31, ls), D(0xEC24, p >> 32), D(0xEC26, p >> 16), D(0xEC25, p), kList}});
}
// P of the full window at L = 350: 1616 x 350 = 565,600.
constexpr uint64_t kP = 565600;

// The sensor and the board into (1) or out of (0) trigger mode: standby,
// the gate 0 or 0xFFFF, operating, 0xEC00.
Rows Triggered(bool on) { return sensor464arows::Triggered(0x0A00, on); }

// The start-up in video mode at 8 bits (0x2000 = 0, the gate 0x0A00).
Rows StartUp() { return StartUpRows(0x2000, 0x0A00, Window(2688, 1520, 0, 0)); }

// Started, at 100 % and the precise rate 30.0 frames a second (vmax =
// 500,000,000 / (300 x 350) = 4761).
std::vector<Step> Paced() {
  return {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 300)};
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {Lists(kRow, {Open(), Size(0)}, {{"video", {Start(0)}, StartUp(), Match::Within}}),
      // In a trigger mode the start ends armed: triggered, the stored
      // source again, 5 ms, the flush.
      Lists(kRow, {Open(), Size(0), TriggerModeStored(1)},
            {{"triggered", {Start(0)}, Join<Row>({{B(0xEE00, 1)}, Triggered(true), {B(0xEC01, 5), P(5)}, kFlush}),
              Match::Within}}),
      // A refused row of the reset table ends the start-up with its failure.
      Lists(kRow, {Open(), Size(0)},
            {{"reset fails", {FailWrites(0x3004, 1), Returns(kFailed, Start(0))}, {B(0x0200, 0), S(0x3000, 1)},
              Match::Ending}}),
      // The stop: 0x3002 = 1, standby, the gate shut, 10 ms.
      Lists(kRow, {Open(), Size(0), Start(0)},
            {{"stop", {Stop()}, {S(0x3002, 1), S(0x3000, 1), B(0x0A00, 0), P(10)}, Match::Within}}),
      // The open found chip 0x464A in 0xFFFF and read the version word of
      // 0xFEFF; 0x1, and 0x20000 for the capability byte 56 the simulated
      // board answers (the row has no bit 56).
      Lists(kRow, {Open()}, {{"version", {ReadFpgaVersion(0x0100)}, {}}, {"caps", {Caps(0x20001)}, {}}})}},
    {kSuite, "Exposure",
     {Lists(kRow, Paced(),
            {// X = 50,000, lines trunc(142.86 + 0.5) = 143, SHS 4761 - 143 =
             // 4618, L x SHS = 1,616,300.
             {"1000 us", {ExpoTime(1000)}, Exposure(4618, 4761, 50000, 1616300, kP)},
             // No line at all counts as one: SHS 4760.
             {"0 us", {ExpoTime(0)}, Exposure(4760, 4761, 0, 1666000, kP)},
             // X = 1,663,900, 4754 lines < 4761 - 6: kept, SHS 7.
             {"vmax less 7", {ExpoTime(33278)}, Exposure(7, 4761, 1663900, 2450, kP)},
             // X = 1,664,250, 4755 lines = 4761 - 6: vmax 4761, SHS 6.
             {"vmax less 6", {ExpoTime(33285)}, Exposure(6, 4761, 1664250, 2100, kP)},
             // 1 s: 142,857 lines stretch the frame to 142,863, SHS 6.
             {"1 s", {ExpoTime(1000000)}, Exposure(6, 142863, 50000000, 2100, kP)},
             {"gain 100", {ExpoGain(100)}, Gain(0)},
             // log10(1.5), log10(2), log10(50) x 66.67: 11.7, 20.07, 113.3.
             {"gain 150", {ExpoGain(150)}, Gain(11)},
             {"gain 200", {ExpoGain(200)}, Gain(20)},
             {"gain 5000", {ExpoGain(5000)}, Gain(113)},
             // The conversion gain is the sensor's 0x3019 alone.
             {"HCG", {ConversionGain(1)}, {S(0x3019, 1)}},
             {"HDR", {ConversionGain(2)}, {S(0x3019, 2)}},
             {"LCG", {ConversionGain(0)}, {S(0x3019, 0)}}}),
      // The fastest precise rate, whose frame falls short of the window's:
      // 500,000,000 / (884 x 350) = 1615, raised to 1616; SHS 1616 - 143.
      Lists(kRow, {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 884)},
            {{"short frame", {ExpoTime(1000)}, Exposure(1473, 1616, 50000, 515550, kP)}})}},
    {kSuite, "Bandwidth",
     {Lists(kRow, {Open(), Size(0), Start(0)},
            {{"100 %", {Bandwidth(100, 0)}, BandwidthRows(2688, 1520, 350, 100)},
             // 350 x 100 / 6 = 5833, odd: 5834.
             {"6 %", {Bandwidth(6, 0)}, BandwidthRows(2688, 1520, 5834, 100)},
             {"1 %", {Bandwidth(1, 0)}, BandwidthRows(2688, 1520, 35000, 100)},
             // 500,000,000 / (1616 x 350) = 884; 500,000,000 / (350 x 65,529)
             // + 1 = 22.
             {"rates", {Bandwidth(100, 0), MaxFrameRate(884), MinFrameRate(22)}, BandwidthRows(2688, 1520, 350, 100)},
             // 16 bits: 0x200, the sensor's width under standby and the
             // hold, then the bandwidth at 672 with the pace 1500.
             {"16 bits", {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{B(0x0200, 1), S(0x3000, 1), S(0x3001, 1), S(0x3050, 1), S(0x319D, 1), S(0x3001, 0),
                          S(0x3000, 0)},
                         BandwidthRows(2688, 1520, 672, 1500, true)}),
              Match::Within},
             // 672 x 100 is more than 0xFFFE; 500,000,000 / (672 x 65,529) + 1 = 12.
             {"1 % at 16 bits", {Bandwidth(1, 0), MinFrameRate(12)}, BandwidthRows(2688, 1520, 0xFFFE, 1500, true)}}),
      // USB 2.0: 4200 and the pace 13,000; 31,000 at 16 bits, 8400 x 100
      // limited to 0xFFFE; the slowest rates 2 and 1.
      Lists(kRowUsb2, {Open(), Size(0), Start(0)},
            {{"100 %", {Bandwidth(100, 0), MinFrameRate(2)}, BandwidthRows(2688, 1520, 4200, 13000)},
             {"1 %", {Bandwidth(1, 0)}, BandwidthRows(2688, 1520, 0xFFFE, 13000)},
             {"1 % at 16 bits", {Option(NX_OPTION_PIXEL_FORMAT, k12), Bandwidth(1, 0), MinFrameRate(1)},
              BandwidthRows(2688, 1520, 0xFFFE, 31000, true), Match::Ending}})}},
    {kSuite, "Windows",
     {Lists(kRow, {Open(), Size(0), Start(0), Bandwidth(100, 0)},
            {// 480 x 372 at column 2688 - 960 = 1728, row 400: f = 786;
             // then the bandwidth (vmax at least 372 + 96).
             {"region", {WriteRoi(480, 400, 960, 772)},
              Join<Row>({Window(480, 372, 1728, 400), BandwidthRows(480, 372, 350, 100)}), Match::Leading},
             // 320 x 372 in the left corner: column 2368.
             {"left corner", {WriteRoi(0, 0, 320, 372)},
              Join<Row>({Window(320, 372, 2368, 0), BandwidthRows(320, 372, 350, 100)}), Match::Leading},
             // Height 100: 0x30CE = 0.
             {"low", {WriteRoi(0, 0, 2688, 100)}, Window(2688, 100, 0, 0), Match::Leading},
             // 1520 rows from row 100: f = 1634, at most 1604.
             {"whole from row 100", {WriteRoi(0, 100, 2688, 1620)}, Window(2688, 1520, 0, 100), Match::Leading},
             {"whole", {WriteRoi(0, 0, 0, 0)},
              Join<Row>({Window(2688, 1520, 0, 0), BandwidthRows(2688, 1520, 350, 100)}), Match::Leading}})}},
    {kSuite, "Triggers",
     {Lists(kRow, {Open(), Size(0), Start(0)},
            {// The stream stopped, 10 ms, triggered, the software source,
             // the flush, restarted.
             {"software", {TriggerMode(1)},
              Join<Row>({{I(0), P(10)}, Triggered(true), {B(0xEC01, 5)}, kFlush, {I(3), P(10)}})},
             // A burst of 3: the count, then one pulse of single writes.
             {"burst", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
             // 0: out, 1 ms, in again, 1 ms, the flush, restarted.
             {"re-arm", {Trigger(0)},
              Join<Row>({{I(0), P(10)}, Triggered(false), {P(1)}, Triggered(true), {P(1)}, kFlush, {I(3), P(10)}})},
             // A refused write inside the re-arm ends its steps and is its
             // result, yet the stream is restarted: the gate's 0xFFFF.
             {"re-arm fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))},
              {I(0), P(10), S(0x3000, 1), I(3), P(10)}},
             // A refused flush: the stream restarted all the same.
             {"re-arm flush fails", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({{I(0), P(10)}, Triggered(false), {P(1)}, Triggered(true), {P(1), I(3), P(10)}})},
             // Cancel: out of trigger mode.
             {"cancel", {Trigger(0xFFFF)}, Triggered(false)},
             // Back to video: out, the mixed flag cleared; the sequencer
             // switch writes nothing on this camera; the flush, restarted.
             {"video", {TriggerMode(0)},
              Join<Row>({{I(0), P(10)}, Triggered(false), {B(0xEC29, 0)}, kFlush, {I(3), P(10)}})},
             // External without the mixed flag: 0xEC29 = 0.
             {"external", {TriggerMode(2)},
              Join<Row>({{I(0), P(10)}, Triggered(true), {B(0xEC29, 0)}, kFlush, {I(3), P(10)}})},
             // The start-up leaves the stream running and armed: the stream
             // start is the camera base's, writing nothing.
             {"stream start", {Returns(1, StartStep())}, {}}}),
      // Mixed: 0xEC29 = 1, and a burst is pulsed.
      Lists(kRow, {Open(), Size(0), Start(0), TriggerParam(1)},
            {{"mixed", {TriggerMode(2)},
              Join<Row>({{I(0), P(10)}, Triggered(true), {B(0xEC29, 1)}, kFlush, {I(3), P(10)}})},
             {"mixed burst", {Trigger(1)}, {B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}}})}},
    // No sequencer and no frame memory: the camera base's answers, nothing
    // written but the real-time switch of 0xB000.
    {kSuite, "NoSequencer",
     {Lists(kRow, {Open(), Size(0), Start(0)},
            {{"sequencer", {Returns(E_NOTIMPL, SequencerMode(1)), Returns(E_NOTIMPL, SequencerExpoTime(0, 1000)),
                            Returns(E_NOTIMPL, SequencerGain(0, 100))}, {}},
             {"real time", {Realtime(1)}, {B(0xB000, 1)}}})}},
});
// clang-format on

// The region rule: all zero is the whole frame; left and right to 48, top
// and bottom to 4, then at least 320 x 372 toward the side with more room.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kRow, 0, {0, 0, 0, 0}, {0, 0, 2688, 1520}},
      {kRow, 0, {10, 10, 20, 20}, {0, 8, 320, 380}},
      {kRow, 0, {2680, 1510, 2688, 1520}, {2368, 1148, 2688, 1520}},
      {kRow, 0, {50, 2, 1000, 1001}, {48, 0, 1008, 1004}}}},
});

}  // namespace itcmos04090kpb_writes_test
}  // namespace vantrel::test::cases
