// The fourth board revision of U3CMOS07040KMA and U3CMOS07040KPA, its
// writes read from the documentation, apart from the models' code: the
// 3200 x 2200 sensor of chip 0x428A on a board that takes its lists as
// bulk records (a list ends in 'K'; a pause record is the wait 'P' before
// the next row), pauses its stream ('Z' 1, then 0) and keeps its frame
// memory on every FPGA version. Every sensor row is a board write through
// the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v). The simulated
// monochrome USB 3 row has FPGA version 0x100, the colour USB 3 row 0x700.
// 8-bit samples, full bandwidth (line 640), precise rate 51.0 frames a
// second, video mode, unless a case says otherwise. Lines count clocks of
// 74.0371 MHz, the board's times ticks of 50 a microsecond.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos07040r4_writes_test {

constexpr uint16_t kMono = 0x148B, kColour = 0x1489;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos07040r4Writes";

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kBulk = {'K', 0, 0}, kFifo = {'R', 0, 0}, kU = {'U', 0, 0};
constexpr Row kPause = {'Z', 0, 1}, kResume = {'Z', 0, 0};
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
// The flush's rows alone, for the last rows of a call.
const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

std::vector<Step> Started(int64_t res = 0) {
  return {Open(), Size(res), Start(res), Option(NX_OPTION_PRECISE_FRAMERATE, 510), Bandwidth(100, 0)};
}

// The frame memory on every FPGA version: 3200 x 2200 at 8 bits, 7,044,096
// bytes (0x6B7C00) a slot, 71 slots, 500,130,816 bytes (0x1DCF6400); then
// the packets singly: a row of 3200 bytes is three packets and 8 units
// (0x5A00 = 0x0803), 2200 x 4 = 8800 (0x5C00).
const Rows kWholeMemory = {B(0xB600, 71), B(0xB800, 0x7C00), B(0xBA00, 0x6B), B(0xBC00, 0x6400), B(0xBE00, 0x1DCF),
                           kBulk,         B(0x5A00, 0x0803), B(0x5C00, 8800)};

// The full readout's window from (x, y): the sensor's (16 wider, 8
// taller), the board's w / 4, h, 2, 0x14 in 0x0800 to 0x0B00.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {Br(0x0304, 0x03),
          Br(0x0320, x & 0xFF),
          Br(0x0321, (x >> 8) & 0x1F),
          Br(0x0322, y & 0xFF),
          Br(0x0323, (y >> 8) & 0x0F),
          Br(0x0324, (w + 16) & 0xFF),
          Br(0x0325, ((w + 16) >> 8) & 0x1F),
          Br(0x0326, (h + 8) & 0xFF),
          Br(0x0327, ((h + 8) >> 8) & 0x0F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, 2),
          B(0x0B00, 0x14),
          kBulk};
}

// The line length in the bracket; no settle value.
Rows Line(uint32_t line) {
  return {Br(0x0234, 1), Br(0x02D8, line & 0xFF), Br(0x02D9, (line >> 8) & 0xFF), Br(0x0234, 0), kBulk};
}

// The readout switch m: 10 ms, standby, the setting window, the bracket,
// 0x0600 = m, 0x0430 = 0x31 + 2m, out of standby, the board's 0xEC00, 10
// ms, the window closed; one list.
Rows SensorTrigger(uint8_t m) {
  return {P(10),         Br(0x0200, 1), Br(0x020C, 1), Br(0x0234, 1), Br(0x0600, m), Br(0x0430, 0x31 + 2 * m),
          Br(0x0234, 0), Br(0x0200, 0), B(0xEC00, m),  P(10),         Br(0x020C, 0), kBulk};
}

// The exposure list: shutter s and frame V in the bracket, ticks e past 5
// us, the 5 us (250), the read-out wait W, the loop period L, s again, the
// exposure start Q, and 0 for the second delay.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t w, uint32_t l, uint32_t q) {
  return {Br(0x0234, 1),
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x02D4, v & 0xFF),
          Br(0x02D5, (v >> 8) & 0xFF),
          Br(0x02D6, (v >> 16) & 0xFF),
          Br(0x0234, 0),
          B(0xEC05, e >> 16),
          B(0xEC06, e),
          B(0xEC26, 250),
          B(0xEC24, w >> 16),
          B(0xEC25, w),
          B(0xEC35, l >> 16),
          B(0xEC36, l),
          B(0xEC30, s >> 16),
          B(0xEC31, s),
          B(0xEC1C, q >> 16),
          B(0xEC1D, q),
          B(0xEC20, 0),
          B(0xEC21, 0),
          kBulk};
}
// At 51.0 fps: V = 740,371,000 / (640 x 510) = 2268; the loop period
// 19,607 x 50 = 980,350 (0x000E, 0xF57E). 10,000 us: e = 9995 x 50 =
// 499,750; lines 9995 x 74.0371 / 640 + 0.5 = 1156, s = 2268 - 1156 = 1112;
// u = 2260 x 640 x 50 / 74.0371 = 976,807 past v = 17 x 640 x 50 / 74.0371
// = 7347 and m = 500,000: W = 476,807; Q = (1116 x 640 / 74.0371 = 9647) x
// 50 = 482,350 in video, 0 in a trigger mode.
constexpr uint32_t kLoop = 980350;
const Rows k10ms = Exposure(1112, 2268, 499750, 476807, kLoop, 482350);
// 25,000 us: 2891 lines, past 2268 - 12: s = 12, V = 2903; W = v = 7347 (u
// <= v + 1,250,000); Q = (16 x 640 / 74.0371 = 138) x 50 = 6900.
const Rows k25ms = Exposure(12, 2903, 1249750, 7347, kLoop, 6900);

const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

// The start-up's lists: 10 ms, the fixed settings (the first three and the
// last two documented), 5 ms; the clocks, 10 ms; the sample width and the
// ten levels; the readout mode with 0x0400; the whole window.
const Rows kStartHead = {P(10),
                         Br(0x0400, 0x05),
                         Br(0x1703, 0x0F),
                         Br(0x0205, 0x55),
                         kU,
                         Br(0x13F6, 0x00),
                         Br(0x13F8, 0xFB),
                         P(5),
                         kBulk,
                         Br(0x0420, 0x50),
                         Br(0x0421, 0x16),
                         Br(0x0424, 0x50),
                         Br(0x0425, 0x16),
                         P(10),
                         kBulk,
                         B(0x0200, 0),
                         Br(0x02DC, 0x00),
                         Br(0x0702, 0x08),
                         Br(0x063C, 0xC0),
                         Br(0x0404, 0x01),
                         Br(0x0644, 0x01),
                         Br(0x0645, 0x01),
                         Br(0x0426, 0x93),
                         Br(0x07C0, 0x10),
                         Br(0x07C1, 0x00),
                         Br(0x0710, 0x01),
                         kBulk,
                         Br(0x0234, 1),
                         Br(0x023C, 0x00),
                         Br(0x02E2, 0x0C),
                         Br(0x02E3, 0x08),
                         Br(0x0234, 0),
                         B(0x0400, 0),
                         kBulk};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"monochrome: its run, timer and stream in one list",
         {Start(0)},
         Join({kStartHead,
               Window(3200, 2200, 0, 0),
               kWholeMemory,
               kFlush,
               {Br(0x0200, 0), P(25), Br(0x020C, 0), B(0xEC32, 1), B(0xEE00, 1), kBulk}}),
         Match::Leading}},
       Reader::Lists},
      {kColour,
       {Open(), Size(0)},
       {{"colour: the run singly, the timer before the setting window closes, then the processor",
         {Start(0)},
         {Br(0x0200, 0), P(25), B(0xEC32, 1), Br(0x020C, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)},
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "Exposure",
     {{kMono,
       Started(),
       {{"within the frame", {ExpoTime(10000)}, k10ms},
        {"longer than the frame", {ExpoTime(25000)}, k25ms},
        {"in a trigger mode no exposure start",
         {TriggerModeStored(1), ExpoTime(10000)},
         Exposure(1112, 2268, 499750, 476807, kLoop, 0)},
        {"gain 5000 %: 339 (0x153)",
         {ExpoGain(5000)},
         {Br(0x0234, 1), Br(0x0714, 0x53), Br(0x0715, 1), Br(0x0234, 0), kBulk}},
        {"conversion gain high", {ConversionGain(1)}, {B(0x1007, 0x1001)}},
        {"conversion gain low", {ConversionGain(0)}, {B(0x1007, 0x1000)}},
        // The frame memory even on FPGA version 0x100; no settle value.
        {"bandwidth", {Bandwidth(100, 0)}, Join({kWholeMemory, Line(640)})}},
       Reader::Lists}}},
    {kSuite,
     "Triggers",
     {{kMono,
       Started(),
       {{"into software trigger from video",
         {TriggerMode(1)},
         Join({{kPause, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}}),
         Match::Leading},
        {"a cancel on the software source", {Trigger(0xFFFF)}, Join({{B(0xEC03, 0xFFFF)}, kPulse})},
        {"re-armed with the stream paused",
         {Trigger(0)},
         Join({{kPause, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {kResume}})},
        {"a re-arm whose flush fails still lets the stream go",
         {FailWrites(0xB200, 1), Returns(kWriteFailed, Trigger(0))},
         {kResume},
         Match::Ending},
        {"back to video: flushed and let go, then the sequencer off",
         {TriggerMode(0)},
         Join({{kPause, P(10)}, kFlush, {kResume, B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        // 19,995 x 50 = 999,750 (0x000F, 0x4146).
        {"sequencer exposure",
         {SequencerExpoTime(1, 20000)},
         {B(0xEC52, 1), B(0xEC44, 0x000F), B(0xEC46, 0x4146), kBulk}},
        {"sequencer gain: 200 + 1", {SequencerGain(2, 1000)}, {B(0xEC52, 2), B(0xEC43, 201), kBulk}}},
       Reader::Lists},
      {kColour,
       Join({Started(), {TriggerMode(1)}}),
       {{"colour re-arm: the burst count cleared, 10 ms on each side",
         {Trigger(0)},
         Join(
             {{kPause, P(10)}, SensorTrigger(0), {B(0xEC03, 1), P(10)}, SensorTrigger(1), {P(10)}, kFlush, {kResume}})},
        // 100 us: 95 x 74.0371 / 640 + 0.5 = 11 lines, s = 2268 - 11 = 2257;
        // e = 4750, W = 976,807 - 5000; Q = (2261 x 640 / 74.0371 = 19,544) x 50.
        {"colour back to video: the flags, a 100 us exposure, the sensor free running",
         {TriggerMode(0)},
         Join({{kPause, P(10), B(0xEC29, 0), B(0xEC50, 0)}, Exposure(2257, 2268, 4750, 971807, kLoop, 977200)}),
         Match::Leading},
        {"... then exposure and gain, the flush and the stream",
         {TriggerMode(1), TriggerMode(0)},
         Join({kFlushRows, {kResume}}),
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "StartStepAndLimits",
     {{kMono,
       Started(),
       {{"monochrome video: the flush alone", {StartStep()}, kFlush},
        {"caps on FPGA version 0x100", {Caps(0x30000043)}, {}, Match::Whole},
        // 740,371,000 / (2256 x 640) = 512; the slowest 1.
        {"video limits", {MaxFrameRate(512), MinFrameRate(1)}, {}, Match::Whole},
        // 10,000,000 / (2300 x 640 / 74.0371 + 1) = 502; the slowest below 1.
        {"trigger limits", {TriggerModeStored(1), MaxFrameRate(502), MinFrameRate(0)}, {}, Match::Whole}},
       Reader::Lists},
      {kMono,
       Join({Started(), {TriggerModeStored(1)}}),
       {{"trigger mode: the sensor, the software source, 100 us, the pulse list",
         {StartStep()},
         Join({SensorTrigger(1), {B(0xEC01, 5)}}),
         Match::Leading}},
       Reader::Lists},
      {kColour,
       Started(),
       {{"colour video: the stream, then the flush", {StartStep()}, Join({{B(0xEE00, 1)}, kFlush})},
        // The board's processor off only while a raw still is read.
        {"a raw still begins", {StillResolution(0, 1, 1)}, Join({{B(0xF200, 0)}, kFlush})},
        {"and ends", {StillResolution(0, 0, 0)}, Join({{B(0xF200, 1)}, kFlush})}},
       Reader::Lists}}},
});

}  // namespace u3cmos07040r4_writes_test
}  // namespace vantrel::test::cases
