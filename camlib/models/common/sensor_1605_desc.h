// The description of a camera around the monochrome sensor of chip 0x1605
// on the cooled I/O-line board: the sensor's 8-bit registers are the
// board's registers 0x1000 to 0x11FF one to one, its image (the whole
// register set, by the low-noise setting) goes out as one list at every
// start. Data and pure rules only: the sensor that reads it is
// Sensor1605Sensor, compiled once in sensor_1605.cpp, on the generic
// camera's I/O-line board.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel::sensor1605 {

// A sensor register as the board reaches it.
constexpr RegRow Sensor(uint16_t reg, uint16_t value) { return {static_cast<uint16_t>(0x1000 + reg), value}; }

constexpr uint16_t kControl = 0x000;   // 0x10 running, 0x12 held while a group of writes lands
constexpr uint16_t kShutter = 0x00B;   // 28 bits in four registers, low first
constexpr uint16_t kRowStart = 0x016;  // the window's rows in 0x016 to 0x018
constexpr uint16_t kGainA = 0x11F, kGainB = 0x120;
constexpr uint16_t kHeld = 0x12, kRunning = 0x10;

// The single writes that settle the sensor after its image, 100 ms apart.
inline constexpr RegRow kSettle[] = {Sensor(0x1C2, 0x0F), Pause(100), Sensor(0x1D7, 0x00), Pause(100),
                                     Sensor(0x1D5, 0x1F), Pause(100), Sensor(0x1D5, 0x9F), Pause(100),
                                     Sensor(0x1D5, 0xBF), Pause(100), Sensor(0x1D7, 0x20), Pause(100),
                                     Sensor(0x1D5, 0x9F)};

// The boards the sensor sits on. The cooled board holds the sensor around
// its shutter writes and counts a fixed trigger frame; it has a TEC, a fan,
// a window heater, the low-noise readout and a trigger reset. The uncooled
// board of the HDR readout times the whole frame itself: the exposure goes
// out without the hold and with the shortest frame's readout clocks, the
// start-up's settling writes count, the mode rows leave the bandwidth to
// the window, a re-arm neither runs the board on first nor gives up the
// paused stream on a failure, a sequencer entry's frame length has its low
// half at the higher register, the packet count has no high word, and the
// temperature is the board's thermometer.
enum class Board : uint8_t { kCooled, kUncooled };

struct Desc {
  SonyIoSensor io;  // the chip check; the region's alignment and least size at full resolution
  uint16_t binnedMinHeight;
  double clockMHz;  // lines, exposure clocks and frame rates
  // Lines at full bandwidth: the sensor's, its low-noise readout's, and the
  // USB 2.0 registration's at full resolution above 8 bits.
  uint16_t line, lowNoiseLine, usb2WideLine;
  // The sensor's image of each setting, one list each (rows not known here
  // are Unknown(), never sent).
  RowTable lowNoiseImage, normalImage;
  // Single writes after the image (a failure ends them, not the start-up),
  // and those that set the board running (a failure ends the start-up).
  RowTable settle, run;
  Board board;
};

}  // namespace vantrel::sensor1605

namespace vantrel {

// The generic camera running `desc` (defined once, with the sensor).
ICam* NewSensor1605Camera(const sensor1605::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const sensor1605::Desc& kDescription>
inline constexpr auto Sensor1605Factory = DescribedModel<NewSensor1605Camera, kDescription>;

}  // namespace vantrel
