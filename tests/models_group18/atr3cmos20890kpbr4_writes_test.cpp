// ATR3CMOS20890KPB's writes on the fourth board revision, read from its
// documentation apart from the model's code: the 5280 x 3954 colour sensor
// of chip 0x269A behind the board's bridge, every program of the stream one
// bulk list (closed by 'K'), the exposure also in ticks of the I/O unit's
// 50 MHz clock, lines from four speed levels (USB 3 row 0x146D, USB 2.0 row
// 0x146E). A started camera is on the USB 3 row in the 9 x 9 binned readout
// (576 x 438), 8-bit samples, speed 3 (a line of 554 clocks there), 10 ms,
// gain 100 %, video mode, unless a case says otherwise. Its shortest frame
// F is the window's height + 34 lines (twice the height + 40 binned by 2).
#include "support/io_board_1600_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos20890kpbr4_writes_test {

using namespace board1600;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x146D, kUsb2 = 0x146E;
const char kSuite[] = "Atr3cmos20890kpbr4Writes";
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Step AnyTemperature() { return {Op::Temperature, 0, 0, 0, 0, Want::Any}; }
// A temperature step that finds none (E_FAIL, the runner's form of a
// failure).
constexpr Step NoTemperature() { return {Op::Temperature, 0, 0, 0, 0, Want::Equal, int64_t{1} << 32 | 0x80004005u}; }

std::vector<Step> StartedAt(int64_t res, std::initializer_list<Step> more = {}) {
  return Join<Step>({{Open(), Size(res), Start(res)}, more});
}

// One exposure list: sensor shutter S (two bytes), frame V, the ticks T
// (t x 50) in three words, P = line x S, Q = F x line in three words, the
// lines E + 1 and F.
Rows Exposure(uint32_t line, uint32_t f, uint32_t s, uint32_t v, uint64_t t, uint32_t e) {
  const uint32_t p = line * s;
  const uint64_t q = uint64_t{f} * line;
  return {S(0x0207, s & 0xFF),
          S(0x0208, s >> 8 & 0xFF),
          B(0x0500, v >> 16),
          B(0x0600, v & 0xFFFF),
          B(0xEC05, static_cast<uint32_t>(t >> 32 & 0xFFFF)),
          B(0xEC06, static_cast<uint32_t>(t >> 16 & 0xFFFF)),
          B(0xEC10, static_cast<uint32_t>(t & 0xFFFF)),
          B(0xEC30, p >> 16),
          B(0xEC31, p & 0xFFFF),
          B(0xEC24, static_cast<uint32_t>(q >> 32 & 0xFFFF)),
          B(0xEC0C, static_cast<uint32_t>(q >> 16 & 0xFFFF)),
          B(0xEC25, static_cast<uint32_t>(q & 0xFFFF)),
          B(0xEC62, (e + 1) >> 16),
          B(0xEC63, (e + 1) & 0xFFFF),
          B(0xEC66, f),
          K()};
}
// 10 ms at line 554, F = 472: T = 500,000, E = (500,000 + 277) / 554 =
// 903, not below 470: V = 905, S = 2.
const Rows kExposure10ms = Exposure(554, 472, 2, 905, 500000, 903);

// code = trunc(4095.0 - 409500.0 / g) in both pairs.
Rows Gain(uint16_t code) {
  return {S(0x0275, code & 0xFF), S(0x0276, code >> 8 & 0x0F), S(0x0277, code & 0xFF), S(0x0278, code >> 8 & 0x0F),
          K()};
}

// The frame memory of 576 x 438 at 8 bits: B = 252,288 + 4096 = 256,384,
// N = 512,000,000 / B - 1 = 1996; r = (576 >> 4) & 0x3F = 36, q = 0:
// 0x5A00 = 36 x 256, 0x5C00 = 438 x (q + 1) = 438.
const Rows kMemory576 = Memory(256384, 36 << 8, 438);

// The window's records: sensor start row Y and rows R (12 bits each), the
// board's crop w / 4, h, (x + O) / 4 and M.
Rows Window(uint16_t y, uint16_t r, uint16_t w, uint16_t h, uint16_t column, uint16_t m) {
  return {S(0x020E, y & 0xFF),
          S(0x020F, y >> 8 & 0x0F),
          S(0x0210, r & 0xFF),
          S(0x0211, r >> 8 & 0x0F),
          B(0x0800, w >> 2),
          B(0x0900, h),
          B(0x0A00, column),
          B(0x0B00, m),
          K()};
}

// The sensor's start list B.
const Rows kListB = {S(0x024A, 0x00), S(0x024B, 0x00), S(0x0209, 0x08), S(0x0202, 0xA1), S(0x0212, 0x00),
                     S(0x028E, 0x12), S(0x0293, 0x70), S(0x02A2, 0x00), S(0x0458, 0x12), K()};
// clang-format off
// The all-pixel readout list (resolutions 0 to 2), 55 rows, then the
// board's readout index.
Rows AllPixelList(uint16_t res) {
  return {
      S(0x0201, 0x01), S(0x0234, 0xF9), S(0x023B, 0x10), S(0x023C, 0x03), S(0x0256, 0x00), S(0x0257, 0x00),
      S(0x0258, 0x00), S(0x025A, 0x42), S(0x0260, 0x0A), S(0x0262, 0x00), S(0x0263, 0x04), S(0x0266, 0x02),
      S(0x02A4, 0x04), S(0x02A6, 0x08), S(0x02AC, 0x0F), S(0x02EF, 0x72), S(0x02F0, 0x0B), S(0x02F1, 0x0B),
      S(0x02F3, 0x44), S(0x033D, 0x74), S(0x03C2, 0x10), S(0x03C6, 0x10), S(0x03C8, 0x3F), S(0x03CA, 0x3F),
      S(0x03CE, 0x0A), S(0x03D2, 0x59), S(0x03D6, 0x11), S(0x03DA, 0x35), S(0x03DE, 0x84), S(0x03DF, 0x01),
      S(0x03F4, 0x5C), S(0x03F8, 0xBB), S(0x0435, 0x5D), S(0x0439, 0xBC), S(0x0470, 0x3F), S(0x0472, 0x1E),
      S(0x0476, 0x0E), S(0x0478, 0x5F), S(0x047A, 0x05), S(0x047E, 0x1E), S(0x0482, 0x0E), S(0x0484, 0xBF),
      S(0x0486, 0x31), S(0x04A0, 0x01), S(0x04A1, 0x0F), S(0x04A2, 0xFF), S(0x04A3, 0x07), S(0x04A9, 0x05),
      S(0x04AB, 0x11), S(0x0500, 0x00), S(0x0502, 0x00), S(0x050A, 0x00), S(0x050B, 0x00), S(0x050C, 0x00),
      S(0x050D, 0x00), B(0x0400, res), K()};
}
// The binned list (resolutions 3 and 4; 0x201 = 0x0F at 4), which on this
// board also carries 0x23B = 0x00 after 0x234 and 0x266 = 0x00 after 0x263:
// 53 rows, then the readout index.
Rows BinnedList(uint16_t res) {
  return {
      S(0x0201, res == 4 ? 0x0F : 0x0B), S(0x0234, 0xF3), S(0x023B, 0x00), S(0x023C, 0x00), S(0x0256, 0x05),
      S(0x0257, 0x01), S(0x0258, 0x15), S(0x025A, 0x12), S(0x0260, 0x04), S(0x0262, 0x00), S(0x0263, 0x00),
      S(0x0266, 0x00), S(0x02AC, 0x0F), S(0x02EF, 0x73), S(0x02F0, 0x09), S(0x02F1, 0x09), S(0x02F3, 0x44),
      S(0x033D, 0x74), S(0x03C2, 0x10), S(0x03C6, 0x10), S(0x03C8, 0x3F), S(0x03CA, 0x1E), S(0x03CE, 0x19),
      S(0x03D2, 0x55), S(0x03D6, 0x1E), S(0x03DA, 0x19), S(0x03DE, 0x81), S(0x03DF, 0x01), S(0x03F4, 0x63),
      S(0x03F8, 0xC2), S(0x0435, 0x64), S(0x0439, 0xC3), S(0x0470, 0x3F), S(0x0472, 0x34), S(0x0476, 0x0A),
      S(0x0478, 0x69), S(0x047A, 0x10), S(0x047E, 0x11), S(0x0482, 0x4E), S(0x0484, 0xC9), S(0x0486, 0x3B),
      S(0x04A0, 0x01), S(0x04A1, 0x0E), S(0x04A2, 0xFF), S(0x04A3, 0x07), S(0x04A9, 0x0C), S(0x04AB, 0x11),
      S(0x0500, 0x00), S(0x0502, 0x00), S(0x050A, 0x00), S(0x050B, 0x00), S(0x050C, 0x00), S(0x050D, 0x00),
      B(0x0400, res), K()};
}
// clang-format on
// The conversion-gain lists, high and low.
const Rows kCgHigh = {S(0x03DE, 0xDA), S(0x03DF, 0x00), S(0x0500, 0x4D),
                      S(0x0502, 0xAD), S(0x050A, 0x86), S(0x050B, 0x10),
                      S(0x050C, 0x0E), S(0x050D, 0x11), K()};
const Rows kCgLow = {S(0x03DE, 0x84), S(0x03DF, 0x01), S(0x0500, 0x00),
                     S(0x0502, 0x00), S(0x050A, 0x00), S(0x050B, 0x00),
                     S(0x050C, 0x00), S(0x050D, 0x00), K()};
// The on-board colour processor on (the "isp" option), gamma on, Bayer
// phase 4, demosaic 1.
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)};

// Out of trigger mode: the long readout off, sensor 0x202 = 0xA1 and 0x200
// = 4 as one list, the flush, the gate free, the I/O trigger off.
const Rows kTriggerOff =
    Join<Row>({{B(0x1F03, 0), S(0x0202, 0xA1), S(0x0200, 0x04), K()}, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
// Into it: the gate closed, the flush, the I/O trigger on.
const Rows kTriggerOn = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});
// The software pulse as three records.
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};
// A count n in the normal way: the table (long readout off, 0xA1, 4, 1 ms),
// the flush, 10 ms, the count in 0xEC03, the pulse for software triggers.
Rows Count(uint16_t n) {
  return Join<Row>({{B(0x1F03, 0), S(0x0202, 0xA1), S(0x0200, 0x04), P(1)}, kFlush, {P(10), B(0xEC03, n)}, kPulse});
}

const bool kAdded = AddCases({
    // Sensor list B; the sample width; the readout list with its index, the
    // whole window (binned by 9: Y = 51, R = 438 + 2 = 440, column (0 +
    // 12) / 4 = 3, M = 9); the speed (frame memory, line 554) with the
    // exposure; the exposure and gain again; no conversion gain binned; the
    // sensor streaming; the colour processor. The frame gate waits for the
    // start step.
    {kSuite,
     "StartUp",
     {{kUsb3,
       {Open(), Size(4)},
       {{"binned by 9",
         {Start(4)},
         Join<Row>({kListB,
                    {B(0x0200, 0)},
                    BinnedList(4),
                    Window(51, 440, 576, 438, 3, 9),
                    kMemory576,
                    {B(0x0700, 554)},
                    kExposure10ms,
                    kExposure10ms,
                    Gain(0),
                    {S(0x0200, 0x04)},
                    kIsp}),
         Match::FromFirst}}},
      // Binned by 2 at 12 bits with the high conversion gain: the sample
      // width 1, the all-pixel list, the window (Y = 51, R = 2 x 1976 + 4 =
      // 3956 = 0xF74, column 36 / 4 = 9, M = 11), and the high list before
      // the sensor streams. Frame memory: P = 2 x 2640 x 1976 = 10,433,280,
      // B = 10,437,376, N = 48; r = (2640 >> 3) & 0x3F = 10, q = 5: 0x5A00 =
      // 0x0A05, 6 x 1976 = 11,856 packets; line 680 x 2 = 1360.
      {kUsb3,
       {Open(), Size(2), Option(NX_OPTION_PIXEL_FORMAT, k12), Option(NX_OPTION_CG, 1)},
       {{"binned by 2",
         {Start(2)},
         Join<Row>({{B(0x0200, 1)},
                    AllPixelList(2),
                    Window(51, 3956, 2640, 1976, 9, 11),
                    Memory(10437376, 0x0A05, 11856),
                    {B(0x0700, 1360)}}),
         Match::Within},
        {"high gain", {Stop(), Start(2)}, Join<Row>({kCgHigh, {S(0x0200, 0x04)}, kIsp}), Match::Ending}}},
      // The start step: the gate free in video mode; in a trigger mode the
      // gate closed, the flush and the I/O trigger on, as a switch into the
      // mode leaves them; then 0xEE00 = 1. The stop closes the gate, 10 ms.
      {kUsb3,
       StartedAt(4),
       {{"video", {StartStep()}, {B(0x0100, 0xFFFF), B(0xEE00, 1)}},
        {"trigger mode", {TriggerModeStored(1), StartStep()}, Join<Row>({kTriggerOn, {B(0xEE00, 1)}})},
        {"stop", {Stop()}, {B(0x0100, 0), P(10)}}}}}},
    // Ticks T = t x 50; lines E = (t x 50 + L / 2) / L, at least 2; below
    // F - 2 lines the shutter is F - E and the frame F, else the frame E + 2
    // and the shutter 2. Line 554, F = 438 + 34 = 472; Q = 472 x 554 =
    // 261,488.
    {kSuite,
     "Exposure",
     {{kUsb3,
       StartedAt(4),
       {// 1000 us: T = 50,000, E = 50,277 / 554 = 90, S = 382.
        {"1 ms", {ExpoTime(1000)}, Exposure(554, 472, 382, 472, 50000, 90)},
        // 1 s: T = 50,000,000 = 0x2FA_F080, E = 90,253, V = 90,255.
        {"1 s", {ExpoTime(1000000)}, Exposure(554, 472, 2, 90255, 50000000, 90253)},
        // The threshold F - 2 = 470: 5200 us gives 260,277 / 554 = 469
        // lines (S = 3), 5210 us 470 lines (V = F, S = 2), 5220 us 471
        // lines (V = 473).
        {"469 lines", {ExpoTime(5200)}, Exposure(554, 472, 3, 472, 260000, 469)},
        {"470 lines", {ExpoTime(5210)}, Exposure(554, 472, 2, 472, 260500, 470)},
        {"471 lines", {ExpoTime(5220)}, Exposure(554, 472, 2, 473, 261000, 471)},
        // 0 us: two lines, S = 470.
        {"0 us", {ExpoTime(0)}, Exposure(554, 472, 470, 472, 0, 2)},
        // 3600 s: T = 180,000,000,000 = 0x29_E8D6_0800; E =
        // (180,000,000,000 + 277) / 554 = 324,909,747, V = 324,909,749.
        {"3600 s", {ExpoTime(3600000000)}, Exposure(554, 472, 2, 324909749, 180000000000ull, 324909747)}}},
      // Binned by 2 in a window of 256 x 100 (F = 2 x 100 + 40 = 240) at
      // line 680: 1000 us gives 50,340 / 680 = 74 lines, S = 166.
      {kUsb3,
       StartedAt(2, {WriteRoi(0, 0, 256, 100)}),
       {{"binned by 2", {ExpoTime(1000)}, Exposure(680, 240, 166, 240, 50000, 74)}}}}},
    // 100 % is code 0; 300 %: 4095 - 1365 = 2730 = 0xAAA; 2000 %:
    // trunc(4095 - 204.75) = 3890 = 0xF32, one below the integer form.
    {kSuite,
     "Gain",
     {{kUsb3,
       StartedAt(4),
       {{"100 %", {ExpoGain(100)}, Gain(0)},
        {"300 %", {ExpoGain(300)}, Gain(2730)},
        {"2000 %", {ExpoGain(2000)}, Gain(3890)}}}}},
    // The line by connection, speed and resolution, doubled for 12-bit
    // samples on both connections; the frame memory first.
    {kSuite, "LineLengths",
     Join<Camera>(
         {LineTimes({{kUsb3, 4, k8, 0, 1092},
                     {kUsb3, 4, k8, 1, 878},
                     {kUsb3, 3, k8, 2, 736},
                     {kUsb3, 2, k8, 1, 888},
                     {kUsb3, 2, k12, 0, 2076},
                     {kUsb3, 3, k12, 3, 1108},
                     {kUsb2, 4, k8, 0, 1612},
                     {kUsb2, 4, k12, 3, 1612},
                     {kUsb2, 3, k8, 1, 4604},
                     {kUsb2, 2, k8, 2, 4946},
                     {kUsb2, 3, k12, 0, 11040}},
                    ModelSpeed),
          {{kUsb3, StartedAt(4), {{"memory first", {SetSpeed(3)}, Join<Row>({kMemory576, {B(0x0700, 554)}})}}}}})},
    // The still switch to the full readout: the gate closed, the sensor in
    // standby (0x1000 = 1), the all-pixel list, the whole window (Y = 51,
    // R = 3954 + 4 = 3958 = 0xF76, column 72 / 4 = 18, M = 23), the speed:
    // the frame memory of 5280 x 3954 (B = 20,881,216, N = 23: 0xB800 =
    // 0x9F40, 0xBA00 = 0x013E, 0xBC00 = 0x4EC0, 0xBE00 = 0x1CA0; r = 330 &
    // 0x3F = 10, q = 5, 6 x 3954 = 23,724 packets), line 736 and the
    // exposure (10 ms: 500,368 / 736 = 679 lines, F = 3988, S = 3309);
    // exposure and gain, gain again, the low conversion gain, then the
    // sensor on, 10 ms, the gate free.
    {kSuite,
     "StillSwitch",
     {{kUsb3,
       StartedAt(4, {Option(NX_OPTION_CG, 0)}),
       {{"full still",
         {StillResolution(0, 1, 0)},
         Join<Row>({{B(0x0100, 0), S(0x0000, 1)},
                    AllPixelList(0),
                    Window(51, 3958, 5280, 3954, 18, 23),
                    {B(0xB600, 23), B(0xB800, 0x9F40), B(0xBA00, 0x013E), B(0xBC00, 0x4EC0), B(0xBE00, 0x1CA0), K(),
                     B(0x5A00, 0x0A05), B(0x5C00, 23724), B(0x0700, 736)},
                    Exposure(736, 3988, 3309, 3988, 500000, 679),
                    Exposure(736, 3988, 3309, 3988, 500000, 679),
                    Gain(0),
                    Gain(0),
                    kCgLow,
                    {S(0x0000, 4), P(10), B(0x0100, 0xFFFF)}})}}}}},
    // Windows {left, top, right, bottom}: Y, R, O and M by resolution, then
    // the frame memory of the window and the line again.
    {kSuite,
     "Window",
     {// Binned by 9, 256 x 32 at 16, 8: Y = 9 x 8 + 51 = 123, R = 34,
      // column (16 + 12) / 4 = 7; B = 8192 + 4096 = 12,288, N = 41,665;
      // r = 16, q = 0: 0x5A00 = 0x1000, 32 packets.
      WindowWrites(kUsb3, 4, {16, 8, 272, 40},
                   Join<Row>({Window(123, 34, 256, 32, 7, 9), Memory(12288, 0x1000, 32), {B(0x0700, 554)}})),
      // Binned by 3, 256 x 32 at 32, 12: Y = 3 x 12 + 51 = 87, R = 34,
      // column (32 + 28) / 4 = 15, M = 9.
      WindowWrites(kUsb3, 3, {32, 12, 288, 44}, Window(87, 34, 256, 32, 15, 9)),
      // Binned by 2, 256 x 100 at 16, 10: Y = 2 x 10 + 51 = 71, R = 2 x
      // 100 + 4 = 204, column (16 + 36) / 4 = 13, M = 11.
      WindowWrites(kUsb3, 2, {16, 10, 272, 110}, Window(71, 204, 256, 100, 13, 11)),
      // 12-bit samples: B = 16,384 + 4096 = 20,480, N = 24,999; r = (256
      // >> 3) & 0x3F = 32, q = 0.
      WindowWrites(kUsb3, 4, {16, 8, 272, 40},
                   Join<Row>({Window(123, 34, 256, 32, 7, 9), Memory(20480, 0x2000, 32), {B(0x0700, 1108)}}), k12)}},
    // The sample width: the FIFO held, 1 ms, the reset, 1 ms, 0x0200 from
    // the pixel format, the speed (memory of 576 x 438 at 12 bits: B =
    // 508,672, N = 1005; r = 72 & 0x3F = 8, q = 1, 2 x 438 packets; line
    // 1108) with the exposure (10 ms: 500,554 / 1108 = 451 lines, S = 21),
    // the FIFO released.
    {kSuite,
     "BitDepth",
     {{kUsb3,
       {Open(), Size(4), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(4)},
       {{"12 bits",
         {HighBitDepth(0)},
         Join<Row>({{B(0xB200, 1), P(1), R(), P(1), B(0x0200, 1)},
                    Memory(508672, 0x0801, 876),
                    {B(0x0700, 1108)},
                    Exposure(1108, 472, 21, 472, 500000, 451),
                    {B(0xB200, 0)}}),
         Match::Within}}}}},
    // The trigger-mode switch pauses the stream (10 ms), switches, flushes
    // and resumes (10 ms): software trigger takes the I/O trigger and the
    // software source (0xEC01 = 5); video leaves it, clears 0xEC29 and the
    // sequencer 0xEC50 and sends exposure and gain again; this board's
    // other modes switch nothing.
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       StartedAt(4),
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, kTriggerOn, {B(0xEC01, 5)}, kFlush, {Z(0), P(10)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)},
                    kTriggerOff,
                    {B(0xEC29, 0), B(0xEC50, 0)},
                    kExposure10ms,
                    Gain(0),
                    kFlush,
                    {Z(0), P(10)}})},
        {"external", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), P(10)}})}}}}},
    // Triggers in software-trigger mode. 0xFFFF leaves the trigger; 0
    // re-arms with the stream paused; a count up to 5 s goes the normal
    // way; a single frame past 5 s takes the sensor's long readout (0x202
    // = 0xA5, the count of one, the software pulse, 0x200 = 6).
    {kSuite,
     "Trigger",
     {{kUsb3,
       StartedAt(4, {TriggerMode(1)}),
       {{"free", {Trigger(0xFFFF)}, kTriggerOff},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)}, kTriggerOff, {P(1)}, kTriggerOn, {P(1)}, kFlush, {Z(0), P(10)}})},
        {"three", {Trigger(3)}, Count(3)},
        {"the count through the I/O part", {BurstCounter(2)}, {B(0xEC03, 2)}},
        {"no count", {Returns(kInvalidArg, BurstCounter(0))}, {}}}},
      {kUsb3,
       StartedAt(4, {TriggerMode(1), ExportExpoTime(6000000)}),
       {{"long frame",
         {Trigger(1)},
         Join<Row>({{S(0x0202, 0xA1), S(0x0200, 0x04), P(10), S(0x0202, 0xA5), B(0x1F03, 1), P(1)},
                    kFlush,
                    {B(0xEC03, 1), P(10), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), P(1), S(0x0200, 0x06), P(10),
                     B(0x1F03, 1)}})},
        // Five frames of 6 s are counted the normal way.
        {"five long frames", {Trigger(5)}, Count(5)}}}}},
    // The conversion gain's list at resolutions 0 to 2; none binned by 3
    // or 9, where the call does nothing and succeeds.
    {kSuite,
     "ConversionGain",
     {{kUsb3, StartedAt(2), {{"high", {ConversionGain(1)}, kCgHigh}, {"low", {ConversionGain(0)}, kCgLow}}},
      {kUsb3, StartedAt(3), {{"binned by 3", {ConversionGain(1)}, {}}}}}},
    // Cooling on board registers 0x4000 to 0x4E00: the TEC's power 0x4200
    // with the power switch, its set-up 0x4900, 0x4400, 0x4800 = 0x30, off
    // 0x4500; the target 0x4300 after 20 ms; the temperature 0x4000, woken
    // by two writes while the TEC is unpowered, none at -273.0 C or below. A
    // failing set-up write of the TEC is its result and leaves it
    // unpowered.
    {kSuite,
     "Cooling",
     {{kUsb3,
       StartedAt(4),
       {{"target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"TEC on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"temperature while powered", {SetRegister(0x4000, 0xFF38), Temperature(-200)}, {}},
        {"-272.9 C", {SetRegister(0x4000, 0xF557), Temperature(-2729)}, {}},
        {"-273.0 C", {SetRegister(0x4000, 0xF556), NoTemperature()}, {}},
        {"TEC off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"temperature woken", {AnyTemperature()}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}},
        {"set-up fails", {FailWrites(0x4400, 1), Returns(kFailed, Tec(1))}, {B(0x4200, 0)}, Match::Last},
        {"left unpowered", {AnyTemperature()}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}}}}}},
    // The heater: 0 switches it off; levels 1 to 4 write 350, 250, 150 and
    // 0 to 0x4E00 (any other level 350), then switch it on.
    {kSuite,
     "Heat",
     {{kUsb3,
       StartedAt(4),
       {{"off", {Heat(0)}, {B(0x4D00, 0)}},
        {"1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
        {"4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}}}}}},
    // Real time lets frames through (0xB600 = 0) and keeps the memory's
    // slots out of the frame memory's records; off restores the slots.
    // Capabilities: 1 and 0x20000 from the board's version byte 56.
    {kSuite,
     "Memory",
     {{kUsb3,
       StartedAt(4),
       {{"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"slots held back", {SetSpeed(3)}, {B(0xB600, 0)}, Match::Leading},
        {"off", {Realtime(0)}, {B(0xB600, 1996)}},
        {"capabilities", {Caps(0x20001)}, {}}}}}},
});

// Rectangles in columns of 16 and rows of 4, at least 256 x 32, grown to
// the right (or down) where there is room, else to the left (or up); all
// zeros the whole frame of the resolution.
const bool kRegions = AddRegions({
    {kSuite,
     "Rectangle",
     {{kUsb3, 4, {0, 0, 0, 0}, {0, 0, 576, 438}},
      {kUsb3, 0, {0, 0, 100, 40}, {0, 0, 256, 40}},
      {kUsb3, 0, {5200, 0, 5280, 40}, {5024, 0, 5280, 40}},
      {kUsb3, 0, {8, 11, 300, 50}, {0, 8, 304, 52}},
      {kUsb3, 0, {0, 3920, 256, 3940}, {0, 3908, 256, 3940}}}},
});

}  // namespace atr3cmos20890kpbr4_writes_test
}  // namespace vantrel::test::cases
