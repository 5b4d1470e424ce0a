// ATR3CMOS04190KMA: the cooled monochrome 2048 x 2048 camera (chip 0x1200,
// opened as MTR3CMOS04160KPA is) on the Sony I/O-line board that trains its
// link at every start, the generic camera with the sensor of
// common/atr3cmos04190_sensor.h.
#include "models/group04/atr3cmos04190kma.h"
#include "models/common/atr3cmos04190_sensor.h"

namespace vantrel {

ICam* NewAtr3cmos04190kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewAtr3cmos04190Camera(Atr3cmos04190Board(), path, std::move(cfg), model);
}

}  // namespace vantrel
