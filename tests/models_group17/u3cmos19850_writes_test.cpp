// U3CMOS19850KMA's and U3CMOS19850KPA's writes read from their
// documentation, apart from the models' code: the 5440 x 3648 sensor of
// chip 0x183A behind the board's bridge (sensor register 0xPPAA = v is
// board register 0x10PP = AA << 8 | v) on the board with I/O lines, its
// stream gate at 0x0A00, in three readout modes. 'B' a board register
// written singly or in a pair list ('L' ends a pair list), 'R' the FIFO
// reset, 'I' a step of the legacy initialisation, 'P' a pause. The
// simulated monochrome USB 3 row has FPGA version 0x600, its USB 2.0 row
// 0x400, the colour rows 0x601. 8-bit samples unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos19850_writes_test {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kResume = {'I', 0, 3};
// The frame memory flushed: its strobe up, 1 ms, the FIFO reset, 30 ms, the
// strobe down, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
// The board's colour processing: on, gamma, Bayer code 4, demosaic 2.
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)};

constexpr uint16_t kMono = 0x1227, kMonoUsb2 = 0x1228, kColour = 0x1225;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos19850Writes";

// Page 0 register `r` of the sensor = `v`.
constexpr Row S0(uint8_t r, uint8_t v) { return B(0x1000, r << 8 | v); }

// The start-up's first part: the gate held, the sensor's set-up, its output on.
const Rows kSetUp = {B(0x0A00, 0),      B(0x1000, 0x5837), B(0x1000, 0x5A2B), B(0x1003, 0x1211), B(0x1003, 0x5500),
                     B(0x1003, 0x8100), B(0x1005, 0x2E02), B(0x1005, 0x300B), B(0x1005, 0x310B), B(0x1005, 0x320B),
                     B(0x1005, 0x330B), B(0x1005, 0x340B), B(0x1005, 0x350B), B(0x1005, 0x3F1D), B(0x1005, 0x411D),
                     B(0x1005, 0x4500), B(0x1005, 0x4902), B(0x1005, 0x4B00), B(0x1005, 0x5502), B(0x1005, 0x6305),
                     B(0x1005, 0xA400), B(0x1005, 0xA507), B(0x1005, 0xAA00), B(0x1005, 0xD116), B(0x1005, 0xD215),
                     B(0x1005, 0xD314), B(0x1006, 0x5C01), B(0x1006, 0x5E01), B(0x1000, 0x0200)};
// Its closing part: levels and window rows cleared, the restart with 5 and
// 25 ms, the sensor running.
const Rows kClosing = {S0(0x08, 0), S0(0x0D, 0), S0(0x0E, 0), S0(0x0F, 0), S0(0x10, 0),   S0(0x11, 0),
                       S0(0x1A, 1), S0(0x45, 4), S0(0x6F, 0), S0(0x70, 0), S0(0x71, 0),   S0(0x72, 0),
                       S0(0x00, 2), P(5),        S0(0x00, 0), P(25),       S0(0x01, 0x11)};

// The readout mode's table, one write each.
Rows ModeTable(uint16_t mode) {
  static const uint8_t kValues[3][5] = {
      {0x00, 0x00, 0x03, 0x10, 0x00}, {0x22, 0x19, 0x11, 0x50, 0x00}, {0x33, 0x2E, 0x18, 0x10, 0x00}};
  Rows rows;
  for (uint8_t i = 0; i < 5; ++i) rows.push_back(S0(static_cast<uint8_t>(3 + i), kValues[mode][i]));
  rows.push_back(B(0x2000, mode));
  return rows;
}

// The board's window: width in units of 4, the column with its mode's bias
// over 4, the top with its own.
Rows Window(uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, left), B(0xA800, top)};
}

// The frame memory of 5440 x 3648 at 8 bits: 19,845,120 + 4096 =
// 19,849,216 bytes (0x12EE000), 512,000,000 / that - 1 = 24 slots, all of
// them 476,381,184 bytes (0x1C650000); a row of 5440 bytes is 5 packets and
// 20 units of 16 (0x1405), 3648 x 6 = 21,888.
const Rows kFullMemory = {B(0xB600, 24), B(0xB800, 0xE000), B(0xBA00, 0x12E), B(0xBC00, 0), B(0xBE00, 0x1C65),
                          kList,         B(0x5C00, 0x1405), B(0x5E00, 21888)};
// 256 x 32: 12,288 bytes (0x3000), 41,665 slots (0xA2C1), 511,979,520 bytes
// (0x1E843000); a row of 256 bytes is 16 units and no whole packet.
const Rows kRegionMemory = {B(0xB600, 41665),  B(0xB800, 0x3000), B(0xBA00, 0),
                            B(0xBC00, 0x3000), B(0xBE00, 0x1E84), kList,
                            B(0x5C00, 0x1000), B(0x5E00, 32)};

// The exposure list: shutter in page 0, frame length, the exposure's ticks
// at 49.005 MHz, the shutter's clocks, the shortest frame's clocks (top,
// middle, low word); the colour board adds the shutter's lines.
Rows Exposure(uint32_t shutter, uint32_t vmax, uint32_t ticks, uint32_t line, uint32_t minFrame, bool colour = false) {
  const uint32_t g = line * shutter;
  const uint64_t f = uint64_t{minFrame} * line;
  Rows rows = {S0(0x0B, shutter & 0xFF),
               S0(0x0C, (shutter >> 8) & 0xFF),
               B(0x4000, vmax >> 16),
               B(0x5000, vmax & 0xFFFF),
               B(0xEC05, ticks >> 16),
               B(0xEC06, ticks & 0xFFFF),
               B(0xEC30, g >> 16),
               B(0xEC31, g & 0xFFFF),
               B(0xEC24, static_cast<uint32_t>(f >> 32)),
               B(0xEC26, static_cast<uint32_t>((f >> 16) & 0xFFFF)),
               B(0xEC25, static_cast<uint32_t>(f & 0xFFFF))};
  if (colour) {
    rows.push_back(B(0xEC33, shutter >> 16));
    rows.push_back(B(0xEC34, shutter & 0xFFFF));
  }
  rows.push_back(kList);
  return rows;
}

// Into trigger mode: the gate held, the flush, the board's trigger.
const Rows kIntoTrigger = Join({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 1)}});
// Out of it: the flush, the gate open, the board's trigger off.
const Rows kFreeRun = Join({kFlush, {B(0x0A00, 0xFFFF), B(0xEC00, 0)}});

// A started camera in `mode` at 19 fps and the full bandwidth.
std::vector<Step> Started(int64_t mode = 0) {
  return {Open(), Size(mode), Start(mode), Option(NX_OPTION_PRECISE_FRAMERATE, 190), Bandwidth(100, 0)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// Mode 0 on the USB 3 row: line 690, its settle value 2.
      {kMono,
       {Open(), Size(0)},
       {{"monochrome: set-up and closing in one table, then the width, the mode and its window",
         {Start(0)},
         Join({kSetUp,
               kClosing,
               {B(0x0200, 0)},
               ModeTable(0),
               Window(5440, 3648, 23, 41),
               kFullMemory,
               kFullMemory,
               {B(0x8000, 690), B(0xEC28, 2)}}),
         Match::Within},
        {"stop: the gate held, 10 ms", {Clear(), Stop()}, {B(0x0A00, 0), P(10)}, Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0)},
       {{"the gate opens and the stream starts after the mode",
         {Start(0)},
         {B(0x0A00, 0xFFFF), B(0xEE00, 1)},
         Match::Ending}},
       Reader::Lists},
      // The colour board: the mode between the set-up and its closing, the
      // gate opened with the closing, the processor (Bayer 4, demosaic 2),
      // the stream, the timing flag; its window tops 40 and 14.
      {kColour,
       {Open(), Size(0)},
       {{"colour", {Start(0)}, Join({kSetUp, {B(0x0200, 0)}, ModeTable(0), Window(5440, 3648, 23, 40)}), Match::Within},
        {"colour's end",
         {Clear(), Stop(), Clear(), Start(0)},
         Join({kClosing, {B(0x0A00, 0xFFFF)}, kIsp, {B(0xEE00, 1), B(0xEC32, 1)}}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0)},
       {{"a failed set-up ends the start",
         {FailWrites(0x1003, 1), Returns(kWriteFailed, Start(0))},
         {B(0x0A00, 0), B(0x1000, 0x5837), B(0x1000, 0x5A2B)}}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kMono,
       Started(),
       {// 10 ms: 490,050 ticks (0x77A42); lines (490,050 - 209) / 690 = 709;
        // frame 490,050,000 / (690 x 190) = 3737; shutter 3737 - 709 = 3028;
        // shortest frame 3728 x 690 clocks.
        {"within the frame", {ExpoTime(10000)}, Exposure(3028, 3737, 490050, 690, 3728)},
        // 1 s: 49,005,000 ticks; 71,021 lines reach 3737 - 14: frame 71,036, shutter 15.
        {"longer than the frame", {ExpoTime(1000000)}, Exposure(15, 71036, 49005000, 690, 3728)},
        // The code -204,800 / g: 100 % is -2048 (0 in 11 bits), 200 % -1024 (4 in the top 3 bits).
        {"gain 100 %", {ExpoGain(100)}, {S0(0x09, 0), S0(0x0A, 0), kList}},
        {"gain 200 %", {ExpoGain(200)}, {S0(0x09, 0), S0(0x0A, 4), kList}}},
       Reader::Lists},
      // Mode 1 on a USB 3 row at 8 bits: line 270, shortest frame 3713; at
      // 19 fps the frame is 490,050,000 / (270 x 190) = 9552; lines
      // (490,050 - 157) / 270 = 1814, shutter 7738.
      {kMono, Started(1), {{"binned by 2", {ExpoTime(10000)}, Exposure(7738, 9552, 490050, 270, 3713)}}, Reader::Lists},
      {kColour,
       Started(),
       {{"the colour board's shutter lines", {ExpoTime(10000)}, Exposure(3028, 3737, 490050, 690, 3728, true)}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kMono,
       Started(),
       {// (256, 100)-(512, 132): 256 x 32, column (256 + 92) / 4 = 87, top 100 + 41.
        {"a region",
         {WriteRoi(256, 100, 512, 132)},
         Join({Window(256, 32, 87, 141), kRegionMemory, kRegionMemory, {B(0x8000, 690), B(0xEC28, 2)}}),
         Match::Leading}},
       Reader::Lists},
      // Mode 2's whole window 1824 x 1216: width 456, column 32 / 4 = 8, top
      // 15 up to FPGA version 0x600, 13 after.
      {kMono,
       Started(2),
       {{"mode 2", {WriteRoi(0, 0, 0, 0)}, Window(1824, 1216, 8, 15), Match::Leading},
        {"mode 2, later board", {FpgaVersion(0x601), WriteRoi(0, 0, 0, 0)}, Window(1824, 1216, 8, 13), Match::Leading}},
       Reader::Lists},
      {kColour,
       Started(2),
       {{"mode 2, colour", {WriteRoi(0, 0, 0, 0)}, Window(1824, 1216, 8, 14), Match::Leading}},
       Reader::Lists},
      // The USB 2.0 row (FPGA version 0x400: packets only): mode 0's base
      // 8193, odd, 8194; at 12 bits 16,386 and the wide settle value.
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"8-bit samples",
         {Bandwidth(100, 0)},
         {B(0x5C00, 0x1405), B(0x5E00, 21888), B(0x8000, 8194), B(0xEC28, 13000)}},
        // 12 bits: a row of 10,880 bytes is 10 packets and 40 units of 16
        // (0x280A), 3648 x 11 = 40,128.
        {"12-bit samples",
         {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear(), Bandwidth(100, 0)},
         {B(0x5C00, 0x280A), B(0x5E00, 40128), B(0x8000, 16386), B(0xEC28, 31000)}}},
       Reader::Lists}}},
    {kSuite,
     "Stills",
     {{kMono,
       Started(),
       {// Into mode 2: the gate held, the sensor to standby, the mode's
        // table and window, ... the restart with the gate open last.
        {"a still in mode 2",
         {StillResolution(2, 1, 1)},
         Join({{B(0x0A00, 0), S0(0x00, 3)}, ModeTable(2), Window(1824, 1216, 8, 15)}),
         Match::Leading},
        {"the restart",
         {StillResolution(0, 0, 0)},
         {S0(0x00, 2), S0(0x00, 0), S0(0x01, 0x11), B(0x0A00, 0xFFFF)},
         Match::Ending},
        // A sensor that takes no write: the gate is opened all the same.
        {"a failed restart still opens the gate",
         {FailWrites(0x1000, 40), StillResolution(2, 1, 1)},
         {B(0x0A00, 0xFFFF)},
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "TriggerAndSequencer",
     {{kMono,
       Started(),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, kIntoTrigger, {B(0xEC01, 5)}, kFlush, {kResume, P(10)}})},
        {"a burst of 3 released by the software pulse",
         {Trigger(3)},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
        {"a cancel opens the gate", {Trigger(0xFFFF)}, kFreeRun},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, kFreeRun, {P(1)}, kIntoTrigger, {P(1)}, kFlush, {kResume, P(10)}})},
        // A failing step on the way: the stream is started again all the
        // same, then the failure returned.
        {"re-arm with a failed step",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))},
         {B(0xB200, 1), kFifo, B(0xB200, 0), kResume},
         Match::Ending},
        {"back to video",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, kFreeRun, {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        // 10 ms at mode 0: 490,050 ticks, shutter 3028, frame 3737 (low word
        // in 0xEC44), shutter clocks 690 x 3028 = 2,089,320 (0x1FE168).
        {"sequencer exposure",
         {SequencerExpoTime(1, 10000)},
         {B(0xEC52, 1), B(0xEC41, 7), B(0xEC42, 0x7A42), B(0xEC43, 3028), B(0xEC45, 0), B(0xEC44, 3737),
          B(0xEC38, 0x1F), B(0xEC39, 0xE168)}},
        // 2049 - 204,800 / 200 = 1025.
        {"sequencer gain", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 1025)}}},
       Reader::Lists}}},
    {kSuite,
     "LimitsAndBoard",
     {{kMono,
       Started(),
       {// 490,050,000 / (3728 x 690) = 190; 490,050,000 / (690 x 65,520) + 1 = 11.
        {"limits", {MaxFrameRate(190), MinFrameRate(11)}, {}},
        {"real time on the frame memory", {Realtime(1)}, {B(0xB600, 0)}},
        {"frames kept", {Realtime(0)}, {B(0xB600, 24)}},
        {"caps at 0x600", {Caps(0x3000082B)}, {}},
        {"caps before 0x200", {FpgaVersion(0x1FF), Caps(0x801)}, {}},
        {"caps before 0x108", {FpgaVersion(0x107), Caps(0x800)}, {}},
        {"sharpen", {Sharpen(100)}, {B(0x4200, 100), B(0x4300, 100)}},
        {"denoise off sends 8 last", {Denoise(0)}, {B(0x4100, 8), kList}, Match::Ending},
        {"denoise on sends 0 last", {Denoise(3)}, {B(0x4100, 0), kList}, Match::Ending}},
       Reader::Lists},
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"real time before 0x501", {Realtime(1)}, {B(0xB000, 1)}}},
       Reader::Lists},
      // The colour board's sharpening: 100 / 3 = 33.
      {kColour, Started(), {{"colour sharpen", {Sharpen(100)}, {B(0x4200, 33), B(0x4300, 33)}}}, Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {// All zero: the mode's whole frame.
                                    {kMono, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
                                    {kMono, 2, {0, 0, 0, 0}, {0, 0, 1824, 1216}},
                                    // 1808 after the step, widened to the left in mode 2.
                                    {kMono, 2, {1810, 0, 1824, 100}, {1568, 0, 1824, 100}},
                                    // 12 lines grow to 32 toward the room.
                                    {kMono, 1, {0, 10, 300, 20}, {0, 8, 304, 40}}}}});

}  // namespace u3cmos19850_writes_test
}  // namespace vantrel::test::cases
