// The cameras of the 8176 x 5616 Sony sensor of chip 0x492A on the I/O-line
// board whose one 50 MHz clock counts the line length, the exposure ticks
// and the I/O block's frame timing: eight readout modes, the sensor reached
// through the board's I2C master. What the boards of the line differ in is
// this description, read by the family camera of sensor_492a.cpp, compiled
// once.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/boards/sensor492a_board.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "usb/board_registers.h"

namespace vantrel {

namespace sensor492a {
// The colour camera's board: the sensor behind its I2C master, one 50 MHz
// clock, the frame memory's layout with the speed.
inline constexpr Sensor492aBoard kMasterBoard = {
    50.0,
    {boardreg::kChipId, 0x492A, 100, 0, true, boardreg::kFpgaVersion, false, true},
    bulkreg::kReadout,
    bulkreg::kFrameCounter,
    ioboard::kMixedTrigger,
    {bulkreg::kCropWidth, bulkreg::kCropHeight, bulkreg::kCropLeft, bulkreg::kCropTop},
    0x0F,
    {bulkreg::kFrameLengthHigh, bulkreg::kFrameLengthLow},
    {0xEC06, 0xEC10},
    {ioboard::kShutterHigh, ioboard::kShutterLow},
    {ioboard::kFramePeriodHigh, ioboard::kFramePeriodHighLater, ioboard::kFramePeriodLow},
    false,
    bulkreg::kLineLength,
    0,
    false,
    {0xEC44, 0xEC46, 0xEC48, 0xEC49, 0xEC4A, 0xEC40, 0xEC41},
    0xEC43,
    false,
    false,
    {{1048, 2096}, {1130, 2260}, {1048, 1600}, {1060, 2120}, {1048, 1500}, {1172, 2344}, {650, 650}, {475, 500}},
    false,
    false};
// A board like `b` that checks its restarts and masks its window.
constexpr Sensor492aBoard Checked(Sensor492aBoard b) {
  b.checkedRestart = true;
  b.maskedWindow = true;
  return b;
}
}  // namespace sensor492a

struct Sensor492aDesc {
  // Every list one bulk request of records (request 0x22) that mixes
  // sensor and board registers and the board's waits, the frame memory's
  // size and the sequencer's entries among them, a failed line-length list
  // failing the speed; else sensor pair lists (request 0xDB), board pair
  // lists (request 0xDA) and single writes.
  bool records;
  // The trigger switches and the re-arm pause the stream (request 0x89)
  // and report the re-arm's closing failures; else they step the legacy
  // initialisation and the video switch writes the sequencer off twice.
  bool pausesStream;
  // A TEC with fan on board registers, the sensor's thermometer in board
  // register 0x4000 and the TEC voltage; else the board's thermometer.
  bool cooled;
  // The exposure writes the sensor's low-noise readout registers after it.
  bool lowNoise;
  // The conversion gain switches in every mode; else the full modes keep it
  // high and refuse the switch (S_FALSE).
  bool gainSwitchEveryMode;
  // The start sets up the board's processor (Bayer phase 4, demosaic 2).
  bool ispSetUp;
  // The board (none: the I2C master board of the colour camera).
  const Sensor492aBoard* board = nullptr;
};

ICam* NewSensor492aCamera(const Sensor492aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor492aDesc& kDescription>
inline constexpr auto Sensor492aFactory = DescribedModel<NewSensor492aCamera, kDescription>;

}  // namespace vantrel
