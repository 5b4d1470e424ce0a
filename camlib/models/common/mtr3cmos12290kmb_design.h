// The design of MTR3CMOS12290KMB, which later cameras of chip 0x541A's line
// on the 74.25 MHz I/O-line board take over: every sensor and timing group
// one bulk list to the board, the exposure timed by the board in I/O ticks
// beside the sensor's shutter and frame, the frame and the board's frame
// period from the precise rate, three readout modes (full, 2 x 2 and 4 x 4,
// each binned or skipped), software triggers with a burst count and a
// sequencer. A model of this design is an IoDesignDesc and a catalogue
// entry; the generic camera runs it with the design's sensor
// (mtr3cmos12290kmb_design.cpp), compiled once. Description data and pure rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board27_map.h"
#include "models/boards/board7425.h"
#include "models/boards/io_board.h"
#include "models/core/catalogue_model.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {
namespace iodesign {

constexpr uint16_t kChipId = 0x541A;  // in the board's 0xFF00

// The board's registers (bulk records and single writes).
namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kReadoutMode;                // 0 full, 1 the 2 x 2 mode, 3 the 4 x 4 mode
constexpr uint16_t kSmallestMode = 0x0D00;  // 1 in the 4 x 4 mode
constexpr uint16_t kSmallestGate = 0x0E00;  // the 4 x 4 mode's summing on the board
constexpr uint16_t kTimingOn = 0xEC32;
}  // namespace reg

// The sensor's registers behind the bridge.
namespace sensor {
constexpr uint16_t kReadoutCode = 0x023C;
constexpr uint16_t kCrop = 0x0304, kCropB = 0x0305;
constexpr uint16_t kWindowLeft = 0x0320, kWindowTop = 0x0322, kWindowWidth = 0x0324, kWindowHeight = 0x0326;
}  // namespace sensor

// A readout mode's sensor row after the readout code: its value at full
// resolution and in the reduced modes (in the 4 x 4 mode `smallest` where
// it has a value of its own); a row the reduced modes alone take is not
// sent at full resolution.
struct ModeRow {
  uint16_t reg;
  uint8_t full, reduced;
  int16_t smallest = -1;
  bool reducedOnly = false;
};

// The readout codes: full resolution, the reduced modes binning and
// skipping.
struct ReadoutCodes {
  uint8_t full = 0x00, binned = 0x10, skipped = 0x08;
};

// The pixels a mode adds into one (1 in every mode when skipping): what a
// still's exposure is scaled by to keep the preview's brightness.
constexpr uint32_t BinFactor(uint8_t mode, bool skip) { return skip || mode == 0 ? 1 : mode == 1 ? 4 : 16; }

// Where the board crops: its left (added to x / 4 where the board alone
// crops) and top (added to y there), in the full mode, the binned 2 x 2 and
// 4 x 4 modes and the skipped 2 x 2 and 4 x 4 modes.
struct CropOffsets {
  uint16_t fullLeft = 2, fullTop = 0x44;
  uint16_t binnedLeft[2] = {2, 0}, binnedTop[2] = {0x22, 0x0F};
  uint16_t skippedLeft[2] = {2, 0}, skippedTop[2] = {34, 15};
};

// The sensor's window height for an image of `h` rows by mode: ((h + add)
// x 2 in the 4 x 4 mode, read as 2 x 2 of twice the rows) + up, within mask.
struct WindowRowRule {
  uint16_t add[3];
  uint16_t up[3];
  uint16_t mask;
};
// Full resolution (h + 47) in eights, 2 x 2 binned (h + 23) in eights,
// 4 x 4 binned ((h + 8) x 2 + 7) in eights.
constexpr WindowRowRule kEighthRows = {{47, 23, 8}, {0, 0, 7}, 0xFFF8};
constexpr uint32_t WindowRows(uint8_t mode, uint32_t h, const WindowRowRule& rule = kEighthRows) {
  const uint8_t m = mode < 2 ? mode : 2;
  return ((h + rule.add[m]) * (m == 2 ? 2 : 1) + rule.up[m]) & rule.mask;
}

// A timing value that follows the line length: the first step whose line
// is at least `atLeast` gives `value`; below every step 0.
struct LineStep {
  uint16_t atLeast, value;
};
// The steps at full resolution and in the reduced modes, and the sensor
// registers r that take it with each line length: r = `fixed`, r + 2 its
// low byte, r + 3 its high part.
struct LineTiming {
  const LineStep* steps[2];
  uint8_t counts[2];
  uint16_t registers[3];
  uint8_t fixed;
};
constexpr uint16_t LineTimingValue(const LineTiming& t, bool reduced, uint32_t line) {
  for (uint8_t i = 0; i < t.counts[reduced]; ++i) {
    if (line >= t.steps[reduced][i].atLeast) return t.steps[reduced][i].value;
  }
  return 0;
}
// Its width: 16 more, or in the 4 x 4 mode (w + 8) x 2.
constexpr uint32_t WindowColumns(uint8_t mode, uint32_t w) { return mode == 2 ? (w + 8) * 2 : w + 16; }

// The first start-up program of the design's sensors: its clocks (02:18
// as the sensor takes it), then 10 ms.
template <uint8_t clock0218>
inline constexpr RegRow kClocks[] = {
    Sen(0x0214, 0xF0), Sen(0x0215, 0xD2), Sen(0x0216, 0x80), Sen(0x0218, clock0218),
    Sen(0x0219, 0x03), Sen(0x021B, 0x2A), Sen(0x041C, 0x80), Sen(0x041D, 0x05),
    Sen(0x041E, 0x34), Sen(0x041F, 0x01), Sen(0x0420, 0x80), Sen(0x0421, 0x05),
    Sen(0x0422, 0x34), Sen(0x0423, 0x01), Sen(0x0424, 0x80), Sen(0x0425, 0x14),
    Sen(0x0426, 0xB0), Sen(0x0427, 0x90), Pause(10),
};
// The third: the outputs, with `extra` rows before the last (08:0D on the
// sensors that take it), or without the levels 04:3C and 04:3D.
template <uint8_t n>
struct OutputList {
  RegRow rows[n];
};
template <uint8_t n>
constexpr OutputList<n> OutputsWith(bool levels, const RegRow* before, uint8_t extra) {
  constexpr RegRow kFirst[] = {
      Sen(0x02DC, 0x00), Sen(0x0400, 0x15), Sen(0x0404, 0x02), Sen(0x042B, 0x06), Sen(0x043C, 0x19),
      Sen(0x043D, 0x00), Sen(0x0600, 0x00), Sen(0x0630, 0x01), Sen(0x063C, 0xC0), Sen(0x0644, 0x01),
      Sen(0x0702, 0x08), Sen(0x07B4, 0x10), Sen(0x07B5, 0x00),
  };
  OutputList<n> out{};
  uint8_t k = 0;
  for (const RegRow& r : kFirst) {
    const bool level = r.reg == Sen(0x043C, 0).reg && (r.value >> 8 == 0x3C || r.value >> 8 == 0x3D);
    if (levels || !level) out.rows[k++] = r;
  }
  for (uint8_t i = 0; i < extra; ++i) out.rows[k++] = before[i];
  out.rows[k] = Sen(0x0B04, 0x00);
  return out;
}
constexpr OutputList<14> Outputs() { return OutputsWith<14>(true, nullptr, 0); }
constexpr OutputList<15> Outputs(RegRow before) { return OutputsWith<15>(true, &before, 1); }
constexpr OutputList<12> OutputsWithoutLevels() { return OutputsWith<12>(false, nullptr, 0); }

// A model of the design: the board (clock, sizes, line bases by link, depth
// and mode), the sensor's three start-up programs, the mode rows, the
// shortest shutter and the readout lines by mode.
struct IoDesignDesc {
  const IoBoard74Desc* board;
  RowTable programs[3];
  const ModeRow* modeRows;
  uint8_t modeRowCount;
  ReadoutCodes codes = {};
  CropOffsets crop = {};
  uint32_t shortestShutter[2] = {22, 36};  // full, reduced
  uint32_t reducedLines = 1620;            // the reduced modes' readout and their skipped shortest frame
  uint32_t margin = 120;                   // rows beyond the window in the shortest frame and the full readout
  uint16_t smallestGate = 4;               // 0x0E00 in the binned 4 x 4 mode
  double offsetUs = 2.53;                  // beyond the sensor's delay lines in trigger mode
  uint8_t delayLines[2] = {4, 8};          // the sensor's delay in trigger mode: full, reduced
  WindowRowRule windowRows = kEighthRows;
  uint32_t skippedFrame = 0;               // the skipped modes' shortest frame (0: reducedLines)
  uint32_t reducedMargin = 0;              // rows beyond the binned window in the shortest frame (0: margin)
  const LineTiming* lineTiming = nullptr;  // sent with each line length (none: the line alone)
  uint32_t fullFrameMargin = 0;            // rows beyond the full window in the shortest frame (0: margin)
  // The reduced modes have no bin/skip choice: the board alone crops them,
  // its offsets in the same list as its size.
  bool reducedOnBoard = false;
  // At full resolution the sensor reads its whole width from column 0 and
  // the board crops the columns (its left offset x / 4 + the full left).
  bool fullWidthRead = false;
  // The board's colour processing (its demosaic method; 0: none): set up at
  // every start-up (its result not looked at), its word list reported; a
  // still switch applies the exposure and gain again instead of scaling
  // them and turns the processing off for a raw still.
  uint8_t ispDemosaic = 0;
  // Where the board alone crops: its window in the 4 x 4 mode counts this
  // many times the output (its size, left and top scaled alike).
  uint8_t smallestBoardScale = 1;
  // ... and the sensor's crop is switched off by two single writes before
  // the board's list.
  bool cropOffSingly = false;
  // The words the board's colour processing reports (none: two 0xFFFF).
  const uint16_t* ispWords = nullptr;
  uint8_t ispWordCount = 0;
  // The exposure's frame and the board's frame period follow the precise
  // rate only up to the highest rate of the mode and window at that moment
  // (which a mode or window change may have lowered below it).
  bool rateUpToHighest = false;
  // The exposure's list also carries the strobe's delay and width pairs of
  // the frame it sets.
  bool strobeInExposure = false;
  // In trigger mode the start-up goes on whatever the sensor's switch into
  // it gave.
  bool triggerSwitchUnchecked = false;
  // From this board version on (0: none) the frame memory's packets count
  // the frame's 16-byte units (the count's high word in 0x5E00), and where
  // the board alone crops a reduced mode its top is 2 rows further down.
  uint16_t unitPacketsFrom = 0;
  // The board's readout mode (0x0400) in the 2 x 2 mode.
  uint16_t reducedReadoutMode = 1;
  // Where the sensor bins or the board alone crops a reduced mode, the
  // board's offsets go in the same list as its size.
  bool reducedOffsetsInList = false;
  // A bin/skip switch sends the readout code alone.
  bool binSkipCodeOnly = false;
  // The start-up succeeds whatever its closing flush gave.
  bool startUpFlushIgnored = false;
  // From this board version on (0: none) the frame memory's packets count
  // the frame's 16-byte units, the board's crop unchanged.
  uint16_t unitPacketsOnlyFrom = 0;
  // The readout lines before the first exposure sets them (0: the full
  // width + the margin).
  uint32_t firstReadout = 0;
  // The board register told the reduced modes' whole height in their mode
  // list, before the board's mode (0: none).
  uint16_t reducedHeightReg = 0;
  // Reading the whole width at full resolution, the sensor's window columns
  // (0: WindowColumns() of the full width).
  uint16_t fullReadColumns = 0;
  // Where the board alone crops the reduced modes, their shortest frame
  // still follows the skip setting (binning: the window's rows + the
  // margin) instead of being the skipped modes'.
  bool reducedFrameBySkip = false;
};

// MTR3CMOS12290KPA's colour handling on `d`: the full resolution read over
// the whole width and cropped by the board, the 2 x 2 and 4 x 4 modes
// cropped by the board alone (the 4 x 4 mode's window twice the output, its
// left past 2, the sensor's crop off by two single writes, the summing 1)
// and the board's colour processing (demosaic method 1).
constexpr IoDesignDesc BoardCroppedColour(IoDesignDesc d) {
  d.crop.skippedLeft[1] = 2;
  d.smallestGate = 1;
  d.reducedOnBoard = true;
  d.fullWidthRead = true;
  d.ispDemosaic = 1;
  d.smallestBoardScale = 2;
  d.cropOffSingly = true;
  return d;
}

// The board of a model of the design: `sensor` at `w` x `h`, line bases at
// 100 % by [high bit depth][reduced] on a fast link and by [reduced] on
// USB 2.0 (doubled at high bit depth); the shortest frame and readout before
// the first window are the full width + the margin.
constexpr IoBoard74Desc Board(const SonyIoSensor& sensor, uint16_t w, uint16_t h, const uint16_t (&link)[2][2],
                              const uint16_t (&slow)[2], uint32_t margin = 120, uint32_t reducedLines = 1620) {
  IoBoard74Desc d = {true,
                     sensor,
                     w,
                     h,
                     link[0][0],
                     22,
                     margin,
                     reducedLines,
                     margin,
                     reducedLines,
                     {{link[0][0], link[0][1]}, {link[1][0], link[1][1]}},
                     {slow[0], slow[1]},
                     0,
                     0,
                     0,
                     0,
                     {{0, 0}, {0, 0}},
                     nullptr,
                     0};
  d.binning = false;
  d.rowPackets = true;
  d.firstMinFrame = w + margin;
  d = board7425::Board(d);
  d.pulseFailureReported = false;  // a burst's software pulse is sent, its result not looked at
  d.latchedThermometer = latchedthermometer::kThermometer;
  return d;
}

// The sensor's side: chip 0x541A in 0xFF00 polled 100 ms apart, the version
// word in 0xFE00; the hold at 02:34; windows on 16 x 4 pixels, at least
// 256 x 32.
constexpr SonyIoSensor Sensor(uint16_t chip = kChipId) {
  SonyIoSensor s = board7425::Sensor(chip, 0x34);
  s.roi = board74::Sensor(chip).roi;
  return s;
}

}  // namespace iodesign

using iodesign::IoDesignDesc;

// The generic camera running `desc` (defined once, with the design's sensor).
ICam* NewIoDesignCamera(const IoDesignDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);

template <const IoDesignDesc& kDescription>
inline constexpr auto IoDesignFactory = DescribedModel<NewIoDesignCamera, kDescription>;

}  // namespace vantrel
