// The 27 MHz I/O-line boards with frame memory whose sensor is reached by
// its 16-bit addresses over the board's I2C master (request 0x26) and whose
// registers are written one at a time: the frame length (VMAX, board
// 0x4000/0x5000) and line length (0x8000) on the board, the shutter and gain
// in the sensor. Boards from FPGA version `newBoardFrom` on add the frame
// sequencer, the mixed trigger and the frame memory's slot table; older ones
// time the trigger frame from the burst count and switch real time by
// 0xB000. Board27I2cDesc holds the sensor's lists and numbers; the generic
// camera's I/O-line board and its sensor (models/sensor/board27_i2c_sensor.h)
// run it. Description data.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/caps.h"
#include "models/boards/board27.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace board27i2c {
constexpr uint16_t kBinning = 0x2000;  // 1: the binned readout
// The board's shutter copy: new boards low word then high, old ones one word.
constexpr uint16_t kShutterLow = 0xEC2B, kShutterHigh = 0xEC2A, kOldShutter = 0xEC42;
constexpr uint16_t kPeriodMiddle = 0xEC29;  // bits 16-31 of the trigger period
constexpr uint16_t kMixedTrigger = 0xEC30;
// A sequencer entry: clocks (high, low), shutter (bits 0-15, bit 16), frame
// (high, low), line x shutter (high, low) and the gain code.
constexpr uint16_t kSeqClocksHigh = 0xEC41, kSeqClocksLow = 0xEC42, kSeqShutter = 0xEC43, kSeqShutterTop = 0xEC46;
constexpr uint16_t kSeqFrameHigh = 0xEC45, kSeqFrameLow = 0xEC44;
constexpr uint16_t kSeqShutterClocksHigh = 0xEC38, kSeqShutterClocksLow = 0xEC39, kSeqGain = 0xEC53;
}  // namespace board27i2c

struct Board27I2cDesc {
  SonyIoSensor sensor;
  uint16_t fullWidth, fullHeight;
  Readout27 full, binned;
  uint16_t firstLine;  // the line length until the first bandwidth
  uint32_t minFrameMargin, binnedMinFrame, frameMargin;
  uint32_t triggerExtra;           // new boards: lines beyond the frame in the trigger period
  uint32_t oldTriggerLines;        // old boards: lines beyond the burst's frames
  uint16_t windowExtra[2];         // the sensor's window beyond the image: columns, rows
  uint16_t areaWidth, areaHeight;  // the sensor's fixed window while the board bins
  uint16_t fullCrop[2];            // the board's crop start at full resolution
  uint16_t binnedCropAdd[2];
  // The word beside the line length: [fast link][wide samples].
  uint16_t linePace[2][2];
  uint16_t newBoardFrom;
  // The capability word: the boards' rule and the bits of earlier versions.
  devcap::CapsRule caps, earlyCaps;
  double tickMHz[2];  // the trailer's ticks: old board, new board
  // Sensor registers: the hold around timing and gain, shutter (3 bytes, 17
  // bits), gain (2 bytes), the window's start column and row, width and
  // height (2 bytes each), its two latches and the stop.
  uint16_t hold, shutter, gain, windowColumn, windowRow, windowWidth, windowHeight;
  uint16_t windowLatch[2];
  uint16_t stop;
  // The start-up's sensor lists: two fixed lists, the settings, the readout
  // rows at full resolution by sample width and binned, the sensor's run.
  RowTable listA, listB, settings, fullMode[2], binnedMode, run;
  // Rows some sensors take before the lists (the sample width first);
  // their failure ends the start-up.
  RowTable head;
  // On USB 2.0 the binned line doubles for wide samples too.
  bool binnedSlowLineDoubles;
  // The sensor's black level (two bytes, low first, from this register) is
  // the camera's and follows the settings at start; 0: the family's default.
  uint16_t blackLevel;
  // The board's ISP set up between the gate and the stream (0: none).
  uint16_t ispBayer, ispDemosaic;
};

ICam* NewBoard27I2cCamera(const Board27I2cDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Board27I2cDesc& kDescription>
inline constexpr auto Board27I2cFactory = DescribedModel<NewBoard27I2cCamera, kDescription>;

}  // namespace vantrel
