// ATR3CMOS08980KMB's and ATR3CMOS08980KPB's writes read from their
// documentation, apart from the models' code. Sensor register page PP
// address AA = v is the bridged board write 0x10PP = AA << 8 | v ('B' rows
// like the board's own), a bulk list ends in 'K'. The USB 3 rows, 8-bit
// samples, low noise off, speed 2 (line 590 clocks of 72 MHz) and the
// simulator's FPGA version 1057 unless a case says otherwise.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08980kmb_writes_test {

constexpr uint16_t kMono = 0x141E, kMonoUsb2 = 0x141F, kColour = 0x141C;
const char kSuite[] = "Atr3cmos08980kmbWrites";
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t pageAddress, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 + (pageAddress >> 8)), ((pageAddress & 0xFF) << 8) | (value & 0xFF));
}
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The flush: 0xB200 = 1, 1 ms, the FIFO reset, 30 ms, 0xB200 = 0, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};
// The software pulse and the arming list (the stored count last, 0 until
// one is set).
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};
Rows Arming(uint16_t count) { return {B(0xEC03, 1), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, count), K()}; }

// The frame memory of w x h at 8 bits: D = w h + 4096, slots 512,000,000 /
// D - 1 in 16 bits; then the packets of w h + 64 bytes: ((P + 64) mod 1024)
// / 16 and (P + 64) / 1024.
Rows Memory(uint16_t slots, uint32_t bytes, uint32_t total, uint16_t tail, uint32_t packets) {
  return {B(0xB600, slots),         B(0xB800, bytes & 0xFFF8),
          B(0xBA00, bytes >> 16),   B(0xBC00, total & 0xFFFF),
          B(0xBE00, total >> 16),   K(),
          B(0x5A00, tail),          B(0x5C00, packets),
          B(0x5E00, packets >> 16), K()};
}
// 2992 x 3000: D = 8,980,096, 56 slots, 56 D = 502,885,376 = 0x1DF96C00;
// 8,976,064 bytes of packets: 44 and 8765.
const Rows kMemoryFull = Memory(56, 8980096, 0x1DF96C00, 44, 8765);

// The full resolution's window at (x, y): 0x0005 = 1, the first row y + 15
// and rows h + 11, the board's crop w / 4, h, (x + 4) / 4 and the row
// start (monochrome 19, 17 with low noise; colour 18 and 16).
Rows FullWindow(uint16_t rowStart, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t first = y + 15u, rows = h + 11u;
  return {S(0x0005, 1),          S(0x0006, first & 0xFF),
          S(0x0007, first >> 8), S(0x0008, rows & 0xFF),
          S(0x0009, rows >> 8),  B(0x0800, w / 4u),
          B(0x0900, h),          B(0x0A00, (x + 4u) / 4u),
          B(0x0B00, rowStart),   K()};
}

// The 15 records of the start: the long readout's gate and switch off, the
// black level 0, 0x019E = 1, 0x0000 = 4, 0x0002 = 0x10, 0x0005 = 1, 0x00AE
// = 1, 0x0113 = 0, 0x004E = 0, 0x00A4 = 1, the sample width (0 at 8 bits).
const Rows kFirstList = {B(0x1F03, 0),    B(0xEC69, 0),    S(0x0040, 0),    S(0x0041, 0),
                         S(0x0042, 0),    S(0x0043, 0),    S(0x019E, 0x01), S(0x0000, 0x04),
                         S(0x0002, 0x10), S(0x0005, 0x01), S(0x00AE, 0x01), S(0x0113, 0x00),
                         S(0x004E, 0x00), S(0x00A4, 0x01), B(0x0200, 0),    K()};
// A mode table: its code in 0x0001, 0x0025 = 2 (4 binned), the rows not
// known, then 0x0501 = 8, 0x0502 = 5, 0x0503 = 0.
Rows ModeTable(uint8_t code, uint8_t second) {
  return {S(0x0001, code), S(0x0025, second), U(), S(0x0501, 8), S(0x0502, 5), S(0x0503, 0), K()};
}

// The exposure's last list: F, P = F - 2,160,000 / L, E = t x 50, W, R =
// (C + 80) x L x 50 / 72, n + 1 and the window's height + 48 (3048).
Rows Exposure(uint32_t f, uint32_t p, uint64_t e, uint32_t w, uint64_t r, uint32_t lines) {
  const auto word = [](uint64_t x, int shift) { return static_cast<uint32_t>((x >> shift) & 0xFFFF); };
  return {B(0x0500, f >> 16),
          B(0x0600, f),
          B(0x1F06, p >> 16),
          B(0x1F07, p),
          B(0xEC05, word(e, 32)),
          B(0xEC06, word(e, 16)),
          B(0xEC10, word(e, 0)),
          B(0xEC30, w >> 16),
          B(0xEC31, w),
          B(0xEC24, word(r, 32)),
          B(0xEC0C, word(r, 16)),
          B(0xEC25, word(r, 0)),
          B(0xEC62, (lines + 1) >> 16),
          B(0xEC63, lines + 1),
          B(0xEC66, 3048),
          K()};
}
// 100 us at L = 590, full resolution: n = (7200 + 295) / 590 = 12, F =
// 3048, D = 3036, S = 1518 (0x5EE); P = 3048 - 3661 = -613 (0xFFFFFD9B); E
// = 5000; R = 3128 x 590 x 50 / 72 = 1,281,611.
constexpr uint32_t kGuard = 0xFFFFFD9Bu;
constexpr uint64_t kReadout = 1281611;
// The shutter list from FPGA version 1055: the frame length, then S.
const Rows kShutter100 = {B(0x1F0A, 0), B(0x1F0B, 3048), S(0x0016, 0xEE), S(0x0017, 0x05), K()};
// W = 590 x 3036 x 50 / 72 = 1,243,916.
const Rows kExposure100 = Exposure(3048, kGuard, 5000, 1243916, kReadout, 12);

// The long readout entered and left.
const Rows kEnterLong = {S(0x0002, 0x11), B(0xEC69, 1), B(0x1F03, 1), K()};
const Rows kLeaveLong = {B(0x1F03, 0), S(0x0002, 0x10), B(0xEC69, 0), S(0x019E, 0x01), K()};

const std::vector<Step> kStarted = {Open(), Size(0), Start(0)};

const bool kAdded = AddCases({
    // The start-up: the first list, the mode and full 8-bit table (code
    // 0x80, the sample width 1 before it), the whole window's memory and
    // rows; the video gate after 10 ms, then the stream. The binned tables
    // are 0x88 (2 x 2) and 0x84 (3 x 3), low noise 0x81.
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({kFirstList,
                    {B(0x0400, 0), B(0x1F02, 1)},
                    ModeTable(0x80, 2),
                    kMemoryFull,
                    FullWindow(19, 2992, 3000, 0, 0)}),
         Match::Within},
        {"video gate",
         {Start(0)},
         Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1)},
       {{"low noise table", {Start(0)}, Join<Row>({{B(0x0400, 0), B(0x1F02, 1)}, ModeTable(0x81, 2)}), Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(1)},
       {{"2 x 2 table", {Start(1)}, Join<Row>({{B(0x0400, 1)}, ModeTable(0x88, 4)}), Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(2)},
       {{"3 x 3 table", {Start(2)}, Join<Row>({{B(0x0400, 2)}, ModeTable(0x84, 4)}), Match::Within}},
       Reader::Lists},
      // The colour board's Bayer order 4 and demosaic 2 after the mode
      // table and its window, before the gate.
      {kColour,
       {Open(), Size(0)},
       {{"colour", {Start(0)}, Join<Row>({{B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2), P(10)}, kFlush}), Match::Within},
        {"colour window",
         {Start(0)},
         Join<Row>({{B(0x5E00, 0), K()}, FullWindow(18, 2992, 3000, 0, 0)}),
         Match::Within}},
       Reader::Lists},
      // In trigger mode the gate closed, the software source stored, one
      // 100 us exposure, the arming list with the stored count (none yet),
      // 50 ms, a flush; the stream last.
      {kMono,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"trigger gate", {Start(0)}, Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5)}}), Match::Within},
        {"arming",
         {Start(0)},
         Join<Row>({{B(0xEC01, 5)}, kShutter100, kExposure100, Arming(0), {P(50)}, kFlush}),
         Match::Within},
        {"stream", {Start(0)}, {B(0xEE00, 1)}, Match::Ending}},
       Reader::Lists},
      // The stop: 0x0002 = 0x10, 0x019E = 1, the board stopped, standby,
      // the cooler, its supply and the fan off.
      {kMono,
       kStarted,
       {{"stop",
         {Stop()},
         {S(0x0002, 0x10), S(0x019E, 0x01), B(0x0100, 0), S(0x0000, 0x01), B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)},
         Match::Leading}},
       Reader::Lists}}},
    // The exposure at L = 590: 100 us as above; 30,000 us gives n =
    // (2,160,000 + 295) / 590 = 3661 lines, past 3045, so F = 3664, S = 3,
    // P = 3, E = 1,500,000, W = 590 x 3 x 50 / 72 = 1229. Below FPGA
    // version 1055 the shutter alone and W = 590 x 1518 x 50 / 72 =
    // 621,958. A single triggered frame: the lines in 0x1F0A/0x1F0B, shutter
    // 3, W = 590 x 150 / 72 = 1229.
    {kSuite,
     "Exposure",
     {{kMono,
       kStarted,
       {{"100 us", {ExpoTime(100)}, Join<Row>({kShutter100, kExposure100})},
        {"longer than the frame",
         {ExpoTime(30000)},
         Join<Row>({{B(0x1F0A, 0), B(0x1F0B, 3664), S(0x0016, 3), S(0x0017, 0), K()},
                    Exposure(3664, 3, 1500000, 1229, kReadout, 3661)})},
        {"before version 1055",
         {FpgaVersion(1054), ExpoTime(100)},
         Join<Row>({{S(0x0016, 0xEE), S(0x0017, 0x05), K()}, Exposure(3048, kGuard, 5000, 621958, kReadout, 12)})}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0), TriggerModeStored(1), BurstCounter(1)},
       {{"single triggered frame",
         {ExpoTime(100)},
         Join<Row>({{B(0x1F0A, 0), B(0x1F0B, 12), S(0x0016, 3), S(0x0017, 0), K()},
                    Exposure(3048, kGuard, 5000, 1229, kReadout, 12)})}},
       Reader::Lists}}},
    // In trigger mode 5,000,000 us enters the long readout and the count
    // of 4 becomes 7; 4,999,999 us leaves it and the count is 4 again. In
    // video mode neither list is sent: the shutter list comes first (n =
    // 360,000,000 / 590 = 610,169 lines, F = 610,172). A count of 3 in the long readout is
    // 5; 0 is refused with nothing written.
    {kSuite,
     "LongExposure",
     {{kMono,
       {Open(), Size(0), Start(0), TriggerModeStored(1), BurstCounter(4)},
       {{"enter", {ExpoTime(5000000)}, Join<Row>({kEnterLong, {B(0xEC0E, 0), B(0xEC03, 7)}}), Match::Leading},
        {"leave",
         {ExpoTime(5000000), Clear(), ExpoTime(4999999)},
         Join<Row>({kLeaveLong, {B(0xEC0E, 0), B(0xEC03, 4)}}),
         Match::Leading},
        {"count in the long readout", {ExpoTime(5000000), Clear(), BurstCounter(3)}, {B(0xEC0E, 0), B(0xEC03, 5)}},
        {"count 0", {Returns(kInvalidArg, BurstCounter(0))}, {}}},
       Reader::Lists},
      {kMono, kStarted, {{"video", {ExpoTime(5000000)}, {B(0x1F0A, 610172 >> 16)}, Match::Leading}}, Reader::Lists}}},
    // Gain 100 is code 0, 1000 is 4095 - 409 = 3686 (0xE66); the black
    // level 10 at 8 bits is 10 x 64 + 32 = 672 (0x2A0); conversion gain is
    // sensor 0x002D.
    {kSuite,
     "SensorSettings",
     {{kMono,
       kStarted,
       {{"gain 100", {ExpoGain(100)}, {S(0x0030, 0), S(0x0031, 0), K()}},
        {"gain 1000", {ExpoGain(1000)}, {S(0x0030, 0x66), S(0x0031, 0x0E), K()}},
        {"black level", {BlackLevel(10)}, {S(0x0040, 0xA0), S(0x0041, 0x02), S(0x0042, 0xA0), S(0x0043, 0x02), K()}},
        {"high gain", {ConversionGain(1)}, {S(0x002D, 1)}},
        {"low gain", {ConversionGain(0)}, {S(0x002D, 0)}}},
       Reader::Lists}}},
    // The speed: the memory of the window, the line, the line mode (1024 at
    // 8 bits). Full resolution over USB 3 at 8 bits: 1180 (low noise 1720),
    // 790, 590; speed 5 as 2. The USB 2.0 row: 14160 at speed 0.
    {kSuite,
     "Speed",
     {{kMono,
       kStarted,
       {{"0", {SetSpeed(0)}, Join<Row>({kMemoryFull, {B(0x0700, 1180), B(0x1A00, 1024)}})},
        {"1", {SetSpeed(1)}, Join<Row>({kMemoryFull, {B(0x0700, 790), B(0x1A00, 1024)}})},
        {"5", {SetSpeed(5)}, Join<Row>({kMemoryFull, {B(0x0700, 590), B(0x1A00, 1024)}})}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1), Start(0)},
       {{"0 low noise", {SetSpeed(0)}, Join<Row>({kMemoryFull, {B(0x0700, 1720), B(0x1A00, 1024)}})}},
       Reader::Lists},
      {kMonoUsb2,
       kStarted,
       {{"USB 2.0, 0", {SetSpeed(0)}, Join<Row>({kMemoryFull, {B(0x0700, 14160), B(0x1A00, 1024)}})}},
       Reader::Lists}}},
    // Low noise at full resolution: its table without the sample width, the
    // row start 17; binned nothing.
    {kSuite,
     "LowNoise",
     {{kMono,
       kStarted,
       {{"full", {Option(NX_OPTION_LOW_NOISE, 1)}, Join<Row>({ModeTable(0x81, 2), {B(0x0B00, 17)}}), Match::Leading}},
       Reader::Lists},
      {kMono, {Open(), Size(1), Start(1)}, {{"binned", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}}, Reader::Lists}}},
    // Windows: {5, 5, 100, 20} grows to 112 x 24 at (0, 0): D = 2688 + 4096
    // = 6784, 512,000,000 / 6784 - 1 = 75,470 slots, more than the 16-bit
    // register holds: 0xFFFF of them (not the 9934 a wrap would give, which
    // would leave most of the memory unused), 0xFFFF x 6784 = 0x1A7FE580;
    // packets 44 and 2. At 3 x 3, {96, 0, 192, 24}: x
    // = 96 and (96 + 4) / 4 = 25 below FPGA version 1281; from it x = 992 -
    // 192 = 800 and 800 / 4 = 200. The colour camera keeps x = 96.
    {kSuite,
     "Windows",
     {{kMono,
       kStarted,
       {{"small",
         {WriteRoi(0, 0, 112, 24)},
         Join<Row>({Memory(0xFFFF, 6784, 0x1A7FE580, 44, 2), FullWindow(19, 112, 24, 0, 0)}),
         Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(2), Start(2)},
       {{"3 x 3",
         {WriteRoi(96, 0, 192, 24)},
         {S(0x0005, 1), S(0x00A5, 0), S(0x0006, 15), S(0x0007, 0), S(0x0008, 49), S(0x0009, 0), S(0x0187, 0),
          B(0x0800, 24), B(0x0900, 24), B(0x0A00, 25), B(0x0B00, 13), K()},
         Match::Within},
        {"3 x 3 from version 1281",
         {FpgaVersion(1281), WriteRoi(96, 0, 192, 24)},
         {S(0x0005, 1), S(0x00A5, 0), S(0x0006, 15), S(0x0007, 0), S(0x0008, 49), S(0x0009, 0), S(0x0187, 0),
          B(0x0800, 24), B(0x0900, 24), B(0x0A00, 200), B(0x0B00, 13), K()},
         Match::Within}},
       Reader::Lists},
      {kColour,
       {Open(), Size(2), Start(2)},
       {{"colour 3 x 3 from version 1281",
         {FpgaVersion(1281), WriteRoi(96, 0, 192, 24)},
         {S(0x0005, 1), S(0x00A5, 0), S(0x0006, 15), S(0x0007, 0), S(0x0008, 49), S(0x0009, 0), S(0x0187, 0),
          B(0x0800, 24), B(0x0900, 24), B(0x0A00, 25), B(0x0B00, 12), K()},
         Match::Within}},
       Reader::Lists}}},
    // Trigger-mode switches between pause on and off: software closes the
    // gate, stores the software source and arms at line 750; external only
    // pauses and flushes; video from the long readout leaves it, exposes 50
    // us and pulses, then opens the gate, mixed trigger and the sequencer
    // off.
    {kSuite,
     "TriggerMode",
     {{kMono,
       kStarted,
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{Z(1), P(10), B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5)}}),
         Match::Leading},
        {"software arming",
         {TriggerMode(1)},
         Join<Row>({{B(0x0700, 750)}, Arming(0), {P(50), B(0x0700, 590)}}),
         Match::Within},
        {"external", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), P(10)}})}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0), TriggerModeStored(1), ExpoTime(5000000)},
       {{"video from the long readout", {TriggerMode(0)}, Join<Row>({{Z(1), P(10)}, kLeaveLong}), Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0), TriggerModeStored(1), ExpoTime(5000000)},
       {{"video gate",
         {TriggerMode(0)},
         Join<Row>({kPulse, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0), B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Within}},
       Reader::Lists}}},
    // The trigger: the cancel flushes and runs the board on; 0 re-arms at
    // line 750 between pause on and off; a count differing from the stored
    // one is written, then the software pulse; with a line source no pulse.
    {kSuite,
     "Trigger",
     {{kMono,
       {Open(), Size(0), Start(0), TriggerModeStored(1)},
       {{"cancel", {Trigger(0xFFFF)}, Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}})},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEC00, 0), B(0x0700, 750), P(1), B(0x0100, 0)},
                    kFlush,
                    {B(0xEC00, 1), B(0x0700, 590), P(1)},
                    kFlush,
                    {Z(0), P(10)}})},
        {"2 frames", {Trigger(2)}, Join<Row>({{B(0xEC0E, 0), B(0xEC03, 2)}, kPulse})}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0), TriggerModeStored(2), TriggerSource(1)},
       {{"line source", {Trigger(3)}, {B(0xEC0E, 0), B(0xEC03, 3)}}},
       Reader::Lists}}},
    // The capability word: the model's bit 0x1 alone; no sequencer (the
    // family's refusal, nothing written).
    {kSuite,
     "Capabilities",
     {{kMono,
       kStarted,
       {{"caps", {Caps(0x1)}, {}},
        {"no sequencer",
         {Returns(kNotImpl, SequencerMode(1)), Returns(kNotImpl, SequencerExpoTime(1, 1000)),
          Returns(kNotImpl, SequencerGain(1, 200))},
         {}}},
       Reader::Lists}}},
    // The cooler's target after one 20 ms wait; the cooler off first, then
    // on (fan, drive, 0x30, on) or off; the fan on, or off with the cooler;
    // the heater's level (350, 250, 150, 0, above 4 as 1) before it is
    // switched on, 0 only switching it off; the temperature read after two
    // zero writes 1 ms apart while the cooler is off.
    {kSuite,
     "Cooling",
     {{kColour,
       kStarted,
       {{"target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"temperature", {Temperature(250)}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1), {'Q', 0x4000, 0}}, Match::Leading},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heater 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}}},
       Reader::Lists}}},
});

}  // namespace atr3cmos08980kmb_writes_test
}  // namespace vantrel::test::cases
