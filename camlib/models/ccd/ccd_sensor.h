// The description of a CCD model: its front end's program and the rows it
// replaces, its line timing, exposure and gain rules, its trigger and how
// its frames arrive. A model on these boards is such a description and a
// catalogue entry; the generic camera runs it, carrying the CCD board
// (board/ccd_board.h) of the description's board part and the front-end
// sensor (sensor/ccd_afe_sensor.h) that reads the rest. Data types and pure
// rules only, so a model's translation unit stays small.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/ccd_boards.h"
#include "models/ccd/ccd_afe.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

// How the exposure time becomes lines.
enum class CcdExposure : uint8_t {
  kLineTime,    // n = t / (LL / f)
  kClockCount,  // n = t x f / LL
  kClocks,      // resolved to single clocks: whole lines and the last line's tail
  kSplit,       // whole frames of the front end's own timing and a shutter line in the last
};

// The frame split of a board whose front end times the frames, in one form:
// a frame of `frameClocks` pixel clocks; the last frame's remainder becomes a
// shutter line, counted in lines of `line` clocks after `offset` clocks and
// written as `lastLine` minus that.
//
// A split without frames (`frameClocks` 0) writes the shutter line alone:
// lines of `line` clocks at the fast clock (twice that at speed index 0),
// an exposure of a frame or more giving line 0.
struct CcdSplit {
  uint32_t frameClocks;
  uint32_t offset;
  uint32_t line;
  uint32_t lastLine;
  uint32_t minClocks = 0;  // the shortest remainder in clocks; 0: offset + 1
};

// How the start-up programs the sensor.
enum class CcdStart : uint8_t {
  kFixed,  // one fixed timing: the program stops at a failure, which ends the start-up
  kSpeed,  // the timing of the speed index: SetSpeed programs it, failures go unreported
};

struct CcdSensor {
  const AfeProgram* afe = nullptr;
  AfeChoices afeRows{};                    // rows the model sends in place of the program's
  CcdTiming timing{};                      // at construction
  const CcdSpeedTiming* speeds = nullptr;  // null: the timing never changes
  // Row 0x030 of a fixed program: 0 at speed index `speedRowZeroAt`, 1 at
  // every other; -1 sends the program's own value.
  int8_t speedRowZeroAt = -1;
  double slowClockMHz = 0;  // the exposure clock at speed index 0
  double fastClockMHz = 0;  // at every other index
  CcdExposure exposure = CcdExposure::kLineTime;
  uint32_t exposureLine = 0;  // kLineTime, kClockCount: the clocks a line counts (0: the timing's line)
  // The exposure taken into this range first (a maximum of 0: as given).
  uint32_t exposureMin = 0, exposureMax = 0;
  uint32_t exposureOffset = 0;   // kClocks: clocks taken off the exposure
  uint32_t shortestTail = 0;     // kClocks: a shorter last-line tail ...
  uint32_t tailReplacement = 0;  // ... is replaced by this one
  uint16_t gainOutOfRange = 0;
  CcdTrigger trigger = CcdTrigger::kNone;
  uint16_t gate = ccdreg::kGate;
  uint16_t runMode = 1;       // FPGA run mode after the program
  bool stopWriteEnds = true;  // a failed readout stop before the program ends the start-up
  CcdStart start = CcdStart::kFixed;
  bool unchangedSpeedIsNoop = false;  // an unforced SetSpeed of the stored index writes nothing
  CcdFrame frame = CcdFrame::kPerSample;
  uint32_t frameBytes = 0;        // kFixed: the frame's bytes at 8 bits per sample
  uint16_t lineBytes = 0;         // kFields: a line's bytes at 8 bits per sample
  CcdFields fields{};             // kFields
  bool blocksFromWindow = false;  // kFields: the block count from width x height, not the frame's bytes
  // The open's legacy steps on early firmware; boards whose firmware starts
  // without them are opened bare.
  bool legacyOpenSteps = true;
  bool selectInterface = false;  // the open selects the interface where the driver has none
  CcdAfeForm afeForm = CcdAfeForm::kAlternate;
  // The program in the setup-field form (`afe` is the five-byte one).
  const AfeProgram* afeStandard = nullptr;
  // false: the board takes no FPGA writes; its front end's program holds the
  // whole timing and the sensor is not gated.
  bool fpgaTiming = true;
  CcdSplit split[2]{};   // kSplit: in the setup-field form, in the five-byte form
  uint16_t gainK = 495;  // gain percent to front-end steps: 100 % is K / 100 times
  // kAsked: the mosaic that goes with the setup-field form, with the five-byte form.
  uint8_t askedMosaic[2] = {0, 1};
};

// The interlaced 748-column sensor read as two fields of `linesPerField`
// lines, odd rows first, the frame's blocks whole lines across both, on its
// fixed timing at 14 or 28 MHz.
constexpr CcdSensor TwoFieldSensor(CcdTiming timing, uint16_t linesPerField) {
  CcdSensor s;
  s.afe = &kAfeTwoField;
  s.timing = timing;
  s.speedRowZeroAt = 1;
  s.slowClockMHz = 14.0;
  s.fastClockMHz = 28.0;
  s.exposure = CcdExposure::kClockCount;
  s.gainOutOfRange = 273;
  s.trigger = CcdTrigger::kGate;
  s.runMode = 2;
  s.frame = CcdFrame::kFields;
  s.lineBytes = 748;
  s.fields = WholeLineFields(2, 1, 2u * linesPerField);
  return s;
}

// The gain code of the CCD front end for `percent` (100 % is k / 100 times,
// 4.95 unless a board says otherwise): the decibels above 6 in steps of
// 1/28.5 dB, or `outOfRange` outside 100 % to 500 %.
uint16_t CcdGainCode(uint16_t percent, uint16_t outOfRange, uint16_t k = 495);

// The frame split of `micros` at speed index `speed`: the whole frames and
// the shutter line of the last, from the front end's timing `split`.
struct CcdSplitShutter {
  uint32_t frames;
  uint32_t shutter;
  bool withFrames = true;  // false: the shutter line alone is written
};
CcdSplitShutter CcdSplitOf(const CcdSensor& s, const CcdSplit& split, uint32_t micros, uint16_t speed);

// A sensor mode of a board that has two, chosen by the resolution index:
// its programs in both forms, its frame in lines, and how its image comes:
// `transferRows` rows of `width` bytes, image row i being transfer row
// firstRow + rowStep x i (rowStep 1 and firstRow 0: the image as it comes).
struct CcdMode {
  uint16_t width, height;
  const AfeProgram* afe;          // five-byte form
  const AfeProgram* afeStandard;  // setup-field form
  uint16_t lines[2];              // frame lines: setup-field form, five-byte form
  uint32_t transferRows;
  uint32_t firstRow, rowStep;
};

// A board whose front end holds the whole timing with two sensor modes, the
// full frame at resolution index 0: its frame period is whole lines of
// `lineClocks` at the slow clock (halved at speed index 1, the fast period),
// the shutter line counted in lines of the same clocks at the fast clock
// (twice them at speed index 0).
struct CcdModesSensor {
  CcdSensor board;
  CcdMode modes[2];
  uint32_t lineClocks[2];  // setup-field form, five-byte form
};

// The whole frames and the shutter line (frame lines - lines - 1) of
// `micros` in `mode`.
CcdSplitShutter CcdModeExposureOf(const CcdModesSensor& s, const CcdMode& mode, bool alternate, uint32_t micros,
                                  uint16_t speed);

// A frame's exposure on the board: the frame length in lines and the sweep.
struct CcdShutter {
  uint32_t lines;  // exposure lines n
  uint32_t frame;  // frame length N
  uint32_t tail;   // kClocks: the last line's clocks outside the exposure
};
CcdShutter CcdExposureOf(const CcdSensor& s, const CcdTiming& t, uint32_t micros, uint16_t speed);

// The board part of a description: its front end's form and open, its
// gate, and how its frames arrive.
constexpr CcdBoardDesc CcdBoardOf(const CcdSensor& s) {
  CcdBoardDesc b;
  b.afeForm = s.afeForm;
  b.askedMosaic[0] = s.askedMosaic[0];
  b.askedMosaic[1] = s.askedMosaic[1];
  b.legacyOpenSteps = s.legacyOpenSteps;
  b.selectInterface = s.selectInterface;
  b.trigger = s.trigger;
  b.gate = s.gate;
  b.frame = s.frame;
  b.frameBytes = s.frameBytes;
  b.lineBytes = s.lineBytes;
  b.wideLines = s.speeds != nullptr;
  b.fields = s.fields;
  b.blocksFromWindow = s.blocksFromWindow;
  return b;
}
// The same with two sensor modes, read by the frame's width.
constexpr CcdBoardDesc CcdBoardOf(const CcdSensor& s, const CcdMode& full, const CcdMode& other) {
  CcdBoardDesc b = CcdBoardOf(s);
  b.twoModes = true;
  b.modes[0] = {full.width, full.height, full.transferRows, full.firstRow, full.rowStep};
  b.modes[1] = {other.width, other.height, other.transferRows, other.firstRow, other.rowStep};
  return b;
}

// The generic camera running `sensor` on its board.
ICam* NewCcdCamera(const CcdSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// The catalogue factory of a model that is its description.
template <const CcdSensor& kDescription>
inline constexpr auto CcdFactory = DescribedModel<NewCcdCamera, kDescription>;

// The same camera for a board with two sensor modes, with their rules.
ICam* NewCcdModesCamera(const CcdModesSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);
template <const CcdModesSensor& kDescription>
inline constexpr auto CcdModesFactory = DescribedModel<NewCcdModesCamera, kDescription>;

}  // namespace vantrel
