// ITCMOS00390KMB's writes read from its documentation, apart from the
// model's code: 'S' a sensor register (16-bit address) written alone or in
// a Sony I2C list, 'L' the end of such a list or of a board pair list, 'D'
// a board register of a pair list, 'B' a board register written alone, 'R'
// the FIFO reset, 'I' a step of the legacy initialisation, 'U' the rows the
// documentation leaves unknown (never sent), 'P' a wait (checked between
// rows, not a row). A refused write is not in the transcript. On a started
// camera of the USB 3 row, 8-bit samples, video mode, at 100 % bandwidth
// (L = 420) and the fastest precise rate, 270,000,000 / (2128 x 420) =
// 302 tenths, exposed 1000 us through the export, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos00390kmb_writes_test {

constexpr uint16_t kRow = 0x1386, kRowUsb2 = 0x1387;
const char kSuite[] = "Itcmos00390kmbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalid = static_cast<HRESULT>(0x80070057u), kNotImpl = static_cast<HRESULT>(0x80004001u);
constexpr int64_t k16 = NX_PIXELFORMAT_RAW16;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kUnknown = {'U', 0, 0};
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

std::vector<Step> Started() {
  return {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 302), ExportExpoTime(1000)};
}

// The frame memory of w x h frames as ITCMOS00390KMA's (a pair list), then
// r = (w >> 4) & 0x3F and k = w >> 10 ((w >> 3) & 0x3F and w >> 9 at high
// bit depth): 0x5C00 = r << 8 | k, 0x5E00 = h x (k + 1 when r, else k).
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t b = w * h * (wide ? 2 : 1) + 4096, s = 512000000 / b - 1, all = s * b;
  const uint32_t r = wide ? (w >> 3) & 0x3F : (w >> 4) & 0x3F, k = wide ? w >> 9 : w >> 10;
  return {D(0xB600, s),          D(0xB800, b & 0xFFF8),
          D(0xBA00, b >> 16),    D(0xBC00, all & 0xFFFF),
          D(0xBE00, all >> 16),  kList,
          B(0x5C00, r << 8 | k), B(0x5E00, h * (r ? k + 1 : k))};
}

// The window w x h at column x, row y: the sensor's window in quarter
// units (4x, 4y, 4w + 34, 4h + 16), the board's w / 4, h, 0, 2, the frame
// memory; no flush.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool wide = false) {
  const uint32_t cx = 4 * x, cy = 4 * y, cw = 4 * w + 34, ch = 4 * h + 16;
  return Join<Row>({{S(0x31A5, 1), S(0x31A4, 1), S(0x319C, cx & 0xFF), S(0x319D, cx >> 8), S(0x31A0, cy & 0xFF),
                     S(0x31A1, cy >> 8), S(0x319E, cw & 0xFF), S(0x319F, cw >> 8), S(0x31A2, ch & 0xFF),
                     S(0x31A3, ch >> 8), kList, D(0xA200, w >> 2), D(0xA400, h), D(0xA600, 0), D(0xA800, 2), kList},
                    FrameMemory(w, h, wide)});
}

// The bandwidth: the frame memory of the window, then the line alone.
Rows BandwidthRows(uint32_t w, uint32_t h, uint32_t line, bool wide = false) {
  return Join<Row>({FrameMemory(w, h, wide), {B(0x8000, line)}});
}

// One exposure: the shutter s under the hold (17 bits), then the board's
// frame length v, ticks e, the shutter again and the burst time t (48
// bits), one pair list.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint64_t t) {
  return {S(0x3007, 1),
          S(0x3034, s & 0xFF),
          S(0x3035, (s >> 8) & 0xFF),
          S(0x3036, (s >> 16) & 1),
          S(0x3007, 0),
          kList,
          D(0x4000, v >> 16),
          D(0x5000, v & 0xFFFF),
          D(0xEC05, e >> 16),
          D(0xEC06, e & 0xFFFF),
          D(0xEC42, s & 0xFFFF),
          D(0xEC24, static_cast<uint32_t>(t >> 32)),
          D(0xEC29, static_cast<uint32_t>(t >> 16)),
          D(0xEC25, static_cast<uint32_t>(t)),
          kList};
}
// 1000 us at L = 420, R = 302, no burst: o = trunc(3.73) = 3, N =
// trunc((27,000 - 3) / 420) = 64, VMAX 270,000,000 / (302 x 420) = 2128,
// SHS 2064, the burst time 420 x 2128 = 893,760 (0, 13, 41,792).
const Rows k1000us = Exposure(2064, 2128, 27000, 893760);

Rows Gain(uint32_t code) { return {S(0x3007, 1), S(0x301F, code & 0xFF), S(0x3020, code >> 8), S(0x3007, 0), kList}; }

// The board into trigger mode: acquisition stopped, the flush, 0xEC00 = 0,
// triggered acquisition, 0xEC00 = 1.
Rows BoardTriggered() { return Join<Row>({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 0), B(0x0A00, 2), B(0xEC00, 1)}}); }
// Out of it: the flush, free-running acquisition, 0xEC00 = 0.
Rows BoardFree() { return Join<Row>({kFlush, {B(0x0A00, 0xFFFF), B(0xEC00, 0)}}); }

// The start-up: 8 bits, list A (39 pairs, 33 not known), 5 ms, list B (47,
// 43 not known), 5 ms, list C, 0x2000 = 0, list D, the full window
// (397,312 bytes a slot, 1287 slots, 0x3000 and 512), the hold let go, the
// sensor's two starts 5 and 25 ms apart, acquisition and the stream on.
Rows StartUp() {
  return Join<Row>({{B(0x0200, 0),
                     S(0x3011, 0x00),
                     S(0x301B, 0x00),
                     S(0x3037, 0x08),
                     kUnknown,
                     S(0x33B4, 0xFE),
                     S(0x33B5, 0x06),
                     S(0x33B9, 0x00),
                     kList,
                     P(5),
                     S(0x310C, 0x01),
                     S(0x33BE, 0x21),
                     kUnknown,
                     S(0x33D9, 0x0C),
                     S(0x33DA, 0x06),
                     kList,
                     P(5),
                     S(0x3007, 1),
                     S(0x3004, 0),
                     S(0x3059, 2),
                     S(0x3066, 6),
                     S(0x301B, 0x1E),
                     S(0x3015, 0),
                     S(0x3016, 0),
                     S(0x3018, 0),
                     kList,
                     B(0x2000, 0),
                     S(0x300D, 5),
                     S(0x3059, 0x11),
                     S(0x300E, 0),
                     S(0x300F, 2),
                     S(0x3010, 0),
                     S(0x3101, 0x30),
                     kList},
                    Window(768, 512, 0, 0),
                    {S(0x3007, 0), S(0x3000, 6), P(5), S(0x3000, 0), P(25), B(0x0A00, 0xFFFF), B(0xEE00, 1)}});
}

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyListsAndPairs};
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {Lists(kRow, {Open(), Size(0)}, {{"video", {Start(0)}, StartUp(), Match::FromFirst}}),
      // In a trigger mode the board is armed at the end, the stored source
      // written again, 5 ms, the flush.
      Lists(kRow, {Open(), Size(0), TriggerModeStored(1)},
            {{"triggered", {Start(0)},
              Join<Row>({{B(0x0A00, 0xFFFF), B(0xEE00, 1)}, BoardTriggered(), {B(0xEC01, 5), P(5)}, kFlush}),
              Match::Within}}),
      // A failed acquisition write ends the start-up before the stream.
      Lists(kRow, {Open(), Size(0)},
            {{"acquisition fails", {FailWrites(0x0A00, 1), Returns(kFailed, Start(0))}, {S(0x3000, 0)},
              Match::Ending}}),
      // The stop: the sensor's standby alone, 10 ms.
      Lists(kRow, Started(), {{"standby", {Stop()}, {S(0x3009, 1)}, Match::Within}}),
      // The open found chip 0x178B and read the version word from 0xFEFF.
      Lists(kRow, {Open()}, {{"version", {ReadFpgaVersion(0x0102)}, {}}})}},
    {kSuite, "Exposure",
     {Lists(kRow, Started(),
            {{"1000 us", {ExpoTime(1000)}, k1000us},
             // E = 459, N = trunc(456 / 420) = 1: SHS 2127.
             {"17 us", {ExpoTime(17)}, Exposure(2127, 2128, 459, 893760)},
             // E = 1,620,000,000, N = 3,857,142: the frame N + 8 =
             // 3,857,150 (58, 56,062), SHS 8.
             {"60 s", {ExpoTime(60000000)}, Exposure(8, 3857150, 1620000000, 893760)},
             // A burst of 10 goes into the burst time at once: 420 x (10 x
             // 2128 + 2128) = 9,831,360 (0, 150, 960).
             {"burst of 10", {ExpoTime(1000), Clear(), BurstCounter(10)},
              Join<Row>({{B(0xEC03, 10)}, Exposure(2064, 2128, 27000, 9831360)})},
             // None is no count: nothing written.
             {"burst of 0", {Returns(kInvalid, BurstCounter(0))}, {}},
             // trunc((20 log10(g x 0.0142) - 3) x 10).
             {"gain 100", {ExpoGain(100)}, Gain(0)},
             {"gain 1000", {ExpoGain(1000)}, Gain(200)},
             {"gain 5000", {ExpoGain(5000)}, Gain(340)},
             {"no sequencer", {Returns(kNotImpl, SequencerMode(1))}, {}},
             {"no thermometer", {Temperature(int64_t{1} << 32 | 0x80004001u)}, {}},
             // Reload offered, and 0x20000 for the controller level 56 the
             // simulated board answers; the row has no bit 56.
             {"caps", {Caps(0x20001)}, {}}})}},
    {kSuite, "Bandwidth",
     {Lists(kRow, Started(),
            {{"100 %", {Bandwidth(100, 0)}, BandwidthRows(768, 512, 420)},
             // 420 x 100 / 33 = 1272.
             {"33 %", {Bandwidth(33, 0)}, BandwidthRows(768, 512, 1272)},
             // 270,000,000 / (2128 x 420) = 302; 270,000,000 / (420 x
             // 131,070) + 1 = 5.
             {"rates", {Bandwidth(100, 0), MaxFrameRate(302), MinFrameRate(5)}, BandwidthRows(768, 512, 420)},
             // 16 bits: the memory held, the FIFO reset, the sample width,
             // then the bandwidth at the same line (790,528 bytes a slot,
             // 646 slots, 0x2001 and 1024).
             {"16 bits", {Option(NX_OPTION_PIXEL_FORMAT, k16), HighBitDepth(1)},
              Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 1)}, BandwidthRows(768, 512, 420, true)}),
              Match::Within}}),
      // USB 2.0: 632; 270,000,000 / (2128 x 632) = 200, the slowest 3 + 1.
      Lists(kRowUsb2, {Open(), Size(0), Start(0), Bandwidth(100, 0)},
            {{"100 %", {Bandwidth(100, 0), MaxFrameRate(200), MinFrameRate(4)}, BandwidthRows(768, 512, 632)},
             {"1 %", {Bandwidth(1, 0)}, BandwidthRows(768, 512, 63200)}})}},
    {kSuite, "Windows",
     {Lists(kRow, Started(),
            {// The sensor counts columns from the other edge: 256 x 32 at
             // column 768 - 256 = 512; the shortest frame 208, so
             // 270,000,000 / (208 x 420) = 3090.
             {"smallest", {WriteRoi(0, 0, 256, 32), MaxFrameRate(3090)},
              Join<Row>({Window(256, 32, 512, 0), BandwidthRows(256, 32, 420)}), Match::Leading},
             {"region", {WriteRoi(16, 8, 336, 108)},
              Join<Row>({Window(320, 100, 432, 8), BandwidthRows(320, 100, 420)}), Match::Leading},
             {"whole", {WriteRoi(0, 0, 0, 0)},
              Join<Row>({Window(768, 512, 0, 0), BandwidthRows(768, 512, 420)}), Match::Leading}})}},
    {kSuite, "Triggers",
     {Lists(kRow, Started(),
            {// The stream stopped, 10 ms, the board triggered, the software
             // source, the flush, restarted.
             {"software", {TriggerMode(1)},
              Join<Row>({{I(0), P(10)}, BoardTriggered(), {B(0xEC01, 5)}, kFlush, {I(3), P(10)}})},
             // A burst of 3 takes the count, the exposure again (burst time
             // 420 x (3 x 2128 + 2128) = 3,575,040) and one pulse.
             {"burst", {Trigger(3)},
              Join<Row>({{B(0xEC03, 3)}, Exposure(2064, 2128, 27000, 3575040),
                         {D(0xEC0A, 0), D(0xEC0A, 1), D(0xEC0A, 0), kList}})},
             // 0: free-running, 1 ms, triggered again, 1 ms, the flush.
             {"re-arm", {Trigger(0)},
              Join<Row>({{I(0), P(10)}, BoardFree(), {P(1)}, BoardTriggered(), {P(1)}, kFlush, {I(3), P(10)}})},
             // A failure inside the re-arm still restarts the stream and is
             // the result: 0xEC00 = 0 refused.
             {"re-arm fails", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({{I(0), P(10)}, kFlush, {B(0x0A00, 0xFFFF), I(3), P(10)}})},
             {"cancel", {Trigger(0xFFFF)}, BoardFree()},
             // External: the board triggered (no mixed register).
             {"external", {TriggerMode(2)},
              Join<Row>({{I(0), P(10)}, BoardTriggered(), kFlush, {I(3), P(10)}})},
             {"video", {TriggerMode(0)}, Join<Row>({{I(0), P(10)}, BoardFree(), kFlush, {I(3), P(10)}})},
             // The stream start has nothing left to do.
             {"stream start", {Returns(1, StartStep())}, {}}})}},
});
// clang-format on

// The region rule: all zero is the whole frame; a region grows to 256 x 32
// at least, toward the side with more room (multiples of 16 across, 4 down).
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kRow, 0, {0, 0, 0, 0}, {0, 0, 768, 512}},
      {kRow, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
      {kRow, 0, {700, 500, 768, 512}, {512, 480, 768, 512}}}},
});

}  // namespace itcmos00390kmb_writes_test
}  // namespace vantrel::test::cases
