// ATR3CMOS46370KMD's writes read from its documentation, apart from the
// model's code: the cooled monochrome 8256 x 5616 sensor of chip 0x492A
// behind the board's I2C master ('S' a sensor register written alone), the
// board's registers written alone or as pair lists ('B'; 'L' at each pair
// list's end), its reset ('X'), the stream stopped and started ('I' 0 and
// 3), FIFO resets ('R') and waits ('P'). Four readout modes; lines in board
// register 0x8000 and every I/O time in ticks of 1/20 us. The USB 3 row
// (the fast link), 8-bit samples, speed 2 (line 440 in modes 0 and 1, 250
// in mode 2), video mode unless a case says otherwise.
#include <cstdint>

#include "base/hresult.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos46370kmd_writes_test {

constexpr uint16_t kUsb3 = 0x1306, kUsb2 = 0x1307;
const char kSuite[] = "Atr3cmos46370kmdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row L() { return {'L', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row X() { return {'X', 0, 0}; }

// 0xB200 = 1, 1 ms, the FIFO reset, 30 ms, 0xB200 = 0, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};
// The software pulse, three single writes.
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};
// The free-run switch: the I/O block off, the flush, the gate open.
const Rows kFreeRun = Join<Row>({{B(0xEC00, 0)}, kFlush, {B(0x0A00, 0xFFFF)}});
// The trigger switch: the gate shut, the flush, the I/O block on.
const Rows kTriggered = Join<Row>({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 1)}});

std::vector<Step> StartedAt(int64_t res, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res), SetSpeed(2)};
}

// The exposure: SHS in the sensor under the hold; then VMAX, the ticks T
// (bits 32-47, 16-31, 0-15), L x SHS, L x VMAX (bits 32-47, 16-31, 0-15),
// the lines E, SHS and the readout height H.
Rows Exposure(uint32_t shs, uint32_t vmax, uint64_t t, uint32_t line, uint32_t e, uint32_t h) {
  const uint32_t p = line * shs;
  const uint64_t f = uint64_t{line} * vmax;
  return {S(0x302B, 1),    S(0x302C, shs),       S(0x302D, shs >> 8), S(0x302B, 0), B(0x4000, vmax >> 16),
          B(0x5000, vmax), B(0xEC05, t >> 32),   B(0xEC06, t >> 16),  B(0xEC09, t), B(0xEC2A, p >> 16),
          B(0xEC2B, p),    B(0xEC24, f >> 32),   B(0xEC29, f >> 16),  B(0xEC25, f), B(0xEC62, e >> 16),
          B(0xEC63, e),    B(0xEC64, shs >> 16), B(0xEC65, shs),      B(0xEC66, h)};
}

// The gain: fine code and coarse step under the hold.
Rows Gain(uint32_t fine, uint32_t step) {
  return {S(0x302B, 1), S(0x300A, fine), S(0x300B, fine >> 8), S(0x3012, step), S(0x302B, 0)};
}

// The speed: the line on the board, the timing value D in the sensor's
// three line registers under the hold.
Rows Speed(uint32_t line, uint32_t d) {
  return {B(0x8000, line),   S(0x302B, 1), S(0x3084, d),      S(0x3085, d >> 8), S(0x3086, d),
          S(0x3087, d >> 8), S(0x30AC, d), S(0x30AD, d >> 8), S(0x302B, 0)};
}

// The window of modes 0 and 1 in the sensor (single writes), then the board's.
Rows SensorWindow(uint32_t xs, uint32_t xe, uint32_t ys, uint32_t v, uint32_t p, uint32_t ha, uint32_t hb, uint32_t w,
                  uint32_t h, uint32_t c) {
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, xs),
          S(0x3037, (xs >> 8) & 0x3F),
          S(0x3038, xe),
          S(0x3039, (xe >> 8) & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, ys),
          S(0x30E1, ys >> 8),
          S(0x30DE, v),
          S(0x30DF, (v >> 8) & 0x3F),
          S(0x30E2, 0),
          S(0x312F, p),
          S(0x3130, ha),
          S(0x3131, (ha >> 8) & 0x1F),
          S(0x3132, hb),
          S(0x3133, (hb >> 8) & 0x1F),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, c),
          B(0xA800, 4)};
}

// The re-arm: stopped, free-running for 10 ms, switched to triggers, the
// kept count (`count`), flushed, started, 10 ms.
Rows ReArm(const Rows& count) {
  return Join<Row>({{I(0)}, kFreeRun, {P(10)}, kTriggered, count, kFlush, {I(3), P(10)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// The board's reset, the mode and sample width, the sensor's standby
      // rows, its 11 clock pairs in one list, 10 ms, its wake table (the
      // black level cleared), then mode 0's list from its readout rows.
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
       {{"reset, clocks, wake and mode",
         {Start(0)},
         {X(),
          P(50),
          B(0x2000, 0),
          P(10),
          B(0x0200, 0),
          S(0x3000, 0x13),
          S(0x3033, 0x10),
          S(0x303C, 0x01),
          B(0x31E8, 0x20),
          B(0x31E9, 0x01),
          B(0x3122, 0x02),
          B(0x3129, 0x90),
          B(0x312A, 0x02),
          B(0x311F, 0x00),
          B(0x3123, 0x00),
          B(0x3124, 0x00),
          B(0x3125, 0x01),
          B(0x3127, 0x02),
          B(0x312D, 0x02),
          L(),
          P(10),
          S(0x3000, 0x12),
          S(0x3A43, 0),
          S(0x310B, 0),
          S(0x3008, 0),
          S(0x3019, 0),
          S(0x3042, 0),
          B(0x3004, 0x1C),
          B(0x3005, 0x06),
          B(0x3006, 0x00),
          B(0x3007, 0xA7)},
         Match::Leading},
        // The sensor started, the gain (100 % in mode 0: fine 1536, step 0;
        // the sequencer's entry 0 takes its code 0x600 with it), running,
        // 20 ms; in video mode the board free-running; the stream.
        {"start and stream",
         {Stop(), Start(0)},
         Join<Row>({{S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A)},
                    Gain(1536, 0),
                    {B(0xEC52, 0), B(0xEC53, 0x600), S(0x3000, 0x00), P(20)},
                    kFreeRun,
                    {B(0xEE00, 1)}}),
         Match::Within}},
       Reader::ListsAndFpga},
      // In software-trigger mode: stopped, free-running, 200 ms, the switch
      // to the stored mode (software source 5), started.
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), TriggerModeStored(1)},
       {{"armed start",
         {Start(0)},
         Join<Row>({{I(0)},
                    kFreeRun,
                    {P(200), I(0), P(10)},
                    kTriggered,
                    {B(0xEC01, 5)},
                    kFlush,
                    {P(50), I(3), P(10), I(3), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::ListsAndFpga},
      // The stop: standby, then the re-arm (no count kept: none written).
      {kUsb3,
       StartedAt(0),
       {{"stop", {Stop()}, Join<Row>({{S(0x3000, 0x13)}, ReArm({})}), Match::Within}},
       Reader::ListsAndFpga}}},
    // Mode 0 at line 440: 1000 us is T = 20,000 ticks, (220 + 20,000) / 440
    // = 45 lines, VMAX = 5616 + 172 = 5788, SHS = 5743; 1 s is 45,455 lines,
    // VMAX = 45,467, SHS = 12; 1 us is 4 lines. Under global reset SHS stays
    // 12. Mode 1 (the whole 2808 rows): VMAX = 1504, H = 1404. Mode 2 at line
    // 250: 80 lines, VMAX = 1200, H = 1080.
    {kSuite,
     "Exposure",
     {{kUsb3,
       StartedAt(0),
       {{"1 ms", {ExpoTime(1000)}, Exposure(5743, 5788, 20000, 440, 45, 5616)},
        {"1 s", {ExpoTime(1000000)}, Exposure(12, 45467, 20000000, 440, 45455, 5616)},
        {"1 us", {ExpoTime(1)}, Exposure(5784, 5788, 20, 440, 4, 5616)}},
       Reader::Lists},
      {kUsb3,
       Join<Step>({StartedAt(0), {BurstCounter(3), Option(NX_OPTION_GLOBAL_RESET, 1)}}),
       {{"1 ms, global reset", {ExpoTime(1000)}, Exposure(12, 5788, 20000, 440, 45, 5616)}},
       Reader::Lists},
      {kUsb3,
       StartedAt(1),
       {{"1 ms, binned", {ExpoTime(1000)}, Exposure(1459, 1504, 20000, 440, 45, 1404)}},
       Reader::Lists},
      {kUsb3,
       StartedAt(2),
       {{"1 ms, cropped", {ExpoTime(1000)}, Exposure(1120, 1200, 20000, 250, 80, 1080)}},
       Reader::Lists}}},
    // v = g x 4 / 100 in mode 0, g / 100 otherwise, at most 160; steps at
    // 20, 40, 80 (v halved per step); fine = 2048 - 2048 / v. Mode 0, 100 %:
    // 1536, step 0. Mode 1: 100 % -> 0; 2000 % -> step 1, 1843; 16000 % ->
    // step 3, 1945 (as 4000 % in mode 0). The sequencer's gain is the code
    // step x 2048 + fine: 0x1F99.
    {kSuite,
     "Gain",
     {{kUsb3,
       StartedAt(0),
       {{"100, mode 0", {ExpoGain(100)}, Gain(1536, 0)},
        {"4000, mode 0", {ExpoGain(4000)}, Gain(1945, 3)},
        {"sequencer 4000, mode 0", {SequencerGain(2, 4000)}, {B(0xEC52, 2), B(0xEC53, 0x1F99)}}},
       Reader::Lists},
      {kUsb3,
       StartedAt(1),
       {{"100, mode 1", {ExpoGain(100)}, Gain(0, 0)},
        {"2000, mode 1", {ExpoGain(2000)}, Gain(1843, 1)},
        {"16000, mode 1", {ExpoGain(16000)}, Gain(1945, 3)}},
       Reader::Lists}}},
    // The line by speed, mode and depth, twelve times on USB 2.0: speed 0
    // at high depth 3520 x 12 = 42,240; D 1320 (8 bits) or 2500 (high
    // depth) in mode 1, 0 in modes 0 and 2.
    {kSuite,
     "Speed",
     {{kUsb2,
       StartedAt(0, k12),
       {{"USB 2.0, speed 0, 12 bits", {SetSpeed(0)}, Speed(42240, 0), Match::Leading}},
       Reader::Lists},
      {kUsb3, StartedAt(1), {{"mode 1, speed 1", {SetSpeed(1)}, Speed(880, 1320), Match::Leading}}, Reader::Lists},
      {kUsb3,
       StartedAt(1, k12),
       {{"mode 1, speed 2, 12 bits", {SetSpeed(2)}, Speed(880, 2500), Match::Leading}},
       Reader::Lists},
      {kUsb3, StartedAt(3), {{"mode 3, speed 0", {SetSpeed(0)}, Speed(720, 1320), Match::Leading}}, Reader::Lists}}},
    {kSuite,
     "Window",
     {// (0, 0, 1024, 512) in mode 0: columns 96 to 1024 + 176 = 1200, row
      // 0, (5616 - 512) / 8 = 638 rows cut, 0x20, 512 + 48 = 560, 512 + 16 =
      // 528; the board's 256, 512, 8, 4. Packets at 8 bits: 1024 >> 9 = 2
      // whole, no rest: 0x5A00 = 2, 2 x 512 = 1024 packets. Then the speed.
      {kUsb3,
       StartedAt(0),
       {{"mode 0",
         {WriteRoi(0, 0, 1024, 512)},
         Join<Row>({SensorWindow(96, 1200, 0, 638, 0x20, 560, 528, 1024, 512, 8),
                    {B(0x5A00, 2), B(0x5C00, 1024), B(0x5E00, 0)},
                    Speed(440, 0)}),
         Match::Leading}},
       Reader::Lists},
      // (96, 40, 1120, 552) in mode 1: 96 + 48 = 144, 96 + 1024 + 88 = 1208,
      // 40 / 4 = 10, (2808 - 512) / 4 = 574, 0x10, 544, 528; the board's
      // 256, 512, 4, 4. At 12 bits: (1024 >> 2) & 0x3F = 0 rest, 1024 >> 8 =
      // 4 whole, 4 x 512 = 2048 packets.
      {kUsb3,
       StartedAt(1, k12),
       {{"mode 1",
         {WriteRoi(96, 40, 1120, 552)},
         Join<Row>({SensorWindow(144, 1208, 10, 574, 0x10, 544, 528, 1024, 512, 4),
                    {B(0x5A00, 4), B(0x5C00, 2048), B(0x5E00, 0)}}),
         Match::Leading}},
       Reader::Lists},
      // (64, 8, 1064, 520) in mode 2: the board's alone, 1000 / 4 = 250, 512,
      // 64 / 4 + 6 = 22, 8 + 9 = 17; packets (1000 >> 3) & 0x3F = 61 rest,
      // 1000 >> 9 = 1 whole: 61 x 256 + 1, 2 x 512 = 1024.
      {kUsb3,
       StartedAt(2),
       {{"mode 2",
         {WriteRoi(64, 8, 1064, 520)},
         {B(0xA200, 250), B(0xA400, 512), B(0xA600, 22), B(0xA800, 17), B(0x5A00, 61 * 256 + 1), B(0x5C00, 1024),
          B(0x5E00, 0)},
         Match::Leading}},
       Reader::Lists}}},
    // Bursts: the count in two words (high 0xEC0C, low 0xEC03), 2n - 1
    // under global reset, then the software pulse (source 5). 0xFFFF below
    // FPGA version 0x104 is the free-run switch; from 0x104 on the count
    // 0xFFFF (0xFFFD and 1 under global reset), the kept count unchanged.
    // 0 re-arms.
    {kSuite,
     "Trigger",
     {{kUsb3,
       StartedAt(0),
       {{"burst of 3", {Trigger(3)}, Join<Row>({{B(0xEC0C, 0), B(0xEC03, 3)}, kPulse})},
        {"continuous on an older board", {Trigger(0xFFFF)}, kFreeRun},
        {"count 0 refused", {Returns(E_INVALIDARG, BurstCounter(0))}, {}},
        {"re-arm with the count", {Trigger(0)}, ReArm({B(0xEC0C, 0), B(0xEC03, 3)})},
        // A failure inside the re-arm ends it, starts the stream again and
        // is its result.
        {"re-arm fails at once", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {I(0), I(3)}},
        {"re-arm fails at the gate",
         {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))},
         Join<Row>({{I(0), B(0xEC00, 0)}, kFlush, {I(3)}})},
        {"reset in video mode", {ResetTrigger()}, {B(0xB400, 0)}},
        {"capabilities below 0x104", {Caps(0x30040403)}, {}},
        // A refused count ends the burst before its pulse and is its
        // result; a refused high word is passed over (the low word carries
        // the count).
        {"burst count refused", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(3))}, {B(0xEC0C, 0)}},
        {"burst high word refused", {FailWrites(0xEC0C, 1), Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})}},
       Reader::Lists},
      {kUsb3,
       Join<Step>({StartedAt(0), {FpgaVersion(0x104)}}),
       {{"continuous", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC0C, 0), B(0xEC03, 0xFFFF)}, kPulse})},
        {"capabilities from 0x104", {Caps(0x30040443)}, {}},
        {"global reset without a count",
         {Returns(E_INVALIDARG, Option(NX_OPTION_GLOBAL_RESET, 1))},
         {S(0x3008, 1), B(0xEC69, 1)},
         Match::Leading},
        {"continuous under global reset", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC0C, 1), B(0xEC03, 0xFFFD)}, kPulse})},
        // The endless count's refused high word ends it before its low word.
        {"continuous high word refused", {FailWrites(0xEC0C, 1), Returns(kFailed, Trigger(0xFFFF))}, {}},
        {"burst under global reset", {Trigger(3)}, Join<Row>({{B(0xEC0C, 0), B(0xEC03, 5)}, kPulse})},
        // Off again: the exposure (10 ms: 454 lines, SHS 5334) and the
        // sequencer's entry 0, then the count rewritten.
        {"global reset off", {Option(NX_OPTION_GLOBAL_RESET, 0)}, {B(0xEC0C, 0), B(0xEC03, 3)}, Match::Ending}},
       Reader::Lists},
      // Video: stopped; global reset off in sensor and board; free-running;
      // the mixed flag and the sequencer off, the sequencer's slot off
      // again, exposure and gain; flushed, 50 ms, started.
      {kUsb3,
       StartedAt(0),
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{I(0), P(10), S(0x3008, 0), B(0xEC69, 0)}, kFreeRun, {B(0xEC30, 0), B(0xEC50, 0), B(0xEC50, 0)}}),
         Match::Leading},
        {"video's end", {TriggerMode(0)}, {B(0xB200, 1), R(), B(0xB200, 0), I(3)}, Match::Ending}},
       Reader::Lists},
      // External with the mixed flag: switched to triggers, 0xEC30 = 1.
      {kUsb3,
       Join<Step>({StartedAt(0), {TriggerParam(1)}}),
       {{"external mixed",
         {TriggerMode(2)},
         Join<Row>({{I(0), P(10)}, kTriggered, {B(0xEC30, 1)}, kFlush, {P(50), I(3), P(10)}})}},
       Reader::Lists}}},
    // Entry 2 at 1 ms in mode 0: T = 20,000, SHS 5743, VMAX 5788, L x SHS
    // = 2,526,920 (0x268EC8).
    {kSuite,
     "Sequencer",
     {{kUsb3,
       StartedAt(0),
       {{"entry exposure",
         {SequencerExpoTime(2, 1000)},
         {B(0xEC52, 2), B(0xEC41, 0), B(0xEC46, 0), B(0xEC42, 20000), B(0xEC43, 5743), B(0xEC45, 0), B(0xEC44, 5788),
          B(0xEC38, 0x26), B(0xEC39, 0x8EC8)}},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"target", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
        {"real time", {Realtime(1)}, {B(0xB600, 1)}}},
       Reader::Lists}}},
    // The TEC behind the power switch 0x2700: off first; on, the fan, the
    // drive and its limit 0x30, then powered; off, 0xF000 = 0. A failing
    // drive write is the switch's result and leaves it unpowered. The fan
    // on is 0xB000 = 0; off, it powers the TEC down with it.
    {kSuite,
     "Cooling",
     {{kUsb3,
       StartedAt(0),
       {{"cooler on", {Tec(1)}, {B(0x2700, 0), B(0xB000, 0), B(0xD000, 0), B(0xA000, 0x30), B(0x2700, 1)}},
        {"cooler off", {Tec(0)}, {B(0x2700, 0), B(0xF000, 0)}},
        {"drive fails", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))}, {B(0x2700, 0), B(0xB000, 0)}},
        {"fan on", {Fan(1)}, {B(0xB000, 0)}},
        {"fan off", {Fan(0)}, {B(0x2700, 0), B(0xE000, 0), B(0xF000, 0)}}},
       Reader::Lists}}},
    // The sample width: stopped, 10 ms, 0x200, the packets of the whole
    // row at 12 bits (8256 >> 8 = 32 whole, (8256 >> 2) & 0x3F = 16 rest:
    // 16 x 256 + 32, 33 x 5616 = 185,328 packets: 0xD3F0 and 2), the speed.
    {kSuite,
     "HighBitDepth",
     {{kUsb3,
       StartedAt(0, k12),
       {{"switch",
         {HighBitDepth(1)},
         Join<Row>(
             {{I(0), P(10), B(0x0200, 1), B(0x5A00, 16 * 256 + 32), B(0x5C00, 0xD3F0), B(0x5E00, 2)}, Speed(880, 0)}),
         Match::Leading},
        {"its end", {HighBitDepth(1)}, {B(0xB200, 1), R(), B(0xB200, 0), I(3)}, Match::Ending}},
       Reader::Lists}}},
});

// Tops and bottoms to 4 rows, sides to 8 columns; at least 120 x 64,
// widened away from the nearer edge; all zero gives the whole mode.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 8256, 5616}},
      {kUsb3, 0, {10, 10, 20, 20}, {8, 8, 128, 72}},
      {kUsb3, 0, {8200, 5600, 8256, 5616}, {8136, 5552, 8256, 5616}},
      {kUsb3, 3, {0, 0, 0, 0}, {0, 0, 1360, 720}}}},
});

}  // namespace atr3cmos46370kmd_writes_test
}  // namespace vantrel::test::cases
