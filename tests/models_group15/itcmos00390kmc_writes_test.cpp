// ITCMOS00390KMC's writes read from its documentation, apart from the
// model's code: the monochrome 720 x 540 sensor of chip 0x287A that keeps
// its own frame timing (line length HMAX at 0x0214/0x0215, frame length VMAX
// at 0x0210-0x0212 and shutter SHS at 0x028D-0x028F, 20 bits each, between
// the hold 0x0208 = 1 and its release) on lines of 74.25 MHz, with I/O ticks
// of 50 a microsecond. 'B' a board register written alone or as a pair of a
// list (every sensor row a board write through the bridge: board 0x1000 | R
// >> 8 = (R & 0xFF) << 8 | v), 'L' the end of a pair list, 'I' a step of the
// legacy initialisation, 'R' the FIFO reset, 'P' a wait; a write the board
// refuses is not in the transcript. On a started camera of the fast-link
// row, 8-bit samples, 100 % bandwidth (L = 147,200 / 100 = 1472), precise
// rate 30.0 frames a second (VMAX = 742,500,000 / (1472 x 300) = 1681), video
// mode, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos00390kmc_writes_test {

constexpr uint16_t kFast = 0x1384, kSlow = 0x1385;
const char kSuite[] = "Itcmos00390kmcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};
constexpr Row kHold = Br(0x0208, 1), kRelease = Br(0x0208, 0);
// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0)};
const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

std::vector<Step> StartedAt(int64_t format = k8) {
  return {Open(),   Size(0),           Option(NX_OPTION_PIXEL_FORMAT, format),
          Start(0), Bandwidth(100, 1), Option(NX_OPTION_PRECISE_FRAMERATE, 300)};
}
Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// The frame memory of w x h frames: B = w h (2 w h at 12 bits) + 4096
// bytes a slot, N = 512,000,000 / B - 1 slots, N x B in all, one pair list;
// then the packets alone: r = (w >> 4) & 63 and n = (w >> 10) & 63 (at 12
// bits (w >> 3) & 63 and (w >> 9) & 127), 0x5C00 = r << 8 | n, 0x5E00 = (n +
// 1 when r is not 0) x h.
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t b = w * h * (wide ? 2 : 1) + 4096, n = 512000000 / b - 1, all = n * b;
  const uint32_t r = wide ? (w >> 3) & 63 : (w >> 4) & 63, k = wide ? (w >> 9) & 127 : (w >> 10) & 63;
  return {B(0xB600, n),          B(0xB800, b & 0xFFF8),
          B(0xBA00, b >> 16),    B(0xBC00, all & 0xFFFF),
          B(0xBE00, all >> 16),  kList,
          B(0x5C00, r << 8 | k), B(0x5E00, (k + (r ? 1 : 0)) * h)};
}
// 720 x 540 at 8 bits: B = 392,896, N = 1302, 0x1E7DA480; r = 45, n = 0:
// 0x2D00, 540. At 12 bits: B = 781,696, N = 653, 0x1E6CCF80; r = 26, n =
// 1: 0x1A01, 1080.
const Rows kFullMemory = {B(0xB600, 1302), B(0xB800, 0xFEC0), B(0xBA00, 5),  B(0xBC00, 0xA480), B(0xBE00, 0x1E7D),
                          kList,           B(0x5C00, 0x2D00), B(0x5E00, 540)};
const Rows kWideMemory = {B(0xB600, 653), B(0xB800, 0xED80), B(0xBA00, 0xB), B(0xBC00, 0xCF80), B(0xBE00, 0x1E6C),
                          kList,          B(0x5C00, 0x1A01), B(0x5E00, 1080)};

// The window w x h at column x, row y counted from the bottom: the
// sensor's mode 3 and window (20 columns and 12 rows beyond the image), the
// board's w / 4, h, 0, 10, one pair list; the frame memory; the flush.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return Join<Row>({{Br(0x0500, 0x03), Br(0x0510, x & 0xFF), Br(0x0511, (x >> 8) & 0x1F), Br(0x0512, y & 0xFF),
                     Br(0x0513, (y >> 8) & 0x0F), Br(0x0514, (w + 20) & 0xFF), Br(0x0515, ((w + 20) >> 8) & 0x1F),
                     Br(0x0516, (h + 12) & 0xFF), Br(0x0517, ((h + 12) >> 8) & 0x0F), B(0xA200, w >> 2), B(0xA400, h),
                     B(0xA600, 0), B(0xA800, 10), kList},
                    memory,
                    kFlush});
}

// HMAX L under the hold, one pair list.
Rows Line(uint32_t line) { return {kHold, Br(0x0214, line & 0xFF), Br(0x0215, line >> 8), kRelease, kList}; }

// One exposure: under the hold SHS s and VMAX v (low byte first, their
// third byte 4 bits), then the I/O block's exposure ticks e, the fixed 15
// x 50 = 750 and the readout q = trunc(L x 50 x (h + 60) / 74.25); one pair
// list. The whole window at L = 1472: q = 44,160,000 / 74.25 = 594,747.
constexpr uint32_t kReadout = 594747;
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t q = kReadout) {
  return {kHold,
          Br(0x028D, s & 0xFF),
          Br(0x028E, (s >> 8) & 0xFF),
          Br(0x028F, (s >> 16) & 0x0F),
          Br(0x0210, v & 0xFF),
          Br(0x0211, (v >> 8) & 0xFF),
          Br(0x0212, (v >> 16) & 0x0F),
          kRelease,
          B(0xEC05, e >> 16),
          B(0xEC06, e & 0xFFFF),
          B(0xEC26, 750),
          B(0xEC24, q >> 16),
          B(0xEC25, q & 0xFFFF),
          kList};
}

Rows Gain(uint32_t code) { return {kHold, Br(0x0404, code & 0xFF), Br(0x0405, (code >> 8) & 1), kRelease, kList}; }

// The sensor's trigger switch m: standby, 0x020A = 1, both mode registers,
// running (one pair list); 10 ms; 0x020A = 0 alone; the board's side.
Rows Switch(uint8_t m) {
  return {Br(0x0200, 1), Br(0x020A, 1), Br(0x020B, m), Br(0x02AE, m), Br(0x0200, 0),
          kList,         P(10),         Br(0x020A, 0), B(0xEC00, m)};
}
const Rows kPulseWrites = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// clang-format off
// The start-up: standby and the sample width alone, the set-up (28 pairs),
// 5 ms, the clocks (4), 10 ms, the settings (11), the whole window, out of
// standby, 25 ms, 0x020A = 0.
Rows StartRows(bool wide) {
  return Join<Row>({
      {B(0x1002, 0x0001), B(0x0200, wide ? 1 : 0),
       Br(0x020C, 0x01), Br(0x020D, 0x28), Br(0x0210, 0x4A), Br(0x0211, 0x02), Br(0x0216, 0x01), Br(0x0279, 0x08),
       Br(0x02AF, 0x0D), Br(0x03C8, 0xF3), Br(0x03D0, 0xF4), Br(0x041A, 0x00), Br(0x0426, 0x02), Br(0x0958, 0xA3),
       Br(0x0959, 0x00), Br(0x095A, 0x85), Br(0x095B, 0x00), Br(0x0A32, 0xF5), Br(0x0A33, 0x00), Br(0x0AA2, 0xF6),
       Br(0x0AA3, 0x00), Br(0x0C00, 0x80), Br(0x0F48, 0xA3), Br(0x0F49, 0x00), Br(0x0F4A, 0x85), Br(0x0F4B, 0x00),
       Br(0x1214, 0x1C), Br(0x12C1, 0xF6), Br(0x12C7, 0x0F), Br(0x12C8, 0x00), kList, P(5),
       Br(0x0289, 0xB0), Br(0x028A, 0x0F), Br(0x028B, 0xB0), Br(0x028C, 0x0C), kList, P(10),
       Br(0x0205, 0x31), Br(0x020C, 0x01), Br(0x020E, 0x01), Br(0x0216, 0x01), Br(0x021B, 0x01), Br(0x021C, 0x40),
       Br(0x0236, 0xC0), Br(0x0454, 0x00), Br(0x0455, 0x00), Br(0x0222, 0xF0), Br(0x0412, 0x08), kList},
      Window(720, 540, 0, 0, wide ? kWideMemory : kFullMemory),
      {B(0x1002, 0x0000), P(25), B(0x1002, 0x0A00)}});
}
// clang-format on

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists(kFast, {Open(), Size(0)}, {{"8 bits", {Start(0)}, StartRows(false), Match::FromFirst}}),
      Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
            {{"12 bits", {Start(0)}, StartRows(true), Match::FromFirst}}),
      // The window's flush refused: the start-up ends there with the
      // failure, the sensor left in standby (page 2 last written by the
      // settings' 0x0222 = 0xF0, never out of standby).
      Lists(kFast, {Open(), Size(0)},
            {{"window refused", {FailWrites(0xB200, 1), Returns(kFailed, Start(0))}, {Br(0x0222, 0xF0)}, Match::Last}}),
      Lists(kFast, StartedAt(), {{"stop", {Stop()}, {B(0x1002, 0x0001), P(10)}}})}},
    {kSuite,
     "Exposure",
     {Lists(kFast, StartedAt(),
            {
                // 10 ms: E = 9985 x 50 = 499,250, N = trunc(9985 x 74.25 /
                // 1472 + 0.5) = 504, SHS = 1681 - 504 = 1177.
                {"10 ms", {ExpoTime(10000)}, Exposure(1177, 1681, 499250)},
                // 16 us: N = trunc(0.05 + 0.5) = 0, raised to 1: SHS 1680.
                {"16 us", {ExpoTime(16)}, Exposure(1680, 1681, 50)},
                // 1 s: N = 50,441 past 1681 - 15: VMAX 50,456, SHS 15; E =
                // 49,999,250.
                {"1 s", {ExpoTime(1000000)}, Exposure(15, 50456, 49999250)},
                // trunc(200 x log10(g / 100)): 0, 60, 339 (bit 8 set).
                {"gain 100", {ExpoGain(100)}, Gain(0)},
                {"gain 200", {ExpoGain(200)}, Gain(60)},
                {"gain 5000", {ExpoGain(5000)}, Gain(339)},
            })}},
    {kSuite,
     "Bandwidth",
     {Lists(kFast, StartedAt(),
            {
                {"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(1472)}), Match::Leading},
                // 742,500,000 / (630 x 1472) = 800; / (1472 x 0xFFFFFE) + 1 = 1.
                {"rates", {MaxFrameRate(800), MinFrameRate(1)}, {}},
                // 147,200 / 3 = 49,066; / 7 = 21,028.57: 21,028; / 1 past
                // 0xFFFE.
                {"3 %", {Bandwidth(3, 1)}, Join<Row>({kFullMemory, Line(49066)}), Match::Leading},
                {"7 %", {Bandwidth(7, 1)}, Join<Row>({kFullMemory, Line(21028)}), Match::Leading},
                {"1 %", {Bandwidth(1, 1)}, Join<Row>({kFullMemory, Line(0xFFFE)}), Match::Leading},
                // 12 bits: the memory held, the FIFO reset, the sample width,
                // then the bandwidth: the wide memory, the same line.
                {"12 bits",
                 {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
                 Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, kWideMemory, Line(1472)}),
                 Match::Leading},
            }),
      // USB 2.0: 588,000 / 100 = 5880; 742,500,000 / (630 x 5880) = 200.
      Lists(kSlow, {Open(), Size(0), Start(0)},
            {{"USB 2.0",
              {Bandwidth(100, 1), MaxFrameRate(200)},
              Join<Row>({kFullMemory, Line(5880)}),
              Match::Leading}})}},
    {kSuite,
     "Windows",
     // Rows from the bottom: 256 x 32 at the top is row 540 - 32 = 508. B =
     // 8192 + 4096 = 12,288, N = 41,665, 0x1E843000; r = 16, n = 0: 0x1000,
     // 32. Then the line again.
     {Lists(kFast, StartedAt(),
            {{"top corner",
              {WriteRoi(0, 0, 256, 32)},
              Join<Row>({Window(256, 32, 0, 508,
                                {B(0xB600, 41665), B(0xB800, 0x3000), B(0xBA00, 0), B(0xBC00, 0x3000),
                                 B(0xBE00, 0x1E84), kList, B(0x5C00, 0x1000), B(0x5E00, 32)}),
                         {B(0xB600, 41665)}}),
              Match::Leading},
             {"whole frame", {WriteRoi(0, 0, 0, 0)}, Window(720, 540, 0, 0, kFullMemory), Match::Leading}})}},
    {kSuite,
     "Triggers",
     {Lists(kFast, StartedAt(),
            {
                // Stopped, 10 ms, the sensor in, the software source, the
                // flush, started.
                {"software", {TriggerMode(1)}, Join<Row>({{kHalt, P(10)}, Switch(1), {B(0xEC01, 5)}, kFlush, {kGo}})},
                {"mixed",
                 {TriggerParam(1), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, Switch(1), {B(0xEC29, 1)}, kFlush, {kGo}})},
                // Video: the sensor out, mixed and sequencer off, then the
                // catalogue's 2000 us again (E = 1985 x 50 = 99,250, N =
                // trunc(100.1 + 0.5) = 100, SHS 1581).
                {"video",
                 {TriggerParam(0), TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, Switch(0), {B(0xEC29, 0), B(0xEC50, 0)}, Exposure(1581, 1681, 99250)}),
                 Match::Leading},
                {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
            }),
      Lists(kFast, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, Switch(0)},
                // A burst: the count, one pulse as a pair list.
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulseWrites, {kList}})},
                {"re-arm",
                 {Trigger(0)},
                 Join<Row>({{kHalt, P(10)}, Switch(0), {P(1)}, Switch(1), {P(1)}, kFlush, {kGo}})},
                // The sensor's switch refused while the stream is stopped:
                // its failure is the result, the stream starts again.
                {"re-arm, switch refused",
                 {FailWrites(0x1002, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {kGo}}),
                 Match::Ending},
            }),
      // The stream start in video mode: the stream register, then the flush.
      Lists(kFast, StartedAt(), {{"video start", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}}),
      Lists(kFast, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {
                // The sensor in, the software source unstored, 100 us (E =
                // 85 x 50 = 4250, N = trunc(4.29 + 0.5) = 4, SHS 1677), the
                // pulse one write at a time.
                {"triggered start",
                 {StartStep()},
                 Join<Row>({Switch(1), {B(0xEC01, 5)}, Exposure(1677, 1681, 4250), kPulseWrites}),
                 Match::Leading},
                // The stored source, the stream register, the flush.
                {"triggered start ends",
                 {StartStep()},
                 Join<Row>({{B(0xEC01, 5), B(0xEE00, 1)}, kFlushRows}),
                 Match::Ending},
            })}},
    {kSuite,
     "Services",
     {Lists(kFast, StartedAt(),
            {
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 1302)}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                // (1015 - 15) x 50 = 50,000 ticks; 200 % gives 60 + 1.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1015)},
                 {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 50000), kList}},
                {"sequencer gain", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 61), kList}},
                // 0x021D pulsed, then 0x301E (low) and 0x301F (high) read:
                // raw 0x0200 = 512, trunc((246.312 - 512 x 0.304) x 10) = 906.
                {"temperature",
                 {SetRegister(0x301E, 0x00), SetRegister(0x301F, 0x02), Temperature(906)},
                 {Br(0x021D, 1), Br(0x021D, 0)},
                 Match::Leading},
                // The I/O board's set and 0x20000 for the controller level 56
                // the simulated board answers; the row has no bit 56.
                {"capabilities", {Caps(0x30020003)}, {}},
            })}},
});

// The region rule: all zero is the whole frame; a region grows to 256 x 32
// at least, toward the side with more room (multiples of 16 across, 4 down).
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kFast, 0, {0, 0, 0, 0}, {0, 0, 720, 540}},
      {kFast, 0, {10, 10, 20, 20}, {0, 8, 256, 40}},
      {kFast, 0, {700, 530, 720, 540}, {464, 508, 720, 540}}}},
});

}  // namespace itcmos00390kmc_writes_test
}  // namespace vantrel::test::cases
