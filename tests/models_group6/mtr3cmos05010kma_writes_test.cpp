// MTR3CMOS05010KMA's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + page = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 2448 x 2048 mode, speed 9 (100 %, line
// 534 clocks of 74.25 MHz), 8-bit samples, video mode, unless a case says
// otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos05010kma_writes_test {

constexpr uint16_t kPid = 0x14B2, kPidUsb2 = 0x14B3;
const char kSuite[] = "Mtr3cmos05010kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// Sensor register page:address = `value` through the bridge.
constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row kBulk = {'K', 0, 0};
constexpr Row kHold = Br(0x0234, 1), kRelease = Br(0x0234, 0);
const Rows kFlush = {B(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, B(0xB200, 0)};

// The frame memory of 8-bit w x h frames: F = w x h + 4096 bytes a slot,
// 512,000,000 / F - 1 slots, then the packets: e = (w / 16) & 0x3F, f = w /
// 1024, 0x5A00 = e << 8 | f, 0x5C00 = h x (f + 1 when e, else f).
Rows FrameMemory8(uint32_t w, uint32_t h) {
  const uint32_t f = w * h + 4096, d = 512000000 / f - 1, total = d * f;
  const uint32_t e = (w / 16) & 0x3F, p = w / 1024;
  return {B(0xB600, d),           B(0xB800, f & 0xFFF8),
          B(0xBA00, f >> 16),     B(0xBC00, total & 0xFFFF),
          B(0xBE00, total >> 16), kBulk,
          B(0x5A00, e << 8 | p),  B(0x5C00, h * (e ? p + 1 : p))};
}

// The line length, held.
Rows Line(uint32_t line) { return {kHold, Br(0x02D8, line & 0xFF), Br(0x02D9, (line >> 8) & 0xFF), kRelease, kBulk}; }

// The sensor's crop at (x, y) of w x h: 16 columns more, the rows rounded
// down to eights from h + `margin` (47 full, 27 binned); the board's size,
// its left 2 and its top `top` (68 full, 34 binned).
Rows SensorWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t margin, uint16_t top) {
  const uint32_t cw = w + 16, ch = (h + margin) & 0xFFF8;
  return {Br(0x0304, 0x03),
          Br(0x0320, x & 0xFF),
          Br(0x0321, (x >> 8) & 0x1F),
          Br(0x0322, y & 0xFF),
          Br(0x0323, (y >> 8) & 0x1F),
          Br(0x0324, cw & 0xFF),
          Br(0x0325, (cw >> 8) & 0x1F),
          Br(0x0326, ch & 0xFF),
          Br(0x0327, (ch >> 8) & 0x1F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, 2),
          B(0x0B00, top),
          kBulk};
}
// Skipping, the board alone crops: its left x / 4 + 2, its top y + 34.
Rows BoardWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return {Br(0x0304, 0), Br(0x0305, 0), B(0x0800, w / 4), B(0x0900, h), B(0x0A00, x / 4 + 2), B(0x0B00, y + 34), kBulk};
}

// The mode list: the readout code, the mode's rows, the board's mode.
Rows ModeList(bool reduced, uint8_t code) {
  return {Br(0x023C, code),
          Br(0x02D0, reduced ? 0xD4 : 0xA8),
          Br(0x02D1, reduced ? 0x04 : 0x09),
          Br(0x02D2, reduced ? 0xD4 : 0xA8),
          Br(0x02D3, reduced ? 0x04 : 0x09),
          Br(0x02E2, reduced ? 0x08 : 0x04),
          Br(0x02E3, reduced ? 0x30 : 0x1C),
          Br(0x02E5, reduced ? 0x04 : 0x02),
          Br(0x02E6, reduced ? 0x14 : 0x0C),
          Br(0x043E, reduced ? 0x2B : 0x33),
          Br(0x0721, reduced ? 0x21 : 0x3D),
          Br(0x0746, reduced ? 0x08 : 0x0F),
          B(0x0400, reduced ? 1 : 0),
          B(0x0D00, 0),
          B(0x0E00, 0),
          kBulk};
}

// The fixed programs of the start-up, the second as far as it is known.
// clang-format off
const Rows kPrograms = {
    Br(0x0214, 0xF0), Br(0x0215, 0xD2), Br(0x0216, 0x80), Br(0x0218, 0x18), Br(0x0219, 0x03), Br(0x021B, 0x2A),
    Br(0x041C, 0x80), Br(0x041D, 0x05), Br(0x041E, 0x34), Br(0x041F, 0x01), Br(0x0420, 0x80), Br(0x0421, 0x05),
    Br(0x0422, 0x34), Br(0x0423, 0x01), Br(0x0424, 0x80), Br(0x0425, 0x14), Br(0x0426, 0xB0), Br(0x0427, 0x90),
    kBulk,
    Br(0x0204, 0xA8), Br(0x0205, 0x02), Br(0x0433, 0x50), Br(0x0735, 0x00), Br(0x1B28, 0x00), Br(0x1B29, 0x00),
    Br(0x1C34, 0x0A), kBulk,
    Br(0x02DC, 0x00), Br(0x0400, 0x15), Br(0x0404, 0x02), Br(0x042B, 0x06), Br(0x043C, 0x19), Br(0x043D, 0x00),
    Br(0x0600, 0x00), Br(0x0630, 0x01), Br(0x063C, 0xC0), Br(0x0644, 0x01), Br(0x0702, 0x08), Br(0x07B4, 0x10),
    Br(0x07B5, 0x00), Br(0x0B04, 0x00), kBulk,
};
// clang-format on

// Out of standby, released, the board's timing on and the stream started.
const Rows kRun = {Br(0x0200, 0), Br(0x0210, 0), B(0xEC32, 1), B(0xEE00, 1), kBulk};

// A start-up in video mode: standby, the sample width, the programs, the
// mode list with its whole window, the frame memory (again with the line
// length), the flush, the run list and the flush that ends it.
Rows StartUpRows(Rows mode, Rows window, Rows memory, uint32_t line) {
  return Join<Row>(
      {{Br(0x0200, 1), B(0x0200, 0)}, kPrograms, mode, window, memory, memory, Line(line), kFlush, kRun, kFlush});
}

// One exposure: shutter S and frame V on the sensor, held; then the board's
// exposure T, offset ticks, readout R, loop period Q and shutter.
Rows Exposure(uint32_t s, uint32_t v, uint32_t t, uint32_t offset, uint32_t r, uint32_t q) {
  return {kHold,
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x02D4, v & 0xFF),
          Br(0x02D5, (v >> 8) & 0xFF),
          Br(0x02D6, (v >> 16) & 0xFF),
          kRelease,
          B(0xEC05, t >> 16),
          B(0xEC06, t),
          B(0xEC26, offset),
          B(0xEC24, r >> 16),
          B(0xEC25, r),
          B(0xEC35, q >> 16),
          B(0xEC36, q),
          B(0xEC30, s >> 16),
          B(0xEC31, s),
          kBulk};
}

// Started at the precise rate 62.9 frames a second: the frame 742,500,000 /
// (534 x 629) = 2210 lines; the loop period (10,000,000 / 629 = 15,898) x
// 50 = 794,900 ticks; the full frame's readout 2448 + 120 = 2568 lines,
// trunc(534 x 50 x 2568 / 74.25) = 923,442 ticks.
std::vector<Step> AtPrecise629() { return Join<Step>({Started(), {Option(NX_OPTION_PRECISE_FRAMERATE, 629)}}); }
constexpr uint32_t kReadout = 923442, kLoop = 794900;

// The sensor's trigger switch: standby and held, the trigger code, running,
// released, the board's switch.
Rows SensorTrigger(bool on) {
  return {Br(0x0200, 1), Br(0x0210, 1), Br(0x0600, on ? 0x0A : 0x00), Br(0x0200, 0), Br(0x0210, 0),
          B(0xEC00, on), kBulk};
}

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: the crop 2464 x (2048 + 47 = 2095, 2088 in eights); 101 slots.
      StartUp(kPid, StartUpRows(ModeList(false, 0x03), SensorWindow(0, 0, 2448, 2048, 47, 68), FrameMemory8(2448, 2048),
                                534)),
      // Skipped (the default): the board crops 1216 x 1024; line 300.
      StartUp(kPid, StartUpRows(ModeList(true, 0x0B), BoardWindow(0, 0, 1216, 1024), FrameMemory8(1216, 1024), 300), 1),
      // Binned: the crop 1232 x (1024 + 27 = 1051, 1048), the board's top 34.
      {kPid,
       {Open(), Mode(0), Size(1)},
       {{"start-up",
         {Start(1)},
         StartUpRows(ModeList(true, 0x13), SensorWindow(0, 0, 1216, 1024, 27, 34), FrameMemory8(1216, 1024), 300),
         Match::FromFirst}}}}},
    {kSuite,
     "FailedStartUp",
     {// A failed sample-width write (not kept by the board) ends the
      // start-up there, after the standby alone; a failed
      // closing flush is the start-up's result too.
      {kPid,
       {Open(), Size(0)},
       {{"sample width", {FailWrites(0x0200, 1), Returns(kFailed, Start(0))}, {Br(0x0200, 1)}}}},
      {kPid,
       {Open(), Size(0)},
       {{"closing flush", {FailWrites(0xB200, 5), Returns(kFailed, Start(0))}, kRun, Match::Ending}}}}},
    {kSuite,
     "ExposureAtThePreciseRate",
     {{kPid,
       AtPrecise629(),
       {// 2000 us: offset 3 us, trunc(1997 x 74.25 / 534 + 0.5) = 278 lines,
        // shutter 2210 - 278 = 1932; 1997 x 50 = 99,850 ticks.
        {"2000 us", {ExpoTime(2000)}, Exposure(1932, 2210, 99850, 150, kReadout, kLoop)},
        // 1 s: 139,045 lines stretch the frame to 139,045 + 28 behind the
        // shortest shutter, 28.
        {"1 s", {ExpoTime(1000000)}, Exposure(28, 139073, 49999850, 150, kReadout, kLoop)}}},
      {kPid,
       Join<Step>({AtPrecise629(), {TriggerMode(1)}}),
       {// Trigger mode: offset trunc(534 x 4 / 74.25 + 2.53) = 31 us, above
        // 12 us, so 11: 1 line, 50 ticks, 550 ticks of offset.
        {"12 us triggered", {ExpoTime(12)}, Exposure(2209, 2210, 50, 550, kReadout, kLoop)},
        // 2000 us: trunc(1969 x 74.25 / 534 + 0.5) = 274 lines.
        {"2000 us triggered", {ExpoTime(2000)}, Exposure(2210 - 274, 2210, 98450, 1550, kReadout, kLoop)}}},
      // The USB 2.0 row's reduced mode at 1 %: 2432 x 100 = 243,200, the line
      // 0xFFFE; triggered, the offset trunc(65534 x 8 / 74.25 + 2.53) =
      // 7063 us, 353,150 ticks, of which the board takes the low 16 bits.
      {kPidUsb2,
       {Open(), Size(1), Start(1), Bandwidth(1, 0), TriggerModeStored(1)},
       {{"offset beyond 16 bits", {ExpoTime(10000)}, {B(0xEC26, 353150 & 0xFFFF)}, Match::Last}}}}},
    {kSuite,
     "GainAndSequencer",
     {{kPid,
       Started(),
       {// trunc(log10(50) x 200) = 339 = 0x153; the sequencer's entry one more.
        {"gain 5000 %", {ExpoGain(5000)}, {kHold, Br(0x0714, 0x53), Br(0x0715, 0x01), kRelease, kBulk}},
        {"gain 100 %", {ExpoGain(100)}, {kHold, Br(0x0714, 0x00), Br(0x0715, 0x00), kRelease, kBulk}},
        {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC43, 340), kBulk}},
        // 2000 us less 3 us in ticks: 99,850 = 0x1860A.
        {"sequencer exposure", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x860A), kBulk}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading}}}}},
    {kSuite,
     "LineLengthAndFrameRates",
     {// USB 2.0 at 1 %: 5340 x 100 = 534,000, written as 0xFFFE.
      {kPidUsb2, Started(), {{"1 %", {Bandwidth(1, 0)}, Line(0xFFFE), Match::Within}}},
      {kPid,
       Started(),
       {// 80 %: 534 x 100 / 80 = 667, odd, so 668.
        {"80 %", {Bandwidth(80, 0)}, Line(668), Match::Within},
        {"100 %", {Bandwidth(100, 0)}, Line(534), Match::Within},
        // Video: 742,500,000 / ((2048 + 160) x 534) = 629; the longest frame 1.
        {"video rates", {MaxFrameRate(629), MinFrameRate(1)}, {}},
        // Triggered, the frame's lines as the last exposure left them: 2168
        // until one is written, 10,000,000 / (2168 x 534 / 74.25 + 1) = 641;
        // after it 2448 + 120 = 2568 (its readout 923,442 ticks),
        // 10,000,000 / (2568 x 534 / 74.25 + 1) = 541. The slowest 0.
        {"trigger rates", {TriggerModeStored(1), MaxFrameRate(641), MinFrameRate(0)}, {}},
        {"trigger rate after an exposure",
         {ExpoTime(2000), MaxFrameRate(541)},
         {B(0xEC25, kReadout & 0xFFFF)},
         Match::Last}}},
      // Skipped at 100 %: line 300, the shortest frame 1184 lines:
      // 742,500,000 / (1184 x 300) = 2090.
      {kPid, Started(1), {{"skipped rate", {MaxFrameRate(2090)}, {}}}}}},
    {kSuite,
     "SampleWidthAndRealTime",
     {{kPid,
       Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, Started()}),
       {// 16-bit samples (opened for them): the sample width switched with the
        // frame memory held while the FIFO resets; frames of
        // 2 x 2448 x 2048 + 4096 bytes, 512,000,000 / 10,031,104 - 1 = 50
        // slots; the line 934 at 100 %.
        {"16-bit samples",
         {HighBitDepth(1)},
         {B(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, B(0x0200, 1), B(0xB600, 50)},
         Match::Within},
        {"16-bit line", {HighBitDepth(1)}, Line(934), Match::Within},
        // Real time: no frame slots; off again, the 50 slots.
        {"real time", {Realtime(1)}, {B(0xB600, 0)}, Match::Last},
        {"real time off", {Realtime(0)}, {B(0xB600, 50)}, Match::Last}}}}},
    {kSuite,
     "Windows",
     {// Full: the columns from the right edge, 2448 - 352 = 2096; 256 x 32
      // with (32 + 47) in eights, 72 rows.
      WindowWrites(kPid, 0, {96, 8, 352, 40}, SensorWindow(2096, 8, 256, 32, 47, 68)),
      // Skipped: from the left, the board's left 96 / 4 + 2 = 26, top 42.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, BoardWindow(96, 8, 256, 32)),
      // Binned: from the right, 1216 - 352 = 864; (32 + 27) in eights, 56.
      {kPid,
       {Open(), Mode(0), Size(1), Start(1)},
       {{"window", {WriteRoi(96, 8, 352, 40)}, SensorWindow(864, 8, 256, 32, 27, 34), Match::Within}}}}},
    {kSuite,
     "BinSkipSwitch",
     {{kPid,
       Started(1),
       {{"to binning",
         {Mode(0)},
         Join<Row>({{B(0x0D00, 0), Br(0x023C, 0x13), kBulk}, SensorWindow(0, 0, 1216, 1024, 27, 34)}),
         Match::Leading},
        {"to skipping",
         {Mode(1)},
         Join<Row>({{B(0x0D00, 0), Br(0x023C, 0x0B), kBulk}, BoardWindow(0, 0, 1216, 1024)}),
         Match::Leading}}}}},
    {kSuite,
     "Triggers",
     {{kPid,
       Started(),
       {{"software trigger mode", {TriggerMode(1)}, Join<Row>({SensorTrigger(true), {B(0xEC01, 5)}}), Match::Within},
        {"three frames", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"free running", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"stop and re-arm",
         {Trigger(0)},
         Join<Row>({SensorTrigger(false), {B(0xEC03, 1), {'P', 0, 50}}, SensorTrigger(true), kFlush}),
         Match::Within},
        {"video mode", {TriggerMode(0)}, {B(0xEC29, 0), B(0xEC50, 0)}, Match::Within}}}}},
    {kSuite,
     "Thermometer",
     {// Raw 85: trunc((85 - 51.784) x 160 / 21) = 253 tenths.
      {kPid, Started(), {{"25.3 degC", {SetRegister(0x1294, 85), Temperature(253)}, {Br(0x0796, 1), Br(0x0796, 0)}}}}}},
    {kSuite,
     "StillSwitch",
     {// Into the binned mode from the full frame: the sensor in standby, the
      // mode list and its whole window, the line 300 at 100 %.
      {kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"into the binned mode",
         {StillResolution(1, 1, 0)},
         Join<Row>({{Br(0x0200, 1), {'P', 0, 10}}, ModeList(true, 0x13), SensorWindow(0, 0, 1216, 1024, 27, 34)}),
         Match::Within}}},
      // The binned mode adds four pixels: 2000 us scaled by 1 / 4 to 500,
      // less 3 us, 24,850 ticks.
      {kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"exposure scaled", {StillResolution(1, 1, 0)}, {B(0xEC06, 24850)}, Match::Last}}},
      // Skipping keeps the brightness: 2000 us less 3 us, 99,850 ticks.
      {kPid,
       Started(),
       {{"exposure kept", {StillResolution(1, 1, 0)}, {B(0xEC06, 99850 & 0xFFFF)}, Match::Last},
        {"out of standby",
         {StillResolution(0, 0, 0)},
         Join<Row>({{Br(0x0200, 0), {'P', 0, 10}, Br(0x0210, 0)}, kFlush}),
         Match::FromFirst}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kPid, {Br(0x0200, 1), {'P', 0, 10}})}},
    {kSuite, "Capabilities", {{kPid, {Open()}, {{"caps", {Caps(0x30000043)}, {}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
      {kPid, 1, {0, 0, 0, 0}, {0, 0, 1216, 1024}},
      {kPid, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      // At the far corner the smallest window grows back from the edges.
      {kPid, 0, {2300, 2040, 2440, 2048}, {2192, 2016, 2448, 2048}}}},
});

}  // namespace mtr3cmos05010kma_writes_test
}  // namespace vantrel::test::cases
