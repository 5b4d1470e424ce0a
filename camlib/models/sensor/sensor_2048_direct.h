// The 2048 x 1536 Sony sensor, its registers reached one to one behind the
// first-generation Sony board's registers: what its cameras write alike, and
// the sensor of the cameras that program it in place.
#pragma once

#include <cstdint>
#include <memory>

#include "models/sensor/sensor.h"
#include "models/sensor/sensor_2048_direct_desc.h"

namespace vantrel::sony2048 {

// The sensor's exposure on the line it keeps (the line written again only
// where an exposure takes another), its gain and the speed's line; each of
// its registers written by itself, only the last write of a setting its
// result.
class DirectSensor : public Sensor {
 public:
  SensorRows GainRows(uint16_t percent, const SensorState& s) override;
  SensorRows SpeedRows(uint16_t level, const SensorState& s) override;
  // A still switch is a sequence of the sensor's own, which begins by
  // noting the resolution it leaves and whether it enters the still.
  bool StillBegins(Board& board, bool entering, const SensorState& s) override;

 protected:
  explicit DirectSensor(uint32_t line) : line_(line) {}

  // An exposure of `clocks` (ExposureOf) on the line kept.
  SensorRows ExposureRowsOf(uint32_t clocks);
  // A still entered: the exposure in force scaled by the bins of the
  // resolution left and `to`, on the first line.
  void EnterStill(Board& board, uint32_t to);
  // The start-up's rows before the readout (0x25 at `r25`) and after it,
  // not looked at; then the sensor streaming, 200 ms, and 0x2D again, whose
  // result is returned.
  static void FirstRows(Board& board, uint8_t r25);
  static void LastRows(Board& board);
  static HRESULT Stream(Board& board);
  static HRESULT Write(Board& board, uint16_t reg, uint32_t value);
  static CameraSide& Camera(Board& board);

  bool enteringStill_ = false;

 private:
  uint32_t stillFrom_ = 0;  // the resolution a still switch leaves
  uint32_t line_;
  uint32_t cache_ = kFirstLine;  // the line the sensor has
};

std::unique_ptr<Sensor> NewInPlaceSensor(const InPlaceSensor& desc);

}  // namespace vantrel::sony2048
