// The cooled 2048 x 2048 camera's writes read from its documentation, apart
// from the model's code: on a started camera of the USB 3 row (2048 x 2048,
// 8-bit samples, speed 3, video mode) unless a case says otherwise. Its
// board takes single writes and pair lists ('L' ends one) and reads its
// registers in two transfers ('Q').
#include "support/board_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos04190kma_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x15E5, kUsb2 = 0x15E6;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);  // a refused write's result
const char kSuite[] = "Atr3cmos04190kmaWrites";

// The frame memory of w x h 8-bit frames: bytes = w h + 4104, slots =
// 512,000,000 / bytes - 1; then (w h + 64) in 512-byte packets and the rest
// in 8-byte units.
Rows FrameMemory(uint32_t w, uint32_t h) {
  const uint32_t bytes = w * h + 4104, slots = 512000000 / bytes - 1, total = slots * bytes;
  const uint32_t p = w * h + 64;
  return {B(0xB600, slots),         B(0xB800, bytes & 0xFFF8), B(0xBA00, bytes >> 16),
          B(0xBC00, Lo(total)),     B(0xBE00, Hi(total)),      kList,
          B(0x5A00, (p % 512) / 8), B(0x5C00, Lo(p / 512)),    B(0x5E00, Hi(p / 512))};
}

// An exposure of `lines` lines and `clocks` clocks of 25 MHz at line length
// `line`, window height 2048: M = 2 line (2048 + 72 - lines).
Rows Exposure(uint32_t lines, uint64_t clocks, uint32_t line) {
  const uint32_t m = 2 * line * (lines < 2060 ? 2048 + 72 - lines : 61);
  return ExposureRows(lines, clocks, m, kList);
}

Rows Gain(uint16_t gainMode, uint16_t stage) { return {B(0x100C, gainMode), B(0x100D, stage), kList}; }

// The board armed: releases held, the memory flushed, the I/O unit on.
const Rows kArm = Join({{B(0x1F04, 0), {'P', 0, 1}}, kFlush, {B(0xEC00, 1)}});
// Back to free running: the I/O unit off, the memory flushed, the board
// released and its timing applied; exposure and gain follow.
const Rows kFree = Join({{B(0xEC00, 0)}, kFlush, {B(0x1F04, 0), B(0x1F04, 0xFFFF), B(0x1F03, 1), kList}});
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList};
// The two registers read as the switch begins (each read two transfers).
const Rows kSwitchHead = {{'I', 0, 0},      {'P', 0, 10},     {'Q', 0xEA00, 0},
                          {'Q', 0xEA00, 0}, {'Q', 0xEA03, 0}, {'Q', 0xEA03, 0}};
// The burst count read at the start (the I/O unit's 0xEA03) written back.
Rows SwitchTail(uint16_t burst) { return Join({kFlush, {{'P', 0, 50}, B(0xEC03, burst), {'I', 0, 3}}}); }

// The start-up: sample width, sensor set-up, the link trained at the first
// status read (each read two transfers), the full window with its frame
// memory and line (speed 3 on USB 3: 518 + 30), the readout, the processor
// request, the stream.
const Rows kStartUp = Join({
    {B(0x0200, 0),
     B(0x100F, 0x0505),
     B(0x1F02, 1),
     {'P', 0, 30},
     {'Q', 0x1F01, 0},
     {'Q', 0x1F01, 0},
     {'P', 0, 2},
     B(0x1F03, 1)},
    {B(0x0B00, 0), B(0x0900, 2048), B(0x0A00, 0), B(0x0800, 2048), B(0x1F08, 3), B(0x1F09, 2048 + 13), kList},
    FrameMemory(2048, 2048),
    // The forced speed sends the exposure again.
    {B(0x1F0B, 548), kAny, B(0x1F03, 1), kAny},
    kFlush,
    {B(0x0D00, 0), B(0x0E00, 0), B(0x8000, 8), B(0x0C00, 0), kAny, {'V', 0x0101, 0x0683}},
    kFlush,
    {B(0xEE00, 1)},
});

// A window (binned at resolution 1: the board reads twice the rows), its
// frame memory, line, the timing applied.
Rows Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t k) {
  return Join({{B(0x0B00, k * y), B(0x0900, k * h), B(0x0A00, x), B(0x0800, w), B(0x1F08, k * y + 3),
                B(0x1F09, k * h + 13), kList},
               FrameMemory(w, h),
               {B(0x1F0B, 548), kAny, B(0x1F03, 1)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::FromFirst}}, Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kUsb3,
       Join<Step>({Started(), {SetSpeed(1)}}),
       {
           // Speed 1 on USB 3: line 518 + 518 = 1036; 4,198,408-byte slots, 120 of them.
           {"speed 1", {SetSpeed(1)}, Join<Row>({FrameMemory(2048, 2048), {B(0x1F0B, 1036)}})},
           // (1000 - 237 / 25) 25 / 1036 + 0.5 = 24.4: 24 lines, 25,000 clocks.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(24, 25000, 1036)},
           // Shorter than 9.48 us: one line.
           {"exposure 5 us", {ExpoTime(5)}, Exposure(1, 125, 1036)},
           // Stages: 128 -> 4, 129 -> 1, 368 -> 3, 370 -> 5, 725 -> 7; odd stages 0x9A61,
           // 0x100D = 0x2000 + 4 stage + stage / 2.
           {"gain 128", {ExpoGain(128)}, Gain(0x1A61, 0x2012)},
           {"gain 129", {ExpoGain(129)}, Gain(0x9A61, 0x2004)},
           {"gain 368", {ExpoGain(368)}, Gain(0x9A61, 0x200D)},
           {"gain 370", {ExpoGain(370)}, Gain(0x9A61, 0x2016)},
           {"gain 725", {ExpoGain(725)}, Gain(0x9A61, 0x201F)},
           // HDR has one setting whatever the gain.
           // The mode on the board, then gain and exposure again.
           // (the camera's gain of 100 %: stage 4).
           {"conversion gain", {ConversionGain(1)}, Join<Row>({{B(0x0C00, 1)}, Gain(0x1A61, 0x2012)}), Match::Leading},
           {"hdr gain", {Option(NX_OPTION_CG, 2), ExpoGain(725)}, Gain(0x9A61, 0x2013), Match::Ending},
           {"sharpen 300", {Sharpen(300)}, {B(0x2A00, 100), B(0x2B00, 100), kList}},
           // Entry 2 at 1000 us: 24 lines, G = (518 + 560) (2048 + 12 - 24) = 2,194,808.
           {"sequencer entry",
            {SequencerExpoTime(2, 1000)},
            {B(0xEC52, 2), B(0xEC47, Hi(2194808)), B(0xEC48, Lo(2194808)), B(0xEC40, 0), B(0xEC41, 24), B(0xEC44, 0),
             B(0xEC46, 25000), kList}},
           // Stage 5 + 1.
           {"sequencer gain", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC42, 6)}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"reset trigger in video", {ResetTrigger()}, {B(0xB400, 0)}},
           {"window", {WriteRoi(100, 10, 612, 20)}, Join<Row>({Window(100, 10, 512, 10, 1), {kAny}, kFlush})},
       },
       Reader::Lists}}},
    {kSuite,
     "Cooling",
     {{kUsb3,
       Started(),
       {
           {"fan 1", {Fan(1)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 450)}},
           // Level 4 stops the fan but leaves the block powered.
           {"fan 4", {Fan(4)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 0)}},
           {"fan 7", {Fan(7)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 150)}},
           // A refused fan write is the result; no speed follows it.
           {"fan refused", {FailWrites(0x4900, 1), Returns(kWriteFailed, Fan(1))}, {{'P', 0, 20}}},
           {"fan off", {Fan(0)}, kPowerDown},
           {"tec on", {Tec(1)}, kPoweredTecOn},
           {"tec off", {Tec(0)}, {{'P', 0, 20}, B(0x4200, 0), {'P', 0, 120}, B(0x4500, 0)}},
           {"tec target -10.0", {TecTarget(-100)}, {{'P', 0, 20}, B(0x4300, 0xFF9C)}},
           {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
           {"heat 9", {Heat(9)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
           // With the block powered the register is read at once (-20.0 degrees).
           {"temperature", {Tec(1), SetRegister(0x4000, 0xFF38), Clear(), Temperature(-200)}, kTemperatureRead},
           // Any value is a reading, even one below absolute zero.
           {"temperature -2730.6", {SetRegister(0x4000, 0x9556), Clear(), Temperature(-27306)}, kTemperatureRead},
           // Unpowered, two writes latch it first (the simulated register keeps
           // the latch's 0).
           {"temperature latched",
            {Tec(0), Clear(), Temperature(0)},
            {B(0x4000, 0), {'P', 0, 1}, B(0x4000, 0), {'P', 0, 1}, {'Q', 0x4000, 0}, {'Q', 0x4000, 0}}},
       },
       Reader::Lists}}},
    {kSuite, "Stop", {{kUsb3, Started(), {{"stop", {Stop()}, kPowerDown}}, Reader::Lists}}},
    // The binned resolution reads twice the rows the window asks for.
    {kSuite,
     "BinnedWindow",
     {{kUsb3,
       Started(1),
       {{"window", {WriteRoi(0, 8, 256, 24)}, Join<Row>({Window(0, 8, 256, 16, 2), {kAny}, kFlush})}},
       Reader::Lists}}},
    // Into trigger mode with no frame pending (0xEA00 reads 0): the board
    // armed, the software source, one frame triggered at 50 us (2 lines at
    // line 548, 1250 clocks); back to video, free running and the
    // sequencer off.
    {kSuite,
     "TriggerModes",
     {{kUsb3,
       Started(),
       {
           {"trigger mode 1",
            {TriggerMode(1)},
            Join<Row>({kSwitchHead,
                       kArm,
                       {B(0xEC01, 5)},
                       Exposure(2, 1250, 548),
                       {B(0xEC03, 1), B(0x1F04, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList},
                       SwitchTail(0)})},
           // A burst of 3 in trigger mode, released at once by the software source.
           {"burst 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3), B(0x1F04, 3), kAny}, kPulse})},
           {"reset trigger", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
           {"re-arm", {Trigger(0)}, Join<Row>({{{'I', 0, 0}, {'P', 0, 10}}, kArm, kFlush, {{'I', 0, 3}}})},
           {"trigger mode 0",
            {TriggerMode(0)},
            Join<Row>({kSwitchHead, kFree, {kAny, B(0xEC29, 0), B(0xEC50, 0), B(0xEC50, 0), kAny}, SwitchTail(3)})},
           {"free running", {Trigger(0xFFFF)}, kFree, Match::Within},
       },
       Reader::Lists}}},
    // The line written for a speed level, 518 + the extension: one row on
    // USB 3; on USB 2.0 by resolution and sample width.
    {kSuite, "LineLengths",
     LineLengths({
         {kUsb3, 0, NX_PIXELFORMAT_RAW8, 0, 518 + 1040},
         {kUsb3, 1, NX_PIXELFORMAT_RAW16, 2, 518 + 260},
         {kUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 518 + 11100},
         {kUsb2, 0, NX_PIXELFORMAT_RAW8, 3, 518 + 2386},
         {kUsb2, 0, NX_PIXELFORMAT_RAW16, 1, 518 + 11100},
         {kUsb2, 1, NX_PIXELFORMAT_RAW8, 2, 518 + 412},
         {kUsb2, 1, NX_PIXELFORMAT_RAW16, 0, 518 + 3354},
     })},
});

// Columns to 8, rows to 4, at least 128 x 16 widened toward the side with
// more room; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                    {kUsb3, 0, {10, 3, 100, 10}, {8, 0, 136, 16}},
                                    {kUsb3, 0, {2000, 2040, 2047, 2047}, {1920, 2032, 2048, 2048}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

}  // namespace atr3cmos04190kma_writes_test
}  // namespace vantrel::test::cases
