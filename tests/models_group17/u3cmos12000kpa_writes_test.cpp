// U3CMOS12000KPA's writes read from its documentation, apart from the
// model's code: the 4000 x 3000 sensor in four modes without I/O lines, on
// the USB 3 row, 8-bit samples, speed level 3 (a line of 540 in mode 0, 300
// in mode 1) and the default 10 ms exposure unless a case says otherwise.
// A sensor register 0xAAAA := DD is the board pair (0x1000 | AAAA >> 8,
// (AAAA & 0xFF) << 8 | DD); 'I' is a step of the legacy initialisation, 'R'
// the FIFO reset, 'P' a pause.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos12000kpa_writes_test {

constexpr uint16_t kUsb3 = 0x11C4, kUsb2 = 0x11C5;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
const char kSuite[] = "U3cmos12000kpaWrites";
constexpr int64_t k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t address, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | address >> 8), static_cast<uint16_t>((address & 0xFF) << 8 | value)};
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kFifo = {'R', 0, 0}, kHalt = {'I', 0, 0}, kResume = {'I', 0, 3};

// The gate: 0, then the value.
Rows Gate(uint16_t v) { return {B(0x0A00, 0), B(0x0A00, v)}; }
// Shutter low and high byte, frame high and low word.
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return {S(0x000B, shutter & 0xFF), S(0x000C, (shutter >> 8) & 0xFF), B(0x4000, frame >> 16),
          B(0x5000, frame & 0xFFFF)};
}
Rows Gain(uint16_t code) { return {S(0x0009, code & 0xFF), S(0x000A, code >> 8)}; }

// The mode's sensor rows (0x0003, 0x0004, 0x0005, 0x00B6) and board rows
// (0xA200 to 0xAC00).
Rows ModeRows(uint8_t mode) {
  static const uint16_t kBoard[4][6] = {
      {400, 3000, 12, 22, 0, 0}, {512, 1080, 15, 10, 0, 0}, {200, 1500, 6, 11, 1, 0}, {128, 1000, 8, 8, 1, 2}};
  Rows r = mode == 1 ? Rows{S(0x0003, 0x33), S(0x0004, 0x89), S(0x0005, 0x4D), S(0x00B6, 0x67)}
                     : Rows{S(0x0003, 0x00), S(0x0004, 0x00), S(0x0005, 0x07), S(0x00B6, 0x47)};
  const uint16_t regs[6] = {0xA200, 0xA400, 0xA600, 0xA800, 0xAA00, 0xAC00};
  for (int i = 0; i < 6; ++i) r.push_back(B(regs[i], kBoard[mode][i]));
  return r;
}

// The start-up's head after its first 50 ms: 0x2000 (1 in mode 1), 10 ms,
// the mode rows, 10 ms, the speed's line. (A pause is the time between two
// rows: an expected list never begins with one.)
Rows Head(uint8_t mode, uint16_t line) {
  return Join({{B(0x2000, mode == 1 ? 1 : 0), P(10)}, ModeRows(mode), {P(10), B(0x8000, line)}});
}
// Its tail from the last sensor row: the gate opened in video, the board
// processor (Bayer 4, demosaic 4).
const Rows kTail = Join({{S(0x0001, 0x11)}, Gate(0xFFFF), {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4)}});

// The sensor tables after the depth (0x0200 = 0): T1 in
// full, T2's first and last rows, T3's first rows, T4 in full.
const Rows kTables = {B(0x0200, 0),    S(0x0012, 0x00), S(0x0045, 0x04), S(0x0352, 0x3C), S(0x0353, 0x00),
                      S(0x0356, 0x3B), S(0x0357, 0x00), S(0x004D, 0x10), S(0x0054, 0x04)};
const Rows kT2EndT3Start = {S(0x0700, 0x19), S(0x0701, 0x19), P(5), S(0x0006, 0x00), S(0x0007, 0x00)};
// T3's zeroed runs end at 0x00CC, then 0x00CE := 0x0E, 5 ms; T4.
const Rows kT3EndT4 = {S(0x00CB, 0x00), S(0x00CC, 0x00), S(0x00CE, 0x0E), P(5),  S(0x001A, 0x01),
                       S(0x0000, 0x06), P(10),           S(0x0000, 0x04), P(30), S(0x0001, 0x11)};

const bool kAdded = AddCases({
    {kSuite,
     "StartAndStop",
     {{kUsb3,
       {Open(), Size(0)},
       {{"head: the ISP hook, then mode 0",
         {Start(0)},
         Join({{B(0xFC00, 1), B(0xF800, 1), P(50)}, Head(0, 540)}),
         Match::Leading}},
       Reader::Lists},
      {kUsb3, {Open(), Size(0)}, {{"tables", {Start(0)}, kTables, Match::Within}}, Reader::Lists},
      {kUsb3, {Open(), Size(0)}, {{"T2 to T3", {Start(0)}, kT2EndT3Start, Match::Within}}, Reader::Lists},
      {kUsb3, {Open(), Size(0)}, {{"T3 to T4", {Start(0)}, kT3EndT4, Match::Within}}, Reader::Lists},
      {kUsb3,
       {Open(), Size(0)},
       {{"tail", {Start(0)}, kTail, Match::Within},
        {"stop: the gate closed, the sensor stopped",
         {Clear(), Stop()},
         Join({Gate(0), {S(0x0000, 0x03)}}),
         Match::Within}},
       Reader::Lists},
      // Mode 1: 0x2000 = 1 and its own rows; mode 3 its rows with 0xAC00 = 2.
      {kUsb3, {Open(), Size(1)}, {{"mode 1", {Start(1)}, Head(1, 300), Match::Within}}, Reader::Lists},
      {kUsb3, {Open(), Size(3)}, {{"mode 3", {Start(3)}, Head(3, 540), Match::Within}}, Reader::Lists},
      // In trigger mode the gate stays closed: the last table row, then the board processor.
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"trigger mode", {Start(0)}, {S(0x0001, 0x11), B(0xF200, 1)}, Match::Within}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0)},
       {// 0x0352 (board 0x1003) is the first sensor row outside the mode rows: nothing after it.
        {"a refused table row ends the start",
         {FailWrites(0x1003, 1), Returns(kWriteFailed, Start(0))},
         {B(0x0200, 0), S(0x0012, 0x00), S(0x0045, 0x04)},
         Match::FromFirst}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {// (42,000 + 270) / 540 = 78.3 -> 78 lines; 3120 - 78 = 3042 (0x0BE2).
        {"1 ms", {ExpoTime(1000)}, Exposure(3042, 3120)},
        // 270 / 540 = 0: one line.
        {"0 us", {ExpoTime(0)}, Exposure(3119, 3120)},
        // 39,975: 1,679,220 / 540 = 3109 lines, below 3110: shutter 11.
        {"3109 lines", {ExpoTime(39975)}, Exposure(11, 3120)},
        // 40,000: 3111 lines: the frame 3121, shutter 10.
        {"3111 lines", {ExpoTime(40000)}, Exposure(10, 3121)},
        // 15 s: 630,000,270 / 540 = 1,166,667 lines, frame 1,166,677 (0x11, 0xCD15).
        {"15 s", {ExpoTime(15000000)}, Exposure(10, 1166677)},
        // 2048 - 204800 / g: 100 -> 0, 200 -> 0x400, 1000 -> 0x734, 5000 -> 2008 (0x7D8).
        {"gain 100 %", {ExpoGain(100)}, Gain(0)},
        {"gain 200 %", {ExpoGain(200)}, Gain(0x400)},
        {"gain 1000 %", {ExpoGain(1000)}, Gain(0x734)},
        {"gain 5000 %", {ExpoGain(5000)}, Gain(0x7D8)},
        {"gain 0 is refused", {Returns(kInvalidArg, ExpoGain(0))}, {}}},
       Reader::Lists},
      // Mode 1: a 300 line and a 2275-line frame: (42,000 + 150) / 300 = 140 lines, shutter 2135 (0x0857).
      {kUsb3,
       {Open(), Size(1), Start(1)},
       {{"1 ms in mode 1", {ExpoTime(1000)}, Exposure(2135, 2275)}},
       Reader::Lists}}},
    {kSuite,
     "Speed",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {{"USB 3 mode 0 level 0", {SetSpeed(0)}, {B(0x8000, 1260)}, Match::Leading},
        {"USB 3 mode 0 level 1", {SetSpeed(1)}, {B(0x8000, 2520)}, Match::Leading},
        {"USB 3 level 7", {SetSpeed(7)}, {B(0x8000, 880)}, Match::Leading}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(2), Start(2)},
       {{"USB 3 mode 2 level 1", {SetSpeed(1)}, {B(0x8000, 860)}, Match::Leading}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(1), Start(1)},
       {{"USB 3 mode 1 level 0", {SetSpeed(0)}, {B(0x8000, 720)}, Match::Leading}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"USB 3 12-bit level 2", {SetSpeed(2)}, {B(0x8000, 1320)}, Match::Leading}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(0), Start(0)},
       {{"USB 2.0 level 0", {SetSpeed(0)}, {B(0x8000, 10800)}, Match::Leading}},
       Reader::Lists},
      // Doubled at 12 bits, the other levels' 880 too.
      {kUsb2,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(1)},
       {{"USB 2.0 12-bit mode 1 level 3", {SetSpeed(3)}, {B(0x8000, 2400)}, Match::Leading},
        {"USB 2.0 12-bit level 7", {SetSpeed(7)}, {B(0x8000, 1760)}, Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "TriggerAndStill",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {{"into software trigger", {TriggerMode(1)}, Join({Gate(0), {P(20), kFifo, P(30)}})},
        {"5 frames", {Trigger(5)}, Gate(5)},
        {"free running", {Trigger(0xFFFF)}, Gate(0xFFFF)},
        {"back to video", {TriggerMode(0)}, Join({Gate(0xFFFF), {P(20), kFifo, P(30)}})},
        // A still of mode 3: the stream stopped, mode 3 programmed, ...
        {"still of mode 3", {StillResolution(3, 1, 0)}, Join({{kHalt, P(50)}, Head(3, 540)}), Match::Leading}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), Start(0)},
       {// ... the gain again, the FIFO reset, 100 ms and the stream started.
        {"its end", {StillResolution(3, 1, 0)}, Join({kTail, Gain(0), {kFifo, P(100), kResume}}), Match::Within},
        // After the still the live mode again.
        {"back", {Clear(), StillResolution(3, 0, 0)}, Join({{kHalt, P(50)}, Head(0, 540)}), Match::Leading}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), Start(0)},
       {// A refused stream stop changes nothing: the sensor is programmed and the stream started all the same.
        {"a refused write on the way",
         {FailWrites(0x2000, 1), StillResolution(1, 1, 0)},
         {S(0x000A, 0), kFifo, kResume},
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "Open",
     {{kUsb3,
       {SetRegister(0xFEFF, 0x0123), Open()},
       {{"version", {NotNegative(ReadFpgaVersion(0x0123))}, {{'Q', 0xFEFF, 0}, {'Q', 0xFEFF, 0}}}},
       Reader::Lists}}},
});

// Without a window in hardware every request is the whole frame (empty).
const bool kRegions = AddRegions(
    {{kSuite, "Regions", {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}, {kUsb3, 0, {16, 4, 216, 104}, {0, 0, 0, 0}}}}});

}  // namespace u3cmos12000kpa_writes_test
}  // namespace vantrel::test::cases
