// ATR3CMOS45920KMB's writes read from its documentation, apart from the
// model's code: 'S' a sensor register (alone or a record of a bulk list),
// 'B' a board register (alone, a record, a table's pair), 'K' the end of a
// bulk list of records, 'L' the end of a board pair list, 'Z' the stream's
// pause (1) and resume (0), 'R' the FIFO reset, 'P' a wait, 'U' rows the
// documentation leaves unknown. On a started camera of the USB 3 row in
// the binned 4080 x 2808 mode (1) or the small 1360 x 720 mode (7): speed
// 2, 8-bit samples, video mode, low noise on and the high conversion gain,
// unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos45920kmb_writes_test {

constexpr uint16_t kPid = 0x13FC, kPidUsb2 = 0x13FD;
const char kSuite[] = "Atr3cmos45920kmbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }
constexpr Row kBulk = {'K', 0, 0}, kPairs = {'L', 0, 0}, kUnknown = {'U', 0, 0};
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1)};

// A temperature or voltage read whose value the simulated cooler decides.
Step Read(Step s) {
  s.check = Want::Any;
  return s;
}

// A value's low byte and its next bits (`top` the mask of the high byte).
Rows Pair(uint16_t reg, uint32_t v, uint16_t top = 0xFF) { return {S(reg, v & 0xFF), S(reg + 1, (v >> 8) & top)}; }

// The frame memory of w x h frames: B = w x h (doubled above 8 bits) +
// 4096 bytes, N = 512,000,000 / B - 1 slots, N x B in all; then the
// packets, U = w x h / 16 (/ 8 above 8 bits) + 4.
Rows FrameMemory(uint32_t w, uint32_t h, bool deep) {
  const uint32_t b = w * h * (deep ? 2 : 1) + 4096, n = 512000000 / b - 1, all = n * b;
  const uint32_t u = w * h / (deep ? 8 : 16) + 4;
  return {B(0xB600, n),
          B(0xB800, b & 0xFFF8),
          B(0xBA00, b >> 16),
          B(0xBC00, all & 0xFFFF),
          B(0xBE00, all >> 16),
          kBulk,
          B(0x5A00, (u % 64) << 8),
          B(0x5C00, (u / 64) & 0xFFFF),
          B(0x5E00, (u / 64) >> 16)};
}

// The line length L held on the sensor (three times), then on the board.
Rows Line(uint32_t l) {
  return Join<Row>(
      {{S(0x302B, 1)}, Pair(0x3084, l), Pair(0x3086, l), Pair(0x30AC, l), {S(0x302B, 0), kBulk}, {B(0x0700, l)}});
}

// Gain code G = trunc((1 - 100 / g) x 2048), held.
Rows Gain(uint16_t code) {
  return {S(0x302B, 1), S(0x300A, code & 0xFF), S(0x300B, (code >> 8) & 7), S(0x302B, 0), kBulk};
}

// An exposure of t us at line length L in a mode of base frame V0, least
// shutter m and full frame F: K = 50 t ticks, n = K / L rounded (at least
// 4); S = V0 - n in a frame of V0 while n < V0 - m, else S = m in a frame
// of n + m; W = L x (F + V + 2400) - K. Then the low-noise readout:
// E = V - F in four registers and their high bytes, E - 5 (0 below 5) in
// 0x35B8/0x35B9; all zero with low noise off.
Rows Exposure(uint32_t t, uint32_t l, uint32_t v0, uint32_t m, uint32_t f, bool lowNoise = true) {
  const uint64_t k = uint64_t{t} * 50;
  uint32_t n = static_cast<uint32_t>((k + l / 2) / l);
  if (n < 4) n = 4;
  const uint32_t s = n < v0 - m ? v0 - n : m, v = n < v0 - m ? v0 : n + m;
  const uint64_t w = uint64_t{l} * (f + v + 2400) - k;
  const uint32_t ls = l * s;
  const uint32_t e = lowNoise ? v - f : 0, e5 = e >= 5 ? e - 5 : 0;
  return {S(0x302B, 1),
          S(0x302C, s & 0xFF),
          S(0x302D, (s >> 8) & 0xFF),
          S(0x300E, 0),
          S(0x300F, 0),
          S(0x302B, 0),
          B(0x0500, v >> 16),
          B(0x0600, v & 0xFFFF),
          B(0xEC06, static_cast<uint32_t>(k >> 16)),
          B(0xEC10, static_cast<uint32_t>(k & 0xFFFF)),
          B(0xEC30, ls >> 16),
          B(0xEC31, ls & 0xFFFF),
          B(0xEC24, static_cast<uint32_t>(w >> 32)),
          B(0xEC0C, static_cast<uint32_t>(w >> 16)),
          B(0xEC25, static_cast<uint32_t>(w)),
          kBulk,
          S(0x332C, e & 0xFF),
          S(0x334A, e & 0xFF),
          S(0x35B6, e & 0xFF),
          S(0x36BC, e & 0xFF),
          S(0x332D, (e >> 8) & 0xFF),
          S(0x334B, (e >> 8) & 0xFF),
          S(0x35B7, (e >> 8) & 0xFF),
          S(0x36BD, (e >> 8) & 0xFF),
          S(0x35B8, e5 & 0xFF),
          S(0x35B9, (e5 >> 8) & 0xFF),
          kBulk};
}
// Mode 1 at speed 2: L = 1130, V0 = 2808 / 2 + 100 = 1504, m = 8, F = 1504.
Rows Exposure1(uint32_t t) { return Exposure(t, 1130, 1504, 8, 1504); }
// Mode 7 at speed 2: L = 475, V0 = 1200 whatever the window, m = 8, F = 1200.
Rows Exposure7(uint32_t t, bool lowNoise = true) { return Exposure(t, 475, 1200, 8, 1200, lowNoise); }

// The window of modes 0 to 5 (here mode 1: X = 48, Y = 88, Y0 = d / 4 + 1,
// (2808 - h) / 4, 0x312F = 8, Q = 24, R = 16, board (7, 16)) for w x h at
// right margin c and top d, one list with the board's crop.
Rows Window1(uint32_t w, uint32_t h, uint32_t c, uint32_t d) {
  return Join<Row>({{S(0x3034, 0), S(0x3035, 1)},
                    Pair(0x3036, c + 48, 0x3F),
                    Pair(0x3038, c + 48 + w + 88, 0x3F),
                    {S(0x30DD, 1)},
                    Pair(0x30E0, d / 4 + 1),
                    Pair(0x30DE, (2808 - h) / 4, 0x3F),
                    {S(0x30E2, 0), S(0x312F, 0x08)},
                    Pair(0x3130, h + 24, 0x1F),
                    Pair(0x3132, h + 16, 0x1F),
                    {B(0x0800, w / 4), B(0x0900, h), B(0x0A00, 7), B(0x0B00, 16), kBulk}});
}
// Modes 6 and 7: the board alone, 0x0A00 = c / 4 + 2 (6) or + 1 (7), 0x0B00 = d + 8.
Rows SmallWindow(uint32_t w, uint32_t h, uint32_t left, uint32_t d) {
  return {B(0x0800, w / 4), B(0x0900, h), B(0x0A00, left), B(0x0B00, d + 8), kBulk};
}

// The start-up in mode 1 at 8 bits: reset and mode with waits, the clock
// list, the three standby writes, the common list (known at its ends), the
// mode's list (known at its start) with its whole window and through the
// speed its frame memory, line, gain and exposure; the conversion gain, the
// sensor's start, the frame gate open, the stream on.
Rows StartUp1() {
  return Join<Row>({
      {B(0x0400, 1), P(10), B(0x0200, 0), P(50), S(0x3000, 0x13), S(0x3008, 0), S(0x3019, 0), S(0x303C, 1), kBulk},
      {S(0x31E8, 0x20), S(0x31E9, 1), S(0x3122, 2), S(0x3129, 0x90), S(0x312A, 2), S(0x311F, 0), S(0x3123, 0),
       S(0x3124, 0), S(0x3125, 1), S(0x3127, 2), S(0x312D, 2), P(10), kBulk},
      {S(0x3000, 0x12), S(0x3A43, 0), S(0x310B, 0)},
      {S(0x3047, 1), S(0x304E, 0x0B), S(0x304F, 0x2A), kUnknown, S(0x3EFA, 0), S(0x3EFC, 0x10), kBulk},
      {S(0x3004, 0x00), S(0x3005, 0x06), S(0x3006, 0x00), S(0x3007, 0xA0), kUnknown, kBulk},
      Window1(4080, 2808, 0, 0),
      FrameMemory(4080, 2808, false),
      Line(1130),
      Gain(0),
      {kUnknown},
      Exposure1(10000),
      {kUnknown},
      // The conversion-gain mode 1 in a binned mode.
      {S(0x3092, 1)},
      {P(20), S(0x3000, 2), S(0x35E5, 0x92), S(0x35E5, 0x9A), S(0x3000, 0), P(10), S(0x3033, 0x10), S(0x3017, 0xAB),
       kBulk},
      {B(0x0100, 0xFFFF), B(0xEE00, 1)},
  });
}

// The I/O block's gate closed for a trigger mode: the frame counter held,
// the memory flushed, the gate on.
const Rows kGateClosed = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kPairs};

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {{kPid, {Open(), Size(1)}, {{"start-up", {Start(1)}, StartUp1(), Match::Within}}, Reader::SonyPairs},
      // Mode 6: the board alone crops the fixed sensor window of 2048 x 1080.
      {kPid, {Open(), Size(6)},
       {{"start-up", {Start(6)},
         Join<Row>({{S(0x3004, 0x0A), S(0x3005, 0x26), S(0x3006, 0x00), S(0x3007, 0xA1), kUnknown, kBulk},
                    SmallWindow(2048, 1080, 2, 0), FrameMemory(2048, 1080, false), Line(650)}),
         Match::Within}},
       Reader::SonyPairs},
      {kPid, Started(1), {{"stop", {Stop()}, {S(0x3033, 0x10)}, Match::Within}}, Reader::SonyPairs}}},
    {kSuite, "Exposure",
     {{kPid, Started(7),
       {// 10 us: 500 ticks, under a line: 4 lines; S = 1196, W = 475 x 4800 - 500.
        {"shorter than 4 lines", {ExpoTime(10)}, Exposure7(10), Match::Leading},
        // 10 ms: 500,000 ticks, 1053 lines: S = 147 in the 1200-line frame.
        {"within the frame", {ExpoTime(10000)}, Exposure7(10000), Match::Leading},
        // 1 s: 50,000,000 ticks, 105,263 lines: the frame 105,271, S = 8, E = 104,071.
        {"longer than the frame", {ExpoTime(1000000)}, Exposure7(1000000), Match::Leading},
        // 11,343 us: 567,150 ticks, 1194 lines: the frame 1202, E = 2: 0x35B8/9 = 0.
        {"frame 2 lines past the full frame", {ExpoTime(11343)}, Exposure7(11343), Match::Leading},
        {"gain 100", {ExpoGain(100)}, Gain(0)},
        {"gain 200", {ExpoGain(200)}, Gain(1024)},
        // trunc(0.98 x 2048) = 2007.
        {"gain 5000", {ExpoGain(5000)}, Gain(2007)},
        {"low noise off", {Option(NX_OPTION_LOW_NOISE, 0), ExpoTime(1000000)}, Exposure7(1000000, false),
         Match::Ending}},
       Reader::SonyPairs}}},
    {kSuite, "Windows",
     {{kPid, Started(1),
       {// 960 x 640 at left 96, top 100: c = 4080 - 1056 = 3024; then memory and line.
        {"window 960 x 640", {WriteRoi(96, 100, 1056, 740)},
         Join<Row>({Window1(960, 640, 3024, 100), FrameMemory(960, 640, false), Line(1130)}), Match::Leading},
        {"whole frame", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window1(4080, 2808, 0, 0), FrameMemory(4080, 2808, false)}),
         Match::Leading},
        // In real time the slot count is 0, kept for the switch back.
        {"real time on", {Realtime(1)}, {B(0xB600, 0)}},
        {"real time off", {Realtime(0)}, {B(0xB600, 43)}}},
       Reader::SonyPairs},
      {kPid, Started(6),
       {// c = 2048 - 1424 = 624: 0x0A00 = 156 + 2; top 200 + 8.
        {"window", {WriteRoi(400, 200, 1424, 712)}, Join<Row>({SmallWindow(1024, 512, 158, 200),
                                                              FrameMemory(1024, 512, false), Line(650)}),
         Match::Leading}},
       Reader::SonyPairs},
      {kPid, Started(7),
       {{"whole frame", {WriteRoi(0, 0, 0, 0)}, Join<Row>({SmallWindow(1360, 720, 1, 0), FrameMemory(1360, 720, false)}),
         Match::Leading}},
       Reader::SonyPairs},
      // 12-bit samples: the depth flag, then the memory of twice the bytes and the line of 2260.
      {kPid, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(1)},
       {{"window at 12 bits", {WriteRoi(96, 100, 1056, 740)},
         Join<Row>({Window1(960, 640, 3024, 100), FrameMemory(960, 640, true), Line(2260)}), Match::Leading},
        {"sample width", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, FrameMemory(960, 640, true), Line(2260)}),
         Match::Leading}},
       Reader::SonyPairs}}},
    {kSuite, "Settings",
     {{kPid, Started(7),
       {{"conversion gain low", {ConversionGain(0)}, {S(0x3092, 0)}},
        {"conversion gain high", {ConversionGain(1)}, {S(0x3092, 1)}},
        // At 8 bits the level times 4, low byte: 5 -> 20, 100 -> 400 & 0xFF.
        {"black level 5", {BlackLevel(5)}, {S(0x3042, 20)}},
        {"black level 100", {BlackLevel(100)}, {S(0x3042, 0x90)}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
        // Entry 2 at 10 ms: K = 500,000, S = 147, V = 1200, L x S = 69,825.
        {"sequencer exposure", {SequencerExpoTime(2, 10000)},
         {B(0xEC52, 2), B(0xEC44, 7), B(0xEC46, 0xA120), B(0xEC48, 147), B(0xEC49, 0), B(0xEC4A, 1200), B(0xEC40, 1),
          B(0xEC41, 69825 & 0xFFFF), kBulk}},
        {"sequencer gain", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC43, 1024)}},
        // The version byte 56 of the simulated board gives 0x20000.
        {"caps", {Caps(0x30020043)}, {}},
        {"version word", {ReadFpgaVersion(0x0100)}, {}}},
       Reader::SonyPairs},
      // The full modes switch the conversion gain too.
      {kPid, {Open(), Size(2)}, {{"conversion gain in a full mode", {ConversionGain(0)}, {S(0x3092, 0)}}},
       Reader::SonyPairs},
      // Above 8 bits the level's quarter: 200 -> 50, 1023 -> 255.
      {kPid, {Open(), Size(7), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(7)},
       {{"black level 200", {BlackLevel(200)}, {S(0x3042, 50)}},
        {"black level 1023", {BlackLevel(1023)}, {S(0x3042, 255)}}},
       Reader::SonyPairs}}},
    {kSuite, "Cooling",
     {{kPid, Started(7),
       {{"tec off", {Tec(0)}, {B(0x4200, 0), P(20), B(0x4500, 0)}},
        // Off, the thermometer and the voltage are latched first.
        {"temperature while off", {Read(Temperature(0))}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}},
        {"voltage while off", {Read(TecVoltage(0))}, {B(0x4600, 0), P(1), B(0x4600, 0)}},
        {"tec on", {Tec(1)},
         {B(0x4200, 0), P(20), B(0x4900, 0), P(20), B(0x4400, 0), P(20), B(0x4800, 0x10), P(20), B(0x4200, 1)}},
        {"temperature while on", {Read(Temperature(0))}, {}},
        {"voltage while on", {SetRegister(0x4600, 0x0042), TecVoltage(0x0042)}, {}},
        // A failed drive write ends the switch with its failure: the cooler stays off.
        {"tec on fails", {FailWrites(0x4400, 1), Returns(kFailed, Tec(1))}, {B(0x4200, 0), P(20), B(0x4900, 0)}},
        {"still off", {Read(Temperature(0))}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}},
        // -5.5 degC as a 16-bit two's complement.
        {"target -55", {TecTarget(-55)}, {P(20), B(0x4300, 0xFFC9)}},
        {"target 200", {TecTarget(200)}, {P(20), B(0x4300, 200)}},
        {"fan on", {Fan(1)}, {P(20), B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {P(20), B(0x4200, 0), P(20), B(0x4A00, 0), P(20), B(0x4500, 0)}}},
       Reader::SonyPairs}}},
    {kSuite, "Triggers",
     {{kPid, Started(7),
       {{"software", {TriggerMode(1)},
         Join<Row>({{Z(1), P(10)}, kGateClosed, {B(0xEC01, 5)}, kFlush, {P(50), Z(0), P(10)}})},
        // The cancel, then the software pulse of the software source.
        {"cancel", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
        {"burst of 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"re-arm", {Trigger(0)},
         Join<Row>({{Z(1), B(0xEC00, 0)}, kFlush, {B(0x0100, 0xFFFF), P(10), B(0x0100, 0)}, kFlush,
                    {B(0xEC00, 1), B(0xEC03, 3)}, kFlush, {Z(0), P(10)}})},
        {"external", {TriggerParam(0), TriggerMode(2)},
         Join<Row>({{Z(1), P(10)}, kGateClosed, {B(0xEC29, 0)}, kFlush, {P(50), Z(0), P(10)}})},
        // Software triggers mixed into the external ones.
        {"external mixed", {TriggerParam(1), TriggerMode(2)},
         Join<Row>({{Z(1), P(10)}, kGateClosed, {B(0xEC29, 1)}, kFlush, {P(50), Z(0), P(10)}})},
        {"video", {TriggerMode(0)},
         Join<Row>({{Z(1), P(10), S(0x3008, 0), B(0xEC00, 0)}, kFlush,
                    {B(0x0100, 0xFFFF), B(0xEC29, 0), B(0xEC50, 0), kUnknown}, kFlush, {P(50), Z(0), P(10)}})}},
       Reader::SonyPairs}}},
    {kSuite, "StillSwitch",
     {// From binned mode 1 (4.56 at the high conversion gain) into full mode 2 (1.125): the
      // exposure trunc(10000 x 4.56 / 1.125) = 40533 us at L = 1048, V0 = 5556 + 100, m = 12, F = 5656.
      {kPid, Started(1),
       {{"into mode 2", {StillResolution(2, 1, 0)}, Exposure(40533, 1048, 5656, 12, 5656), Match::Ending}},
       Reader::SonyPairs}}},
    // The line length by speed level, mode, row and sample width.
    {kSuite, "Lines",
     LineTimes({{kPid, 1, k8, 2, 1130}, {kPid, 1, k12, 2, 2260}, {kPid, 3, k12, 0, 4400}, {kPid, 6, k8, 1, 958},
                {kPid, 7, k12, 2, 500}, {kPid, 7, k8, 3, 736}, {kPidUsb2, 1, k12, 0, 48000}, {kPidUsb2, 7, k8, 1, 1500},
                {kPidUsb2, 6, k12, 2, 4920}},
               ModelSpeed)},
});

const bool kRegions = AddRegions({
    {kSuite, "RegionRules",
     {// All zero: the mode's whole frame.
      {kPid, 2, {0, 0, 0, 0}, {0, 0, 7408, 5556}},
      // Mode 2 aligns columns to 96: a 10-pixel region becomes one unit.
      {kPid, 2, {96, 100, 106, 200}, {96, 100, 192, 200}},
      // Both edges 0: 96 wide from the left.
      {kPid, 2, {0, 100, 0, 200}, {0, 100, 96, 200}},
      // Mode 0 aligns to 16; narrow regions grow right, or left when the right margin is not wider.
      {kPid, 0, {16, 100, 26, 200}, {16, 100, 112, 200}},
      {kPid, 0, {8000, 100, 8010, 200}, {7920, 100, 8016, 200}},
      // Rows to 4: a low region grows down, one at the bottom grows up.
      {kPid, 7, {0, 8, 320, 20}, {0, 8, 320, 72}},
      {kPid, 7, {0, 700, 320, 710}, {0, 648, 320, 712}},
      {kPid, 1, {50, 3, 150, 61}, {0, 0, 192, 64}}}},
});
// clang-format on

}  // namespace atr3cmos45920kmb_writes_test
}  // namespace vantrel::test::cases
