// UCMOS03100KPI's camera: the 2048 x 1536 sensor's camera with UCMOS03100KPG's
// clock, blanking and still windows, its regions on the read step.
#include "models/group20/ucmos03100kpi.h"

#include "models/cmos/sensor_2048_camera.h"
#include "models/group20/sensor_2048_timing.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos03100kpi {
namespace {

constexpr sensor2048cam::Description kSensor = {kSpeeds2048, true, kStills2048, false, false, true};

}  // namespace

ICam* NewUcmos03100kpi(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2048Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos03100kpi
