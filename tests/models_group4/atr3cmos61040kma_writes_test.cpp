// ATR3CMOS61040KMA's writes read a second time from its documentation,
// apart from the model's code. Its 9568 x 6380 sensor sits behind the
// board's bridge (sensor register 0xHHLL = D is board register 0x10HH = LL
// << 8 | D); its mode lists are known only by their telling rows, so only
// those travel. On a camera of the USB 3 row (flag bit 6) at resolution 0
// in RAW8 with low noise off, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos61040kma_writes_test {

constexpr uint16_t kPid = 0x152D;
const char kSuite[] = "Atr3cmos61040kmaWrites";

constexpr Row Sen(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}

const Rows kPulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}};
const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// The start-up list after its first 50 ms (the transcript is matched from
// its first exact row): the timing unit on, 50 ms, the sensor's rows, the
// trigger unit's frames.
const Rows kStartList = {{'B', 0x1F08, 1},      {'P', 0, 50},      Sen(0x0040, 0x00), Sen(0x0041, 0x00),
                         Sen(0x0042, 0x00),     Sen(0x0043, 0x00), Sen(0x009E, 0x01), Sen(0x0000, 0x04),
                         Sen(0x0002, 0x10),     Sen(0x0005, 0x01), Sen(0x004F, 0x08), Sen(0x0113, 0x00),
                         {'B', 0x1F04, 0x009E}, {'K', 0, 0}};

// The whole frame at index 0: v = 0 + 25, hv = 6380 + 10 = 0x18F6, 9568 +
// 40 = 0x2588 columns; the board 9568 / 4 = 2392 wide from 6, rows from 47
// (45 in low noise).
Rows FullWindow(bool lowNoise) {
  return {Sen(0x00A5, 0x01),   Sen(0x0187, 0x04),
          Sen(0x00A6, 0),      Sen(0x00A7, 0),
          Sen(0x018C, 0x88),   Sen(0x018D, 0x25),
          Sen(0x0006, 25),     Sen(0x0007, 0),
          Sen(0x0008, 0xF6),   Sen(0x0009, 0x18),
          {'B', 0x0800, 2392}, {'B', 0x0900, 6380},
          {'B', 0x0A00, 6},    {'B', 0x0B00, static_cast<uint16_t>(lowNoise ? 45 : 47)},
          {'K', 0, 0}};
}

// The frame memory of the whole frame at 8 bits: 9568 x 6380 + 4096 =
// 61,047,936 = 0x3A38480 bytes, 512,000,000 / that - 1 = 7 frames, 7 x the
// bytes = 0x19789F80; packets (61,043,840 + 64) / 1024 = 59613 = 0xE8DD,
// 192 / 16 = 12 words left; one list.
const Rows kDdrFull8 = {{'B', 0xB600, 7},      {'B', 0xB800, 0x8480}, {'B', 0xBA00, 0x3A3},
                        {'B', 0xBC00, 0x9F80}, {'B', 0xBE00, 0x1978}, {'B', 0x5A00, 12},
                        {'B', 0x5C00, 0xE8DD}, {'B', 0x5E00, 0},      {'K', 0, 0}};

// The gain code on both pairs, then the range and the readout setting.
Rows Gain(uint16_t code, uint8_t range, uint8_t readout) {
  const auto lo = static_cast<uint8_t>(code & 0xFF), hi = static_cast<uint8_t>((code >> 8) & 0x0F);
  return {Sen(0x002E, lo),    Sen(0x002F, hi),      Sen(0x0030, lo), Sen(0x0031, hi),
          Sen(0x002D, range), Sen(0x004D, readout), {'K', 0, 0}};
}

std::vector<Step> QuietOff() { return {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 0), Start(0)}; }

const bool kAdded = AddCases({
    // The start-up list, the sample width, the readout (index 0: 0x1F02 =
    // 1 at 8 bits, its list led by the readout mode 0x80), the whole
    // window, then the speed's frame memory.
    {kSuite,
     "StartUp",
     {{kPid,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 0)},
       {{"start",
         {Start(0)},
         Join<Row>({kStartList,
                    {{'B', 0x0200, 0}, {'B', 0x0400, 0}, {'B', 0x1F02, 1}, Sen(0x0001, 0x80), {'K', 0, 0}},
                    FullWindow(false),
                    kDdrFull8}),
         Match::Within}},
       Reader::SonyMarkedPairs},
      // Low noise at 8 bits: readout mode 0x81, rows from 45.
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1)},
       {{"start low noise",
         {Start(0)},
         Join<Row>({{{'B', 0x0400, 0}, {'B', 0x1F02, 1}, Sen(0x0001, 0x81), {'K', 0, 0}}, FullWindow(true)}),
         Match::Within}},
       Reader::SonyMarkedPairs},
      // Binned 2: its list's readout mode 0x85, rows 0x1D and 0x02; the
      // window at 2 x 0 + 25, 3190 + 10 = 0x0C80 rows, the board from (0 +
      // 12) / 4 and row 29.
      {kPid,
       {Open(), Size(1)},
       {{"start binned 2",
         {Start(1)},
         {{'B', 0x0400, 1},
          Sen(0x0001, 0x85),
          Sen(0x0006, 0x1D),
          Sen(0x0016, 0x02),
          {'K', 0, 0},
          Sen(0x00A5, 0x00),
          Sen(0x0187, 0x00),
          Sen(0x0006, 25),
          Sen(0x0007, 0),
          Sen(0x0008, 0x80),
          Sen(0x0009, 0x0C),
          {'B', 0x0800, 1196},
          {'B', 0x0900, 3190},
          {'B', 0x0A00, 3},
          {'B', 0x0B00, 29},
          {'K', 0, 0}},
         Match::Within}},
       Reader::SonyMarkedPairs},
      // Binned 3: mode 0x89, rows 0x27 and 0x03; v = 3 x 0 + 27, 2124 + 10
      // = 0x0856 rows, the board from (0 + 8) / 4 and row 25.
      {kPid,
       {Open(), Size(2)},
       {{"start binned 3",
         {Start(2)},
         {{'B', 0x0400, 2},
          Sen(0x0001, 0x89),
          Sen(0x0006, 0x27),
          Sen(0x0016, 0x03),
          {'K', 0, 0},
          Sen(0x00A5, 0x00),
          Sen(0x0187, 0x00),
          Sen(0x0006, 27),
          Sen(0x0007, 0),
          Sen(0x0008, 0x56),
          Sen(0x0009, 0x08),
          {'B', 0x0800, 796},
          {'B', 0x0900, 2124},
          {'B', 0x0A00, 2},
          {'B', 0x0B00, 25},
          {'K', 0, 0}},
         Match::Within}},
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Timing",
     {{kPid,
       QuietOff(),
       {
           // Level 2 on the fast row at 8 bits: 1800, at the whole width 32
           // + 1800 = 1832; pacing 1024; the frame memory first.
           {"speed 2", {SetSpeed(2)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 1832}, {'B', 0x1A00, 1024}}})},
           // 100,000 us: (7,200,000 + 916) / 1832 = 3930 lines in a frame
           // of 6380 + 60 = 6440; shutter (6440 - 3930) / 2 = 1255 =
           // 0x4E7, delay 2510; 6440 - 2,160,000 / 1832 = 5261; 5,000,000
           // ticks = 0x4C4B40; 1832 x 2510 x 50 / 72 = 0x30B9BD; 6380 x
           // (1832 x 50 / 72 = 1272) = 0x7BD4A0; 3931 lines; 6440.
           {"exposure 100 ms",
            {ExpoTime(100000)},
            {Sen(0x0016, 0xE7),
             Sen(0x0017, 0x04),
             {'B', 0x0500, 0},
             {'B', 0x0600, 6440},
             {'B', 0x1F06, 0},
             {'B', 0x1F07, 5261},
             {'B', 0xEC05, 0},
             {'B', 0xEC06, 0x4C},
             {'B', 0xEC10, 0x4B40},
             {'B', 0xEC30, 0x30},
             {'B', 0xEC31, 0xB9BD},
             {'B', 0xEC24, 0},
             {'B', 0xEC0C, 0x7B},
             {'B', 0xEC25, 0xD4A0},
             {'B', 0xEC62, 0},
             {'B', 0xEC63, 3931},
             {'B', 0xEC66, 6440},
             {'K', 0, 0}}},
           // 163,812 us: 6438 lines, 6380 + 58 or more: the frame 6440,
           // shutter 1, delay 1 (1272 ticks); 8,190,600 = 0x7CFA88 ticks.
           {"exposure past the frame",
            {ExpoTime(163812)},
            {Sen(0x0016, 1),
             Sen(0x0017, 0),
             {'B', 0x0500, 0},
             {'B', 0x0600, 6440},
             {'B', 0x1F06, 0},
             {'B', 0x1F07, 5261},
             {'B', 0xEC05, 0},
             {'B', 0xEC06, 0x7C},
             {'B', 0xEC10, 0xFA88},
             {'B', 0xEC30, 0},
             {'B', 0xEC31, 1272},
             {'B', 0xEC24, 0},
             {'B', 0xEC0C, 0x7B},
             {'B', 0xEC25, 0xD4A0},
             {'B', 0xEC62, 0},
             {'B', 0xEC63, 6439},
             {'B', 0xEC66, 6440},
             {'K', 0, 0}}},
           // A window 1000 wide: 32 + trunc(1800 x 1000 / 9568) = 220,
           // raised to 640.
           {"speed 2 narrow", {WriteRoi(0, 0, 1000, 6380)}, {{'B', 0x0700, 640}}, Match::Last},
       },
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Settings",
     {{kPid,
       QuietOff(),
       {
           // 4095 - 409500 / 200 = 2048: the middle readout setting.
           {"gain 200", {ExpoGain(200)}, Gain(0x800, 0x00, 0x02)},
           {"gain 150", {ExpoGain(150)}, Gain(0x555, 0x00, 0x00)},
           // 4095 - 515 = 3580: the high range.
           {"gain 794", {ExpoGain(794)}, Gain(0xDFC, 0x10, 0x04)},
           // At 8 bits 0x80 and the level's low byte on both pairs.
           {"black level 5",
            {BlackLevel(5)},
            {Sen(0x0040, 0x80), Sen(0x0041, 5), Sen(0x0042, 0x80), Sen(0x0043, 5), {'K', 0, 0}}},
           {"heat 4", {Heat(4)}, {{'B', 0x4E00, 50}, {'B', 0x4D00, 1}}},
           {"heat 1", {Heat(1)}, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
           {"fan 1", {Fan(1)}, {{'B', 0x4900, 0}}},
           {"fan 0", {Fan(0)}, {{'B', 0x4200, 0}, {'B', 0x4A00, 0}, {'P', 0, 10}, {'B', 0x4500, 0}}},
           {"target -50", {TecTarget(-50)}, {{'P', 0, 20}, {'B', 0x4300, 65486}}},
           // Cooler on: the fan, the drive and its limit 10 ms apart.
           {"cooler on",
            {Tec(1)},
            {{'B', 0x4200, 0},
             {'B', 0x4900, 0},
             {'P', 0, 10},
             {'B', 0x4400, 0},
             {'P', 0, 10},
             {'B', 0x4800, 0x30},
             {'B', 0x4200, 1}}},
           {"cooler off", {Tec(0)}, {{'B', 0x4200, 0}, {'P', 0, 10}, {'B', 0x4500, 0}}},
           {"high conversion gain", {ConversionGain(1)}, {Sen(0x067F, 0x00)}},
           {"low conversion gain", {ConversionGain(0)}, {Sen(0x067F, 0x22)}},
       },
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Trigger",
     {{kPid,
       QuietOff(),
       {
           {"cancel", {Trigger(0xFFFF)}, Join<Row>({kFlush, {{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}}})},
           // The software source: the count, then the pulse.
           {"burst 3", {Trigger(3)}, Join<Row>({{{'B', 0xEC03, 3}}, kPulse})},
           {"start step in video", {StartStep()}, {{'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}}},
           {"software trigger mode",
            {TriggerMode(1)},
            Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}, {'B', 0x0100, 0}},
                       kFlush,
                       {{'B', 0xEC00, 1}, {'B', 0xEC01, 5}},
                       kFlush,
                       {{'Z', 0, 0}, {'P', 0, 10}}})},
           // In trigger mode: the frame gate shut, flushed, the trigger on,
           // the source written again; then the stream.
           {"start step triggered",
            {StartStep()},
            Join<Row>({{{'B', 0x0100, 0}}, kFlush, {{'B', 0xEC00, 1}, {'B', 0xEC01, 5}, {'B', 0xEE00, 1}}})},
       },
       Reader::SonyMarkedPairs}}},
});

// Windows: left and right to 16 columns, top and bottom to 4 rows, all zero
// the whole frame, at least 96 x 32.
const bool kRegions = AddRegions({{kSuite,
                                   "Windows",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 9568, 6380}},
                                       {kPid, 0, {100, 100, 150, 110}, {96, 100, 192, 132}},
                                       {kPid, 1, {0, 0, 0, 0}, {0, 0, 4784, 3190}},
                                   }}});

}  // namespace atr3cmos61040kma_writes_test
}  // namespace vantrel::test::cases
