// ATR3CMOS00560KMA: the cooled monochrome 2112 x 264 camera
// (atr3cmos00560kma.h), the generic camera on the Sony I/O-line board with
// the sensor of sensor/sensor_00560.h.
#include "models/group04/atr3cmos00560kma.h"
#include "models/sensor/sensor_00560.h"

namespace vantrel {

ICam* NewAtr3cmos00560kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  using namespace group04::atr3cmos00560kma;
  return NewSensor00560Camera(Sensor00560BoardOf(kOpen), path, std::move(cfg), model);
}

}  // namespace vantrel
