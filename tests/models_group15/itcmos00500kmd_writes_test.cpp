// ITCMOS00500KMD's writes read from its documentation, apart from the
// model's code: 'B' a board register written alone or as a pair of a list
// (a sensor register R = v through the bridge is board 0x1000 | R >> 8 =
// (R & 0xFF) << 8 | v), 'K' the end of a pair list, 'L' a step of the
// legacy initialisation, 'R' the FIFO reset, 'P' a wait. The board's FPGA
// version word picks the sensor's clock: 74.25 MHz below 0x0200 (boards of
// 0x0102 here), 18.5625 MHz from it on. On a started camera of the USB 3
// row, 8-bit samples, video mode, at 100 % bandwidth and the precise rate
// 10 frames a second, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos00500kmd_writes_test {

constexpr uint16_t kKmd = 0x1382, kKmdUsb2 = 0x1383;
constexpr uint16_t kEarlier = 0x0102, kLater = 0x0200;  // either side of version 512
const char kSuite[] = "Itcmos00500kmdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
// Sensor register `reg` = `value` through the bridge.
constexpr Row S(uint16_t reg, uint32_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | (value & 0xFF))};
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L(uint16_t step) { return {'L', 0, step}; }
constexpr Row kList = {'K', 0, 0};
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

std::vector<Step> StartedAt(int64_t rate) {
  return {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, rate)};
}
std::vector<Step> Started10() { return StartedAt(100); }
std::vector<Step> Started12() {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0), Bandwidth(100, 0)};
}
Camera At(uint16_t version, Camera c) { return OnBoard(version, std::move(c)); }

// The frame memory of w x h frames of `bytes` a pixel: B = w x h x bytes +
// 4096 a slot, N = 512,000,000 / B - 1 slots, N x B in all, one list; then
// the row's packets, r = (row bytes / 16) mod 64 and q = row bytes / 1024:
// 0x5C00 = r << 8 | q, 0x5E00 = h x (q + 1 when r is not 0).
Rows FrameMemory(uint32_t w, uint32_t h, uint32_t bytes = 1) {
  const uint32_t slot = w * h * bytes + 4096, n = 512000000 / slot - 1, all = n * slot;
  const uint32_t row = w * bytes, r = (row / 16) % 64, q = row / 1024;
  return {B(0xB600, n),          B(0xB800, slot & 0xFFF8),
          B(0xBA00, slot >> 16), B(0xBC00, all & 0xFFFF),
          B(0xBE00, all >> 16),  kList,
          B(0x5C00, r << 8 | q), B(0x5E00, h * (r ? q + 1 : q))};
}

// The window of w x h, c from the right edge, d from the top: the window
// mode 03:04 = 3, the sensor's crop w + 12 by R = ((h + 20) & 0xFFF0) + 16,
// the board's w / 4 by h at 2 and 30; then the frame memory and the flush.
Rows Window(uint32_t w, uint32_t h, uint32_t c, uint32_t d, uint32_t bytes = 1) {
  const uint32_t cw = w + 12, ch = ((h + 20) & 0xFFF0) + 16;
  return Join<Row>(
      {{S(0x0304, 0x03), S(0x0320, c & 0xFF), S(0x0321, (c >> 8) & 0x1F), S(0x0322, d & 0xFF),
        S(0x0323, (d >> 8) & 0x0F), S(0x0324, cw & 0xFF), S(0x0325, (cw >> 8) & 0x1F), S(0x0326, ch & 0xFF),
        S(0x0327, (ch >> 8) & 0x0F), B(0xA200, w / 4), B(0xA400, h), B(0xA600, 2), B(0xA800, 30), kList},
       FrameMemory(w, h, bytes),
       kFlush});
}

// The line length L under the hold 02:34: 02:D8 its low byte, 02:D9 its high.
Rows Line(uint32_t line) {
  return {S(0x0234, 1), S(0x02D8, line & 0xFF), S(0x02D9, (line >> 8) & 0xFF), S(0x0234, 0), kList};
}
// What a bandwidth step sends for the whole window: its frame memory, the line.
Rows WholeLine(uint32_t line, uint32_t bytes = 1) { return Join<Row>({FrameMemory(800, 620, bytes), Line(line)}); }

// One exposure: under the hold SHS (04:40) and VMAX (02:D4), three bytes
// each, then the board's ticks E = (t - 5) x 50, the fixed part's 5 x 50 =
// 250 ticks and the read-out F = trunc(L x 50 x (620 + 60) / C).
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t f) {
  return {S(0x0234, 1),          S(0x0440, shs),
          S(0x0441, shs >> 8),   S(0x0442, shs >> 16),
          S(0x02D4, vmax),       S(0x02D5, vmax >> 8),
          S(0x02D6, vmax >> 16), S(0x0234, 0),
          B(0xEC05, e >> 16),    B(0xEC06, e),
          B(0xEC26, 250),        B(0xEC24, f >> 16),
          B(0xEC25, f),          kList};
}

// The gain code C = trunc(200 x log10(g / 100)) under the hold: 07:14 its
// low byte, 07:15 its bit 8.
Rows Gain(uint32_t code) {
  return {S(0x0234, 1), S(0x0714, code & 0xFF), S(0x0715, (code >> 8) & 1), S(0x0234, 0), kList};
}

// The sensor's trigger switch m: standby, 02:0C = 1, under the hold 06:00 =
// m and 04:30 = 0x61 + 2m, running, as one list; 10 ms; 02:0C = 0 alone;
// the board's 0xEC00 = m.
Rows SensorTrigger(uint16_t m) {
  return {S(0x0200, 1), S(0x020C, 1), S(0x0234, 1), S(0x0600, m), S(0x0430, 0x61 + 2 * m), S(0x0234, 0), S(0x0200, 0),
          kList,        P(10),        S(0x020C, 0), B(0xEC00, m)};
}

// The start-up: the set-up program's known pairs (110 in all: its first
// three, its last two), 5 ms; the page-4 clocks, 10 ms; the bit depth; the
// 14 settings; the held list (02:3C = 8, 02:E2 and 02:E3 = 0x10); the whole
// window; out of standby, 25 ms, 02:0C = 0.
Rows StartUpRows(uint16_t depth) {
  return Join<Row>({{S(0x0210, 0x81), S(0x0211, 0x0E), S(0x0212, 0x20), S(0x18DD, 0x00), S(0x1928, 0x00), kList, P(5)},
                    {S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50), S(0x0425, 0x16), kList, P(10)},
                    {B(0x0200, depth)},
                    {S(0x02DC, 0x01), S(0x0404, 0x02), S(0x0426, 0xA3), S(0x0430, 0x61), S(0x0431, 0x00),
                     S(0x063C, 0xC0), S(0x0644, 0x03), S(0x0645, 0x04), S(0x0702, 0x08), S(0x07C0, 0x00),
                     S(0x07C1, 0x00), S(0x0720, 0x1F), S(0x0740, 0x00), S(0x0710, 0x01), kList},
                    {S(0x0234, 1), S(0x023C, 0x08), S(0x02E2, 0x10), S(0x02E3, 0x10), S(0x0234, 0), kList},
                    Window(800, 620, 0, 0, depth + 1),
                    {S(0x0200, 0), P(25), S(0x020C, 0)}});
}

Camera StartUpPairs(uint16_t product, Rows rows, std::vector<Step> setup = {Open(), Size(0)}) {
  Camera c = StartUp(product, std::move(rows), 0, false);
  c.setup = std::move(setup);
  c.reader = Reader::Pairs;
  return c;
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {// The whole frame 800 x 620: crop 812 x 656; 496,000 + 4096 bytes a
      // slot, 1022 slots; r = 50, q = 0: 0x3200 and 620 packets.
      StartUpPairs(kKmd, StartUpRows(0)),
      // At 12 bits the bit depth is 1 (992,000 + 4096 bytes, 513 slots;
      // r = 36, q = 1: 0x2401, 1240 packets), the same on the later board.
      At(kLater, StartUpPairs(kKmd, StartUpRows(1),
                              {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}))}},
    {kSuite, "ExposureByClock",
     {// 74.25 MHz, line 1300: VMAX = 742,500,000 / (100 x 1300) = 5711;
      // F = trunc(1300 x 50 x 680 / 74.25) = 595,286.
      At(kEarlier, {kKmd, Started10(),
       {// 2000 us: E = 1995 x 50 = 99,750; lines = floor(1995 x 74.25 /
        // 1300 + 0.5) = 114 < 5711 - 16: SHS = 5597.
        {"2000 us", {ExpoTime(2000)}, Exposure(5597, 5711, 99750, 595286)},
        // 15 s: lines = floor(14,999,995 x 74.25 / 1300 + 0.5) = 856,730
        // stretches the frame: SHS = 16, VMAX = 856,746.
        {"15 s", {ExpoTime(15000000)}, Exposure(16, 856746, 749999750, 595286)}},
       Reader::Pairs}),
      // 18.5625 MHz, line 330: VMAX = 185,625,000 / (100 x 330) = 5625;
      // F = trunc(330 x 50 x 680 / 18.5625) = 604,444.
      At(kLater, {kKmd, Started10(),
       {// 2000 us: lines = floor(1995 x 18.5625 / 330 + 0.5) = 112: SHS = 5513.
        {"2000 us", {ExpoTime(2000)}, Exposure(5513, 5625, 99750, 604444)},
        // 15 s: lines = 843,750: SHS = 16, VMAX = 843,766.
        {"15 s", {ExpoTime(15000000)}, Exposure(16, 843766, 749999750, 604444)}},
       Reader::Pairs})}},
    {kSuite, "BandwidthByClock",
     {// The shortest frame 620 + 94 = 714 lines; L = base x 100 / p, an odd
      // one raised by one, at most 0xFFFE.
      At(kEarlier, {kKmd, Started10(),
       {// 74.25 MHz on the fast link: base 1300; 742,500,000 / (714 x 1300) = 799.
        {"100 %", {Bandwidth(100, 0), MaxFrameRate(799)}, WholeLine(1300)},
        // 130,000 is above 0xFFFE.
        {"1 %", {Bandwidth(1, 0)}, WholeLine(0xFFFE)},
        // 742,500,000 / (1300 x 0xFFFFFE) + 1.
        {"minimum rate", {MinFrameRate(1)}, {}}},
       Reader::Pairs}),
      At(kEarlier, {kKmdUsb2, Started10(),
       {// USB 2.0: base 5194; 742,500,000 / (714 x 5194) = 200; 1 %: 0xFFFE.
        {"100 %", {Bandwidth(100, 0), MaxFrameRate(200)}, WholeLine(5194)},
        {"1 %", {Bandwidth(1, 0)}, WholeLine(0xFFFE)}},
       Reader::Pairs}),
      At(kLater, {kKmd, Started10(),
       {// 18.5625 MHz on the fast link: base 330; 185,625,000 / (714 x 330) = 787.
        {"100 %", {Bandwidth(100, 0), MaxFrameRate(787)}, WholeLine(330)},
        {"1 %", {Bandwidth(1, 0)}, WholeLine(33000)},
        // 33,000 / 8 = 4125, odd: 4126.
        {"8 %", {Bandwidth(8, 0)}, WholeLine(4126)},
        {"minimum rate", {MinFrameRate(1)}, {}}},
       Reader::Pairs}),
      At(kLater, {kKmdUsb2, Started12(),
       {// USB 2.0 from version 512: base 1300 at either width; 185,625,000 /
        // (714 x 1300) = 199.
        {"100 % at 12 bits", {Bandwidth(100, 0), MaxFrameRate(199)}, WholeLine(1300, 2)}},
       Reader::Pairs})}},
    {kSuite, "GainAndSequencer",
     {{kKmd, Started10(),
       {// 5000 %: code 339 (0x153): 07:14 = 0x53, 07:15 = 1.
        {"5000 %", {ExpoGain(5000)}, Gain(339)},
        {"100 %", {ExpoGain(100)}, Gain(0)},
        // The sequencer: 200 % gives trunc(200 x log10(2)) + 1 = 61; 2000 us
        // gives (2000 - 5) x 50 = 99,750 = 0x1_85A6 ticks.
        {"sequencer gain", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC40, 61), kList}},
        {"sequencer time", {SequencerExpoTime(2, 2000)}, {B(0xEC52, 2), B(0xEC41, 1), B(0xEC42, 0x85A6), kList}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}},
       Reader::Pairs}}},
    {kSuite, "Windows",
     {{kKmd, Started10(),
       {// 256 x 32 at the left edge: the sensor's start 800 - 256 = 544
        // from the right (crop 268 x 64; 8192 + 4096 bytes, 41,665 slots).
        {"left edge", {WriteRoi(0, 0, 256, 32)},
         Join<Row>({Window(256, 32, 544, 0), FrameMemory(256, 32), Line(1300)}), Match::Leading},
        {"whole", {WriteRoi(0, 0, 0, 0)},
         Join<Row>({Window(800, 620, 0, 0), FrameMemory(800, 620), Line(1300)}), Match::Leading}},
       Reader::Pairs}}},
    {kSuite, "TriggerModes",
     {At(kLater, {kKmd, Started10(),
       {// The stream halted (step 0), 10 ms, the sensor into trigger mode,
        // the software source, the flush, resumed (step 3), 10 ms.
        {"software", {TriggerMode(1)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {L(3), P(10)}})},
        // A burst of 3 released at once by one pulse list.
        {"burst", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        // 0: out of trigger mode, 1 ms, back in, 1 ms, the flush, resumed.
        {"re-arm", {Trigger(0)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {L(3), P(10)}})},
        // A step that fails between halt and resume: the stream is still
        // resumed and the re-arm returns the first failure.
        {"re-arm fails", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
         {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), L(3)}, Match::Ending},
        {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
        {"external", {TriggerMode(2)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(1), {B(0xEC29, 0)}, kFlush, {L(3), P(10)}})},
        {"video", {TriggerMode(0)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}), Match::Leading}},
       Reader::Pairs})}},
    {kSuite, "StartStep",
     {// Video: the stream on, the flush, whose result is the step's.
      {kKmd, Started10(), {{"video", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}}, Reader::Pairs},
      // Trigger mode on the later board: the sensor in, the software source
      // unstored, a 100 us exposure (lines 5: SHS = 5620), the pulse as
      // three single writes, then exposure and gain again.
      At(kLater, {kKmd, Join<Step>({Started10(), {TriggerModeStored(1)}}),
       {{"triggered", {StartStep()},
         Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}, Exposure(5620, 5625, 4750, 604444),
                    {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}}), Match::Leading}},
       Reader::Pairs}),
      // A failed stream write is not the step's result: the flush's is.
      {kKmd, Started10(),
       {{"failed stream", {FailWrites(0xEE00, 1), StartStep()}, {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0)},
         Match::Ending}},
       Reader::Pairs}}},
    {kSuite, "StopAndServices",
     {{kKmd, Started10(),
       {{"stop", {Stop()}, {S(0x0200, 1), P(10)}, Match::Within},
        {"caps", {Caps(0x30000003)}, {}},
        {"version", {ReadFpgaVersion(kEarlier)}, {}},
        // The sensor's 07:88 latched (0x31, then 0x30), its count in 0x3E8A/0x3E8B.
        {"temperature", {SetRegister(0x3E8B, 0x02), SetRegister(0x3E8A, 0xBC), Temperature(335)},
         {B(0x1007, 0x8831), B(0x1007, 0x8830)}},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"kept", {Realtime(0)}, {B(0xB600, 1022)}}},
       Reader::Pairs}}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// All zero: the whole frame.
      {kKmd, 0, {0, 0, 0, 0}, {0, 0, 800, 620}},
      // Edges to 16 columns and 4 rows, grown to 256 x 32 right and down.
      {kKmd, 0, {10, 10, 20, 20}, {0, 8, 256, 40}},
      // At the far corner it grows left and up instead.
      {kKmd, 0, {790, 610, 800, 620}, {544, 588, 800, 620}}}},
});

}  // namespace itcmos00500kmd_writes_test
}  // namespace vantrel::test::cases
