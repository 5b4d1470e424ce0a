// ITCMOS07040KPA's writes read from its documentation, apart from the
// model's code: the colour 3200 x 2200 sensor (binned 2 x 2 by the board to
// 1584 x 1100) whose board's ISP also sends RGB888. Every sensor row is a
// board write through the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 |
// v); bulk lists end in 'K'. On a camera of the USB 3 row, 8-bit samples,
// 100 % bandwidth (line 640), precise rate 51.0 frames a second, video
// mode, unless a case says otherwise. Lines count clocks of 74.0371 MHz,
// the board's times ticks of 50 a microsecond.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos07040kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1481, kUsb2 = 0x1482;
const char kSuite[] = "Itcmos07040kpaWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12, kRgb = NX_PIXELFORMAT_RGB888;

// Sensor register `reg` = `value` through the bridge.
constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kBulk = {'K', 0, 0}, kFifo = {'R', 0, 0}, kU = {'U', 0, 0};
constexpr Row kPause = {'Z', 0, 1}, kResume = {'Z', 0, 0};
// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
// Its rows alone, for the last rows of a call (whose pauses are not counted).
const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

// Started at `res` with `format` and full bandwidth; at 51.0 frames a second
// where the line allows it (`precise`).
std::vector<Step> StartedAt(int64_t format = k8, int64_t res = 0, bool precise = true) {
  std::vector<Step> steps = {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res), Bandwidth(100, 1)};
  if (precise) steps.push_back(Option(NX_OPTION_PRECISE_FRAMERATE, 510));
  return steps;
}

// The frame memory: slot bytes B, N = 512,000,000 / B - 1 slots, the memory
// N x B; then the packet count n in units of 64: (n mod 64) << 8 and n / 64.
Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, uint16_t tail, uint16_t packets) {
  return {B(0xB600, n), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total), B(0xBE00, total >> 16),
          kBulk,        B(0x5A00, tail),       B(0x5C00, packets)};
}
// 3200 x 2200 at 8 bits: B = 7,040,000 + 4096 = 7,044,096, N = 71, N x B =
// 500,130,816 = 0x1DCF6400; n = 7,040,000 / 16 + 4 = 440,004 = 64 x 6875 + 4.
const Rows kFullMemory = FrameMemory(71, 7044096, 0x1DCF6400, 4 << 8, 6875);
// RGB888: a row of 3w = 9600 bytes, B = 21,120,000 + 4096 = 21,124,096, N =
// 23, N x B = 485,854,208 = 0x1CF58C00; n = 21,120,000 / 16 + 4 = 1,320,004
// = 64 x 20625 + 4.
const Rows kRgbMemory = FrameMemory(23, 21124096, 0x1CF58C00, 4 << 8, 20625);
// RAW12: B = 14,080,000 + 4096 = 14,084,096, N = 35, N x B = 492,943,360 =
// 0x1D61B800; n = 7,040,000 / 8 + 4 = 880,004 = 64 x 13750 + 4.
const Rows kWideMemory = FrameMemory(35, 14084096, 0x1D61B800, 4 << 8, 13750);

// Resolution 0: the sensor's window of w x h from (x, y) (mode 3; w + 16, h
// + 8, low bytes first), the board's w / 4, h, 2 and 20; the frame memory,
// its flush.
Rows SensorWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return Join<Row>({{Br(0x0304, 0x03), Br(0x0320, x & 0xFF), Br(0x0321, (x >> 8) & 0x1F), Br(0x0322, y & 0xFF),
                     Br(0x0323, (y >> 8) & 0x0F), Br(0x0324, (w + 16) & 0xFF), Br(0x0325, ((w + 16) >> 8) & 0x1F),
                     Br(0x0326, (h + 8) & 0xFF), Br(0x0327, ((h + 8) >> 8) & 0x0F), B(0x0800, w / 4), B(0x0900, h),
                     B(0x0A00, 2), B(0x0B00, 20), kBulk},
                    memory,
                    kFlush});
}
// Resolution 1: the sensor's window off, the board crops w x h from x / 4 +
// 2, y + 16.
Rows BoardWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return Join<Row>({{Br(0x0304, 0x00), Br(0x0305, 0x00), B(0x0800, w / 4), B(0x0900, h), B(0x0A00, x / 4 + 2),
                     B(0x0B00, y + 16), kBulk},
                    memory,
                    kFlush});
}

// The line length L in the hold (0x02D8 low, 0x02D9 high).
Rows Line(uint32_t line) {
  return {Br(0x0234, 1), Br(0x02D8, line & 0xFF), Br(0x02D9, (line >> 8) & 0xFF), Br(0x0234, 0), kBulk};
}

// One exposure: shs S and VMAX V in the hold, the exposure ticks K, the
// fixed 50 x 4.96 = 248, the read-out ticks D, the loop period T = 10^7 /
// precise x 50, S again (one list); then the strobe delays re-sent as single
// writes, delay 0 as d0 (high, low) and delay 1 as 0.
Rows Exposure(uint32_t s, uint32_t v, uint32_t k, uint32_t d, uint32_t t, uint32_t d0) {
  return {Br(0x0234, 1),
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x02D4, v & 0xFF),
          Br(0x02D5, (v >> 8) & 0xFF),
          Br(0x02D6, (v >> 16) & 0xFF),
          Br(0x0234, 0),
          B(0xEC05, k >> 16),
          B(0xEC06, k),
          B(0xEC26, 248),
          B(0xEC0C, d >> 16),
          B(0xEC25, d),
          B(0xEC35, t >> 16),
          B(0xEC36, t),
          B(0xEC30, s >> 16),
          B(0xEC31, s),
          kBulk,
          B(0xEC1C, d0 >> 16),
          B(0xEC1D, d0),
          B(0xEC20, 0),
          B(0xEC21, 0)};
}
// At precise 510: VMAX = 740,371,000 / (640 x 510) = 2268; T = 19,607 x 50 =
// 980,350; D = 640 x 50 x 2260 / 74.0371 = 976,807 (2260 = 2200 + 60).
// 10,000 us: K = 9995 x 50 = 499,750, lines = 9995 x 74.0371 / 640 + 0.5 =
// 1156, S = 2268 - 1156 = 1112; the strobe's delay 0 counts back from the
// exposure start: (1112 + 4) x 640 / 74.0371 = 9647 us, d0 = 482,350.
const Rows kExposure10ms = Exposure(1112, 2268, 499750, 976807, 980350, 482350);

// The sensor's trigger switch m: in standby, held, 0x0600 = m, 0x0430 = 0x31
// + 2m; then 10 ms, out of standby alone, the board's side.
Rows SensorTrigger(uint8_t m, bool pause = true) {
  Rows rows = {Br(0x0200, 1), Br(0x020C, 1), Br(0x0234, 1), Br(0x0600, m), Br(0x0430, 0x31 + 2 * m),
               Br(0x0234, 0), Br(0x0200, 0), kBulk};
  if (pause) rows.push_back(P(10));
  return Join<Row>({rows, {Br(0x020C, 0), B(0xEC00, m)}});
}
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

Rows Gain(uint16_t code) {
  return {Br(0x0234, 1), Br(0x0714, code & 0xFF), Br(0x0715, (code >> 8) & 1), Br(0x0234, 0), kBulk};
}

// clang-format off
// The start-up: list A (152 records, its first and last known), the clocks
// and 10 ms, the levels with the depth flag first, the mode table, the whole
// window; the board's RGB switch, the sensor out of standby, 25 ms, its
// output; the ISP (Bayer 4, demosaic 2).
Rows StartRows(bool binned, bool wide, const Rows& window) {
  return Join<Row>({
      {Br(0x0400, 0x05), kU, Br(0x13F8, 0xFB), kBulk},
      {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), P(10), kBulk},
      {B(0x0200, wide ? 1 : 0), Br(0x02DC, 0x00), Br(0x0702, 0x08), Br(0x063C, 0xC0), Br(0x0404, 0x01),
       Br(0x0644, 0x01), Br(0x0645, 0x01), Br(0x0426, 0x93), Br(0x07C0, 0x10), Br(0x07C1, 0x00), Br(0x0710, 0x01),
       B(0xEC32, 1), kBulk},
      binned ? Rows{Br(0x0234, 1), Br(0x023C, 0x11), Br(0x02E2, 0x0E), Br(0x02E3, 0x0A), Br(0x0234, 0), B(0x0400, 1),
                    kBulk}
             : Rows{Br(0x0234, 1), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0), B(0x0400, 0),
                    kBulk},
      window,
      {B(0x1F01, 0), Br(0x0200, 0), P(25), Br(0x020C, 0)},
      {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)}});
}
// clang-format on
// Resolution 1: 1584 x 1100 cropped by the board from 2, 16: 1584 x 1100 x 1
// + 4096 = 1,746,496, N = 292, N x B = 509,976,832 = 0x1E65A100; n =
// 1,742,400 / 16 + 4 = 108,904 = 64 x 1701 + 40.
const Rows kBinnedWindow = BoardWindow(1584, 1100, 0, 0, FrameMemory(292, 1746496, 0x1E65A100, 40 << 8, 1701));

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
Camera StartUpAt(int64_t res, int64_t format, const Rows& rows) {
  return {kUsb3,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(res)}, rows, Match::Within}},
          Reader::Lists};
}
constexpr Step AnyTemperature() { return {Op::Temperature, 0, 0, 0, 0, Want::Any}; }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpAt(0, k8, StartRows(false, false, SensorWindow(3200, 2200, 0, 0, kFullMemory))),
      StartUpAt(0, k12, StartRows(false, true, SensorWindow(3200, 2200, 0, 0, kWideMemory))),
      StartUpAt(1, k8, StartRows(true, false, kBinnedWindow)),
      // The start step in video mode: the stream register, the flush.
      Lists(kUsb3, {Open(), Size(1), Start(1)}, {{"start step", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, StartedAt(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 20,000 us: lines = 19995 x 74.0371 / 640 + 0.5 = 2313, past
                // 2268 - 12: V = 2325, S = 12, K = 999,750; delay 0 from (12
                // + 4) x 640 / 74.0371 = 138 us: 6900.
                {"20 ms", {ExpoTime(20000)}, Exposure(12, 2325, 999750, 976807, 980350, 6900)},
                // 6 us (the least): 1 x 50 = 50 ticks, one line, S = 2267;
                // (2271 x 640 / 74.0371 = 19631 us) x 50 = 981,550.
                {"6 us", {ExpoTime(6)}, Exposure(2267, 2268, 50, 976807, 980350, 981550)},
            }),
      // Resolution 1 (line 480): V = 740,371,000 / (480 x 510) = 3024; lines
      // = 9995 x 74.0371 / 480 + 0.5 = 1542, S = 3024 - 1542 = 1482; D = 480
      // x 50 x 1200 / 74.0371 = 388,994; (1486 x 480 / 74.0371 = 9634 us) x
      // 50 = 481,700.
      Lists(kUsb3, StartedAt(k8, 1),
            {{"10 ms binned", {ExpoTime(10000)}, Exposure(1482, 3024, 499750, 388994, 980350, 481700)}})}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, StartedAt(),
            {
                // trunc(200 x log10(g / 100)).
                {"100", {ExpoGain(100)}, Gain(0)},
                {"200", {ExpoGain(200)}, Gain(60)},
                {"5000", {ExpoGain(5000)}, Gain(339)},
            })}},
    {kSuite,
     "Bandwidth",
     {
         Lists(kUsb3, StartedAt(k8, 0, false),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(640)}), Match::Within}}),
         // 640 x 100 / 37 = 1729, raised to even 1730.
         Lists(kUsb3, StartedAt(k8, 0, false),
               {{"37 %", {Bandwidth(37, 1)}, Join<Row>({kFullMemory, Line(1730)}), Match::Within}}),
         // RGB888 triples the line: 1920.
         Lists(kUsb3, StartedAt(kRgb, 0, false), {{"RGB888", {Bandwidth(100, 1)}, Line(1920), Match::Within}}),
         // 12 bits on the fast link: 1280; binned 632, at 8 bits 480.
         Lists(kUsb3, StartedAt(k12, 0, false), {{"RAW12", {Bandwidth(100, 1)}, Line(1280), Match::Within}}),
         Lists(kUsb3, StartedAt(k12, 1, false), {{"RAW12 binned", {Bandwidth(100, 1)}, Line(632), Match::Within}}),
         Lists(kUsb3, StartedAt(k8, 1, false), {{"binned", {Bandwidth(100, 1)}, Line(480), Match::Within}}),
         // USB 2.0: 6580 doubled at 12 bits, 13160; binned 3568.
         Lists(kUsb2, StartedAt(k12, 0, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(13160), Match::Within}}),
         Lists(kUsb2, StartedAt(k8, 1, false), {{"USB 2.0 binned", {Bandwidth(100, 1)}, Line(3568), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {Lists(kUsb3, StartedAt(),
            {
                // 740,371,000 / (2256 x 640) = 512.
                {"fastest", {MaxFrameRate(512)}, {}},
                {"slowest", {MinFrameRate(1)}, {}},
            }),
      // Trigger mode: 10^7 / (2260 x 640 / 74.0371 + 1) = 511; 10^7 / (640 x
      // 885.16 + 15,000,000) = 0.
      Lists(kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {{"fastest triggered", {MaxFrameRate(511)}, {}}, {"slowest triggered", {MinFrameRate(0)}, {}}})}},
    {kSuite,
     "Window",
     {
         // y counts from the bottom at full resolution: 2200 - 1100.
         Lists(kUsb3, StartedAt(),
               {{"lower half",
                 {WriteRoi(0, 0, 3200, 1100)},
                 SensorWindow(3200, 1100, 0, 1100,
                              // B = 3,520,000 + 4096 = 3,524,096, N = 144, N x B = 507,469,824 = 0x1E3F6000;
                              // n = 220,004 = 64 x 3437 + 36.
                              FrameMemory(144, 3524096, 0x1E3F6000, 36 << 8, 3437)),
                 Match::Within}}),
         // Binned: the board crops 512 x 200 from 256 / 4 + 2 = 66, 100 + 16.
         Lists(kUsb3, StartedAt(k8, 1),
               {{"binned region",
                 {WriteRoi(256, 100, 768, 300)},
                 // B = 102,400 + 4096 = 106,496, N = 4806, N x B = 511,819,776 = 0x1E81C000;
                 // n = 6404 = 64 x 100 + 4.
                 BoardWindow(512, 200, 256, 100, FrameMemory(4806, 106496, 0x1E81C000, 4 << 8, 100)),
                 Match::Within}}),
     }},
    {kSuite,
     "PixelFormat",
     {Lists(kUsb3, StartedAt(),
            {
                // Paused, the memory held, the FIFO reset, raw off, RGB on,
                // the bandwidth for RGB888 (line 1920)...
                {"to RGB888",
                 {PixelFormat(kRgb)},
                 Join<Row>(
                     {{kPause, B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 0), B(0x1F01, 1)}, kRgbMemory, Line(1920)}),
                 Match::Leading},
                // ... then the memory let go and the stream resumed.
                {"back to RAW12", {PixelFormat(k12)}, {B(0xB200, 0), kResume}, Match::Ending},
            })}},
    {kSuite,
     "Triggers",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                // The cancel counts without end, then the software pulse.
                {"free", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                // The re-arm: paused, 10 ms, the sensor out, the count 1, 1
                // ms, the sensor in, the flush, resumed.
                {"re-arm",
                 {Trigger(0)},
                 Join<Row>(
                     {{kPause, P(10)}, SensorTrigger(0), {B(0xEC03, 1), P(1)}, SensorTrigger(1), kFlush, {kResume}})},
            }),
      // A failing count while paused is the re-arm's result, and the stream
      // resumes.
      Lists(kUsb3, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {{"re-arm failing",
              {FailWrites(0xEC03, 1), Returns(static_cast<HRESULT>(0x8007001Fu), Trigger(0))},
              Join<Row>({kFlushRows, {kResume}}),
              Match::Ending}})}},
    {kSuite,
     "TriggerModes",
     {Lists(kUsb3, StartedAt(),
            {
                // Into software trigger: paused, the sensor in, the software
                // source, exposure and gain again, the flush, resumed.
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kPause, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}}),
                 Match::Leading},
                {"software tail", {TriggerMode(1)}, Join<Row>({kFlushRows, {kResume}}), Match::Ending},
                // Back to video: the flush, resumed, mixed and sequencer off,
                // exposure and gain, then the sensor out.
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kPause, P(10)}, kFlush, {kResume, B(0xEC29, 0), B(0xEC50, 0)}}),
                 Match::Leading},
                {"video tail", {TriggerMode(0)}, SensorTrigger(0, false), Match::Ending},
            })}},
    {kSuite,
     "TriggeredStart",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {
                // The sensor in, the software source, a 100 us exposure
                // (lines 95 x 74.0371 / 640 + 0.5 = 11, S = 2257; the strobe
                // delays of trigger mode are the times alone: 0), the pulse
                // as three single writes.
                {"head",
                 {StartStep()},
                 Join<Row>({SensorTrigger(1),
                            {B(0xEC01, 5)},
                            Exposure(2257, 2268, 4750, 976807, 980350, 0),
                            {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}}),
                 Match::Leading},
                // The stored source again, 5 ms, the stream register, the flush.
                {"tail", {StartStep()}, Join<Row>({{B(0xEC01, 5), B(0xEE00, 1)}, kFlushRows}), Match::Ending},
            })}},
    {kSuite,
     "Services",
     {Lists(kUsb3, StartedAt(),
            {
                {"conversion gain high", {ConversionGain(1)}, {B(0x1007, 0x1001)}},
                {"conversion gain low", {ConversionGain(0)}, {B(0x1007, 0x1000)}},
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 71)}},
                // 0x0788 = 0x31, then 0x30, and the two bytes read.
                {"temperature",
                 {AnyTemperature()},
                 {Br(0x0788, 0x31),
                  Br(0x0788, 0x30),
                  {'Q', 0x128A, 0},
                  {'Q', 0x128A, 0},
                  {'Q', 0x128B, 0},
                  {'Q', 0x128B, 0}}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                // (1005 - 5) x 50 = 50,000 ticks.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1005)},
                 {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 50000), kBulk}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC43, 61), kBulk}},
                {"capabilities", {Caps(0x30000043)}, {}},
                {"stop", {Stop()}, {Br(0x0200, 1)}},
            })}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         // Left and right to 16 columns, top and bottom to 4 rows; at least
         // 256 x 32, grown away from the nearer edge.
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
         {kUsb3, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
         {kUsb3, 0, {3100, 2190, 3190, 2200}, {2944, 2168, 3200, 2200}},
         {kUsb3, 0, {18, 6, 500, 301}, {16, 4, 512, 304}},
         {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1584, 1100}},
         {kUsb3, 1, {1500, 1090, 1584, 1100}, {1328, 1068, 1584, 1100}},
     }},
});

}  // namespace itcmos07040kpa_writes_test
}  // namespace vantrel::test::cases
