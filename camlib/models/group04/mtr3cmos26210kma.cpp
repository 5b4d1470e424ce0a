// MTR3CMOS26210KMA: the monochrome 5120 x 5120 camera (mtr3cmos26210kma.h),
// the generic camera on the Sony I/O-line board with the sensor of
// sensor/sensor_26210.h.
#include "models/group04/mtr3cmos26210kma.h"
#include "models/sensor/sensor_26210.h"

namespace vantrel {

ICam* CreateMtr3cmos26210kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSensor26210Camera(Sensor26210Board(), path, std::move(cfg), model);
}

}  // namespace vantrel
