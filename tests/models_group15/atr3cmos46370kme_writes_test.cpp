// ATR3CMOS46370KME's writes read from its documentation, apart from the
// model's code: the monochrome 8256 x 5616 sensor of chip 0x492A addressed
// directly in the board's bulk lists ('S' a sensor register, 'B' a board
// one, 'K' at each bulk list's end, 'P' a wait, 'Z' the stream's pause) in
// eight readout modes, on the cooled board with the global-reset shutter,
// the exposure sequencer, frame memory and a 50 MHz I/O clock. The USB 3
// row (the fast link), 8-bit samples, speed 2, video mode unless a case
// says otherwise.
#include <cstdint>

#include "base/hresult.h"
#include "support/direct_sensor_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos46370kme_writes_test {

constexpr uint16_t kUsb3 = 0x140C, kUsb2 = 0x140D;
const char kSuite[] = "Atr3cmos46370kmeWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu), kFalse = 1;
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// 0xB200 = 1, 1 ms, the FIFO reset, 30 ms, 0xB200 = 0, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};
// 0xEC0A = 0, 1, 0 in one list.
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};

std::vector<Step> StartedAt(int64_t res, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res), SetSpeed(2)};
}

// Sequencer entry i: its index, the ticks N (bits 32-47, 16-31, 0-15),
// SHS, VMAX (two words) and L x SHS (two words), as single writes.
Rows Entry(uint32_t i, uint64_t n, uint32_t shs, uint32_t vmax, uint32_t line) {
  const uint32_t p = line * shs;
  return {B(0xEC52, i),          B(0xEC44, n >> 32), B(0xEC45, n >> 16), B(0xEC46, n), B(0xEC48, shs),
          B(0xEC49, vmax >> 16), B(0xEC4A, vmax),    B(0xEC40, p >> 16), B(0xEC41, p)};
}

// The burst count's two words, high (0xEC0E) then low (0xEC03).
Rows Count(uint32_t c) { return {B(0xEC0E, c >> 16), B(0xEC03, c)}; }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// The reset list, the 11 clock records with 10 ms on the host after
      // them, the standby list, then the set-up table's first record.
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
       {{"reset, clocks, standby and set-up",
         {Start(0)},
         {P(50),
          B(0x0400, 0),
          P(10),
          B(0x0200, 0),
          S(0x3000, 0x13),
          S(0x3008, 0x00),
          S(0x3019, 0x00),
          S(0x303C, 0x01),
          K(),
          S(0x31E8, 0x20),
          S(0x31E9, 0x01),
          S(0x3122, 0x02),
          S(0x3129, 0x90),
          S(0x312A, 0x02),
          S(0x311F, 0x00),
          S(0x3123, 0x00),
          S(0x3124, 0x00),
          S(0x3125, 0x01),
          S(0x3127, 0x02),
          S(0x312D, 0x02),
          K(),
          P(10),
          S(0x3000, 0x12),
          S(0x3A43, 0x00),
          S(0x310B, 0x00),
          K(),
          S(0x3047, 0x01)},
         Match::Leading},
        // The set-up table ends with (0x3EFC, 0x10); the conversion gain is
        // high in the full modes whatever its setting; the sensor's start,
        // the board free-running and the stream on.
        {"start and stream",
         {Stop(), Option(NX_OPTION_CG, 0), Start(0)},
         Join<Row>({{S(0x3092, 1), P(20), S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A), S(0x3000, 0x00), P(10),
                     S(0x3033, 0x10), S(0x3017, 0xAB), K(), B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      // The stop: the sensor's standby, then the re-arm (no count kept: no
      // count written).
      {kUsb3,
       StartedAt(0),
       {{"stop", {Stop()}, Join<Row>({{S(0x3000, 0x13)}, directsensor::ReArm(kFlush, {})}), Match::Within}},
       Reader::Lists}}},
    // Index 0 at speed 2 (line L = 1048), 1000 us: N = 50,000 ticks, lines =
    // 50,000 / 1048 + 0.5 = 48, VMAX = 5616 + 100 = 5716, SHS = 5668;
    // L x SHS = 5,940,064 and L x H = 5,885,568. 10 us: 500 / 1048 + 0.5 = 0
    // lines, so 4. Under global reset SHS stays at the margin 12. Index 7
    // (L = 475): 105 lines, VMAX = 1200, SHS = 1095, H = 1080. Index 1 with
    // the whole 2808 rows (L = 1130): VMAX = 1504, margin 8; 20 ms is 885
    // lines, 1 s 44,248 lines (VMAX = 44,256, SHS = 8).
    {kSuite,
     "Exposure",
     {{kUsb3,
       StartedAt(0),
       {{"1 ms, full", {ExpoTime(1000)}, directsensor::ExposureRows(5668, 5716, 50000, 1048, 48, 5616)},
        {"10 us, 4 lines", {ExpoTime(10)}, directsensor::ExposureRows(5712, 5716, 500, 1048, 4, 5616)},
        {"1 ms, global reset",
         {Returns(E_INVALIDARG, Option(NX_OPTION_GLOBAL_RESET, 1)), ExpoTime(1000)},
         directsensor::ExposureRows(12, 5716, 50000, 1048, 48, 5616),
         Match::Ending}},
       Reader::Lists},
      {kUsb3,
       StartedAt(7),
       {{"1 ms, binned 3 x 3", {ExpoTime(1000)}, directsensor::ExposureRows(1095, 1200, 50000, 475, 105, 1080)}},
       Reader::Lists},
      {kUsb3,
       StartedAt(1),
       {{"20 ms, half", {ExpoTime(20000)}, directsensor::ExposureRows(619, 1504, 1000000, 1130, 885, 1404)},
        {"1 s, half", {ExpoTime(1000000)}, directsensor::ExposureRows(8, 44256, 50000000, 1130, 44248, 1404)}},
       Reader::Lists}}},
    // code = trunc((1 - 100 / g) x 2048): 150 % -> 682 (0xAA, 2), 5000 % ->
    // 2007 (0xD7, 7). The conversion gain refuses the full modes with
    // S_FALSE and writes nothing.
    {kSuite,
     "Gain",
     {{kUsb3,
       StartedAt(0),
       {{"150", {ExpoGain(150)}, {S(0x302B, 1), S(0x300A, 0xAA), S(0x300B, 2), S(0x302B, 0), K()}},
        {"5000", {ExpoGain(5000)}, {S(0x302B, 1), S(0x300A, 0xD7), S(0x300B, 7), S(0x302B, 0), K()}},
        {"conversion gain at index 0", {Returns(kFalse, ConversionGain(1))}, {}}},
       Reader::Lists}}},
    // The full window at 8 bits: 46,365,696 + 4096 = 46,369,792 bytes
    // (0x02C38C00) a slot, 512,000,000 / that - 1 = 10 slots, 463,697,920
    // (0x1BA37800) in all; 2,897,856 + 4 packet words: 4 << 8, 45,279
    // (0xB0DF). Speed 2 at 12 bits takes 1600 at index 2, not twice 1048.
    {kSuite,
     "Speed",
     {{kUsb3,
       StartedAt(0),
       {{"frame memory, 8 bits",
         {SetSpeed(2)},
         {B(0xB600, 10), B(0xB800, 0x8C00), B(0xBA00, 0x02C3), B(0xBC00, 0x7800), B(0xBE00, 0x1BA3), K(),
          B(0x5A00, 0x0400), B(0x5C00, 0xB0DF), B(0x5E00, 0)},
         Match::Leading}},
       Reader::Lists},
      {kUsb3,
       StartedAt(2, k12),
       {{"index 2, 12 bits",
         {SetSpeed(2)},
         {B(0x0700, 1600), S(0x302B, 1), S(0x3084, 0x40), S(0x3085, 6), S(0x3086, 0x40), S(0x3087, 6), S(0x30AC, 0x40),
          S(0x30AD, 6), S(0x302B, 0), K()},
         Match::Within}},
       Reader::Lists},
      {kUsb2,
       StartedAt(0),
       {{"USB 2.0, index 0",
         {SetSpeed(2)},
         {B(0x0700, 11700), S(0x302B, 1), S(0x3084, 0xB4), S(0x3085, 0x2D)},
         Match::Within}},
       Reader::Lists}}},
    // Bursts: the count in two words, doubled less one under global reset
    // (3 -> 5); 0xFFFF cancels (0xFFFD and 1 under global reset, the count
    // kept). The software source pulses each. The global-reset switch
    // writes the sensor and the board, the exposure again, then the kept
    // count, refused while none was set.
    {kSuite,
     "Trigger",
     {{kUsb3,
       StartedAt(0),
       {{"burst of 3", {Trigger(3)}, Join<Row>({Count(3), kPulse})},
        {"cancel", {Trigger(0xFFFF)}, Join<Row>({Count(0xFFFF), kPulse})},
        {"count 0 refused", {Returns(E_INVALIDARG, BurstCounter(0))}, {}},
        {"re-arm with the count", {Trigger(3), Clear(), Trigger(0)}, directsensor::ReArm(kFlush, Count(3))},
        // A failure inside the re-arm ends it, lets the stream go on and is
        // its result.
        {"re-arm fails at once", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {Z(1), Z(0)}},
        {"re-arm fails at the gate",
         {FailWrites(0x0100, 1), Returns(kFailed, Trigger(0))},
         Join<Row>({{Z(1), B(0xEC00, 0)}, kFlush, {Z(0)}})},
        {"reset in video mode", {ResetTrigger()}, {B(0xB400, 0)}}},
       Reader::Lists},
      // Global reset on before any count: refused after the sensor and the
      // board took it; then the bursts doubled less one; off and on again
      // rewrite the kept count after the exposure (10 ms: 477 lines, SHS
      // 5239, or the margin 12 under global reset).
      {kUsb3,
       StartedAt(0),
       {{"no count yet",
         {Returns(E_INVALIDARG, Option(NX_OPTION_GLOBAL_RESET, 1))},
         {S(0x3008, 1), B(0xEC69, 1)},
         Match::Leading},
        {"burst under global reset", {Trigger(3)}, Join<Row>({Count(5), kPulse})},
        {"cancel under global reset", {Trigger(0xFFFF)}, Join<Row>({Count(0x1FFFD), kPulse})},
        // The exposure again also sends the sequencer's entry 0.
        {"off rewrites the count",
         {Option(NX_OPTION_GLOBAL_RESET, 0)},
         Join<Row>({directsensor::ExposureRows(5239, 5716, 500000, 1048, 477, 5616), Entry(0, 500000, 5239, 5716, 1048),
                    Count(3)}),
         Match::Ending},
        {"on rewrites the count",
         {Option(NX_OPTION_GLOBAL_RESET, 1)},
         Join<Row>({directsensor::ExposureRows(12, 5716, 500000, 1048, 477, 5616), Entry(0, 500000, 12, 5716, 1048),
                    Count(5)}),
         Match::Ending}},
       Reader::Lists},
      // Video: the global reset off in sensor and board, the board
      // free-running, the mixed flag and the sequencer off, then exposure
      // and gain again.
      {kUsb3,
       StartedAt(0),
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10), S(0x3008, 0), B(0xEC69, 0), B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading}},
       Reader::Lists},
      // External with the mixed flag: the gate held, the I/O unit on, 0xEC29 = 1.
      {kUsb3,
       Join<Step>({StartedAt(0), {TriggerParam(1)}}),
       {{"external mixed",
         {TriggerMode(2)},
         Join<Row>({{Z(1), P(10), B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC29, 1)}, kFlush, {P(50), Z(0), P(10)}})}},
       Reader::Lists}}},
    // Entry 2 at 1 ms at index 0: 50,000 ticks, SHS 5668, VMAX 5716,
    // L x SHS = 5,940,064; gain 150 % -> 682.
    {kSuite,
     "Sequencer",
     {{kUsb3,
       StartedAt(0),
       {{"entry exposure", {SequencerExpoTime(2, 1000)}, Entry(2, 50000, 5668, 5716, 1048)},
        {"entry gain", {SequencerGain(1, 150)}, {B(0xEC52, 1), B(0xEC43, 682)}},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"capabilities", {Caps(0x30040443)}, {}}},
       Reader::Lists}}},
    // The heater: level 5 is level 1 (350).
    {kSuite,
     "Heat",
     {{kUsb3,
       StartedAt(0),
       {{"level 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"level 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"level 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}}},
       Reader::Lists}}},
});

// Tops and bottoms to 4 rows, sides to 16 columns; at least 128 x 64,
// widened away from the nearer edge; all zero gives the whole mode.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 0, {10, 10, 20, 20}, {0, 8, 128, 72}},
      {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 8256, 5616}},
      {kUsb3, 3, {3600, 2700, 3690, 2770}, {3568, 2700, 3696, 2772}},
      {kUsb3, 6, {0, 0, 0, 0}, {0, 0, 2048, 1080}}}},
});

}  // namespace atr3cmos46370kme_writes_test
}  // namespace vantrel::test::cases
