// U3CMOS01760KMA and U3CMOS01760KPA: the 1600 x 1100 sensor of chip 0x432A
// on the board with I/O lines (u3cmos01760kma.h), the generic camera with
// the sensor of common/u3cmos01760_sensor.h.
#include "models/common/u3cmos01760_sensor.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos01760kma.h"

namespace vantrel {

ICam* CreateU3cmos01760kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  using namespace group17::u3cmos01760kma;
  return NewSensor01760Camera(false, Sensor01760BoardOf(false, kOpen, &kFrames), path, std::move(cfg), model);
}

ICam* CreateU3cmos01760kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  using namespace group17::u3cmos01760kma;
  return NewSensor01760Camera(true, Sensor01760BoardOf(true, kOpen, &kColourFrames), path, std::move(cfg), model);
}

}  // namespace vantrel
