// The cameras of the C2630 board on the sensor of chip 0xCB17
// (sensor_cb17.h).
//
// Every exposure writes the sensor's line length in clocks (0x320C) and the
// frame length it runs (0x320E), each two 8-bit registers high byte first:
// a longer exposure lengthens the line and the frame both, so the two say
// how long the frame lasts at either exposure. The clock they count is the
// one the model's description converts the exposure by.
#include "sensor_cb17.h"

#include "described_cameras.h"
#include "device.h"
#include "models/c2630/c2630_sensor.h"
#include "models/group04/ucmos02070kpa.h"
#include "models/group13/ucmos02070kpb.h"

namespace vsim {
namespace {

namespace sc = vantrel::sensorcb17;
using vantrel::C2630Sensor;

constexpr DescribedCamera<C2630Sensor> kCameras[] = {
    DescribedBy(vantrel::group04::ucmos02070kpa::kEntry, vantrel::group04::ucmos02070kpa::kSensor),
    DescribedBy(vantrel::group13::ucmos02070kpb::kEntry, vantrel::group13::ucmos02070kpb::kSensor),
};

uint64_t HighFirst(const Device& d, uint16_t reg) {
  return uint64_t{d.registers[reg] & 0xFFu} << 8 | (d.registers[(reg + 1) & 0xFFFF] & 0xFFu);
}

}  // namespace

SensorTimes SensorCb17Times(const Device& d) {
  const C2630Sensor* s = Paced2630Description(d, kCameras);
  if (!s) return {};
  const uint64_t clocks = HighFirst(d, sc::kFrameLength) * HighFirst(d, sc::kLineLength);
  return {static_cast<uint64_t>(static_cast<double>(clocks) / s->clockMHz)};
}

}  // namespace vsim
