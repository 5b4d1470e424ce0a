// The 5120 x 5120 sensor of chip 0x0505 on the I/O-line board
// (sensor_0505.h), ITCMOS26210KMA's and KPA's.
//
// The sensor's 8-bit registers n are the board's 0x1000 + n. Every exposure
// writes it the exposure in lines (0x03, three bytes low first) and the
// frame length the precise rate asks for (0x0E, two bytes low first); the
// bandwidth writes the line in tenths of a microsecond (0xA0, two bytes low
// first). A frame lasts the longer of the two: the frame length holds the
// readout, and an exposure of more lines stretches the frame to it.
#include "sensor_0505.h"

#include <algorithm>

#include "described_cameras.h"
#include "device.h"
#include "models/group10/itcmos26210kma.h"
#include "models/group10/itcmos26210kpa.h"

namespace vsim {
namespace {

constexpr uint16_t kExposureLines = 0x03, kFrameLines = 0x0E, kLine = 0xA0;

constexpr ModelProducts kModels[] = {ProductsOf(vantrel::group10::itcmos26210kma::kEntry),
                                     ProductsOf(vantrel::group10::itcmos26210kpa::kEntry)};

// `bytes` of the sensor's register `reg` on, low first.
uint64_t SensorValue(const Device& d, uint16_t reg, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | (d.registers[vantrel::sensor0505::Reg(reg + i)] & 0xFFu);
  return v;
}

}  // namespace

SensorTimes Sensor0505Times(const Device& d) {
  if (d.config.unpaced || !AmongModels(kModels, d.config.product)) return {};
  // Its line length counts tenths of a microsecond.
  return StretchedFrame(SensorValue(d, kFrameLines, 2), SensorValue(d, kExposureLines, 3), SensorValue(d, kLine, 2),
                        10000u);
}

}  // namespace vsim
