// ITCMOS00390KMA's writes read from its documentation, apart from the
// model's code: 'B' a board register written alone or as a pair of a list
// (sensor page p register r = v through the bridge is board 0x1000 | p =
// r << 8 | v), 'K' the end of a pair list, 'L' a step of the legacy
// initialisation, 'R' the FIFO reset, 'P' a wait. On a started camera of
// the USB 3 row, 8-bit samples, video mode, at 100 % bandwidth (the base
// line 235, odd, raised to L = 236) and the fastest precise rate, 742,500,000
// / (602 x 236) = 5226 tenths, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos00390kma_writes_test {

constexpr uint16_t kRow = 0x13C8, kRowUsb2 = 0x13C9;
const char kSuite[] = "Itcmos00390kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint8_t page, uint8_t reg, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 | page), uint32_t{reg} << 8 | (value & 0xFF));
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L(uint16_t step) { return {'L', 0, step}; }
constexpr Row kList = {'K', 0, 0};
constexpr Row kHold = S(2, 0x08, 1), kRelease = S(2, 0x08, 0);
// The frame memory's flush: the strobe raised, the FIFO reset, lowered.
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

const Step kStarted[] = {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 5226)};
std::vector<Step> Started() { return {std::begin(kStarted), std::end(kStarted)}; }

// The frame memory of w x h frames: B = w h (2 w h at 12 bits) + 4096
// bytes a slot, S = 512,000,000 / B - 1 slots, S x B in all (a pair list);
// then Q = w h / 16 (w h / 8) + 4 as 0x5A00 = (Q mod 64) << 8 and 0x5C00 =
// Q / 64, written alone.
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t p = w * h, b = (wide ? 2 * p : p) + 4096, s = 512000000 / b - 1, all = s * b;
  const uint32_t q = (wide ? p / 8 : p / 16) + 4;
  return {B(0xB600, s), B(0xB800, b & 0xFFF8),    B(0xBA00, b >> 16), B(0xBC00, all & 0xFFFF), B(0xBE00, all >> 16),
          kList,        B(0x5A00, (q % 64) << 8), B(0x5C00, q / 64)};
}

// The window w x h at column x, row y: the sensor's window mode and crop
// (20 columns and 12 rows beyond the image), the board's w / 4, h, 0, 10;
// the frame memory, then the flush.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool wide = false) {
  return Join<Row>({{S(5, 0x00, 0x03), S(5, 0x10, x & 0xFF), S(5, 0x11, (x >> 8) & 0x1F), S(5, 0x12, y & 0xFF),
                     S(5, 0x13, (y >> 8) & 0x0F), S(5, 0x14, (w + 20) & 0xFF), S(5, 0x15, ((w + 20) >> 8) & 0x1F),
                     S(5, 0x16, (h + 12) & 0xFF), S(5, 0x17, ((h + 12) >> 8) & 0x0F), B(0x0800, w >> 2), B(0x0900, h),
                     B(0x0A00, 0), B(0x0B00, 10), kList},
                    FrameMemory(w, h, wide),
                    kFlush});
}

// The line length under the hold.
Rows Line(uint32_t line) { return {kHold, S(2, 0x14, line & 0xFF), S(2, 0x15, (line >> 8) & 0xFF), kRelease, kList}; }
// The bandwidth: the frame memory of the window, then the line.
Rows BandwidthRows(uint32_t w, uint32_t h, uint32_t line, bool wide = false) {
  return Join<Row>({FrameMemory(w, h, wide), Line(line)});
}

// One exposure: under the hold the shutter s and frame length v (20 bits
// each), then the exposure ticks e (0xEC06 high, 0xEC10 low), 15 us in
// ticks (750), and the readout q (0xEC0C high, 0xEC25 low).
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t q) {
  return {kHold,
          S(2, 0x8D, s & 0xFF),
          S(2, 0x8E, (s >> 8) & 0xFF),
          S(2, 0x8F, (s >> 16) & 0x0F),
          S(2, 0x10, v & 0xFF),
          S(2, 0x11, (v >> 8) & 0xFF),
          S(2, 0x12, (v >> 16) & 0x0F),
          kRelease,
          B(0xEC06, e >> 16),
          B(0xEC10, e & 0xFFFF),
          B(0xEC26, 750),
          B(0xEC0C, q >> 16),
          B(0xEC25, q & 0xFFFF),
          kList};
}
// The readout of the full window at L = 236: trunc(236 x 50 x 600 / 74.25).
constexpr uint32_t kReadout = 95353;

Rows Gain(uint32_t code) { return {kHold, S(4, 0x04, code & 0xFF), S(4, 0x05, (code >> 8) & 1), kRelease, kList}; }

// The sensor's trigger readout m: standby, the switch held, both mode
// registers, running (a list); 10 ms; the switch let go alone; the board's
// side 0xEC00 = m.
Rows SensorTrigger(uint16_t m) {
  return {S(2, 0x00, 1), S(2, 0x0A, 1), S(2, 0x0B, m), S(2, 0xAE, m), S(2, 0x00, 0),
          kList,         P(10),         S(2, 0x0A, 0), B(0xEC00, m)};
}

// The start-up: standby and the sample width alone, list A (26 pairs), 5
// ms, list B (4), 10 ms, list C (11), the full window (392,896 bytes a
// slot, 1302 slots, Q = 24,304: 0x3000 and 379), out of standby, 25 ms,
// the trigger switch let go. (A write the board refuses is not in the
// transcript; waits are checked between rows, not counted as rows.)
Rows StartUp(bool wide) {
  const uint16_t width = wide ? 1 : 2;
  return Join<Row>({{S(2, 0x00, 0x01),
                     B(0x0200, wide ? 1 : 0),
                     S(2, 0x0C, width),
                     S(2, 0x16, width),
                     S(2, 0x0D, 0x28),
                     S(2, 0x10, 0x4A),
                     S(2, 0x11, 0x02),
                     S(2, 0x79, 0x08),
                     S(2, 0xAF, 0x0D),
                     S(3, 0xC8, 0xF3),
                     S(3, 0xD0, 0xF4),
                     S(4, 0x1A, 0x00),
                     S(4, 0x26, 0x02),
                     S(9, 0x58, 0xA3),
                     S(9, 0x59, 0x00),
                     S(9, 0x5A, 0x85),
                     S(9, 0x5B, 0x00),
                     S(0x0A, 0x32, 0xF5),
                     S(0x0A, 0x33, 0x00),
                     S(0x0A, 0xA2, 0xF6),
                     S(0x0A, 0xA3, 0x00),
                     S(0x0C, 0x00, 0x80),
                     S(0x0F, 0x48, 0xA3),
                     S(0x0F, 0x49, 0x00),
                     S(0x0F, 0x4A, 0x85),
                     S(0x0F, 0x4B, 0x00),
                     S(0x12, 0x14, 0x1C),
                     S(0x12, 0xC1, 0xF6),
                     S(0x12, 0xC7, 0x0F),
                     S(0x12, 0xC8, 0x00),
                     kList,
                     P(5),
                     S(2, 0x89, 0xB0),
                     S(2, 0x8A, 0x0F),
                     S(2, 0x8B, 0xB0),
                     S(2, 0x8C, 0x0C),
                     kList,
                     P(10),
                     B(0x1F01, 1),
                     B(0x1F02, 1),
                     S(2, 0x05, 0x21),
                     S(2, 0x0E, 0x01),
                     S(2, 0x1B, 0x00),
                     S(2, 0x1C, 0x30),
                     S(2, 0x36, 0xC0),
                     S(4, 0x54, 0x10),
                     S(4, 0x55, 0x00),
                     S(2, 0x22, 0xF0),
                     S(4, 0x12, 0x08),
                     kList},
                    Window(720, 540, 0, 0, wide),
                    {S(2, 0x00, 0x00), P(25), S(2, 0x0A, 0x00)}});
}

// Rows whose last write the board refused: a refused write is not in the
// transcript.
Rows RefusedLast(Rows rows) {
  rows.pop_back();
  return rows;
}

Camera Pairs(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Pairs};
}

// A temperature whose value the simulated board decides.
Step Read(Step s) {
  s.check = Want::Any;
  return s;
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {Pairs(kRow, {Open(), Size(0)},
            {{"8 bits", {Start(0)}, StartUp(false), Match::FromFirst}}),
      Pairs(kRow, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
            {{"12 bits", {Start(0)}, StartUp(true), Match::Within}}),
      // The first failing step ends the start-up: the sample width's
      // failure leaves the lists unsent.
      Pairs(kRow, {Open(), Size(0)},
            {{"width fails", {FailWrites(0x0200, 1), Returns(kFailed, Start(0))}, {S(2, 0x00, 0x01)}, Match::Ending}}),
      // The stop: the sensor into standby, then 10 ms.
      Pairs(kRow, Started(), {{"standby", {Stop()}, {S(2, 0x00, 0x01), P(10)}, Match::Within}})}},
    {kSuite, "Exposure",
     {Pairs(kRow, Started(),
            {// 742,500,000 / (236 x 5226) = 602 lines; 1000 us: E = 985 x 50 =
             // 49,250, N = trunc(985 x 74.25 / 236 + 0.5) = 310: SHS 292.
             {"1000 us", {ExpoTime(1000)}, Exposure(292, 602, 49250, kReadout)},
             // t - 15 = 1: N = trunc(0.315 + 0.5) = 0, raised to 1: SHS 601.
             {"16 us", {ExpoTime(16)}, Exposure(601, 602, 50, kReadout)},
             // N = 3141 >= 602 - 15: the frame 3141 + 15, SHS 15.
             {"10 ms", {ExpoTime(10000)}, Exposure(15, 3156, 499250, kReadout)},
             // N = 4,719,275 is past the 20 bits: VMAX 0xFFFFF; E =
             // 749,999,250 (0xEC06 = 11,444).
             {"15 s", {ExpoTime(15000000)}, Exposure(15, 0xFFFFF, 749999250, kReadout)},
             // 0.1 dB codes: trunc(200 x log10(g / 100)).
             {"gain 100", {ExpoGain(100)}, Gain(0)},
             {"gain 1000", {ExpoGain(1000)}, Gain(200)},
             {"gain 5000", {ExpoGain(5000)}, Gain(339)},
             // The sequencer: entry index, then its ticks after 15 us (1985 x
             // 50 = 0x1_83B2) or its gain code plus 1.
             {"sequencer time", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x83B2), kList}},
             {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC43, 340), kList}},
             {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
             {"temperature", {Read(Temperature(0))}, {S(2, 0x1D, 0x01), S(2, 0x1D, 0x00)}, Match::Leading}})}},
    {kSuite, "Bandwidth",
     {Pairs(kRow, Started(),
            {{"100 %", {Bandwidth(100, 0)}, BandwidthRows(720, 540, 236)},
             // 235 x 100 / 33 = 712.
             {"33 %", {Bandwidth(33, 0)}, BandwidthRows(720, 540, 712)},
             // 742,500,000 / (602 x 236) = 5226; (236 x 0xFFFFFE) mod 2^32
             // exceeds 742,500,000: 0 + 1.
             {"rates", {Bandwidth(100, 0), MaxFrameRate(5226), MinFrameRate(1)}, BandwidthRows(720, 540, 236)},
             // 12 bits: the memory held, the FIFO reset, the sample width in
             // one list with the sensor in standby, then the bandwidth at the
             // wide line 379, raised to 380 (781,696 bytes a slot, 653 slots,
             // Q = 97,204 / 2 + 4 = 48,604: 0x1C00 and 759).
             {"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1), S(2, 0x00, 1), B(0x0200, 1), S(2, 0x0C, 1),
                          S(2, 0x16, 1), S(2, 0x00, 0), kList},
                         BandwidthRows(720, 540, 380, true)}),
              Match::Within}}),
      // USB 2.0: 1497 raised to 1498; 742,500,000 / (602 x 1498) = 823.
      Pairs(kRowUsb2, {Open(), Size(0), Start(0), Bandwidth(100, 0)},
            {{"100 %", {Bandwidth(100, 0), MaxFrameRate(823), MinFrameRate(1)}, BandwidthRows(720, 540, 1498)},
             // 1497 x 100 = 149,700: held at 0xFFFE.
             {"1 %", {Bandwidth(1, 0)}, BandwidthRows(720, 540, 0xFFFE)}})}},
    {kSuite, "Windows",
     {Pairs(kRow, Started(),
            {// The sensor counts rows from the bottom: 720 x 100 at row 540 -
             // 100 = 440; the shortest frame 162, so 742,500,000 / (162 x
             // 236) = 19,420.
             {"lower rows", {WriteRoi(0, 0, 720, 100), MaxFrameRate(19420)},
              Join<Row>({Window(720, 100, 0, 440), BandwidthRows(720, 100, 236)}), Match::Leading},
             // 320 x 100 at column 16, rows 8 to 108: row 432.
             {"region", {WriteRoi(16, 8, 336, 108)},
              Join<Row>({Window(320, 100, 16, 432), BandwidthRows(320, 100, 236)}), Match::Leading},
             {"whole", {WriteRoi(0, 0, 0, 0)},
              Join<Row>({Window(720, 540, 0, 0), BandwidthRows(720, 540, 236)}), Match::Leading}})}},
    {kSuite, "Triggers",
     {Pairs(kRow, Started(),
            {// Software: the stream stopped, 10 ms, the sensor in trigger
             // readout, the software source, the flush, restarted.
             {"software", {TriggerMode(1)},
              Join<Row>({{L(0), P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {L(3), P(10)}})},
             // A burst of 3 with the software source: the count, one pulse.
             {"burst", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
             // 0: out of trigger readout, 1 ms, back in, 1 ms, the flush.
             {"re-arm", {Trigger(0)},
              Join<Row>({{L(0), P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush,
                         {L(3), P(10)}})},
             // A failure inside the re-arm still restarts the stream and is
             // the result.
             {"re-arm fails", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({{L(0), P(10)}, RefusedLast(SensorTrigger(0)), {P(1)}, SensorTrigger(1), {P(1)}, kFlush,
                         {L(3), P(10)}})},
             {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
             // External without the mixed flag.
             {"external", {TriggerMode(2)},
              Join<Row>({{L(0), P(10)}, SensorTrigger(1), {B(0xEC29, 0)}, kFlush, {L(3), P(10)}})},
             // Video: out of trigger readout, the mixed flag and the
             // sequencer cleared, then exposure and gain again.
             {"video", {TriggerMode(0)},
              Join<Row>({{L(0), P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}), Match::Leading}}),
      // Stream start in video mode: the stream register, the flush.
      Pairs(kRow, Started(), {{"video start", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}}),
      // In a trigger mode: the sensor in trigger readout, the software
      // source unstored, 100 us (E = 4250; N = trunc(85 x 74.25 / 236 +
      // 0.5) = 27, SHS 575), one pulse as a list.
      Pairs(kRow, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {{"triggered start", {StartStep()},
              Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}, Exposure(575, 602, 4250, kReadout),
                         {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}}),
              Match::Leading},
             {"triggered start ends", {StartStep()}, {B(0xEC01, 5), B(0xEE00, 1), B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0)},
              Match::Ending}})}},
    {kSuite, "Capabilities",
     // The I/O board's set (0x30000003) and 0x20000 for the controller
     // level 56 the simulated board answers; the row has no bit 56.
     {Pairs(kRow, {Open()}, {{"caps", {Caps(0x30020003)}, {}}})}},
});
// clang-format on

// The region rule: all zero is the whole frame; a region grows to 256 x 32
// at least, toward the side with more room (multiples of 16 across, 4 down).
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kRow, 0, {0, 0, 0, 0}, {0, 0, 720, 540}},
      {kRow, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
      {kRow, 0, {700, 530, 720, 540}, {464, 508, 720, 540}}}},
});

}  // namespace itcmos00390kma_writes_test
}  // namespace vantrel::test::cases
