// The writes of the four cooled cameras of the 6224 x 4168 sensor (chip
// 0x1291), read from their documentation apart from the models' code. The
// first board ("A": KMB, KPB) writes one request at a time and sends pair
// lists ('L', request 0xDA); the later board ("B": KMB, KPB revised) sends
// record lists ('K', request 0x22). A sensor register A = V is board
// register 0x1000 + (A >> 8) with (A & 0xFF) << 8 | V. 'R' a FIFO reset,
// 'P' a pause, 'U' rows not compared. Cameras of the plain row, RAW8, low
// noise on (the rows' default), speed 9 (line length = the base).
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos25940_writes_test {

constexpr uint16_t kMonoA = 0x12BF, kMonoAUsb2 = 0x12C0;  // first board, monochrome
constexpr uint16_t kColourA = 0x12B7;                     // first board, colour
constexpr uint16_t kMonoB = 0x1428, kMonoBUsb2 = 0x1429;  // later board, monochrome
constexpr uint16_t kColourB = 0x13DA;                     // later board, colour
const char kSuite[] = "Cooled6224Writes";

constexpr Row B(uint16_t reg, uint16_t value) { return {'B', reg, value}; }
// Sensor register `a` = `v` through the bridge.
constexpr Row S(uint16_t a, uint8_t v) {
  return {'B', static_cast<uint16_t>(0x1000 + (a >> 8)), static_cast<uint16_t>((a & 0xFF) << 8 | v)};
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kPairs = {'L', 0, 0};
constexpr Row kRecords = {'K', 0, 0};
constexpr Row kReset = {'R', 0, 0};
constexpr Row kSkip = {'U', 0, 0};
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t kRaw16 = NX_PIXELFORMAT_RAW16;

// The board registers of each board: acquisition count, frame length
// high/low, frame time less 300 ms (3 words), crop, the list end.
struct Map {
  uint16_t count, frameHigh, frameLow, time[3], crop[4];
  Row end;
};
constexpr Map kA = {0x0A00, 0x4000, 0x5000, {0x4400, 0x4500, 0x4600}, {0xA200, 0xA400, 0xA600, 0xA800}, kPairs};
constexpr Map kB = {0x0100, 0x0500, 0x0600, {0x1F05, 0x1F06, 0x1F07}, {0x0800, 0x0900, 0x0A00, 0x0B00}, kRecords};

// The exposure list: shutter S at sensor 0x0018/0x0019 (15 bits), frame F,
// M = L x F - 21,600,000 as 48 bits.
Rows Exposure(const Map& m, uint32_t s, uint32_t f, int64_t time) {
  const auto t = static_cast<uint64_t>(time) & 0xFFFFFFFFFFFFull;
  return {S(0x0018, s & 0xFF),
          S(0x0019, (s >> 8) & 0x7F),
          B(m.frameHigh, static_cast<uint16_t>(f >> 16)),
          B(m.frameLow, static_cast<uint16_t>(f & 0xFFFF)),
          B(m.time[0], static_cast<uint16_t>(t >> 32)),
          B(m.time[1], static_cast<uint16_t>(t >> 16)),
          B(m.time[2], static_cast<uint16_t>(t)),
          m.end};
}

// The gain list: code 4095 - 409500 / g in 0x0030/0x0031 and
// 0x0032/0x0033, the range 0x002F and the readout setting 0x004F.
Rows Gain(const Map& m, uint16_t code, uint8_t range, uint8_t readout) {
  return {S(0x0030, code & 0xFF),
          S(0x0031, (code >> 8) & 0x0F),
          S(0x0032, code & 0xFF),
          S(0x0033, (code >> 8) & 0x0F),
          S(0x002F, range),
          S(0x004F, readout),
          m.end};
}

// The known rows of the full-resolution readout tables of 8 bits, rows 0
// to 11 (row 0 the readout mode, row 5 0x002A), row 28 (0x02D3), row 107
// (0x0677) and rows 111 to 124; the rows between are not compared.
Rows Table8(uint8_t mode, uint8_t row5, uint8_t row28) {
  return {S(0x0001, mode), S(0x0002, 0x54),  S(0x000E, 0x18), S(0x0027, 0x06), S(0x0028, 0x00), S(0x002A, row5),
          S(0x0054, 0xBD), S(0x0055, 0x00),  S(0x005A, 0x96), S(0x005B, 0x00), S(0x005C, 0xC7), S(0x005D, 0x00),
          kSkip,           S(0x02D3, row28), kSkip,           S(0x0677, 0x11), kSkip,           S(0x0A2F, 0x95),
          S(0x0A30, 0x00), S(0x0A31, 0x95),  S(0x0A32, 0x00), S(0x0A36, 0x95), S(0x0A37, 0x00), S(0x0A66, 0x00),
          S(0x0A75, 0x00), S(0x0A76, 0x00),  S(0x0A77, 0x00), S(0x0A78, 0x00), S(0x0A79, 0x00), S(0x0A7A, 0x00),
          S(0x0A7B, 0x00)};
}
// The high-bit-depth tables: their mode, 0x0002 = 0x80, 0x02D3, 0x0677
// (0x33 with low noise) and 0x0A2F to 0x0A37 (low noise keeps the 8-bit
// values).
Rows TableHigh(bool lowNoise) {
  const uint8_t lo = lowNoise ? 0x95 : 0x8F, hi = lowNoise ? 0x00 : 0x01;
  return {S(0x0001, lowNoise ? 1 : 0),
          S(0x0002, 0x80),
          kSkip,
          S(0x02D3, lowNoise ? 1 : 0),
          kSkip,
          S(0x0677, lowNoise ? 0x33 : 0x11),
          kSkip,
          S(0x0A2F, lo),
          S(0x0A30, hi),
          S(0x0A31, lo),
          S(0x0A32, hi),
          S(0x0A36, lo),
          S(0x0A37, hi)};
}

// The start-up's sensor rows in the order both boards send them.
const Rows kStartSensor = {S(0x0042, 0),    S(0x0043, 0),    S(0x0044, 0),    S(0x0045, 0),    S(0x01EE, 0x01),
                           S(0x0000, 0x04), S(0x0003, 0x10), S(0x0007, 0x01), S(0x0051, 0x08), S(0x0113, 0x00)};

// The first board's window, 6224 x 4168 at 0, 0: packets of 8-bit rows
// (6224 >> 10 = 6, (6224 >> 4) & 0x3F = 5; 7 a row x 4168 = 29176), then
// start row 25, rows 4168 + 40 = 0x1070, width / 4 = 1556, horizontal
// (0 + 24) >> 2 = 6, mode word 0x2B with low noise.
const Rows kWindowFullA = {B(0x5A00, 0x0506), B(0x5C00, 29176), B(0x5E00, 0),    S(0x0008, 25),
                           S(0x0009, 0),      S(0x000A, 0x70),  S(0x000B, 0x10), B(0xA200, 1556),
                           B(0xA400, 4168),   B(0xA600, 6),     B(0xA800, 0x2B)};
// The later board's frame memory for 6224 x 4168 at 8 bits: bytes
// 25,945,728 (0x18BE680), 18 slots, 18 x bytes = 467,023,104 (0x1BD63500),
// packets 25,333, rest 44.
const Rows kDdrFull = {B(0xB600, 18), B(0xB800, 0xE680), B(0xBA00, 0x18B), B(0xBC00, 0x3500), B(0xBE00, 0x1BD6),
                       B(0x5A00, 44), B(0x5C00, 25333),  B(0x5E00, 0),     kRecords};
// Its window at full resolution: the sensor crops the columns (x >> 4,
// w + 40 = 6264 = 0x1878), the board takes 6 and the mode word.
const Rows kWindowFullB = {S(0x00A7, 0x01), S(0x01D8, 0x04), S(0x0008, 25), S(0x0009, 0),    S(0x000A, 0x70),
                           S(0x000B, 0x10), S(0x00A8, 0),    S(0x00A9, 0),  S(0x01DD, 0x78), S(0x01DE, 0x18),
                           B(0x0800, 1556), B(0x0900, 4168), B(0x0A00, 6),  B(0x0B00, 0x2B), kRecords};

// The frame memory flush: 0xB200 pulsed around a FIFO reset.
const Rows kFlush = {B(0xB200, 1), P(1), kReset, P(30), B(0xB200, 0), P(1)};

// The first board's cooling block powered down through 0x4700 (20 ms
// before, 100 ms after), then the fan and the TEC off.
const Rows kPowerOff = {P(20), B(0x4700, 0), P(100)};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// The first board at full resolution: (after 100 ms) the sensor rows, 0xBD00,
      // 0xBF00 = 0xEE; full well off, 8 bits, the mode 0, 8-bit samples, the
      // low-noise table one write at a time, the window, the speed (1200,
      // 400) and its exposure, then 10 ms, video and the start.
      {kMonoA,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({kStartSensor,
                    {B(0xBD00, 0), B(0xBF00, 0xEE), B(0x1006, 0x7F00), B(0x0200, 0), B(0x2000, 0), B(0x0300, 1)},
                    Table8(0x01, 0x0A, 0x01),
                    kWindowFullA,
                    {B(0x8000, 1200), B(0x1D00, 400), kSkip, kPairs, P(10), B(0x0A00, 0xFFFF), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      // 2 x 2: mode 1, T1 (mode 0x05, 0x002A = 0x04), the window 3104 x 2084:
      // 3 packets and 2 units a row (0x0203), 4 x 2084 = 8336; rows 2084 +
      // 40 = 0x84C; horizontal (0 + 32) >> 2 = 8, mode word 23.
      {kMonoA,
       {Open(), Size(1)},
       {{"start",
         {Start(1)},
         Join<Row>({{B(0x0200, 0), B(0x2000, 1)},
                    Table8(0x05, 0x04, 0x00),
                    {B(0x5A00, 0x0203), B(0x5C00, 8336), B(0x5E00, 0), S(0x0008, 25), S(0x0009, 0), S(0x000A, 0x4C),
                     S(0x000B, 0x08), B(0xA200, 776), B(0xA400, 2084), B(0xA600, 8), B(0xA800, 23), B(0x8000, 906)}}),
         Match::Within}},
       Reader::Lists},
      // 3 x 3: 0x2000 = 2 twice, T2 (mode 0x07), the window 2064 x 1386:
      // 0x0102, 3 x 1386 = 4158; start 3 x 0 + 27, rows 1426 = 0x592,
      // horizontal 24 >> 2 = 6.
      {kMonoA,
       {Open(), Size(2)},
       {{"start",
         {Start(2)},
         Join<Row>({{B(0x0200, 0), B(0x2000, 2), B(0x2000, 2)},
                    Table8(0x07, 0x04, 0x00),
                    {B(0x5A00, 0x0102), B(0x5C00, 4158), B(0x5E00, 0), S(0x0008, 27), S(0x0009, 0), S(0x000A, 0x92),
                     S(0x000B, 0x05), B(0xA200, 516), B(0xA400, 1386), B(0xA600, 6), B(0xA800, 23), B(0x8000, 454)}}),
         Match::Within}},
       Reader::Lists},
      // High full well and 16 bits: 0x067F = 0x22, 0x0200 = 1, samples 3,
      // the high-bit-depth table with low noise; its line 5000.
      {kMonoA,
       {Open(), Size(0), Option(NX_OPTION_HIGH_FULLWELL, 1), Option(NX_OPTION_PIXEL_FORMAT, kRaw16)},
       {{"start",
         {Start(0)},
         Join<Row>({{B(0x1006, 0x7F22), B(0x0200, 1), B(0x2000, 0), B(0x0300, 3)},
                    TableHigh(true),
                    {kSkip, B(0x8000, 5000), B(0x1D00, 2000)}}),
         Match::Within}},
       Reader::Lists},
      // The later board: (50 ms) 0x1F08 = 1, 50 ms, the sensor rows with
      // 0x1F09 = 0 and 0x1F04 = 0xEE as one record list; full well; the
      // mode and samples on 0x0400 and 0x1F02, the table as one record
      // list, the frame memory, the window, the speed (0x0700, 0x1A00 =
      // 2000) and exposure; then 8 bits. The start's own step opens the
      // stream outside trigger mode.
      {kMonoB,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({{B(0x1F08, 1), P(50)},
                    kStartSensor,
                    {B(0x1F09, 0), B(0x1F04, 0xEE), kRecords, B(0x1006, 0x7F00), B(0x0400, 0), B(0x1F02, 1)},
                    Table8(0x01, 0x0A, 0x01),
                    {kRecords},
                    kDdrFull,
                    kWindowFullB,
                    {B(0x0700, 1200), B(0x1A00, 2000), kSkip, kRecords, B(0x0200, 0)}}),
         Match::Within},
        {"start step", {StartStep()}, {B(0x0100, 0xFFFF), B(0xEE00, 1)}},
        {"start step in trigger mode", {TriggerModeStored(1), Clear(), StartStep()}, {B(0xEE00, 1)}}},
       Reader::Lists},
      // 3 x 3 on the later board: 0x0400 = 2, T2 without its lead as one
      // list; the frame memory of 2064 x 1386 (bytes 2,864,800 = 0x2BB6A0,
      // 177 slots, 507,069,600 = 0x1E3944A0, packets 2793, rest 46), the
      // window in 10 records.
      {kColourB,
       {Open(), Size(2)},
       {{"start",
         {Start(2)},
         Join<Row>(
             {{B(0x0400, 2)},
              Table8(0x07, 0x04, 0x00),
              {kRecords,      B(0xB600, 177),  B(0xB800, 0xB6A0), B(0xBA00, 0x2B), B(0xBC00, 0x44A0), B(0xBE00, 0x1E39),
               B(0x5A00, 46), B(0x5C00, 2793), B(0x5E00, 0),      kRecords,        S(0x00A7, 0),      S(0x01D8, 0),
               S(0x0008, 27), S(0x0009, 0),    S(0x000A, 0x92),   S(0x000B, 0x05), B(0x0800, 516),    B(0x0900, 1386),
               B(0x0A00, 6),  B(0x0B00, 23),   kRecords}}),
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "StartUpFailures",
     {// Outside trigger mode the monochrome first board's failing switch to
      // video is not looked at; the colour one returns it.
      {kMonoA,
       {Open(), Size(0), FailWrites(0x0A00, 1)},
       {{"start", {Start(0)}, {B(0xEE00, 1)}, Match::Within}},
       Reader::Lists},
      {kColourA,
       {Open(), Size(0), FailWrites(0x0A00, 1), Returns(kFailed, Start(0))},
       {{"no start write", {Clear()}, {}}},
       Reader::Lists}}},
    {kSuite,
     "Exposure",
     {// Line 1200, height 4168: F = 4224. 1000 us: (72000 + 600) / 1200 = 60
      // lines; two-line steps without low noise S = (4224 - 60) / 2 = 2082,
      // one-line with it S = 4164; M = 1200 x 4224 - 21,600,000 =
      // -16,531,200.
      {kMonoA,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 0), Start(0)},
       {{"1000 us", {ExpoTime(1000)}, Exposure(kA, 2082, 4224, -16531200)},
        // 100,000 us: 6000 lines, past the frame: F = 6002, S = 1, M =
        // 1200 x 6002 - 21,600,000 = -14,397,600 (0xFFFF, 0xFF24, 0x4F60).
        {"100 ms", {ExpoTime(100000)}, Exposure(kA, 1, 6002, -14397600)}},
       Reader::Lists},
      {kMonoA,
       Started(),
       {{"1000 us", {ExpoTime(1000)}, Exposure(kA, 4164, 4224, -16531200)},
        // One-line steps: F = 6000 + 1.
        {"100 ms", {ExpoTime(100000)}, Exposure(kA, 1, 6001, -14398800)}},
       Reader::Lists},
      {kMonoB,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 0), Start(0)},
       {{"1000 us", {ExpoTime(1000)}, Exposure(kB, 2082, 4224, -16531200)}},
       Reader::Lists},
      // 2 x 2 counts single lines whatever the low-noise setting: line 906,
      // F = 2084 + 56 = 2140, (72000 + 453) / 906 = 79 lines, S = 2061,
      // M = 906 x 2140 - 21,600,000 = -19,661,160.
      {kMonoA,
       {Open(), Size(1), Option(NX_OPTION_LOW_NOISE, 0), Start(1)},
       {{"1000 us", {ExpoTime(1000)}, Exposure(kA, 2061, 2140, -19661160)}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kMonoA,
       Started(),
       {// The rows start in high conversion gain (range + 1). Gain 100: code
        // 0; 200: 2048, readout 0x02; 1000: 3686 (0xE66), range 0x10,
        // readout 0x04.
        {"gain 100", {ExpoGain(100)}, Gain(kA, 0, 0x01, 0x00)},
        {"gain 200", {ExpoGain(200)}, Gain(kA, 2048, 0x01, 0x02)},
        {"gain 1000", {ExpoGain(1000)}, Gain(kA, 3686, 0x11, 0x04)},
        // 8 bits: low byte 0x80, high byte the level.
        {"black level 16",
         {BlackLevel(16)},
         {S(0x0042, 0x80), S(0x0043, 0x10), S(0x0044, 0x80), S(0x0045, 0x10), kPairs}},
        // The conversion gain reads the pipeline's gain (100 %: code 0), not
        // the one last sent.
        {"conversion gain 1", {ExpoGain(1000), Clear(), ConversionGain(1)}, {S(0x002F, 0x01)}},
        {"conversion gain 2", {ConversionGain(2)}, {S(0x002F, 0x01)}},
        {"conversion gain 0", {ConversionGain(0)}, {S(0x002F, 0x00)}},
        {"high full well on", {Option(NX_OPTION_HIGH_FULLWELL, 1)}, {B(0x1006, 0x7F22)}},
        {"flush", {DdrFlush()}, kFlush},
        // Low noise off: the 8-bit table without it one write at a time,
        // the mode word 0x2D, then the speed and exposure again.
        {"low noise off",
         {Option(NX_OPTION_LOW_NOISE, 0)},
         Join<Row>({Table8(0x00, 0x0A, 0x00), {B(0xA800, 0x2D), B(0x8000, 1200)}}),
         Match::Leading}},
       Reader::Lists},
      // Outside full resolution the low-noise switch writes nothing.
      {kMonoA, Started(1), {{"low noise off", {Option(NX_OPTION_LOW_NOISE, 0)}, {}}}, Reader::Lists},
      {kMonoB,
       Started(),
       {{"gain 1000", {ExpoGain(1000)}, Gain(kB, 3686, 0x11, 0x04)},
        {"low noise off",
         {Option(NX_OPTION_LOW_NOISE, 0)},
         Join<Row>({Table8(0x00, 0x0A, 0x00), {kRecords, B(0x0B00, 0x2D), kSkip, B(0x0700, 1200)}}),
         Match::Leading},
        {"real time on", {Realtime(1)}, {B(0xB600, 0)}},
        {"real time off", {Realtime(0)}, {B(0xB600, 18)}},
        {"led on", {LedState(0, 1, 0)}, {B(0x2000, 1)}}},
       Reader::Lists},
      // 16 bits: the black level's low byte first, then its high one.
      {kMonoB,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, kRaw16), Start(0)},
       {{"black level 0x1234",
         {BlackLevel(0x1234)},
         {S(0x0042, 0x34), S(0x0043, 0x12), S(0x0044, 0x34), S(0x0045, 0x12), kRecords}}},
       Reader::Lists}}},
    {kSuite,
     "Windows",
     {// 192 x 100 at 96, 32: 8-bit rows of 12 units (0x0C00), 100 packets;
      // start row 32 + 25 = 57, rows 140 (0x8C), width / 4 = 48,
      // horizontal (96 + 24) >> 2 = 30; then the speed again.
      {kMonoA,
       Started(),
       {{"region",
         {WriteRoi(96, 32, 288, 132)},
         {B(0x5A00, 0x0C00), B(0x5C00, 100), B(0x5E00, 0), S(0x0008, 57), S(0x0009, 0), S(0x000A, 0x8C), S(0x000B, 0),
          B(0xA200, 48), B(0xA400, 100), B(0xA600, 30), B(0xA800, 0x2B), B(0x8000, 1200), B(0x1D00, 400)},
         Match::Leading}},
       Reader::Lists},
      // 16 bits at full resolution: samples 3 and the high table, the
      // whole window, then 0x0200 = 1 and the stored (whole) window in
      // 16-bit packets: 6224 >> 9 = 12, (6224 >> 3) & 0x3F = 10, 13 x 4168 =
      // 54184.
      {kMonoA,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, kRaw16), Start(0)},
       {{"16 bits",
         {HighBitDepth(1)},
         Join<Row>({{B(0x2000, 0), B(0x0300, 3)},
                    TableHigh(true),
                    {kSkip, B(0x0200, 1), B(0x5A00, 0x0A0C), B(0x5C00, 54184), B(0x5E00, 0), S(0x0008, 25)}}),
         Match::Within}},
       Reader::Lists},
      // The second board: the frame memory of 192 x 100 (bytes 23,296 =
      // 0x5B00, 21,977 slots, 511,976,192 = 0x1E842300, 18 packets, rest
      // 52), the sensor's columns from 96 >> 4 = 6, w + 40 = 232.
      {kMonoB,
       Started(),
       {{"region",
         {WriteRoi(96, 32, 288, 132)},
         {B(0xB600, 21977), B(0xB800, 0x5B00), B(0xBA00, 0),   B(0xBC00, 0x2300), B(0xBE00, 0x1E84), B(0x5A00, 52),
          B(0x5C00, 18),    B(0x5E00, 0),      kRecords,       S(0x00A7, 1),      S(0x01D8, 4),      S(0x0008, 57),
          S(0x0009, 0),     S(0x000A, 0x8C),   S(0x000B, 0),   S(0x00A8, 6),      S(0x00A9, 0),      S(0x01DD, 0xE8),
          S(0x01DE, 0),     B(0x0800, 48),     B(0x0900, 100), B(0x0A00, 6),      B(0x0B00, 0x2B),   kRecords,
          B(0x0700, 1200),  B(0x1A00, 2000)},
         Match::Leading},
        {"real time off", {Realtime(0)}, {B(0xB600, 21977)}}},
       Reader::Lists}}},
    {kSuite,
     "Triggers",
     {{kMonoA,
       Started(),
       {// Short exposures: P6, the flush, 10 ms, the count.
        {"one frame",
         {Trigger(1)},
         Join<Row>({{S(0x01EE, 0x01), B(0xB600, 0), S(0x0003, 0x10), S(0x01EE, 0x01), B(0x0A00, 0), P(1)},
                    kFlush,
                    {P(10), B(0x0A00, 1)}})},
        // Above 200 ms up to 5 s: P5 before the same end.
        {"exactly 5 s",
         {ExportExpoTime(5000000), Clear(), Trigger(1)},
         Join<Row>({{S(0x01EE, 0x01), S(0x0000, 0x00), B(0xB600, 0), S(0x0003, 0x10), B(0x0A00, 0), B(0x0A00, 1),
                     S(0x0003, 0x10), B(0x0A00, 0), P(1)},
                    kFlush,
                    {P(10), B(0x0A00, 1)}})},
        // Past 5 s: P1, 10 ms, P2 as pair lists, the flush, 10 ms, P3, P4.
        {"6 s",
         {ExportExpoTime(6000000), Clear(), Trigger(1)},
         Join<Row>({{B(0xB600, 0), S(0x01EE, 0x01), S(0x0000, 0x00), S(0x0003, 0x10), B(0x0A00, 0), B(0x0A00, 1),
                     kPairs, P(10), B(0x0A00, 0), S(0x0003, 0x11), kPairs},
                    kFlush,
                    {P(10), B(0xB600, 1), B(0x0A00, 1), kPairs, P(5), S(0x01EE, 0x05), P(100), B(0xB600, 1)}})},
        {"trigger mode 1",
         {TriggerMode(1)},
         Join<Row>({{S(0x01EE, 0x01), B(0xB600, 0), S(0x0003, 0x10), S(0x01EE, 0x01), B(0x0A00, 0), P(1)},
                    kFlush,
                    {P(10), B(0x0A00, 0), P(20), kReset, P(30)}})}},
       Reader::Lists},
      {kMonoB,
       Started(),
       {{"three frames",
         {Trigger(3)},
         Join<Row>({{S(0x01EE, 0x01), S(0x0000, 0x00), B(0x1F03, 0), S(0x0003, 0x10), B(0x0100, 0), P(1)},
                    kFlush,
                    {P(10), B(0x0100, 3)}})},
        {"one second",
         {ExportExpoTime(1000000), Clear(), Trigger(1)},
         Join<Row>({{S(0x01EE, 0x01), S(0x0000, 0x00), B(0x1F03, 0), S(0x0003, 0x10), B(0x0100, 0), B(0x0100, 1),
                     S(0x0003, 0x10), B(0x0100, 0), P(1)},
                    kFlush,
                    {P(10), B(0x0100, 1)}})},
        // Past 5 s: R1 and R2 as record lists, the flush between (the
        // board's own waits in them, records {0xFFFF, 0xFFFF, n}, are not
        // among the rows compared).
        {"6 s",
         {ExportExpoTime(6000000), Clear(), Trigger(1)},
         Join<Row>({{B(0x1F03, 0), S(0x01EE, 0x01), S(0x0000, 0x00), S(0x0003, 0x10), B(0x0100, 0), B(0x0100, 1),
                     B(0x0100, 0), S(0x0003, 0x11), kRecords},
                    kFlush,
                    {B(0x1F03, 1), B(0x0100, 1), S(0x01EE, 0x05), B(0x1F03, 1), kRecords}})}},
       Reader::Lists}}},
    {kSuite,
     "Cooling",
     {{kMonoA,
       Started(),
       {{"target -10.0", {TecTarget(-100)}, {P(20), B(0x4800, 0xFF9C)}},
        {"heat 0", {Heat(0)}, {B(0x2500, 0)}},
        {"heat 2", {Heat(2)}, {B(0x2700, 250), B(0x2500, 1)}},
        {"heat 4", {Heat(4)}, {B(0x2700, 0), B(0x2500, 1)}},
        {"heat 7", {Heat(7)}, {B(0x2700, 350), B(0x2500, 1)}},
        {"fan on", {Fan(1)}, {P(20), B(0xB100, 0)}},
        {"fan off", {Fan(0)}, Join<Row>({{P(20)}, kPowerOff, {P(20), B(0xE000, 0), P(20), B(0xF000, 0)}})},
        {"stop",
         {Stop()},
         Join<Row>({{B(0x0A00, 0), S(0x0000, 0x01), P(20)}, kPowerOff, {P(20), B(0xE000, 0), P(20), B(0xF000, 0)}})}},
       Reader::Lists},
      {kMonoB,
       Started(),
       {{"target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"heat 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
        {"heat 4", {Heat(4)}, {B(0x4E00, 50), B(0x4D00, 1)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        // The later board's stop leaves the cooling alone.
        {"stop", {Stop()}, {B(0x0100, 0), S(0x0000, 0x01)}}},
       Reader::Lists}}},
});

// Line lengths: base x 12 / (speed + 3), by row, resolution, depth and, at
// full resolution at 16 bits over the fast link, low noise; the last write
// of the line-length register.
Camera Line(uint16_t product, int64_t res, int64_t format, int64_t lowNoise, int64_t speed, uint16_t reg,
            uint16_t line) {
  return {
      product,
      {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Option(NX_OPTION_LOW_NOISE, lowNoise), Start(res)},
      {{"line", {SetSpeed(speed)}, {B(reg, line)}, Match::Last}},
      Reader::Lists};
}
constexpr int64_t kRaw8 = NX_PIXELFORMAT_RAW8;

const bool kLinesAdded = AddCases({
    {kSuite,
     "LineLengths",
     {// 1200 x 12 / 3 and / 6.
      Line(kMonoA, 0, kRaw8, 1, 0, 0x8000, 4800), Line(kMonoA, 0, kRaw8, 1, 3, 0x8000, 2400),
      // 5000 and 2500 by low noise, x 12 / 4.
      Line(kMonoA, 0, kRaw16, 1, 1, 0x8000, 15000), Line(kMonoA, 0, kRaw16, 0, 1, 0x8000, 7500),
      Line(kMonoA, 1, kRaw16, 1, 0, 0x8000, 4800), Line(kMonoA, 2, kRaw16, 1, 9, 0x8000, 790),
      // USB 2.0: 14400 x 12 / 12; 9424 x 12 / 3 = 37696; 2952 x 12 / 5 = 7084.
      Line(kMonoAUsb2, 0, kRaw8, 1, 9, 0x8000, 14400), Line(kMonoBUsb2, 1, kRaw16, 1, 0, 0x0700, 37696),
      Line(kMonoBUsb2, 2, kRaw8, 0, 2, 0x0700, 7084), Line(kMonoB, 2, kRaw8, 1, 0, 0x0700, 1816)}},
});

// Windows: top and bottom to 4 rows, left and right to 16 columns, at least
// 96 x 32, grown toward the frame's middle.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMonoA, 0, {0, 0, 40, 10}, {0, 0, 96, 32}},
      {kMonoA, 0, {0, 0, 0, 0}, {0, 0, 6224, 4168}},
      {kMonoA, 0, {6200, 4150, 6220, 4160}, {6128, 4128, 6224, 4160}},
      {kMonoB, 1, {0, 0, 0, 0}, {0, 0, 3104, 2084}},
      {kMonoB, 2, {17, 5, 303, 203}, {16, 4, 304, 204}}}},
});

}  // namespace atr3cmos25940_writes_test
}  // namespace vantrel::test::cases
