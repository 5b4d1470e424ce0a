// ITCMOS02070KPB's writes read from its documentation, apart from the
// model's code: the colour 1920 x 1080 sensor of chip 0x462A behind the
// board's bridge (sensor register 0xPPAA with data DD as board register
// 0x1000 | PP = AA << 8 | DD), board registers written alone or as pair
// lists ('B'; 'L' at each pair list's end), the stream stopped and started
// ('I' 0 and 3) and waits ('P'). The fast-link row at 8 bits and 100 %
// bandwidth: line 354, the shortest frame 1080 + 96 = 1176; at 30.0 frames
// a second (precise 300) the frame is 506,250,000 / (300 x 354) = 4766
// lines. Video mode unless a case says otherwise.
#include <cstdint>

#include "base/hresult.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos02070kpb_writes_test {

constexpr uint16_t kFast = 0x12DA, kSlow = 0x12DB;
const char kSuite[] = "Itcmos02070kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row L() { return {'L', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

std::vector<Step> StartedAt(int64_t format = k8) {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 300)};
}

// The exposure as one pair list: SHS (20 bits, low byte first) between the
// hold and its release, VMAX, the ticks T, L x SHS, and the shortest
// frame's time P = shortest x L (bits 32-47, 16-31, 0-15); the shortest
// frame is 1172 until the first bandwidth sets it from the window.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t t, uint32_t line = 354, uint32_t shortest = 1172) {
  const uint32_t s = line * shs;
  const uint64_t p = uint64_t{shortest} * line;
  return {B(0x1002, 0x0101),
          B(0x1002, 0x2000 | (shs & 0xFF)),
          B(0x1002, 0x2100 | ((shs >> 8) & 0xFF)),
          B(0x1002, 0x2200 | ((shs >> 16) & 0x0F)),
          B(0x1002, 0x0100),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax),
          B(0xEC05, t >> 16),
          B(0xEC06, t),
          B(0xEC30, s >> 16),
          B(0xEC31, s),
          B(0xEC24, p >> 32),
          B(0xEC26, p >> 16),
          B(0xEC25, p),
          L()};
}

// The packets: rest r and whole packets n, then (n + 1 with a rest) x rows.
Rows Packets(uint32_t r, uint32_t n, uint32_t rows) {
  return {B(0x5C00, r << 8 | n), B(0x5E00, (r ? n + 1 : n) * rows)};
}

// The board and sensor to triggers (on) or free running: standby, the
// gate, operating, then the I/O block's trigger flag.
Rows Gate(bool on) { return {B(0x1002, 0x0001), B(0x0A00, on ? 0 : 0xFFFF), B(0x1002, 0x0000), B(0xEC00, on ? 1 : 0)}; }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     // The gate shut, 8 bits, standby; the clock list of 7; the whole
     // window (1920 + 32 = 0x7A0, 1080 + 10 = 0x442) with the board's crop
     // 480 x 1080 at (2, 8) and its packets (1920 >> 4 & 0x3F = 56 rest, 1
     // whole: 2 x 1080); the 12 sample-width and set-up pairs; the known
     // seven of the 50 set-up pairs; out of standby, 10 ms, the gate open.
     {{kFast,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
       {{"gate, clocks, window, set-up and run",
         {Start(0)},
         Join<Row>({{B(0x0A00, 0),
                     B(0x0200, 0),
                     B(0x1002, 0x0001),
                     B(0x1002, 0x5C0C),
                     B(0x1002, 0x5D00),
                     B(0x1002, 0x5E10),
                     B(0x1002, 0x5F01),
                     B(0x1003, 0x5E1B),
                     B(0x1003, 0x641B),
                     B(0x1006, 0x8092),
                     L(),
                     B(0x1002, 0x3A08),
                     B(0x1002, 0x3C00),
                     B(0x1002, 0x3D00),
                     B(0x1002, 0x3E42),
                     B(0x1002, 0x3F04),
                     B(0x1002, 0x4000),
                     B(0x1002, 0x4100),
                     B(0x1002, 0x42A0),
                     B(0x1002, 0x4307),
                     B(0xA200, 480),
                     B(0xA400, 1080),
                     B(0xA600, 2),
                     B(0xA800, 8),
                     L()},
                    Packets(56, 1, 1080),
                    {B(0x1002, 0x0500),
                     B(0x1002, 0x0742),
                     B(0x1002, 0x0910),
                     B(0x1002, 0x0A10),
                     B(0x1002, 0x0B00),
                     B(0x1002, 0x1264),
                     B(0x1002, 0x1300),
                     B(0x1002, 0x46F0),
                     B(0x1002, 0x4B00),
                     B(0x1003, 0x291D),
                     B(0x1003, 0x7C12),
                     B(0x1003, 0xEC37),
                     L(),
                     B(0x1002, 0x0F00),
                     B(0x1002, 0x1021),
                     B(0x1002, 0x1102),
                     B(0x1002, 0x1264),
                     B(0x1005, 0xB050),
                     B(0x1005, 0xB21A),
                     B(0x1005, 0xB304),
                     L(),
                     B(0x1002, 0x0000),
                     P(10),
                     B(0x0A00, 0xFFFF)}}),
         Match::Within},
        {"the board's ISP path on", {Stop(), Start(0)}, {B(0xEE00, 1)}, Match::Within}},
       Reader::Lists},
      // At 12 bits the sample-width pairs take 0x0501, 0x46F1, 0x2900,
      // 0x7C00, 0xEC0E and the packets 1920 >> 3 & 0x3F = 48 rest, 3 whole.
      {kFast,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
       {{"12 bits",
         {Start(0)},
         Join<Row>({Packets(48, 3, 1080),
                    {B(0x1002, 0x0501), B(0x1002, 0x0742), B(0x1002, 0x0910), B(0x1002, 0x0A10), B(0x1002, 0x0B00),
                     B(0x1002, 0x1264), B(0x1002, 0x1300), B(0x1002, 0x46F1), B(0x1002, 0x4B00), B(0x1003, 0x2900),
                     B(0x1003, 0x7C00), B(0x1003, 0xEC0E), L()}}),
         Match::Within}},
       Reader::Lists},
      // In software-trigger mode the start ends with the switch to triggers
      // (the run rows opened the gate, the switch shuts it) and the stored
      // source 5.
      {kFast,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), TriggerModeStored(1)},
       {{"armed start",
         {Start(0)},
         Join<Row>({{B(0xEE00, 1)}, Gate(true), {B(0xEC01, 5), P(5), B(0xB200, 1)}}),
         Match::Within}},
       Reader::Lists},
      // The stop: the gate shut, 10 ms.
      {kFast, StartedAt(), {{"stop", {Stop()}, {B(0x0A00, 0), P(10)}, Match::Within}}, Reader::Lists}}},
    // 1000 us: T = 50,629, 50,629 / 354 + 0.5 -> 143 lines, SHS = 4766 -
    // 143 = 4623. 1 s: T = 50,629,000, 143,019.77 + 0.5 -> 143,020 lines,
    // at least VMAX - 6: VMAX = 143,026, SHS = 6. 0 us: 0 lines raised to
    // 1, SHS = 4765.
    {kSuite,
     "Exposure",
     {{kFast,
       StartedAt(),
       {{"1 ms", {ExpoTime(1000)}, Exposure(4623, 4766, 50629)},
        {"1 s stretches the frame", {ExpoTime(1000000)}, Exposure(6, 143026, 50629000)},
        {"0 us", {ExpoTime(0)}, Exposure(4765, 4766, 0)}},
       Reader::Lists},
      // The shortest frame holds when the precise rate asks for a shorter
      // one: 1216 -> 506,250,000 / (1216 x 354) = 1176.
      {kFast,
       Join<Step>({StartedAt(), {Option(NX_OPTION_PRECISE_FRAMERATE, 1216)}}),
       {{"1 ms at the highest rate", {ExpoTime(1000)}, Exposure(1033, 1176, 50629)}},
       Reader::Lists}}},
    // Code = trunc(66.67 x log10(g / 100)): 100 % -> 0, 200 % -> 20; the
    // sequencer's gain one higher. The conversion gain in 0x0209.
    {kSuite,
     "Gain",
     {{kFast,
       StartedAt(),
       {{"100 %", {ExpoGain(100)}, {B(0x1002, 0x1400)}},
        {"200 %", {ExpoGain(200)}, {B(0x1002, 0x1414)}},
        {"sequencer 200 %", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC40, 21)}},
        {"conversion gain high", {ConversionGain(1)}, {B(0x1002, 0x0910)}},
        {"conversion gain low", {ConversionGain(0)}, {B(0x1002, 0x0900)}}},
       Reader::Lists}}},
    // The line 354 x 100 / percent, even, at most 0xFFFE: 1 % -> 35,400;
    // 7 % -> 5057 -> 5058; each after the packets, with the pace word (100
    // on the fast link at 8 bits, 1500 at 12 bits, 13,000 and 31,000 on the
    // other row, whose line is 2740 or 5480). The rate range: the highest
    // 506,250,000 / (1176 x 354) = 1216; the lowest 506,250,000 / (354 x
    // 1,048,569) + 1 = 2 on the fast link at 8 bits, 1 otherwise.
    {kSuite,
     "Bandwidth",
     {{kFast,
       StartedAt(),
       {{"1 %",
         {Bandwidth(1, 1)},
         Join<Row>({Packets(56, 1, 1080), {B(0x8000, 35400), B(0xEC28, 100)}}),
         Match::Leading},
        {"7 %",
         {Bandwidth(7, 1)},
         Join<Row>({Packets(56, 1, 1080), {B(0x8000, 5058), B(0xEC28, 100)}}),
         Match::Leading},
        {"100 %",
         {Bandwidth(100, 1)},
         Join<Row>({Packets(56, 1, 1080), {B(0x8000, 354), B(0xEC28, 100)}}),
         Match::Leading},
        {"highest rate", {MaxFrameRate(1216)}, {}},
        {"lowest rate", {MinFrameRate(2)}, {}}},
       Reader::Lists},
      {kFast,
       StartedAt(k12),
       {{"12 bits, 1 %",
         {Bandwidth(1, 1)},
         Join<Row>({Packets(48, 3, 1080), {B(0x8000, 0xFFFE), B(0xEC28, 1500)}}),
         Match::Leading},
        {"12 bits, lowest rate", {MinFrameRate(1)}, {}}},
       Reader::Lists},
      {kSlow,
       StartedAt(),
       {{"other row",
         {Bandwidth(100, 1)},
         Join<Row>({Packets(56, 1, 1080), {B(0x8000, 2740), B(0xEC28, 13000)}}),
         Match::Leading},
        {"other row, lowest rate", {MinFrameRate(1)}, {}}},
       Reader::Lists},
      {kSlow,
       StartedAt(k12),
       {{"other row, 12 bits",
         {Bandwidth(100, 1)},
         Join<Row>({Packets(48, 3, 1080), {B(0x8000, 5480), B(0xEC28, 31000)}}),
         Match::Leading}},
       Reader::Lists}}},
    // The sample width: the table with the sensor in standby, then the
    // bandwidth again (line 706 at 12 bits).
    {kSuite,
     "HighBitDepth",
     {{kFast,
       StartedAt(k12),
       {{"switch",
         {HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1), B(0x1002, 0x0001), B(0x1002, 0x0501), B(0x1002, 0x46F1), B(0x1003, 0x2900),
                     B(0x1003, 0x7C00), B(0x1003, 0xEC0E), B(0x1002, 0x0000)},
                    Packets(48, 3, 1080),
                    {B(0x8000, 706), B(0xEC28, 1500)}}),
         Match::Leading}},
       Reader::Lists}}},
    // The region counted from the right edge: (0, 0, 368, 304) is the
    // sensor's start 1920 - 368 = 1552 (0x610), size 400 (0x190) x 314
    // (0x13A); the board's 92 x 304; packets 23 rest, none whole: 304. The
    // whole frame starts at 0. Then the bandwidth again.
    {kSuite,
     "Window",
     {{kFast,
       StartedAt(),
       {{"smallest, right edge",
         {WriteRoi(0, 0, 368, 304)},
         Join<Row>({{B(0x1002, 0x3A08), B(0x1002, 0x3C00), B(0x1002, 0x3D00), B(0x1002, 0x3E3A), B(0x1002, 0x3F01),
                     B(0x1002, 0x4010), B(0x1002, 0x4106), B(0x1002, 0x4290), B(0x1002, 0x4301), B(0xA200, 92),
                     B(0xA400, 304), B(0xA600, 2), B(0xA800, 8), L()},
                    Packets(23, 0, 304),
                    Packets(23, 0, 304),
                    {B(0x8000, 354), B(0xEC28, 100)}}),
         Match::Leading},
        {"whole frame",
         {WriteRoi(0, 0, 0, 0)},
         {B(0x1002, 0x3A08), B(0x1002, 0x3C00), B(0x1002, 0x3D00), B(0x1002, 0x3E42), B(0x1002, 0x3F04),
          B(0x1002, 0x4000), B(0x1002, 0x4100), B(0x1002, 0x42A0), B(0x1002, 0x4307)},
         Match::Leading},
        // Top 8 (0x08) at 400 x 304 from the right: 1920 - 1408 = 512.
        {"inside",
         {WriteRoi(1008, 8, 1408, 312)},
         {B(0x1002, 0x3A08), B(0x1002, 0x3C08), B(0x1002, 0x3D00), B(0x1002, 0x3E3A), B(0x1002, 0x3F01),
          B(0x1002, 0x4000), B(0x1002, 0x4102), B(0x1002, 0x42B0), B(0x1002, 0x4301)},
         Match::Leading}},
       Reader::Lists}}},
    // Bursts: the count in 0xEC03, then the software pulse (source 5);
    // 0xFFFF runs free. 0 re-arms with the stream stopped: free running,
    // 1 ms, triggers, 1 ms, the flush, started, 10 ms.
    {kSuite,
     "Trigger",
     {{kFast,
       StartedAt(),
       {{"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
        {"continuous", {Trigger(0xFFFF)}, Gate(false)},
        {"re-arm", {Trigger(0)}, Join<Row>({{I(0), P(10)}, Gate(false), {P(1)}, Gate(true), {P(1)}}), Match::Leading},
        {"re-arm's end", {Trigger(0)}, {B(0xB200, 0), I(3)}, Match::Ending},
        // A failure between the stop and the start still starts the stream
        // again; the first failure is the result.
        {"re-arm fails at the gate",
         {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))},
         {I(0), P(10), B(0x1002, 0x0001), I(3)}},
        {"re-arm fails at the trigger flag",
         {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
         {I(0), P(10), B(0x1002, 0x0001), B(0x0A00, 0xFFFF), B(0x1002, 0x0000), I(3)}},
        {"capabilities", {Caps(0x30000803)}, {}}},
       Reader::Lists},
      // From an external source (1) without the mixed flag a burst is the
      // count alone.
      {kFast,
       Join<Step>({StartedAt(), {TriggerSource(1)}}),
       {{"burst from the line", {Trigger(3)}, {B(0xEC03, 3)}}},
       Reader::Lists},
      // Video: stopped, 10 ms, free running, the mixed flag and the
      // sequencer off, exposure and gain again; flushed and started.
      {kFast,
       StartedAt(),
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{I(0), P(10)}, Gate(false), {B(0xEC29, 0), B(0xEC50, 0)}, Exposure(4480, 4766, 101258)}),
         Match::Leading},
        {"video's end", {TriggerMode(0)}, {B(0xB200, 0), I(3)}, Match::Ending},
        {"software", {TriggerMode(1)}, Join<Row>({{I(0), P(10)}, Gate(true), {B(0xEC01, 5)}}), Match::Leading}},
       Reader::Lists},
      // External with the mixed flag: 0xEC29 = 1.
      {kFast,
       Join<Step>({StartedAt(), {TriggerParam(1)}}),
       {{"external mixed", {TriggerMode(2)}, Join<Row>({{I(0), P(10)}, Gate(true), {B(0xEC29, 1)}}), Match::Leading}},
       Reader::Lists}}},
    // Entry 2 at 1 ms: T = 50,629 (0xC5C5), SHS 4623, VMAX 4766, L x SHS =
    // 1,636,542 (0x18F8BE).
    {kSuite,
     "Sequencer",
     {{kFast,
       StartedAt(),
       {{"entry exposure",
         {SequencerExpoTime(2, 1000)},
         {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 0xC5C5), B(0xEC43, 4623), B(0xEC45, 0), B(0xEC44, 4766),
          B(0xEC38, 0x18), B(0xEC39, 0xF8BE)}},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off sends exposure and gain again",
         {SequencerMode(0)},
         Join<Row>({{B(0xEC50, 0)}, Exposure(4480, 4766, 101258)}),
         Match::Leading}},
       Reader::Lists}}},
});

// Tops and bottoms to 4 rows, sides to 16 columns; at least 368 x 304,
// widened away from the nearer edge; all zero gives the whole frame.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kFast, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
      {kFast, 0, {10, 10, 20, 20}, {0, 8, 368, 312}},
      {kFast, 0, {1900, 1070, 1920, 1080}, {1552, 776, 1920, 1080}}}},
});

}  // namespace itcmos02070kpb_writes_test
}  // namespace vantrel::test::cases
