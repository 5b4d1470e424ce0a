// ATR3CMOS01760KMB's and ATR3CMOS01760KPB's writes read from their
// documentation, apart from the models' code. Every sensor row is a board
// write through the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v);
// the waits inside a bulk list are the board's and not seen here. On a
// camera of the USB 3 row, 8-bit samples, 100 % bandwidth, video mode,
// unless a case says otherwise. Lines count clocks of 74.0371 MHz, the I/O
// block's times ticks of 50 a microsecond; the precise rate is in 0.1
// frames a second.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos01760kmb_writes_test {

constexpr uint16_t kKmb = 0x147B, kKmbUsb2 = 0x147C, kKpb = 0x147D;
const char kSuite[] = "Atr3cmos01760kmbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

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

std::vector<Step> StartedAt(int64_t format = NX_PIXELFORMAT_RAW8) {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)};
}
// With the bandwidth's line and shortest frame (1100 + 76 = 1176) set.
std::vector<Step> AtPrecise(int64_t rate) {
  return Join<Step>({StartedAt(), {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, rate)}});
}

// The frame memory of w x h: a slot B = w x h (x 2 at 12 bits) + 4096
// bytes, N = 512,000,000 / B - 1 slots, the memory N x B; then a row's
// packets as single writes: r = (w >> 4) & 63 and q = w >> 10 (at 12 bits
// (w >> 3) & 63 and w >> 9), r << 8 | q and h x (q + 1 when r is not 0).
//   1600 x 1100: B = 1,764,096, N = 289, N x B = 509,823,744 = 0x1E634B00;
//   r = 36, q = 1: 0x2401, 2200. At 12 bits B = 3,524,096, N = 144, N x B =
//   507,469,824 = 0x1E3F6000; r = 8, q = 3: 0x0803, 4400.
//   256 x 32: B = 12,288, N = 41,665, N x B = 511,979,520 = 0x1E843000;
//   r = 16, q = 0: 0x1000, 32.
Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, uint16_t packets, uint16_t rows) {
  return {B(0xB600, n), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total), B(0xBE00, total >> 16),
          kBulk,        B(0x5A00, packets),    B(0x5C00, rows)};
}
const Rows kFullMemory = FrameMemory(289, 1764096, 0x1E634B00, 0x2401, 2200);
const Rows kFullMemoryWide = FrameMemory(144, 3524096, 0x1E3F6000, 0x0803, 4400);
const Rows kSmallMemory = FrameMemory(41665, 12288, 0x1E843000, 0x1000, 32);

// The window of w x h, c from the right edge, d from the top: the sensor's
// window (its mode 3; c, d, w + 8, h + 8, low bytes first), the board's
// w / 4, h, 1 and 0x22; then the frame memory and its flush.
Rows Window(uint32_t w, uint32_t h, uint32_t c, uint32_t d, const Rows& memory) {
  return Join<Row>({{Br(0x0304, 0x03), Br(0x0320, c & 0xFF), Br(0x0321, (c >> 8) & 0x1F), Br(0x0322, d & 0xFF),
                     Br(0x0323, (d >> 8) & 0x0F), Br(0x0324, (w + 8) & 0xFF), Br(0x0325, ((w + 8) >> 8) & 0x1F),
                     Br(0x0326, (h + 8) & 0xFF), Br(0x0327, ((h + 8) >> 8) & 0x0F), B(0x0800, w / 4), B(0x0900, h),
                     B(0x0A00, 1), B(0x0B00, 0x22), kBulk},
                    memory,
                    kFlush});
}

// The line length L in the register hold (0x02D8 low, 0x02D9 high).
Rows Line(uint32_t line) {
  return {Br(0x0234, 1), Br(0x02D8, line & 0xFF), Br(0x02D9, (line >> 8) & 0xFF), Br(0x0234, 0), kBulk};
}

// One exposure: the sensor's shutter S and frame V in the hold, then the
// board's exposure ticks K, the fixed 250, the read-out ticks Tw, the loop
// period Tl, S again and the shutter delay Td, high words first.
Rows Exposure(uint32_t s, uint32_t v, uint32_t k, uint32_t tw, uint32_t tl, uint32_t td) {
  return {Br(0x0234, 1),
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x02D4, v & 0xFF),
          Br(0x02D5, v >> 8),
          Br(0x02D6, v >> 16),
          Br(0x0234, 0),
          B(0xEC05, k >> 16),
          B(0xEC06, k),
          B(0xEC26, 250),
          B(0xEC24, tw >> 16),
          B(0xEC25, tw),
          B(0xEC35, tl >> 16),
          B(0xEC36, tl),
          B(0xEC30, s >> 16),
          B(0xEC31, s),
          B(0xEC1C, td >> 16),
          B(0xEC1D, td),
          B(0xEC20, 0),
          kBulk};
}

// The sensor's readout switch m (0 video, 1 trigger): in standby, held, the
// switch and its row 0x31 + 2m, the board's gate; 10 ms, then out of
// standby as a single write.
Rows ReadoutSwitch(uint8_t m) {
  return {Br(0x0200, 1), Br(0x020C, 1), Br(0x0234, 1), Br(0x0600, m), Br(0x0430, 0x31 + 2 * m),
          Br(0x0234, 0), Br(0x0200, 0), B(0xEC00, m),  kBulk,         P(10),
          Br(0x020C, 0)};
}

// The software pulse.
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

// The cooler: its power off; on, the fan, the drive and the limit (15 on the
// monochrome model, 16 on the colour one) 20 ms apart, then powered; off,
// 20 ms and its off register.
Rows TecOn(uint16_t limit) {
  return {B(0x4200, 0), P(20), B(0x4900, 0), P(20), B(0x4400, 0), P(20), B(0x4800, limit), P(20), B(0x4200, 1)};
}
const Rows kTecOff = {B(0x4200, 0), P(20), B(0x4500, 0)};
// The thermometer woken while the cooler is off: two writes, 1 ms after each.
const Rows kWake = {B(0x4000, 0), P(1), B(0x4000, 0), P(1)};
constexpr Step AnyTemperature() { return {Op::Temperature, 0, 0, 0, 0, Want::Any}; }

// clang-format off
// The start-up's lists: the sensor maker's 165 records (the first three
// known, then 5 ms), the clocks (then 10 ms), the levels with the depth
// flag first, the readout in the hold.
const Rows kSetUp = {Br(0x0400, 0x05), Br(0x1703, 0x0F), Br(0x0205, 0x55), kU, kBulk};
const Rows kClocks = {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), kBulk};
Rows Levels(bool wide) {
  return {B(0x0200, wide ? 1 : 0), Br(0x02DC, 0x00), Br(0x0702, 0x08), Br(0x063C, 0xC0), Br(0x0404, 0x02),
          Br(0x0644, 0x02), Br(0x0645, 0x03), Br(0x0426, 0x93), Br(0x07C0, 0x10), Br(0x07C1, 0x00),
          Br(0x0710, 0x01), kBulk};
}
const Rows kReadout = {Br(0x0234, 1), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x0C), Br(0x0234, 0), kBulk};
// clang-format on
// The whole window: c = 0, d = 0, 1608 = 0x648, 1108 = 0x454.
const Rows kFullWindow = Window(1600, 1100, 0, 0, kFullMemory);

const bool kCases = AddCases({
    // The start-up: the lists, the whole window; the monochrome model ends
    // in one list (the sensor out of standby, 25 ms, its output, the board's
    // timing and stream), the colour one in single writes with 25 ms between
    // and its processor set up before the board's two.
    {kSuite,
     "StartUp",
     {StartUp(kKmb,
              Join<Row>({kSetUp,
                         kClocks,
                         Levels(false),
                         kReadout,
                         kFullWindow,
                         {Br(0x0200, 0), Br(0x020C, 0), B(0xEC32, 1), B(0xEE00, 1), kBulk}}),
              0, false),
      StartUp(kKpb,
              Join<Row>({kSetUp,
                         kClocks,
                         Levels(false),
                         kReadout,
                         kFullWindow,
                         {Br(0x0200, 0), P(25), Br(0x020C, 0), kU, B(0xEC32, 1), B(0xEE00, 1)}}),
              0, false),
      {kKmb,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"12 bits",
         {Start(0)},
         Join<Row>({Levels(true), kReadout, Window(1600, 1100, 0, 0, kFullMemoryWide)}),
         Match::Within}}}}},
    // A failing write of the colour model's end of the start-up ends it with
    // its failure (a failed transfer is not in the transcript).
    {kSuite,
     "StartUpFailures",
     {{kKpb,
       {Open(), Size(0)},
       {{"the end fails", {FailWrites(0x1002, 1), Returns(kFailed, Start(0))}, kFullWindow, Match::FromFirst}}}}},
    // At 98.3 frames a second (the highest of the whole window: 740,371,000 /
    // (1176 x 640) = 983; V = 740,371,000 / (983 x 640) = 1176), Tw =
    // trunc(1200 x 640 x 50 / 74.0371) = 518,658, Tl = (10,000,000 / 983 =
    // 10,172) x 50 = 508,600.
    //   2000 us: K = 1995 x 50 = 99,750, n = trunc(1995 x 74.0371 / 640 +
    //   0.5) = 231, S = 1176 - 231 = 945; G = trunc(949 x 640 / 74.0371) =
    //   8203, Td = 410,150.
    //   1 s: n = 115,682 >= V - 12: V = 115,694, S = 12; G = trunc(16 x 640 /
    //   74.0371) = 138, Td = 6900.
    // At 1.0 frame a second V = 740,371,000 / (10 x 640) = 115,682, Tl =
    // 50,000,000: 2000 us gives S = 115,451, G = 998,029, Td = 49,901,450.
    {kSuite,
     "Exposure",
     {{kKmb,
       AtPrecise(983),
       {{"2000 us", {ExpoTime(2000)}, Exposure(945, 1176, 99750, 518658, 508600, 410150)},
        {"1 s stretches the frame", {ExpoTime(1000000)}, Exposure(12, 115694, 49999750, 518658, 508600, 6900)},
        {"limits", {MaxFrameRate(983), MinFrameRate(1)}, {}}}},
      {kKmb,
       AtPrecise(10),
       {{"slow rate", {ExpoTime(2000)}, Exposure(115451, 115682, 99750, 518658, 50000000, 49901450)}}},
      // Before any precise rate: the shortest frame, no loop period.
      {kKmb,
       Join<Step>({StartedAt(), {Bandwidth(100, 0)}}),
       {{"no precise rate", {ExpoTime(2000)}, Exposure(945, 1176, 99750, 518658, 0, 410150)}}}}},
    // In a trigger mode the shutter delay is 0 and the limits come from the
    // window and the line alone: trunc(10,000,000 / (1200 x 640 / 74.0371 +
    // 1)) = 963 and trunc(10,000,000 / (640 x 885.164 + 15,000,000)) = 0.
    {kSuite,
     "TriggeredExposure",
     {{kKmb,
       Join<Step>({AtPrecise(983), {TriggerModeStored(1)}}),
       {{"2000 us", {ExpoTime(2000)}, Exposure(945, 1176, 99750, 518658, 508600, 0)},
        {"limits", {MaxFrameRate(963), MinFrameRate(0)}, {}}}}}},
    // Gain code trunc(log10(g / 100) x 200) in 0x0714 and bit 8 in 0x0715:
    // 100 % 0, 150 % 35, 5000 % 339 = 0x153.
    {kSuite,
     "Gain",
     {{kKmb,
       StartedAt(),
       {{"100 %", {ExpoGain(100)}, {Br(0x0234, 1), Br(0x0714, 0x00), Br(0x0715, 0), Br(0x0234, 0), kBulk}},
        {"150 %", {ExpoGain(150)}, {Br(0x0234, 1), Br(0x0714, 35), Br(0x0715, 0), Br(0x0234, 0), kBulk}},
        {"5000 %", {ExpoGain(5000)}, {Br(0x0234, 1), Br(0x0714, 0x53), Br(0x0715, 1), Br(0x0234, 0), kBulk}}}}}},
    // Line lengths: base x 100 / share, at most 0xFFFE, even, at least 2;
    // base 640 on the USB 3 row, 3320 on USB 2.0 (6640 at 12 bits).
    {kSuite,
     "LineLengths",
     {{kKmb,
       StartedAt(),
       {{"100 %: 640", {Bandwidth(100, 0)}, Line(640), Match::Ending},
        {"3 %: 21,333 made even", {Bandwidth(3, 0)}, Line(21334), Match::Ending},
        {"7 %: 9142", {Bandwidth(7, 0)}, Line(9142), Match::Ending}}},
      {kKmbUsb2,
       StartedAt(),
       {{"8 bits: 3320", {Bandwidth(100, 0)}, Line(3320), Match::Ending},
        {"1 %: 332,000 at most 0xFFFE", {Bandwidth(1, 0)}, Line(0xFFFE), Match::Ending}}},
      {kKmbUsb2,
       StartedAt(NX_PIXELFORMAT_RAW12),
       {{"12 bits: 6640", {Bandwidth(100, 0)}, Line(6640), Match::Ending}}}}},
    // The bandwidth: the frame memory, the line; with the flag the precise
    // rate again, which sends the exposure.
    {kSuite,
     "Bandwidth",
     {{kKmb,
       AtPrecise(983),
       {{"no re-apply", {Bandwidth(100, 0)}, Join<Row>({kFullMemory, Line(640)})},
        {"re-apply",
         {Bandwidth(100, 1)},
         Join<Row>({kFullMemory, Line(640), Exposure(945, 1176, 99750, 518658, 508600, 410150)}),
         Match::Leading}}}}},
    // Real time: no slots; off, the slots of the last frame memory.
    {kSuite,
     "Realtime",
     {{kKmb, StartedAt(), {{"on", {Realtime(1)}, {B(0xB600, 0)}}, {"off", {Realtime(0)}, {B(0xB600, 289)}}}}}},
    // The window hook: {96, 8, 352, 40} is 256 x 32, c = 1600 - 352 = 1248 =
    // 0x4E0, d = 8, 264 = 0x108, 40; then the bandwidth: the frame memory
    // and the line. All zero is the whole frame.
    {kSuite,
     "Windows",
     {WindowWrites(kKmb, 0, {96, 8, 352, 40},
                   Join<Row>({Window(256, 32, 1248, 8, kSmallMemory), kSmallMemory, Line(640)})),
      WindowWrites(kKmb, 0, {0, 0, 0, 0}, Join<Row>({kFullWindow, kFullMemory, Line(640)}))}},
    // The depth switch: the strobe up, 1 ms, the FIFO reset, 1 ms, the depth
    // flag, the bandwidth with its re-apply, the strobe down.
    {kSuite,
     "HighBitDepth",
     {{kKmb,
       StartedAt(),
       {{"12 bits",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, kFullMemoryWide, Line(640), {kU, B(0xB200, 0)}}),
         Match::Within}}}}},
    // Triggers (the I/O block's source is the software one unless set):
    // 0xFFFF (with capability 0x40) the count all ones and one pulse; 0 re-arms between pauses; a count is the
    // burst and the pulse.
    {kSuite,
     "Triggers",
     {{kKmb,
       Join<Step>({StartedAt(), {TriggerMode(1)}}),
       {{"free", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{kPause, P(10)},
                    ReadoutSwitch(0),
                    {B(0xEC03, 1), P(1)},
                    ReadoutSwitch(1),
                    {P(1)},
                    kFlush,
                    {kResume, P(10)}})},
        {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})}}}}},
    // The trigger-mode switch between pauses of the stream.
    {kSuite,
     "TriggerModes",
     {{kKmb,
       StartedAt(),
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{kPause, P(10)}, ReadoutSwitch(1), {B(0xEC01, 5), kU}, kFlush, {P(10), kResume}})},
        {"external",
         {TriggerMode(2)},
         Join<Row>({{kPause, P(10)}, ReadoutSwitch(1), {B(0xEC29, 0), kU}, kFlush, {P(10), kResume}})},
        {"external mixed",
         {TriggerParam(1), TriggerMode(2)},
         Join<Row>({{kPause, P(10)}, ReadoutSwitch(1), {B(0xEC29, 1), kU}, kFlush, {P(10), kResume}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{kPause, P(10)}, kFlush, {kResume, B(0xEC29, 0), B(0xEC50, 0), kU}, ReadoutSwitch(0)})}}}}},
    // The start step in trigger mode: the trigger readout, the software
    // source unstored, a 50 us exposure, two frames on one pulse, 20 ms, the
    // stored count, the exposure and gain, the stored source, the flush. In
    // video only the flush.
    {kSuite,
     "StartStep",
     {{kKmb,
       Join<Step>({StartedAt(), {TriggerMode(2)}}),
       {{"trigger mode",
         {StartStep()},
         Join<Row>({ReadoutSwitch(1),
                    {B(0xEC01, 5), kU, B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk, P(20), kU},
                    kFlush})}}},
      {kKmb, StartedAt(), {{"video", {StartStep()}, kFlush}}}}},
    // The sequencer: on; off sends the exposure again; entry 1 at 53 us:
    // K = 48 x 50 = 2400; entry 2's gain code at 200 % (60) plus 1.
    {kSuite,
     "Sequencer",
     {{kKmb,
       AtPrecise(983),
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off",
         {SequencerMode(0)},
         Join<Row>({{B(0xEC50, 0)}, Exposure(945, 1176, 99750, 518658, 508600, 410150)}),
         Match::Leading},
        {"entry exposure", {SequencerExpoTime(1, 53)}, {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 2400), kBulk}},
        // Shorter than the sensor's own 5 us: no ticks rather than a
        // negative count.
        {"entry below 5 us", {SequencerExpoTime(3, 3)}, {B(0xEC52, 3), B(0xEC44, 0), B(0xEC46, 0), kBulk}},
        {"entry gain", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC42, 0), B(0xEC43, 61), kBulk}}}}}},
    // The cooler, its target and the fan. A failing write of the cooler's
    // switch-on is reported and leaves the cooler unpowered, so the
    // thermometer is woken before its next reading. Its word is a signed
    // count of tenths: 0x00FA is 25.0 degrees.
    {kSuite,
     "Cooling",
     {{kKmb,
       StartedAt(),
       {{"tec on", {Tec(1)}, TecOn(15)},
        {"temperature with the tec on", {SetRegister(0x4000, 0x00FA), Temperature(250)}, {}},
        {"cooler voltage", {SetRegister(0x4600, 15), TecVoltage(15)}, {}},
        {"tec off", {Tec(0)}, kTecOff},
        {"temperature with the tec off", {AnyTemperature()}, kWake},
        {"tec on fails", {FailWrites(0x4400, 1), Returns(kFailed, Tec(1))}, {B(0x4200, 0), P(20), B(0x4900, 0)}},
        {"cooler left off", {AnyTemperature()}, kWake},
        {"tec on fails at its power", {FailWrites(0x4200, 1), Returns(kFailed, Tec(1))}, {}},
        {"target 20.0", {TecTarget(200)}, {P(20), B(0x4300, 200)}},
        {"target -50.0", {TecTarget(-500)}, {P(20), B(0x4300, 0x10000 - 500)}},
        {"fan on", {Fan(1)}, {P(20), B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {P(20), B(0x4200, 0), P(20), B(0x4A00, 0), P(20), B(0x4500, 0)}}}},
      {kKpb, StartedAt(), {{"tec on", {Tec(1)}, TecOn(16)}}}}},
    // The colour model on a board of version word 259: a raw still switches
    // the processor off and flushes, and back on after it.
    {kSuite,
     "StillSwitch",
     {{kKpb,
       StartedAt(),
       {{"raw still", {StillResolution(0, 1, 1)}, Join<Row>({{B(0xF200, 0)}, kFlush})},
        {"back", {StillResolution(0, 0, 0)}, Join<Row>({{B(0xF200, 1)}, kFlush})}}}}},
    {kSuite, "StopPutsTheSensorInStandby", {StopWrites(kKmb, {Br(0x0200, 1), P(10)})}},
    {kSuite, "Capabilities", {{kKmb, {Open()}, {{"caps", {Caps(0x30000043)}, {}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kKmb, 0, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
      {kKmb, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      // At the far corner the smallest window grows back from the edges.
      {kKmb, 0, {1500, 1080, 1590, 1090}, {1344, 1060, 1600, 1092}}}},
});

}  // namespace atr3cmos01760kmb_writes_test
}  // namespace vantrel::test::cases
