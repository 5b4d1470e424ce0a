// U3CMOS04190KMA: the 2048 x 2046 sensor on its link-trained board
// (u3cmos04190kma.h), the generic camera on the Sony I/O-line board with
// the sensor of common/sensor_04190.h.
#include "models/common/sensor_04190.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos04190kma.h"

namespace vantrel {

ICam* CreateU3cmos04190kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  using namespace group17::u3cmos04190kma;
  return NewSensor04190Camera(Sensor04190BoardOf(kOpen, &kFrames), path, std::move(cfg), model);
}

}  // namespace vantrel
