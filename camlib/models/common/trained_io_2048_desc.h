// The boards of the monochrome 2048 x 2048 sensor (chip 0x1200) that train
// their sensor link at every start and time the exposure on their I/O
// block: the board counts the exposure in lines of a line length the speed
// chooses, the I/O block takes the same exposure in its own ticks beside
// the frame period and the read-out delay. The boards differ in their
// clocks, line base, gain encoding, window rows, training timings, whether
// they keep a frame memory, a calibrated temperature and a global reset,
// and in their trigger programmes. The camera reading this description
// (trained_io_2048.cpp) is compiled once. Description data and pure rules
// only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/frame_trailer.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/board_training.h"
#include "models/common/trained_board_desc.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel {

namespace trainedio {

// Rows the frame runs past the window; a frame's overhead in the frame
// memory.
constexpr uint32_t kBlankRows = 12;
constexpr uint32_t kFrameOverhead = 4104;

// The exposure of t us: lines of `line` clocks at `lineMHz` rounded half up
// (0 past 32 bits, then at least 1), the I/O block's ticks, the frame period
// of the window's rows and one more, and the read-out delay (the rows the
// exposure leaves of the window and its 12 more, or one line from there on),
// the last two as lines in ticks.
struct Exposure {
  uint32_t lines, ticks, frame, delay;
};
constexpr Exposure ExposureOf(uint32_t t, double lineMHz, double ticksPerUs, uint32_t line, uint32_t rows) {
  const double v = static_cast<double>(t) * lineMHz / line + 0.5;
  uint32_t lines = v >= 4294967296.0 ? 0u : static_cast<uint32_t>(v);
  if (lines < 1) lines = 1;
  const uint32_t d = lines < rows + kBlankRows ? rows + kBlankRows - lines : 1;
  return {lines, static_cast<uint32_t>(static_cast<double>(t) * ticksPerUs),
          static_cast<uint32_t>((rows + 1.0) * line * ticksPerUs / lineMHz),
          static_cast<uint32_t>(static_cast<double>(line) * d * ticksPerUs / lineMHz)};
}

// The EEPROM's temperature record: its marker at 72, the slope and offset
// at 75.
constexpr uint32_t kCalibrationAt = 72, kCalibrationValuesAt = 75;

// The gain's encoding: the five-bit code or the 11 um sensor's stages.
enum class GainRule : uint8_t { kFiveBitCode, kStages };

}  // namespace trainedio

// How a board of the design differs from the others.
struct TrainedIo2048Desc {
  // The open's chip check and the region rule.
  SonyIoSensor io;
  double lineMHz;     // the sensor clock of the board's lines
  double ticksPerUs;  // the I/O block's ticks a microsecond
  uint32_t lineBase;  // the line's clocks besides the speed's extra
  bool wholeLine;     // the line register takes the whole line (else the extra)
  const trainedboard::LineExtras* extras;
  trainedio::GainRule gain;
  // Sensor rows by conversion-gain mode (`lcg` in LCG, else `other`; the
  // same for a fixed row) that the start-up writes before the training,
  // their first failure ending it, and those a conversion-gain switch
  // writes after the mode.
  const trainedboard::CgRow* startRows;
  uint8_t startRowCount;
  const trainedboard::CgRow* cgRows;
  uint8_t cgRowCount;
  trainedboard::Training training;
  // The window: the sensor's first row 4 below the window's and the frame's
  // rows half the sensor's and 7 (else the same rows and 12 more).
  bool halfRowWindow;
  // A frame memory (else the packets of each row alone), the EEPROM's
  // temperature calibration, sharpening and a global reset.
  bool frameMemory;
  // The trailer's bytes and tick clock; the form that names its fields
  // (null: the form of its size).
  uint16_t trailerBytes;
  double tickMHz;
  const TrailerForm* trailerForm;
  // Capabilities: always, and the sharpening below board version 526.
  uint32_t caps;
  bool sharpenBelow526;
  // The earlier board's trigger programmes (the switch takes the trigger
  // unit in alone; a start and a still switch of its own; the sensor to
  // standby at the stop), else the later one's (board and trigger unit
  // switched together, every trigger-mode start exposes 100 us, video
  // too).
  bool earlyTrigger;
  // The level range's two counts from the metered area.
  bool levelRangeCounts;
};

ICam* NewTrainedIo2048Camera(const TrainedIo2048Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model);

template <const TrainedIo2048Desc& kDescription>
inline constexpr auto TrainedIo2048Factory = DescribedModel<NewTrainedIo2048Camera, kDescription>;

// The 2048 x 2048 boards that train their link and time the exposure on
// their I/O block (ITCMOS04190KMB, ITCMOS04190KMC): chip 0x1200 in board
// register 0xFF00, the version word in 0xFE00, the link trained through
// 0x7000/0x7E00, the crop at 0xA200/0xA400 whose rows the board bins 2 x 2
// at resolution 1 (0x8200 = 1), frames released at 0x7400 (0xFFFF
// free-running) as the commit 0x7200 takes them, the I/O unit's ticks at
// `ioKHz`, no frames before 0xEE00 = 1; the EEPROM's temperature
// calibration behind its marker at 72 (slope 3600, offset 300.0 degrees).
constexpr uint8_t kTrainedIoCalibration[] = {0x4B, 0x4B, 0x4A, 0x10, 0x0E, 0xB8, 0x0B};

template <const vantrel::modelrows::Model& kEntry, const vantrel::TrainedIo2048Desc& kBoard>
constexpr SimProfile TrainedIo2048BoardProfile(uint8_t bits, uint32_t ioKHz) {
  namespace tb = vantrel::trainedboard;
  return SonyBoardProfile(kEntry.Row(false).pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, tb::kChipRegister, tb::kChipId)
      .Versions(0, 1024)
      .Sensor(2048, 2048, true, bits)
      .Trailer(kBoard.trailerBytes)
      .Crop(tb::kCropWidth, tb::kCropHeight, 1)
      .RowsBinnedByMode(tb::kBinned, kBinnedAtMode1)
      .LinkTraining(tb::kTrain, tb::kTrainState)
      .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, ioKHz, vantrel::ioboard::kStream)
      .Gate(tb::kRelease)
      .Commits(tb::kCommit)
      .EepromBlock(vantrel::trainedio::kCalibrationAt, kTrainedIoCalibration, sizeof(kTrainedIoCalibration));
}

}  // namespace vantrel
