// U3CMOS04190KMA's writes read from its documentation, apart from the
// model's code: the 2048 x 2046 sensor (1024 x 1022 binned) on the board
// that trains its link at every start and times the exposure in 11.2 us
// units. Board registers written singly or in a pair list are 'B' ('L' ends
// a pair list), 'R' the FIFO reset, 'I' a step of the legacy
// initialisation, 'P' a pause, 'Q' a read. Cameras of the USB 3 row, 8-bit
// samples, speed level 3 and the default 10 ms exposure unless a case says
// otherwise.
#include "models_group17/held_trigger_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos04190kma_writes_test {

constexpr uint16_t kUsb3 = 0x122B, kUsb2 = 0x122C;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos04190kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};

constexpr Row kAny = {'U', 0, 0};
constexpr int64_t k12 = NX_PIXELFORMAT_RAW12;

// One attempt: the strobe (the sample-width flag: 0 at 8 bits), 2 ms, the
// state read (two transfers).
Rows Attempt(uint16_t strobe) { return {B(0x7000, strobe), P(2), Q(0x7E00), Q(0x7E00)}; }
// The board answers 1 first: the link's set-up word 0x3B32, 2 ms, the state
// read again, now 3.
Rows Trained(uint16_t strobe) { return Join({Attempt(strobe), {B(0x1041, 0x3B32), P(2), Q(0x7E00), Q(0x7E00)}}); }

// The memory flushed: 0xE800 up, 1 ms, the FIFO reset, 30 ms, down, 1 ms.
const Rows kFlush = {B(0xE800, 1), P(1), kFifo, P(30), B(0xE800, 0), P(1)};

// The exposure: units = (t x 50 + 280) / 560 high and low, t x 50 ticks
// high and low, one pair list.
Rows Exposure(uint32_t units, uint32_t ticks) {
  return {B(0x7C00, units >> 16), B(0x7600, units & 0xFFFF), B(0xEC05, ticks >> 16), B(0xEC06, ticks & 0xFFFF), kList};
}
// 10 ms: (500,000 + 280) / 560 = 893.4 -> 893; 500,000 ticks.
const Rows kExposure10ms = Exposure(893, 500000);

// The gain words 0x104B, 0x104A, 0x1049, then 0x1047.
Rows Gain(uint16_t code, uint16_t high, uint16_t low, uint16_t extra) {
  return {B(0x104B, code), B(0x104A, high), B(0x1049, low), B(0x1047, extra)};
}

// The speed's writes: packets (tail, count low, count high), the line value,
// the readout (rows + 1) x 28000 / 50 high and low.
Rows Speed(uint16_t tail, uint32_t packets, uint16_t line, uint32_t readout) {
  return {B(0x5A00, tail), B(0x5C00, packets & 0xFFFF), B(0x5E00, packets >> 16),
          B(0x7800, line), B(0xEC24, readout >> 16),    B(0xEC25, readout & 0xFFFF)};
}
// The window's rows: 0xA800 top, 0xA400 height, 0xA600 left, 0xA200
// width, 0x8000 top, 0x6200 height + 2 (all doubled when binned).
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA800, y), B(0xA400, h), B(0xA600, x), B(0xA200, w), B(0x8000, y), B(0x6200, h + 2)};
}

// The whole frame: 2048 >> 4 = 128, its low six bits 0, 2048 >> 10 = 2
// packets a row, 2 x 2046 = 4092; level 3 on the USB 3 row: line 0;
// 2047 x 28000 / 50 = 1,146,320 (17, 0x7DD0).
const Rows kWholeSpeed = Speed(2, 4092, 0, 1146320);
// Binned: 1024 >> 10 = 1 packet a row, 1022 rows; 1023 x 560 = 572,880.
const Rows kBinnedSpeed = Speed(1, 1022, 0, 572880);

// After the window: the binned flag, readout 0, global reset off, the
// conversion gain (low), the stream.
Rows Setup(uint16_t binned) {
  return {B(0x8200, binned), B(0x8400, 0), B(0x1040, 0x7503), B(0x1042, 0x29E6), B(0xAE00, 0), B(0xEE00, 1)};
}

const Rows kStart =
    Join({{B(0x0200, 0)}, Trained(0), {B(0x7200, 0)}, Window(2048, 2046, 0, 0), kWholeSpeed, {kAny}, Setup(0)});

// The board's trigger register and what follows it: in, the release
// closed, 1 ms and the flush; out, the flush, the release closed and free
// running, committed and the exposure again.
Rows SensorTrigger(uint16_t on) {
  if (on) return Join({{B(0xEC00, 1), B(0x7400, 0), P(1)}, kFlush});
  return Join({{B(0xEC00, 0)}, kFlush, {B(0x7400, 0), B(0x7400, 0xFFFF), B(0x7200, 1)}, kExposure10ms});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartAndStop",
     {{kUsb3,
       {Open(), Size(0)},
       {{"video", {Start(0)}, kStart, Match::Within},
        {"stop: the gate closed", {Clear(), Stop()}, {B(0x0A00, 0)}, Match::Within}},
       Reader::Lists},
      // The binned start: the window doubled on the board, 0x8200 = 1.
      {kUsb3,
       {Open(), Size(1)},
       {{"binned", {Start(1)}, Join({Window(2048, 2044, 0, 0), kBinnedSpeed, {kAny}, Setup(1)}), Match::Within}},
       Reader::Lists},
      // At 12 bits the strobe is 1, and the packets are 512 pixels: 2048
      // >> 3 = 256 (low six bits 0), 2048 >> 9 = 4, 4 x 2046 = 8184.
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
       {{"12-bit", {Start(0)}, Join({{B(0x0200, 1)}, Trained(1), {B(0x7200, 1)}}), Match::Within},
        {"12-bit packets", {Clear(), SetSpeed(3)}, Speed(4, 8184, 0, 1146320), Match::Leading}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"in trigger mode: armed, the stored source, the flush",
         {Start(0)},
         Join({{B(0xEE00, 1)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush}),
         Match::Within}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0)},
       {{"a refused sample width ends the start",
         {FailWrites(0x0200, 1), Returns(kWriteFailed, Start(0))},
         {},
         Match::Whole},
        // Ten state reads refused read as 0: ten failed attempts, the start fails.
        {"no link after ten attempts",
         {FailWrites(0x7E00, 20), Returns(kWriteFailed, Start(0))},
         Join({Attempt(0), Attempt(0), Attempt(0), Attempt(0), Attempt(0), Attempt(0), Attempt(0), Attempt(0),
               Attempt(0), Attempt(0)}),
         Match::FromFirst}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0)},
       {{"trained at the tenth attempt",
         {FailWrites(0x7E00, 18), Start(0)},
         Join({Attempt(0),
               Attempt(0),
               Attempt(0),
               Attempt(0),
               Attempt(0),
               Attempt(0),
               Attempt(0),
               Attempt(0),
               Attempt(0),
               Trained(0),
               {B(0x7200, 0)}}),
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {// (50,000 + 280) / 560 = 89.8 -> 89 units; 50,000 ticks.
        {"1 ms", {ExpoTime(1000)}, Exposure(89, 50000)},
        // 500,000,280 / 560 = 892,857 (0xD, 0x9FB9); 500,000,000 ticks (0x1DCD, 0x6500).
        {"10 s", {ExpoTime(10000000)}, Exposure(892857, 500000000)},
        // 60 s: 3,000,000,280 / 560 = 5,357,143 (0x51, 0xBE57); 3,000,000,000 ticks (0xB2D0, 0x5E00),
        // past 31 bits.
        {"60 s", {ExpoTime(60000000)}, Exposure(5357143, 3000000000u)},
        // s = (3g / 2 - 100) / 50; up to 31: 0xB000 + s << 4, s >> 2, (s & 3) << 14 | 0x019E, 0x89F1.
        {"gain 100 %: s 1", {ExpoGain(100)}, Gain(0xB010, 0, 0x419E, 0x89F1)},
        {"gain 266 %: s 5", {ExpoGain(266)}, Gain(0xB050, 1, 0x419E, 0x89F1)},
        {"gain 1100 %: s 31", {ExpoGain(1100)}, Gain(0xB1F0, 7, 0xC19E, 0x89F1)},
        // 1266: 1899 - 100 = 1799 / 50 = 35: 35 x 1024 + 2545 = 0x95F1; 1267: 1900 -> 36, 0x99F1.
        {"gain 1266 %: s 35", {ExpoGain(1266)}, Gain(0xB1F0, 7, 0xC19E, 0x95F1)},
        {"gain 1267 %: s 36", {ExpoGain(1267)}, Gain(0xB1F0, 7, 0xC19E, 0x99F1)},
        // 3150 - 100 = 3050 / 50 = 61: past 40.
        {"gain 2100 %: s 61", {ExpoGain(2100)}, Gain(0xB1F0, 7, 0xC19E, 0xA9F1)}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), Start(0)},
       {// The mode to 0xAE00, then the pipeline's gain (100 %) again: under HDR its words are fixed.
        {"HDR",
         {Clear(), Option(NX_OPTION_CG, 2)},
         Join({{B(0xAE00, 2)}, Gain(0xB010, 4, 0xC19E, 0x89F1)}),
         Match::Within},
        {"high",
         {Clear(), Option(NX_OPTION_CG, 1)},
         Join({{B(0xAE00, 1)}, Gain(0xB010, 0, 0x419E, 0x89F1)}),
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "SpeedAndWindow",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {{"speed 0", {SetSpeed(0)}, Speed(2, 4092, 2416, 1146320), Match::Leading},
        {"speed 1", {SetSpeed(1)}, Speed(2, 4092, 928, 1146320), Match::Leading},
        {"speed 2", {SetSpeed(2)}, Speed(2, 4092, 184, 1146320), Match::Leading},
        {"speed 5", {SetSpeed(5)}, Speed(2, 4092, 0, 1146320), Match::Leading},
        // (16, 4)-(216, 104): 200 x 100; 200 >> 4 = 12 in the tail, one packet a row; 101 x 560 = 56,560.
        {"a region",
         {WriteRoi(16, 4, 216, 104)},
         Join({Window(200, 100, 16, 4), Speed(0x0C00, 100, 0, 56560)}),
         Match::Leading},
        {"the whole frame", {WriteRoi(0, 0, 0, 0)}, Join({Window(2048, 2046, 0, 0), kWholeSpeed}), Match::Leading}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(1), Start(1)},
       {// (16, 10)-(48, 30) binned: 32 x 20 doubled; 32 >> 4 = 2 in the tail; 21 x 560 = 11,760.
        {"a binned region",
         {WriteRoi(16, 10, 48, 30)},
         Join({Window(64, 40, 32, 20), Speed(0x0200, 20, 0, 11760)}),
         Match::Leading}},
       Reader::Lists},
      // The USB 2.0 row by level, full or binned, 8 or 12 bits; levels past 3 as 3.
      {kUsb2,
       {Open(), Size(0), Start(0)},
       {{"USB 2.0 speed 0", {SetSpeed(0)}, Speed(2, 4092, 42600, 1146320), Match::Leading},
        {"USB 2.0 speed 7", {SetSpeed(7)}, Speed(2, 4092, 10460, 1146320), Match::Leading}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"USB 2.0 12-bit speed 0", {SetSpeed(0)}, Speed(4, 8184, 0xFFFE, 1146320), Match::Leading}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(1), Start(1)},
       {{"USB 2.0 binned speed 1", {SetSpeed(1)}, Speed(1, 1022, 3900, 572880), Match::Leading}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(1)},
       {// Binned 12-bit: 1024 >> 3 = 128 (low six bits 0), 1024 >> 9 = 2, 2 x 1022.
        {"USB 2.0 binned 12-bit speed 2", {SetSpeed(2)}, Speed(2, 2044, 6880, 572880), Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "GlobalResetAndFlush",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {{"on", {GlobalReset(1)}, {B(0x1040, 0x7103), B(0x1042, 0xD9E6), P(200), B(0x8800, 1)}},
        {"off", {GlobalReset(0)}, {B(0x1040, 0x7503), B(0x1042, 0x29E6), P(200), B(0x8800, 0)}},
        {"a refused second word ends it",
         {FailWrites(0x1042, 1), Returns(kWriteFailed, GlobalReset(1))},
         {B(0x1040, 0x7103)}},
        {"the memory flushed", {DdrFlush()}, kFlush}},
       Reader::Lists}}},
    {kSuite,
     "Trigger",
     {{kUsb3, {Open(), Size(0), Start(0)}, heldtrigger::Checks(SensorTrigger, kWriteFailed), Reader::Lists}}},
    {kSuite,
     "OpenAndLimits",
     {{kUsb3,
       {SetRegister(0xFEFF, 0x0123), Open(), Size(0)},
       {// The version word is read from 0xFEFF at each call; global reset is offered always.
        {"version", {NotNegative(ReadFpgaVersion(0x0123))}, {Q(0xFEFF), Q(0xFEFF)}},
        {"again", {NotNegative(ReadFpgaVersion(0x0123))}, {Q(0xFEFF), Q(0xFEFF)}},
        {"capabilities", {Caps(0x400)}, {}}},
       Reader::Lists}}},
});

// Columns to 16s, rows to 2s; the full frame at least 32 x 32, grown away
// from the nearer edge; binned at least 16 x 16, the same 16 rows tested
// and grown.
const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2046}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1022}},
                                    {kUsb3, 0, {16, 4, 32, 40}, {16, 4, 48, 40}},
                                    {kUsb3, 0, {2032, 0, 2048, 64}, {2016, 0, 2048, 64}},
                                    {kUsb3, 0, {0, 10, 64, 30}, {0, 10, 64, 42}},
                                    {kUsb3, 0, {17, 11, 100, 61}, {16, 10, 112, 62}},
                                    {kUsb3, 0, {0, 2030, 64, 2046}, {0, 2014, 64, 2046}},
                                    {kUsb3, 1, {0, 10, 64, 30}, {0, 10, 64, 30}},
                                    {kUsb3, 1, {0, 10, 64, 20}, {0, 10, 64, 26}},
                                    {kUsb3, 1, {0, 1016, 64, 1022}, {0, 1006, 64, 1022}},
                                    {kUsb3, 1, {16, 0, 16, 64}, {16, 0, 32, 64}},
                                    {kUsb3, 0, {16, 0, 16, 64}, {16, 0, 48, 64}}}}});

}  // namespace u3cmos04190kma_writes_test
}  // namespace vantrel::test::cases
