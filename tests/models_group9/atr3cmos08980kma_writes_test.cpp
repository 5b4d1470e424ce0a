// ATR3CMOS08980KMA's and ATR3CMOS08980KPA's writes read from their
// documentation, apart from the models' code. Sensor register page PP
// address AA = v is the bridged board write 0x10PP = AA << 8 | v ('B'
// rows like the board's own), a bulk list ends in 'K'. The USB 3 rows,
// 8-bit samples, low noise off, speed 2 (line 590 clocks of 72 MHz) and the
// simulator's FPGA version 1057 unless a case says otherwise.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08980kma_writes_test {

constexpr uint16_t kMono = 0x1416, kColour = 0x1414;
const char kSuite[] = "Atr3cmos08980kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t pageAddress, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 + (pageAddress >> 8)), ((pageAddress & 0xFF) << 8) | (value & 0xFF));
}
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The flush: 0xB200 = 1, 1 ms, the FIFO reset, 30 ms, 0xB200 = 0, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The frame memory of w x h at 8 bits: B = w h + 4096, slots 512,000,000 /
// B - 1; then the packets of w h + 64 bytes: ((P + 64) mod 1024) / 16 and
// (P + 64) / 1024.
Rows Memory(uint16_t slots, uint32_t bytes, uint32_t total, uint16_t tail, uint32_t packets) {
  return {B(0xB600, slots),         B(0xB800, bytes & 0xFFF8),
          B(0xBA00, bytes >> 16),   B(0xBC00, total & 0xFFFF),
          B(0xBE00, total >> 16),   K(),
          B(0x5A00, tail),          B(0x5C00, packets),
          B(0x5E00, packets >> 16), K()};
}
// 2992 x 3000: B = 8,980,096, 56 slots, 56 B = 0x1DF96C00; 44 and 8765.
const Rows kMemoryFull = Memory(56, 8980096, 0x1DF96C00, 44, 8765);

// The full resolution's window at (x, y): the sensor's first row y + 15 and
// rows h + 11, the board's crop w / 4, h, (x + 4) / 4 (colour x + 12) and
// row start 19 (colour 18; with low noise 17 and 16).
Rows FullWindow(bool colour, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t first = y + 15u, rows = h + 11u;
  return {S(0x0005, 1),
          S(0x0006, first & 0xFF),
          S(0x0007, first >> 8),
          S(0x0008, rows & 0xFF),
          S(0x0009, rows >> 8),
          B(0x0800, w / 4u),
          B(0x0900, h),
          B(0x0A00, (x + (colour ? 12u : 4u)) / 4u),
          B(0x0B00, colour ? 18 : 19),
          K()};
}

// The first start-up list, ending in the sample width.
const Rows kFirstList = {B(0x1F03, 0),    B(0xEC69, 0),    S(0x0040, 0),    S(0x0041, 0),
                         S(0x0042, 0),    S(0x0043, 0),    S(0x019E, 0x01), S(0x0000, 0x04),
                         S(0x0002, 0x10), S(0x0005, 0x01), S(0x00AE, 0x01), S(0x0113, 0x00),
                         S(0x004E, 0x00), S(0x00A4, 0x01), B(0x0200, 0),    K()};
// A read-out set: its code, the rows not known, the four last rows.
Rows ReadoutSet(uint8_t code) {
  return {S(0x0001, code), U(), S(0x00D4, 0), S(0x0501, 8), S(0x0502, 5), S(0x0503, 0), K()};
}

// The exposure list: V, G = V - 2,160,000 / line, the clocks (t x 50), W,
// D, lines + 1 and the window's height + 48.
Rows Exposure(uint32_t v, uint32_t g, uint64_t clocks, uint32_t w, uint64_t d, uint32_t lines) {
  const auto word = [](uint64_t x, int shift) { return static_cast<uint32_t>((x >> shift) & 0xFFFF); };
  return {B(0x0500, v >> 16),
          B(0x0600, v),
          B(0x1F06, g >> 16),
          B(0x1F07, g),
          B(0xEC05, word(clocks, 32)),
          B(0xEC06, word(clocks, 16)),
          B(0xEC10, word(clocks, 0)),
          B(0xEC30, w >> 16),
          B(0xEC31, w),
          B(0xEC24, word(d, 32)),
          B(0xEC0C, word(d, 16)),
          B(0xEC25, word(d, 0)),
          B(0xEC62, (lines + 1) >> 16),
          B(0xEC63, lines + 1),
          B(0xEC66, 3048),
          K()};
}

const std::vector<Step> kStarted = {Open(), Size(0), Start(0)};
const std::vector<Step> kTriggered = {Open(), Size(0), Start(0), TriggerModeStored(1)};

const bool kAdded = AddCases({
    // The start-up: the first list, the mode, the full 8-bit set
    // (code 0x80), then the whole window's memory and rows.
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({kFirstList,
                    {B(0x0400, 0), B(0x1F02, 1)},
                    ReadoutSet(0x80),
                    kMemoryFull,
                    FullWindow(false, 2992, 3000, 0, 0)}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1)},
       {{"low noise set", {Start(0)}, Join<Row>({{B(0x0400, 0), B(0x1F02, 1)}, ReadoutSet(0x81)}), Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(1)},
       {{"2 x 2 set", {Start(1)}, Join<Row>({{B(0x0400, 1)}, ReadoutSet(0x84)}), Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(2)},
       {{"3 x 3 set", {Start(2)}, Join<Row>({{B(0x0400, 2)}, ReadoutSet(0x88)}), Match::Within}},
       Reader::Lists},
      // The stop: normal drive and read-out, the board stopped, standby,
      // the cooler off.
      {kMono,
       kStarted,
       {{"stop",
         {Stop()},
         {S(0x0002, 0x10), S(0x019E, 0x01), B(0x0100, 0), S(0x0000, 0x01), B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)},
         Match::Leading}},
       Reader::Lists}}},
    // 10,000 us at line 1180 (speed 0): lines (720,000 + 590) / 1180 = 610,
    // V = 3048, S = 2438, X = 1219 (0x4C3) without low noise; G = 3048 -
    // 1830 = 1218; 500,000 clocks; W = 1180 x 2438 x 50 / 72 = 1,997,805;
    // D = 3128 x 1180 x 50 / 72 = 2,563,222. At line 590 the guard is 3048
    // - 3661 = -613: 0xFFFF, 0xFD9B; lines 1220.
    {kSuite,
     "Exposure",
     {{kMono,
       Join<Step>({kStarted, {Speed(0)}}),
       {{"10 ms at 1180",
         {ExpoTime(10000)},
         Join<Row>({{B(0x1F0A, 0), B(0x1F0B, 3048), S(0x0016, 0xC3), S(0x0017, 0x04), K()},
                    Exposure(3048, 1218, 500000, 1997805, 2563222, 610)})}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"guard below zero", {ExpoTime(10000)}, {B(0x1F06, 0xFFFF), B(0x1F07, 0xFD9B)}, Match::Within}},
       Reader::Lists},
      // A single triggered frame: the board's frame length takes the lines,
      // the shutter 3, W = 590 x 3 x 50 / 72 = 1229.
      {kMono,
       Join<Step>({kTriggered, {BurstCounter(1)}}),
       {{"single triggered frame",
         {ExpoTime(10000)},
         {B(0x1F0A, 0), B(0x1F0B, 1220), S(0x0016, 3), S(0x0017, 0), K(), B(0x0500, 0), B(0x0600, 3048),
          B(0x1F06, 0xFFFF), B(0x1F07, 0xFD9B), B(0xEC05, 0), B(0xEC06, 7), B(0xEC10, 0xA120), B(0xEC30, 0),
          B(0xEC31, 1229)},
         Match::Leading}},
       Reader::Lists}}},
    // In trigger mode 5,000,000 us enters the long exposure (a stored count
    // of 3 sent as 5, a new count of 4 as 7), 4,999,999 leaves it (4 again);
    // video mode never (5 s there is 610,169 lines and V = 610,172, so
    // 0x1F0A = 9 comes first).
    {kSuite,
     "LongExposure",
     {{kMono,
       Join<Step>({kTriggered, {BurstCounter(3)}}),
       {{"enter",
         {ExpoTime(5000000)},
         {S(0x0002, 0x11), B(0xEC69, 1), B(0x1F03, 1), K(), B(0xEC0E, 0), B(0xEC03, 5)},
         Match::Leading},
        {"count while long", {BurstCounter(4)}, {B(0xEC0E, 0), B(0xEC03, 7)}},
        {"leave",
         {ExpoTime(4999999)},
         {B(0x1F03, 0), S(0x0002, 0x10), B(0xEC69, 0), S(0x019E, 0x01), K(), B(0xEC0E, 0), B(0xEC03, 4)},
         Match::Leading}},
       Reader::Lists},
      {kMono, kStarted, {{"video mode", {ExpoTime(5000000)}, {B(0x1F0A, 9)}, Match::Leading}}, Reader::Lists},
      {kMono,
       kTriggered,
       {{"count 0 refused", {Returns(kInvalidArg, BurstCounter(0))}, {}},
        {"count 2", {BurstCounter(2)}, {B(0xEC0E, 0), B(0xEC03, 2)}}},
       Reader::Lists}}},
    // 4095 - 409,500 / g in two sensor registers.
    {kSuite,
     "Gain",
     {{kMono,
       kStarted,
       {{"100", {ExpoGain(100)}, {S(0x0030, 0), S(0x0031, 0), K()}},
        {"200", {ExpoGain(200)}, {S(0x0030, 0x00), S(0x0031, 0x08), K()}},
        {"1000", {ExpoGain(1000)}, {S(0x0030, 0x66), S(0x0031, 0x0E), K()}}},
       Reader::Lists}}},
    // The memory, the line of the speed (above 2 as 2), the line mode.
    {kSuite,
     "Speed",
     {{kMono,
       kStarted,
       {{"0", {SetSpeed(0)}, Join<Row>({kMemoryFull, {B(0x0700, 1180), B(0x1A00, 1024)}})},
        {"5 as 2", {SetSpeed(5)}, Join<Row>({kMemoryFull, {B(0x0700, 590), B(0x1A00, 1024)}})}},
       Reader::Lists}}},
    // 160 x 48 at (16, 24): B = 11,776, 43,477 slots = 0x1E844600; 36 and 7.
    // 3 x 3: 160 x 96 at (32, 120): first row 375, rows 121, crop (32 + 4) /
    // 4 = 9, row start 13 (colour 12); B = 19,456, 26,314 slots.
    {kSuite,
     "Window",
     {{kMono,
       kStarted,
       {{"full",
         {WriteRoi(16, 24, 176, 72)},
         Join<Row>({Memory(43477, 11776, 0x1E844600, 36, 7), FullWindow(false, 160, 48, 16, 24)}),
         Match::Leading}},
       Reader::Lists},
      {kColour,
       kStarted,
       {{"full colour",
         {WriteRoi(16, 24, 176, 72)},
         Join<Row>({Memory(43477, 11776, 0x1E844600, 36, 7), FullWindow(true, 160, 48, 16, 24)}),
         Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(2), Start(2)},
       {{"3 x 3",
         {WriteRoi(32, 120, 192, 216)},
         Join<Row>({Memory(26314, 19456, 0x1E83F800, 4, 15),
                    {S(0x0005, 1), S(0x00A5, 0), S(0x0006, 0x77), S(0x0007, 0x01), S(0x0008, 121), S(0x0009, 0),
                     S(0x0187, 0), B(0x0800, 40), B(0x0900, 96), B(0x0A00, 9), B(0x0B00, 13), K()}}),
         Match::Leading}},
       Reader::Lists}}},
    // Low noise only at full resolution: the set, the row start, the speed.
    {kSuite,
     "LowNoise",
     {{kMono,
       kStarted,
       {{"on", {Option(NX_OPTION_LOW_NOISE, 1)}, Join<Row>({ReadoutSet(0x81), {B(0x0B00, 17)}}), Match::Leading}},
       Reader::Lists},
      {kMono, {Open(), Size(1), Start(1)}, {{"binned", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}}, Reader::Lists}}},
    // 0xFFFF cancels; a count is a burst with the software pulse; 0
    // re-arms between pause on and off in the variant's order, a failing
    // step still letting the pause go before its failure is returned.
    {kSuite,
     "Trigger",
     {{kMono,
       kTriggered,
       {{"cancel", {Trigger(0xFFFF)}, Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}})},
        {"burst", {Trigger(2)}, {B(0xEC0E, 0), B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()}},
        {"re-arm A",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEC00, 0), P(1), B(0x0100, 0)},
                    kFlush,
                    {B(0xEC00, 1), B(0x0700, 750), B(0x0700, 590), P(1)},
                    kFlush,
                    {Z(0), P(50)}})},
        {"re-arm failing", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {Z(0)}, Match::Ending}},
       Reader::Lists},
      {kColour,
       kTriggered,
       {{"re-arm B",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEC00, 0), B(0x0700, 750), P(1), B(0x0100, 0)},
                    kFlush,
                    {B(0xEC00, 1), B(0x0700, 590), P(1)},
                    kFlush,
                    {Z(0), P(10)}})}},
       Reader::Lists}}},
    // The software trigger between pause on and off: the board stopped,
    // flushed and its trigger side on, source 5, then the armed frame at
    // line 750 (count 1, the pulse, the stored count at least 1) and 50 ms
    // on USB 3 before the line again; a flush before the pause goes.
    {kSuite,
     "TriggerMode",
     {{kMono,
       kStarted,
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{Z(1), P(10), B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5)}}),
         Match::Leading}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"software armed",
         {TriggerMode(1)},
         {B(0x0700, 750), B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, 1), K(), P(50),
          B(0x0700, 590)},
         Match::Within}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"software end", {TriggerMode(1)}, {B(0xB200, 1), R(), B(0xB200, 0), Z(0)}, Match::Ending}},
       Reader::Lists}}},
    // The sequencer: an entry's exposure (10 ms at line 590: 500,000
    // clocks, 1220 lines, X = (3048 - 1220) / 2 = 914, V = 3048, line x X =
    // 539,260 = 0x83A7C) and its gain (the gain code plus 1).
    {kSuite,
     "Sequencer",
     {{kMono,
       kStarted,
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"entry exposure",
         {SequencerExpoTime(2, 10000)},
         {B(0xEC52, 2), B(0xEC44, 0), B(0xEC45, 7), B(0xEC46, 0xA120), B(0xEC48, 914), B(0xEC49, 0), B(0xEC4A, 3048),
          B(0xEC40, 8), B(0xEC41, 0x3A7C), K()}},
        {"entry gain", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC43, 2049), K()}}},
       Reader::Lists}}},
    // 14-bit samples at full resolution: the mode, sample width 2 and the
    // wide set (code 0x40), then the wide frame's memory (B = 17,956,096,
    // 27 slots; 20 and 17,531 packets).
    {kSuite,
     "SampleWidth",
     {{kMono,
       Join<Step>({kStarted, {PixelFormat(NX_PIXELFORMAT_RAW14)}}),
       {{"14 bits",
         {HighBitDepth(1)},
         Join<Row>({{B(0x0400, 0), B(0x1F02, 2)}, ReadoutSet(0x40), Memory(27, 17956096, 0x1CE5AF00, 20, 17531)}),
         Match::Within}},
       Reader::Lists}}},
    // The monochrome sensor's black level at 8 bits: (b << 6) + 0x20, twice.
    {kSuite,
     "BlackLevel",
     {{kMono,
       kStarted,
       {{"10", {BlackLevel(10)}, {S(0x0040, 0xA0), S(0x0041, 0x02), S(0x0042, 0xA0), S(0x0043, 0x02), K()}}},
       Reader::Lists}}},
    // The cooling on board registers; heater levels 350, 250, 150, 0, and
    // 350 past 4.
    {kSuite,
     "Cooling",
     {{kMono,
       kStarted,
       {{"target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heater 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"conversion gain", {ConversionGain(1)}, {S(0x002D, 1)}},
        // The real-time switch, and the next window's memory without slots.
        {"real time", {Realtime(1)}, {B(0xB000, 1)}},
        {"real-time window",
         {WriteRoi(16, 24, 176, 72)},
         {B(0xB600, 0), B(0xB800, 0x2E00), B(0xBA00, 0), B(0xBC00, 0x4600), B(0xBE00, 0x1E84), K()},
         Match::Leading}},
       Reader::Lists}}},
});

// {left, top, right, bottom}: top and bottom to 12, left and right to 16,
// at least 96 x 24, grown away from the nearer edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {0, 0, 0, 0}, {0, 0, 2992, 3000}},
      {kMono, 0, {5, 5, 100, 20}, {0, 0, 112, 24}},
      {kMono, 0, {2900, 2990, 2992, 3000}, {2896, 2976, 2992, 3000}},
      {kMono, 1, {0, 0, 0, 0}, {0, 0, 1488, 1500}}}},
});

}  // namespace atr3cmos08980kma_writes_test
}  // namespace vantrel::test::cases
