// The I/O-line boards with frame memory whose timing all runs on one 27 MHz
// clock: exposure clocks, the line length (HMAX, board 0x0700) and the
// frame length (VMAX, board 0x0500/0x0600) that the precise frame rate sets.
// The board holds the frame length, times the trigger frame from it and
// keeps a shutter copy; the sensor takes only its shutter lines, gain, black
// level and window. Board27Desc holds the sensor's lists and the numbers
// that differ by sensor; the generic camera's I/O-line board and its sensor
// (models/sensor/board27_bulk_sensor.h) run it. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/caps.h"
#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace board27 {
constexpr double kClockMHz = 27.0;
constexpr uint64_t kFrameClock10 = 270000000;  // the clock in 0.1 Hz
constexpr uint32_t kLongestFrame = 131071;     // the slowest rate's frame: 131,070 lines of the base line
// Board registers beyond the map (board27_map.h): the exposure in clocks
// (high, low), the trigger frame's remainder (bits 32-47, 16-31, 0-15) and
// the sequencer's entry rows.
constexpr uint16_t kClocksHigh = 0xEC06, kClocksLow = 0xEC10;
// The board's copy of the shutter lines: low word first on these boards.
constexpr uint16_t kShutterLowWord = 0xEC30, kShutterHighWord = 0xEC31;
constexpr uint16_t kRestTop = 0xEC24, kRestHigh = 0xEC0C, kRestLow = 0xEC25;
constexpr uint16_t kSeqClocksHigh = 0xEC44, kSeqClocksLow = 0xEC46, kSeqShutterTop = 0xEC47, kSeqShutter = 0xEC48;
constexpr uint16_t kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A, kSeqShutterClocksHigh = 0xEC40;
constexpr uint16_t kSeqShutterClocksLow = 0xEC41, kSeqGain = 0xEC43;
}  // namespace board27

// One readout's numbers: the line at full bandwidth on a fast link (by
// sample width) and on USB 2.0 (doubled for wide samples), and the
// exposure's fixed clocks (by sample width).
struct Readout27 {
  uint16_t linkLine[2];
  uint16_t slowLine;
  uint16_t offsetClocks[2];
};

struct Board27Desc {
  SonyIoSensor sensor;
  uint16_t fullWidth, fullHeight;
  // The sensor's whole area, read when the board bins and crops.
  uint16_t areaWidth, areaHeight;
  Readout27 full, binned;
  uint16_t firstLine;       // the line length until the first bandwidth
  uint32_t minFrameMargin;  // full resolution: the window's rows and these
  uint32_t binnedMinFrame;
  uint32_t frameMargin;       // lines the frame keeps beyond the exposure (and the shortest shutter)
  uint32_t triggerExtra;      // lines beyond the frame in the trigger frame's remainder
  uint16_t windowExtra[2];    // the sensor's window beyond the image: columns, rows
  uint16_t fullCrop[2];       // the board's crop start at full resolution
  uint16_t binnedCropAdd[2];  // added to the binned window's x (before / 4) and y
  // Sensor registers (page << 8 | address): shutter (3 bytes, 17 bits),
  // gain (2 bytes) and its hold, black level (2 bytes, 12 bits), window
  // start column and row, width and height (2 bytes each), the window's
  // two latches, the sensor's mode register and its stop.
  uint16_t shutter, gain, gainHold, black, windowColumn, windowRow, windowWidth, windowHeight;
  uint16_t windowLatch[2];
  uint16_t sensorMode, stop;
  uint8_t bayer, demosaic;
  devcap::CapsRule caps;
  // The start-up's lists: two fixed lists (their failure ends the start-up),
  // the settings after them, the mode rows at full resolution by sample
  // width and binned, and the sensor's run.
  const RegRow* listA;
  uint16_t listACount;
  const RegRow* listB;
  uint16_t listBCount;
  const RegRow* settings;
  uint16_t settingsCount;
  const RegRow* fullMode[2];
  const RegRow* binnedMode;
  uint16_t modeCount;
  const RegRow* run;
  uint16_t runCount;
};

// The family camera running `board` (defined once, with the camera).
ICam* NewBoard27Camera(const Board27Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model);

template <const Board27Desc& kDescription>
inline constexpr auto Board27Factory = DescribedModel<NewBoard27Camera, kDescription>;

}  // namespace vantrel
