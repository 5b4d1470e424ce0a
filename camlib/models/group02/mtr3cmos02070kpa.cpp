// MTR3CMOS02070KPA: a colour 1920 x 1080 Sony sensor (chip 0x385B, 10 bits)
// on the Sony I/O-line board, the generic camera with the sensor of
// common/sensor_02070.h.
#include "models/common/sensor_02070.h"
#include "models/group02/factories.h"

namespace vantrel {

ICam* CreateMtr3cmos02070kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSensor02070Camera(Sensor02070Board(), path, std::move(cfg), model);
}

}  // namespace vantrel
