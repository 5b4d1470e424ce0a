// The cameras of the C2630 board whose sensor has four colour gains in
// bands (colour_gain.h).
//
// The window writes the sensor's frame length in lines (0x300A) and its
// line length in clocks (0x300C); the exposure its lines of that line
// (0x3012), halved with the line doubled past 16 bits, and a long one
// stretches the frame to them. The speed writes the clock multiplier
// (0x0306), and the clocks a microsecond that go with it are the factor the
// model's description converts the exposure by at that speed.
#include "colour_gain.h"

#include <algorithm>
#include <iterator>

#include "described_cameras.h"
#include "device.h"
#include "models/c2630/colour_gain_sensor.h"
#include "models/group06/e3cmos10070kpa.h"
#include "models/group19/ucmos10070kpa.h"

namespace vsim {
namespace {

namespace cg = vantrel::sensorcolourgain;
using vantrel::ColourGainSensor;

constexpr DescribedCamera<ColourGainSensor> kCameras[] = {
    DescribedBy(vantrel::group06::e3cmos10070kpa::kEntry, vantrel::group06::e3cmos10070kpa::kSensor),
    DescribedBy(vantrel::group19::ucmos10070kpa::kEntry, vantrel::group19::ucmos10070kpa::kSensor),
};

// The clocks a microsecond of the speed whose multiplier the sensor holds.
uint64_t ClocksPerUs(const ColourGainSensor& s, uint16_t multiplier) {
  const uint8_t speeds = std::min<uint8_t>(s.speedCount, static_cast<uint8_t>(std::size(s.k)));
  for (uint8_t i = 0; i < speeds; ++i)
    if (s.multiplier[i] == multiplier) return s.k[i];
  return 0;
}

}  // namespace

SensorTimes ColourGainTimes(const Device& d) {
  const ColourGainSensor* s = Paced2630Description(d, kCameras);
  if (!s) return {};
  const uint64_t perUs = ClocksPerUs(*s, d.registers[cg::kClockMultiplier]);
  return StretchedFrame(d.registers[cg::kFrameLength], d.registers[cg::kLines], d.registers[cg::kLineLength],
                        perUs * 1000u);
}

}  // namespace vsim
