// The description of a model on the square 4496 x 4496 sensor (chip 0x541A)
// clocked at 74.25 MHz on the I/O-line board of MTR3CMOS03150KMA or its
// first generation: the sensor's fixed programs, its registers and the
// board's by name, and what the models differ in (mode rows, how the
// reduced modes are read and cropped, the timing pairs of those modes, the
// board's ISP, the board generation). The sensor that reads it
// (sensor_4496.cpp, on the generic camera) is compiled once. Description
// data only.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/board27_map.h"
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/boards/io_board.h"
#include "models/boards/row_packets_map.h"
#include "models/core/catalogue_model.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel {
namespace sensor4496 {

constexpr uint16_t kFullSize = 4496;
constexpr uint16_t kChipId = 0x541A;  // in the board's 0xFF00

// The board's registers (bulk records and single writes).
namespace reg {
using board27::kReadoutMode;  // 0 full, 1 the 2 x 2 mode, 3 the 4 x 4 mode
// The board's crop: width in fours of pixels, height, left in fours, top.
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
constexpr uint16_t kSmallestMode = 0x0D00;  // 1 in the 4 x 4 mode
constexpr uint16_t kSmallestGate = 0x0E00;  // the 4 x 4 mode's thinning or summing on the board
constexpr uint16_t kTimingOn = 0xEC32;
// The strobe delays in I/O ticks, each a high and a low word.
constexpr uint16_t kStrobeDelay0High = 0xEC1C, kStrobeDelay0Low = 0xEC1D;
constexpr uint16_t kStrobeDelay1High = 0xEC20, kStrobeDelay1Low = 0xEC21;
}  // namespace reg

// The same registers on the board's first generation, which takes its lists
// as register pairs (request 0xDA) and answers its chip in 0xFFFF.
namespace firstreg {
constexpr uint16_t kChipRegister = 0xFFFF, kVersionRegister = ioboard::kFpgaVersion;
constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
constexpr uint16_t kSmallestMode = 0x3200, kSmallestGate = 0x3300;
constexpr uint16_t kThermometer = 0x3E94;
// The packet layout: the tail and packets a row, the frame's packets.
constexpr uint16_t kPacketTail = rowpackets::kRowPackets, kPackets = rowpackets::kFramePackets;
// The sequencer's gain and exposure ticks (high, low).
constexpr uint16_t kSequencerGain = ioboard::kSequencerGain, kSequencerTimeHigh = ioboard::kSequencerTimeHigh,
                   kSequencerTimeLow = ioboard::kSequencerTimeLow;
}  // namespace firstreg

// The board generation the sensor sits on.
enum class Board4496 : uint8_t {
  // Bulk records (request 0x22), registers as in `reg`: MTR3CMOS20210KMA's.
  kLater,
  // The first generation (registers as in `firstreg`): the reduced modes'
  // readout code and 4 x 4 gate, the skipped window and the bin/skip switch
  // go as single writes; the trigger switch as a table of single writes and
  // the stream stopped and started around it; the exposure's list ends with
  // the loop period (no copy of the shutter, no strobe delays); 12 shutter
  // lines at least at full resolution and a readout of the width + 120
  // lines; a still sends the camera's exposure and gain again, unscaled.
  kFirst,
};

// The sensor's registers behind the bridge: multi-byte values low byte
// first from the register named.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;
constexpr uint16_t kStartHold = 0x0210;  // holds the sensor after standby while 1
constexpr uint16_t kHold = 0x0234;       // the window's registers held while 1
constexpr uint16_t kReadoutCode = 0x023C;
// 3 and 0: the sensor crops; 0 and 0: it sends all.
constexpr uint16_t kCrop = 0x0304, kCropB = 0x0305;
constexpr uint16_t kWindowLeft = 0x0320, kWindowTop = 0x0322;      // 13 bits each
constexpr uint16_t kWindowWidth = 0x0324, kWindowHeight = 0x0326;  // 13 bits each
constexpr uint16_t kLineLength = board74::sensor::kLineLength;     // 2 bytes
constexpr uint16_t kTriggerMode = 0x0600;                          // 0x0A: taking triggers
constexpr uint16_t kThermometerLatch = 0x0796;
// The three timing pairs that follow the line length: 0x73 in the first
// register, the pair's low byte two after it, its high byte three after.
constexpr uint16_t kTimingPairs[3] = {0x084C, 0x0874, 0x089C};
constexpr uint8_t kTimingPairLead = 0x73;
}  // namespace sensor

// A sensor register by its 16-bit address, through the board's bridge.
using vantrel::Sen;

inline constexpr RegRow kProgram1[] = {
    Sen(0x0214, 0xF0), Sen(0x0215, 0xD2), Sen(0x0216, 0x80), Sen(0x0218, 0x17), Sen(0x0219, 0x03),
    Sen(0x021B, 0x2A), Sen(0x041C, 0x80), Sen(0x041D, 0x05), Sen(0x041E, 0x34), Sen(0x041F, 0x01),
    Sen(0x0420, 0x80), Sen(0x0421, 0x05), Sen(0x0422, 0x34), Sen(0x0423, 0x01), Sen(0x0424, 0x80),
    Sen(0x0425, 0x14), Sen(0x0426, 0xB0), Sen(0x0427, 0x90), Pause(10),
};
// 317 records; the 308 between these are not known here.
inline constexpr RegRow kProgram2[] = {
    Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x023C, 0x01), Sen(0x0433, 0x50), Sen(0x04AC, 0x4B),
    Unknown(308),      Sen(0x1AAC, 0x85), Sen(0x1AB4, 0x83), Sen(0x1AB8, 0x84), Sen(0x1ABC, 0x85),
};
inline constexpr RegRow kProgram3[] = {
    Sen(0x02DC, 0x00), Sen(0x0400, 0x15), Sen(0x0404, 0x02), Sen(0x042B, 0x06), Sen(0x043C, 0x19),
    Sen(0x043D, 0x00), Sen(0x0600, 0x00), Sen(0x0630, 0x01), Sen(0x063C, 0xC0), Sen(0x0644, 0x01),
    Sen(0x0702, 0x08), Sen(0x07B4, 0x10), Sen(0x07B5, 0x00), Sen(0x080D, 0x04), Sen(0x0B04, 0x00),
};
// Out of standby, released, the board's timing on, the stream started.
inline constexpr RegRow kStartList[] = {
    Sen(sensor::kStandby, 0x00), Pause(10), Sen(sensor::kStartHold, 0x00), {reg::kTimingOn, 1}, {ioboard::kStream, 1}};
// The first board's: no timing switch of its own.
inline constexpr RegRow kFirstStartList[] = {
    Sen(sensor::kStandby, 0x00), Pause(10), Sen(sensor::kStartHold, 0x00), {ioboard::kStream, 1}};

// The readout mode's sensor registers after the readout code: value at
// full resolution, in the reduced modes.
struct ModeRow {
  uint16_t reg;
  uint8_t full, reduced;
};

// The sensor's timing pair for the line length: the first row whose bound
// the line reaches.
struct TimingPair {
  uint16_t line;
  uint8_t high, low;
};
inline constexpr TimingPair kFullPairs[] = {
    {2509, 0x0F, 0xFF}, {2148, 0x0D, 0x7C}, {1842, 0x0B, 0x18}, {1547, 0x08, 0xCA},
    {1200, 0x06, 0x14}, {954, 0x04, 0x28},  {818, 0x03, 0x18},  {689, 0x02, 0x16},
    {576, 0x01, 0x34},  {570, 0x01, 0x29},  {522, 0x00, 0xCB},
};
constexpr TimingPair PairFor(const TimingPair* table, uint8_t count, uint32_t line) {
  for (uint8_t i = 0; i < count; ++i)
    if (line >= table[i].line) return table[i];
  return {0, 0, 0};
}

// The mode rows of the monochrome sensor.
inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x15, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
    {0x02E2, 0x02, 0x04}, {0x02E3, 0x06, 0x0C}, {0x02E5, 0x02, 0x04}, {0x02E6, 0x08, 0x10},
    {0x043E, 0x33, 0x4B}, {0x0721, 0x91, 0xC9}, {0x0722, 0xB1, 0xB0}, {0x0746, 0x64, 0x32},
};

// The mode rows of the colour sensor, and the row its reduced modes add.
inline constexpr ModeRow kColourModeRows[] = {
    {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x15, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
    {0x02E2, 0x02, 0x04}, {0x02E3, 0x06, 0x0A}, {0x02E5, 0x02, 0x02}, {0x02E6, 0x08, 0x0E},
    {0x043E, 0x33, 0x23}, {0x0721, 0x91, 0xC9}, {0x0722, 0xB1, 0xB0}, {0x0746, 0x64, 0x32},
};
// The reduced modes also set this.
inline constexpr RegRow kColourReducedExtra[] = {Sen(0x080D, 0x04)};

// The sensor's timing pair in the reduced modes.
inline constexpr TimingPair kReducedPairs[] = {
    {3026, 0x0F, 0xFF}, {2446, 0x0B, 0x4F}, {2037, 0x08, 0xCE}, {1748, 0x07, 0x7B}, {1492, 0x06, 0x51},
    {1271, 0x05, 0x81}, {1110, 0x04, 0xBF}, {949, 0x04, 0x0D},  {843, 0x03, 0x6A},  {770, 0x03, 0x36},
    {689, 0x02, 0xD4},  {634, 0x02, 0x9F},  {529, 0x02, 0x40},
};

// Who crops the window of a reduced mode, and how it is written.
enum class ReducedWindow : uint8_t {
  kSensorBins,    // the sensor crops at the mode's scale (twice the coordinates in 4 x 4), in one list with the
                  // board's size; the board's offset written after, register by register
  kBoardSingles,  // the sensor sends all; its crop off and the board's size in one list, the offset after
  kBoardList,     // the sensor's crop off register by register, then the board's whole crop in one list
};

// A reduced readout: the sensor's readout code and the board's gate in the
// 4 x 4 mode, the window's rule, the board's crop offsets in the 2 x 2 and
// 4 x 4 modes (added to x / 4 and y where the board crops), the shortest
// frame (0: the rows the sensor reads + 100) and whether the pixels of a
// bin are added (a still then keeps the preview's brightness by scaling the
// exposure).
struct Readout4496 {
  uint8_t code;
  uint16_t gate;
  ReducedWindow window;
  uint16_t cropLeft[2], cropTop[2];
  uint16_t minFrame;
  bool sums;
};

struct Sensor4496Desc {
  const ModeRow* modeRows;
  uint8_t modeRowCount;
  const RegRow* reducedExtra;  // sensor rows the reduced modes add to the mode list
  uint8_t reducedExtraCount;
  Readout4496 reduced;  // the reduced modes (binned, where skipping is offered)
  Readout4496 skipped;  // with skipping chosen; code 0: none offered
  // At full resolution the sensor crops the columns too (their start counted
  // from the right edge); otherwise it reads all and the board crops them.
  bool fullSensorColumns;
  uint16_t fullCropTop;            // the board's top at full resolution
  const TimingPair* reducedPairs;  // the timing pairs of the reduced modes
  uint8_t reducedPairCount;
  // The board's ISP (a colour camera): set up after the start to demosaic
  // by method 1; with it a still sends exposure and gain again and a raw
  // still turns the ISP off.
  bool isp;
  Board4496 board = Board4496::kLater;
  // On the later board, what the first board does its own way: in trigger
  // mode the start-up goes on whatever the sensor's switch into it gave,
  // and the host's strobe delays go to the I/O part as set (each exposure
  // then sends the delay from its start and no second delay); with the
  // board's ISP, its set-up's result is not looked at either.
  bool asFirstBoard = false;
  // Where the board alone crops the 4 x 4 mode, its window counts this many
  // times the output: its size, its left and its top (y + the top offset).
  uint8_t smallestBoardScale = 1;
  // On the first board the reduced modes' readout code and 4 x 4 gate go in
  // the mode's list too (else as single writes around it).
  bool wholeModeList = false;
  // The first board's binning registers where they are not its usual ones
  // (0: those).
  uint16_t smallestModeRegister = 0, smallestGateRegister = 0;
  // The exposure's frame and loop period follow the precise rate only up to
  // the highest rate of the moment.
  bool rateUpToHighest = false;
  // On the first board the ISP is set up at the start-up's end (demosaic
  // 1), its result not looked at.
  bool startIsp = false;
};

// The monochrome cameras: binned, the sensor crops (at twice the mode's
// coordinates in 4 x 4, which it reads as 2 x 2) and adds the pixels;
// skipped, the board crops what the sensor sends. At full resolution the
// sensor crops, the board `fullCropTop` rows down.
// clang-format off
constexpr Sensor4496Desc MonoCamera(uint16_t fullCropTop) {
  return {kModeRows, std::size(kModeRows), nullptr, 0,
          {0x11, 4, ReducedWindow::kSensorBins, {2, 0}, {46, 20}, 0, true},
          {0x09, 0, ReducedWindow::kBoardSingles, {2, 0}, {46, 20}, 2340, false},
          true, fullCropTop, kReducedPairs, std::size(kReducedPairs), false};
}
// clang-format on

// Resolutions of the models: full, 2 x 2 and 4 x 4.
inline constexpr ResolutionRow kResolutions[] = {
    {4496, 4496, 17, 1, 1}, {2240, 2240, 17, 2, 1}, {1120, 1120, 17, 4, 1}};

}  // namespace sensor4496

using sensor4496::Sensor4496Desc;

// The generic camera running `desc` (defined once, with the sensor).
ICam* NewSensor4496Camera(const Sensor4496Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor4496Desc& kDescription>
inline constexpr auto Sensor4496Factory = DescribedModel<NewSensor4496Camera, kDescription>;

// A model on the 4496 x 4496 sensor's 74.25 MHz I/O-line board, from its
// catalogue entry: the sensor's chip in board register 0xFF00, its first
// resolution, the board's crop in fours of pixels, bulk records to the
// board, I/O ticks at 50 MHz, lines, frames and the shutter (counted back
// from the frame's end) in the sensor's own registers.
template <const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Sensor4496BoardProfile() {
  namespace reg = vantrel::sensor4496::reg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, 0xFF00, vantrel::sensor4496::kChipId)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .Trailer(68)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4)
      .BulkTarget(vantrel::kBoardTarget)
      .IoUnit(0xEC00, kStrobeOutput, 50000, vantrel::ioboard::kStream)
      .Gate(0)
      .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
      .SensorShutter(vantrel::board74::sensor::kSimShutter);
}

// The same on the board's first generation: the chip in board register
// 0xFFFF, the version word in 0xFEFF, the crop from 0xA200; pair lists.
template <const vantrel::modelrows::Model& kEntry>
constexpr SimProfile FirstSensor4496BoardProfile() {
  namespace reg = vantrel::sensor4496::firstreg;
  return Sensor4496BoardProfile<kEntry>()
      .Chip(simchip::kBoard, reg::kChipRegister, vantrel::sensor4496::kChipId)
      .VersionWord(reg::kVersionRegister, 0x0100)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4);
}

}  // namespace vantrel
