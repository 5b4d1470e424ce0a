// The 6064 x 4040 sensor's restart for a new low-noise state, alike on
// every board that carries it: a change of the line clock needs the whole
// start-up again with the stream gated and the sensor in standby, and the
// conversion gain and gain after it. Nothing is reported.
#pragma once

#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_6064.h"

namespace vantrel::sensor6064 {

// The gate and low-noise registers of `cam`'s board and the new state;
// then `restart` runs the start-up, the conversion gain and the gain.
template <typename Restart>
void RestartForLowNoiseBy(CUsb& cam, uint16_t gate, uint16_t lowNoise, bool on, Restart&& restart) {
  cam.bWriteReg(gate, 0);
  const RegRow standby = Sen(sensor::kMode, sensor::kStandby);
  cam.bWriteReg(standby.reg, standby.value);
  cam.DdrFlush();
  host::SleepMs(100);
  cam.bWriteReg(lowNoise, on ? 1 : 0);
  host::SleepMs(100);
  restart();
}

// `cam` gives its gate and low-noise registers; its start-up (ICam 194),
// flush and conversion gain are its own.
template <class Camera>
void RestartForLowNoise(Camera& cam, PlBase& pl, uint16_t gate, uint16_t lowNoise, uint32_t res) {
  RestartForLowNoiseBy(cam, gate, lowNoise, pl.GetLowNoise(), [&] {
    cam.SensorInit(res);
    cam.SetCG(pl.GetCG());
    pl.CallExpoProcGain();
  });
}

}  // namespace vantrel::sensor6064
