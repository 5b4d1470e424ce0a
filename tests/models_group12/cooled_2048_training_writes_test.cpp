// The writes of the cooled 2048 x 2048 cameras that train their sensor link
// at every start, read from their documentation apart from the models'
// code: on a started camera of the USB 3 row (2048 x 2048, 8-bit samples,
// speed 3, video mode, gain 100 %, 10 ms) unless a case says otherwise.
// The boards take single writes and pair lists ('L' ends one) and read a
// register in two transfers ('Q').
#include "models_group12/cooled_2048_training_rows.h"

namespace vantrel::test::cases {
namespace cooled_2048_training_writes_test {

using namespace cooled2048;

constexpr uint16_t k02 = 0x13D6, k02Usb2 = 0x13D7;
const char kSuite02[] = "Cooled2048Training02Writes";
constexpr int64_t kFailed = int64_t{1} << 32 | 0x80004005u;  // a temperature query's E_FAIL
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kWriteRefused = static_cast<HRESULT>(0x8007001Fu);  // a write the device refused

// The sequencer's entry i of ATR3CMOS04190KMD (the exposure's clocks and lines,
// P = (L + 560) (h + 12 - lines, or 1)), and its gain entry at 100 %: k = 0,
// c = 2, e = 34.
Rows Seq02(uint32_t i, uint32_t t, uint32_t base, uint32_t h = 2048) {
  const uint64_t clocks = uint64_t{t} * 50;
  uint32_t lines = static_cast<uint32_t>(static_cast<double>(clocks) / (base + 560) + 0.5);
  if (!lines) lines = 1;
  const uint32_t p = (base + 560) * (lines < h + 12 ? h + 12 - lines : 1);
  return {B(0xEC52, i),
          B(0xEC47, Hi(p)),
          B(0xEC48, Lo(p)),
          B(0xEC40, Hi(lines)),
          B(0xEC41, Lo(lines)),
          B(0xEC44, static_cast<uint16_t>(clocks >> 16)),
          B(0xEC46, static_cast<uint16_t>(clocks)),
          kList};
}
const Rows kSeqGain02At100 = {B(0xEC52, 0), B(0xEC42, 3), {'P', 0, 1}, B(0xEC43, 34)};
// The camera's exposure applied again (with its sequencer's entry 0), and
// exposure and gain again (each with its entry).
Rows Again02(uint32_t t, uint32_t base, uint32_t h = 2048) {
  return Join<Row>({Exposure02(t, base, h), Seq02(0, t, base, h)});
}
Rows Both02(uint32_t t, uint32_t base, uint32_t h = 2048) {
  return Join<Row>({Exposure02(t, base, h), Seq02(0, t, base, h), kGain100, kSeqGain02At100});
}

// A window w x h at (x, y) of ATR3CMOS04190KMD, rows doubled at resolution 1
// (pair 1 keeps y + 1); the frame memory and line base follow (the speed
// again), the forced exposure, 100 ms, the apply, exposure and gain, the
// flush.
Rows Window02(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t k, uint32_t base = 0, bool high = false) {
  return Join<Row>(
      {{B(0x0B00, y + 1), B(0x0900, k * h), B(0x0A00, x), B(0x0800, w), B(0x1F08, k * y), B(0x1F09, k * h + 12), kList},
       FrameMemory(w, h, high),
       {B(0x1F0B, base)},
       Again02(10000, base, h),
       {{'P', 0, 100}, B(0x1F03, 1)},
       Both02(10000, base, h),
       kFlush});
}

// The start-up: sample width, the link trained at the first state read
// (sensor register 1 written), applied; the resolution's window (line
// base 0 at speed 3 on USB 3); resolution, 0x0E00, denoise bypass,
// conversion gain; the processor request; the stream.
const Rows kStartUp02 = Join<Row>({
    {B(0x0200, 0), B(0x1F02, 1), {'P', 0, 10}},
    Read(0x1F01),
    {B(0x1001, 0x3B32), {'P', 0, 2}, B(0x1F03, 1)},
    Window02(0, 0, 2048, 2048, 1),
    {B(0x0D00, 0), B(0x0E00, 0), B(0x8000, 8), B(0x0C00, 0), {'V', 0x0101, 0x0683}, B(0xEE00, 1)},
});

// The trigger gate armed: gate 0, 1 ms, flush, the I/O unit on.
const Rows kArm02 = Join<Row>({{B(0x1F04, 0), {'P', 0, 1}}, kFlush, {B(0xEC00, 1)}});
// Free running again: I/O unit off, flush, gate 0 then 0xFFFF, applied,
// exposure and gain.
const Rows kFree02 =
    Join<Row>({{B(0xEC00, 0)}, kFlush, {B(0x1F04, 0), B(0x1F04, 0xFFFF), B(0x1F03, 1)}, Both02(10000, 0)});
// One frame a trigger, applied, and the short exposure: 5000 clocks, 9 lines.
const Rows kOneFrame02 = Join<Row>({{B(0x1F04, 1), B(0x1F03, 1)}, Exposure02(100, 0)});
const Rows kSwitchEnd = Join<Row>({kFlush, {{'P', 0, 50}, {'I', 0, 3}, {'P', 0, 10}}});

const bool kAdded02 = AddCases({
    {kSuite02,
     "StartUp",
     {{k02, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp02, Match::FromFirst}}, Reader::Lists}}},
    {kSuite02,
     "Settings",
     {{k02,
       Started(),
       {
           // 4,198,408-byte slots, 120 of them; line base 500 on USB 3.
           {"speed 1", {SetSpeed(1)}, Join<Row>({FrameMemory(2048, 2048), {B(0x1F0B, 500)}})},
           // 500,000 clocks / 1060 + 0.5 = 472.2: 472 lines; P = 1060 (2060 - 472).
           {"exposure 10 ms", {ExpoTime(10000)}, Exposure(472, 500000, 1060 * 1588)},
           // 250 clocks make no line: 1 line, P = 1060 x 2059.
           {"exposure 5 us", {ExpoTime(5)}, Exposure(1, 250, 1060 * 2059)},
           {"gain 100", {ExpoGain(100)}, kGain100},
           // k = 3: A = 48, B = 0, C = 0xC000.
           {"gain 250", {ExpoGain(250)}, Gain02(0xB030, 0, 0xC19E, 0x89F1)},
           // k = 34: the code ends at 31; D = 34 x 0x400 + 0x9F1.
           {"gain 1800", {ExpoGain(1800)}, Gain02(0xB1F0, 7, 0xC19E, 0x91F1)},
           {"gain 2100", {ExpoGain(2100)}, Gain02(0xB1F0, 7, 0xC19E, 0xA9F1)},
           // Mode on the board, then exposure and gain again.
           {"conversion gain", {ConversionGain(1)}, {B(0x0C00, 1)}, Match::Leading},
           {"sharpen 300", {Sharpen(300)}, {B(0x2A00, 100), B(0x2B00, 100), kList}},
           // Entry 2 at 1 ms: 50,000 clocks, 47 lines, P = 1060 (2060 - 47).
           {"sequencer entry",
            {SequencerExpoTime(2, 1000)},
            {B(0xEC52, 2), B(0xEC47, Hi(1060 * 2013)), B(0xEC48, Lo(1060 * 2013)), B(0xEC40, 0), B(0xEC41, 47),
             B(0xEC44, 0), B(0xEC46, 50000), kList}},
           // k = 6: c = 12, e = 34.
           {"sequencer gain", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC42, 13), {'P', 0, 1}, B(0xEC43, 34)}},
           // k = 35: c = 62, e = 37.
           {"sequencer gain 1850", {SequencerGain(0, 1850)}, {B(0xEC52, 0), B(0xEC42, 63), {'P', 0, 1}, B(0xEC43, 37)}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"reset trigger in video", {ResetTrigger()}, {B(0xB400, 0)}},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           {"real time off", {Realtime(0)}, {B(0xB600, 120)}},
           {"burst 0", {Returns(kInvalidArg, BurstCounter(0))}, {}},
           // The count, then the exposure again.
           {"burst 4", {BurstCounter(4)}, Join<Row>({{B(0xEC03, 4)}, Again02(10000, 500)})},
           {"flush", {DdrFlush()}, kFlush},
           // The denoise tables end with the control word: 8 (off) at strength 0.
           {"denoise off", {Denoise(0)}, {B(0x8000, 8)}, Match::Last},
           {"denoise 40", {Denoise(40)}, {B(0x8000, 0)}, Match::Last},
           // 0x30004023 (no catalogue bit 56, FPGA version byte below 56).
           {"caps", {Caps(0x30004023)}, {}},
           // The window takes the camera's stored speed again (3: line base 0).
           {"window", {WriteRoi(100, 10, 612, 20)}, Window02(100, 10, 512, 10, 1)},
           // All zero is the whole frame.
           {"whole window", {WriteRoi(0, 0, 0, 0)}, Window02(0, 0, 2048, 2048, 1)},
           // HDR: the first three pairs fixed; k = 12 keeps D.
           {"hdr gain", {Option(NX_OPTION_CG, 2), ExpoGain(725)}, Gain02(0xB010, 4, 0xC19E, 0x89F1), Match::Ending},
       },
       Reader::Lists}}},
    // The binned resolution doubles the window's rows and top (pair 1 not).
    {kSuite02,
     "BinnedWindow",
     {{k02, Started(1), {{"window", {WriteRoi(0, 8, 256, 24)}, Window02(0, 8, 256, 16, 2)}}, Reader::Lists}}},
    // More than 8 bits: the frame memory held, the sample width, the speed
    // again with 8,392,712-byte slots (60), 1 ms, released.
    {kSuite02,
     "SampleWidth",
     {{k02,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16), Start(0)},
       {{"16 bits",
         {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), B(0x0200, 1)},
                    FrameMemory(2048, 2048, true),
                    {B(0x1F0B, 0)},
                    Again02(10000, 0),
                    {{'P', 0, 1}, B(0xB200, 0)}})}},
       Reader::Lists}}},
    // USB 2.0 at speed 0, 2048 x 2048, 8 bits: line base 5680; 10 ms is
    // 500,000 clocks, 80 lines and P = 6240 x 1980 = 12,355,200.
    {kSuite02,
     "SlowLink",
     {{k02Usb2,
       Started(),
       {{"speed 0", {SetSpeed(0)}, {B(0x1F0B, 5680)}, Match::Ending},
        {"exposure", {ExpoTime(10000)}, Exposure(80, 500000, 12355200)}},
       Reader::Lists}}},
    {kSuite02,
     "Cooling",
     {{k02,
       Started(),
       {
           {"fan 1", {Fan(1)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 450)}},
           {"fan 2", {Fan(2)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 300)}},
           {"fan 3", {Fan(3)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 150)}},
           {"fan 4", {Fan(4)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 0)}},
           {"fan 5", {Fan(5)}, {{'P', 0, 20}, B(0x4900, 0), B(0x4C00, 150)}},
           {"fan off", {Fan(0)}, kPowerDown},
           {"tec on", {Tec(1)}, kPoweredTecOn},
           {"tec off", {Tec(0)}, {{'P', 0, 20}, B(0x4200, 0), {'P', 0, 120}, B(0x4500, 0)}},
           {"tec target -10.0", {TecTarget(-100)}, {{'P', 0, 20}, B(0x4300, 0xFF9C)}},
           {"tec target 25.5", {TecTarget(255)}, {{'P', 0, 20}, B(0x4300, 255)}},
           {"heat 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
           {"heat 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
           {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
           {"heat 9", {Heat(9)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
           // Powered, the register is read at once: -20.0 degrees.
           {"temperature", {Tec(1), SetRegister(0x4000, 0xFF38), Clear(), Temperature(-200)}, Read(0x4000)},
           // -2730.6 is no temperature.
           {"below absolute zero", {SetRegister(0x4000, 0x9556), Clear(), Temperature(kFailed)}, Read(0x4000)},
           // Unpowered, two writes latch it first.
           {"temperature latched",
            {Tec(0), Clear(), Temperature(0)},
            Join<Row>({{B(0x4000, 0), {'P', 0, 1}, B(0x4000, 0), {'P', 0, 1}}, Read(0x4000)})},
           {"tec voltage", {Tec(1), SetRegister(0x4600, 77), Clear(), TecVoltage(77)}, Read(0x4600)},
       },
       Reader::Lists}}},
    {kSuite02, "Stop", {{k02, Started(), {{"stop", {Stop()}, kPowerDown}}, Reader::Lists}}},
    {kSuite02,
     "TriggerModes",
     {{k02,
       Started(),
       {
           // Stream stopped, armed, the software source, one frame of 100 us.
           {"trigger mode 1",
            {TriggerMode(1)},
            Join<Row>({{{'I', 0, 0}, {'P', 0, 10}}, kArm02, {B(0xEC01, 5)}, kOneFrame02, kSwitchEnd})},
           // A burst of 3: the count, the gate, the exposure again, released
           // by the software source.
           {"burst 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3), B(0x1F04, 3)}, Again02(10000, 0), kPulse})},
           {"reset trigger", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
           // Re-armed without a pulse.
           {"re-arm",
            {Trigger(0)},
            Join<Row>({{{'I', 0, 0}, {'P', 0, 10}}, kArm02, kFlush, {{'I', 0, 3}, {'P', 0, 10}}})},
           // A refused gate ends the arming; the flush and the stream's
           // start still run, and the refusal is the result.
           {"re-arm past a refused gate",
            {FailWrites(0x1F04, 1), Returns(kWriteRefused, Trigger(0))},
            Join<Row>({{{'I', 0, 0}, {'P', 0, 10}}, kFlush, {{'I', 0, 3}, {'P', 0, 10}}})},
           {"trigger mode 0",
            {TriggerMode(0)},
            Join<Row>(
                {{{'I', 0, 0}, {'P', 0, 10}}, kFree02, {B(0xEC29, 0), B(0xEC50, 0)}, Both02(10000, 0), kSwitchEnd})},
           {"free running", {Trigger(0xFFFF)}, kFree02},
           {"external",
            {TriggerMode(2)},
            Join<Row>({{{'I', 0, 0}, {'P', 0, 10}}, kArm02, {B(0xEC29, 0)}, kOneFrame02, kSwitchEnd})},
       },
       Reader::Lists}}},
    // The start in trigger mode: armed, the software source written (the
    // stored one kept), one frame of 100 us, the stored source, no mixed
    // trigger, 50 ms, the flush; in video mode the flush alone.
    {kSuite02,
     "StartStep",
     {{k02,
       Started(),
       {{"video", {StartStep()}, kFlush},
        {"software",
         {TriggerModeStored(1), StartStep()},
         Join<Row>({kArm02, {B(0xEC01, 5)}, kOneFrame02, {B(0xEC01, 5), B(0xEC29, 0), {'P', 0, 50}}, kFlush})}},
       Reader::Lists}}},
    // The line base by speed: one row on USB 3, by resolution and sample
    // width on USB 2.0.
    {kSuite02, "LineBases",
     LineLengths({
         {k02, 0, NX_PIXELFORMAT_RAW8, 0, 1000},
         {k02, 1, NX_PIXELFORMAT_RAW16, 2, 100},
         {k02, 0, NX_PIXELFORMAT_RAW8, 5, 0},
         {k02Usb2, 0, NX_PIXELFORMAT_RAW8, 3, 996},
         {k02Usb2, 0, NX_PIXELFORMAT_RAW16, 1, 5680},
         {k02Usb2, 0, NX_PIXELFORMAT_RAW16, 3, 2550},
         {k02Usb2, 1, NX_PIXELFORMAT_RAW8, 2, 100},
         {k02Usb2, 1, NX_PIXELFORMAT_RAW16, 0, 1520},
         {k02Usb2, 1, NX_PIXELFORMAT_RAW16, 4, 278},
     })},
});

// Top and bottom to 4, left and right to 8; at least 128 x 16, grown
// toward the side with more room; all zero is the whole resolution.
const bool kRegions02 = AddRegions({{kSuite02,
                                     "Regions",
                                     {{k02, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                      {k02, 0, {10, 3, 110, 10}, {8, 0, 136, 16}},
                                      {k02, 0, {1950, 2040, 2047, 2047}, {1920, 2032, 2048, 2048}},
                                      {k02, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

// ATR3CMOS04190KME: 25 MHz, lines of L + 518 clocks past the first 237, gain
// stages; its start-up writes two sensor rows (a third from board version
// 0x300) before training, waits 30 ms a training, writes no sensor row once
// trained and flushes before the stream.
constexpr uint16_t k03 = 0x13D8, k03Usb2 = 0x13D9;
const char kSuite03[] = "Cooled2048Training03Writes";

// lines = (t - 237 / 25) 25 / (L + 518) + 0.5 (at least 1); P = 2 (L + 518)
// (h + 72 - lines, or 61 from h + 12 lines on).
Rows Exposure03(uint32_t t, uint32_t base, uint32_t h = 2048) {
  const double v = (t - 237 / 25.0) * 25.0 / (base + 518) + 0.5;
  uint32_t lines = v < 0 ? 0 : static_cast<uint32_t>(v);
  if (!lines) lines = 1;
  const uint32_t p = 2 * (base + 518) * (lines < h + 12 ? h + 72 - lines : 61);
  return Exposure(lines, uint64_t{t} * 25, p);
}
// Stage s: 0x100C odd 0x8A61, even 0x0A61; 0x100D = 4 s + s / 2 + 0x2640.
Rows Gain03(uint16_t stage) {
  return {B(0x100C, stage & 1 ? 0x8A61 : 0x0A61), B(0x100D, 4 * stage + stage / 2 + 0x2640), kList};
}
const Rows kGain03At100 = Gain03(4);
// Entry i: the exposure's lines, 25 clocks a microsecond, P = (L + 560) (h +
// 12 - lines, or 1); the gain entry at 100 %: stage 4 + 1.
Rows Seq03(uint32_t i, uint32_t t, uint32_t base, uint32_t h = 2048) {
  const double v = (t - 237 / 25.0) * 25.0 / (base + 518) + 0.5;
  uint32_t lines = v < 0 ? 0 : static_cast<uint32_t>(v);
  if (!lines) lines = 1;
  const uint32_t p = (base + 560) * (lines < h + 12 ? h + 12 - lines : 1), clocks = t * 25;
  return {B(0xEC52, i),         B(0xEC47, Hi(p)),      B(0xEC48, Lo(p)),      B(0xEC40, Hi(lines)),
          B(0xEC41, Lo(lines)), B(0xEC44, Hi(clocks)), B(0xEC46, Lo(clocks)), kList};
}
const Rows kSeqGain03At100 = {B(0xEC52, 0), B(0xEC42, 5)};
Rows Again03(uint32_t t, uint32_t base, uint32_t h = 2048) {
  return Join<Row>({Exposure03(t, base, h), Seq03(0, t, base, h)});
}
Rows Both03(uint32_t t, uint32_t base, uint32_t h = 2048) {
  return Join<Row>({Exposure03(t, base, h), Seq03(0, t, base, h), kGain03At100, kSeqGain03At100});
}

// The window: top, rows, left, width, sensor top + 3, rows + 13 (rows and
// top doubled at resolution 1); speed 3 on USB 3 writes 30 + 518.
Rows Window03(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t k) {
  return Join<Row>({{B(0x0B00, k * y), B(0x0900, k * h), B(0x0A00, x), B(0x0800, w), B(0x1F08, k * y + 3),
                     B(0x1F09, k * h + 13), kList},
                    FrameMemory(w, h),
                    {B(0x1F0B, 548)},
                    Again03(10000, 30, h),
                    {{'P', 0, 100}, B(0x1F03, 1)},
                    Both03(10000, 30, h),
                    kFlush});
}

Rows StartUp03(bool third) {
  Rows head = {B(0x0200, 0), B(0x1009, 0x2A00), B(0x100C, 0x0A61)};
  if (third) head.push_back(B(0x100B, 0x66A6));
  return Join<Row>({head,
                    {B(0x1F02, 1), {'P', 0, 30}},
                    Read(0x1F01),
                    {{'P', 0, 2}, B(0x1F03, 1)},
                    Window03(0, 0, 2048, 2048, 1),
                    {B(0x0D00, 0), B(0x0E00, 0), B(0x8000, 8), B(0x0C00, 0), {'V', 0x0101, 0x0683}},
                    kFlush,
                    {B(0xEE00, 1)}});
}

const Rows kSwitchHead03 = Join<Row>({{{'I', 0, 0}, {'P', 0, 10}}, Read(0xEA00), Read(0xEA03)});
Rows SwitchTail03(uint16_t burst) {
  return Join<Row>({kFlush, {{'P', 0, 50}, B(0xEC03, burst), {'I', 0, 3}, {'P', 0, 10}}});
}
// No trigger pending (0xEA00 read 0): 50 us (2 lines, 1250 clocks) and
// one frame triggered in one list.
const Rows kPrime03 =
    Join<Row>({Exposure03(50, 30), {B(0xEC03, 1), B(0x1F04, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}});
const Rows kOff03 =
    Join<Row>({{B(0xEC00, 0)}, kFlush, {B(0x1F04, 0), B(0x1F04, 0xFFFF), B(0x1F03, 1), kList}, Both03(10000, 30)});

const bool kAdded03 = AddCases({
    {kSuite03,
     "StartUp",
     {OnBoard(0x2FF,
              {k03, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp03(false), Match::FromFirst}}, Reader::Lists}),
      OnBoard(0x300,
              {k03, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp03(true), Match::FromFirst}}, Reader::Lists})}},
    {kSuite03,
     "Settings",
     {{k03,
       Started(),
       {
           // 1 ms: (1000 - 9.48) 25 / 548 + 0.5 = 45.7: 45 lines, 25,000 clocks.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(45, 25000, 2 * 548 * (2120 - 45))},
           // Below 9.48 us no line: 1.
           {"exposure 5 us", {ExpoTime(5)}, Exposure(1, 125, 2 * 548 * 2119)},
           // 2060 lines and more leave 61 lines of rest.
           {"exposure 46 ms", {ExpoTime(46000)}, Exposure03(46000, 30)},
           // Stages: 128 -> 4, 129 -> 1, 249 -> 2, 368 -> 3, 370 -> 5, 495 -> 6, 725 -> 7.
           {"gain 128", {ExpoGain(128)}, Gain03(4)},
           {"gain 129", {ExpoGain(129)}, Gain03(1)},
           {"gain 249", {ExpoGain(249)}, Gain03(2)},
           {"gain 369", {ExpoGain(369)}, Gain03(3)},
           {"gain 370", {ExpoGain(370)}, Gain03(5)},
           {"gain 724", {ExpoGain(724)}, Gain03(6)},
           {"gain 800", {ExpoGain(800)}, Gain03(7)},
           // The mode, the gain alone, then exposure and gain.
           {"conversion gain",
            {ConversionGain(1)},
            Join<Row>({{B(0x0C00, 1)}, kGain03At100, kSeqGain03At100, Both03(10000, 30)})},
           // Entry 2 at 1 ms: 45 lines, 25,000 clocks, P = (30 + 560) (2060 - 45).
           {"sequencer entry",
            {SequencerExpoTime(2, 1000)},
            {B(0xEC52, 2), B(0xEC47, Hi(590 * 2015)), B(0xEC48, Lo(590 * 2015)), B(0xEC40, 0), B(0xEC41, 45),
             B(0xEC44, 0), B(0xEC46, 25000), kList}},
           // Stage 5 + 1.
           {"sequencer gain", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC42, 6)}},
           {"caps", {Caps(0x30000023)}, {}},
           {"window", {WriteRoi(100, 10, 612, 20)}, Window03(100, 10, 512, 10, 1)},
           {"hdr gain",
            {Option(NX_OPTION_CG, 2), ExpoGain(400)},
            {B(0x100C, 0x8A61), B(0x100D, 0x2647), kList},
            Match::Ending},
       },
       Reader::Lists}}},
    {kSuite03,
     "BinnedWindow",
     {{k03, Started(1), {{"window", {WriteRoi(0, 8, 256, 24)}, Window03(0, 8, 256, 16, 2)}}, Reader::Lists}}},
    {kSuite03,
     "TriggerModes",
     {{k03,
       Started(),
       {
           {"trigger mode 1",
            {TriggerMode(1)},
            Join<Row>({kSwitchHead03, kArm02, {B(0xEC01, 5)}, kPrime03, SwitchTail03(0)})},
           {"burst 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3), B(0x1F04, 3)}, Again03(10000, 30), kPulse})},
           {"trigger mode 0",
            {TriggerMode(0)},
            Join<Row>({kSwitchHead03, kOff03, {B(0xEC29, 0), B(0xEC50, 0)}, Both03(10000, 30), SwitchTail03(3)})},
           {"free running", {Trigger(0xFFFF)}, kOff03},
           // External: the software source for the prime, then the stored one.
           {"external",
            {TriggerMode(2)},
            Join<Row>({kSwitchHead03,
                       kArm02,
                       {B(0xEC29, 0)},
                       Exposure03(50, 30),
                       {B(0xEC01, 5)},
                       {B(0xEC03, 1), B(0x1F04, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList},
                       {B(0xEC01, 5)},
                       SwitchTail03(3)})},
       },
       Reader::Lists}}},
    // A trigger already enabled (0xEA00 reads 1 in software trigger mode):
    // no prime; one frame a trigger, applied, 100 us (4 lines, 2500 clocks),
    // the stored source again; the burst read (the last switch wrote 0 back).
    {kSuite03,
     "TriggerEnabled",
     {{k03,
       Join<Step>({Started(), {TriggerMode(1)}}),
       {{"external",
         {TriggerMode(2)},
         Join<Row>({kSwitchHead03,
                    kArm02,
                    {B(0xEC29, 0), B(0x1F04, 1), B(0x1F03, 1)},
                    Exposure03(100, 30),
                    {B(0xEC01, 5)},
                    SwitchTail03(0)})}},
       Reader::Lists}}},
    // Video: 100 us, the flush, exposure and gain; trigger: armed, the
    // software source, 100 us, a pulse, the stored source, mixed off, 50 ms,
    // the flush.
    {kSuite03,
     "StartStep",
     {{k03,
       Started(),
       {{"video", {StartStep()}, Join<Row>({Exposure03(100, 30), kFlush, Both03(10000, 30)})},
        {"software",
         {TriggerModeStored(1), StartStep()},
         Join<Row>({kArm02,
                    {B(0xEC01, 5)},
                    Exposure03(100, 30),
                    kPulse,
                    {B(0xEC01, 5), B(0xEC29, 0), {'P', 0, 50}},
                    kFlush})}},
       Reader::Lists}}},
    {kSuite03, "Stop", {{k03, Started(), {{"stop", {Stop()}, kPowerDown}}, Reader::Lists}}},
    // 0x1F0B = L + 518.
    {kSuite03, "LineBases",
     LineLengths({
         {k03, 0, NX_PIXELFORMAT_RAW8, 0, 1040 + 518},
         {k03, 1, NX_PIXELFORMAT_RAW16, 2, 260 + 518},
         {k03Usb2, 0, NX_PIXELFORMAT_RAW8, 0, 11100 + 518},
         {k03Usb2, 0, NX_PIXELFORMAT_RAW16, 1, 11100 + 518},
         {k03Usb2, 1, NX_PIXELFORMAT_RAW8, 2, 412 + 518},
         {k03Usb2, 1, NX_PIXELFORMAT_RAW16, 3, 934 + 518},
     })},
});

// ATR3CMOS04190KMC: the earlier board's registers, lines of 534 clocks with the
// frame's rest in lines, the gain as one of the sensor's codes.
constexpr uint16_t k01 = 0x13C4, k01Usb2 = 0x13C5;
const char kSuite01[] = "Cooled2048Training01Writes";
const Rows kFlush01 = {B(0xE800, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, B(0xE800, 0), {'P', 0, 1}};

// d = (50 t + 267) / 534; below 2048 lines S = L, F = 2048 - d (d at least
// 1), else F = S = L + 2048 - d while d < L + 2048, else 0; E = (F + 1)
// 534; the frame (L + 2048) 534 below version 0x408, else E.
Rows Exposure01(uint32_t t, uint32_t base, uint16_t version) {
  const uint64_t clocks = uint64_t{t} * 50;
  uint32_t d = static_cast<uint32_t>((clocks + 267) / 534), s = 0, f = 0;
  if (d < 2048) {
    s = base;
    f = 2048 - d;
    if (!d) d = 1;
  } else {
    f = d < base + 2048 ? base + 2048 - d : 0;
    s = f;
  }
  const uint32_t e = (f + 1) * 534, period = version < 0x408 ? (base + 2048) * 534 : e;
  return {B(0x7800, s),
          B(0x7C00, Hi(d)),
          B(0x7600, Lo(d)),
          B(0xEC05, static_cast<uint16_t>(clocks >> 32)),
          B(0xEC06, static_cast<uint16_t>(clocks >> 16)),
          B(0xEC10, static_cast<uint16_t>(clocks)),
          B(0xEC24, 0),
          B(0xEC0C, Hi(period)),
          B(0xEC25, Lo(period)),
          B(0xEC30, Hi(e)),
          B(0xEC31, Lo(e)),
          kList};
}
// Entry i: d, the rest F' (L below 2048 lines, else L + 2048 - d while d <
// L + 2048, else 0) and G = (F' + 1) 534; the gain entry at 100 %: code 10 +
// 1.
Rows Seq01(uint32_t i, uint32_t t, uint32_t base) {
  const uint64_t clocks = uint64_t{t} * 50;
  uint32_t d = static_cast<uint32_t>((clocks + 267) / 534);
  const uint32_t f = d < 2048 ? base : d < base + 2048 ? base + 2048 - d : 0, g = (f + 1) * 534;
  if (!d) d = 1;
  return {B(0xEC52, i),
          B(0xEC38, Hi(g)),
          B(0xEC39, Lo(g)),
          B(0xEC41, Hi(d)),
          B(0xEC42, Lo(d)),
          B(0xEC45, static_cast<uint16_t>(clocks >> 16)),
          B(0xEC46, static_cast<uint16_t>(clocks)),
          kList};
}
const Rows kSeqGain01At100 = {B(0xEC52, 0), B(0xEC40, 11), kList};

// Code c: 0x1008 = (c + 64) 16 + c / 4, 0x1007 = c << 14 + 0x263A.
Rows Gain01(uint16_t c) {
  return {B(0x1008, (c + 64) * 16 + (c >> 2)), B(0x1007, static_cast<uint16_t>((c << 14) + 0x263A)), kList};
}

Rows Again01(uint32_t t, uint32_t base, uint16_t version) {
  return Join<Row>({Exposure01(t, base, version), Seq01(0, t, base)});
}
Rows Both01(uint32_t t, uint32_t base, uint16_t version) {
  return Join<Row>({Exposure01(t, base, version), Seq01(0, t, base), Gain01(10), kSeqGain01At100});
}

Rows Window01(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t k, uint16_t version) {
  return Join<Row>(
      {{B(0xA800, y), B(0xA400, k * h), B(0xA600, x), B(0xA200, w), B(0x8000, k * y), B(0x6200, k * h + 12), kList},
       FrameMemoryAt(0x5000, w, h, false),
       Again01(10000, 0, version),
       {{'P', 0, 100}, B(0x7200, 1)},
       Both01(10000, 0, version),
       kFlush01});
}

// Three sensor rows, the training (no sensor row once trained), the window,
// resolution, 0x8400, conversion gain, denoise bypass, the request, the
// stream.
Rows StartUp01(uint16_t version) {
  return Join<Row>({{B(0x0200, 0), B(0x104F, 0x7CC7), B(0x104A, 0xA0F5), B(0x1049, 0x807C), B(0x7000, 1), {'P', 0, 10}},
                    Read(0x7E00),
                    {{'P', 0, 2}, B(0x7200, 1)},
                    Window01(0, 0, 2048, 2048, 1, version),
                    {B(0x8200, 0), B(0x8400, 0), B(0xAE00, 0), B(0xF800, 8), {'V', 0x0101, 0x0683}, B(0xEE00, 1)}});
}

// The power switch 0x4700 below version 0x400, else 0x4600; then the
// fan-off list.
Rows FanOff01(uint16_t power) {
  return {{'P', 0, 20}, B(power, 0), {'P', 0, 120}, B(0xE000, 0), {'P', 0, 20}, B(0x8E00, 0)};
}

const bool kAdded01 = AddCases({
    {kSuite01,
     "StartUp",
     {OnBoard(0x407,
              {k01, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp01(0x407), Match::FromFirst}}, Reader::Lists}),
      OnBoard(
          0x500,
          {k01, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp01(0x500), Match::FromFirst}}, Reader::Lists})}},
    {kSuite01,
     "Settings",
     {OnBoard(0x500, {k01,
                      Started(),
                      {
                          // 500,267 / 534: 936 lines, F = 1112.
                          {"exposure 10 ms", {ExpoTime(10000)}, Exposure01(10000, 0, 0x500)},
                          // No line: d = 1, F = 2048.
                          {"exposure 0", {ExpoTime(0)}, Exposure01(0, 0, 0x500)},
                          // 2048 lines and more: F = S = L + 2048 - d, here 0.
                          {"exposure 22 ms", {ExpoTime(21900)}, Exposure01(21900, 0, 0x500)},
                          // Codes: 100 -> 10, 137 -> 13, 445 -> 22, 2118 -> 59, 2219 -> 54.
                          {"gain 100", {ExpoGain(100)}, Gain01(10)},
                          {"gain 137", {ExpoGain(137)}, Gain01(13)},
                          {"gain 445", {ExpoGain(445)}, Gain01(22)},
                          {"gain 2118", {ExpoGain(2118)}, Gain01(59)},
                          {"gain 2219", {ExpoGain(2219)}, Gain01(54)},
                          // Speed 1 on USB 3: L = 2000, no register after the frame memory.
                          {"speed 1", {SetSpeed(1)}, FrameMemoryAt(0x5000, 2048, 2048, false)},
                          // d = 936 < 2048: S = 2000, F = 1112.
                          {"exposure at speed 1", {ExpoTime(10000)}, Exposure01(10000, 2000, 0x500)},
                          // d = 3000: F = S = 2000 + 2048 - 3000 = 1048.
                          {"long exposure at speed 1", {ExpoTime(32035)}, Exposure01(32035, 2000, 0x500)},
                          // Entry 1 at 1 ms: d = 94 (< 2048): F' = L = 2000, G = 2001 x 534.
                          {"sequencer entry",
                           {SequencerExpoTime(1, 1000)},
                           {B(0xEC52, 1), B(0xEC38, Hi(2001 * 534)), B(0xEC39, Lo(2001 * 534)), B(0xEC41, 0),
                            B(0xEC42, 94), B(0xEC45, 0), B(0xEC46, 50000), kList}},
                          {"sequencer gain", {SequencerGain(3, 137)}, {B(0xEC52, 3), B(0xEC40, 14), kList}},
                          {"sharpen 30", {Sharpen(30)}, {B(0x4000, 10), B(0x4200, 10), kList}},
                          {"reset trigger in video", {ResetTrigger()}, {B(0xE400, 0)}},
                          {"denoise off", {Denoise(0)}, {B(0xF800, 8)}, Match::Last},
                          // From board version 0x500 on sharpening in the device too (0x8).
                          {"caps", {Caps(0x3000002B)}, {}},
                          {"real time", {Realtime(1)}, {B(0x5000, 0)}},
                          {"real time off", {Realtime(0)}, {B(0x5000, 120)}},
                          // The count alone.
                          {"burst 4", {BurstCounter(4)}, {B(0xEC03, 4)}},
                          {"hdr gain",
                           {Option(NX_OPTION_CG, 2), ExpoGain(400)},
                           {B(0x1008, 0x0763), B(0x1007, 0x663A), kList},
                           Match::Ending},
                      },
                      Reader::Lists})}},
    // USB 2.0 at speed 0, 2048 x 2048, 8 bits: 30,000 extra lines.
    {kSuite01,
     "SlowLink",
     {OnBoard(0x500, {k01Usb2,
                      Started(),
                      {{"speed 0", {SetSpeed(0)}, FrameMemoryAt(0x5000, 2048, 2048, false)},
                       {"exposure", {ExpoTime(10000)}, Exposure01(10000, 30000, 0x500)}},
                      Reader::Lists})}},
    {kSuite01,
     "Cooling",
     {OnBoard(0x500, {k01,
                      Started(),
                      {
                          {"fan 1", {Fan(1)}, {{'P', 0, 20}, B(0xB100, 0), B(0x2B00, 450)}},
                          {"fan 4", {Fan(4)}, {{'P', 0, 20}, B(0xB100, 0), B(0x2B00, 0)}},
                          {"fan 6", {Fan(6)}, {{'P', 0, 20}, B(0xB100, 0), B(0x2B00, 150)}},
                          {"fan off", {Fan(0)}, FanOff01(0x4600)},
                          {"tec on",
                           {Tec(1)},
                           {{'P', 0, 20},
                            B(0x4600, 0),
                            {'P', 0, 120},
                            B(0xB100, 0),
                            {'P', 0, 20},
                            B(0x8C00, 0),
                            {'P', 0, 20},
                            B(0x9600, 48),
                            {'P', 0, 40},
                            B(0x4600, 1)}},
                          {"tec off", {Tec(0)}, {{'P', 0, 20}, B(0x4600, 0), {'P', 0, 120}, B(0x8E00, 0)}},
                          {"tec target 5.0", {TecTarget(50)}, {{'P', 0, 20}, B(0x9200, 50)}},
                          {"heat 3", {Heat(3)}, {B(0x9A00, 150), B(0x2400, 1)}},
                          {"heat off", {Heat(0)}, {B(0x2400, 0)}},
                          {"temperature", {Tec(1), SetRegister(0x9800, 123), Clear(), Temperature(123)}, Read(0x9800)},
                          {"tec voltage", {Tec(1), SetRegister(0x8300, 5), Clear(), TecVoltage(5)}, Read(0x8300)},
                      },
                      Reader::Lists}),
      // Below version 0x400 the fan's switch-off goes through 0x4700.
      OnBoard(0x3FF, {k01,
                      Started(),
                      {{"fan off", {Fan(0)}, FanOff01(0x4700)}, {"caps", {Caps(0x30000023)}, {}}},
                      Reader::Lists})}},
    // The sensor in standby, then the cooling off.
    {kSuite01,
     "Stop",
     {OnBoard(0x500, {k01,
                      Started(),
                      {{"stop", {Stop()}, Join<Row>({{B(0x0A00, 0), B(0x1000, 1)}, FanOff01(0x4600)})}},
                      Reader::Lists})}},
    // Into trigger mode the exposure and gain follow the 100 us exposure.
    {kSuite01,
     "TriggerModes",
     {OnBoard(0x500, {k01,
                      Started(),
                      {{"trigger mode 1",
                        {TriggerMode(1)},
                        Join<Row>({{{'I', 0, 0}, {'P', 0, 10}, B(0x7400, 0), {'P', 0, 1}},
                                   kFlush01,
                                   {B(0xEC00, 1), B(0xEC01, 5), B(0x7400, 1), B(0x7200, 1)},
                                   Exposure01(100, 0, 0x500),
                                   Both01(10000, 0, 0x500),
                                   kFlush01,
                                   {{'P', 0, 50}, {'I', 0, 3}, {'P', 0, 10}}})},
                       // The count, the gate, the pulse; no exposure again.
                       {"burst 2", {Trigger(2)}, Join<Row>({{B(0xEC03, 2), B(0x7400, 2)}, kPulse})}},
                      Reader::Lists})}},
    // The still resolution: the gate and apply, exposure and gain, the
    // binned window and readout, free running, exposure and gain.
    {kSuite01,
     "StillSwitch",
     {OnBoard(0x500, {k01,
                      Started(),
                      {{"still 1",
                        {StillResolution(1, 1, 0)},
                        Join<Row>({{B(0x7400, 1), B(0x7200, 1)},
                                   Both01(10000, 0, 0x500),
                                   Window01(0, 0, 1024, 1024, 2, 0x500),
                                   {B(0x8200, 1), B(0x8400, 0), B(0x7400, 0xFFFF), B(0x7200, 1)},
                                   Both01(10000, 0, 0x500)}),
                        Match::Within}},
                      Reader::Lists})}},
});

// The earlier board: at least 264 x 32.
const bool kRegions01 = AddRegions({{kSuite01,
                                     "Regions",
                                     {{k01, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                      {k01, 0, {10, 3, 110, 10}, {8, 0, 272, 32}},
                                      {k01, 0, {1950, 2040, 2047, 2047}, {1784, 2016, 2048, 2048}}}}});

}  // namespace cooled_2048_training_writes_test
}  // namespace vantrel::test::cases
