// A sensor of the bulk-list boards that writes every list on its board
// itself (their lists mix board and sensor records, and an operation's
// result can be a single sensor write) and runs its start as one sequence
// (Sensor::Start): it returns no rows to the camera and has nothing to do
// around the camera's speed at the start.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "models/board/board.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// A base, not a sensor: it only says that the sensor writes its own lists;
// each sensor on it says why.
class OwnListSensor : public Sensor {
 public:
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  HRESULT StartBeforeSpeed(class Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(class Board&, uint32_t, const SensorState&) override { return S_OK; }
};

// One whose line follows the bandwidth rather than the speed levels: the
// speed itself writes nothing.
class BandwidthLineSensor : public OwnListSensor {
 public:
  bool WriteSpeed(class Board&, uint16_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }
};

}  // namespace vantrel
