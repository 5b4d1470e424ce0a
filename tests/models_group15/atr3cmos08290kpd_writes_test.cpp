// ATR3CMOS08290KPD's writes read from its documentation, apart from the
// model's code: the cooled colour 3840 x 2160 Sony sensor (chip 0x585A at
// board register 0xFF00) on the 24 MHz board that takes almost every group
// of writes as one request of bulk records ('S' sensor, 'B' board, 'K' at
// each request's end), single writes else, board pairs of request 0xDA as
// 'D'. Two readout modes, 3840 x 2160 (0) and 1920 x 1080 binned (1), that
// are the resolution index; lines from the bandwidth, frames from the
// precise frame rate. On a camera of the USB 3 row, 8-bit samples, 100 %
// bandwidth, mode 0, video mode, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08290kpd_writes_test {

constexpr uint16_t kFast = 0x1447, kSlow = 0x1448;
const char kSuite[] = "Atr3cmos08290kpdWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kEnd = {'K', 0, 0}, kUnknown = {'U', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kPaused = {'Z', 0, 1}, kResumed = {'Z', 0, 0};

// The frame memory's flush: 0xB200 raised, 1 ms, the FIFO reset, 30 ms,
// lowered, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
// The gate and trigger switch: on, 0x0100 = 0, the flush, 0xEC00 = 1; off,
// the flush, 0x0100 = 0xFFFF, 0xEC00 = 0.
const Rows kArm = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});
const Rows kFree = Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});

// The readout mode's 19 sensor records and the board's mode in one request.
Rows ModeRows(bool binned) {
  return {S(0x3018, binned ? 0x10 : 0x14),
          S(0x301B, binned ? 1 : 0),
          S(0x3022, 0x02),
          S(0x3023, 0x01),
          S(0x3040, 0x03),
          S(0x30A4, 0xA0),
          S(0x30A6, 0x0F),
          S(0x30D5, binned ? 0x02 : 0x04),
          S(0x3930, 0x0C),
          S(0x3931, 0x01),
          S(0x3A4C, 0x39),
          S(0x3A4D, 0x01),
          S(0x3A4E, 0x14),
          S(0x3A50, 0x48),
          S(0x3A51, 0x01),
          S(0x3E10, 0x10),
          S(0x4231, 0x08),
          S(0x493C, 0x23),
          S(0x4940, 0x23),
          B(0x0400, binned ? 1 : 0),
          kEnd};
}

// Mode 0's window: the sensor's start x (counted from the right), width +
// 48, y, height + 48, then the board's crop of w / 4 x h at (12, 19).
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(0x303C, x & 0xFF),
          S(0x303D, (x >> 8) & 0x1F),
          S(0x303E, (w + 48) & 0xFF),
          S(0x303F, ((w + 48) >> 8) & 0x1F),
          S(0x3044, y & 0xFF),
          S(0x3045, (y >> 8) & 0x1F),
          S(0x3046, (h + 48) & 0xFF),
          S(0x3047, ((h + 48) >> 8) & 0x1F),
          B(0x0800, w >> 2),
          B(0x0900, h),
          B(0x0A00, 12),
          B(0x0B00, 19),
          kEnd};
}
// Mode 1's: the board alone crops, (x + 4) / 4 and y + 9.
Rows Window1(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0x0800, w >> 2), B(0x0900, h), B(0x0A00, (x + 4) >> 2), B(0x0B00, y + 9), kEnd};
}

// The frame memory: depth, frame bytes & 0xFFF8, their high word, the
// depth x bytes words; then the packet layout rest x 256 + whole and the
// packets height x (whole + 1 with a rest).
Rows Memory(uint32_t frames, uint32_t bytes, uint32_t layout, uint32_t packets) {
  const uint32_t all = frames * bytes;
  return {B(0xB600, frames),       B(0xB800, bytes & 0xFFF8), B(0xBA00, bytes >> 16),
          B(0xBC00, all & 0xFFFF), B(0xBE00, all >> 16),      kEnd,
          B(0x5A00, layout),       B(0x5C00, packets)};
}
// 3840 x 2160 + 4096 = 8,298,496 bytes: 512,000,000 / 8,298,496 - 1 = 60
// frames; rest (3840 >> 4) & 0x3F = 48, whole 3840 >> 10 = 3: 0x3003 and
// 2160 x 4 = 8640.
const Rows kFullMemory = Memory(60, 8298496, 0x3003, 8640);
// 1920 x 1080 + 4096 = 2,077,696 bytes: 245 frames; rest 56, whole 1:
// 0x3801 and 2160.
const Rows kBinnedMemory = Memory(245, 2077696, 0x3801, 2160);
// At 12 bits 1920 x 1080 x 2 + 4096 = 4,151,296 bytes: 122 frames; rest
// (1920 >> 3) & 0x3F = 48, whole 1920 >> 9 = 3: 0x3003 and 1080 x 4 = 4320.
const Rows kBinnedWideMemory = Memory(122, 4151296, 0x3003, 4320);

// The start-up: the board's table (after 10 ms: mode, gate closed, sample
// width, 10 ms), standby, the clock records, the readout mode with its whole window
// and frame memory, the set-up of 216 records as far as it is known, the
// sensor running with its black level, 20 ms, the master start, the gate
// opened, the stream, the ISP (Bayer 4, demosaic 2).
Rows StartRows(bool binned, bool wide, const Rows& window, const Rows& memory) {
  return Join<Row>(
      {{B(0x0400, 0), B(0x0100, 0), B(0x0200, wide ? 1 : 0), P(10), S(0x3000, 1)},
       {S(0x3014, 0x04), S(0x3015, 0x03), kEnd},
       ModeRows(binned),
       window,
       memory,
       {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), kUnknown, S(0x5224, 0x87), S(0x5226, 0x82), kEnd},
       {S(0x3020, 0x01), S(0x30DC, 0x0F), S(0x30DD, 0x00), S(0x3000, 0x00), kEnd},
       {P(20), S(0x3002, 1), B(0x0100, 0xFFFF), B(0xEE00, 1)},
       {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)}});
}

// One exposure: the held shutter, the frame, the exposure's clocks, the
// shutter's clocks L x S and the board's frame period L x 2175.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t clocks, uint32_t line) {
  const uint32_t shutter = line * shs;
  const uint64_t period = uint64_t{line} * 2175;
  return {S(0x3001, 1),
          S(0x3050, shs & 0xFF),
          S(0x3051, (shs >> 8) & 0xFF),
          S(0x3052, (shs >> 16) & 0x0F),
          S(0x3001, 0),
          B(0x0500, vmax >> 16),
          B(0x0600, vmax & 0xFFFF),
          B(0xEC06, clocks >> 16),
          B(0xEC10, clocks & 0xFFFF),
          B(0xEC30, shutter >> 16),
          B(0xEC31, shutter & 0xFFFF),
          B(0xEC24, static_cast<uint32_t>(period >> 32)),
          B(0xEC0C, static_cast<uint32_t>(period >> 16)),
          B(0xEC25, static_cast<uint32_t>(period)),
          kEnd};
}

Rows Gain(uint16_t code) { return {S(0x3001, 1), S(0x306C, code & 0xFF), S(0x306D, code >> 8), S(0x3001, 0), kEnd}; }

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyMarkedPairs};
}

std::vector<Step> StartedAt(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// Started at 44.4 frames a second: 240,000,000 / (444 x 240) = 2252 lines.
std::vector<Step> AtFastestRate(int64_t res = 0) {
  return Join<Step>({StartedAt(res), {Option(NX_OPTION_PRECISE_FRAMERATE, 444)}});
}

// The line base by row, mode and depth, and the line at a bandwidth: L =
// base x 100 / percent, made even.
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t res, format, percent;
  uint32_t line;
};
const LineCase kLines[] = {
    {"fast", kFast, 0, k8, 100, 240},
    {"fast 12-bit", kFast, 0, k12, 100, 480},
    // 179 raised to the even 180.
    {"fast binned", kFast, 1, k8, 100, 180},
    {"fast binned 12-bit", kFast, 1, k12, 100, 180},
    {"fast 50 %", kFast, 0, k8, 50, 480},
    // 240 x 100 / 33 = 727, made 728.
    {"fast 33 %", kFast, 0, k8, 33, 728},
    {"slow", kSlow, 0, k8, 100, 2700},
    {"slow 12-bit", kSlow, 0, k12, 100, 5400},
    {"slow binned 12-bit", kSlow, 1, k12, 100, 2684},
};

std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(On(c.product, StartedAt(c.res, c.format),
                         {{c.name, {Bandwidth(c.percent, 1)}, {B(0x0700, c.line)}, Match::Last}}));
  }
  return cameras;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {On(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
         {{"mode 0", {Start(0)}, StartRows(false, false, Window0(3840, 2160, 0, 0), kFullMemory), Match::Within}}),
      On(kFast, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k12)},
         {{"mode 1, 12 bits",
           {Start(1)},
           StartRows(true, true, Window1(1920, 1080, 0, 0), kBinnedWideMemory),
           Match::Within}})}},
    {kSuite, "Lines", LineCameras()},
    {kSuite,
     "FrameRates",
     // 240,000,000 / (2250 x 240) = 444; binned, once the bandwidth set
     // its line, / (2250 x 180) = 592; the slowest 1 whatever the line
     // base.
     {On(kFast, StartedAt(), {{"fastest", {MaxFrameRate(444)}, {}}, {"slowest", {MinFrameRate(1)}, {}}}),
      On(kFast, Join<Step>({StartedAt(1), {Bandwidth(100, 1)}}), {{"fastest binned", {MaxFrameRate(592)}, {}}}),
      On(kSlow, StartedAt(), {{"slowest on the slow row", {MinFrameRate(1)}, {}}})}},
    {kSuite,
     "Exposure",
     {On(kFast, AtFastestRate(),
         {
             // 100 ms: 2,400,000 clocks, 10,000 lines past 2252 - 6: the
             // frame 10,006, SHS 6; 240 x 6 = 1440, 240 x 2175 = 522,000.
             {"100 ms", {ExpoTime(100000)}, Exposure(6, 10006, 2400000, 240)},
             // 10 ms: 240,000 clocks, 1000 lines: SHS 2252 - 1000 = 1252.
             {"10 ms", {ExpoTime(10000)}, Exposure(1252, 2252, 240000, 240)},
         }),
      // At 10.0 frames a second 240,000,000 / (100 x 240) = 10,000 lines:
      // SHS 9000.
      On(kFast, Join<Step>({StartedAt(), {Option(NX_OPTION_PRECISE_FRAMERATE, 100)}}),
         {{"10 ms at 10 fps", {ExpoTime(10000)}, Exposure(9000, 10000, 240000, 240)}})}},
    {kSuite,
     "Gain",
     // Outside low conversion gain 1.67 x: 66.67 x log10(1.67) = 14.8 and
     // 66.67 x log10(83.5) = 128.1; in low conversion gain 100 % is 0 and
     // 5000 % is 113. The switch itself is 0x3030.
     {On(kFast, StartedAt(),
         {
             {"100 % high", {ExpoGain(100)}, Gain(14)},
             {"5000 % high", {ExpoGain(5000)}, Gain(128)},
             {"switch low", {ConversionGain(0)}, {S(0x3030, 0)}, Match::Leading},
             {"switch high", {ConversionGain(1)}, {S(0x3030, 1)}, Match::Leading},
         }),
      On(kFast, {Open(), Size(0), Option(NX_OPTION_CG, 0), Start(0)},
         {
             {"100 % low", {ExpoGain(100)}, Gain(0)},
             {"5000 % low", {ExpoGain(5000)}, Gain(113)},
         })}},
    {kSuite,
     "Window",
     // Mode 0 counts the sensor's start from the right: 3840 - 1936 = 1904;
     // 1920 x 1080 is the binned frame's memory, laid out by the window and
     // again by the bandwidth before its line.
     {On(kFast, StartedAt(),
         {{"region",
           {WriteRoi(16, 8, 1936, 1088)},
           Join<Row>({Window0(1920, 1080, 1904, 8), kBinnedMemory, kBinnedMemory, {B(0x0700, 240)}}),
           Match::Leading}}),
      On(kFast, StartedAt(1),
         {{"binned region", {WriteRoi(64, 8, 576, 264)}, Window1(512, 256, 64, 8), Match::Leading}})}},
    {kSuite,
     "SampleWidth",
     // Paused, the frame memory held, the width, the bandwidth for it (the
     // memory of 16,592,896-byte frames, the line 480), released, resumed.
     {On(kFast, StartedAt(),
         {{"to 12 bits",
           {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
           Join<Row>(
               {{kPaused, B(0xB200, 1), P(1), B(0x0200, 1)}, Memory(29, 16592896, 0x2007, 17280), {B(0x0700, 480)}}),
           Match::Leading},
          {"tail", {HighBitDepth(1)}, {B(0xB200, 0), kResumed}, Match::Ending}})}},
    {kSuite,
     "TriggerModes",
     {On(kFast, StartedAt(),
         {
             {"software", {TriggerMode(1)}, Join<Row>({{kPaused, P(10)}, kArm, {B(0xEC01, 5)}, kFlush, {kResumed}})},
             {"mixed",
              {TriggerParam(1), TriggerMode(2)},
              Join<Row>({{kPaused, P(10)}, kArm, {B(0xEC29, 1)}, kFlush, {kResumed}})},
             {"video",
              {TriggerMode(0)},
              Join<Row>({{kPaused, P(10)}, kFree, {B(0xEC29, 0), B(0xEC50, 0)}}),
              Match::Leading},
         })}},
    {kSuite,
     "Trigger",
     {On(kFast, Join<Step>({StartedAt(), {TriggerMode(1)}}),
         {
             {"cancel", {Trigger(0xFFFF)}, kFree},
             {"three", {Trigger(3)}, {B(0xEC03, 3), D(0xEC0A, 0), D(0xEC0A, 1), D(0xEC0A, 0)}},
             {"restart",
              {Trigger(0)},
              Join<Row>({{kPaused, P(10)}, kFree, {P(1)}, kArm, {P(1)}, kFlush, {kResumed, P(10)}})},
             // A refused write between the pause and the resume: the board
             // resumed all the same, then the failure.
             {"restart refused",
              {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0)), BoardPaused(0)},
              Join<Row>({{kPaused, P(10)}, kFlush, {B(0x0100, 0xFFFF), kResumed, P(10)}})},
         })}},
    {kSuite,
     "Sequencer",
     {On(kFast, AtFastestRate(),
         {
             // Entry 1, 10 ms: 240,000 clocks, 1000 lines, SHS 1252 of
             // 2252, 240 x 1252 = 300,480.
             {"10 ms",
              {SequencerExpoTime(1, 10000)},
              {B(0xEC52, 1), B(0xEC44, 3), B(0xEC46, 0xA980), B(0xEC48, 1252), B(0xEC49, 0), B(0xEC4A, 2252),
               B(0xEC40, 4), B(0xEC41, 0x95C0)}},
             // 20 s: 2,000,000 lines, the frame held at 0xFFFFF, SHS 8;
             // 480,000,000 clocks, 240 x 8 = 1920.
             {"20 s",
              {SequencerExpoTime(2, 20000000)},
              {B(0xEC52, 2), B(0xEC44, 0x1C9C), B(0xEC46, 0x3800), B(0xEC48, 8), B(0xEC49, 0xF), B(0xEC4A, 0xFFFF),
               B(0xEC40, 0), B(0xEC41, 1920)}},
             // The gain code with the conversion-gain factor.
             {"gain", {SequencerGain(3, 100)}, {B(0xEC52, 3), B(0xEC43, 14)}},
         })}},
    {kSuite,
     "Cooling",
     {On(kFast, StartedAt(),
         {
             {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
             {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
             {"heater 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
             {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
             {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
             {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
             {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
             {"target", {TecTarget(-100)}, {P(20), P(20), B(0x4300, 0xFF9C)}},
             {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
             {"fan on", {Fan(1)}, {B(0x4900, 0)}},
             {"realtime", {Realtime(1)}, {B(0xB600, 0)}},
             {"not realtime", {Realtime(0)}, {B(0xB600, 60)}},
         })}},
});

// Tops and bottoms to 4 rows, sides to 16 columns; in mode 0 at least 304 x
// 372, widened away from the nearer edge, all zero the whole frame; binned,
// the alignment alone.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kFast, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
         {kFast, 0, {30, 30, 40, 40}, {16, 28, 320, 400}},
         {kFast, 0, {3800, 2150, 3840, 2160}, {3536, 1788, 3840, 2160}},
         {kFast, 1, {0, 0, 100, 100}, {0, 0, 112, 100}},
     }},
});

}  // namespace atr3cmos08290kpd_writes_test
}  // namespace vantrel::test::cases
