// The frame-memory board's 1280 x 1024 camera's writes read from its
// documentation, apart from the model's code: on a started camera of
// MTR3CMOS01310KMB's USB 3 row with 8-bit samples (h = 0), video mode, the
// full resolution, speed 3 (a fast link: L = 1580), unless a case says
// otherwise. The default 10,000 us is trunc(10000 x 50 / 1580 + 0.5) = 316
// lines. 'B' a board register however it came (single write, register
// table or pair list), 'L' the end of a pair list, 'R' the FIFO reset, 'I' a
// step of the stream's legacy initialisation, 'V' the sensor interface's
// start request, 'P' a pause.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace board_1280_writes_test {

constexpr uint16_t kRow = 0x132D, kRowUsb2 = 0x132E;
const char kSuite[] = "Board1280Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);  // a refused write

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + reg), value); }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kFifoReset = {'R', 0, 0};
constexpr Row kVenReq91 = {'V', 0x0101, 0x0683};
// The thermometer read, low byte first (two transfers a read).
const Rows kThermometer = {{'Q', 0x0988, 0}, {'Q', 0x0988, 0}, {'Q', 0x0989, 0}, {'Q', 0x0989, 0}};
constexpr Row Legacy(uint16_t step) { return {'I', 0, step}; }
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k16 = NX_PIXELFORMAT_RAW16;

// Exposure with shutter s and frame length v: one pair list of six.
Rows Expo(uint32_t s, uint32_t v) {
  return {S(0x00B, s & 0xFF),
          S(0x00C, (s >> 8) & 0xFF),
          S(0x00D, (s >> 16) & 0xFF),
          S(0x00E, (s >> 24) & 0x0F),
          B(0x4000, v >> 16),
          B(0x6000, v & 0xFFFF),
          kList};
}
// The sequencer's entry 0 the camera object re-applies after an exposure:
// frame base H + 30, the same lines.
Rows SeqExpo(uint32_t s, uint32_t v) {
  return {B(0xEC52, 0), B(0xEC38, s >> 16), B(0xEC39, s & 0xFFFF), B(0xEC43, v & 0xFFFF), B(0xEC44, v >> 16)};
}
// 316 lines in the full frame: F = 1024 + 0 + 31 = 1055, S = 1055 - 316 =
// 739; the sequencer's F = 1054, S = 738.
const Rows kTime = Join<Row>({Expo(739, 1055), SeqExpo(738, 1054)});
// Gain 100 %: d = lround(50 x 0.04) = 2: A = 4, B = 2; the sequencer's
// (2 << 8) + 4.
const Rows kGain100 = {S(0x11F, 4), S(0x120, 2), kList};
const Rows kGain = Join<Row>({kGain100, {B(0xEC52, 0), B(0xEC40, 0x0204)}});
const Rows kBoth = Join<Row>({kTime, kGain});
// The frame memory flushed: held, the FIFO reset, released.
const Rows kFlush = {B(0xE800, 1), P(1), kFifoReset, P(30), B(0xE800, 0), P(1)};

// The frame memory of a w x h window of `bytes` per sample: Z = B + 4104,
// D = 512,000,000 / Z - 1 slots, all slots' bytes in two halves; packets of
// 512 bytes, Q = (B + 64) / 512, the rest ((B + 64) mod 512) / 8.
Rows Memory(uint32_t w, uint32_t h, uint32_t bytes, bool realtime = false) {
  const uint32_t b = w * h * bytes, z = b + 4104, d = 512000000 / z - 1, all = d * z;
  const uint32_t q = (b + 64) / 512, r = ((b + 64) % 512) / 8;
  return {B(0x5000, realtime ? 0 : d), B(0x5200, z & 0xFFF8), B(0x5400, z >> 16),    B(0x5600, all & 0xFFFF),
          B(0x5800, all >> 16),        B(0x5A00, r),          B(0x5C00, q & 0xFFFF), B(0x5E00, q >> 16)};
}

// The window table of the full resolution (w x h from x, y).
Rows FullWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0xA800, 0x0B),
          B(0xA400, h),
          B(0xA600, (x >> 2) + 4),
          B(0xA200, w >> 2),
          B(0x6200, h + 10),
          S(0x016, y + 18),
          S(0x017, ((y + 18) >> 8) + ((h + 4) << 3)),
          S(0x018, (h + 4) >> 5)};
}
// The same in the binned resolution.
Rows BinnedWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0xA800, 0x06),
          B(0xA400, h),
          B(0xA600, (x >> 2) + 2),
          B(0xA200, w >> 2),
          B(0x6200, (h + 5) * 2),
          S(0x016, (y + 9) * 2),
          S(0x017, ((2 * y + 18) >> 8) + ((h + 2) << 4)),
          S(0x018, (2 * h + 4) >> 5)};
}

// The start-up's known rows in one pair list (the rest never sent).
const Rows kStartList = {S(0x000, 0x12), S(0x016, 0x12), S(0x017, 0x20), S(0x11F, 0x02),
                         S(0x120, 0x02), S(0x121, 0x0F), S(0x122, 0x0F), kList};
// After the window: the readout, the conversion gain, the list, then the
// sensor run and the gate opened, the interface and the stream.
Rows StartTail(uint32_t res) {
  return Join<Row>({{B(0x8200, res), B(0x8400, 0), B(0xAE00, 0)},
                    kStartList,
                    {P(3), S(0x000, 0x10), B(0x2000, 1), B(0x0A00, 0xFFFF), kVenReq91, B(0xEE00, 1)}});
}

// The stream restart: 100 us (N = trunc(100 x 50 / 1580 + 0.5) = 3, S =
// 1052 of 1055), the gate stopped, one frame, the flush.
const Rows kShort = Expo(1052, 1055);
const Rows kRestart = Join<Row>({kShort, {B(0x0A00, 0), B(0x0A00, 1)}, kFlush});

// The line length each row's speed writes last, on a camera of its own.
struct LineRow {
  uint16_t product;
  int64_t res, format, level;
  uint16_t line;
};
std::vector<Camera> Lines(std::initializer_list<LineRow> rows) {
  std::vector<Camera> out;
  for (const LineRow& r : rows)
    out.push_back({r.product,
                   {Open(), Size(r.res), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(r.res)},
                   {{"line length", {SetSpeed(r.level)}, {B(0x8000, r.line)}, Match::Last}},
                   Reader::Lists});
  return out;
}
std::vector<Step> Started8(int64_t res) { return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, k8), Start(res)}; }

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUps",
     {// The full frame at 8 bits: the window, then the speed again (memory, L = 1580, exposure).
      {kRow, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
       {{"start-up", {Start(0)},
         Join<Row>({{B(0x0200, 0)}, FullWindow(1280, 1024, 0, 0), Memory(1280, 1024, 1), {B(0x8000, 1580)}, kTime,
                    kFlush, StartTail(0)}),
         Match::Within}}, Reader::Lists},
      // 640 x 512 binned at 16 bits: V = 1024 sensor rows, L = 1580 whatever the link.
      {kRowUsb2, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k16)},
       {{"start-up", {Start(1)},
         Join<Row>({{B(0x0200, 1)}, BinnedWindow(640, 512, 0, 0), Memory(640, 512, 2), {B(0x8000, 1580)},
                    // 316 lines: F = 1055, S = 739; the sequencer's F = 512 + 30 = 542, S = 226.
                    Expo(739, 1055), SeqExpo(226, 542), kFlush, StartTail(1)}),
         Match::Within}}, Reader::Lists}}},
    {kSuite, "Windows",
     {// 256 x 100 from (64, 40): V = 100, F = 100 + (1024 - 100) mod 3 + 31 = 131, S = 131 - 316 < 0:
      // N >= F - 2, so VMAX = 318, S = 0; the sequencer's F = 130 likewise.
      {kRow, Started8(0),
       {{"window", {WriteRoi(64, 40, 320, 140)},
         Join<Row>({FullWindow(256, 100, 64, 40), Memory(256, 100, 1), {B(0x8000, 1580)}, Expo(0, 318),
                    SeqExpo(0, 318), kFlush}),
         Match::Within}}, Reader::Lists},
      // 320 x 256 binned: V = 512, F = 512 + 512 mod 3 + 31 = 545, S = 545 - 316 = 229.
      {kRow, Started8(1),
       {{"window", {WriteRoi(0, 0, 320, 256)},
         Join<Row>({BinnedWindow(320, 256, 0, 0), Memory(320, 256, 1), {B(0x8000, 1580)}, Expo(229, 545),
                    SeqExpo(0, 318), kFlush}),
         Match::Within}}, Reader::Lists},
      // All zero: the whole full frame at 16 bits, D = 194 slots, Q = 5120, R = 8.
      {kRow, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k16), Start(0)},
       {{"whole frame", {WriteRoi(0, 0, 0, 0)},
         Join<Row>({FullWindow(1280, 1024, 0, 0),
                    {B(0x5000, 194), B(0x5200, (2621440 + 4104) & 0xFFF8), B(0x5400, (2621440 + 4104) >> 16),
                     B(0x5600, (194u * (2621440 + 4104)) & 0xFFFF), B(0x5800, (194u * (2621440 + 4104)) >> 16),
                     B(0x5A00, 8), B(0x5C00, 5120), B(0x5E00, 0)}}),
         Match::Within}}, Reader::Lists}}},
    {kSuite, "Settings",
     {{kRow, Started8(0),
       {{"exposure 10 ms", {ExpoTime(10000)}, Expo(739, 1055)},
        // N = trunc(1000000 x 50 / 1580 + 0.5) = 31646 >= 1053: VMAX = N + 2, S = 0.
        {"exposure 1 s", {ExpoTime(1000000)}, Expo(0, 31648)},
        // 0xFFFFFFFF us: N = 135,916,687 lines, VMAX = N + 2 within 28 bits.
        {"longest exposure", {ExpoTime(0xFFFFFFFF)}, Expo(0, 135916687 + 2)},
        {"gain 100", {ExpoGain(100)}, kGain100},
        // d = lround(1550 x 0.04) = 62: A = 62, B = 15.
        {"gain 1600", {ExpoGain(1600)}, {S(0x11F, 62), S(0x120, 15), kList}},
        // d = lround(100 x 0.04) = 4.
        {"gain 150", {ExpoGain(150)}, {S(0x11F, 4), S(0x120, 4), kList}},
        // HDR: always 40 and 4; the conversion gain re-applies the gain alone.
        {"hdr", {Option(NX_OPTION_CG, 2)}, Join<Row>({{B(0xAE00, 2), S(0x11F, 40), S(0x120, 4), kList},
                                                       {B(0xEC52, 0), B(0xEC40, (4 << 8) + 40)}}),
         Match::Within},
        {"hdr gain 1600", {ExpoGain(1600)}, {S(0x11F, 40), S(0x120, 4), kList}},
        {"low conversion gain", {Option(NX_OPTION_CG, 0)}, Join<Row>({{B(0xAE00, 0)}, kGain}), Match::Within},
        // 10 ms at L = 1580: 316 lines of a 1054-line sequencer frame.
        {"sequencer exposure", {SequencerExpoTime(3, 10000)},
         {B(0xEC52, 3), B(0xEC38, 0), B(0xEC39, 738), B(0xEC43, 1054), B(0xEC44, 0)}},
        // 1 s: 31646 lines, VMAX = 31648, S = 0.
        {"sequencer long exposure", {SequencerExpoTime(1, 1000000)},
         {B(0xEC52, 1), B(0xEC38, 0), B(0xEC39, 0), B(0xEC43, 31648), B(0xEC44, 0)}},
        {"sequencer gain 1600", {SequencerGain(2, 1600)}, {B(0xEC52, 2), B(0xEC40, (15 << 8) + 62)}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"sequencer off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kBoth})},
        // 100 / 3 = 33.
        {"sharpen", {Sharpen(100)}, {B(0x4200, 33)}},
        {"flush", {DdrFlush()}, kFlush},
        {"reset in video mode", {ResetTrigger()}, {B(0xE400, 0)}},
        {"caps", {Caps(0x3000002B)}, {}},
        // (0x0400 x 0.3213 - 287.09) x 10 = 419.2; 0x0334: -236.2, truncated towards 0.
        {"temperature", {SetRegister(0x0988, 0x00), SetRegister(0x0989, 0x04), Temperature(419)}, kThermometer},
        {"temperature below 0", {SetRegister(0x0988, 0x34), SetRegister(0x0989, 0x03), Temperature(-236)},
         kThermometer},
        {"real time", {Realtime(1)}, {B(0x5000, 0)}},
        // The slot count kept through real-time mode is written back.
        {"real time off", {Realtime(0)}, {B(0x5000, 512000000 / (1280 * 1024 + 4104) - 1)}},
        {"stop", {Stop()}, {B(0x0A00, 0)}}},
       Reader::Lists},
      // In real-time mode a new layout writes no slots but keeps their count.
      {kRow, Join<Step>({Started8(0), {Realtime(1)}}),
       {{"real time window", {WriteRoi(0, 0, 0, 0)}, Memory(1280, 1024, 1, true), Match::Within},
        {"real time off", {Realtime(0)}, {B(0x5000, 512000000 / (1280 * 1024 + 4104) - 1)}}},
       Reader::Lists},
      // The bit depth with the memory held: the speed again at 16 bits.
      {kRow, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k16), Start(0)},
       {{"16 bits", {HighBitDepth(1)},
         Join<Row>({{B(0xE800, 1), B(0x0200, 1)}, Memory(1280, 1024, 2), {B(0x8000, 1580)}, kTime,
                    {P(1), B(0xE800, 0)}}),
         Match::Within}}, Reader::Lists}}},
    {kSuite, "Triggers",
     {{kRow, Started8(0),
       {{"software", {TriggerMode(1)},
         Join<Row>({{Legacy(0), P(10)}, kRestart, kBoth, {P(50), Legacy(3)}})},
        {"reset in trigger mode", {ResetTrigger()}, {B(0xE400, 0), B(0xE400, 1)}},
        {"burst", {Trigger(5)}, {B(0x0A00, 0), B(0x0A00, 5)}},
        {"free run", {Trigger(0xFFFF)}, Join<Row>({kFlush, {B(0x0A00, 0xFFFF)}})},
        {"re-arm", {Trigger(0)},
         Join<Row>({{Legacy(0), P(10)}, kRestart, kBoth, kFlush, {Legacy(3), P(10)}})},
        // A refused gate does not end the re-arm: every step runs, the
        // stream starts again and the failure is the result.
        {"re-arm, gate refused", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))},
         Join<Row>({{Legacy(0), P(10)}, kShort, {B(0x0A00, 1)}, kFlush, kBoth, kFlush, {Legacy(3), P(10)}})},
        // A refused shut ends a burst before its count.
        {"burst, gate refused", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(5))}, {}},
        // A refused flush leaves the gate shut.
        {"free run, flush refused", {FailWrites(0xE800, 1), Returns(kFailed, Trigger(0xFFFF))}, {}},
        {"start step in trigger mode", {StartStep()},
         Join<Row>({kRestart, kBoth, {B(0x0A00, 1)}, kShort, {P(50)}, kFlush})},
        {"video", {TriggerMode(0)},
         Join<Row>({{Legacy(0), P(10)}, kFlush, {B(0x0A00, 0xFFFF), B(0xEC50, 0)}, kBoth, {P(50), Legacy(3)}})},
        {"start step in video mode", {StartStep()}, kFlush}},
       Reader::Lists}}},
    {kSuite, "LineLengths",
     // A fast link or the binned resolution: one column; USB 2.0 at full resolution by sample width.
     Lines({{kRow, 0, k8, 0, 4740}, {kRow, 0, k16, 1, 2370}, {kRow, 1, k8, 2, 1896}, {kRowUsb2, 1, k16, 3, 1580},
            {kRowUsb2, 0, k8, 0, 7900}, {kRowUsb2, 0, k8, 2, 2634}, {kRowUsb2, 0, k16, 1, 7900},
            {kRowUsb2, 0, k16, 3, 3872}})},
});
// clang-format on

}  // namespace board_1280_writes_test
}  // namespace vantrel::test::cases
