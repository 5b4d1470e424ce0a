// ITCMOS02070KPB: the colour 1920 x 1080 Sony sensor of chip 0x462A on the
// Sony I/O-line board, the generic camera with the sensor of
// sensor/sensor_462a.h.
#include "models/group15/itcmos02070kpb.h"
#include "models/sensor/sensor_462a.h"

namespace vantrel::group15::itcmos02070kpb {

ICam* NewItcmos02070kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSensor462aCamera(Sensor462aBoard(), path, std::move(cfg), model);
}

}  // namespace vantrel::group15::itcmos02070kpb
