// The writes of the cooled large-format cameras whose sensor takes a
// register program for each readout mode (ATR3CMOS101830KMA, its colour
// twin ATR3CMOS101830KPA, and ATR3CMOS150830KMA with the larger sensor),
// read from their documentation apart from the models' code: the USB 3
// row, 8-bit samples, speed 2, the default exposure of 10 ms and gain of
// 100 %, unless a case says otherwise. Lines count 72 MHz clocks; every
// sensor register is a bridged board register (0x1000 + page, register
// << 8 | data).
#include "support/io_board_1600_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos101830_writes_test {

using namespace board1600;

constexpr uint16_t kKma = 0x1507, kKmaUsb2 = 0x1508, kKpa = 0x1594, kLarge = 0x1515, kLargeUsb2 = 0x1516;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu), kNotImpl = static_cast<HRESULT>(0x80004001u);
const char kSuite[] = "Atr3cmos101830Writes";

// The frame memory of a w x h window: n = w x h, bytes = n (twice above 8
// bits) + 4096, slots = 1,024,000,000 / bytes - 1, held at the 16-bit
// count's 0xFFFF; the slots, the slot's bytes, all slots' bytes, then the
// packet layout: above 8 bits q = (n + 32) / 512, r = ((n + 32) mod 512) /
// 16; at 8 bits q = (n + 64) / 1024, r = ((n + 64) mod 1024) / 32.
Rows DdrFrame(uint32_t w, uint32_t h, bool high, bool realtime = false) {
  const uint32_t n = w * h, bytes = n * (high ? 2 : 1) + 4096;
  const uint32_t wide = 1024000000u / bytes - 1, slots = wide > 0xFFFF ? 0xFFFF : wide;
  const uint64_t all = uint64_t{bytes} * slots;
  const uint32_t q = high ? (n + 32) / 512 : (n + 64) / 1024;
  const uint32_t r = high ? ((n + 32) % 512) / 16 : ((n + 64) % 1024) / 32;
  return {B(0xB600, realtime ? 0 : slots),
          B(0xB800, bytes & 0xFFF8),
          B(0xBA00, bytes >> 16),
          B(0xBC00, static_cast<uint32_t>(all & 0xFFFF)),
          B(0xBE00, static_cast<uint32_t>(all >> 16)),
          K(),
          B(0x5A00, r),
          B(0x5C00, q & 0xFFFF),
          B(0x5E00, q >> 16),
          K()};
}

// The exposure's fifteen records: shutter S in the sensor's 0x0016/0x0017,
// frame F on the board, E = L x F - 21,600,000 (64 bits), the clocks C,
// L x S and M = L x 1036.
Rows Exposure(uint32_t line, uint32_t s, uint32_t f, uint64_t clocks) {
  const uint64_t e = uint64_t{line} * f - 21600000u, held = uint64_t{line} * s, m = uint64_t{line} * 1036;
  const auto word = [](uint64_t v, int shift) { return static_cast<uint32_t>((v >> shift) & 0xFFFF); };
  return {
      S(0x0016, s & 0xFF),         S(0x0017, (s >> 8) & 0x7F), B(0x0500, f >> 16),        B(0x0600, f & 0xFFFF),
      B(0x1F05, word(e, 32)),      B(0x1F06, word(e, 16)),     B(0x1F07, word(e, 0)),     B(0xEC05, word(clocks, 32)),
      B(0xEC06, word(clocks, 16)), B(0xEC10, word(clocks, 0)), B(0xEC30, word(held, 16)), B(0xEC31, word(held, 0)),
      B(0xEC24, word(m, 32)),      B(0xEC0C, word(m, 16)),     B(0xEC25, word(m, 0)),     K()};
}
// 10,000 us at L = 2600 (mode 0, 8 bits, fast link, speed 2): C = 720,000,
// lines = (720,000 + 1300) / 2600 = 277, F = 8742 + 120 = 8862, S = (8862 -
// 277) / 2 = 4292 (halved without low noise); E = 1,441,200, M = 2,693,600.
const Rows kExposure10ms = Exposure(2600, 4292, 8862, 720000);

// The gain code 4095 - 409500 / g twice, low byte then 4 high bits.
Rows Gain(uint32_t code) {
  return {S(0x002E, code & 0xFF), S(0x002F, (code >> 8) & 0xF), S(0x0030, code & 0xFF), S(0x0031, (code >> 8) & 0xF),
          K()};
}

// The window: the frame memory, then V and Z in the sensor, the board's
// crop (width / 4, height, horizontal start), in modes 1 to 3 the mode
// constant in the same list, in mode 0 after it as a single write.
Rows Window(uint32_t w, uint32_t h, uint32_t v, uint32_t z, uint32_t hstart, int32_t listed, int32_t single,
            bool high = false) {
  Rows r = DdrFrame(w, h, high);
  const Rows rows = {S(0x0006, v & 0xFF),        S(0x0007, (v >> 8) & 0x3F), S(0x0008, z & 0xFF),
                     S(0x0009, (z >> 8) & 0x3F), B(0x0800, w / 4),           B(0x0900, h),
                     B(0x0A00, hstart)};
  r.insert(r.end(), rows.begin(), rows.end());
  if (listed >= 0) r.push_back(B(0x0B00, static_cast<uint32_t>(listed)));
  r.push_back(K());
  if (single >= 0) r.push_back(B(0x0B00, static_cast<uint32_t>(single)));
  return r;
}

// A mode program's six known first records (the sensor's mode code
// second); the rest, down to the last records of page 0x0A, are not known.
Rows Program(uint8_t board, uint8_t sensor) {
  return {B(0x0400, board),
          S(0x0000, 0x04),
          S(0x0001, sensor),
          S(0x0002, 0x10),
          S(0x0006, 0x55),
          S(0x0008, 0x00),
          S(0x0009, 0x00),
          U(),
          K()};
}

// The start-up: the board's 0x1F08 (2; 1 on the larger sensor) and 30 ms,
// the nine records, the depth flag, the mode program and its whole window
// (11648 x 8742: V = 85, Z = 8762 = 0x223A, start 48 / 4 = 12; mode 0 at
// 8 bits without low noise 98 alone), the speed (frame memory again, L,
// 3000), the exposure.
Rows StartHead(uint16_t first) {
  return Join<Row>({{B(0x1F08, first), P(30)},
                    {B(0x0100, 0), S(0x0000, 0x01), S(0x019E, 0x01), S(0x0000, 0x04), S(0x0002, 0x10), S(0x004F, 0x08),
                     S(0x0113, 0x00), S(0x0005, 0x01), B(0x1F04, 0x009E), K()},
                    {B(0x0200, 0)}});
}
const Rows kStartUp = Join<Row>({StartHead(2),
                                 Program(1, 0x80),
                                 Window(11648, 8742, 85, 8762, 12, -1, 98),
                                 DdrFrame(11648, 8742, false),
                                 {B(0x0700, 2600), B(0x1A00, 3000)},
                                 kExposure10ms});
// The sensor's video state: normal readout, then the board's memory off,
// flushed, the gate open and triggers off.
const Rows kVideo =
    Join<Row>({{S(0x0002, 0x10), S(0x019E, 0x01), B(0xB600, 0)}, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
const Rows kArmed = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};

// A sequencer entry's exposure: the clocks C, the shutter S and frame F
// (60 lines beyond the window binned), L x S; its gain code twice.
Rows SeqExposure(uint16_t index, uint32_t line, uint32_t s, uint32_t f, uint64_t clocks) {
  const uint32_t held = line * s;
  return {B(0xEC52, index),
          B(0xEC44, static_cast<uint32_t>(clocks >> 32)),
          B(0xEC45, static_cast<uint32_t>((clocks >> 16) & 0xFFFF)),
          B(0xEC46, static_cast<uint32_t>(clocks & 0xFFFF)),
          B(0xEC48, s),
          B(0xEC49, f >> 16),
          B(0xEC4A, f & 0xFFFF),
          B(0xEC40, held >> 16),
          B(0xEC41, held & 0xFFFF),
          K()};
}
Rows SeqGain(uint16_t index, uint16_t code) { return {B(0xEC52, index), B(0xEC42, code), B(0xEC43, code), K()}; }
// Exposure and gain sent again also reach the sequencer's entry 0: at 10 ms
// in mode 0 S = 4292, F = 8862 (L x S = 11,159,200); gain 100 % is code 1.
const Rows kEntry0At10ms = SeqExposure(0, 2600, 4292, 8862, 720000);
const Rows kEntry0Gain = SeqGain(0, 1);

const std::vector<Step> kStarted = Started();
std::vector<Step> StartedAt(int64_t res, std::initializer_list<Step> more) { return Join<Step>({Started(res), more}); }
std::vector<Step> OpenedWith(int64_t res, std::initializer_list<Step> before) {
  return Join<Step>({{Open(), Size(res)}, before, {Start(res)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartAndStop",
     {StartUp(kKma, Join<Row>({kStartUp}), 0, false),
      // The start-up ends with the board's gamma on and 0x8000 = 14.
      {kKma, {Open(), Size(0)}, {{"start-up end", {Start(0)}, {B(0xFA00, 1), B(0x8000, 14)}, Match::Within}}},
      // The larger sensor writes 1 to 0x1F08.
      {kLarge, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartHead(1), Match::Within}}},
      // The colour twin: its window's Z is the height + 5 (8747 = 0x222B),
      // its mode constant 97; the board's colour processing replaces the
      // gamma switch (Bayer code 4, demosaic 2).
      {kKpa,
       {Open(), Size(0)},
       {{"window", {Start(0)}, Window(11648, 8742, 85, 8747, 12, -1, 97), Match::Within},
        {"colour", {Stop(), Start(0)}, {B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2), B(0x8000, 14)}, Match::Within}}},
      // The start step in video mode; in trigger mode the board armed and the
      // stored source (software, 5); then 0xEE00 = 1.
      {kKma,
       kStarted,
       {{"video start", {StartStep()}, Join<Row>({kVideo, {B(0xEE00, 1)}})},
        {"trigger start", {TriggerModeStored(1), StartStep()}, Join<Row>({kArmed, {B(0xEC01, 5), B(0xEE00, 1)}})}}},
      // Standby, 20 ms, the cooling's power, fan and stage off, 10 ms.
      StopWrites(kKma, {B(0x0100, 0), S(0x0000, 0x01), P(20), B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0), P(10)})}},
    // Each model's window in the binned modes: V from the window's top, Z
    // its height and the mode's extra rows, the board's start from the
    // columns before it, the mode constant in the list.
    {kSuite,
     "Windows",
     {// Binned 2, 256 x 64 at 0, 5: V = 2 x 5 + 81 = 91, Z = 74, start 20 / 4
      // = 5, constant 51 at 8 bits.
      WindowWrites(kKma, 1, {0, 5, 256, 69}, Window(256, 64, 91, 74, 5, 51, -1)),
      // The colour twin binned 3, 320 x 64 at 32, 7: V = 3 x 7 + 85 = 106,
      // Z = 64 + 20, start (32 + 20) / 4 = 13, constant 37.
      WindowWrites(kKpa, 2, {32, 7, 352, 71}, Window(320, 64, 106, 84, 13, 37, -1)),
      // The larger sensor binned 9, 256 x 64 at 64, 10: V = 9 x 10 + 87 =
      // 177, Z = 74, start 64 / 4 = 16, constant 24.
      WindowWrites(kLarge, 3, {64, 10, 320, 74}, Window(256, 64, 177, 74, 16, 24, -1)),
      // Its full resolution: V = 85, Z = 10,660, start 12, 104 alone.
      {kLarge,
       {Open(), Size(0)},
       {{"full", {Start(0)}, Window(14176, 10640, 85, 10660, 12, -1, 104), Match::Within}}}}},
    // Above 8 bits full resolution takes program 0x00 with the board's mode
    // 0 and the window's constant 106; binned 3 keeps its program.
    {kSuite,
     "SampleWidth",
     {{kKma,
       OpenedWith(0, {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}),
       {{"full",
         {HighBitDepth(1)},
         Join<Row>({Program(0, 0x00), Window(11648, 8742, 85, 8762, 12, -1, 106, true)}),
         Match::Leading}}},
      {kKma,
       OpenedWith(2, {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}),
       {{"binned 3", {HighBitDepth(1)}, {B(0x0200, 1)}, Match::Leading}}},
      // Binned 2 at 8 bits: program 0x84, mode 2; the window V = 81, Z =
      // 4380, start 20 / 4 = 5 and the constant 51 in the same list.
      {kKma,
       {Open(), Size(1)},
       {{"binned 2 start",
         {Start(1)},
         Join<Row>({Program(2, 0x84), Window(5824, 4370, 81, 4380, 5, 51, -1)}),
         Match::Within}}}}},
    // A still of the full frame from the binned 9 preview: the gate closed,
    // flushed, the sensor in standby, the full resolution's program; on the
    // way out the preview's program again.
    {kSuite,
     "Still",
     {{kKma,
       Started(3),
       {{"in",
         {StillResolution(0, 1, 0)},
         Join<Row>({{B(0x0100, 0)}, kFlush, {S(0x0000, 0x01)}, Program(1, 0x80)}),
         Match::Leading},
        {"out",
         {StillResolution(0, 0, 0)},
         Join<Row>({{B(0x0100, 0)}, kFlush, {S(0x0000, 0x01)}, Program(4, 0x8C)}),
         Match::Leading}}}}},
    // The model's bits, 0x20000 from the version byte 56 (the row has no
    // bit 56).
    {kSuite,
     "Caps",
     {{kKma, kStarted, {{"monochrome", {Caps(0x3002002B)}, {}}}},
      {kKpa, kStarted, {{"colour", {Caps(0x30020007)}, {}}}},
      {kLarge, kStarted, {{"larger", {Caps(0x3002002B)}, {}}}}}},
    // The frame memory's slots as the real-time switch gives them back: 9 at
    // full resolution and 8 bits (101,830,912 bytes), 4 above 8 bits
    // (203,657,728), 821 binned 9 (1,245,696).
    {kSuite,
     "FrameMemory",
     {{kKma, kStarted, {{"real time", {Realtime(1)}, {B(0xB600, 0)}}, {"held", {Realtime(0)}, {B(0xB600, 9)}}}},
      {kKma,
       OpenedWith(0, {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}),
       {{"16 bits", {Realtime(0)}, {B(0xB600, 4)}}}},
      {kKma, Started(3), {{"binned 9", {Realtime(0)}, {B(0xB600, 821)}}}},
      // A 128 x 32 window is 8192 bytes: 1,024,000,000 / 8192 - 1 = 124,999
      // slots, held at 0xFFFF (16 bits would wrap it to 59,463); all slots
      // 536,862,720 bytes; q = 4, r = 2. V = 85, Z = 52, the crop 32 x 32
      // at 12, then 98 alone.
      WindowWrites(kKma, 0, {0, 0, 128, 32}, Window(128, 32, 85, 52, 12, -1, 98)),
      {kKma, StartedAt(0, {WriteRoi(0, 0, 128, 32)}), {{"small window held", {Realtime(0)}, {B(0xB600, 0xFFFF)}}}},
      // In real time a window's frame memory has no slots.
      {kKma,
       StartedAt(0, {Realtime(1)}),
       {{"window in real time", {WriteRoi(0, 0, 128, 32)}, DdrFrame(128, 32, false, true), Match::Leading}}}}},
    // The exposure at L = 2600; 1 s is 27,692 lines, past F - 3: S = 3, F =
    // 27,695 (E = 50,407,000). Binned 3 (3872 x 2912, L = 876): 10 ms is
    // (720,000 + 438) / 876 = 822 lines, F = 2912 + 60 = 2972, S = (2972 -
    // 822) / 2 = 1075; E = 2,603,472 - 21,600,000 is negative, sent as its
    // 64 bits.
    {kSuite,
     "Exposure",
     {{kKma,
       kStarted,
       {{"10 ms", {ExpoTime(10000)}, kExposure10ms}, {"1 s", {ExpoTime(1000000)}, Exposure(2600, 3, 27695, 72000000)}}},
      {kKma, Started(2), {{"binned 3", {ExpoTime(10000)}, Exposure(876, 1075, 2972, 720000)}}},
      // Binned 2 (L = 1860): F = 4370 + 80, 10 ms is (720,000 + 930) / 1860
      // = 387 lines, S = 4450 - 387 = 4063, not halved.
      {kKma, Started(1), {{"binned 2", {ExpoTime(10000)}, Exposure(1860, 4063, 4450, 720000)}}},
      // With low noise the full readout counts single lines: S = 8862 - 277.
      {kKma,
       OpenedWith(0, {Option(NX_OPTION_LOW_NOISE, 1)}),
       {{"low noise", {ExpoTime(10000)}, Exposure(2600, 8585, 8862, 720000)}}},
      // The larger sensor binned 2 (7072 x 5320, L = 1924): F = 5320 + 60;
      // 10 ms is (720,000 + 962) / 1924 = 374 lines, S = 5380 - 374 = 5006
      // (not halved in mode 1).
      {kLarge, Started(1), {{"larger binned 2", {ExpoTime(10000)}, Exposure(1924, 5006, 5380, 720000)}}}}},
    // Line lengths by speed, mode and depth: the fast link's short table,
    // USB 2.0's long one; the larger sensor's own.
    {kSuite, "LineLength",
     LineTimes({{kKma, 0, NX_PIXELFORMAT_RAW8, 0, 5200},        {kKma, 0, NX_PIXELFORMAT_RAW8, 1, 3380},
                {kKma, 0, NX_PIXELFORMAT_RAW8, 2, 2600},        {kKma, 0, NX_PIXELFORMAT_RAW16, 2, 4624},
                {kKma, 1, NX_PIXELFORMAT_RAW8, 2, 1860},        {kKma, 1, NX_PIXELFORMAT_RAW16, 0, 11792},
                {kKma, 2, NX_PIXELFORMAT_RAW8, 0, 1752},        {kKma, 3, NX_PIXELFORMAT_RAW16, 1, 2332},
                {kKmaUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 46240},   {kKmaUsb2, 0, NX_PIXELFORMAT_RAW16, 2, 18600},
                {kKmaUsb2, 1, NX_PIXELFORMAT_RAW16, 1, 49480},  {kKmaUsb2, 2, NX_PIXELFORMAT_RAW8, 2, 8760},
                {kLarge, 0, NX_PIXELFORMAT_RAW16, 0, 10380},    {kLarge, 1, NX_PIXELFORMAT_RAW16, 0, 13080},
                {kLarge, 0, NX_PIXELFORMAT_RAW8, 1, 3650},      {kLarge, 3, NX_PIXELFORMAT_RAW8, 2, 962},
                {kLarge, 0, NX_PIXELFORMAT_RAW16, 2, 5450},     {kLargeUsb2, 0, NX_PIXELFORMAT_RAW16, 1, 65400},
                {kLargeUsb2, 1, NX_PIXELFORMAT_RAW8, 0, 38480}, {kLargeUsb2, 2, NX_PIXELFORMAT_RAW16, 2, 19240}},
               ModelSpeed)},
    // Code 4095 - 409500 / g: 0 at 100 %, 3072 (0xC00) at 400 %; a sequencer
    // entry's code is 4096 - 409500 / g, 1 at 100 %.
    {kSuite,
     "Gain",
     {{kKma,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"400", {ExpoGain(400)}, Gain(3072)},
        {"sequencer 100", {SequencerGain(3, 100)}, SeqGain(3, 1)},
        {"sequencer 400", {SequencerGain(3, 400)}, SeqGain(3, 3073)}}}}},
    // At 8 bits the level's low byte in the odd registers, 0x80 in the even.
    {kSuite,
     "BlackLevel",
     {{kKma,
       kStarted,
       {{"0x123 at 8 bits",
         {BlackLevel(0x123)},
         {S(0x0040, 0x80), S(0x0041, 0x23), S(0x0042, 0x80), S(0x0043, 0x23), K()}}}}}},
    // Low noise re-sends mode 0's program (code 0x81) and its window (96 at
    // 8 bits with low noise), then 0x0F00; binned modes write nothing.
    {kSuite,
     "LowNoise",
     {{kKma,
       kStarted,
       {{"mode 0",
         {Option(NX_OPTION_LOW_NOISE, 1)},
         Join<Row>({Program(1, 0x81), Window(11648, 8742, 85, 8762, 12, -1, 96)}),
         Match::Leading}}},
      {kKma, Started(1), {{"mode 1", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}}}}},
    // Triggers: 0xFFFF cancels into video; a burst of 2 in software trigger
    // mode with the pulse; a single frame over 5 s arms the long exposure
    // and fires it.
    {kSuite,
     "Trigger",
     {{kKma,
       StartedAt(0, {TriggerMode(1)}),
       {{"cancel", {Trigger(0xFFFF)}, kVideo},
        {"burst", {Trigger(2)}, Join<Row>({{B(0xEC03, 2), B(0x1F03, 0), S(0x0002, 0x10), S(0x019E, 0x01)}, kPulse})},
        {"re-arm", {Trigger(0)}, Join<Row>({{Z(1), P(10)}, kVideo, {P(1)}, kArmed, {P(1)}, kFlush, {Z(0), P(10)}})},
        // A re-arm whose first write of 0xEC00 fails (the refused write is
        // not in the transcript) goes on and lets the board go again, then
        // returns that failure.
        {"failing re-arm",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))},
         Join<Row>({{Z(1), P(10), S(0x0002, 0x10), S(0x019E, 0x01), B(0xB600, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), P(1)},
                    kArmed,
                    {P(1)},
                    kFlush,
                    {Z(0), P(10)}})},
        {"reset", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}}}},
      {kKma, kStarted, {{"reset in video", {ResetTrigger()}, {B(0xB400, 0)}}}},
      {kKma,
       StartedAt(0, {TriggerMode(1), ExportExpoTime(6000000)}),
       {{"long",
         {Trigger(1)},
         Join<Row>(
             {{S(0x0002, 0x10), P(10), S(0x0002, 0x11), B(0x1F03, 1), P(1)},
              kFlush,
              {P(10), B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), P(5), S(0x019E, 0x05), B(0x1F03, 1)}})},
        // Two frames of a long exposure take the ordinary path.
        {"two long",
         {Trigger(2)},
         Join<Row>({{B(0xEC03, 2), B(0x1F03, 0), S(0x0002, 0x10), S(0x019E, 0x01)}, kPulse})}}},
      {kKma,
       StartedAt(0, {TriggerMode(1), ExportExpoTime(5000000)}),
       {{"5 s is ordinary",
         {Trigger(1)},
         Join<Row>({{B(0xEC03, 1), B(0x1F03, 0), S(0x0002, 0x10), S(0x019E, 0x01)}, kPulse})}}}}},
    // Switches with the board paused and 10 ms after each edge; a flush
    // before the board goes on.
    {kSuite,
     "TriggerMode",
     {{kKma,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, kArmed, {B(0xEC01, 5)}, kFlush, {Z(0), P(10)}})},
        {"external", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kArmed, {B(0xEC29, 0)}, kFlush, {Z(0), P(10)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)},
                    kVideo,
                    {B(0xEC29, 0), B(0xEC50, 0)},
                    kExposure10ms,
                    kEntry0At10ms,
                    Gain(0),
                    kEntry0Gain,
                    kFlush,
                    {Z(0), P(10)}})}}}}},
    // The sequencer's entry at 10 ms in mode 0: S = 4292, F = 8862, L x S
    // = 11,159,200.
    {kSuite,
     "Sequencer",
     {{kKma,
       kStarted,
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"entry", {SequencerExpoTime(2, 10000)}, SeqExposure(2, 2600, 4292, 8862, 720000)}}},
      // Binned 2 the entry's frame keeps 60 lines (the live frame 80): L =
      // 1860, 10 ms is (720,000 + 930) / 1860 = 387 lines, F = 4370 + 60 =
      // 4430, S = 4043 (not halved).
      {kKma,
       Started(1),
       {{"binned 2 entry", {SequencerExpoTime(1, 10000)}, SeqExposure(1, 1860, 4043, 4430, 720000)}}}}},
    // Heater by level (350, 250, 150, 0; others 350), TEC on and off, the
    // target after 20 ms, the fan's levels (350, 250, 150, 0 at 4) and 0.
    {kSuite,
     "Cooling",
     {{kKma,
       kStarted,
       {{"heat off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heat 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"target", {TecTarget(-50)}, {P(20), B(0x4300, 0xFFCE)}},
        {"fan 1", {Fan(1)}, {P(20), B(0x4900, 0), B(0x4C00, 350)}},
        {"fan 3", {Fan(3)}, {P(20), B(0x4900, 0), B(0x4C00, 150)}},
        {"fan 4", {Fan(4)}, {P(20), B(0x4900, 0), B(0x4C00, 0)}},
        {"fan off", {Fan(0)}, {P(20), B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        // The thermometer is woken while the cooling is unpowered, not once
        // it is powered.
        {"temperature unpowered", {NotNegative(Temperature(0))}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}},
        {"temperature powered",
         {Tec(1), NotNegative(Temperature(0))},
         {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}}}}}},
    // Sharpening by thirds and the denoise's control word last on the
    // monochrome cameras; the colour twin has neither.
    {kSuite,
     "Filters",
     {{kKma,
       kStarted,
       {{"sharpen", {Sharpen(30)}, {B(0x2A00, 10), B(0x2B00, 10), K()}},
        {"denoise off", {Denoise(0)}, {B(0x9F00, 0), K()}, Match::Ending}}},
      {kKpa, kStarted, {{"no sharpen", {Returns(kNotImpl, Sharpen(30))}, {}}}}}},
});

// Left and right to multiples of 32 (outward), at least 128 x 32 grown
// toward the larger side; top and bottom as given.
const bool kRegions = AddRegions({
    {"Atr3cmos101830Regions",
     "Rules",
     {{kKma, 0, {0, 0, 0, 0}, {0, 0, 11648, 8742}},
      {kKma, 0, {100, 201, 150, 301}, {96, 201, 224, 301}},
      {kKma, 0, {11600, 100, 11648, 117}, {11520, 100, 11648, 132}},
      {kKma, 0, {10, 11, 60, 51}, {0, 11, 128, 51}},
      {kLarge, 0, {0, 0, 0, 0}, {0, 0, 14176, 10640}}}},
});

}  // namespace atr3cmos101830_writes_test
}  // namespace vantrel::test::cases
