// The cooled 5280 x 3956 cameras' writes on both board generations, read
// from their documentation apart from the models' code: ATR3CMOS20890KPA
// (0x1258, its USB 2.0 row 0x1259), one request a register, and its later
// board (0x1473, USB 2.0 0x1474), which sends lists of records. A started
// camera is at resolution 0 with 8-bit samples, speed 3, high conversion
// gain and in video mode unless a case says otherwise. A sensor register
// A = V goes to board register 0x1000 + (A >> 8) with value
// (A & 0xFF) << 8 | V; 'K' ends a list of records.
#include "support/cooled_1200_rows.h"
#include "support/first_5280_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos20890_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows
// The first board's start tables, conversion-gain tables and long frame,
// and the cameras' usual steps.
using first5280::AnyTemperature;
using first5280::kCgHigh;
using first5280::kCgLow;
using first5280::kLongFrame;
using first5280::kTableA;
using first5280::kTableB;
using first5280::Lists;
using first5280::NoTemperature;
using first5280::StartedAs;
using first5280::Triggering;

constexpr uint16_t kFirst = 0x1258, kFirstU2 = 0x1259, kLater = 0x1473, kLaterU2 = 0x1474;
const char kSuite[] = "Atr3cmos20890Writes";

constexpr Row Sr(uint16_t a, uint8_t v) {
  return B(static_cast<uint16_t>(0x1000 + (a >> 8)), static_cast<uint16_t>((a & 0xFF) << 8 | v));
}
constexpr Row kList = {'K', 0, 0};

Rows WithList(Rows rows, bool list) {
  if (list) rows.push_back(kList);
  return rows;
}
// Shutter S and frame F: the sensor's shutter bytes (the first board keeps
// 4 bits of the high one, the later 8), the frame length's words.
Rows Exposure(uint32_t s, uint32_t f, bool later) {
  const uint16_t frameHigh = later ? 0x0500 : 0x4000, frameLow = later ? 0x0600 : 0x5000;
  return WithList({Sr(0x0207, s & 0xFF), Sr(0x0208, (s >> 8) & (later ? 0xFF : 0x0F)), B(frameHigh, f >> 16),
                   B(frameLow, f & 0xFFFF)},
                  later);
}
Rows Gain(uint16_t code, bool later) {
  const auto low = static_cast<uint8_t>(code & 0xFF), high = static_cast<uint8_t>((code >> 8) & 0x0F);
  return WithList({Sr(0x0275, low), Sr(0x0276, high), Sr(0x0277, low), Sr(0x0278, high)}, later);
}

// The readout tables' known rows: their heads, the rows between them left
// unknown, the low conversion gain they end in.
const Rows kModeTailLow = {Sr(0x0500, 0), Sr(0x0502, 0), Sr(0x050A, 0), Sr(0x050B, 0), Sr(0x050C, 0), Sr(0x050D, 0)};
Rows ModeTable(int res) {
  Rows head;
  if (res <= 2) {
    head = {Sr(0x0201, 0x01), Sr(0x0234, 0xF9), Sr(0x023B, 0x10), Sr(0x023C, 0x03), Sr(0x0256, 0x00),
            Sr(0x0257, 0x00), Sr(0x0258, 0x00), Sr(0x025A, 0x42), Sr(0x0260, 0x0A)};
  } else {
    head = {Sr(0x0201, res == 3 ? 0x0B : 0x0F),
            Sr(0x0234, 0xF3),
            Sr(0x023C, 0x00),
            Sr(0x0256, 0x05),
            Sr(0x0257, 0x01),
            Sr(0x0258, 0x15),
            Sr(0x025A, 0x12)};
  }
  return Join<Row>({head, {kAny, Sr(0x03DE, res <= 2 ? 0x84 : 0x81), Sr(0x03DF, 0x01)}, kModeTailLow});
}

// The first board's stream stopped or restarted with n frames: long
// readout off, sensor 0x0202 = 0xA1 and 0x0200 = 4, no frames, the FIFO
// reset and the flush pulse, then n.
Rows FirstGate(uint16_t n) {
  return {B(0xB600, 0), Sr(0x0202, 0xA1), Sr(0x0200, 4), B(0x0A00, 0), P(1), kFifo,
          P(1),         B(0xE800, 1),     P(1),          B(0xE800, 0), P(1), B(0x0A00, n)};
}
const Rows kReArmPulse = {B(0xB800, 1), B(0xB800, 0)};
// The later board's: the long readout's switch off, the sensor to 0xA1
// and 4, no frames, the frame memory flushed (0xB200 around the FIFO
// reset), then n.
Rows LaterGate(uint16_t n) {
  return {B(0x1F03, 0), Sr(0x0202, 0xA1), Sr(0x0200, 4), B(0x0100, 0), P(1), B(0xB200, 1), kFifo,
          P(30),        B(0xB200, 0),     P(10),         B(0x0100, n)};
}

constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001);
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr Row kRead4000 = {'Q', 0x4000, 0}, kRead6000 = {'Q', 0x6000, 0};
const bool kCases = AddCases(Lists({
    // Lines of 36 MHz: n = (t x 36 + L / 2) / L, at least 2; the frame the
    // window's height + 34 (2 x height + 40 binned by 2) unless n needs
    // more (n + 2, shutter 2).
    {kSuite,
     "Exposure",
     {// Speed 0: L = 1000. 1000 us: 36 lines, frame 3956 + 34 = 3990,
      // shutter 3954 = 0xF72; 200,000 us: 7200 lines, frame 7202.
      {kFirst,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3954, 3990, false)},
        {"200 ms", {ExpoTime(200000)}, Exposure(2, 7202, false)}}},
      // Binned by 2, L = 486: (36,000 + 243) / 486 = 74 lines, frame
      // 2 x 1978 + 40 = 3996, shutter 3922 = 0xF52.
      {kFirst, Started(2), {{"binned by 2", {ExpoTime(1000)}, Exposure(3922, 3996, false)}}},
      // L = 530: (36,000 + 265) / 530 = 68 lines, frame 3954 + 34 = 3988,
      // shutter 3920. 6 s: (216,000,000 + 265) / 530 = 407,547 lines,
      // frame 407,549 = 0x6_37FD.
      {kLater,
       Started(),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3920, 3988, true)},
        {"6 s", {ExpoTime(6000000)}, Exposure(2, 407549, true)}}},
      // USB 2.0, binned by 9, L = 584: (3600 + 292) / 584 = 6 lines,
      // frame 438 + 34 = 472, shutter 466 = 0x1D2.
      {kLaterU2, Started(4), {{"binned by 9", {ExpoTime(100)}, Exposure(466, 472, true)}}}}},
    // code = 4095 - 409500 / g: integers on the first board, double
    // precision truncated on the later one.
    {kSuite,
     "Gain",
     {{kFirst,
       Started(),
       {{"100 %", {ExpoGain(100)}, Gain(0, false)},
        {"200 %", {ExpoGain(200)}, Gain(2048, false)},
        {"333 %", {ExpoGain(333)}, Gain(2866, false)},      // 4095 - 1229
        {"2000 %", {ExpoGain(2000)}, Gain(3891, false)}}},  // 4095 - 204
      {kLater,
       Started(),
       {{"200 %", {ExpoGain(200)}, Gain(2047, true)},        // 4095 - 2047.5, truncated
        {"333 %", {ExpoGain(333)}, Gain(2865, true)},        // 4095 - 1229.73
        {"2000 %", {ExpoGain(2000)}, Gain(3890, true)}}}}},  // 4095 - 204.75
    // The line by speed, readout, link and sample width, doubled for wide
    // samples; speeds past 3 take speed 3's.
    {kSuite,
     "LineLengths",
     {SpeedWrites(kFirst, 0, NX_PIXELFORMAT_RAW8, 0, {B(0x8000, 1000)}),
      SpeedWrites(kFirst, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 2000)}),
      SpeedWrites(kFirst, 4, NX_PIXELFORMAT_RAW8, 2, {B(0x8000, 422)}),
      SpeedWrites(kFirstU2, 3, NX_PIXELFORMAT_RAW8, 1, {B(0x8000, 3336)}),
      {kLater, StartedAs(0, NX_PIXELFORMAT_RAW8), {{"speed", {SetSpeed(0)}, {B(0x0700, 1060)}, Match::Last}}},
      {kLater, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"speed", {SetSpeed(0)}, {B(0x0700, 2120)}, Match::Last}}},
      {kLater, StartedAs(3, NX_PIXELFORMAT_RAW8), {{"speed", {SetSpeed(7)}, {B(0x0700, 396)}, Match::Last}}},
      {kLaterU2, StartedAs(2, NX_PIXELFORMAT_RAW8), {{"speed", {SetSpeed(3)}, {B(0x0700, 2800)}, Match::Last}}}}},
    // The later board's speed writes the frame memory first: 5280 x 3954
    // 8-bit frames of 20,881,216 bytes (0x13E_9F40) with the spare,
    // 512,000,000 / that - 1 = 23 of them (0xB600 while not in real-time
    // mode), 23 x 20,881,216 = 480,267,968 = 0x1CA0_4EC0 in words 20160 and
    // 7328; the row in 1024-pixel packets: 5 and a rest of 10 16-pixel
    // units, 6 x 3954 = 23,724 packets; then the line.
    {kSuite,
     "FrameMemory",
     {{kLater,
       Join<Step>({Started(), {Realtime(0)}}),
       {{"speed 3",
         {SetSpeed(3)},
         {B(0xB600, 23), B(0xB800, 0x9F40), B(0xBA00, 318), B(0xBC00, 20160), B(0xBE00, 7328), kList,
          B(0x5A00, 10 << 8 | 5), B(0x5C00, 23724), B(0x0700, 530)}},
        // Real-time mode leaves the memory's slot count 0; switched off, it
        // takes the kept count again.
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"stored again", {Realtime(0)}, {B(0xB600, 23)}}}}}},
    // Black level: b x 16 + 8 for 8-bit samples, 11 bits in two registers.
    {kSuite,
     "BlackLevel",
     {{kFirst, Started(), {{"10 at 8 bits", {BlackLevel(10)}, {Sr(0x024A, 0xA8), Sr(0x024B, 0x00)}}}},
      {kLater,
       StartedAs(0, NX_PIXELFORMAT_RAW12),
       {{"300 at 12 bits", {BlackLevel(300)}, {Sr(0x024A, 0x2C), Sr(0x024B, 0x01)}}}}}},
    // Conversion gain: the first board switches 0x0600 and, up to readout
    // 2, writes the table; the later one writes the table as a list up to
    // readout 2 and nothing beyond.
    {kSuite,
     "ConversionGain",
     {{kFirst,
       Started(),
       {{"low", {ConversionGain(0)}, Join<Row>({{B(0x0600, 0)}, kCgLow})},
        {"high", {ConversionGain(1)}, Join<Row>({{B(0x0600, 1)}, kCgHigh})}}},
      {kFirst, Started(3), {{"binned by 3", {ConversionGain(1)}, {B(0x0600, 1)}}}},
      {kLater,
       Started(),
       {{"low", {ConversionGain(0)}, WithList(kCgLow, true)}, {"high", {ConversionGain(2)}, WithList(kCgHigh, true)}}},
      {kLater, Started(4), {{"binned by 9", {ConversionGain(1)}, {}}}}}},
    // The start: the first board's tables A and B one write each, readout
    // 0 on 0x2000, its table, the whole window (first row 51, 3956 rows,
    // column offset 72 / 4 = 18, readout word 23, 5280 columns in ten
    // 512-pixel packets and a rest of 20 8-pixel units: 11 x 3956 =
    // 43,516 packets) and the stream run, the speed; then 8-bit samples,
    // the high conversion gain and its table, the sensor streaming and the
    // run once more.
    {kSuite,
     "StartUp",
     {StartUp(kFirst,
              Join<Row>({kTableA,
                         kTableB,
                         {B(0x2000, 0)},
                         ModeTable(0),
                         {Sr(0x020E, 51), Sr(0x020F, 0), Sr(0x0210, 0x74), Sr(0x0211, 0x0F), B(0xA200, 1320),
                          B(0xA400, 3956), B(0xA600, 18), B(0xA800, 23), B(0xE800, 1), B(0x5A00, 20 << 8 | 10),
                          B(0x5C00, 43516), B(0x5E00, 0), B(0xE800, 0)},
                         FirstGate(0xFFFF),
                         {B(0x8000, 500), kAny, B(0x0200, 0), B(0x0600, 1)},
                         kCgHigh,
                         {B(0x0800, 0), Sr(0x0200, 4), B(0xEE00, 1), P(10)},
                         FirstGate(0xFFFF)}),
              0, false),
      // Readout 3 writes 3 to 0x2000, its table and no conversion-gain
      // table.
      StartUp(kFirst, Join<Row>({{B(0x2000, 3)}, ModeTable(3), {Sr(0x020E, 51)}}), 3, false),
      // The later board: table B as a list, 8-bit samples, readout 0's
      // list ending in 0x0400 = 0, the window as a list (3954 + 4 = 3958
      // rows, offset 18), the speed and exposure, the high conversion gain
      // and the sensor streaming (its start step runs the stream).
      StartUp(kLater,
              Join<Row>({WithList(kTableB, true),
                         {B(0x0200, 0)},
                         ModeTable(0),
                         {B(0x0400, 0), kList, Sr(0x020E, 51), Sr(0x020F, 0), Sr(0x0210, 0x76), Sr(0x0211, 0x0F),
                          B(0x0800, 1320), B(0x0900, 3954), B(0x0A00, 18), B(0x0B00, 23), kList, kAny},
                         WithList(kCgHigh, true),
                         {B(0x1002, 0x0004)}}),
              0, false)}},
    // Windows: the sensor's first row and rows by readout, the board's
    // width in 4-pixel units, height, column ((x + offset) / 4) and readout
    // word; the first board adds its packets between the flush pulse.
    {kSuite,
     "Window",
     {// 256 x 100 at 16, 10: first row 61; packets: none whole, a rest of
      // 32 8-pixel units, 1 x 100 packets; column (16 + 72) / 4 = 22.
      WindowWrites(kFirst, 0, {16, 10, 272, 110},
                   Join<Row>({{Sr(0x020E, 61), Sr(0x020F, 0), Sr(0x0210, 100), Sr(0x0211, 0), B(0xA200, 64),
                               B(0xA400, 100), B(0xA600, 22), B(0xA800, 23), B(0xE800, 1), B(0x5A00, 32 << 8),
                               B(0x5C00, 100), B(0x5E00, 0), B(0xE800, 0)},
                              FirstGate(0xFFFF),
                              {B(0x8000, 500)}})),
      // Binned by 2: first row 2 x 10 + 51 = 71, 200 rows, column (16 +
      // 36) / 4 = 13, readout word 11.
      WindowWrites(kFirst, 2, {16, 10, 272, 110},
                   {Sr(0x020E, 71), Sr(0x020F, 0), Sr(0x0210, 200), Sr(0x0211, 0), B(0xA200, 64), B(0xA400, 100),
                    B(0xA600, 13), B(0xA800, 11)}),
      // Binned by 9 on the later board: first row 9 x 8 + 51 = 123, 32 + 2
      // rows, column (16 + 12) / 4 = 7, readout word 9.
      WindowWrites(kLater, 4, {16, 8, 272, 40},
                   {Sr(0x020E, 123), Sr(0x020F, 0), Sr(0x0210, 34), Sr(0x0211, 0), B(0x0800, 64), B(0x0900, 32),
                    B(0x0A00, 7), B(0x0B00, 9), kList}),
      // Binned by 3 on the later board: first row 3 x 4 + 51 = 63, 64 + 2
      // rows, column (32 + 28) / 4 = 15.
      WindowWrites(kLater, 3, {32, 4, 288, 68},
                   {Sr(0x020E, 63), Sr(0x020F, 0), Sr(0x0210, 66), Sr(0x0211, 0), B(0x0800, 64), B(0x0900, 64),
                    B(0x0A00, 15), B(0x0B00, 9), kList})}},
    // Triggers of the first board: a single short frame re-arms (0xB800
    // pulsed after the count); one longer than 5 s takes the long readout
    // and leaves the re-arm pending for the next trigger.
    {kSuite,
     "FirstTrigger",
     {{kFirst, Triggering(1000), {{"short frame", {Trigger(1)}, Join<Row>({FirstGate(1), kReArmPulse})}}},
      {kFirst,
       Triggering(6000000),
       {{"long frame", {Trigger(1)}, kLongFrame},
        {"stop after it", {Trigger(0)}, Join<Row>({FirstGate(0), kReArmPulse})},
        {"stop again", {Trigger(0)}, FirstGate(0)}}},
      // A refused write ends the gate where it stands and is its result. A
      // short single frame asks for the re-arm before its first write, so a
      // refused count or re-arm leaves it pending for the next trigger; a
      // refused long readout leaves none.
      {kFirst,
       Triggering(1000),
       {{"short frame, count refused",
         {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(1))},
         {B(0xB600, 0), Sr(0x0202, 0xA1), Sr(0x0200, 4)}},
        {"stop after the refused count", {Trigger(0)}, Join<Row>({FirstGate(0), kReArmPulse})},
        {"short frame, re-arm refused", {FailWrites(0xB800, 1), Returns(kFailed, Trigger(1))}, FirstGate(1)},
        {"stop after the refused re-arm", {Trigger(0)}, Join<Row>({FirstGate(0), kReArmPulse})}}},
      {kFirst,
       Triggering(6000000),
       {{"long frame, long readout refused",
         {FailWrites(0xB600, 1), Returns(kFailed, Trigger(1))},
         {Sr(0x0202, 0xA1), B(0xE600, 0), B(0x0A00, 0), B(0x0A00, 1), P(10), B(0x0A00, 0), P(1), B(0xE600, 1), kFifo,
          P(1), Sr(0x0202, 0xA5)}},
        {"stop after it", {Trigger(0)}, FirstGate(0)}}}}},
    // Triggers of the later board: a long single frame arms its long
    // readout around the frame memory's flush.
    {kSuite,
     "LaterTrigger",
     {{kLater,
       Triggering(1000),
       {{"short frame", {Trigger(1)}, LaterGate(1)},
        // A refused write ends the switch where it stands and is its
        // result: no flush and no count after it.
        {"short frame, readout refused",
         {FailWrites(0x0100, 1), Returns(kFailed, Trigger(1))},
         {B(0x1F03, 0), Sr(0x0202, 0xA1), Sr(0x0200, 4)}}}},
      {kLater,
       Triggering(6000000),
       {{"long frame",
         {Trigger(1)},
         {Sr(0x0202, 0xA1), Sr(0x0200, 4), B(0x0100, 0), B(0x0100, 1), P(10), B(0x0100, 0), Sr(0x0202, 0xA5),
          B(0x1F03, 1), P(1), B(0xB200, 1), kFifo, P(30), B(0xB200, 0), P(10), B(0x0100, 1), P(1), Sr(0x0200, 6), P(10),
          B(0x1F03, 1)}},
        {"long frame, long readout refused",
         {FailWrites(0x1F03, 1), Returns(kFailed, Trigger(1))},
         {Sr(0x0202, 0xA1), Sr(0x0200, 4), B(0x0100, 0), B(0x0100, 1), P(10), B(0x0100, 0), Sr(0x0202, 0xA5)}}}}}},
    // The trigger-mode switch stops or runs the stream, then resets the
    // FIFO between pauses.
    {kSuite,
     "TriggerMode",
     {TriggerModeChanges(kFirst,
                         [](uint16_t n) {
                           return Join<Row>({FirstGate(n), {P(20), kFifo, P(30)}});
                         }),
      TriggerModeChanges(kLater,
                         [](uint16_t n) {
                           return Join<Row>({LaterGate(n), {P(20), kFifo, P(30)}});
                         })}},
    // Bit depth: the first board stops, switches 0x0200 and writes the
    // window again; the later one switches from the pixel format inside
    // 0xB200 = 1 ... 0.
    {kSuite,
     "BitDepth",
     {{kFirst,
       Started(),
       {{"wide", {HighBitDepth(1)}, Join<Row>({FirstGate(0), {B(0x0200, 1), Sr(0x020E, 51)}}), Match::Within}}},
      {kLater,
       Started(),
       {{"from the format", {HighBitDepth(1)}, {B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 0)}, Match::Leading},
        {"its end", {HighBitDepth(1)}, {B(0xB200, 0)}, Match::Ending}}}}},
    // The later board's start step and still switch (to readout 3 and
    // back, done alike).
    {kSuite,
     "LaterStream",
     {{kLater,
       Started(),
       {{"start step", {StartStep()}, {B(0x0100, 0xFFFF), B(0xEE00, 1)}},
        // The camera object names the still resolution both ways: the way
        // back returns to the preview's readout 0.
        {"still at 3",
         {StillResolution(3, 1, 0)},
         Join<Row>({{B(0x0100, 0), B(0x1000, 0x0001)},
                    ModeTable(3),
                    {B(0x0400, 3), kList, Sr(0x020E, 51), kAny, B(0x1000, 0x0004), P(10), B(0x0100, 0xFFFF)}}),
         Match::Within},
        {"back to the preview",
         {StillResolution(3, 0, 0)},
         Join<Row>({{B(0x0100, 0), B(0x1000, 0x0001)},
                    ModeTable(0),
                    {B(0x0400, 0), kList, Sr(0x020E, 51), kAny},
                    WithList(kCgHigh, true),
                    {B(0x1000, 0x0004), P(10), B(0x0100, 0xFFFF)}}),
         Match::Within}}}}},
    // The stops.
    {kSuite,
     "Standby",
     {{kFirst, Started(), {{"stop", {Stop()}, {B(0x0A00, 0), Sr(0x0200, 1)}, Match::Leading}}},
      {kLater, Started(), {{"stop", {Stop()}, {B(0x0100, 0), P(10)}, Match::Leading}}}}},
    // Cooling: the first board's target 20 ms late in 0x2600; the later
    // board's TEC, target, fan and heater on their own registers.
    {kSuite,
     "Cooling",
     {{kFirst,
       Started(),
       {{"target", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
        {"no heater", {Returns(kNotImplemented, Heat(1))}, {}},
        // The family's fan: level 0 powers the cooling down, as the stop
        // relies on.
        {"fan on", {Fan(1)}, {P(20), B(0xB000, 0)}},
        {"fan off", {Fan(0)}, {P(20), P(20), B(0x2700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
        // The first revision's reading in 0x6000 (0xFF38: -20.0 degrees).
        {"temperature",
         {Tec(1), SetRegister(0x6000, 0xFF38), Temperature(-200)},
         {kRead6000, kRead6000},
         Match::Ending}}},
      {kLater,
       Started(),
       {{"target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"TEC on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"TEC off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heater 7 as 1", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        // The TEC off: the converter latched by two writes 1 ms apart, then
        // read; on, read at once; -27300 and below are no reading.
        {"latched",
         {Tec(0), Clear(), AnyTemperature()},
         {B(0x4000, 0), P(1), B(0x4000, 0), P(1), kRead4000},
         Match::Leading},
        {"temperature",
         {Tec(1), SetRegister(0x4000, 0xFF38), Temperature(-200)},
         {kRead4000, kRead4000},
         Match::Ending},
        {"no temperature", {SetRegister(0x4000, 0x955C), NoTemperature()}, {kRead4000, kRead4000}, Match::Ending}}}}},
    // The first board's frame-memory flush and real-time switch.
    {kSuite,
     "FirstMemory",
     {{kFirst,
       Started(),
       {{"flush", {DdrFlush()}, {B(0xE800, 1), P(1), kFifo, P(30), B(0xE800, 0)}},
        {"real time", {Realtime(1)}, {B(0xEA00, 1)}}}}}},
}));

// Rectangles: the first board in columns of 8 and even rows, at least
// 32 x 32; the later one in columns of 16 and rows of 4, at least
// 256 x 32; all zeros the whole frame; a narrow one at the right edge
// widened to the left.
const bool kRegions = AddRegions({
    {kSuite,
     "Rectangle",
     {{kFirst, 0, {0, 0, 0, 0}, {0, 0, 5280, 3956}},
      {kFirst, 0, {5270, 100, 5280, 200}, {5248, 100, 5280, 200}},
      {kFirst, 0, {8, 11, 108, 51}, {8, 10, 112, 52}},
      {kLater, 0, {0, 0, 0, 0}, {0, 0, 5280, 3954}},
      {kLater, 0, {5270, 100, 5280, 200}, {5024, 100, 5280, 200}},
      {kLater, 0, {10, 5, 300, 21}, {0, 4, 304, 36}},
      {kLater, 4, {0, 0, 0, 0}, {0, 0, 576, 438}}}},
});

}  // namespace atr3cmos20890_writes_test
}  // namespace vantrel::test::cases
