// ATR3CMOS19850KMB's and ATR3CMOS19850KPB's writes read from their
// documentation, apart from the models' code. Every sensor row is a board
// write through the bridge (board 0x1000 + page = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a camera
// of the USB 3 row started in the mode a case names, 8-bit samples, 100 %
// bandwidth, video mode, unless a case says otherwise. Lines count ticks of
// 49.005 MHz; the precise rate is in 0.1 frames a second.
#include "support/sensor_5440_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos19850kmb_writes_test {

using namespace sensor5440rows;  // NOLINT: the shared rows

constexpr uint16_t kKmb = 0x13F0, kKmbUsb2 = 0x13F1, kKpb = 0x13F2;
const char kSuite[] = "Atr3cmos19850kmbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
// A board pair list's end.
constexpr Row kPairs = {'L', 0, 0};

// Its rows alone, for the ends of transcripts.
const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

// The sensor's set-up behind the held output: 28 writes.
// clang-format off
const Rows kListA = {
    Br(0, 0x58, 0x37), Br(0, 0x5A, 0x2B), Br(3, 0x12, 0x11), Br(3, 0x55, 0x00), Br(3, 0x81, 0x00),
    Br(5, 0x2E, 0x02), Br(5, 0x30, 0x0B), Br(5, 0x31, 0x0B), Br(5, 0x32, 0x0B), Br(5, 0x33, 0x0B),
    Br(5, 0x34, 0x0B), Br(5, 0x35, 0x0B), Br(5, 0x3F, 0x1D), Br(5, 0x41, 0x1D), Br(5, 0x45, 0x00),
    Br(5, 0x49, 0x02), Br(5, 0x4B, 0x00), Br(5, 0x55, 0x02), Br(5, 0x63, 0x05), Br(5, 0xA4, 0x00),
    Br(5, 0xA5, 0x07), Br(5, 0xAA, 0x00), Br(5, 0xD1, 0x16), Br(5, 0xD2, 0x15), Br(5, 0xD3, 0x14),
    Br(6, 0x5C, 0x01), Br(6, 0x5E, 0x01), Br(0, 0x02, 0x00)};
// 12 writes before the restart.
const Rows kListB = {
    Br(0, 0x08, 0x00), Br(0, 0x0D, 0x00), Br(0, 0x0E, 0x00), Br(0, 0x0F, 0x00), Br(0, 0x10, 0x00),
    Br(0, 0x11, 0x00), Br(0, 0x1A, 0x01), Br(0, 0x45, 0x04), Br(0, 0x6F, 0x00), Br(0, 0x70, 0x00),
    Br(0, 0x71, 0x00), Br(0, 0x72, 0x00)};
// clang-format on
// The sensor restarted (its waits the board's), then run, the output running.
const Rows kRestart = {Br(0, 0x00, 0x02), Br(0, 0x00, 0x00), Br(0, 0x01, 0x11), B(0x0100, 0xFFFF), kBulk};

// The frame memory of w x h: a slot F = P (x 2 at 12 bits) + 4096 bytes,
// D = 512,000,000 / F - 1 slots (0 written in real time), the memory D x F;
// then the packets of W = P / 16 (P / 8 at 12 bits) + 4 words as single
// writes: (W mod 64) << 8, W / 64 in two words.
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t p = w * h, f = (wide ? 2 * p : p) + 4096, d = 512000000 / f - 1, total = d * f;
  const uint32_t words = (wide ? p / 8 : p / 16) + 4;
  return {B(0xB600, d),
          B(0xB800, f & 0xFFF8),
          B(0xBA00, f >> 16),
          B(0xBC00, total),
          B(0xBE00, total >> 16),
          kBulk,
          B(0x5A00, (words % 64) << 8),
          B(0x5C00, words / 64),
          B(0x5E00, (words / 64) >> 16)};
}

// The window of w x h at (x, y): width in fours, height, left (x + 92, 48,
// 32 by mode) / 4, top y + `top`; the frame memory and its flush.
Rows Window(uint32_t w, uint32_t h, uint32_t left, uint32_t top, bool wide = false) {
  return Join<Row>(
      {{B(0x0800, w / 4), B(0x0900, h), B(0x0A00, left), B(0x0B00, top), kBulk}, FrameMemory(w, h, wide), kFlush});
}

// The cooler: its block unpowered; on, the fan, drive and limit 11 with 20
// ms around each, then powered; off, 20 ms and its off register.
const Rows kTecOn = {B(0x4200, 0), P(20), B(0x4900, 0), P(20), B(0x4400, 0), P(20), B(0x4800, 11), P(20), B(0x4200, 1)};
const Rows kTecOff = {B(0x4200, 0), P(20), B(0x4500, 0)};
// The thermometer woken while the cooler is off: two writes, 1 ms after each.
const Rows kWake = {B(0x4000, 0), P(1), B(0x4000, 0), P(1)};

// A temperature read whose value is not looked at.
constexpr Step AnyTemperature() { return {Op::Temperature, 0, 0, 0, 0, Want::Any}; }
constexpr Step NoTemperature() {
  Step s = Temperature(0);
  s.want = int64_t{1} << 32 | 0x80004005u;
  return s;
}

const bool kCases = AddCases({
    // Started in mode 2 (1824 x 1216): the output held behind list A, the
    // depth flag, the mode's readout and whole window (left 32 / 4 = 8, top
    // 15), the line at 100 %: 220; the exposure and gain, then list B, the
    // restart and the stream.
    {kSuite,
     "StartUpBinnedBy3",
     {StartUp(kKmb,
              Join<Row>({{B(0x0100, 0)},
                         kListA,
                         {kBulk, B(0x0200, 0)},
                         ModeRows(2),
                         Window(1824, 1216, 8, 15),
                         FrameMemory(1824, 1216),
                         {B(0x0700, 220), kU},
                         kListB,
                         kRestart,
                         {B(0xEE00, 1)}}),
              2)}},
    // Mode 1 at 12 bits: 2736 x 1824 (left 48 / 4 = 12, top 15), the
    // depth flag 1, the line 367 made even. The colour model's top is one lower (16)
    // and it sets up its processor before the stream.
    {kSuite,
     "StartUpBinnedBy2",
     {{kKmb,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"start-up",
         {Start(1)},
         Join<Row>({{B(0x0200, 1)},
                    ModeRows(1),
                    Window(2736, 1824, 12, 15, true),
                    FrameMemory(2736, 1824, true),
                    {B(0x0700, 368)}}),
         Match::Within}}},
      {kKpb,
       {Open(), Size(1)},
       {{"start-up",
         {Start(1)},
         Join<Row>({ModeRows(1),
                    Window(2736, 1824, 12, 16),
                    FrameMemory(2736, 1824),
                    {B(0x0700, 270), kU},
                    kListB,
                    kRestart,
                    {kU, B(0xEE00, 1)}}),
         Match::Within}}}}},
    // A failing depth flag or stream write ends the start-up with its failure
    // (a failed transfer is not in the transcript).
    {kSuite,
     "StartUpFailures",
     {{kKmb,
       {Open(), Size(2)},
       {{"depth fails",
         {FailWrites(0x0200, 1), Returns(kFailed, Start(2))},
         {Br(0, 0x02, 0x00), kBulk},
         Match::Ending}}},
      {kKmb,
       {Open(), Size(2)},
       {{"stream fails", {FailWrites(0xEE00, 1), Returns(kFailed, Start(2))}, kRestart, Match::Ending}}}}},
    // A start in trigger mode leaves the gate on and takes the stored source
    // again, 5 ms, the flush.
    {kSuite,
     "StartUpInTriggerMode",
     {{kKmb,
       {Open(), Size(2), TriggerModeStored(1)},
       {{"start-up", {Start(2)}, Join<Row>({kRestart, {B(0xEE00, 1)}, kGateOn, {kU}, kFlush}), Match::Within}}}}},
    // Mode 0 at the highest precise rate of 8-bit frames at 100 %: 490,050,000
    // / (3728 x 690) = 190, V = 490,050,000 / (690 x 190) = 3737. The shortest
    // frame's clocks M = 3728 x 690 = 2,572,320.
    //   53 us: T = trunc(2597.265) = 2597, L = trunc((2597.265 - 209) / 690)
    //   = 3, S = 3737 - 3 = 3734.
    //   10 us: L = (490.05 - 209) / 690 < 1, written as 1: S = 3736.
    //   1 s: T = 49,005,000, L = trunc(49,004,791 / 690) = 71,021 >= V - 14:
    //   V = 71,036, S = 15.
    {kSuite,
     "ExposureFullResolution",
     {{kKmb,
       AtPrecise(0, 190),
       {{"53 us", {ExpoTime(53)}, Exposure(3734, 3737, 2597, 690, 2572320)},
        {"10 us", {ExpoTime(10)}, Exposure(3736, 3737, 490, 690, 2572320)},
        {"1 s", {ExpoTime(1000000)}, Exposure(15, 71036, 49005000, 690, 2572320)},
        {"limits", {MaxFrameRate(190), MinFrameRate(11)}, {}}}}}},
    // Mode 2 (line 220, offset 135, shortest frame 3744) at 50.0 frames a
    // second: V = 490,050,000 / (220 x 500) = 4455; M = 3744 x 220 = 823,680.
    //   53 us: L = trunc((2597.265 - 135) / 220) = 11, S = 4444.
    //   The frame at 4455 holds L = 4440 (S = 15); 4441 stretches it to 4456:
    //   trunc((t x 49.005 - 135) / 220) = 4441 from t = 19,940 us (977,165.7
    //   ticks, 4441.06 lines); 19,939 us (977,110.7 ticks) gives 4440.
    // With the shortest frame's rate (594) below the precise value, the
    // frame is the shortest: 490,050,000 / (220 x 594) = 3750.
    {kSuite,
     "ExposureBinnedBy3",
     {{kKmb,
       AtPrecise(2, 500),
       {{"53 us", {ExpoTime(53)}, Exposure(4444, 4455, 2597, 220, 823680)},
        {"frame full", {ExpoTime(19939)}, Exposure(15, 4455, 977110, 220, 823680)},
        {"frame stretched", {ExpoTime(19940)}, Exposure(15, 4456, 977159, 220, 823680)},
        {"limits", {MaxFrameRate(594), MinFrameRate(34)}, {}}}},
      {kKmb, AtPrecise(2, 594), {{"at the highest rate", {ExpoTime(53)}, Exposure(3739, 3750, 2597, 220, 823680)}}}}},
    // Gain code 2048 - 204,800 / g, its low byte in 0:0x09, bits 8-10 in
    // 0:0x0A: 100 % 0, 150 % 683 = 0x2AB, 5000 % 2008 = 0x7D8.
    {kSuite,
     "Gain",
     {{kKmb,
       StartedAt(2),
       {{"100 %", {ExpoGain(100)}, {Br(0, 0x09, 0x00), Br(0, 0x0A, 0x00), kBulk}},
        {"150 %", {ExpoGain(150)}, {Br(0, 0x09, 0xAB), Br(0, 0x0A, 0x02), kBulk}},
        {"5000 %", {ExpoGain(5000)}, {Br(0, 0x09, 0xD8), Br(0, 0x0A, 0x07), kBulk}}}}}},
    // Line lengths: base x 100 / share, at most 0xFFFE, even. Fast link: 690
    // (1380 at 12 bits), 270 (367), 220; USB 2.0: 8193, 2066, 909, doubled at
    // 12 bits.
    {kSuite,
     "LineLengths",
     {{kKmb,
       StartedAt(0),
       {{"100 %", {Bandwidth(100, 0)}, {B(0x0700, 690)}, Match::Last},
        {"3 %: 23,000", {Bandwidth(3, 0)}, {B(0x0700, 23000)}, Match::Last},
        {"7 %: 9857 made even", {Bandwidth(7, 0)}, {B(0x0700, 9858)}, Match::Last}}},
      {kKmb, StartedAt(0, NX_PIXELFORMAT_RAW12), {{"12 bits", {Bandwidth(100, 0)}, {B(0x0700, 1380)}, Match::Last}}},
      {kKmb,
       StartedAt(1, NX_PIXELFORMAT_RAW12),
       {{"12 bits, 367 made even", {Bandwidth(100, 0)}, {B(0x0700, 368)}, Match::Last}}},
      {kKmb, StartedAt(2), {{"50 %", {Bandwidth(50, 0)}, {B(0x0700, 440)}, Match::Last}}},
      {kKmbUsb2,
       StartedAt(0),
       {{"1 %: 819,300 at most 0xFFFE", {Bandwidth(1, 0)}, {B(0x0700, 0xFFFE)}, Match::Last},
        {"8193 made even", {Bandwidth(100, 0)}, {B(0x0700, 8194)}, Match::Last}}},
      {kKmbUsb2, StartedAt(2), {{"909 made even", {Bandwidth(100, 0)}, {B(0x0700, 910)}, Match::Last}}},
      {kKmbUsb2,
       StartedAt(1, NX_PIXELFORMAT_RAW12),
       {{"doubled at 12 bits", {Bandwidth(100, 0)}, {B(0x0700, 4132)}, Match::Last}}}}},
    // The bandwidth: the frame memory again, then the line; with the flag the
    // precise rate again, which sends the exposure (2000 us: L = trunc((98,010
    // - 135) / 220) = 444, S = 4455 - 444 = 4011 = 0xFAB).
    {kSuite,
     "Bandwidth",
     {{kKmb,
       AtPrecise(2, 500),
       {{"no re-apply", {Bandwidth(50, 0)}, Join<Row>({FrameMemory(1824, 1216), {B(0x0700, 440)}})},
        {"re-apply",
         {Bandwidth(100, 1)},
         Join<Row>({FrameMemory(1824, 1216), {B(0x0700, 220), Br(0, 0x0B, 0xAB), Br(0, 0x0C, 0x0F)}}),
         Match::Leading}}}}},
    // The frame memory's slots: full frames of 8 bits (19,849,216 bytes) 24,
    // of 12 bits (39,694,336 bytes) 11; none in real time.
    {kSuite,
     "FrameMemorySlots",
     {{kKmb, StartedAt(0), {{"8 bits", {Realtime(0)}, {B(0xB600, 24)}}, {"real time", {Realtime(1)}, {B(0xB600, 0)}}}},
      {kKmb, StartedAt(0, NX_PIXELFORMAT_RAW12), {{"12 bits", {Realtime(0)}, {B(0xB600, 11)}}}}}},
    // A window of 256 x 32 at (96, 8) in mode 1: left (96 + 48) / 4 = 36, top
    // 8 + 15 (16 on the colour model); then the bandwidth's frame memory and
    // line. In mode 0 at (160, 100): left (160 + 92) / 4 = 63, top 141 (142).
    // All zero is the mode's whole frame.
    {kSuite,
     "Windows",
     {WindowWrites(kKmb, 1, {96, 8, 352, 40},
                   Join<Row>({Window(256, 32, 36, 23), FrameMemory(256, 32), {B(0x0700, 270)}})),
      WindowWrites(kKpb, 1, {96, 8, 352, 40}, Window(256, 32, 36, 24)),
      WindowWrites(kKmb, 0, {160, 100, 416, 132}, Window(256, 32, 63, 141)),
      WindowWrites(kKpb, 0, {160, 100, 416, 132}, Window(256, 32, 63, 142)),
      WindowWrites(kKmb, 2, {0, 0, 0, 0}, Window(1824, 1216, 8, 15))}},
    // The depth switch: the strobe up, 1 ms, the FIFO reset, 1 ms, the depth
    // flag, the bandwidth with its re-apply, the strobe down.
    {kSuite,
     "HighBitDepth",
     {{kKmb,
       StartedAt(2),
       {{"12 bits",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)},
                    FrameMemory(1824, 1216, true),
                    {B(0x0700, 220), kU, B(0xB200, 0)}}),
         Match::Within}}}}},
    // Triggers: 0xFFFF runs free; 0 stops, flushes and re-arms; a count is
    // the burst (0xEC03) and, with the software source, one pulse: a pair
    // list on the monochrome model, bulk records on the colour one.
    {kSuite,
     "Triggers",
     {{kKmb,
       Join<Step>({StartedAt(2), {TriggerMode(1)}}),
       {{"free", {Trigger(0xFFFF)}, kRunFree},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{kPause, P(10)}, kRunFree, {P(1)}, kGateOn, {P(1)}, kFlush, {kResume, P(10)}})},
        {"three", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kPairs}}},
       Reader::SonyPairs},
      {kKpb,
       Join<Step>({StartedAt(2), {TriggerMode(1)}}),
       {{"three", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}}}}}},
    // The trigger-mode switch between pauses of the stream: software, the
    // gate on and the software source; external, the gate on and the mixed
    // trigger; video, free running, neither mixed trigger nor sequencer, the
    // exposure and gain again.
    {kSuite,
     "TriggerModes",
     {{kKmb,
       StartedAt(2),
       {{"software", {TriggerMode(1)}, Join<Row>({{kPause, P(10)}, kGateOn, {kU}, kFlush, {kResume, P(10)}})},
        {"external", {TriggerMode(2)}, Join<Row>({{kPause, P(10)}, kGateOn, {B(0xEC29, 0)}, kFlush, {kResume}})},
        {"external mixed",
         {TriggerParam(1), TriggerMode(2)},
         Join<Row>({{kPause, P(10)}, kGateOn, {B(0xEC29, 1)}, kFlush, {kResume}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{kPause, P(10)}, kRunFree, {B(0xEC29, 0), B(0xEC50, 0), kU}, kFlush, {kResume, P(10)}})}}}}},
    // The sequencer: on and off (off sends the exposure again); entry 1 at
    // 53 us in mode 2 at 50.0 frames a second (the stored 2000 us: S 4011 =
    // 0xFAB): T 2597, S 4444, V 4455, the
    // shutter's clocks 220 x 4444 = 977,680 (high word 14, low 12 bits
    // 2832); entry 2's gain 2049 - 204,800 / 200 = 1025.
    {kSuite,
     "Sequencer",
     {{kKmb,
       AtPrecise(2, 500),
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off", {SequencerMode(0)}, {B(0xEC50, 0), Br(0, 0x0B, 0xAB), Br(0, 0x0C, 0x0F)}, Match::Leading},
        {"entry exposure",
         {SequencerExpoTime(1, 53)},
         {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 2597), B(0xEC47, 0), B(0xEC48, 4444), B(0xEC49, 0), B(0xEC4A, 4455),
          B(0xEC40, 14), B(0xEC41, 2832), kBulk}},
        {"entry gain", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC42, 0), B(0xEC43, 1025), kBulk}}}}}},
    // The cooler, its target and the fan; a failing drive write is reported
    // and leaves the cooler unpowered (the thermometer then woken first).
    // The thermometer's word as a signed count of tenths: 0x00FA 25.0
    // degrees, 0x8000 (-3276.8) none.
    {kSuite,
     "Cooling",
     {{kKmb,
       StartedAt(2),
       {{"tec on", {Tec(1)}, kTecOn},
        {"temperature with the tec on", {SetRegister(0x4000, 0x00FA), Temperature(250)}, {}},
        {"no temperature at -3276.8", {SetRegister(0x4000, 0x8000), NoTemperature()}, {}},
        {"cooler voltage", {SetRegister(0x4600, 11), TecVoltage(11)}, {}},
        {"tec off", {Tec(0)}, kTecOff},
        {"temperature with the tec off", {AnyTemperature()}, kWake},
        // With the cooler off the voltage is latched first; a failing latch
        // is no reading.
        {"cooler voltage unread", {FailWrites(0x4600, 1), TecVoltage(0xFFFFFFFF)}, {}},
        {"tec on fails", {FailWrites(0x4400, 1), Returns(kFailed, Tec(1))}, {B(0x4200, 0), P(20), B(0x4900, 0)}},
        {"cooler left off", {AnyTemperature()}, kWake},
        {"tec on fails at its power", {FailWrites(0x4200, 1), Returns(kFailed, Tec(1))}, {}},
        {"target 20.0", {TecTarget(200)}, {P(20), B(0x4300, 200)}},
        {"target -50.0", {TecTarget(-500)}, {P(20), B(0x4300, 0x10000 - 500)}},
        {"fan on", {Fan(1)}, {P(20), B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {P(20), B(0x4200, 0), P(20), B(0x4A00, 0), P(20), B(0x4500, 0)}},
        // A failing fan-off write does not keep the cooler's off register.
        {"fan off goes on", {FailWrites(0x4A00, 1), Fan(0)}, {P(20), B(0x4200, 0), P(40), B(0x4500, 0)}},
        {"temperature after the fan", {AnyTemperature()}, kWake}}}}},
    // A still in mode 1 from mode 2: the output held, the sensor in standby
    // (0:0x00 = 0x03), the mode's program and window; then the restart. The
    // colour model switches its processor off for a raw still and flushes.
    {kSuite,
     "StillSwitch",
     {{kKmb,
       StartedAt(2),
       {{"into the still",
         {StillResolution(1, 1, 1)},
         Join<Row>({{B(0x0100, 0), Br(0, 0x00, 0x03)}, ModeRows(1), Window(2736, 1824, 12, 15)}),
         Match::Leading},
        {"restarted", {StillResolution(2, 0, 0)}, kRestart, Match::Ending}}},
      {kKpb,
       StartedAt(2),
       {{"raw still", {StillResolution(1, 1, 1)}, Join<Row>({kRestart, {B(0xF200, 0)}, kFlushRows}), Match::Ending},
        {"back", {StillResolution(2, 0, 0)}, Join<Row>({kRestart, {B(0xF200, 1)}, kFlushRows}), Match::Ending}}}}},
    {kSuite, "StopHoldsTheOutput", {StopWrites(kKmb, {B(0x0100, 0), P(10)})}},
    {kSuite, "Capabilities", {{kKmb, {Open()}, {{"caps", {Caps(0x30000803)}, {}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kKmb, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
      {kKmb, 2, {0, 0, 0, 0}, {0, 0, 1824, 1216}},
      {kKmb, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      // At the far corner the smallest window grows back from the edges.
      {kKmb, 2, {1700, 1200, 1800, 1210}, {1552, 1180, 1808, 1212}}}},
});

}  // namespace atr3cmos19850kmb_writes_test
}  // namespace vantrel::test::cases
