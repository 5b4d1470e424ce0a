// ATR3CMOS19850KMC's and ATR3CMOS19850KPC's writes read from their
// documentation, apart from the models' code. Every sensor row is a board
// write through the bridge (board 0x1000 + page = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a camera
// of the USB 3 row started in the mode a case names, 8-bit samples, 100 %
// bandwidth, video mode, unless a case says otherwise. Lines count ticks of
// 49.005 MHz; the precise rate is in 0.1 frames a second.
#include "support/sensor_5440_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos19850kmc_writes_test {

using namespace sensor5440rows;  // NOLINT: the shared rows

constexpr uint16_t kKmc = 0x141A, kKmcUsb2 = 0x141B, kKpc = 0x1418;
const char kSuite[] = "Atr3cmos19850kmcWrites";
constexpr HRESULT kOk = 0, kFailed = static_cast<HRESULT>(0x8007001Fu);

// The frame memory of w x h: a slot F = w x h (x 2 at 12 bits) + 4096
// bytes, D = 512,000,000 / F - 1 slots, the memory D x F; then a row of R =
// w bytes (2w at 12 bits) in 1024-byte packets: P = R / 1024 whole, Q = (R /
// 16) mod 64 sixteenths left: 0x5A00 = Q << 8 | P, 0x5C00 = h x (P, one more
// with a rest).
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t f = w * h * (wide ? 2 : 1) + 4096, d = 512000000 / f - 1, total = d * f;
  const uint32_t r = wide ? 2 * w : w, p = r / 1024, q = (r / 16) % 64;
  return {B(0xB600, d),          B(0xB800, f & 0xFFF8),         B(0xBA00, f >> 16),
          B(0xBC00, total),      B(0xBE00, total >> 16),        kBulk,
          B(0x5A00, q << 8 | p), B(0x5C00, h * (q ? p + 1 : p))};
}

// The window of w x h: width in fours, height, left and top as given; the
// frame memory and its flush.
Rows Window(uint32_t w, uint32_t h, uint32_t left, uint32_t top, bool wide = false) {
  return Join<Row>(
      {{B(0x0800, w / 4), B(0x0900, h), B(0x0A00, left), B(0x0B00, top), kBulk}, FrameMemory(w, h, wide), kFlush});
}

// The sensor restarted one write at a time with the host's waits, the
// output running.
const Rows kRestart = {Br(0, 0x00, 0x02), P(10), Br(0, 0x00, 0x00), P(30), Br(0, 0x01, 0x11), B(0x0100, 0xFFFF)};

const bool kCases = AddCases({
    // Started in mode 2 (1824 x 1216): the first list; the mode's readout
    // and whole window (1824 / 4 = 456, left 32 / 4 = 8, top 0 + 15; a row
    // of 1824 bytes is one packet and 114 mod 64 = 50 sixteenths: 0x3201,
    // 1216 x 2 packets), the line at 100 %: 220, the exposure and gain; the
    // output running, the stream.
    {kSuite,
     "StartUpBinnedBy3",
     {StartUp(kKmc,
              Join<Row>({StartList(false),
                         ModeRows(2),
                         Window(1824, 1216, 8, 15),
                         FrameMemory(1824, 1216),
                         {B(0x0700, 220), kU, B(0x0100, 0xFFFF), B(0xEE00, 1)}}),
              2)}},
    // Mode 1 at 12 bits: the depth flag in the first list, 2736 x 1824 (left
    // 48 / 4 = 12, top 15; 5472 bytes a row: 5 packets and 30 sixteenths),
    // the line 367 made even. The colour model's top is one less (14) and
    // it sets up its processor before the stream.
    {kSuite,
     "StartUpBinnedBy2",
     {{kKmc,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"start-up",
         {Start(1)},
         Join<Row>({StartList(true),
                    ModeRows(1),
                    Window(2736, 1824, 12, 15, true),
                    FrameMemory(2736, 1824, true),
                    {B(0x0700, 368)}}),
         Match::Within}}},
      {kKpc,
       {Open(), Size(1)},
       {{"start-up",
         {Start(1)},
         Join<Row>({ModeRows(1), Window(2736, 1824, 12, 14), FrameMemory(2736, 1824), {B(0x0700, 270)}}),
         Match::Within},
        {"processor then stream", {Stop(), Start(1)}, {B(0x0100, 0xFFFF), kU, B(0xEE00, 1)}, Match::Within}}}}},
    // A failing stream write ends the start-up with its failure.
    {kSuite,
     "StartUpFailures",
     {{kKmc,
       {Open(), Size(2)},
       {{"stream fails", {FailWrites(0xEE00, 1), Returns(kFailed, Start(2))}, {B(0x0100, 0xFFFF)}, Match::Ending}}}}},
    // A start in trigger mode arms the gate and takes the stored source
    // again, 5 ms, the flush.
    {kSuite,
     "StartUpInTriggerMode",
     {{kKmc,
       {Open(), Size(2), TriggerModeStored(1)},
       {{"start-up", {Start(2)}, Join<Row>({{B(0xEE00, 1)}, kGateOn, {kU}, kFlush}), Match::Within}}}}},
    // Mode 0 at 15.0 frames a second: V = 490,050,000 / (150 x 690) = 4734;
    // M = 3728 x 690 = 2,572,320.
    //   10,000 us: T = 490,050, L = trunc((490,050 - 209) / 690) = 709, S =
    //   4734 - 709 = 4025.
    //   1 s: T = 49,005,000, L = 71,021 >= V - 14: V = 71,036, S = 15.
    {kSuite,
     "ExposureFullResolution",
     {{kKmc,
       AtPrecise(0, 150),
       {{"10 ms", {ExpoTime(10000)}, Exposure(4025, 4734, 490050, 690, 2572320)},
        {"1 s", {ExpoTime(1000000)}, Exposure(15, 71036, 49005000, 690, 2572320)},
        {"limits", {MaxFrameRate(190), MinFrameRate(11)}, {}}}}}},
    // Gain code 2048 - 204,800 / g, its low byte in 0:0x09, bits 8-10 in
    // 0:0x0A: 100 % 0, 200 % 1024, 1000 % 1844 = 0x734.
    {kSuite,
     "Gain",
     {{kKmc,
       StartedAt(2),
       {{"100 %", {ExpoGain(100)}, {Br(0, 0x09, 0x00), Br(0, 0x0A, 0x00), kBulk}},
        {"200 %", {ExpoGain(200)}, {Br(0, 0x09, 0x00), Br(0, 0x0A, 0x04), kBulk}},
        {"1000 %", {ExpoGain(1000)}, {Br(0, 0x09, 0x34), Br(0, 0x0A, 0x07), kBulk}}}}}},
    // Line lengths: base x 100 / share, at most 0xFFFE, even.
    {kSuite,
     "LineLengths",
     {{kKmc,
       StartedAt(0),
       {{"100 %", {Bandwidth(100, 0)}, {B(0x0700, 690)}, Match::Last},
        {"50 %", {Bandwidth(50, 0)}, {B(0x0700, 1380)}, Match::Last},
        {"37 %: 1864", {Bandwidth(37, 0)}, {B(0x0700, 1864)}, Match::Last},
        {"1 %: at most 0xFFFE", {Bandwidth(1, 0)}, {B(0x0700, 65534)}, Match::Last}}},
      {kKmcUsb2,
       StartedAt(0, NX_PIXELFORMAT_RAW12),
       {{"USB 2.0 doubled at 12 bits", {Bandwidth(100, 0)}, {B(0x0700, 16386)}, Match::Last}}}}},
    // The frame memory's slots of the full frame: 8 bits 24 (0x5A00 0x1405,
    // 0x5C00 21,888), 12 bits 11 (0x280A, 40,128); none in real time.
    {kSuite,
     "FrameMemory",
     {{kKmc,
       StartedAt(0),
       {{"8 bits", {Realtime(0)}, {B(0xB600, 24)}},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"layout", {Bandwidth(100, 0)}, {B(0x5A00, 0x1405), B(0x5C00, 21888), B(0x0700, 690)}, Match::Ending}}},
      {kKmc,
       StartedAt(0, NX_PIXELFORMAT_RAW12),
       {{"12 bits", {Realtime(0)}, {B(0xB600, 11)}},
        {"layout", {Bandwidth(100, 0)}, {B(0x5A00, 0x280A), B(0x5C00, 40128), B(0x0700, 1380)}, Match::Ending}}}}},
    // A region of 4000 x 2000 at (64, 100) in mode 0: 1000, 2000, left (64 +
    // 92) / 4 = 39, top 100 + 41 (+ 40 on the colour model); in mode 1 a
    // region of 256 x 32 at (96, 8): left (96 + 48) / 4 = 36, top 8 + 15
    // (14). All zero is the mode's whole frame.
    {kSuite,
     "Windows",
     {WindowWrites(kKmc, 0, {64, 100, 4064, 2100}, Window(4000, 2000, 39, 141)),
      WindowWrites(kKpc, 0, {64, 100, 4064, 2100}, Window(4000, 2000, 39, 140)),
      WindowWrites(kKmc, 1, {96, 8, 352, 40},
                   Join<Row>({Window(256, 32, 36, 23), FrameMemory(256, 32), {B(0x0700, 270)}})),
      WindowWrites(kKpc, 1, {96, 8, 352, 40}, Window(256, 32, 36, 22)),
      WindowWrites(kKmc, 2, {0, 0, 0, 0}, Window(1824, 1216, 8, 15))}},
    // The depth switch inside the frame memory's hold.
    {kSuite,
     "HighBitDepth",
     {{kKmc,
       StartedAt(2),
       {{"12 bits",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)},
                    FrameMemory(1824, 1216, true),
                    {B(0x0700, 220), kU, B(0xB200, 0)}}),
         Match::Within}}}}},
    // Triggers: 0xFFFF runs free; 0 re-arms between pauses of the stream; a
    // count is the burst (0xEC03) and, with the software source, one pulse
    // of three records. A failing step of the re-arm still lets the stream
    // go.
    {kSuite,
     "Triggers",
     {{kKmc,
       Join<Step>({StartedAt(2), {TriggerMode(1)}}),
       {{"free", {Trigger(0xFFFF)}, kRunFree},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{kPause, P(10)}, kRunFree, {P(1)}, kGateOn, {P(1)}, kFlush, {kResume, P(10)}})},
        {"three", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"re-arm fails", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {kResume}, Match::Ending}}}}},
    // The trigger-mode switch between pauses of the stream.
    {kSuite,
     "TriggerModes",
     {{kKmc,
       StartedAt(2),
       {{"software", {TriggerMode(1)}, Join<Row>({{kPause, P(10)}, kGateOn, {kU}, kFlush, {kResume, P(10)}})},
        {"external", {TriggerMode(2)}, Join<Row>({{kPause, P(10)}, kGateOn, {B(0xEC29, 0)}, kFlush, {kResume}})},
        {"external mixed",
         {TriggerParam(1), TriggerMode(2)},
         Join<Row>({{kPause, P(10)}, kGateOn, {B(0xEC29, 1)}, kFlush, {kResume}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{kPause, P(10)}, kRunFree, {B(0xEC29, 0), B(0xEC50, 0), kU}, kFlush, {kResume, P(10)}})}}}}},
    // The sequencer in mode 2 at 50.0 frames a second: entry 1 at 53 us: T
    // 2597, L = trunc((2597.265 - 135) / 220) = 11, V = 490,050,000 / (220 x
    // 500) = 4455, S 4444, the shutter's clocks 220 x 4444 = 977,680 (14,
    // 60,176); entry 2's gain 2049 - 204,800 / 200 = 1025.
    {kSuite,
     "Sequencer",
     {{kKmc,
       AtPrecise(2, 500),
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
        {"entry exposure",
         {SequencerExpoTime(1, 53)},
         {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 2597), B(0xEC47, 0), B(0xEC48, 4444), B(0xEC49, 0), B(0xEC4A, 4455),
          B(0xEC40, 14), B(0xEC41, 60176), kBulk}},
        {"entry gain", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC42, 0), B(0xEC43, 1025), kBulk}}}}}},
    // The cooler, its target, the fan (off also switches the cooler off)
    // and the heater: levels 1 to 3 350, 250, 150, level 4 0 but on, level
    // 5 like level 1.
    {kSuite,
     "Cooling",
     {{kKmc,
       StartedAt(2),
       {// A drive that fails to set up (the failed write not in the
        // transcript) leaves the cooler unpowered and says so.
        {"tec on, the fan failing", {FailWrites(0x4900, 1), Returns(kFailed, Tec(1))}, {B(0x4200, 0)}},
        {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 48), B(0x4200, 1)}},
        {"temperature", {SetRegister(0x4000, 0x00FA), Temperature(250)}, {}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"target 20.0", {TecTarget(200)}, {P(20), B(0x4300, 200)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heat 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}}}}}},
    // A still in mode 1 from mode 2: the output held, the sensor in standby
    // (0:0x00 = 0x03), the mode's program and window; then the restart.
    {kSuite,
     "StillSwitch",
     {{kKmc,
       StartedAt(2),
       {{"into the still",
         {Returns(kOk, StillResolution(1, 1, 1))},
         Join<Row>({{B(0x0100, 0), Br(0, 0x00, 0x03)}, ModeRows(1), Window(2736, 1824, 12, 15)}),
         Match::Leading},
        {"restarted", {Returns(kOk, StillResolution(2, 0, 0))}, kRestart, Match::Within}}}}},
    {kSuite, "StopHoldsTheOutput", {StopWrites(kKmc, {B(0x0100, 0), P(10)})}},
    // The capabilities; the FPGA version is read from the board (0xFEFF)
    // when asked, not taken from the open.
    {kSuite,
     "Capabilities",
     {{kKmc,
       {Open()},
       {{"caps", {Caps(0x30000803)}, {}},
        {"fpga version", {SetRegister(0xFEFF, 0x0567), ReadFpgaVersion(0x0567)}, {}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kKmc, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
      {kKmc, 2, {0, 0, 0, 0}, {0, 0, 1824, 1216}},
      {kKmc, 0, {8, 2, 100, 30}, {0, 0, 256, 32}}}},
});

}  // namespace atr3cmos19850kmc_writes_test
}  // namespace vantrel::test::cases
