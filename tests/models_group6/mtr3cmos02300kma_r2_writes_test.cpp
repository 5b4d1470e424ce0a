// MTR3CMOS02300KMA's later board revision: its writes read from its
// documentation, apart from the model's code. A started camera of the USB 3
// row at its default speed 2 (a line of 242 clocks at 8 bits), 8-bit
// samples, exposure 2000 us, video mode, unless a case says otherwise.
// Sensor page p register r = v is board register 0x1000 + p = r << 8 | v.
// 'B' a board register however it came, 'L' the end of a pair list, 'R' the
// FIFO reset, 'I' a step of the stream's legacy initialisation, 'P' a pause.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos02300kma_r2_writes_test {

constexpr uint16_t kRow = 0x14D2, kRowUsb2 = 0x14D3;
const char kSuite[] = "Mtr3cmos02300kmaR2Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint8_t page, uint8_t reg, uint8_t value) {
  return B(static_cast<uint16_t>(0x1000 + page), uint32_t{reg} << 8 | value);
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kFifoReset = {'R', 0, 0};
constexpr Row Legacy(uint16_t step) { return {'I', 0, step}; }

// The exposure list: shutter s, frame length v, `ticks` after the 14 us
// fixed part at 50 ticks a microsecond, the fixed part 700 and the board's
// period of L x 1254.
Rows Exposure(uint32_t s, uint32_t v, uint32_t ticks, uint32_t line) {
  const uint32_t period = line * 1254;
  return {S(2, 0x0C, 1),  S(2, 0x9A, s & 0xFF),    S(2, 0x9B, (s >> 8) & 0x0F), B(0x4000, v >> 16),
          B(0x5000, v),   S(2, 0x0C, 0),           B(0xEC05, ticks >> 16),      B(0xEC06, ticks),
          B(0xEC26, 700), B(0xEC24, period >> 16), B(0xEC25, period),           kList};
}
// The exposure as the camera object re-applies it: followed by the
// sequencer's entry 0 at the same ticks (the board has a sequencer).
Rows Time(uint32_t s, uint32_t v, uint32_t ticks, uint32_t line) {
  return Join<Row>({Exposure(s, v, ticks, line), {B(0xEC52, 0), B(0xEC41, ticks >> 16), B(0xEC42, ticks), kList}});
}
// 2000 us: 99300 ticks; at L = 242 N = trunc(410.3 + 0.5) = 410 lines
// below 1200 + 44: VMAX 1254, shutter 844.
const Rows kTime2000 = Time(844, 1254, 99300, 242);
// Gain 100 %: code 0; re-applied with the sequencer's entry 0 at code 1.
const Rows kGain100 = {S(2, 0x0C, 1), S(4, 0x04, 0), S(4, 0x05, 0), S(2, 0x0C, 0), kList};
const Rows kGain = Join<Row>({kGain100, {B(0xEC52, 0), B(0xEC40, 1), kList}});

// The sensor's sample-width registers at 8 (h = 0) or 12 bits.
Rows Depth(bool h) {
  return {S(2, 0x14, h ? 0x01 : 0x00), S(2, 0x1C, h ? 0x11 : 0x10), S(2, 0xBC, h ? 0x10 : 0x30),
          S(2, 0xBF, h ? 0x20 : 0x40), S(2, 0xC0, h ? 0x02 : 0x01), S(2, 0xC6, h ? 0x03 : 0x01),
          S(2, 0xD2, h ? 0x0F : 0x05), S(4, 0x12, h ? 0x20 : 0x40), S(4, 0x13, h ? 0x20 : 0x40),
          S(4, 0x1A, h ? 0x08 : 0x0F), S(5, 0x68, h ? 0x11 : 0x22), S(5, 0x75, h ? 0x0F : 0x0B)};
}

// A window list: the sensor's window (x from the right edge, width 16 and
// height 8 beyond), the board's crop w / 4 by h at 2, 10.
Rows WindowList(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(3, 0x00, 0x03),
          S(3, 0x01, x & 0xFF),
          S(3, 0x02, (x >> 8) & 0x1F),
          S(3, 0x03, y & 0xFF),
          S(3, 0x04, (y >> 8) & 0x0F),
          S(3, 0x05, (w + 16) & 0xFF),
          S(3, 0x06, ((w + 16) >> 8) & 0x1F),
          S(3, 0x07, (h + 8) & 0xFF),
          S(3, 0x08, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 10),
          kList};
}

// The frame memory: F bytes a slot (pixel bytes and 4096), D = 512000000 /
// F - 1 slots (0 written in real time), D x F in all; then the row's
// packets (R << 8) + P and the frame's (P, one more with a rest) x h.
Rows Memory(uint32_t f, uint16_t slots, uint16_t written, uint16_t rowPackets, uint16_t packets) {
  const uint32_t all = uint32_t{slots} * f;
  return {B(0xB600, written),    B(0xB800, f & 0xFFF8), B(0xBA00, f >> 16), B(0xBC00, all), B(0xBE00, all >> 16), kList,
          B(0x5C00, rowPackets), B(0x5E00, packets)};
}
// 1920 x 1200 at 8 bits: F = 2308096, 220 slots; P = 1, R = 896 / 16 = 56.
const Rows kWholeMemory = Memory(2308096, 220, 220, 56 << 8 | 1, 2 * 1200);

// The start-up at 8 bits with the speed's line `line` and the exposure
// that follows it.
Rows StartUp(uint16_t line, const Rows& exposure) {
  return Join<Row>(
      {{B(0x1002, 0x0001), S(2, 0x92, 0x10), S(2, 0x93, 0x02), S(2, 0x94, 0x10), S(2, 0x95, 0x02), P(10), B(0x0200, 0)},
       Depth(false),
       {S(2, 0x05, 0x00), S(2, 0x13, 0x00),
        S(2, 0x16, 0x02), S(2, 0x21, 0x00),
        S(2, 0x28, 0x30), S(2, 0x2E, 0x00),
        S(2, 0x7E, 0x08), S(2, 0xA9, 0x0C),
        S(2, 0xBE, 0x45), S(2, 0xC2, 0xA0),
        S(2, 0xD7, 0x00), S(4, 0x25, 0x34),
        S(4, 0x26, 0xF3), S(5, 0x67, 0x04),
        S(5, 0x6C, 0x05), S(5, 0x73, 0x0C),
        S(5, 0x8F, 0x7C), S(7, 0xB7, 0x04),
        S(7, 0xC5, 0x85), S(7, 0xD5, 0x5A),
        S(8, 0x25, 0x10), S(8, 0x2B, 0xE0),
        S(8, 0x2C, 0x0A), S(8, 0x30, 0xAF),
        S(8, 0x31, 0x10), kList,
        B(0x2000, 0),     S(2, 0x15, 0x00),
        S(2, 0x1F, 0x00), S(2, 0xA0, 0xA4),
        S(2, 0xA5, 0x08), kList},
       WindowList(1920, 1200, 0, 0),
       kWholeMemory,
       {B(0x8000, line)},
       exposure,
       {S(4, 0x58, 0x10), S(4, 0x59, 0x00), S(2, 0x00, 0x00), P(10), B(0x0A00, 0xFFFF)}});
}

// The trigger-mode list for m, 10 ms, then the board's trigger switch.
Rows TriggerList(uint16_t m) {
  return {S(2, 0x00, 1), S(2, 0x0C, 1), S(2, 0x13, m), S(2, 0x0C, 0), S(2, 0x00, 0), kList, P(10), B(0xEC00, m)};
}
// The frame memory flushed: held, the FIFO reset, released.
const Rows kFlush = {B(0xB200, 1), P(1), kFifoReset, P(30), B(0xB200, 0), P(1)};
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// Speed and sample width on a camera of their own: the line the level
// picks, the last write of 0x8000.
struct LineRow {
  uint16_t product;
  int64_t format, level;
  uint16_t line;
};
std::vector<Camera> Lines(std::initializer_list<LineRow> rows) {
  std::vector<Camera> out;
  for (const LineRow& r : rows)
    out.push_back({r.product,
                   {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(0)},
                   {{"line", {SetSpeed(r.level)}, {B(0x8000, r.line)}, Match::Last}},
                   Reader::Lists});
  return out;
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUps",
     {{kRow, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp(242, kTime2000), Match::Within}}, Reader::Lists},
      // USB 2.0 at level 2: 2852 clocks; 2000 us is 35 lines: shutter 1219; period 2852 x 1254.
      {kRowUsb2, {Open(), Size(0)},
       {{"start-up", {Start(0)}, StartUp(2852, Time(1219, 1254, 99300, 2852)), Match::Within}}, Reader::Lists},
      // A failing sample-width write ends the start-up; a failed transfer is not in the
      // transcript.
      {kRow, {Open(), Size(0)},
       {{"sample width fails", {FailWrites(0x0200, 1), Returns(kFailed, Start(0))},
         {B(0x1002, 0x0001), S(2, 0x92, 0x10), S(2, 0x93, 0x02), S(2, 0x94, 0x10), S(2, 0x95, 0x02)}}},
       Reader::Lists},
      // The frame gate's failure is the start-up's: the stream is not started.
      {kRow, {Open(), Size(0)},
       {{"frame gate fails", {FailWrites(0x0A00, 1), Returns(kFailed, Start(0))},
         {S(4, 0x58, 0x10), S(4, 0x59, 0x00), S(2, 0x00, 0x00)}, Match::Ending}},
       Reader::Lists}}},
    {kSuite, "Settings",
     {{kRow, Started(0),
       {// 1 us past the fixed part: 50 ticks, trunc(50 / 242 + 0.5) = 0 lines, raised to 1.
        {"exposure 15 us", {ExpoTime(15)}, Exposure(1253, 1254, 50, 242)},
        // 1 s: 49999300 ticks, 206609 lines past 1244: VMAX 206619, shutter 10.
        {"exposure 1 s", {ExpoTime(1000000)}, Exposure(10, 206619, 49999300, 242)},
        {"gain 100", {ExpoGain(100)}, kGain100},
        // trunc(200 x log10(48)) = 336.
        {"gain 4800", {ExpoGain(4800)}, {S(2, 0x0C, 1), S(4, 0x04, 0x50), S(4, 0x05, 0x01), S(2, 0x0C, 0), kList}},
        {"speed 0", {SetSpeed(0)}, {B(0x8000, 484)}},
        {"speed 2", {SetSpeed(2)}, {B(0x8000, 242)}},
        // 1000 us after the fixed part: 50000 ticks.
        {"sequencer exposure", {SequencerExpoTime(2, 1014)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 50000), kList}},
        // One above the live gain's code 0.
        {"sequencer gain 100", {SequencerGain(1, 100)}, {B(0xEC52, 1), B(0xEC40, 1), kList}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"sequencer off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kTime2000, kGain})},
        {"stream start in video mode", {StartStep()}, {B(0xEE00, 1)}},
        {"caps", {Caps(0x30000003)}, {}},
        {"stop", {Stop()}, {B(0x1002, 0x0001), P(10)}, Match::Leading}},
       Reader::Lists}}},
    {kSuite, "Windows",
     {{kRow, Started(0),
       {// x = 1920 - 1600 = 320; F = 484096, 1056 slots; P = 1, R = 576 / 16 = 36; 2000 us is 410
        // lines past 300 + 44: VMAX 420, shutter 10.
        {"window 1600 x 300", {WriteRoi(0, 100, 1600, 400)},
         Join<Row>({WindowList(1600, 300, 320, 100), Memory(484096, 1056, 1056, 36 << 8 | 1, 600), {B(0x8000, 242)},
                    Time(10, 420, 99300, 242)})},
        // Right at the sensor's edge: x = 0; F = 12288, 41665 slots; P = 0, R = 16 (one packet a row).
        {"smallest window", {WriteRoi(1664, 0, 1920, 32)},
         Join<Row>({WindowList(256, 32, 0, 0), Memory(12288, 41665, 41665, 16 << 8, 32), {B(0x8000, 242)},
                    Time(10, 420, 99300, 242)})},
        {"whole frame", {WriteRoi(0, 0, 0, 0)},
         Join<Row>({WindowList(1920, 1200, 0, 0), kWholeMemory, {B(0x8000, 242)}, kTime2000})},
        // In real time the memory's count is 0 but kept for the switch back.
        {"real time on", {Realtime(1)}, {B(0xB600, 0)}},
        {"window in real time", {WriteRoi(0, 100, 1600, 400)}, Memory(484096, 1056, 0, 36 << 8 | 1, 600),
         Match::Within},
        {"real time off", {Realtime(0)}, {B(0xB600, 1056)}}},
       Reader::Lists},
      // 12 bits: the memory held and the FIFO reset while the sensor switches in standby; F =
      // 4612096, 110 slots; P = 3, R = 384 / 8 = 48; level 2 at 12 bits: 484 clocks, 2000 us 205 lines: shutter 1049.
      {kRow, Started(0),
       {{"12-bit samples", {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), kFifoReset, P(1), S(2, 0x00, 1), B(0x0200, 1)}, Depth(true),
                    {S(2, 0x00, 0), kList}, Memory(4612096, 110, 110, 48 << 8 | 3, 4 * 1200), {B(0x8000, 484)},
                    Time(1049, 1254, 99300, 484), {B(0xB200, 0)}}),
         Match::Within}},
       Reader::Lists}}},
    {kSuite, "Triggers",
     {{kRow, Started(0),
       {{"software", {TriggerMode(1)}, Join<Row>({{Legacy(0), P(10)}, TriggerList(1), {B(0xEC01, 5)}, kFlush,
                                                  {Legacy(3), P(10)}})},
        {"burst of 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"free run", {Trigger(0xFFFF)}, TriggerList(0)},
        {"re-arm", {Trigger(0)},
         Join<Row>({{Legacy(0), P(10)}, TriggerList(0), {P(1)}, TriggerList(1), {P(1)}, kFlush, {Legacy(3), P(10)}})},
        // A dummy exposure of 100 us (4300 ticks, 18 lines) released by the pulse, exposure and
        // gain again, the stored source, the memory flushed, then the stream.
        {"stream start in trigger mode", {StartStep()},
         Join<Row>({TriggerList(1), {B(0xEC01, 5)}, Exposure(1236, 1254, 4300, 242), kPulse, kTime2000, kGain,
                    {B(0xEC01, 5), P(5)}, kFlush, {B(0xEE00, 1)}})},
        // A failing dummy-exposure source does not end the stream start.
        {"dummy source fails", {FailWrites(0xEC01, 1), StartStep()},
         Join<Row>({TriggerList(1), Exposure(1236, 1254, 4300, 242), kPulse, kTime2000, kGain, {B(0xEC01, 5), P(5)},
                    kFlush, {B(0xEE00, 1)}})},
        {"video", {TriggerMode(0)},
         Join<Row>({{Legacy(0), P(10)}, TriggerList(0), {B(0xEC29, 0), B(0xEC50, 0)}, kTime2000, kGain, kFlush,
                    {Legacy(3), P(10)}})}},
       Reader::Lists}}},
    {kSuite, "Lines",
     Lines({{kRow, k8, 1, 322}, {kRow, k12, 0, 968}, {kRow, k12, 1, 644}, {kRowUsb2, k8, 0, 5704},
            {kRowUsb2, k8, 1, 3794}, {kRowUsb2, k12, 0, 11408}, {kRowUsb2, k12, 1, 7588}, {kRowUsb2, k12, 2, 5704}})},
});

const bool kRegions = AddRegions({
    {kSuite, "RegionRules",
     {{kRow, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
      {kRow, 0, {0, 0, 0, 100}, {0, 0, 256, 100}},
      {kRow, 0, {1900, 0, 1920, 10}, {1664, 0, 1920, 32}},
      // Edges to 16 columns and 4 rows, outward.
      {kRow, 0, {17, 5, 1000, 401}, {16, 4, 1008, 404}}}},
});
// clang-format on

}  // namespace mtr3cmos02300kma_r2_writes_test
}  // namespace vantrel::test::cases
