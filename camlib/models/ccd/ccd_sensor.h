// The description of a CCD model: its front end's program and the rows it
// replaces, its line timing, exposure and gain rules, its trigger and how
// its frames arrive. A model on these boards is such a description and a
// catalogue entry; the family camera (CcdCamera, compiled once) runs it.
// Data types and pure rules only, so a model's translation unit stays small.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/ccd_boards.h"
#include "models/ccd/ccd_afe.h"
#include "models/common/model_entry.h"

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

// The form the front end is written in.
enum class CcdAfeForm : uint8_t {
  kAlternate,  // always the five-byte form
  kStandard,   // the setup-field form (8-bit register, 24-bit value)
  // Asked of the board at every open (request 0x10): 1 the five-byte form
  // and the RGGB mosaic, anything else the setup-field form and GBRG.
  kAsked,
  // Asked the same way, the form alone: the mosaic stays the row's.
  kAskedForm,
};

// The frame split of a board whose front end times the frames, in one form:
// a frame of `frameClocks` pixel clocks; the last frame's remainder becomes a
// shutter line, counted in lines of `line` clocks after `offset` clocks and
// written as `lastLine` minus that.
struct CcdSplit {
  uint32_t frameClocks;
  uint32_t offset;
  uint32_t line;
  uint32_t lastLine;
};

// The frame gate and the trigger behind it.
enum class CcdTrigger : uint8_t {
  kNone,        // no gate: the family's E_NOTIMPL
  kGate,        // gate closed, 10 ms, gate = n
  kGateOrHold,  // the same, but a count of 0 only closes it
};

// How the start-up programs the sensor.
enum class CcdStart : uint8_t {
  kFixed,  // one fixed timing: the program stops at a failure, which ends the start-up
  kSpeed,  // the timing of the speed index: SetSpeed programs it, failures go unreported
};

// How a frame arrives.
enum class CcdFrame : uint8_t {
  kPerSample,  // width x height samples of the frame's format
  kFixed,      // frameBytes (twice that with more than 8 bits) whatever the resolution
  // Blocks of whole lines sent field by field, each line put into its
  // field's rows by the block handler (the first field on the odd rows of a
  // two-field frame).
  kFields,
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
  uint32_t frameBytes = 0;  // kFixed and kFields: the frame's bytes at 8 bits per sample
  uint16_t lineBytes = 0;   // kFields: a line's bytes at 8 bits per sample
  uint16_t linesPerField = 0;
  // kFields: the fields of a frame; the slot of the first field sent, each
  // next field in the next slot (row r of slot k is frame row r x fields + k).
  uint8_t fieldCount = 2, firstField = 1;
  bool blocksFromWindow = false;  // kFields: the block count from width x height, not frameBytes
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
};

// The interlaced 748-column sensor read as two fields of `linesPerField`
// lines, on its fixed timing at 14 or 28 MHz.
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
  s.frameBytes = 748u * 2 * linesPerField;
  s.linesPerField = linesPerField;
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

// The block size of a two-field model: whole lines of `lineBytes`, at least one.
uint32_t WholeLineBlockSize(uint32_t blockSize, uint32_t lineBytes);

// The family camera running `sensor` (defined once, with the camera).
ICam* NewCcdCamera(const CcdSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// The catalogue factory of a model that is its description.
template <const CcdSensor& kDescription>
constexpr auto CcdFactory = DescribedModel<NewCcdCamera, kDescription>;

// The same for a board with two sensor modes (ccd_modes_camera.cpp).
ICam* NewCcdModesCamera(const CcdModesSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);
template <const CcdModesSensor& kDescription>
constexpr auto CcdModesFactory = DescribedModel<NewCcdModesCamera, kDescription>;

}  // namespace vantrel
