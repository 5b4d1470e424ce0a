// The short-wave-infrared board of 1280 x 1024 (swir_1280.h). Its logic
// comes in two generations by the firmware word: below 0x0300 the board
// counts the frame in lines of a 50 MHz count (0xAE00/0xAC00 lines of
// 0xAA00 + 4 clocks) and the sensor's shutter in lines from the frame's
// start; from 0x0300 on the sensor runs free on its own frame (0x02D4, 3
// bytes) and line (0x02D8, 2 bytes) at 74.25 MHz, and the board's timer
// holds the exposure in counts of 50 MHz. ATR3CMOS00390KMB's 720 x 540
// sensor sits on the first generation's board, whose frame and line it
// counts alike, whatever its firmware: its shutter (20 bits) and its gain
// in registers of its own, in the same forms.
#include "swir_1280.h"

#include <cmath>

#include "described_cameras.h"
#include "device.h"
#include "models/group19/atr3cmos00390kmb.h"

namespace vsim {
namespace {

constexpr uint16_t kProducts[] = {0x1332, 0x1333};
constexpr ModelProducts kFirstBoardOnly[] = {ProductsOf(vantrel::group19::atr3cmos00390kmb::kEntry)};
constexpr uint16_t kTimedFrom = 0x0300;
constexpr double kCountMHz = 50.0;
constexpr uint64_t kSensorKHz = 74250;
constexpr uint16_t kFrameHigh = 0xAE00, kFrameLow = 0xAC00, kLine = 0xAA00, kExpoHigh = 0xEC05, kExpoLow = 0xEC06;
constexpr uint16_t kSensorFrame = 0x02D4, kSensorLine = 0x02D8;
constexpr uint32_t kLineExtra = 4;      // clocks of the count beyond the line
constexpr double kTimerOffsetUs = 8.0;  // the timer's exposure less the time set
constexpr double kGainStepsPerDecade = 200.0;

// A sensor's shutter (three bytes, low first, the top one masked) and its
// gain (nine bits, low byte first) behind the bridge.
struct ShutterAndGain {
  uint16_t shutter;
  uint8_t shutterTop;
  uint16_t gain;
};
constexpr ShutterAndGain kSensor1280 = {0x0440, 0xFF, 0x0714};
constexpr ShutterAndGain kSensor720 = {0x028D, 0x0F, 0x0404};

bool Known(const Device& d) {
  bool known = false;
  for (uint16_t p : kProducts) known = known || p == d.config.product;
  return known;
}

// A value the model wrote to `bytes` 8-bit sensor registers from `reg` on,
// low byte first, the last one masked with `topMask`.
uint32_t SensorValue(const Device& d, uint32_t reg, uint32_t bytes, uint32_t topMask = 0xFF) {
  uint32_t v = 0;
  for (uint32_t i = 0; i < bytes && reg + i < d.registers.size(); ++i)
    v |= (d.registers[reg + i] & (i + 1 == bytes ? topMask : 0xFFu)) << (8 * i);
  return v;
}

uint32_t BoardFrameLines(const Device& d) { return uint32_t{d.registers[kFrameHigh]} << 16 | d.registers[kFrameLow]; }

}  // namespace

bool Swir1280Light(const Device& d, double* exposureUs, double* gainPercent) {
  const VsimConfig& c = d.config;
  const bool firstBoardOnly = AmongModels(kFirstBoardOnly, c.product);
  if (!Known(d) && !firstBoardOnly) return false;
  const uint32_t sensor = c.bridgeBase;
  const ShutterAndGain& r = firstBoardOnly ? kSensor720 : kSensor1280;
  if (c.versionWord >= kTimedFrom && !firstBoardOnly) {
    const uint32_t count = uint32_t{d.registers[kExpoHigh]} << 16 | d.registers[kExpoLow];
    *exposureUs = count / kCountMHz + kTimerOffsetUs;
  } else {
    // The shutter counts the lines from the frame's start.
    const uint32_t frame = BoardFrameLines(d);
    const uint32_t shutter = SensorValue(d, sensor + r.shutter, 3, r.shutterTop);
    *exposureUs = (frame > shutter ? frame - shutter : 0) * double(d.registers[kLine] + kLineExtra) / kCountMHz;
  }
  *gainPercent = 100.0 * std::pow(10.0, SensorValue(d, sensor + r.gain, 2, 0x01) / kGainStepsPerDecade);
  return true;
}

SensorTimes Swir1280Times(const Device& d) {
  const VsimConfig& c = d.config;
  const bool firstBoardOnly = AmongModels(kFirstBoardOnly, c.product);
  if ((!Known(d) && !firstBoardOnly) || c.unpaced) return {};
  if (c.versionWord >= kTimedFrom && !firstBoardOnly) {
    const uint64_t lines = SensorValue(d, c.bridgeBase + kSensorFrame, 3);
    const uint64_t clocks = SensorValue(d, c.bridgeBase + kSensorLine, 2);
    return {lines * clocks * 1000u / kSensorKHz};
  }
  const uint64_t line = d.registers[kLine];
  if (!line) return {};
  return {uint64_t{BoardFrameLines(d)} * (line + kLineExtra) / static_cast<uint64_t>(kCountMHz)};
}

}  // namespace vsim
