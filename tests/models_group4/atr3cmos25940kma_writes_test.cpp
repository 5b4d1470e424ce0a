// ATR3CMOS25940KMA's writes read a second time from its documentation,
// apart from the model's code. Its sensor sits behind the board's bridge
// (sensor register 0xHHLL = D is board register 0x10HH = LL << 8 | D); on a
// camera of the USB 3 row started at resolution 0 (6224 x 4168, 8 bits, not
// low noise, conversion gain 1) at the precise rate 140 unless a case says
// otherwise: line length 1200, shortest frame 4224 lines.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos25940kma_writes_test {

constexpr uint16_t kPid = 0x1529;
const char kSuite[] = "Atr3cmos25940kmaWrites";

// Sensor register `reg` = `value` through the bridge.
constexpr Row Sen(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}

const Rows kPulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}};
const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// The whole frame at resolution 0: v = 0 + 25, 4168 + 40 = 0x1070 rows,
// 6224 + 40 = 0x1878 columns; the board 6224 / 4 = 1556 wide from 6, rows
// from 45.
const Rows kFullWindow = {Sen(0x00A7, 0x01), Sen(0x01D8, 0x04), Sen(0x0008, 25),     Sen(0x0009, 0),
                          Sen(0x000A, 0x70), Sen(0x000B, 0x10), Sen(0x00A8, 0),      Sen(0x00A9, 0),
                          Sen(0x01DD, 0x78), Sen(0x01DE, 0x18), {'B', 0x0800, 1556}, {'B', 0x0900, 4168},
                          {'B', 0x0A00, 6},  {'B', 0x0B00, 45}, {'K', 0, 0}};

// 10,000 us at line 1200 and rate 140: the frame 720,000,000 / 168,000 =
// 4285 lines (above 4224); (720,000 + 600) / 1200 = 600 lines, in pairs
// d = 3685, shutter 1842 = 0x732; 4285 - 2,160,000 / 1200 = 2485; 500,000
// I/O ticks = 0x7A120; 3685 x 1200 x 50 / 72 = 3,070,833 = 0x2EDB71; 4168 x
// (1200 x 50 / 72 = 833) = 3,471,944 = 0x34FA48; 601 lines; 4168 + 56.
const Rows kExposure10ms = {
    Sen(0x0018, 0x32),     Sen(0x0019, 0x07),   {'B', 0x0500, 0},    {'B', 0x0600, 4285},   {'B', 0x1F06, 0},
    {'B', 0x1F07, 2485},   {'B', 0xEC05, 0},    {'B', 0xEC06, 7},    {'B', 0xEC10, 0xA120}, {'B', 0xEC30, 0x2E},
    {'B', 0xEC31, 0xDB71}, {'B', 0xEC24, 0},    {'B', 0xEC0C, 0x34}, {'B', 0xEC25, 0xFA48}, {'B', 0xEC62, 0},
    {'B', 0xEC63, 601},    {'B', 0xEC66, 4224}, {'K', 0, 0}};

// The gain code 4095 - 409500 / g on both gain pairs, the range with the
// high conversion gain (bit 0) and the readout setting.
Rows Gain(uint16_t code, uint8_t range, uint8_t readout) {
  const auto lo = static_cast<uint8_t>(code & 0xFF), hi = static_cast<uint8_t>((code >> 8) & 0x0F);
  return {Sen(0x0030, lo),    Sen(0x0031, hi),      Sen(0x0032, lo), Sen(0x0033, hi),
          Sen(0x002F, range), Sen(0x004F, readout), {'K', 0, 0}};
}

// The frame memory of the whole frame at 8 bits: 6224 x 4168 + 4096 =
// 25,945,728 = 0x18BE680 bytes, 512,000,000 / that - 1 = 18 frames, 18 x
// the bytes = 467,023,104 = 0x1BD63500; packets: (25,941,632 + 64) / 1024
// = 25333 = 0x62F5, 704 / 16 = 44 words left.
const Rows kDdrFull8 = {
    {'B', 0xB600, 18}, {'B', 0xB800, 0xE680}, {'B', 0xBA00, 0x18B},  {'B', 0xBC00, 0x3500}, {'B', 0xBE00, 0x1BD6},
    {'K', 0, 0},       {'B', 0x5A00, 44},     {'B', 0x5C00, 0x62F5}, {'B', 0x5E00, 0},      {'K', 0, 0}};

std::vector<Step> At140(int64_t res = 0) {
  return Join<Step>({Started(res), {Option(NX_OPTION_PRECISE_FRAMERATE, 140)}});
}

const bool kAdded = AddCases({
    // The start-up: the sensor's start rows (after 100 ms) with the trigger unit's
    // frames, 8-bit samples, then the full readout (mode 1 of the board, its
    // program's known rows) and its window.
    {kSuite,
     "StartUp",
     {StartUp(kPid,
              Join<Row>({{Sen(0x0042, 0x00),
                          Sen(0x0043, 0x00),
                          Sen(0x0044, 0x00),
                          Sen(0x0045, 0x00),
                          Sen(0x01EE, 0x01),
                          Sen(0x0000, 0x04),
                          Sen(0x0003, 0x10),
                          Sen(0x0007, 0x01),
                          Sen(0x0051, 0x08),
                          Sen(0x0113, 0x00),
                          {'B', 0x1F04, 0x00EE},
                          {'K', 0, 0},
                          {'B', 0x0200, 0},
                          {'B', 0x0400, 0},
                          {'B', 0x1F02, 1},
                          Sen(0x0001, 0x00),
                          Sen(0x0002, 0x54),
                          Sen(0x002A, 0x0A),
                          {'K', 0, 0}},
                         kFullWindow}),
              0, false)}},
    {kSuite,
     "Settings",
     {{kPid,
       At140(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // Codes 2038, 2048 and 3580: below 2043 readout 0, from it 2, from
           // 3580 the high range and 4.
           {"gain 199", {ExpoGain(199)}, Gain(2038, 0x01, 0x00)},
           {"gain 200", {ExpoGain(200)}, Gain(2048, 0x01, 0x02)},
           {"gain 794", {ExpoGain(794)}, Gain(3580, 0x11, 0x04)},
           {"black 1",
            {BlackLevel(1)},
            {Sen(0x0042, 0x80), Sen(0x0043, 1), Sen(0x0044, 0x80), Sen(0x0045, 1), {'K', 0, 0}}},
           {"realtime on", {Realtime(1)}, {{'B', 0xB600, 0}}},
           {"fastest rate", {MaxFrameRate(142)}, {}},
           {"slowest rate", {MinFrameRate(1)}, {}},
           // Code 2048 + 1; range 0x200.
           {"sequencer gain",
            {SequencerGain(1, 200)},
            {{'B', 0xEC52, 1}, {'B', 0xEC42, 0x200}, {'B', 0xEC43, 2049}, {'K', 0, 0}}},
           // 600 lines in pairs in the shortest frame 4224: m = 1812, its
           // start 1200 x 1812 = 2,174,400 = 0x212DC0.
           {"sequencer exposure",
            {SequencerExpoTime(1, 10000)},
            {{'B', 0xEC52, 1},
             {'B', 0xEC44, 0},
             {'B', 0xEC45, 7},
             {'B', 0xEC46, 0xA120},
             {'B', 0xEC48, 1812},
             {'B', 0xEC49, 0},
             {'B', 0xEC4A, 4224},
             {'B', 0xEC40, 0x21},
             {'B', 0xEC41, 0x2DC0},
             {'K', 0, 0}}},
           {"heat 2", {Heat(2)}, {{'B', 0x4E00, 250}, {'B', 0x4D00, 1}}},
           {"cooler on",
            {Tec(1)},
            {{'B', 0x4200, 0}, {'B', 0x4900, 0}, {'B', 0x4400, 0}, {'B', 0x4800, 0x30}, {'B', 0x4200, 1}}},
           {"target -50", {TecTarget(-50)}, {{'P', 0, 20}, {'B', 0x4300, 65486}}},
           {"fan 1", {Fan(1)}, {{'B', 0x4900, 0}}},
           {"fan 0", {Fan(0)}, {{'B', 0x4200, 0}, {'B', 0x4A00, 0}, {'B', 0x4500, 0}}},
           {"burst 0", {Returns(NX_E_INVALIDARG, BurstCounter(0))}, {}},
           {"burst 3", {BurstCounter(3)}, {{'B', 0xEC0E, 0}, {'B', 0xEC03, 3}}},
           {"cancel", {Trigger(0xFFFF)}, Join<Row>({kFlush, {{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}}})},
           {"burst 2", {Trigger(2)}, Join<Row>({{{'B', 0xEC0E, 0}, {'B', 0xEC03, 2}}, kPulse})},
           {"start step in video",
            {StartStep()},
            Join<Row>({kFlush, {{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}, {'B', 0xEC01, 5}, {'B', 0xEE00, 1}}})},
           // Half the bandwidth at full width and 8 bits: base 1200, line
           // 2400; the frame memory first.
           {"bandwidth 50",
            {Bandwidth(50, 1)},
            Join<Row>({kDdrFull8, {{'B', 0x0700, 2400}, {'B', 0x1A00, 400}}}),
            Match::Leading},
           {"stop", {Stop()}, {{'B', 0x0100, 0}, Sen(0x0000, 0x01)}},
       }}}},
    // Trigger mode: 5,000,000 us enters the FPGA-timed long exposure and the
    // count of 3 becomes 2 x 3 - 1 = 5; 4,999,999 us leaves it.
    {kSuite,
     "LongExposure",
     {{kPid,
       Join<Step>({At140(), {TriggerModeStored(1), BurstCounter(3)}}),
       {{"enter",
         {ExpoTime(5000000)},
         {Sen(0x0003, 0x11), {'B', 0xEC69, 1}, {'B', 0x1F03, 1}, {'K', 0, 0}, {'B', 0xEC0E, 0}, {'B', 0xEC03, 5}},
         Match::Leading},
        {"stays", {ExpoTime(6000000)}, {Sen(0x0018, 0x01)}, Match::Leading},
        {"leave",
         {ExpoTime(4999999)},
         {{'B', 0x1F03, 0},
          Sen(0x0003, 0x10),
          {'B', 0xEC69, 0},
          Sen(0x01EE, 0x01),
          {'K', 0, 0},
          {'B', 0xEC0E, 0},
          {'B', 0xEC03, 3}},
         Match::Leading}}}}},
    {kSuite,
     "TriggerMode",
     {{kPid,
       At140(),
       {{"software trigger",
         {TriggerMode(1)},
         Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}, {'B', 0x0100, 0}},
                    kFlush,
                    {{'B', 0xEC00, 1}, {'B', 0xEC01, 5}},
                    kFlush,
                    {{'Z', 0, 0}}})}}}}},
    // Binned 2: v = 2 x 8 + 25 = 41, 512 + 40 = 552 = 0x228 rows; the board
    // crops 1024 / 4 from (16 + 24) / 4 = 10 and row 23.
    {kSuite,
     "BinnedWindow",
     {{kPid,
       At140(1),
       {{"window",
         {WriteRoi(16, 8, 1040, 520)},
         {Sen(0x00A7, 0x00),
          Sen(0x01D8, 0x00),
          Sen(0x0008, 41),
          Sen(0x0009, 0),
          Sen(0x000A, 0x28),
          Sen(0x000B, 0x02),
          {'B', 0x0800, 256},
          {'B', 0x0900, 512},
          {'B', 0x0A00, 10},
          {'B', 0x0B00, 23},
          {'K', 0, 0}},
         Match::Leading}}}}},
});

// Windows: top and bottom to 4 rows, left and right to 16 columns, all zero
// the whole frame, at least 96 x 32 grown toward the wider margin.
const bool kRegions = AddRegions({{kSuite,
                                   "Windows",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 6224, 4168}},
                                       {kPid, 0, {100, 100, 150, 120}, {96, 100, 192, 132}},
                                       {kPid, 0, {6200, 4160, 6224, 4168}, {6128, 4136, 6224, 4168}},
                                       {kPid, 2, {0, 0, 0, 0}, {0, 0, 2064, 1386}},
                                   }}});

}  // namespace atr3cmos25940kma_writes_test
}  // namespace vantrel::test::cases
