// ATR3CMOS11590KPD's writes read from its documentation, apart from the
// model's code: the cooled colour 4128 x 2808 Sony sensor of chip 0x294A
// addressed directly in the board's bulk lists ('S' a sensor register of
// target 0x0120, 'B' a board register, 'K' at each bulk list's end), the
// later cooled board with frame memory, the I/O block, a heater and the
// on-board ISP. Lines and I/O times count 48 MHz ticks. The USB 3 row (the
// fast link), speed 2, 8-bit samples, video mode unless a case says
// otherwise.
#include <cstdint>

#include "support/direct_sensor_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos11590kpd_writes_test {

constexpr uint16_t kFast = 0x143B, kSlow = 0x143C;
const char kSuite[] = "Atr3cmos11590kpdWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kEnd = {'K', 0, 0}, kAny = {'U', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kPaused = {'Z', 0, 1}, kResumed = {'Z', 0, 0};

// 0xB200 = 1, 1 ms, the FIFO reset, 30 ms, 0xB200 = 0, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> StartedAt(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The exposure list of t us at line L in a frame of F lines with margin M
// and H rows read.
Rows Exposure(uint32_t t, uint32_t line, uint32_t frame, uint32_t margin, uint32_t rows) {
  return directsensor::Exposure(t, 48, line, frame, margin, rows);
}
Rows Gain(uint16_t code) { return {S(0x302B, 1), S(0x300A, code), S(0x300B, (code >> 8) & 7), S(0x302B, 0), kEnd}; }

// The frame memory: frames, bytes & 0xFFF8, bytes >> 16, frames x bytes;
// then the packet words n = pixels / 16 (8 at high bit depth) + 4: (n % 64)
// << 8, n / 64 low and high.
Rows Memory(uint32_t frames, uint32_t bytes, uint32_t words) {
  const uint32_t all = frames * bytes;
  return {B(0xB600, frames),
          B(0xB800, bytes & 0xFFF8),
          B(0xBA00, bytes >> 16),
          B(0xBC00, all),
          B(0xBE00, all >> 16),
          kEnd,
          B(0x5A00, (words % 64) << 8),
          B(0x5C00, words / 64),
          B(0x5E00, words / 64 >> 16)};
}
// The speed: the memory, the line L alone on the board, then L again with
// the sensor's line value V under the hold.
Rows Speed(const Rows& memory, uint32_t line, uint32_t v) {
  return Join<Row>({memory,
                    {B(0x0700, line), B(0x0700, line), S(0x302B, 1), S(0x3084, v), S(0x3085, v >> 8), S(0x3086, v),
                     S(0x3087, v >> 8), S(0x30AC, v), S(0x30AD, v >> 8), S(0x302B, 0), kEnd}});
}
// 4128 x 2808 + 4096 = 11,595,520 bytes: 43 frames; 724,468 words: 52 and
// 11,319. At high bit depth 23,186,944 bytes: 21 frames; 1,448,932 words:
// 36 and 22,639.
const Rows kFullMemory = Memory(43, 11595520, 724468);
const Rows kFullWideMemory = Memory(21, 23186944, 1448932);

// The sensor's window list of modes 0 and 1: columns X0 to X1, first row Y,
// rows cut V, the row ends H1 and H2; then the board's crop w / 4 x h at A,
// C (the colour sensor's rows one later).
Rows Window(uint32_t x0, uint32_t x1, uint32_t y, uint32_t v, uint32_t h1, uint32_t h2, uint16_t w, uint16_t h,
            uint32_t a, uint32_t c) {
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, x0),
          S(0x3037, (x0 >> 8) & 0x3F),
          S(0x3038, x1),
          S(0x3039, (x1 >> 8) & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, y),
          S(0x30E1, (y >> 8) & 0x3F),
          S(0x30DE, v),
          S(0x30DF, (v >> 8) & 0x3F),
          S(0x30E2, 0),
          S(0x312F, 8),
          S(0x3130, h1),
          S(0x3131, (h1 >> 8) & 0x1F),
          S(0x3132, h2),
          S(0x3133, (h2 >> 8) & 0x1F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, a),
          B(0x0B00, c),
          kEnd};
}

// The start's tail: out of standby with the board's 10 ms, the ISP (Bayer
// 4, demosaic 1), the board let free-run, the stream on.
const Rows kStartTail =
    Join<Row>({{S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A), P(10), S(0x3033, 0x10), S(0x3000, 0x00), kEnd,
                B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1), B(0xEC00, 0)},
               kFlush,
               {B(0x0100, 0xFFFF), B(0xEE00, 1)}});

// The re-arm (nothing stored to count yet).
const Rows kReArm = directsensor::ReArm(kFlush, {});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     // After 50 ms the readout mode, 10 ms, the sample width, the reset rows
     // with the conversion gain's default (high); the clocks, 10 ms, the
     // standby list; the fixed set-up's ends; mode 0's list at 8 bits and
     // its full window: columns 48 to 4128 + 136, first row 1, rows cut 0,
     // row ends 2862 and 2854, the crop 1032 x 2808 at 2, 15; then the
     // speed (and the exposure it sends) and the start's tail.
     {On(kFast, {Open(), Size(0)},
         {{"mode 0",
           {Start(0)},
           Join<Row>(
               {{B(0x0400, 0), P(10), B(0x0200, 0), S(0x3000, 0x13), S(0x3033, 0x10), S(0x303C, 0x01), S(0x3092, 1),
                 kEnd},
                {S(0x31E8, 0x20), S(0x31E9, 0x01), S(0x3122, 0x02), S(0x3129, 0x90), S(0x312A, 0x02), S(0x311F, 0x00),
                 S(0x3123, 0x00), S(0x3124, 0x00), S(0x3125, 0x01), S(0x3127, 0x02), S(0x312D, 0x02), kEnd, P(10)},
                {S(0x3000, 0x12), S(0x3A43, 0x00), S(0x310B, 0x00), S(0x3008, 0x00), S(0x3019, 0x00), S(0x3042, 0x00),
                 S(0x3043, 0x00), kEnd},
                {S(0x3047, 0x01), S(0x304E, 0x0B), S(0x304F, 0x24), kAny, S(0x3142, 0x5F), S(0x3143, 0x00), kEnd},
                {B(0x0400, 0),    S(0x3004, 0x00),
                 S(0x3005, 0x06), S(0x3006, 0x00),
                 S(0x3007, 0xA0), S(0x3030, 0x77),
                 S(0x3068, 0x1A), S(0x3069, 0x00),
                 S(0x3080, 0x01), S(0x3081, 0x01),
                 S(0x30A8, 0x02), S(0x357F, 0x0C),
                 S(0x3580, 0x0A), S(0x3581, 0x08),
                 S(0x3583, 0x72), S(0x3600, 0x7D),
                 S(0x3601, 0x00), S(0x3846, 0x00),
                 S(0x3847, 0x00), S(0x384A, 0x00),
                 S(0x384B, 0x00), S(0x3E7E, 0x00),
                 S(0x3E7F, 0x08), S(0x3ED0, 0x60),
                 S(0x3ED1, 0x10), kEnd},
                Window(48, 4264, 1, 0, 2862, 2854, 4128, 2808, 2, 15),
                Speed(kFullMemory, 1080, 1280),
                {kAny},
                kStartTail}),
           Match::Within}}),
      // Mode 0 at high bit depth: its own list after the set-up's end,
      // 0x3005 = 0x0B and eight more.
      On(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k14)},
         {{"mode 0 at high bit depth",
           {Start(0)},
           {S(0x3143, 0x00), kEnd, B(0x0400, 0), S(0x3004, 0x00), S(0x3005, 0x0B), S(0x3006, 0x00), S(0x3007, 0xA0),
            S(0x3030, 0x77), S(0x3068, 0x44), S(0x3069, 0x00), S(0x3080, 0x00), S(0x3081, 0x01), S(0x30A8, 0x03),
            S(0x357F, 0x0A), S(0x3580, 0x09), S(0x3581, 0x07), S(0x3583, 0x51), S(0x3600, 0x90)},
           Match::Within}}),
      // In software-trigger mode the board is let go, 50 ms, then switched
      // to the trigger with the stream paused, resumed once more.
      On(kFast, {Open(), Size(0), TriggerModeStored(1)},
         {{"armed start",
           {Start(0)},
           Join<Row>({{B(0xF600, 1), kPaused, B(0xEC00, 0)},
                      kFlush,
                      {B(0x0100, 0xFFFF), P(50), kPaused, P(10), B(0x0100, 0)},
                      kFlush,
                      {B(0xEC00, 1), B(0xEC01, 5)},
                      kFlush,
                      {P(50), kResumed, P(10), kResumed, B(0xEE00, 1)}}),
           Match::Within}})}},
    {kSuite,
     "Speed",
     // By row, mode and depth; the sensor's own line fixed but in mode 2.
     {On(kFast, StartedAt(0, k14), {{"fast 12-bit", {SetSpeed(2)}, Speed(kFullWideMemory, 2160, 2500)}}),
      On(kSlow, StartedAt(), {{"slow speed 0", {SetSpeed(0)}, Speed(kFullMemory, 39600, 1280)}}),
      // 2048 x 1080: 138,244 words, 4 and 2160; 2,215,936 bytes, 230 frames.
      // 1360 x 720 at 14 bits: 1,962,496 bytes, 259 frames; 122,404 words.
      On(kFast, StartedAt(2), {{"fast binned", {SetSpeed(1)}, Speed(Memory(230, 2215936, 138244), 1100, 1100)}}),
      On(kSlow, StartedAt(3, k14),
         {{"slow 3 x 3 14-bit", {SetSpeed(1)}, Speed(Memory(259, 1962496, 122404), 3840, 1080)}}),
      On(kFast, StartedAt(), {{"speed 3 refused", {Returns(static_cast<HRESULT>(0x80070057u), SetSpeed(3))}, {}}})}},
    {kSuite,
     "Exposure",
     // Mode 0, L = 1080: the frame 2808 / 2 + 75 = 1479, margin 5, 1404 rows.
     {On(kFast, StartedAt(),
         {
             // 480,000 ticks, 444 lines: SHS 1035.
             {"10 ms", {ExpoTime(10000)}, Exposure(10000, 1080, 1479, 5, 1404)},
             // 4 lines at the least: SHS 1475.
             {"100 us", {ExpoTime(100)}, Exposure(100, 1080, 1479, 5, 1404)},
             // 160,000,000 lines: the frame 160,000,005, SHS 5.
             {"longest", {ExpoTime(3600000000)}, Exposure(3600000000u, 1080, 1479, 5, 1404)},
         }),
      // Mode 3, L = 458: 1048 lines below 1200 - 7: SHS 152, 1200 rows.
      On(kFast, StartedAt(3), {{"10 ms binned 3 x 3", {ExpoTime(10000)}, Exposure(10000, 458, 1200, 7, 1200)}})}},
    {kSuite,
     "Gain",
     // (1 - 100 / g) x 2048.
     {On(kFast, StartedAt(),
         {{"100", {ExpoGain(100)}, Gain(0)},
          {"200", {ExpoGain(200)}, Gain(1024)},
          {"1000", {ExpoGain(1000)}, Gain(1843)},
          {"16000", {ExpoGain(16000)}, Gain(2035)},
          {"black level 16 at 8 bits", {BlackLevel(16)}, {S(0x3042, 64)}}})}},
    {kSuite,
     "Window",
     // Mode 1, {16, 40, 2064, 1120}: c = 4096 - 2064 = 2032: columns 2080 to
     // 4208, first row 10, rows cut 270, row ends 1104 and 1096, the crop at
     // 7, 11.
     {On(kFast, StartedAt(1),
         {{"mode 1",
           {WriteRoi(16, 40, 2064, 1120)},
           Window(2080, 4208, 10, 270, 1104, 1096, 2048, 1080, 7, 11),
           Match::Leading}}),
      // Mode 2, {0, 0, 1024, 540}: c = 1024: columns 1024 to 2128, rows cut
      // 270, row ends 560 and 556 (0x3133 left to the mode's list), the
      // crop at 1024 / 4 + 8, 11.
      On(kFast, StartedAt(2),
         {{"mode 2",
           {WriteRoi(0, 0, 1024, 540)},
           {S(0x3034, 0),    S(0x3035, 0),    S(0x3036, 0x00),
            S(0x3037, 0x04), S(0x3038, 0x50), S(0x3039, 0x08),
            S(0x30DD, 1),    S(0x30E0, 0),    S(0x30E1, 0),
            S(0x30DE, 0x0E), S(0x30DF, 0x01), S(0x30E2, 3),
            S(0x312F, 4),    S(0x3130, 0x30), S(0x3131, 0x02),
            S(0x3132, 0x2C), B(0x0800, 256),  B(0x0900, 540),
            B(0x0A00, 264),  B(0x0B00, 11),   kEnd},
           Match::Leading}}),
      // Mode 3, {8, 20, 1032, 560}: the board alone, c = 328: 328 / 4 + 4,
      // 20 + 11.
      On(kFast, StartedAt(3),
         {{"mode 3",
           {WriteRoi(8, 20, 1032, 560)},
           {B(0x0800, 256), B(0x0900, 540), B(0x0A00, 86), B(0x0B00, 31), kEnd},
           Match::Leading}})}},
    {kSuite,
     "Trigger",
     {On(kFast, StartedAt(),
         {
             // Trigger mode 1: paused, 10 ms, the trigger switch and the
             // software source, the flush, 50 ms, resumed, 10 ms.
             {"software",
              {TriggerMode(1)},
              Join<Row>({{kPaused, P(10), B(0x0100, 0)},
                         kFlush,
                         {B(0xEC00, 1), B(0xEC01, 5)},
                         kFlush,
                         {P(50), kResumed, P(10)}})},
             {"restart", {Trigger(0)}, kReArm},
             // A refused write between pause and resume: the stream resumed
             // all the same, then the failure.
             {"restart refused",
              {FailWrites(0x0100, 1), Returns(kFailed, Trigger(0)), BoardPaused(0)},
              Join<Row>({{kPaused, B(0xEC00, 0)}, kFlush, {kResumed}})},
             // A burst of 3 is pulsed whatever the source.
             {"three", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kEnd}},
             {"continuous", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kEnd}},
             // The stored burst is counted again after the re-arm.
             {"restart after the burst", {Trigger(0)}, directsensor::ReArm(kFlush, {B(0xEC03, 3)})},
             {"reset", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
             // Video mode: global reset off, the free-run switch, mixed
             // triggers off.
             {"video",
              {TriggerMode(0)},
              Join<Row>({{kPaused, P(10), S(0x3008, 0), B(0xEC69, 0), B(0xEC00, 0)},
                         kFlush,
                         {B(0x0100, 0xFFFF), B(0xEC29, 0)},
                         kFlush,
                         {P(50), kResumed, P(10)}})},
         })}},
    {kSuite,
     "SampleWidth",
     // Paused, the width, the frame memory, the mode's list in standby, the
     // flush, resumed.
     {On(kFast, StartedAt(),
         {{"to 14 bits",
           {Option(NX_OPTION_PIXEL_FORMAT, k14), HighBitDepth(1)},
           Join<Row>({{kPaused, P(1), B(0x0200, 1)},
                      kFullWideMemory,
                      {S(0x3000, 0x13), B(0x0400, 0), S(0x3004, 0x00), S(0x3005, 0x0B)}}),
           Match::Leading}})}},
    {kSuite,
     "Cooling",
     {On(kFast, StartedAt(),
         {
             {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
             {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
             {"heater 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}},
             {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
             {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
             {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
             {"target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
             {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
             {"fan on", {Fan(1)}, {B(0x4900, 0)}},
             {"realtime", {Realtime(1)}, {B(0xB600, 0)}},
             {"not realtime", {Realtime(0)}, {B(0xB600, 43)}},
         })}},
    {kSuite, "Caps", {On(kFast, StartedAt(), {{"caps", {Caps(0x40001)}, {}}})}},
});

// Tops and bottoms to 4 rows, sides to 16 columns; at least 128 x 64,
// widened away from the nearer edge; all zero the whole mode.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kFast, 0, {10, 10, 20, 20}, {0, 8, 128, 72}},
         {kFast, 0, {4120, 2800, 4128, 2808}, {4000, 2744, 4128, 2808}},
         {kFast, 2, {0, 0, 0, 0}, {0, 0, 2048, 1080}},
     }},
});

}  // namespace atr3cmos11590kpd_writes_test
}  // namespace vantrel::test::cases
