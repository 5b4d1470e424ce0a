// U3CMOS31360KMA's and U3CMOS31360KPA's writes read from their
// documentation, apart from the models' code: the 6464 x 4852 sensor of
// chip 0x342A behind the board's bridge (sensor register 0xCCAA = v is
// board register 0x10CC = AA << 8 | v), on the board with I/O lines
// without frame memory, read in full (the sensor crops) or binned to 3216 x
// 2426 (the board crops). Board registers written singly or in a table are
// 'B' ('L' ends a pair list), 'R' the FIFO reset, 'I' a step of the legacy
// initialisation, 'P' a pause. FPGA version 0x200; 8-bit samples.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos31360_writes_test {

constexpr uint16_t kMono = 0x122F, kMonoUsb2 = 0x1230, kColour = 0x1231;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos31360Writes";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0}, kU = {'U', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kResume = {'I', 0, 3};
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

// The full readout's window: x, y, w + 16, h + 8, each a low byte and then
// its high bits (rows past 4095); the board's w / 4, h, 2 and the top 8
// (the colour board's 10).
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint16_t top) {
  return {B(0x1003, 0x2000 | (x & 0xFF)),
          B(0x1003, 0x2100 | ((x >> 8) & 0x1F)),
          B(0x1003, 0x2200 | (y & 0xFF)),
          B(0x1003, 0x2300 | ((y >> 8) & 0x1F)),
          B(0x1003, 0x2400 | ((w + 16) & 0xFF)),
          B(0x1003, 0x2500 | (((w + 16) >> 8) & 0x1F)),
          B(0x1003, 0x2600 | ((h + 8) & 0xFF)),
          B(0x1003, 0x2700 | (((h + 8) >> 8) & 0x1F)),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, top)};
}
// 6464 bytes a row: six packets and 20 units of 16 (0x1406); 4852 x 7.
const Rows kFullPackets = {B(0x5C00, 0x1406), B(0x5E00, 33964)};
// 3216 bytes: three packets and 9 units (0x0903); 2426 x 4.
const Rows kBinnedPackets = {B(0x5C00, 0x0903), B(0x5E00, 9704)};

Rows SensorTrigger(uint16_t m) {
  return {B(0x1002, 0x0001), B(0x1002, 0x1001), B(0x1002, 0x3401), B(0x1004, 0x3019 + 2 * m),
          B(0x1006, m),      B(0x1002, 0x3400), B(0x1002, 0x0000), P(30),
          B(0x1002, 0x1000), B(0xEC00, m)};
}

Rows Line(uint16_t l, uint16_t settle) {
  return {B(0x1002, 0x3401), B(0x1002, 0xD800 | (l & 0xFF)), B(0x1002, 0xD900 | (l >> 8)), B(0x1002, 0x3400),
          B(0xEC28, settle)};
}

// The exposure list: shutter and frame in the bracket, the ticks past 31
// us, the 31 us (1550 ticks), the fixed read-out wait.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t w) {
  return {B(0x1002, 0x3401),
          B(0x1004, 0x4000 | (s & 0xFF)),
          B(0x1004, 0x4100 | ((s >> 8) & 0xFF)),
          B(0x1004, 0x4200 | ((s >> 16) & 0xFF)),
          B(0x1002, 0xD400 | (v & 0xFF)),
          B(0x1002, 0xD500 | ((v >> 8) & 0xFF)),
          B(0x1002, 0xD600 | ((v >> 16) & 0xFF)),
          B(0x1002, 0x3400),
          B(0xEC05, e >> 16),
          B(0xEC06, e & 0xFFFF),
          B(0xEC26, 1550),
          B(0xEC24, w >> 16),
          B(0xEC25, w & 0xFFFF),
          kList};
}

// The start-up's head: the fixed settings (the first three and last three
// documented), 5 ms, the clocks, 5 ms, the levels (0x07B4 = 0x10 on the
// monochrome board, 0 on the colour one), the sample width.
Rows StartHead(uint16_t level) {
  return {B(0x1005, 0x102E),
          B(0x1002, 0x1481),
          B(0x1002, 0x150E),
          kU,
          B(0x1019, 0xF107),
          B(0x1019, 0xF207),
          B(0x1019, 0xF307),
          P(5),
          B(0x1004, 0x1C50),
          B(0x1004, 0x1D16),
          B(0x1004, 0x2050),
          B(0x1004, 0x2116),
          B(0x1004, 0x2450),
          B(0x1004, 0x2516),
          P(5),
          B(0x1004, 0x3019),
          B(0x1002, 0xDC00),
          B(0x1007, 0x0208),
          B(0x1006, 0x3CC0),
          B(0x1004, 0x0401),
          B(0x1006, 0x4401),
          B(0x1006, 0x4501),
          B(0x1006, 0x0000),
          B(0x1004, 0x2693),
          B(0x1007, level),
          B(0x1007, 0xB500),
          B(0x0200, 0)};
}
const Rows kFullMode = {B(0x2000, 0),      B(0x1002, 0x3401), B(0x1002, 0x3C00), B(0x1004, 0x0024),
                        B(0x1006, 0x3001), B(0x1002, 0xE20E), B(0x1002, 0xE30A), B(0x1003, 0x0000),
                        B(0x1003, 0x0403), B(0x1003, 0x0500), B(0x1002, 0x3400)};
Rows BinnedMode(uint16_t a, uint16_t b) {
  return {B(0x2000, 1),      B(0x1002, 0x3401), B(0x1002, a),      B(0x1004, b),      B(0x1006, 0x3001),
          B(0x1002, 0xE21A), B(0x1002, 0xE312), B(0x1003, 0x0400), B(0x1003, 0x0500), B(0x1002, 0x3400)};
}
const Rows kRun = {B(0x1002, 0x0000), P(50), B(0x1002, 0x1000)};

std::vector<Step> Started(int64_t precise) {
  return {Open(), Size(0), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, precise), Bandwidth(100, 0)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"monochrome, full",
         {Start(0)},
         Join({StartHead(0xB410), kFullMode, Window(6464, 4852, 0, 0, 8), kFullPackets, kRun, {B(0xEE00, 1)}}),
         Match::Leading},
        {"no start step of its own", {Clear(), Returns(1, StartStep())}, {}},
        {"stop: standby, no pause", {Clear(), Stop()}, {B(0x1002, 0x0001)}, Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(1)},
       {{"monochrome, binned: the board crops from (8 / 4, 10)",
         {Start(1)},
         Join({BinnedMode(0x3C02, 0x002C),
               {B(0xA200, 804), B(0xA400, 2426), B(0xA600, 2), B(0xA800, 10)},
               kBinnedPackets,
               kRun,
               {B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      {kColour,
       {Open(), Size(1), TriggerModeStored(1)},
       {{"colour, binned, in trigger mode: the processor, the stream, the sensor armed, the source, the flush",
         {Start(1)},
         Join({BinnedMode(0x3C11, 0x0024),
               {B(0xA200, 804), B(0xA400, 2426), B(0xA600, 2), B(0xA800, 10)},
               kBinnedPackets,
               kRun,
               {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2), B(0xEE00, 1)},
               SensorTrigger(1)}),
         Match::Within}},
       Reader::Lists},
      {kColour,
       {Open(), Size(0)},
       {{"colour levels and the window's top",
         {Start(0)},
         Join({StartHead(0xB400), kFullMode, Window(6464, 4852, 0, 0, 10)}),
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndLine",
     // The full bandwidth's line: 1251, odd, raised to 1252. At 12.1 fps:
     // 742,500,000 / (1252 x 121) = 4901 lines, below 4852 + 52 = 4904.
     // 100,000 us: 99,969 x 74.25 / 1252 + 0.5 = 5929 lines, not below
     // 4904 - 14: s = 14, V = 5943; e = 4,998,450 (0x4C4532); W = 1252 x 50
     // x 4910 / 74.25 = 4,139,609 (0x3F2A59).
     {{kMono,
       Started(121),
       {{"longer than the frame", {ExpoTime(100000)}, Exposure(14, 5943, 0x4C4532, 0x3F2A59)},
        {"video limits: 742,500,000 / (4904 x 1252)", {MaxFrameRate(120), MinFrameRate(1)}, {}, Match::Whole},
        {"caps", {Caps(0x30000003)}, {}, Match::Whole},
        {"a region from the bottom edge: y = 4852 - 36",
         {WriteRoi(16, 4, 48, 36)},
         Join({Window(32, 32, 16, 4816, 8), {B(0x5C00, 0x0200), B(0x5E00, 32)}}),
         Match::Leading}},
       Reader::Lists},
      // The USB 2.0 row: line 1251 x 12 = 15,012, settle 2000; 742,500,000 /
      // (4904 x 15,012) = 10; at precise 10 the frame 742,500,000 / 150,120 =
      // 4946; 100,000 us: 494 lines, s = 4946 - 494 = 4452; W = 15,012 x 50 x
      // 4910 / 74.25 = 49,635,636 (0x2F56134).
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"full bandwidth", {Bandwidth(100, 0)}, Join({kFullPackets, Line(15012, 2000)})},
        {"its limit", {MaxFrameRate(10)}, {}, Match::Whole},
        {"at 1.0 fps",
         {Option(NX_OPTION_PRECISE_FRAMERATE, 10), Clear(), ExpoTime(100000)},
         Exposure(4452, 4946, 0x4C4532, 0x2F56134)}},
       Reader::Lists},
      {kColour,
       Started(121),
       {{"colour caps: reload only", {Caps(0x1)}, {}, Match::Whole},
        {"colour sample width with the stream stopped",
         {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
         {kHalt, P(10), B(0x0200, 1)},
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Triggers",
     {{kMono,
       Started(121),
       {{"software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}}),
         Match::Leading},
        {"external from software: the sensor switched again",
         {TriggerMode(2)},
         Join({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC29, 0)}, kFlush, {kResume, P(10)}})},
        {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {kResume, P(10)}})},
        {"monochrome re-arm returns a failed flush after the restart",
         {FailWrites(0xB200, 1), Returns(kWriteFailed, Trigger(0))},
         {kResume},
         Match::Ending},
        {"sequencer exposure past 5 us",
         {SequencerExpoTime(1, 1000)},
         {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 0xC256)}}},
       Reader::Lists},
      {kColour,
       Join({Started(121), {TriggerMode(1)}}),
       {{"colour re-arm does not look at the flush", {FailWrites(0xB200, 1), Trigger(0)}, {kResume}, Match::Ending}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 6464, 4852}},
                                    {kMono, 0, {0, 0, 20, 20}, {0, 0, 32, 32}},
                                    // At the bottom edge the 32 rows grow upward.
                                    {kMono, 0, {0, 4840, 64, 4852}, {0, 4820, 64, 4852}},
                                    // Binned: rounded only.
                                    {kMono, 1, {0, 0, 20, 20}, {0, 0, 32, 20}}}}});

}  // namespace u3cmos31360_writes_test
}  // namespace vantrel::test::cases
