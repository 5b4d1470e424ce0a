// U3CMOS19850KMA and U3CMOS19850KPA: the 5440 x 3648 sensor of chip 0x183A
// on the board with I/O lines and the stream gate 0x0A00
// (u3cmos19850kma.h), the generic camera with the sensor of
// common/sensor_183a.h.
#include "models/common/sensor_183a.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos19850kma.h"

namespace vantrel {

ICam* CreateU3cmos19850kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  using namespace group17::u3cmos19850kma;
  return NewSensor183aCamera(false, Sensor183aBoardOf(kOpen, &kFrames), path, std::move(cfg), model);
}

ICam* CreateU3cmos19850kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  using namespace group17::u3cmos19850kma;
  return NewSensor183aCamera(true, Sensor183aBoardOf(kOpen, &kFrames), path, std::move(cfg), model);
}

}  // namespace vantrel
