// The writes of the four cooled cameras of the 3008 x 3008 sensor (chip
// 0x1291), read a second time from their documentation, apart from the
// models' code. Every write is a board register ('B'; a sensor register is
// page P byte A = D, board 0x1000 + P = A << 8 | D), the end of a pair list
// of the first board ('L', request 0xDA) or of a record list of the later
// board ('K'), a FIFO reset ('R'), a register read ('Q') or a pause ('P').
// Cameras of the plain (USB 3) row, RAW8, started at resolution 0 unless a
// case says otherwise; low noise is on by default.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos09050_writes_test {

constexpr uint16_t kMono = 0x13AF, kMonoUsb2 = 0x13B0;    // first board, monochrome
constexpr uint16_t kLater = 0x1424, kLaterUsb2 = 0x1425;  // later board, monochrome
constexpr uint16_t kColour = 0x12BB;                      // first board, colour
constexpr uint16_t kLaterColour = 0x1426;                 // later board, colour
const char kSuite[] = "Cooled3008Writes";

constexpr Row B(uint16_t reg, uint16_t value) { return {'B', reg, value}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kPairs = {'L', 0, 0};
constexpr Row kRecords = {'K', 0, 0};
constexpr Row kReset = {'R', 0, 0};
constexpr Row kSkip = {'U', 0, 0};
// A register read: the transport asks twice.
const Rows kRead8800 = {{'Q', 0x8800, 0}, {'Q', 0x8800, 0}};
constexpr Row kRead4000 = {'Q', 0x4000, 0};
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// The board registers of each revision: acquisition count, line length,
// frame length high/low, frame time (3 words), crop, long-exposure gate,
// TEC target.
struct Map {
  uint16_t count, line, frameHigh, frameLow, time[3], crop[4], gate, target;
};
constexpr Map kFirst = {0x0A00, 0x8000, 0x4000, 0x5000, {0x4400, 0x4500, 0x4600}, {0xA200, 0xA400, 0xA600, 0xA800},
                        0xB600, 0x4800};
constexpr Map kSecond = {0x0100, 0x0700, 0x0500, 0x0600, {0x1F05, 0x1F06, 0x1F07}, {0x0800, 0x0900, 0x0A00, 0x0B00},
                         0x1F03, 0x4300};

// The end of one list: a pair list on the first board, a record list on
// the later one.
Row End(const Map& m) { return m.count == kFirst.count ? kPairs : kRecords; }

// The exposure list: shutter SHS in page 0 bytes 0x16/0x17, VMAX on the
// frame length, F = L x VMAX - 21,600,000 as 48 bits.
Rows Exposure(const Map& m, uint16_t shs, uint32_t vmax, uint64_t f) {
  f &= 0xFFFFFFFFFFFFull;
  return {B(0x1000, 0x1600 | (shs & 0xFF)),
          B(0x1000, 0x1700 | ((shs >> 8) & 0x7F)),
          B(m.frameHigh, static_cast<uint16_t>(vmax >> 16)),
          B(m.frameLow, static_cast<uint16_t>(vmax & 0xFFFF)),
          B(m.time[0], static_cast<uint16_t>(f >> 32)),
          B(m.time[1], static_cast<uint16_t>(f >> 16)),
          B(m.time[2], static_cast<uint16_t>(f)),
          End(m)};
}

// The frame memory flush: 0xB200 pulsed around a FIFO reset.
const Rows kFlush = {B(0xB200, 1), P(1), kReset, P(30), B(0xB200, 0), P(1)};

// The short trigger path for n frames with the sensor's normal settings
// (0x0210 + c, 0x9E01), one write at a time, then the flush.
Rows ShortTrigger(const Map& m, uint16_t n, uint16_t c) {
  return Join<Row>(
      {{B(m.gate, 0), B(0x1000, 0x0210 + c), B(0x1001, 0x9E01), B(m.count, 0), P(1)}, kFlush, {P(10), B(m.count, n)}});
}

// The long-exposure path of a single frame above 5 s: the sensor armed with
// 0x0211 and 0x9E05 around the flush; `pause` 100 ms before the gate.
Rows LongTrigger(const Map& m, bool pause) {
  Rows tail = {P(10), B(m.count, 1), P(5), B(0x1001, 0x9E05)};
  if (pause) tail.push_back(P(100));
  tail.push_back(B(m.gate, 1));
  return Join<Row>(
      {{B(0x1000, 0x0210), B(m.count, 0), B(m.count, 1), P(10), B(m.count, 0), B(0x1000, 0x0211), B(m.gate, 1), P(1)},
       kFlush,
       tail});
}

// The full-resolution lists' ends: 8 bits add {0x1000, 0xA400}.
const Rows kFullEnd = {B(0x1000, 0xD400), B(0x1005, 0x0108), B(0x1005, 0x0205), B(0x1005, 0x0300)};
Rows FullList(uint16_t first, bool narrow, const Map& m) {
  return Join<Row>({{B(0x1000, first), kSkip}, narrow ? Rows{B(0x1000, 0xA400)} : Rows{}, kFullEnd, {End(m)}});
}

// The window list at resolution 0 of a W x H window at 0, 0 (low noise: row
// start 17).
Rows FullWindow(const Map& m, uint16_t w, uint16_t h, uint16_t rowStart) {
  const uint16_t wide = w + 40, high = h + 11;
  return {B(0x1000, 0x0501),
          B(0x1000, 0xA501),
          B(0x1001, 0x8704),
          B(0x1000, 0xA600),
          B(0x1000, 0xA700),
          B(0x1001, 0x8C00 | (wide & 0xFF)),
          B(0x1001, 0x8D00 | ((wide >> 8) & 0x7F)),
          B(0x1000, 0x060F),
          B(0x1000, 0x0700),
          B(0x1000, 0x0800 | (high & 0xFF)),
          B(0x1000, 0x0900 | ((high >> 8) & 0x3F)),
          B(m.crop[0], w / 4),
          B(m.crop[1], h),
          B(m.crop[2], 1),
          B(m.crop[3], rowStart),
          End(m)};
}

// The window list binned, W x H at 0, 0: the rows' count `count` (H + 11
// in the 2 x 2 mode, H + 25 in the 3 x 3), the crop from (0 + 4) / 4.
Rows BinnedWindow(const Map& m, uint16_t w, uint16_t h, uint16_t count, uint16_t rowStart) {
  return {B(0x1000, 0x0501),
          B(0x1000, 0xA500),
          B(0x1001, 0x8700),
          B(0x1000, 0x060F),
          B(0x1000, 0x0700),
          B(0x1000, 0x0800 | (count & 0xFF)),
          B(0x1000, 0x0900 | ((count >> 8) & 0x3F)),
          B(m.crop[0], w / 4),
          B(m.crop[1], h),
          B(m.crop[2], 1),
          B(m.crop[3], rowStart),
          End(m)};
}

// The first board's packet layout of a 3008-wide 8-bit row: 2 whole 1024-
// byte packets and 60 x 16 bytes, 3 packets a row, 3 x 3008 = 9024.
const Rows kLayout3008 = {B(0x5A00, 0x3C02), B(0x5C00, 9024), B(0x5E00, 0)};

// The later board's frame memory for 3008 x 3008 at 8 bits: D = 9,052,160,
// 55 slots, S x D = 497,868,800 (0x1DACE000), B = 8836, R = 4.
const Rows kDdr3008 = {B(0xB600, 55), B(0xB800, 0x2000), B(0xBA00, 0x8A), B(0xBC00, 0xE000), B(0xBE00, 0x1DAC),
                       B(0x5A00, 4),  B(0x5C00, 8836),   B(0x5E00, 0),    kRecords};

// The first board's base list, one write at a time after 256 ms.
const Rows kBaseFirst = {B(0x1000, 0x4000), B(0x1000, 0x4100), B(0x1000, 0x4200), B(0x1000, 0x4300),
                         B(0x1001, 0x9E01), B(0x1000, 0x0004), B(0x1000, 0x0210), B(0x1000, 0x0501),
                         B(0x1000, 0xAE01), B(0x1001, 0x1300), B(0xBF00, 0x009E)};
// The later board's: 50 ms (before the rows compared), 0x1F08 = 2, 306
// ms, then one record list ending in 0x1F04.
const Rows kBaseLater = {B(0x1F08, 2),      P(306),
                         B(0x1000, 0x4000), B(0x1000, 0x4100),
                         B(0x1000, 0x4200), B(0x1000, 0x4300),
                         B(0x1001, 0x9E01), B(0x1000, 0x0004),
                         B(0x1000, 0x0210), B(0x1000, 0x0501),
                         B(0x1000, 0xAE01), B(0x1001, 0x1300),
                         B(0x1F04, 0x009E), kRecords};

// The start's end: page 0 bytes 0x4E, 0xA4 cleared, 10 ms, video, the
// final start write.
Rows StartEnd(const Map& m) { return {B(0x1000, 0x4E00), B(0x1000, 0xA400), P(10), B(m.count, 0xFFFF), B(0xEE00, 1)}; }

// The first board's cooling block powered down through 0x4700 (20 ms
// before, 100 ms after), then the fan and the TEC off.
const Rows kPowerOff = {P(20), B(0x4700, 0), P(100)};
const Rows kFanOffFirst = Join<Row>({{P(20)}, kPowerOff, {P(20), B(0xE000, 0), P(20), B(0xF000, 0)}});

std::vector<Step> WithLowNoise(int64_t on, int64_t res = 0) {
  return Join<Step>({Started(res), {Option(NX_OPTION_LOW_NOISE, on)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUpFirstBoard",
     {// 8 bits with low noise: the 0x0181 list; the window 3008 x 3008
      // (W + 40 = 0xBE8, H + 11 = 0xBCB), the speed and exposure it
      // re-applies, then the end.
      {kMono,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({kBaseFirst,
                    {B(0x0200, 0), B(0x1006, 0x7F00), B(0x1000, 0x0100), B(0x0300, 1)},
                    FullList(0x0181, true, kFirst),
                    kLayout3008,
                    FullWindow(kFirst, 3008, 3008, 17),
                    kLayout3008,
                    {kSkip},
                    StartEnd(kFirst)}),
         Match::Within}},
       Reader::Lists},
      // Resolution 1: the bin mode 1, the mode-1 list in one pair list, the
      // window 1488 x 1500 (H + 11 = 1511 = 0x5E7, crop x (0 + 4) / 4,
      // row start 11).
      {kMono,
       {Open(), Size(1)},
       {{"start",
         {Start(1)},
         Join<Row>({{B(0x1006, 0x7F00), B(0x2000, 1), B(0x1000, 0x0184), B(0x1000, 0x2504), B(0x1000, 0x5278),
                     B(0x1000, 0x5304), kSkip, B(0x100A, 0x2FAF), B(0x100A, 0x36AF), B(0x1000, 0xA400),
                     B(0x1000, 0xD400), B(0x1005, 0x0108), B(0x1005, 0x0205), B(0x1005, 0x0300), kPairs, kSkip},
                    BinnedWindow(kFirst, 1488, 1500, 1511, 11)}),
         Match::Within}},
       Reader::Lists},
      // Resolution 2: bin mode 2, the mode-2 list (0x0188 first, page 0x0A
      // bytes 0x2F, 0x36 = 0xC8), the window 992 x 998 (H + 25 = 1023 =
      // 0x3FF, row start 13).
      {kMono,
       {Open(), Size(2)},
       {{"start",
         {Start(2)},
         Join<Row>({{B(0x2000, 2), B(0x1000, 0x0188), B(0x1000, 0x2504), kSkip, B(0x100A, 0x2FC8), B(0x100A, 0x36C8),
                     B(0x1000, 0xA400), kSkip, kPairs, kSkip},
                    BinnedWindow(kFirst, 992, 998, 1023, 13)}),
         Match::Within}},
       Reader::Lists},
      // High full well on at the start: page 6 byte 0x7F = 0x22.
      {kMono,
       {Open(), Size(0), Option(NX_OPTION_HIGH_FULLWELL, 1)},
       {{"start", {Start(0)}, {B(0x0200, 0), B(0x1006, 0x7F22), B(0x1000, 0x0100)}, Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "StartUpLaterBoard",
     {// The base list after 0x1F08, the bin mode 0 and sample width on
      // 0x0400 and 0x1F02, the list and the window as records, the frame
      // memory before the window.
      {kLater,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({kBaseLater,
                    {B(0x0200, 0), B(0x1006, 0x7F00), B(0x1000, 0x0100), B(0x0400, 0), B(0x1F02, 1)},
                    FullList(0x0181, true, kSecond),
                    kDdr3008,
                    FullWindow(kSecond, 3008, 3008, 17),
                    kDdr3008,
                    {kSkip},
                    StartEnd(kSecond)}),
         Match::Within}},
       Reader::Lists},
      // Resolution 1: P = 2,232,000, D = 2,236,096, 227 slots, S x D =
      // 507,593,792 (0x1E414440), B = 2179, R = 768 / 16 = 48.
      {kLater,
       {Open(), Size(1)},
       {{"start",
         {Start(1)},
         Join<Row>(
             {{B(0x0400, 1), B(0x1000, 0x0184), kSkip, kRecords, B(0xB600, 227), B(0xB800, 0x1EC0), B(0xBA00, 0x22),
               B(0xBC00, 0x4440), B(0xBE00, 0x1E41), B(0x5A00, 48), B(0x5C00, 2179), B(0x5E00, 0), kRecords},
              BinnedWindow(kSecond, 1488, 1500, 1511, 11)}),
         Match::Within}},
       Reader::Lists},
      // The colour model writes the bin mode before the branch, also at
      // resolution 0.
      {kLaterColour,
       {Open(), Size(0)},
       {{"start", {Start(0)}, {B(0x1006, 0x7F00), B(0x0400, 0), B(0x1000, 0x0100), B(0x1F02, 1)}, Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "Exposure",
     {// Speed 0 without low noise: L = 1180. 1000 us: (72000 + 590) / 1180 =
      // 61 lines, base 3056, VMAX 3056, SHS (3056 - 61) >> 1 = 1497,
      // F = 1180 x 3056 - 21,600,000 = -17,993,920.
      {kMono,
       Join<Step>({WithLowNoise(0), {SetSpeed(0)}}),
       {{"1000 us", {ExpoTime(1000)}, Exposure(kFirst, 1497, 3056, static_cast<uint64_t>(-17993920))}},
       Reader::Lists},
      {kLater,
       Join<Step>({WithLowNoise(0), {SetSpeed(0)}}),
       {{"1000 us", {ExpoTime(1000)}, Exposure(kSecond, 1497, 3056, static_cast<uint64_t>(-17993920))}},
       Reader::Lists},
      // Low noise at speed 0: L = 1720. 72,898 us is 3052 = base - 4 lines:
      // SHS 4, not halved; 1 s is 41,860 lines: VMAX 41,863, SHS 3,
      // F = 1720 x 41863 - 21,600,000 = 50,404,360.
      {kMono,
       Join<Step>({WithLowNoise(1), {SetSpeed(0)}}),
       {{"base - 4 lines", {ExpoTime(72898)}, Exposure(kFirst, 4, 3056, static_cast<uint64_t>(-16343680))},
        {"1 s", {ExpoTime(1000000)}, Exposure(kFirst, 3, 41863, 50404360)}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kMono,
       Started(),
       {// Code 4095 - 409500 / g: 100 % is 0, 200 % 2048, 15000 % 4068.
        {"gain 100", {ExpoGain(100)}, {B(0x1000, 0x3000), B(0x1000, 0x3100), kPairs}},
        {"gain 200", {ExpoGain(200)}, {B(0x1000, 0x3000), B(0x1000, 0x3108), kPairs}},
        {"gain 15000", {ExpoGain(15000)}, {B(0x1000, 0x30E4), B(0x1000, 0x310F), kPairs}},
        // 8 bits: (10 << 6) + 0x20 = 0x2A0.
        {"black level 10",
         {BlackLevel(10)},
         {B(0x1000, 0x40A0), B(0x1000, 0x4102), B(0x1000, 0x42A0), B(0x1000, 0x4302), kPairs}},
        {"conversion gain 1", {ConversionGain(1)}, {B(0x1000, 0x2D01)}},
        {"conversion gain 2", {ConversionGain(2)}, {B(0x1000, 0x2D01)}},
        {"conversion gain 0", {ConversionGain(0)}, {B(0x1000, 0x2D00)}},
        {"high full well on", {Option(NX_OPTION_HIGH_FULLWELL, 1)}, {B(0x1006, 0x7F22)}},
        {"high full well off", {Option(NX_OPTION_HIGH_FULLWELL, 0)}, {B(0x1006, 0x7F00)}},
        {"flush", {DdrFlush()}, kFlush},
        // The low-noise switch: the list of the new setting, row start 19,
        // then the speed (line and exposure) again.
        {"low noise off",
         {Option(NX_OPTION_LOW_NOISE, 0)},
         Join<Row>({FullList(0x0180, true, kFirst), {B(0xA800, 19)}}),
         Match::Leading}},
       Reader::Lists},
      // Outside resolution 0 the low-noise switch writes nothing of its own.
      {kMono, Started(1), {{"low noise off", {Option(NX_OPTION_LOW_NOISE, 0)}, {}}}, Reader::Lists},
      // 14 bits: black level v as it is.
      {kMono,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), Start(0)},
       {{"black level 10",
         {BlackLevel(10)},
         {B(0x1000, 0x400A), B(0x1000, 0x4100), B(0x1000, 0x420A), B(0x1000, 0x4300), kPairs}}},
       Reader::Lists}}},
    {kSuite,
     "Triggers",
     {// The monochrome first board counts a single frame with 0x0211, the
      // others with 0x0210.
      {kMono,
       Started(),
       {{"one frame", {Trigger(1)}, ShortTrigger(kFirst, 1, 1)},
        {"three frames", {Trigger(3)}, ShortTrigger(kFirst, 3, 0)},
        {"exactly 5 s", {ExportExpoTime(5000000), Clear(), Trigger(1)}, ShortTrigger(kFirst, 1, 1)},
        {"6 s", {ExportExpoTime(6000000), Clear(), Trigger(1)}, LongTrigger(kFirst, true)},
        {"trigger mode 1", {TriggerMode(1)}, Join<Row>({ShortTrigger(kFirst, 0, 0), {P(20), kReset, P(30)}})},
        {"trigger mode 0", {TriggerMode(0)}, Join<Row>({ShortTrigger(kFirst, 0xFFFF, 0), {P(20), kReset, P(30)}})}},
       Reader::Lists},
      // The colour first board: no 100 ms pause before the gate.
      {kColour,
       Started(),
       {{"one frame", {Trigger(1)}, ShortTrigger(kFirst, 1, 0)},
        {"6 s", {ExportExpoTime(6000000), Clear(), Trigger(1)}, LongTrigger(kFirst, false)}},
       Reader::Lists},
      {kLater,
       Started(),
       {{"one frame", {Trigger(1)}, ShortTrigger(kSecond, 1, 0)},
        {"6 s", {ExportExpoTime(6000000), Clear(), Trigger(1)}, LongTrigger(kSecond, true)}},
       Reader::Lists}}},
    {kSuite,
     "CoolingFirstBoard",
     {{kMono,
       Started(),
       {{"target -10.0", {TecTarget(-100)}, {P(20), B(0x4800, 0xFF9C)}},
        {"heat 0", {Heat(0)}, {B(0x2500, 0)}},
        {"heat 1", {Heat(1)}, {B(0x2700, 350), B(0x2500, 1)}},
        {"heat 4", {Heat(4)}, {B(0x2700, 0), B(0x2500, 1)}},
        {"fan on", {Fan(1)}, {P(20), B(0xB100, 0)}},
        {"fan off", {Fan(0)}, kFanOffFirst},
        // The power-down's power write goes unchecked on this board.
        {"fan off, the power write refused",
         {FailWrites(0x4700, 1), Fan(0)},
         {P(20), P(20), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
        {"cooler off", {Tec(0)}, Join<Row>({kPowerOff, {P(20), B(0xF000, 0)}})},
        // Powered down, the temperature register is woken first.
        {"temperature woken",
         {{Op::Temperature, 0, 0, 0, 0, Want::Any}},
         {B(0x8800, 0), P(1), B(0x8800, 0), P(1), kRead8800[0], kRead8800[1]}},
        {"cooler on",
         {Tec(1)},
         Join<Row>(
             {kPowerOff,
              {P(20), B(0xB100, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 48), P(20), P(20), B(0x4700, 1), P(100)}})},
        // Powered, the register is read alone: 0xFF38 is -20.0 degrees,
        // -27300 (0x955C) or less no temperature.
        {"temperature -20.0", {SetRegister(0x8800, 0xFF38), Temperature(-200)}, kRead8800},
        {"temperature -2730.0", {SetRegister(0x8800, 0x955C), Temperature(int64_t{1} << 32 | 0x80004005u)}, kRead8800}},
       Reader::Lists},
      // A failing write of the drive's list is returned and the block stays
      // unpowered.
      {kMono,
       Started(),
       {{"cooler on, drive fails",
         {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))},
         Join<Row>({kPowerOff, {P(20), B(0xB100, 0), P(20)}})}},
       Reader::Lists},
      // The stop: no frames, the sensor's standby, the block powered down.
      {kMono,
       Started(),
       {{"stop", {Stop()}, Join<Row>({{B(0x0A00, 0), B(0x1000, 0x0001)}, kFanOffFirst})}},
       Reader::Lists}}},
    {kSuite,
     "CoolingLaterBoard",
     {{kLater,
       Started(),
       {{"target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"heat 0", {Heat(0)}, {B(0x4D00, 0)}},
        {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heat 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"cooler off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"cooler on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"temperature", {SetRegister(0x4000, 0xFF38), Temperature(-200)}, {kRead4000, kRead4000}}},
       Reader::Lists},
      {kLater,
       Started(),
       {{"stop", {Stop()}, {B(0x0100, 0), B(0x1000, 0x0001), B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}}},
       Reader::Lists}}},
    {kSuite,
     "LaterBoardServices",
     {{kLater,
       Started(),
       {// Real time off gives back the 55 slots of the full frame.
        {"real time on", {Realtime(1)}, {B(0xB600, 0)}},
        {"real time off", {Realtime(0)}, {B(0xB600, 55)}},
        {"led on", {LedState(0, 1, 0)}, {B(0x2000, 1)}},
        {"led off", {LedState(0, 0, 0)}, {B(0x2000, 0)}}},
       Reader::Lists}}},
});

// Line lengths by speed, resolution, link, depth and low noise: the last
// write of the line-length register.
Camera Line(uint16_t product, int64_t res, int64_t format, int64_t lowNoise, int64_t speed, uint16_t reg,
            uint16_t line) {
  return {product,
          Join<Step>({{Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
                      {Option(NX_OPTION_LOW_NOISE, lowNoise)}}),
          {{"line", {SetSpeed(speed)}, {B(reg, line)}, Match::Last}},
          Reader::Lists};
}
constexpr int64_t kRaw8 = NX_PIXELFORMAT_RAW8, kRaw14 = NX_PIXELFORMAT_RAW14;

const bool kLinesAdded = AddCases({
    {kSuite,
     "LineLengths",
     {Line(kMono, 0, kRaw14, 1, 0, 0x8000, 3560), Line(kMono, 0, kRaw14, 0, 0, 0x8000, 2360),
      Line(kMono, 0, kRaw8, 1, 1, 0x8000, 1152), Line(kMono, 0, kRaw8, 0, 2, 0x8000, 590),
      Line(kMono, 1, kRaw8, 1, 1, 0x8000, 1004), Line(kMono, 2, kRaw14, 1, 2, 0x8000, 370),
      Line(kMonoUsb2, 0, kRaw14, 1, 0, 0x8000, 28320), Line(kMonoUsb2, 2, kRaw8, 1, 1, 0x8000, 2972),
      Line(kLaterUsb2, 1, kRaw14, 1, 2, 0x0700, 7080), Line(kLater, 0, kRaw8, 1, 1, 0x0700, 1152)}},
});

// The window rule in every resolution: top and bottom to 12 rows, left and
// right to 16 columns, at least 96 x 24, grown toward the frame's middle.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {5, 5, 20, 10}, {0, 0, 96, 24}},
      {kMono, 0, {0, 0, 0, 0}, {0, 0, 3008, 3008}},
      {kMono, 0, {2990, 2990, 3000, 3000}, {2912, 2976, 3008, 3000}},
      {kMono, 1, {0, 0, 0, 0}, {0, 0, 1488, 1500}},
      {kLater, 2, {100, 100, 300, 200}, {96, 96, 304, 204}}}},
});

}  // namespace atr3cmos09050_writes_test
}  // namespace vantrel::test::cases
