// U3CMOS42930KMA: the 7904 x 5432 large-format sensor (u3cmos42930kma.h),
// the generic camera on the Sony I/O-line board with the sensor of
// sensor/sensor_42930.h.
#include "models/group17/factories.h"
#include "models/group17/u3cmos42930kma.h"
#include "models/sensor/sensor_42930.h"

namespace vantrel {

ICam* CreateU3cmos42930kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  using namespace group17::u3cmos42930kma;
  return NewSensor42930Camera(Sensor42930BoardOf(kOpen, &kFrames, kIoClockMHz), path, std::move(cfg), model);
}

}  // namespace vantrel
