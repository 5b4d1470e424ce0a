// What the cameras of the chip-0x541A sensors on the 74.25 MHz I/O-line
// board (the 4496 x 4496 and the 2448 x 2048 ones) do alike through the
// board's bridge: the switch between free-running and triggered readout,
// the sensor out of standby after a mode change (the thermometer is the
// boards' latched one, boards/latched_thermometer.h).
#pragma once

#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::sensor541a {

// The sensor's registers behind the bridge.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;
constexpr uint16_t kStartHold = 0x0210;    // holds the sensor after standby while 1
constexpr uint16_t kTriggerMode = 0x0600;  // 0x0A: taking triggers
}  // namespace sensor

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

}  // namespace vantrel::sensor541a
