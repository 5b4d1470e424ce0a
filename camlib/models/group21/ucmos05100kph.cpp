// UCMOS05100KPH's camera: UCMOS05100KPG's (lines of twice the blanking plus
// the window's width, two colours' gains scaled by 141 and 142 %), with the
// row's own colour matrix and initial gains.
#include "models/group21/ucmos05100kph.h"

#include "models/cmos/sensor_5100_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos05100kph {
namespace {

constexpr Sensor5100Usb2 kSensor = {{}, Rows(sensor5100usb2::kStart), {100, 141, 142, 100}, false};
using Camera = Sensor5100Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos05100kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos05100kph
