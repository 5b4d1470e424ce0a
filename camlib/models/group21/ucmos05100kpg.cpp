// UCMOS05100KPG's camera: the 2592 x 1944 sensor's USB 2.0 camera of lines
// of twice the blanking plus the window's width, two colours' gains scaled
// by 141 and 142 %. Found under its first identifier it starts with
// UCMOS05100KPH's colour matrix and neutral initial gains.
#include "models/group21/ucmos05100kpg.h"

#include "models/cmos/sensor_5100_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos05100kpg {
namespace {

// The row's first identifier.
constexpr uint16_t kFirstId = kEntry.Row(false).pid[0];

constexpr Sensor5100Usb2 kSensor = {{},       Rows(sensor5100usb2::kStart), {100, 141, 142, 100}, false,
                                    kFirstId, kColour05100kph.matrix};
using Camera = Sensor5100Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos05100kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos05100kpg
