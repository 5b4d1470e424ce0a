// The writes of the 5120 x 5120 cameras (ITCMOS26210KMA monochrome,
// ITCMOS26210KPA colour) read from their documentation, apart from the
// model's code. Every sensor register n is board register 0x1000 + n, sent
// as a board record (bulk lists end in 'K', pair lists in 'L'). Unless a
// case says otherwise: the USB 3 row, 8-bit samples, the full resolution,
// the bandwidth at 100 % (a line of L = 134 tenths of a microsecond, x =
// 13.4 us) and the precise rate 14.4 frames a second.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos26210kma_writes_test {

constexpr uint16_t kMono = 0x1479, kMonoUsb2 = 0x147A, kColour = 0x1477, kColourUsb2 = 0x1478;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "Itcmos26210kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t n, uint32_t value) { return B(static_cast<uint16_t>(0x1000 + n), value); }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row L() { return {'L', 0, 0}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The frame memory flushed: held, FIFO reset, 30 ms, let go.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The exposure list: N lines in three bytes, the frame F in two, the
// exposure E in I/O ticks (50 a microsecond), its low word twice.
Rows Exposure(uint32_t n, uint32_t f, uint32_t e) {
  return {S(0x02, 1),      S(0x05, n >> 16 & 0xFF), S(0x04, n >> 8 & 0xFF), S(0x03, n & 0xFF),     S(0x0E, f & 0xFF),
          S(0x0F, f >> 8), B(0xEC06, e >> 16),      B(0xEC10, e & 0xFFFF),  B(0xEC10, e & 0xFFFF), K()};
}
// T = 10,000,000 / 144 = 69,444 us; F = trunc((69,444 - (13.4 + 13.4 +
// 20.1)) / 13.4) = 5178 = 0x143A.
constexpr uint32_t kFrame = 5178;

// Gain codes of step n: n x 8 + 4 and n x 4 + 1.
Rows Gain(uint32_t n) { return {S(0xDB, n * 8 + 4), S(0xDD, n * 4 + 1), K()}; }

// The line length L, low and high byte.
Rows Line(uint32_t l) { return {S(0xA0, l & 0xFF), S(0xA1, l >> 8), K()}; }

// The window list: readout code c, vertical start v, height h (+ 12 to the
// sensor), the board's width / 4, height, horizontal start (x + offset) / 4.
Rows Window(uint32_t c, uint32_t v, uint32_t w, uint32_t h, uint32_t start) {
  return {S(0x12, c),
          S(0x13, v & 0xFF),
          S(0x14, v >> 8),
          S(0x15, (h + 12) & 0xFF),
          S(0x16, (h + 12) >> 8),
          S(0x55, 5),
          S(0x56, 0),
          S(0x10, 5),
          B(0x0800, w >> 2),
          B(0x0900, h),
          B(0x0A00, start),
          B(0x0B00, 12),
          K()};
}

// The frame memory of frames of b bytes in s slots (one list), then the
// packet words q % 64 << 8, q / 64 low and high as single writes.
Rows Memory(uint32_t b, uint32_t s, uint32_t all, uint32_t tail, uint32_t packets) {
  return {
      B(0xB600, s),    B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, all & 0xFFFF), B(0xBE00, all >> 16), K(),
      B(0x5A00, tail), B(0x5C00, packets),    B(0x5E00, 0)};
}
// 5120 x 5120 at 8 bits: B = 26,214,400 + 4096 = 26,218,496, S =
// 512,000,000 / B - 1 = 18, S x B = 471,932,928 = 0x1C212000; Q =
// 26,214,400 / 16 + 4 = 1,638,404 = 25,600 x 64 + 4.
const Rows kMemoryFull8 = Memory(26218496, 18, 0x1C212000, 1024, 25600);
// At 12 bits: B = 52,428,800 + 4096 = 52,432,896, S = 8, S x B = 0x19008000;
// Q = 26,214,400 / 8 + 4 = 3,276,804 = 51,200 x 64 + 4.
const Rows kMemoryFull12 = Memory(52432896, 8, 0x19008000, 1024, 51200);
// 2560 x 2560: B = 6,557,696, S = 77, S x B = 504,942,592 = 0x1E18D000;
// Q = 409,604 = 6400 x 64 + 4.
const Rows kMemory2560 = Memory(6557696, 77, 0x1E18D000, 1024, 6400);
// 1280 x 1280: B = 1,642,496, S = 310, S x B = 509,173,760 = 0x1E596000;
// Q = 102,404 = 1600 x 64 + 4.
const Rows kMemory1280 = Memory(1642496, 310, 0x1E596000, 1024, 1600);
// 256 x 32: B = 12,288, S = 41,665, S x B = 511,979,520 = 0x1E843000; Q =
// 516 = 8 x 64 + 4.
const Rows kMemory256x32 = Memory(12288, 41665, 0x1E843000, 1024, 8);

// The full window of resolution 0: code 0, offset 120 (start 30).
const Rows kWindowFull = Window(0, 0, 5120, 5120, 30);

// The start-up: the board stopped, the sample width, two sensor values
// and 10 ms; the sensor's list (its known rows, 5 ms); 10 ms, 0xD1, 60 ms,
// running, 50 ms; the resolution, its window, memory and flush, 25 ms;
// the colour camera's processor (Bayer 4, demosaic 1); the board running.
Rows StartUp(bool colour, bool wide, const Rows& window, const Rows& memory) {
  return Join<Row>({{B(0x0100, 0), B(0x0200, wide ? 1 : 0), S(0xD2, 0x9D), S(0xCF, 0xF3), P(10), S(0x00, 0x21),
                     S(0x01, colour ? 0x07 : 0x05), S(0x02, 0x00), S(0x03, 0xF4), S(0x04, 0x01), P(5), K(), P(10),
                     S(0xD1, 0x80), P(60), S(0x00, 0x23), P(50), B(0x0400, 0)},
                    window,
                    memory,
                    kFlush,
                    {P(25)},
                    colour ? Rows{B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)} : Rows{},
                    {B(0x0100, 0xFFFF), B(0xEE00, 1)}});
}

// The sensor in and out of trigger mode (one list each), then 0xEC00.
const Rows kTriggerTable = {S(0x00, 0x20), S(0x07, 0x00),     S(0x06, 0x01), B(0x0100, 0),
                            P(50),         B(0x0100, 0xFFFF), S(0x00, 0x03), K()};
const Rows kVideoTable = {S(0x00, 0x00), S(0x06, 0xFF), S(0x07, 0xFF),     B(0x0100, 0),
                          S(0x00, 0x23), P(50),         B(0x0100, 0xFFFF), K()};
const Rows kIntoTrigger = Join<Row>({kTriggerTable, {B(0xEC00, 1)}});
const Rows kIntoVideo = Join<Row>({kVideoTable, {B(0xEC00, 0)}});

const Step kPrecise = Option(NX_OPTION_PRECISE_FRAMERATE, 144);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Bandwidth(100, 0), kPrecise};
// USB 2.0 rows: the fastest rate at 5120 rows is 1.9 frames a second, so no
// precise rate.
const std::vector<Step> kStartedUsb2 = {Open(), Size(0), Start(0), Bandwidth(100, 0)};
std::vector<Step> StartedAt(std::initializer_list<Step> more) { return Join<Step>({kStarted, more}); }

// Every camera here read with its pair lists.
std::vector<Case> WithPairs(std::vector<Case> cases) {
  for (Case& c : cases)
    for (Camera& camera : c.cameras) camera.reader = Reader::SonyPairs;
  return cases;
}

const bool kAdded = AddCases(WithPairs({
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"mono", {Start(0)}, StartUp(false, false, kWindowFull, kMemoryFull8), Match::Within}}},
      {kColour,
       {Open(), Size(0)},
       {{"colour", {Start(0)}, StartUp(true, false, kWindowFull, kMemoryFull8), Match::Within}}},
      // 12 bits on the USB 2.0 row: the sample width and the memory of
      // twice the bytes.
      {kMonoUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"raw 12", {Start(0)}, StartUp(false, true, kWindowFull, kMemoryFull12), Match::Within}}},
      // Binned by 2 (colour code 2, vertical start 2y, offset 60) and by 4
      // (mono code 3, offset 30).
      {kColour,
       {Open(), Size(1)},
       {{"colour by 2", {Start(1)}, Join<Row>({Window(2, 0, 2560, 2560, 15), kMemory2560}), Match::Within}}},
      {kMono,
       {Open(), Size(2)},
       {{"mono by 4",
         {Start(2)},
         Join<Row>({{B(0x0400, 2)}, Window(3, 0, 1280, 1280, 7), kMemory1280}),
         Match::Within}}},
      // The stop: the sensor to standby.
      StopWrites(kMono, {S(0x00, 0x21)})}},
    {kSuite,
     "Exposure",
     {{kMono,
       kStarted,
       {// N = trunc((10,000 - 15.9 - 0.4) / 13.4) = 745, E = 500,000 = 0x7A120.
        {"10 ms", {ExpoTime(10000)}, Exposure(745, kFrame, 0x7A120)},
        // (15 - 16.3) / 13.4 truncates toward zero: N = 0; E = 750.
        {"15 us", {ExpoTime(15)}, Exposure(0, kFrame, 750)},
        // N = trunc(14,999,983.7 / 13.4) = 1,119,401 = 0x1114A9 (past the
        // frame, not limited by it); E = 750,000,000 = 0x2CB41780.
        {"15 s", {ExpoTime(15000000)}, Exposure(0x1114A9, kFrame, 0x2CB41780)}}}}},
    {kSuite,
     "Gain",
     {// Mono: n = g / 100 + 3; the sequencer's entry (n x 4 + 1) << 8 | (n x 8 + 4).
      {kMono,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(4)},
        {"250", {ExpoGain(250)}, Gain(5)},
        {"500", {ExpoGain(500)}, Gain(8)},
        {"sequencer 100", {SequencerGain(3, 100)}, {B(0xEC43, 17 << 8 | 36)}}}},
      // Colour: n = trunc(g / 5000 x 8), at least 3.
      {kColour,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(3)},
        {"2500", {ExpoGain(2500)}, Gain(4)},
        {"5000", {ExpoGain(5000)}, Gain(8)},
        {"sequencer 5000", {SequencerGain(0, 5000)}, {B(0xEC43, 33 << 8 | 68)}}}}}},
    {kSuite,
     "Sequencer",
     {{kMono,
       kStarted,
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        // Off sends the exposure and gain again.
        {"off", {SequencerMode(0)}, {B(0xEC50, 0), S(0x02, 1)}, Match::Leading},
        // 1005 us: (1005 - 5) x 50 = 50,000 = 0xC350, one pair list.
        {"entry 2", {SequencerExpoTime(2, 1005)}, {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 0xC350), L()}},
        // Below the 5 us the board adds there is nothing left to count
        // (taken as 32 bits, 3 - 5 would be 2^32 - 2 us).
        {"entry below 5 us", {SequencerExpoTime(1, 3)}, {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 0), L()}}}}}},
    // L = base x 100 / p, at most 0xFFFE, odd raised by one; the frame
    // memory goes first.
    {kSuite,
     "Bandwidth",
     {{kMono,
       kStarted,
       {{"100", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull8, Line(134)})},
        {"50", {Bandwidth(50, 0)}, Line(268), Match::Ending},
        // 13,400 / 33 = 406.
        {"33", {Bandwidth(33, 0)}, Line(406), Match::Ending}}},
      // USB 2.0 at 8 bits: 979 is odd, so 980.
      {kMonoUsb2, kStartedUsb2, {{"usb2 100", {Bandwidth(100, 0)}, Line(980), Match::Ending}}},
      // USB 2.0 at 12 bits: base 1958; 1 and 2 % clamp to 0xFFFE, 3 % gives
      // 195,800 / 3 = 65,266.
      {kMonoUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"1", {Bandwidth(1, 0)}, Line(0xFFFE), Match::Ending},
        {"2", {Bandwidth(2, 0)}, Line(0xFFFE), Match::Ending},
        {"3", {Bandwidth(3, 0)}, Line(65266), Match::Ending}}},
      // The sample width switched (the format already 12 bits): the frame
      // memory held and the FIFO reset, the width flag, the bandwidth at 12
      // bits (134 x 2) with the precise rate again, the memory let go.
      {kMono,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"to 12 bits",
         {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), R(), P(1), B(0x0200, 1)}, kMemoryFull12, Line(268), {U(), B(0xB200, 0)}}),
         Match::Within}}},
      // The colour camera's USB 3 base is 125, 250 at 12 bits.
      {kColour,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"colour 12 bits", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull12, Line(250)})}}},
      {kColourUsb2, kStartedUsb2, {{"colour usb2", {Bandwidth(100, 0)}, Line(980), Match::Ending}}}}},
    // Maximum 10,000,000 / ((H + 40) / 40 x L x 4 + L x 0.15); minimum
    // 10,000,000 / (L x 0.35 + 65537 x L / 10) + 1.
    {kSuite,
     "FrameRates",
     {{kMono, kStarted, {{"5120 rows", {MaxFrameRate(144)}, {}}, {"slowest", {MinFrameRate(12)}, {}}}},
      {kMono, {Open(), Size(1), Start(1), Bandwidth(100, 0)}, {{"2560 rows", {MaxFrameRate(286)}, {}}}},
      {kMono, {Open(), Size(2), Start(2), Bandwidth(100, 0)}, {{"1280 rows", {MaxFrameRate(564)}, {}}}},
      // L = 980 on USB 2.0: 19 frames in 10 s at 5120 rows, 2 at the slowest.
      {kMonoUsb2, kStartedUsb2, {{"usb2", {MaxFrameRate(19)}, {}}, {"usb2 slowest", {MinFrameRate(2)}, {}}}}}},
    {kSuite,
     "Window",
     {// At resolution 2: 256 x 32 from (64, 100): code 3, vertical start
      // 4 x 100 = 400, start (64 + 30) / 4 = 23; then the bandwidth (the
      // memory again and the line).
      {kMono,
       {Open(), Size(2), Start(2), Bandwidth(100, 0), kPrecise},
       {{"binned by 4",
         {WriteRoi(64, 100, 320, 132)},
         Join<Row>({Window(3, 400, 256, 32, 23), kMemory256x32, kFlush, kMemory256x32, Line(134)}),
         Match::Within}}},
      // All zero: the whole frame of resolution 1 (colour code 2, offset 60).
      {kColour,
       {Open(), Size(1), Start(1), Bandwidth(100, 0)},
       {{"all zero", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window(2, 0, 2560, 2560, 15), kMemory2560}), Match::Within}}},
      // The still switch to resolution 2 from 0: the readout, its window,
      // the bandwidth without the precise rate, exposure and gain again.
      {kMono,
       kStarted,
       {{"still",
         {StillResolution(2, 1, 0)},
         Join<Row>(
             {{B(0x0400, 2)}, Window(3, 0, 1280, 1280, 7), kMemory1280, kFlush, kMemory1280, Line(134), {S(0x02, 1)}}),
         Match::Within},
        // On the way out the camera object names the still's resolution
        // again: the preview's full window comes back.
        {"still done",
         {StillResolution(2, 0, 0)},
         Join<Row>({{B(0x0400, 0)}, kWindowFull, kMemoryFull8, kFlush, kMemoryFull8, Line(134)}),
         Match::Within}}}}},
    {kSuite,
     "TriggerMode",
     {{kMono,
       kStarted,
       {// Software: the stream paused, the sensor into trigger mode, the
        // software source; exposure and gain again, flush, 10 ms, resumed.
        {"software", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, kIntoTrigger, {B(0xEC01, 5)}}), Match::Leading},
        {"software resumes", {TriggerMode(1)}, Join<Row>({kFlush, {P(10), Z(0)}}), Match::FromFirst},
        // Into trigger mode again: the table is in force, only 0xEC00.
        {"software again", {TriggerMode(1)}, {Z(1), P(10), B(0xEC00, 1), B(0xEC01, 5)}, Match::Leading},
        // Video: flush and resume first, the mixed flag and sequencer off,
        // exposure and gain again, then the video table.
        {"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), B(0xEC29, 0), B(0xEC50, 0), U()}, kIntoVideo}),
         Match::Whole},
        // External with the mixed flag.
        {"external mixed",
         {TriggerParam(1), TriggerMode(2)},
         Join<Row>({{Z(1), P(10)}, kIntoTrigger, {B(0xEC29, 1)}}),
         Match::Leading}}}}},
    {kSuite,
     "Trigger",
     {{kMono,
       StartedAt({TriggerMode(1)}),
       {// A burst of 3 released by the software pulse in one pair list.
        {"burst", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), L()}},
        // Re-arm: paused, out of and into trigger mode with a count of 1.
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)}, kIntoVideo, {B(0xEC03, 1), P(1)}, kIntoTrigger, {P(1)}, kFlush, {Z(0)}})},
        // Cancel: the video table, the mode byte left alone (the next re-arm
        // goes back into trigger mode).
        {"cancel", {Trigger(0xFFFF)}, kIntoVideo},
        // A failing count write ends nothing early: the stream is resumed,
        // then the failure returned.
        {"re-arm failing",
         {FailWrites(0xEC03, 1), Returns(kWriteFailed, Trigger(0))},
         Join<Row>({kFlush, {Z(0)}}),
         Match::FromFirst}}},
      // External without the mixed flag: the source is still the software
      // one the board starts with, so the burst is released at once too.
      {kMono,
       StartedAt({TriggerMode(2)}),
       {{"external burst", {Trigger(2)}, {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), L()}}}}}},
    {kSuite,
     "StartStep",
     {{kMono, kStarted, {{"video", {StartStep()}, kFlush}}},
      // In trigger mode: out of and into it, the source register, the
      // priming exposure (N = trunc(33.7 / 13.4) = 2, E = 50 x 50 = 2500),
      // the priming list, the stored count, exposure and gain again, the
      // stored source, flush.
      {kMono,
       StartedAt({TriggerMode(1)}),
       {{"trigger",
         {StartStep()},
         Join<Row>(
             {kIntoVideo,
              {P(10)},
              kIntoTrigger,
              {B(0xEC01, 5)},
              Exposure(2, kFrame, 2500),
              {B(0xEC03, 0), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), P(20), K(), B(0xEC03, 0), U(), B(0xEC01, 5)},
              kFlush})}}}}},
    // I/O time A in video mode: c = trunc(16 x 134 / 74.25) = 28, (28 - v)
    // x 50 ticks below it, 1 tick from it on. I/O time B in video mode: c =
    // 0, so the time is capped at nothing; in trigger mode both as set.
    {kSuite,
     "IoTimes",
     {{kMono,
       kStarted,
       {{"A 0", {StrobeDelay(0, 0)}, {B(0xEC1C, 0), B(0xEC1D, 1400), L()}},
        {"A 10", {StrobeDelay(0, 10)}, {B(0xEC1C, 0), B(0xEC1D, 900), L()}},
        {"A 27", {StrobeDelay(0, 27)}, {B(0xEC1C, 0), B(0xEC1D, 50), L()}},
        {"A 28", {StrobeDelay(0, 28)}, {B(0xEC1C, 0), B(0xEC1D, 1), L()}},
        {"B 500", {StrobeDelay(1, 500)}, {B(0xEC20, 0), B(0xEC21, 0), L()}},
        {"B largest", {StrobeDelay(1, 0xFFFFFFFF)}, {B(0xEC20, 0), B(0xEC21, 0), L()}}}},
      {kMono,
       StartedAt({TriggerModeStored(1)}),
       {// 100,000 us x 50 = 5,000,000 = 0x4C4B40; 500 us = 25,000 ticks.
        {"trigger A", {StrobeDelay(0, 100000)}, {B(0xEC1C, 0x4C), B(0xEC1D, 0x4B40), L()}},
        {"trigger B", {StrobeDelay(1, 500)}, {B(0xEC20, 0), B(0xEC21, 25000), L()}},
        // 100 s is 5,000,000,000 ticks, past 32 bits: the longest time the
        // board counts, not the low 32 bits (705,032,704 ticks, 14 s).
        {"trigger B past 32 bits", {StrobeDelay(1, 100000000)}, {B(0xEC20, 0xFFFF), B(0xEC21, 0xFFFF), L()}}}}}},
    {kSuite,
     "Board",
     {{kMono,
       kStarted,
       {// The I/O boards' word with the trigger counter; the version word
        // read at the open.
        {"caps", {Caps(0x30000043)}, {}},
        {"version", {ReadFpgaVersion(0x0100)}, {}},
        // Real time: no slots; off: the 18 slots of the full frame.
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"stored", {Realtime(0)}, {B(0xB600, 18)}}}}}},
}));

// Rounded to 16 columns and 4 rows; at least 256 x 32, grown away from the
// nearer edge; all zero is the whole frame.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {4900, 10, 5000, 20}, {4752, 8, 5008, 40}},
      {kMono, 0, {0, 0, 0, 100}, {0, 0, 256, 100}},
      {kMono, 1, {0, 0, 0, 0}, {0, 0, 2560, 2560}},
      {kColour, 2, {0, 1270, 300, 1275}, {0, 1244, 304, 1276}}}},
});

}  // namespace itcmos26210kma_writes_test
}  // namespace vantrel::test::cases
