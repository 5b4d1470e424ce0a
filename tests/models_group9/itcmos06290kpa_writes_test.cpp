// ITCMOS06290KPA's writes read from its documentation, apart from the
// model's code: every sensor register is a bridged board register (0x1000 +
// page, register << 8 | data), lists are bulk records closed by 'K'. All
// timing counts 27 MHz clocks. Unless a case says otherwise: the USB 3 row,
// 8-bit samples, the bandwidth set to 100 % (line 230 at full resolution,
// 206 binned), the precise rate 30.0 frames a second, the default exposure
// of 2 ms and gain 100 %.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos06290kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1457, kUsb2 = 0x1458;
const char kSuite[] = "Itcmos06290kpaWrites";
// A write the simulated board fails: the transfer's failure.
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
// Sensor register 0xPPAA = d through the bridge.
constexpr Row S(uint16_t reg, uint8_t d) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | d));
}

// The frame memory flushed: held, FIFO reset, released.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The five frame-memory records of frames of `bytes` B (N = 512,000,000 / B
// - 1 slots), then the three packet words as single writes.
Rows Memory(uint32_t bytes, uint16_t slots, uint16_t allLow, uint16_t allHigh, uint16_t tail, uint16_t packets) {
  return {B(0xB600, slots),  B(0xB800, bytes & 0xFFF8), B(0xBA00, bytes >> 16),
          B(0xBC00, allLow), B(0xBE00, allHigh),        K(),
          B(0x5A00, tail),   B(0x5C00, packets),        B(0x5E00, 0)};
}
// 3072 x 2048 at 8 bits: B = 6,291,456 + 4096 = 6,295,552, 80 slots, all
// 503,644,160 = 7685 << 16 | 0; packets n = 6,291,456 / 16 + 4 = 393,220:
// (n mod 64) << 8 = 4 << 8, n / 64 = 6144.
const Rows kMemoryFull8 = Memory(6295552, 80, 0, 7685, 4 << 8, 6144);
// At 12 bits: B = 12,587,008, 39 slots, all 490,893,312 = 7490 << 16 |
// 28,672; n = 6,291,456 / 8 + 4 = 786,436: 4 << 8, 12,288.
const Rows kMemoryFull12 = Memory(12587008, 39, 28672, 7490, 4 << 8, 12288);
// 1536 x 1024 at 8 bits: B = 1,576,960, 323 slots, all 509,358,080 = 7772
// << 16 | 12,288; n = 98,304 + 4 = 98,308: 4 << 8, 1536.
const Rows kMemoryBinned8 = Memory(1576960, 323, 12288, 7772, 4 << 8, 1536);
// 1536 x 1024 at 12 bits, and 1536 x 2048 at 8 bits: B = 3,149,824, 161
// slots, all 507,121,664 = 7738 << 16 | 4096; n = 196,612: 4 << 8, 3072.
const Rows kMemoryHalf = Memory(3149824, 161, 4096, 7738, 4 << 8, 3072);

// The exposure list: SHS held by 0x0207 (17 bits), VMAX on the board, the
// exposure's clocks, SHS again, and D = (VMAX + 4528) x line - clocks.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t clocks, uint64_t d) {
  return {S(0x0207, 1),
          S(0x0234, shs & 0xFF),
          S(0x0235, shs >> 8 & 0xFF),
          S(0x0236, shs >> 16 & 1),
          S(0x0207, 0),
          B(0x0500, vmax >> 16),
          B(0x0600, vmax & 0xFFFF),
          B(0xEC06, clocks >> 16),
          B(0xEC10, clocks & 0xFFFF),
          B(0xEC30, shs & 0xFFFF),
          B(0xEC31, shs >> 16),
          B(0xEC24, static_cast<uint32_t>(d >> 32 & 0xFFFF)),
          B(0xEC0C, static_cast<uint32_t>(d >> 16 & 0xFFFF)),
          B(0xEC25, static_cast<uint32_t>(d & 0xFFFF)),
          K()};
}
// The gain code in 0.1 dB, held by 0x0270.
Rows Gain(uint16_t code) { return {S(0x0270, 1), S(0x021F, code & 0xFF), S(0x0220, code >> 8), S(0x0270, 0), K()}; }
// A sequencer entry's exposure: clocks, SHS, VMAX and line x SHS.
Rows SequencerExposure(uint16_t index, uint32_t clocks, uint32_t shs, uint32_t vmax, uint32_t lineShs) {
  return {B(0xEC52, index),
          B(0xEC44, clocks >> 16),
          B(0xEC46, clocks & 0xFFFF),
          B(0xEC47, shs >> 16),
          B(0xEC48, shs & 0xFFFF),
          B(0xEC49, vmax >> 16),
          B(0xEC4A, vmax & 0xFFFF),
          B(0xEC40, lineShs >> 16),
          B(0xEC41, lineShs & 0xFFFF),
          K()};
}

// 2 ms at line 230 and precise 300: clocks 54,000; VMAX = 270,000,000 /
// 69,000 = 3913 (above 2128); lines = (54,000 - 235) / 230 = 233; SHS =
// 3680; D = 8441 x 230 - 54,000 = 1,887,430; line x SHS = 846,400.
const Rows kExposure2ms = Exposure(3680, 3913, 54000, 1887430);
const Rows kBoth2ms =
    Join<Row>({kExposure2ms, SequencerExposure(0, 54000, 3680, 3913, 846400), Gain(0), {B(0xEC52, 0), B(0xEC43, 1)}});

// The window: the two latches, the sensor's window at x, y of `sw` x `sh`
// (low byte first), the board's crop of w x h from `left`, `top`.
Rows Window(uint16_t x, uint16_t y, uint16_t sw, uint16_t sh, uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
  return {S(0x03A5, 1),      S(0x03A4, 1),         S(0x039C, x & 0xFF), S(0x039D, x >> 8),    S(0x03A0, y & 0xFF),
          S(0x03A1, y >> 8), S(0x039E, sw & 0xFF), S(0x039F, sw >> 8),  S(0x03A2, sh & 0xFF), S(0x03A3, sh >> 8),
          B(0x0800, w / 4u), B(0x0900, h),         B(0x0A00, left),     B(0x0B00, top),       K()};
}

// The board into trigger mode: the gate shut, flushed, the sensor's and the
// gate's trigger settings.
const Rows kIntoTrigger = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 0), B(0x0100, 2), B(0xEC00, 1)}});
// Out of it: flushed, the gate open, the board's trigger off.
const Rows kOutOfTrigger = Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});

// Start-up at full resolution: the ISP's white balance and matrix (the
// start hook), the sample width, the sensor's first write, the two fixed
// lists (known by their ends, 5 ms each), the 7 settings with black level
// 0, the mode rows, the window (3072 + 34 columns, 2048 + 16 rows; the
// board's crop 768 units x 2048 at 3, 19), its memory, the flush, the
// sensor started (5 and 25 ms), the gate open, the ISP (Bayer 4, demosaic
// 2) and the stream on.
Rows StartUp(bool raw12) {
  return Join<Row>({{B(0xFC00, 1),
                     B(0xF800, 1),
                     B(0x0200, raw12),
                     S(0x0200, 6),
                     S(0x0211, 0x00),
                     U(),
                     S(0x05B9, 0x00),
                     P(5),
                     K(),
                     S(0x030C, 0x01),
                     U(),
                     S(0x05DA, 0x06),
                     P(5),
                     K(),
                     S(0x0207, 1),
                     S(0x0204, 0x00),
                     S(0x0259, 0x02),
                     S(0x0266, 0x06),
                     S(0x021B, 0x1E),
                     S(0x0215, 0x00),
                     S(0x0216, 0x00),
                     K(),
                     B(0x0400, 0),
                     S(0x020D, raw12 ? 0x02 : 0x00),
                     S(0x0259, raw12 ? 0x02 : 0x00),
                     S(0x020E, 0x00),
                     S(0x020F, 0x02),
                     S(0x0210, 0x00),
                     S(0x0301, 0x30),
                     K()},
                    Window(0, 0, 3106, 2064, 3072, 2048, 3, 19),
                    raw12 ? kMemoryFull12 : kMemoryFull8,
                    kFlush,
                    {S(0x0207, 0), S(0x0200, 6), P(5), S(0x0200, 0), P(25), B(0x0100, 0xFFFF), K()},
                    {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2), B(0xEE00, 1)}});
}
// Binned: the sensor reads its whole 3104 x 2064 area, the board bins and
// crops 1536 x 1024 at (0 + 8) / 4 = 2, 0 + 9.
const Rows kBinnedModeAndWindow = Join<Row>({{B(0x0400, 1), S(0x020D, 0x05), S(0x0259, 0x02), S(0x020E, 0x23),
                                              S(0x020F, 0x02), S(0x0210, 0x01), S(0x0301, 0x30), K()},
                                             Window(0, 0, 3104, 2064, 1536, 1024, 2, 9)});

// Started at resolution `res`, the bandwidth at 100 % and the precise rate
// `precise` (within the rates the line allows: 12-bit lines are longer,
// USB 2.0 ones much longer).
std::vector<Step> StartedAt(int64_t res, bool raw12 = false, int64_t precise = 300) {
  std::vector<Step> steps = {Open(), Size(res)};
  if (raw12) steps.push_back(Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  return Join<Step>({steps, {Start(res), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, precise)}});
}
constexpr int64_t kUsb2Precise = 20;
const std::vector<Step> kStarted = StartedAt(0);

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"raw 8", {Start(0)}, StartUp(false), Match::Within}}},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"raw 12", {Start(0)}, StartUp(true), Match::Within}}},
      {kUsb3,
       {Open(), Size(1)},
       {{"binned", {Start(1)}, Join<Row>({kBinnedModeAndWindow, kMemoryBinned8, kFlush}), Match::Within}}},
      // In trigger mode the board is armed after the stream is on: the
      // stored software source, 5 ms, the flush.
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"trigger",
         {Start(0)},
         Join<Row>({{B(0xEE00, 1)}, kIntoTrigger, {B(0xEC01, 5), P(5)}, kFlush}),
         Match::Within}}},
      // The stop: sensor 0x0209 = 1, then 10 ms.
      StopWrites(kUsb3, {S(0x0209, 1), P(10)})}},
    // Line 230, precise 300 (VMAX 3913). 200 ms: clocks 5,400,000; lines =
    // 23,477 >= 3906, VMAX = 23,485, SHS = 8, D = 28,013 x 230 - 5,400,000 =
    // 1,042,990. 17 us: lines = (459 - 235) / 230 = 0, counted 1: SHS =
    // 3912, D = 1,941,430 - 459 = 1,940,971. 33,274 us: lines 3905 < 3906,
    // SHS = 8 in the frame of 3913; 33,283 us: lines 3906, VMAX = 3914,
    // SHS = 8, D = 8442 x 230 - 898,641 = 1,043,019.
    {kSuite,
     "Exposure",
     {{kUsb3,
       kStarted,
       {{"2 ms", {ExpoTime(2000)}, kExposure2ms},
        {"200 ms", {ExpoTime(200000)}, Exposure(8, 23485, 5400000, 1042990)},
        {"shortest", {ExpoTime(17)}, Exposure(3912, 3913, 459, 1940971)},
        {"last that fits", {ExpoTime(33274)}, Exposure(8, 3913, 898398, 1043032)},
        {"first that stretches", {ExpoTime(33283)}, Exposure(8, 3914, 898641, 1043019)}}},
      // Binned, line 205 raised to even 206: VMAX = 270,000,000 / 61,800 =
      // 4368; lines = (54,000 - 142) / 206 = 261, SHS = 4107; D = 8896 x 206
      // - 54,000 = 1,778,576.
      {kUsb3, StartedAt(1), {{"binned", {ExpoTime(2000)}, Exposure(4107, 4368, 54000, 1778576)}}},
      // 12 bits, line 430, precise 250: 270,000,000 / 107,500 = 2511;
      // lines = (54,000 - 151) / 430 = 125, SHS = 2386; D = 7039 x 430 -
      // 54,000 = 2,972,770.
      {kUsb3, StartedAt(0, true, 250), {{"12 bits", {ExpoTime(2000)}, Exposure(2386, 2511, 54000, 2972770)}}}}},
    // Code = trunc((20 log10(g x 0.0142) - 3) x 10): 100 % is 0, 200 % 60,
    // 5000 % 340 (0x154). The sequencer takes the code + 1.
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"200", {ExpoGain(200)}, Gain(60)},
        {"5000", {ExpoGain(5000)}, Gain(340)},
        {"sequencer", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC43, 61)}}}}}},
    // The sequencer's entry 2 at 2 ms: clocks 54,000, SHS 3680, VMAX 3913,
    // 230 x 3680 = 846,400 = 12 << 16 | 59,968. Off, exposure and gain are
    // sent again with the sequencer's first entry.
    {kSuite,
     "Sequencer",
     {{kUsb3,
       kStarted,
       {{"exposure", {SequencerExpoTime(2, 2000)}, SequencerExposure(2, 54000, 3680, 3913, 846400)},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kBoth2ms})}}}}},
    // The line at 100 %: 230 on the USB 3 row at full resolution (430 at
    // 12 bits, binned 205 raised to even 206); 37 % is 23,000 / 37 = 621,
    // raised to 622; the USB 2.0 row 2400, doubled at 12 bits (4800),
    // binned 580; 1 % on the USB 2.0 row is 240,000, held at 65,534. Each
    // change writes the window's memory first.
    {kSuite,
     "Bandwidth",
     {{kUsb3,
       kStarted,
       {{"37 %", {Bandwidth(37, 0)}, Join<Row>({kMemoryFull8, {B(0x0700, 622)}})},
        {"100 %", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull8, {B(0x0700, 230)}})},
        // Asked to, the precise rate again: the exposure at line 230.
        {"re-applied",
         {Bandwidth(100, 1)},
         Join<Row>({kMemoryFull8, {B(0x0700, 230)}, kExposure2ms}),
         Match::Leading}}},
      {kUsb3,
       StartedAt(0, true, 250),
       {{"usb 3 raw 12", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull12, {B(0x0700, 430)}})}}},
      {kUsb3, StartedAt(1), {{"usb 3 binned", {Bandwidth(100, 0)}, Join<Row>({kMemoryBinned8, {B(0x0700, 206)}})}}},
      {kUsb2,
       StartedAt(0, false, kUsb2Precise),
       {{"usb 2", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull8, {B(0x0700, 2400)}})},
        {"usb 2 at 1 %", {Bandwidth(1, 0)}, Join<Row>({kMemoryFull8, {B(0x0700, 65534)}})}}},
      {kUsb2,
       StartedAt(0, true, kUsb2Precise),
       {{"usb 2 raw 12", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull12, {B(0x0700, 4800)}})}}},
      {kUsb2,
       StartedAt(1, false, kUsb2Precise),
       {{"usb 2 binned", {Bandwidth(100, 0)}, Join<Row>({kMemoryBinned8, {B(0x0700, 580)}})}}}}},
    // 270,000,000 / (vmaxMin x line): 598 with the construction defaults
    // (2128 x 212); 551 at line 230. The slowest: 270,000,000 / (230 x
    // 131,070) + 1 = 9.
    {kSuite,
     "FrameRates",
     {{kUsb3, {Open()}, {{"fastest at open", {MaxFrameRate(598)}, {}}}},
      {kUsb3, kStarted, {{"fastest", {MaxFrameRate(551)}, {}}, {"slowest", {MinFrameRate(9)}, {}}}}}},
    // The sensor's columns run against the image's: {0, 0, 1536, 2048} is
    // 1536 x 2048 at x = 3072 - 1536 = 1536 (sensor width 1570 = 0x622),
    // then its memory and the bandwidth with the precise rate again.
    {kSuite,
     "Window",
     {WindowWrites(
          kUsb3, 0, {0, 0, 1536, 2048},
          Join<Row>({Window(1536, 0, 1570, 2064, 1536, 2048, 3, 19), kMemoryHalf, kMemoryHalf, {B(0x0700, 230)}})),
      // The whole frame: x = 0.
      WindowWrites(kUsb3, 0, {0, 0, 3072, 2048}, Window(0, 0, 3106, 2064, 3072, 2048, 3, 19)),
      // Binned the board crops: {256, 100, 768, 612} is 512 x 512 at
      // (256 + 8) / 4 = 66, 100 + 9; the sensor's window stays whole.
      WindowWrites(kUsb3, 1, {256, 100, 768, 612}, Window(0, 0, 3104, 2064, 512, 512, 66, 109))}},
    // Into software trigger from video: paused 10 ms, the board into
    // trigger mode, the software source, flushed, resumed. Back to video:
    // out of trigger mode, the mixed flag and the sequencer off, exposure
    // and gain again, flushed, resumed. External: the mixed flag.
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, kIntoTrigger, {B(0xEC01, 5)}, kFlush, {Z(0), P(10)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)}, kOutOfTrigger, {B(0xEC29, 0), B(0xEC50, 0)}, kBoth2ms, kFlush, {Z(0), P(10)}})},
        {"external", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kIntoTrigger, {B(0xEC29, 0)}, kFlush, {Z(0), P(10)}})},
        {"resumed", {BoardPaused(0)}, {}}}}}},
    // Counts in software trigger mode: a burst of 3 released by the
    // pulse (single writes); 0xFFFF ends trigger streaming unpaused; 0
    // pauses, takes the board out of and back into trigger mode and
    // resumes.
    {kSuite,
     "Trigger",
     {{kUsb3,
       Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
        // A refused pulse ends it, and the trigger does not report it.
        {"a refused pulse", {FailWrites(0xEC0A, 1), Returns(S_OK, Trigger(3))}, {B(0xEC03, 3)}},
        {"cancel", {Trigger(0xFFFF)}, kOutOfTrigger},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)}, kOutOfTrigger, {P(1)}, kIntoTrigger, {P(1)}, kFlush, {Z(0), P(10)}})},
        // A write failing while paused is the result; the board resumes.
        {"re-arm failing",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0)), BoardPaused(0)},
         Join<Row>({{Z(1), P(10)}, kFlush, {B(0x0100, 0xFFFF)}}),
         Match::Leading}}},
      // External trigger leaves the source at software (5): the pulse
      // follows the count all the same.
      {kUsb3,
       Join<Step>({kStarted, {TriggerMode(2)}}),
       {{"external", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}}}}}},
    // Written as 16 times the level at 8 bits: 31 is 496 = 0x1F0; at 12
    // bits as it is (300 = 0x12C); the high byte keeps 4 bits (0x1FF0 at 8
    // bits is written 0xF0, 0x0F).
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       kStarted,
       {{"8 bits", {BlackLevel(31)}, {S(0x0215, 0xF0), S(0x0216, 0x01)}},
        {"8 bits, widest", {BlackLevel(0x1FF)}, {S(0x0215, 0xF0), S(0x0216, 0x0F)}}}},
      {kUsb3, StartedAt(0, true, 250), {{"12 bits", {BlackLevel(300)}, {S(0x0215, 0x2C), S(0x0216, 0x01)}}}}}},
    // The switch to 12 bits (the format already stored): binned only the
    // sample width changes before the flush and the bandwidth (memory of
    // 1536 x 1024 at 12 bits, line 206, the exposure again); at full
    // resolution the whole start-up runs again.
    {kSuite,
     "SampleWidth",
     {{kUsb3,
       StartedAt(1, true),
       {{"binned",
         {HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1)}, kFlush, kMemoryHalf, {B(0x0700, 206)}}),
         Match::Leading}}},
      {kUsb3,
       StartedAt(0, true, 250),
       {{"full", {HighBitDepth(1)}, {B(0x0200, 1), S(0x0200, 6), S(0x0211, 0x00)}, Match::Leading}}}}},
    // The FPGA version read from 0xFEFF at open (the simulated board's
    // 0x0500). Capabilities from version 0x0500 on: trigger and sequencer
    // words; below it none (the version byte below 56, no catalogue bit 56).
    {kSuite,
     "Caps",
     {{kUsb3,
       {Open()},
       {{"version read at open", {ReadFpgaVersion(0x0500), Caps(0x30000003)}, {}},
        {"0x04FF", {FpgaVersion(0x04FF), Caps(0)}, {}}}}}},
    // Real time: the family's switch 0xB000; the memory rows then carry no
    // slots.
    {kSuite,
     "Realtime",
     {{kUsb3,
       kStarted,
       {{"on", {Realtime(1)}, {B(0xB000, 1)}},
        {"memory", {Bandwidth(100, 0)}, Join<Row>({Memory(6295552, 0, 0, 7685, 4 << 8, 6144), {B(0x0700, 230)}})},
        {"off", {Realtime(0)}, {B(0xB000, 0)}}}}}},
});

// Rows to 4, columns to 16; at full resolution at least 256 x 32, moved
// in from the far edge; binned nothing more.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
                                    {kUsb3, 0, {3000, 2040, 3072, 2048}, {2816, 2016, 3072, 2048}},
                                    {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3072, 2048}},
                                    {kUsb3, 0, {0, 10, 0, 20}, {0, 8, 256, 40}},
                                    {kUsb3, 1, {1, 1, 99, 99}, {0, 0, 112, 100}}}}});

}  // namespace itcmos06290kpa_writes_test
}  // namespace vantrel::test::cases
