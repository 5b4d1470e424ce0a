// ITCMOS00500KMA's, ITCMOS00500KMB's and ITCMOS00500KMC's writes read from
// their documentation, apart from the models' code: 'B' a board register
// written alone or as a pair of a list (a sensor register R = v through the
// bridge is board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v), 'K' the end of a
// pair list, 'L' a step of the legacy initialisation, 'R' the FIFO reset,
// 'P' a wait. KMA is the revision-4 board with the first sensor program,
// KMB the earlier board with the later program, KMC the revision-4 board
// with the later program. On a started camera of the USB 3 row, 8-bit
// samples, video mode, at 100 % bandwidth and the precise rate 10 frames a
// second, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos00500_writes_test {

constexpr uint16_t kKma = 0x13C6, kKmaUsb2 = 0x13C7, kKmb = 0x13B5, kKmbUsb2 = 0x13B6, kKmc = 0x13D0, kKmcUsb2 = 0x13D1;
const char kSuite[] = "Itcmos00500Writes";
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

// Where the boards take the exposure's ticks and the readout's (high,
// low), the window and the frame's packets; the sensor's drive code of
// video readout (trigger readout is 2 more).
struct Board {
  uint16_t exposure[2], readout[2];
  bool revision4;  // window in 0x0800 to 0x0B00, packets in 16-byte units
  uint8_t drive;
  uint16_t sequencer[3];  // gain, time high, time low
};
constexpr Board kKmaBoard = {{0xEC06, 0xEC10}, {0xEC0C, 0xEC25}, true, 0x61, {0xEC43, 0xEC44, 0xEC46}};
constexpr Board kKmbBoard = {{0xEC05, 0xEC06}, {0xEC24, 0xEC25}, false, 0x31, {0xEC40, 0xEC41, 0xEC42}};
constexpr Board kKmcBoard = {{0xEC06, 0xEC10}, {0xEC0C, 0xEC25}, true, 0x31, {0xEC43, 0xEC44, 0xEC46}};

const Step kStarted[] = {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 100)};
std::vector<Step> Started10() { return {std::begin(kStarted), std::end(kStarted)}; }
// Started at the precise rate `rate` (0.1 frames a second).
std::vector<Step> StartedAt(int64_t rate) {
  return {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, rate)};
}
// Started with 12-bit samples.
std::vector<Step> Started12() {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0), Bandwidth(100, 0)};
}

// The frame memory of w x h frames of `bytes` a pixel: B = w x h x bytes +
// 4096 a slot, N = 512,000,000 / B - 1 slots, N x B in all; then the
// packets. Revision 4: Q = w x h x bytes / 16 + 4 units, 0x5A00 = (Q mod
// 64) << 8, 0x5C00 = Q / 64. Earlier: r = (row bytes mod 1024) / 16 and q
// = row bytes / 1024, 0x5C00 = r << 8 | q, 0x5E00 = h x (q + 1 when r).
Rows FrameMemory(const Board& b, uint32_t w, uint32_t h, uint32_t bytes = 1) {
  const uint32_t slot = w * h * bytes + 4096, n = 512000000 / slot - 1, all = n * slot;
  Rows rows = {B(0xB600, n),          B(0xB800, slot & 0xFFF8),
               B(0xBA00, slot >> 16), B(0xBC00, all & 0xFFFF),
               B(0xBE00, all >> 16),  kList};
  if (b.revision4) {
    const uint32_t q = w * h * bytes / 16 + 4;
    rows.push_back(B(0x5A00, (q % 64) << 8));
    rows.push_back(B(0x5C00, q / 64));
  } else {
    const uint32_t row = w * bytes, r = (row % 1024) / 16, q = row / 1024;
    rows.push_back(B(0x5C00, r << 8 | q));
    rows.push_back(B(0x5E00, h * (r ? q + 1 : q)));
  }
  return rows;
}

// The window of w x h, c from the right edge, d from the top: the sensor's
// crop w + 12 by ((h + 20) & ~15) + 16, the board's w / 4 by h at offsets 2
// and 30; the frame memory and its flush follow.
Rows Window(const Board& b, uint32_t w, uint32_t h, uint32_t c, uint32_t d) {
  const uint32_t cw = w + 12, ch = ((h + 20) & ~15u) + 16;
  const uint16_t base = b.revision4 ? 0x0800 : 0xA200, step = b.revision4 ? 0x0100 : 0x0200;
  return Join<Row>(
      {{S(0x0304, 0x03), S(0x0320, c & 0xFF), S(0x0321, (c >> 8) & 0x1F), S(0x0322, d & 0xFF),
        S(0x0323, (d >> 8) & 0x0F), S(0x0324, cw & 0xFF), S(0x0325, (cw >> 8) & 0x1F), S(0x0326, ch & 0xFF),
        S(0x0327, (ch >> 8) & 0x0F), B(base, w / 4), B(static_cast<uint16_t>(base + step), h),
        B(static_cast<uint16_t>(base + 2 * step), 2), B(static_cast<uint16_t>(base + 3 * step), 30), kList},
       FrameMemory(b, w, h),
       kFlush});
}

// The line length `line`, under the register hold 02:34.
Rows Line(uint32_t line) {
  return {S(0x0234, 1), S(0x02D8, line & 0xFF), S(0x02D9, (line >> 8) & 0xFF), S(0x0234, 0), kList};
}

// One exposure: under the hold the shutter S (04:40) and frame length V
// (02:D4), three bytes each, then the board's ticks E, the fixed part's
// 5 x 50 = 250 ticks and the readout R.
Rows Exposure(const Board& b, uint32_t s, uint32_t v, uint32_t e, uint32_t r) {
  return {S(0x0234, 1),        S(0x0440, s),   S(0x0441, s >> 8),
          S(0x0442, s >> 16),  S(0x02D4, v),   S(0x02D5, v >> 8),
          S(0x02D6, v >> 16),  S(0x0234, 0),   B(b.exposure[0], e >> 16),
          B(b.exposure[1], e), B(0xEC26, 250), B(b.readout[0], r >> 16),
          B(b.readout[1], r),  kList};
}

// The gain code C = trunc(200 x log10(g / 100)) under the hold: its low
// byte (07:14) and bit 8 (07:15).
Rows Gain(uint32_t code) {
  return {S(0x0234, 1), S(0x0714, code & 0xFF), S(0x0715, (code >> 8) & 1), S(0x0234, 0), kList};
}

// The sensor's readout switch m (0 video, 1 trigger): standby, released,
// under the hold the trigger readout and its drive, running; 10 ms; the
// release alone; the board's side 0xEC00 = m.
Rows SensorTrigger(const Board& b, uint16_t m) {
  return {S(0x0200, 1), S(0x020C, 1), S(0x0234, 1), S(0x0600, m), S(0x0430, b.drive + 2 * m),
          S(0x0234, 0), S(0x0200, 0), kList,        P(10),        S(0x020C, 0),
          B(0xEC00, m)};
}

// A start-up's writes, pair lists included.
Camera StartUpPairs(uint16_t product, Rows rows, std::vector<Step> setup = {Open(), Size(0)}) {
  Camera c = StartUp(product, std::move(rows), 0, false);
  c.setup = std::move(setup);
  c.reader = Reader::Pairs;
  return c;
}

// The first program's first and last pairs (108 in all), the later
// program's (111); the clocks of page 4 after 5 ms.
const Rows kFirstProgram = {S(0x0210, 0x81), S(0x1928, 0x00), kList, P(5)};
const Rows kLaterProgram = {S(0x0205, 0x55), S(0x1928, 0x00), kList, P(5)};
const Rows kClocks = {S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50), S(0x0425, 0x16), kList, P(10)};
// The later program's five held pairs (their result not looked at).
const Rows kLaterHeld = {S(0x0234, 1), S(0x023C, 0x08), S(0x02E2, 0x04), S(0x02E3, 0x04), S(0x0234, 0), kList};
// Out of standby, 25 ms, released.
const Rows kRun = {S(0x0200, 0), P(25), S(0x020C, 0)};

// KMA's settings at one byte a sample (N8 = 1, H = 0) and at two (N8 = 0,
// H = 1): 0x0200 = H, 04:00 = 0x24 + 32 N8, 06:30 = 1 + N8, 02:E2 and 02:E3
// = 0x10 + 8 N8, then the fixed rows.
Rows KmaSettings(uint32_t n8) {
  return {B(0x0200, 1 - n8),
          S(0x0400, 0x24 + 32 * n8),
          S(0x0630, 1 + n8),
          S(0x02E2, 0x10 + 8 * n8),
          S(0x02E3, 0x10 + 8 * n8),
          B(0x1F01, 0),
          B(0x1F02, 1),
          S(0x02DC, 0x00),
          S(0x0404, 0x02),
          S(0x0426, 0x93),
          S(0x0430, 0x61),
          S(0x0431, 0x00),
          S(0x063C, 0xC0),
          S(0x0644, 0x01),
          S(0x0645, 0x01),
          S(0x0702, 0x08),
          S(0x07C0, 0x10),
          S(0x07C1, 0x00),
          S(0x0720, 0x1F),
          S(0x0740, 0x00),
          S(0x0710, 0x01),
          kList};
}

// The latch of the sensor's thermometer, 07:88 = 0x31, then 0x30.
const Rows kLatch = {B(0x1007, 0x8831), B(0x1007, 0x8830)};

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {// KMA: the first program, the clocks, the settings at 8 bits with the
      // bit depth among them, the held 02:3C, the full window 800 x 620
      // (crop 812 x 656; 500,096 bytes a slot, 1022 slots; Q = 31,004:
      // 0x1C00, 484), out of standby.
      StartUpPairs(kKma, Join<Row>({kFirstProgram, kClocks, KmaSettings(1),
                                    {S(0x0234, 1), S(0x023C, 0x08), S(0x0234, 0), kList},
                                    Window(kKmaBoard, 800, 620, 0, 0), kRun})),
      // At 12 bits the settings' rows of the width change with it.
      StartUpPairs(kKma, Join<Row>({kClocks, KmaSettings(0)}),
                   {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}),
      // KMB: the later program, the clocks, 8 bits alone, its 14 settings,
      // the five held pairs, the window on the earlier board (r = 50: 0x3200,
      // 620 packets).
      StartUpPairs(kKmb, Join<Row>({kLaterProgram, kClocks,
                                    {B(0x0200, 0),
                                     S(0x02DC, 0x01), S(0x0404, 0x02), S(0x0426, 0xA3), S(0x0430, 0x31),
                                     S(0x0431, 0x00), S(0x063C, 0xC0), S(0x0644, 0x03), S(0x0645, 0x04),
                                     S(0x0702, 0x08), S(0x07C0, 0x00), S(0x07C1, 0x00), S(0x0720, 0x1F),
                                     S(0x0740, 0x00), S(0x0710, 0x01), kList},
                                    kLaterHeld, Window(kKmbBoard, 800, 620, 0, 0), kRun})),
      // KMC: the later program, 8 bits alone, its 16 settings, the five
      // held pairs, the revision-4 window, out of standby as one table.
      StartUpPairs(kKmc, Join<Row>({kLaterProgram, kClocks,
                                    {B(0x0200, 0),
                                     B(0x1F01, 0x0002), B(0x1F02, 0x0000), S(0x02DC, 0x00), S(0x0404, 0x02),
                                     S(0x0426, 0x93), S(0x0430, 0x31), S(0x0431, 0x00), S(0x063C, 0xC0),
                                     S(0x0644, 0x03), S(0x0645, 0x04), S(0x0702, 0x08), S(0x07C0, 0x10),
                                     S(0x07C1, 0x00), S(0x0720, 0x1F), S(0x0740, 0x00), S(0x0710, 0x01), kList},
                                    kLaterHeld, Window(kKmcBoard, 800, 620, 0, 0), kRun}))}},
    {kSuite, "Exposure",
     {// KMA at 100 %: line 134, V = max(740, 742,500,000 / (100 x 134)) =
      // 55,410; R = trunc(134 x 50 x (620 + 60) / 74.25) = 61,360.
      {kKma, Started10(),
       {// 2000 us: E = 1995 x 50 = 99,750; L = trunc(1995 x 74.25 / 134 +
        // 0.5) = 1105 < 55,410 - 25: S = 54,305.
        {"2000 us", {ExpoTime(2000)}, Exposure(kKmaBoard, 54305, 55410, 99750, 61360)},
        // 6 us: L = trunc(1 x 74.25 / 134 + 0.5) = 1: S = V - 1.
        {"6 us", {ExpoTime(6)}, Exposure(kKmaBoard, 55409, 55410, 50, 61360)},
        // 15 s: L = 8,311,564 stretches the frame 25 lines past it, S = 25;
        // E = 749,999,750.
        {"15 s", {ExpoTime(15000000)}, Exposure(kKmaBoard, 25, 8311589, 749999750, 61360)}},
       Reader::Pairs},
      // At the fastest rate, 7487: V = max(740, 742,500,000 / (7487 x 134))
      // = 740. 2000 us: L = 1105 is not below 715, V = 1130, S = 25; 500 us:
      // L = trunc(495 x 74.25 / 134 + 0.5) = 274, S = 466.
      {kKma, StartedAt(7487),
       {{"2000 us at the fastest rate", {ExpoTime(2000)}, Exposure(kKmaBoard, 25, 1130, 99750, 61360)},
        {"500 us at the fastest rate", {ExpoTime(500)}, Exposure(kKmaBoard, 466, 740, 24750, 61360)}},
       Reader::Pairs},
      // KMB: line 1300, V = 742,500,000 / 130,000 = 5711 (integer); R =
      // trunc(1300 x 50 x 680 / 74.25) = 595,286. 2000 us: L = 114, S = 5597;
      // 15 s: L = 856,730 takes the floor 6: V = 856,736, S = 6.
      {kKmb, Started10(),
       {{"2000 us", {ExpoTime(2000)}, Exposure(kKmbBoard, 5597, 5711, 99750, 595286)},
        {"15 s", {ExpoTime(15000000)}, Exposure(kKmbBoard, 6, 856736, 749999750, 595286)}},
       Reader::Pairs},
      // KMC: line 653 raised to the even 654, V = 742,500,000 / 65,400 =
      // 11,353; R of the shortest frame's rows: trunc(654 x 50 x (682 + 60)
      // / 74.25) = 326,779. 2000 us: L = trunc(1995 x 74.25 / 654 + 0.5) =
      // 226, S = 11,127; 15 s: L = 1,702,981, V = L + 6, S = 8.
      {kKmc, Started10(),
       {{"2000 us", {ExpoTime(2000)}, Exposure(kKmcBoard, 11127, 11353, 99750, 326779)},
        {"15 s", {ExpoTime(15000000)}, Exposure(kKmcBoard, 8, 1702987, 749999750, 326779)}},
       Reader::Pairs},
      // At its fastest rate 742,500,000 / (682 x 654) = 1664, V = 682: 6000
      // us gives L = trunc(5995 x 74.25 / 654 + 0.5) = 681, not below 676:
      // V = 687 and S = 8.
      {kKmc, StartedAt(1664),
       {{"6000 us at the fastest rate", {ExpoTime(6000)}, Exposure(kKmcBoard, 8, 687, 299750, 326779)}},
       Reader::Pairs}}},
    {kSuite, "GainAndSequencer",
     {// 100 % is code 0, 5000 % is 339 (0x153). The sequencer takes the code
      // plus 1, and ticks after 5 us: 1995 x 50 = 99,750 = 0x1_85A6.
      {kKma, Started10(),
       {{"100 %", {ExpoGain(100)}, Gain(0)},
        {"5000 %", {ExpoGain(5000)}, Gain(339)},
        {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC43, 340), kList}},
        {"sequencer time", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x85A6), kList}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}},
       Reader::Pairs},
      {kKmb, Started10(),
       {{"5000 %", {ExpoGain(5000)}, Gain(339)},
        {"sequencer gain", {SequencerGain(0, 5000)}, {B(0xEC52, 0), B(0xEC40, 340), kList}},
        {"sequencer time", {SequencerExpoTime(3, 2000)}, {B(0xEC52, 3), B(0xEC41, 1), B(0xEC42, 0x85A6), kList}}},
       Reader::Pairs},
      {kKmc, Started10(),
       {{"sequencer time", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x85A6), kList}}},
       Reader::Pairs}}},
    {kSuite, "Bandwidth",
     {// The shortest frame and the frame memory of the window, then the
      // line: base x 100 / p, an odd one raised by one, at most 0xFFFE.
      {kKma, Started10(),
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(kKmaBoard, 800, 620), Line(134)})},
        {"1 %", {Bandwidth(1, 0)}, Join<Row>({FrameMemory(kKmaBoard, 800, 620), Line(13400)})},
        // 742,500,000 / (740 x 134) = 7487.
        {"maximum rate", {Bandwidth(100, 0), MaxFrameRate(7487)},
         Join<Row>({FrameMemory(kKmaBoard, 800, 620), Line(134)})},
        {"minimum rate", {MinFrameRate(1)}, {}}},
       Reader::Pairs},
      // 12 bits on USB 3: 270 (996,096 bytes, 513 slots; Q = 62,004: 0x3400, 968).
      {kKma, Started12(),
       {{"100 % at 12 bits", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(kKmaBoard, 800, 620, 2), Line(270)})}},
       Reader::Pairs},
      // USB 2.0: 1567 raised to 1568, 3135 to 3136 at 12 bits. The slowest
      // rate counts the longest frame's 0xFFFFFE lines in full: 742,500,000
      // / (1567 x 0xFFFFFE) + 1 = 1.
      {kKmaUsb2, Started10(),
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(kKmaBoard, 800, 620), Line(1568)})},
        {"minimum rate", {MinFrameRate(1)}, {}}},
       Reader::Pairs},
      {kKmaUsb2, Started12(),
       {{"100 % at 12 bits", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(kKmaBoard, 800, 620, 2), Line(3136)})}},
       Reader::Pairs},
      // KMB: 1300 on USB 3 at either width, 5194 on USB 2.0; 742,500,000 /
      // (714 x 5194) = 200. At 12 bits the row packets: r = (1600 mod 1024)
      // / 16 = 36, q = 1: 0x2401, 1240.
      {kKmb, Started12(),
       {{"100 % at 12 bits", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(kKmbBoard, 800, 620, 2), Line(1300)})}},
       Reader::Pairs},
      {kKmbUsb2, Started10(),
       {{"100 %", {Bandwidth(100, 0), MaxFrameRate(200)}, Join<Row>({FrameMemory(kKmbBoard, 800, 620), Line(5194)})},
        {"minimum rate", {MinFrameRate(1)}, {}}},
       Reader::Pairs},
      // KMC: 653 raised to 654 on USB 3 (742,500,000 / (682 x 654) = 1664),
      // 1701 to 1702 on USB 2.0.
      {kKmc, Started10(),
       {{"100 %", {Bandwidth(100, 0), MaxFrameRate(1664)}, Join<Row>({FrameMemory(kKmcBoard, 800, 620), Line(654)})}},
       Reader::Pairs},
      {kKmcUsb2, Started12(),
       {{"100 % at 12 bits", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(kKmcBoard, 800, 620, 2), Line(1702)})}},
       Reader::Pairs}}},
    {kSuite, "SampleWidth",
     {// KMA: the frame memory held (the strobe, the FIFO reset), the
      // sensor's readout switched with the width in one list, the bandwidth
      // again, the strobe lowered.
      {kKma, Started12(),
       {{"12 bits", {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1),
                     S(0x0200, 1), S(0x0234, 1), B(0x0200, 1), S(0x0400, 0x24), S(0x0630, 0x01), S(0x02E2, 0x10),
                     S(0x02E3, 0x10), S(0x0234, 0), S(0x0200, 0), kList},
                    FrameMemory(kKmaBoard, 800, 620, 2), Line(270)}), Match::Leading},
        {"strobe lowered", {HighBitDepth(1)}, {B(0xB200, 0)}, Match::Ending}},
       Reader::Pairs},
      {kKma, Started10(),
       {{"8 bits", {HighBitDepth(0)},
         Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1),
                     S(0x0200, 1), S(0x0234, 1), B(0x0200, 0), S(0x0400, 0x44), S(0x0630, 0x02), S(0x02E2, 0x18),
                     S(0x02E3, 0x18), S(0x0234, 0), S(0x0200, 0), kList},
                    FrameMemory(kKmaBoard, 800, 620), Line(134)}), Match::Leading}},
       Reader::Pairs},
      // KMB and KMC: the bit-depth register alone.
      {kKmb, Started12(),
       {{"12 bits", {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 1)}, FrameMemory(kKmbBoard, 800, 620, 2),
                    Line(1300)}), Match::Leading}},
       Reader::Pairs},
      {kKmc, Started10(),
       {{"8 bits", {HighBitDepth(0)},
         Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 0)}, FrameMemory(kKmcBoard, 800, 620),
                    Line(654)}), Match::Leading}},
       Reader::Pairs}}},
    {kSuite, "Windows",
     {// {96, 8, 352, 40}: 256 x 32, 800 - 352 = 448 from the right edge, 8
      // from the top (crop 268 x 64; 12,288 bytes a slot, 41,665 slots);
      // then the bandwidth again.
      {kKma, Started10(),
       {{"region", {WriteRoi(96, 8, 352, 40)},
         Join<Row>({Window(kKmaBoard, 256, 32, 448, 8), FrameMemory(kKmaBoard, 256, 32), Line(134)}),
         Match::Leading},
        {"whole", {WriteRoi(0, 0, 0, 0)},
         Join<Row>({Window(kKmaBoard, 800, 620, 0, 0), FrameMemory(kKmaBoard, 800, 620), Line(134)}),
         Match::Leading}},
       Reader::Pairs},
      {kKmb, Started10(),
       {{"region", {WriteRoi(96, 8, 352, 40)},
         Join<Row>({Window(kKmbBoard, 256, 32, 448, 8), FrameMemory(kKmbBoard, 256, 32), Line(1300)}),
         Match::Leading}},
       Reader::Pairs},
      {kKmc, Started10(),
       {{"region", {WriteRoi(96, 8, 352, 40)},
         Join<Row>({Window(kKmcBoard, 256, 32, 448, 8), FrameMemory(kKmcBoard, 256, 32), Line(654)}),
         Match::Leading}},
       Reader::Pairs}}},
    {kSuite, "TriggerModes",
     {{kKma, Started10(),
       {// The stream halted (step 0), 10 ms, the sensor into trigger
        // readout, the software source, the flush, resumed (step 3).
        {"software", {TriggerMode(1)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(kKmaBoard, 1), {B(0xEC01, 5)}, kFlush, {L(3), P(10)}})},
        // A burst of 3 is released at once by a software pulse.
        {"burst", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        // 0: the sensor out of trigger readout and back, the flush.
        {"re-arm", {Trigger(0)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(kKmaBoard, 0), {P(1)}, SensorTrigger(kKmaBoard, 1), {P(1)}, kFlush,
                    {L(3), P(10)}})},
        // A failed flush: the stream is still resumed, and the re-arm
        // returns the failure.
        {"re-arm fails", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))}, {L(3)}, Match::Ending},
        {"cancel", {Trigger(0xFFFF)}, SensorTrigger(kKmaBoard, 0)},
        {"external", {TriggerMode(2)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(kKmaBoard, 1), {B(0xEC29, 0)}, kFlush, {L(3), P(10)}})},
        {"video", {TriggerMode(0)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(kKmaBoard, 0), {B(0xEC29, 0), B(0xEC50, 0)}}), Match::Leading}},
       Reader::Pairs},
      // Trigger(0xFFFF) in video mode only switches the sensor to free running.
      {kKmb, Started10(),
       {{"cancel in video mode", {Trigger(0xFFFF)}, SensorTrigger(kKmbBoard, 0)},
        {"software", {TriggerMode(1)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(kKmbBoard, 1), {B(0xEC01, 5)}, kFlush, {L(3), P(10)}})}},
       Reader::Pairs},
      {kKmc, Started10(), {{"cancel", {Trigger(0xFFFF)}, SensorTrigger(kKmcBoard, 0)}}, Reader::Pairs}}},
    {kSuite, "StartStep",
     {{kKma, Started10(), {{"video", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}}, Reader::Pairs},
      // Trigger mode: the sensor in trigger readout, the software source
      // unstored, a 100 us exposure (E = 95 x 50 = 4750; L = trunc(95 x
      // 74.25 / 134 + 0.5) = 53, S = 55,357), KMA's pulse as one list.
      {kKma, Join<Step>({Started10(), {TriggerModeStored(1)}}),
       {{"triggered", {StartStep()},
         Join<Row>({SensorTrigger(kKmaBoard, 1), {B(0xEC01, 5)}, Exposure(kKmaBoard, 55357, 55410, 4750, 61360),
                    {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}}), Match::Leading}},
       Reader::Pairs},
      // KMB's pulse as three single writes (L = trunc(95 x 74.25 / 1300 +
      // 0.5) = 5, S = 5706).
      {kKmb, Join<Step>({Started10(), {TriggerModeStored(1)}}),
       {{"triggered", {StartStep()},
         Join<Row>({SensorTrigger(kKmbBoard, 1), {B(0xEC01, 5)}, Exposure(kKmbBoard, 5706, 5711, 4750, 595286),
                    {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}}), Match::Leading}},
       Reader::Pairs},
      // A failed stream write ends the step with its failure.
      {kKmc, Started10(), {{"failed stream", {FailWrites(0xEE00, 1), Returns(kFailed, StartStep())}, {}}},
       Reader::Pairs}}},
    {kSuite, "Temperature",
     {// The sensor's 07:88 latched (0x31, then 0x30), then its count, low
      // byte then high: raw 700 (0x02BC) is trunc((246.312 - 700 x 0.304) x
      // 10) = 335; 850 (0x0352) is -120, truncated toward zero; only the low
      // register's low byte counts. KMB's count is in 0x3E8A/0x3E8B.
      {kKmb, Started10(),
       {{"33.5 degrees", {SetRegister(0x3E8B, 0x02), SetRegister(0x3E8A, 0xBC), Temperature(335)},
         kLatch},
        {"below zero", {SetRegister(0x3E8B, 0x03), SetRegister(0x3E8A, 0x52), Temperature(-120)}, kLatch},
        {"the low byte alone", {SetRegister(0x3E8B, 0x02), SetRegister(0x3E8A, 0x12BC), Temperature(335)}, kLatch},
        // A failed latch write is the read's result.
        {"failed latch", {FailWrites(0x1007, 1), Temperature(int64_t{1} << 32 | 0x8007001Fu)}, {}}},
       Reader::Pairs},
      // The simulated sensor at its surroundings' 25.0 degrees.
      {kKmb, Started10(), {{"surroundings", {Temperature(250)}, kLatch}}, Reader::Pairs},
      // KMA's and KMC's in 0x128A/0x128B.
      {kKma, Started10(),
       {{"33.5 degrees", {SetRegister(0x128B, 0x02), SetRegister(0x128A, 0xBC), Temperature(335)},
         {B(0x1007, 0x8831), B(0x1007, 0x8830)}}},
       Reader::Pairs},
      {kKmc, Started10(), {{"surroundings", {Temperature(250)}, kLatch}}, Reader::Pairs}}},
    {kSuite, "StopAndServices",
     {// Standby, 10 ms.
      {kKma, Started10(), {{"stop", {Stop()}, {S(0x0200, 1), P(10)}, Match::Within}}, Reader::Pairs},
      // Capabilities: 0x30000003, 0x20000 from a board version byte of 56;
      // the version word KMA reads in 0xFE00, KMB in 0xFEFF.
      {kKma, Started10(), {{"caps", {Caps(0x30020003)}, {}}, {"version", {ReadFpgaVersion(0x0103)}, {}}},
       Reader::Pairs},
      {kKmb, Started10(), {{"caps", {Caps(0x30000003)}, {}}, {"version", {ReadFpgaVersion(0x0102)}, {}}},
       Reader::Pairs},
      // Real time: no slots; off, the slots of the window.
      {kKmc, Started10(), {{"real time", {Realtime(1)}, {B(0xB600, 0)}}, {"kept", {Realtime(0)}, {B(0xB600, 1022)}}},
       Reader::Pairs}}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// All zero: the whole frame.
      {kKma, 0, {0, 0, 0, 0}, {0, 0, 800, 620}},
      // Edges to 16 columns and 4 rows; 256 wide and 32 high at the least.
      {kKma, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      // Near the far corner it grows left and up instead.
      {kKmb, 0, {600, 600, 700, 612}, {448, 580, 704, 612}},
      {kKmc, 0, {0, 100, 0, 200}, {0, 100, 256, 200}}}},
});

}  // namespace itcmos00500_writes_test
}  // namespace vantrel::test::cases
