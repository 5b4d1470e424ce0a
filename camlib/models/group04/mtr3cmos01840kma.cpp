// MTR3CMOS01840KMA: a monochrome 1200 x 1536 sensor (chip 0xB01A) on the
// Sony I/O-line board, the generic camera with the sensor of
// common/sensor_01840.h.
#include "models/group04/mtr3cmos01840kma.h"
#include "models/common/sensor_01840.h"

namespace vantrel {

ICam* CreateMtr3cmos01840kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSensor01840Camera(Sensor01840Board(), path, std::move(cfg), model);
}

}  // namespace vantrel
