// The 4640 x 3506 sensor's (chip 0x1200) settings as rows on the
// first-generation Sony board, for the sensors of its uncooled boards: the
// shutter rule with its frame length on the board, the gain code with its
// reference, and a pair list of the sensor's 16-bit registers.
#pragma once

#include <cstdint>

#include "models/board/board.h"
#include "models/core/sensor_rows.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "usb/reg_table.h"

namespace vantrel::sensor1200 {

// The rule's shutter start (ShutterOf) to the sensor, in `startRegister`
// with `highRegister` (0) before it, the frame's high word to 0x4000 and its
// low word to 0x5000; only the last row's result counts.
SensorRows ShutterRows(uint64_t lines, uint32_t base, uint16_t highRegister = kShutterHigh,
                       uint16_t startRegister = kShutter);
// The gain's code (GainCode) and then the gain reference 256, whose result
// is the gain's.
SensorRows GainCodeRows(uint16_t percent, double offsetDb);
// The sensor's wake register and the words that begin and end its wake-up.
inline constexpr uint16_t kWake = 0x0011, kWakeBegin = 0x3C40, kWakeEnd = 0x3C43;
// The sensor woken after 100 ms; 100 ms more inside.
inline constexpr uint16_t kWakeList[] = {kPauseRegister, 100, kWake, kWakeBegin, kPauseRegister, 100, kWake, kWakeEnd};

// A pair list of the sensor's 16-bit registers, its pauses waited; the
// first failure ends it.
HRESULT SensorList16(Board& board, const uint16_t* pairs, uint32_t entries);
template <size_t N>
HRESULT SensorList16(Board& board, const uint16_t (&pairs)[N]) {
  return SensorList16(board, pairs, static_cast<uint32_t>(N));
}

// A sensor of the uncooled boards whose window is in the board: regions by
// the boards' window rule of the resolutions in `mask`, and the window (all
// zero: the resolution's whole frame) written by the sensor, then the speed
// forced with the exposure; the window's result is S_OK whatever the writes
// gave.
class BoardWindowSensor : public Sensor {
 public:
  bool NormalizeRoi(RECT* rect, const SensorState& s) override;
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override;

 protected:
  explicit BoardWindowSensor(uint32_t mask) : mask_(mask) {}
  // The window w x h at (x, y) of the current resolution on the board.
  virtual void WriteWindowWords(Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) = 0;

 private:
  uint32_t mask_;
};

}  // namespace vantrel::sensor1200
