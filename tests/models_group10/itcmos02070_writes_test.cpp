// ITCMOS02070KMA's and ITCMOS02070KPA's writes read from their
// documentation, apart from the models' code: 'S' a sensor register (a
// record of target 0x0166 or a single write), 'B' a board register (a
// record of target 0x02BA or a single write), 'U' the mode table's rows the
// documentation leaves unknown (never sent), 'P' a wait (checked between
// rows, not a row). On a started camera of the USB 3 row, 8-bit samples,
// video mode, at 100 % bandwidth and the fastest precise rate, unless a
// case says otherwise. ITCMOS02070KMA at full resolution and 8-bit video
// runs its fast form: line L = 2100, clock C = 237.6 MHz, shortest frame
// M = 1196 lines, I/O clock 27 ticks a microsecond.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos02070_writes_test {

constexpr uint16_t kMono = 0x14DD, kMonoUsb2 = 0x14DE, kColour = 0x14DB;
const char kSuite[] = "Itcmos02070Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint64_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kUnknown = {'U', 0, 0};

std::vector<Step> Started(int64_t res, int64_t rate) {
  return {Open(), Size(res), Start(res), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, rate)};
}

// One exposure list: half the stretched line h, the frame lines v, 0 and
// 4, v + 4, the exposure lines n, the frame period p and the exposure x in
// 27 MHz ticks, the wait w (48 bits each, high word first), the sensor on.
Rows Exposure(uint32_t h, uint32_t v, uint32_t n, uint64_t p, uint64_t x, uint64_t w) {
  return {S(0x320C, h >> 8),
          S(0x320D, h & 0xFF),
          S(0x322E, v >> 8),
          S(0x322F, v & 0xFF),
          S(0x3230, 0),
          S(0x3231, 4),
          S(0x320E, (v + 4) >> 8),
          S(0x320F, (v + 4) & 0xFF),
          S(0x3E00, (n >> 12) & 15),
          S(0x3E01, (n >> 4) & 0xFF),
          S(0x3E02, (n & 15) * 16),
          B(0x0700, p >> 32),
          B(0x0500, p >> 16),
          B(0x0600, p),
          B(0xEC05, x >> 32),
          B(0xEC06, x >> 16),
          B(0xEC10, x),
          B(0xEC24, w >> 32),
          B(0xEC0C, w >> 16),
          B(0xEC25, w),
          S(0x0100, 1)};
}

// The frame memory of w x h frames: B = w x h (twice at 16 bits) + 4096
// bytes a slot, 512,000,000 / B - 1 slots, Pk = w x h / 16 (/ 8) + 4.
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t b = w * h * (wide ? 2 : 1) + 4096, s = 512000000 / b - 1, all = s * b;
  const uint32_t pk = w * h / (wide ? 8 : 16) + 4;
  return {B(0xB600, s),         B(0xB800, b & 0xFFF8),      B(0xBA00, b >> 16), B(0xBC00, all & 0xFFFF),
          B(0xBE00, all >> 16), B(0x5A00, (pk % 64) * 256), B(0x5C00, pk / 64), B(0x5E00, 0)};
}

// A mode table's known rows: the reset, standby, two clock rows, the second
// clock pair (0, 0 in the fast table, 7, 0xC0 otherwise), the unknown rows
// and the last two; then the sensor's trigger mode and its start.
Rows ModeTable(uint16_t res, bool fast, uint16_t trigger = 0) {
  return {B(0x0400, res),
          S(0x0103, 1),
          S(0x0100, 0),
          S(0x36E9, 0x80),
          S(0x36F9, 0x80),
          S(0x3001, fast ? 0 : 7),
          S(0x3002, fast ? 0 : 0xC0),
          kUnknown,
          S(0x4818, 0),
          S(0x4819, 0x80),
          S(0x3222, trigger),
          S(0x0100, 1)};
}

Rows GainRows(uint16_t coarse, uint16_t fine) { return {S(0x3E08, coarse), S(0x3E09, fine), S(0x3E09, fine)}; }

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyLists};
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "Exposure",
     // P = 905: line time (2100 x 10^7 + K / 2) / K = 9 us with K = 2.376 x
     // 10^9, K / (2100 x 905) + 0.5 = 1250 lines, less 50 / 9 and 4: 1241.
     {Lists(kMono, Started(0, 905),
            {// 1000 us: B = 2100 x 64,335 / 237.6 = 568,617 us longest, the
             // stretch negative, L stays; n = trunc(1000 / 8.838) = 113; V =
             // 1241; p = 2100 x 1245 x 27 x 10^6 / C = 297,102; x = 27,000;
             // w = 270,102.
             {"1000 us", {ExpoTime(1000)}, Exposure(1050, 1241, 113, 297102, 27000, 270102)},
             // 10 s: A = trunc(64,335 / 237.6 + 0.5) = 271, (10^7 - 568,617)
             // / 271 + 1 = 34,803 clocks more: 36,903, made even 36,904; n =
             // trunc(10^7 / 155.32) = 64,383 = V; p = 270,015,664, w = 15,664.
             {"10 s", {ExpoTime(10000000)}, Exposure(18452, 64383, 64383, 270015664, 270000000, 15664)},
             // 60 s: the line 221,404 is held at 0x1FFFF before it is halved.
             {"60 s", {ExpoTime(60000000)}, Exposure(65535, 64389, 64389, 1620098610, 1620000000, 98610)},
             // s = (g - 100) / 40, coarse by s / 63, fine 0x40 + s % 63, twice.
             {"gain 100", {ExpoGain(100)}, GainRows(0x03, 0x40)},
             {"gain 2600", {ExpoGain(2600)}, GainRows(0x03, 0x7E)},
             {"gain 15000", {ExpoGain(15000)}, GainRows(0x3F, 0x79)},
             // lt10 = 1: K / (2100 x (1196 + 50 + 4)) = 905; K / (2100 x
             // 0xFFFE) = 17.
             {"rates", {MaxFrameRate(905), MinFrameRate(17)}, {}}}),
      // USB 2.0: the line 24,580; lt10 = 10, K / (24,580 x 1205) = 80; P =
      // 80 gives 1208 lines less 5 and 4: 1204 (the line time 103 us).
      Lists(kMonoUsb2, Started(0, 80),
            {{"rates", {MaxFrameRate(80), MinFrameRate(1)}, {}},
             // n = trunc(1000 / 103.45) = 9; p = 24,580 x 1208 x 27 x 10^6 /
             // C = 3,374,163.
             {"1000 us", {ExpoTime(1000)}, Exposure(12290, 1204, 9, 3374163, 27000, 3347163)}}),
      // ITCMOS02070KPA binned: L = 2114, C = 144 MHz, M = 560; lt10 =
      // (2114 + 720) x 10^6 / 1.44 x 10^9 = 1, 1.44 x 10^9 / (2114 x (50 +
      // 564)) = 1109; 1.44 x 10^9 / (2114 x 0xFFFF) = 10. At P = 1109: line
      // time (2114 + 72) / 144 = 15 us, 614 lines less 3 and 4: 607.
      Lists(kColour, Started(1, 1109),
            {{"rates", {MaxFrameRate(1109), MinFrameRate(10)}, {}},
             // n = trunc(1000 / 14.68) = 68; p = trunc(2114 x 611 x 27 /
             // 144) = 242,185.
             {"1000 us", {ExpoTime(1000)}, Exposure(1057, 607, 68, 242185, 27000, 215185)},
             {"gain 2600", {ExpoGain(2600)}, GainRows(0x03, 0x7E)}})}},
    {kSuite, "Bandwidth",
     // 1920 x 1080 at 8 bits: 245 slots of 2,077,696 bytes, Pk 129,604;
     // no line length is written.
     {Lists(kMono, Started(0, 905),
            {{"100 %", {Bandwidth(100, 0)}, FrameMemory(1920, 1080)},
             // 12 bits: the flow stopped, the depth, the full table (7, 0xC0),
             // the memory at 122 slots; L = 2222 at 144 MHz, M = 1106: lt10 =
             // 2, 1.44 x 10^9 / (2222 x 1135) = 570.
             {"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{B(0x0100, 0), P(1), B(0x0200, 1)}, ModeTable(0, false), FrameMemory(1920, 1080, true)}),
              Match::Within},
             {"12-bit rate", {MaxFrameRate(570)}, {}},
             // The window 256 x 32 at (16, 8): the crop in units of 4, then
             // its frame memory at 12 bits (24,999 slots) and the exposure again.
             {"window", {WriteRoi(16, 8, 272, 40)},
              Join<Row>({{B(0x0800, 64), B(0x0900, 32), B(0x0A00, 4), B(0x0B00, 8)}, FrameMemory(256, 32, true)}),
              Match::Within}}),
      // The window of the colour camera at full resolution starts 3 rows lower.
      Lists(kColour, Started(0, 500),
            {{"window", {WriteRoi(16, 8, 272, 40)},
              Join<Row>({{B(0x0800, 64), B(0x0900, 32), B(0x0A00, 4), B(0x0B00, 11)}, FrameMemory(256, 32)}),
              Match::Within}}),
      // Before any bandwidth step the line is the initial 500, too short to
      // time (lt10 = 0): the limit of the default bandwidth's line, 905.
      Lists(kMono, {Open()}, {{"rate before the bandwidth", {MaxFrameRate(905)}, {}}})}},
    {kSuite, "StartUp",
     // Video: the depth, the whole window and its frame memory, the
     // exposure, then free run: the flow stopped, the fast table, the line
     // again, the gate closed, the flush, the flow free, the sensor
     // restarted; the stream on.
     {Lists(kMono, {Open(), Size(0)},
            {{"video", {Start(0)},
              Join<Row>({{B(0x0200, 0), B(0x0800, 480), B(0x0900, 1080), B(0x0A00, 0), B(0x0B00, 0)},
                         FrameMemory(1920, 1080), {kUnknown, B(0x0100, 0)}, ModeTable(0, true),
                         FrameMemory(1920, 1080),
                         {kUnknown, B(0xEC00, 0), B(0xB200, 1), P(30), B(0xB200, 0), P(1), B(0x0100, 0xFFFF),
                          S(0x0100, 0), P(30), S(0x0100, 1), B(0xEE00, 1)}}),
              Match::Within},
             {"stop", {Stop()}, {B(0x0100, 0)}}}),
      // The colour camera's tables end with the sensor stopped 30 ms before
      // it runs again; its window starts 3 rows lower at full resolution.
      Lists(kColour, Started(0, 500),
            {{"free run", {Trigger(0xFFFF)},
              {B(0x0100, 0), B(0x0400, 0), S(0x0103, 1), S(0x0100, 0), S(0x36E9, 0x80), S(0x36F9, 0x80),
               S(0x3001, 7), S(0x3002, 0xC0), kUnknown, S(0x320B, 0x42), kUnknown, S(0x3211, 0x01), kUnknown,
               S(0x4818, 0), S(0x4819, 0x80), S(0x3222, 0), S(0x0100, 0), P(30), S(0x0100, 1)},
              Match::Leading}}),
      // Binned, its table differs from the mono camera's in two known rows.
      Lists(kColour, Started(1, 1109),
            {{"free run", {Trigger(0xFFFF)},
              {B(0x0100, 0), B(0x0400, 1), S(0x0103, 1), S(0x0100, 0), S(0x36E9, 0x80), S(0x36F9, 0x80),
               S(0x3001, 7), S(0x3002, 0xC0), kUnknown, S(0x3213, 0x02), kUnknown, S(0x3222, 0x00), kUnknown,
               S(0x4818, 0), S(0x4819, 0x80), S(0x3222, 0), S(0x0100, 0), P(30), S(0x0100, 1)},
              Match::Leading}})}},
    {kSuite, "Sequencer",
     // Entry 1 at 1000 us as the exposure above, as single writes: the
     // entry, half line, V, 4, V + 4, n, the period and the ticks.
     {Lists(kMono, Started(0, 905),
            {{"exposure", {SequencerExpoTime(1, 1000)},
              {B(0xEC52, 1), B(0xEC62, 1050), B(0xEC63, 1241), B(0xEC64, 4), B(0xEC67, 1245), B(0xEC66, 113),
               B(0xEC65, 0), B(0xEC49, 4), B(0xEC4A, 297102 & 0xFFFF), B(0xEC44, 0), B(0xEC45, 0),
               B(0xEC46, 27000)}},
             {"gain", {SequencerGain(1, 2600)}, {B(0xEC52, 1), B(0xEC42, 0x03), B(0xEC43, 0x7E)}},
             // Off: the exposure and gain again.
             {"off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading}})}},
    {kSuite, "Trigger",
     {Lists(kMono, Started(0, 905),
            // 0xFFFF: back to free run; the gate closed, the flush, the flow
            // free, the sensor restarted 30 ms apart.
            {{"free run", {Trigger(0xFFFF)},
              {B(0xEC00, 0), B(0xB200, 1), P(30), B(0xB200, 0), P(1), B(0x0100, 0xFFFF), S(0x0100, 0), P(30),
               S(0x0100, 1)},
              Match::FromFirst},
             // A burst of 5 on software triggers: the count, the sensor
             // restarted 5 ms apart, the pulse.
             {"burst of 5", {TriggerMode(1), Clear(), Trigger(5)},
              {B(0xEC03, 5), S(0x0100, 0), P(5), S(0x0100, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
             // A re-arm whose free-run step fails (the flow's second write)
             // still lets the stream go.
             {"re-arm refused", {FailWrites(0x0100, 2), Returns(kFailed, Trigger(0)), BoardPaused(0)},
              {B(0x0400, 0)}, Match::Within}})}},
});
// clang-format on

}  // namespace itcmos02070_writes_test
}  // namespace vantrel::test::cases
