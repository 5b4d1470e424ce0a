// The chart lit by the exposure and the gain the board holds, as each kind
// of board keeps what the model wrote: the Sony CCD board's shutter, frame,
// line and gain registers; the boards that time the sensor from an exposure
// in microseconds; the short-wave-infrared board's exposure (lines of a
// count on its older logic, its own timer from firmware 0x0300 on) and its
// sensor's gain in tenths of a decibel. The model's default exposure and
// gain show the chart as drawn.
#include <cmath>

#include "device.h"
#include "sony_ccd.h"

namespace vsim {
namespace {

// A value the model wrote to `bytes` 8-bit sensor registers from `reg` on,
// low byte first, the last one masked with `topMask`.
uint32_t SensorValue(const Device& d, uint32_t reg, uint32_t bytes, uint32_t topMask = 0xFF) {
  uint32_t v = 0;
  for (uint32_t i = 0; i < bytes && reg + i < d.registers.size(); ++i)
    v |= (d.registers[reg + i] & (i + 1 == bytes ? topMask : 0xFFu)) << (8 * i);
  return v;
}

// The short-wave-infrared board of 1280 x 1024: its sensor behind the
// bridge's pages, its board's frame and line, its own exposure timer.
namespace swir {
constexpr uint16_t kProducts[] = {0x1332, 0x1333};
constexpr uint16_t kTimedFrom = 0x0300;
constexpr double kCountMHz = 50.0;
constexpr uint16_t kFrameHigh = 0xAE00, kFrameLow = 0xAC00, kLine = 0xAA00, kExpoHigh = 0xEC05, kExpoLow = 0xEC06;
constexpr uint16_t kShutter = 0x0440, kGain = 0x0714;
constexpr uint32_t kLineExtra = 4;      // clocks of the count beyond the line
constexpr double kTimerOffsetUs = 8.0;  // the timer's exposure less the time set
constexpr double kGainStepsPerDecade = 200.0;

bool Light(const Device& d, double* exposureUs, double* gainPercent) {
  const VsimConfig& c = d.config;
  bool known = false;
  for (uint16_t p : kProducts) known = known || p == c.product;
  if (!known) return false;
  const uint32_t sensor = c.bridgeBase;
  if (c.versionWord >= kTimedFrom) {
    const uint32_t count = uint32_t{d.registers[kExpoHigh]} << 16 | d.registers[kExpoLow];
    *exposureUs = count / kCountMHz + kTimerOffsetUs;
  } else {
    // The shutter counts the lines from the frame's start.
    const uint32_t frame = uint32_t{d.registers[kFrameHigh]} << 16 | d.registers[kFrameLow];
    const uint32_t shutter = SensorValue(d, sensor + kShutter, 3);
    *exposureUs = (frame > shutter ? frame - shutter : 0) * double(d.registers[kLine] + kLineExtra) / kCountMHz;
  }
  *gainPercent = 100.0 * std::pow(10.0, SensorValue(d, sensor + kGain, 2, 0x01) / kGainStepsPerDecade);
  return true;
}
}  // namespace swir

}  // namespace

double LiveLight(const Device& d) {
  const VsimConfig& c = d.config;
  if (!c.liveExposureUs) return 1.0;
  double us = 0, percent = 0;
  bool gain = true;
  if (!SonyCcdLight(d, &us, &percent) && !swir::Light(d, &us, &percent)) {
    if (!c.exposureUsRegisters[0]) return 1.0;
    us = uint32_t{d.registers[c.exposureUsRegisters[0]]} << 16 | d.registers[c.exposureUsRegisters[1]];
    gain = false;
  }
  double light = us / c.liveExposureUs;
  if (gain && c.liveGainPercent) light *= percent / c.liveGainPercent;
  return light;
}

}  // namespace vsim
