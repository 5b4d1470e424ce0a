// What the cameras of the chip-0x541A sensors on the 74.25 MHz I/O-line
// board (the 4496 x 4496 and the 2448 x 2048 ones) do alike through the
// board's bridge: the switch between free-running and triggered readout,
// the sensor out of standby after a mode change, and the thermometer.
#pragma once

#include <algorithm>
#include <cmath>

#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::sensor541a {

// The sensor's registers behind the bridge.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;
constexpr uint16_t kStartHold = 0x0210;    // holds the sensor after standby while 1
constexpr uint16_t kTriggerMode = 0x0600;  // 0x0A: taking triggers
constexpr uint16_t kThermometerLatch = 0x0796;
}  // namespace sensor
constexpr uint16_t kThermometer = 0x1294;  // the board's copy of the sensor's count

// One list: standby and held, the trigger code, running, 5 ms, released,
// the board's trigger switch.
inline RowList<7> TriggerSwitchRows(uint8_t on) {
  return RowList<7>(Sen(sensor::kStandby, 0x01), Sen(sensor::kStartHold, 0x01),
                    Sen(sensor::kTriggerMode, on ? 0x0A : 0x00), Sen(sensor::kStandby, 0x00), Pause(5),
                    Sen(sensor::kStartHold, 0x00), RegRow{ioboard::kSensorTrigger, on});
}

// The sensor out of standby after a mode change: running, 10 ms, released.
template <typename Cam>
void RunAfterModeChange(Cam& cam) {
  const RegRow run = Sen(sensor::kStandby, 0x00), release = Sen(sensor::kStartHold, 0x00);
  cam.bWriteReg(run.reg, run.value);
  host::SleepMs(10);
  cam.bWriteReg(release.reg, release.value);
}

// The thermometer latched and released, its count read from the board (in
// `count`, on the first boards elsewhere): (raw - 51.784) x 160 / 21 tenths
// of a degree. A failed request is the result and leaves `temperature` as
// it was.
template <typename Cam>
HRESULT ReadThermometer(Cam& cam, int16_t* temperature, uint16_t count = kThermometer) {
  const RegRow latch = Sen(sensor::kThermometerLatch, 0x01), release = Sen(sensor::kThermometerLatch, 0x00);
  HRESULT hr = cam.bWriteReg(latch.reg, latch.value);
  if (hr < 0 || (hr = cam.bWriteReg(release.reg, release.value)) < 0) return hr;
  uint16_t raw = 0;
  if ((hr = cam.bReadReg(count, &raw)) < 0) return hr;
  const double tenths = std::trunc((raw - 51.784) * 7.619047619047619);
  if (temperature) *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0, 32767.0));
  return S_OK;
}

}  // namespace vantrel::sensor541a
