// UCMOS05100KPH's camera: UCMOS05100KPG's (lines of twice the blanking plus
// the window's width, two colours' gains scaled by 141 and 142 %), with the
// row's own colour matrix and initial gains.
#include "models/group21/ucmos05100kph.h"

#include "models/cmos/sensor_5100_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos05100kph {
namespace {

// The start: the reset pulse, the start's PLL, 0x49; the first failure
// ends it.
constexpr RegRow kStart[] = {{0x0D, 1}, Pause(30), {0x0D, 0},    Pause(30), {0x10, 0x51}, {0x11, 0x1001},
                             {0x12, 3}, Pause(30), {0x10, 0x53}, Pause(10), {0x49, 0}};

constexpr Sensor5100Usb2 kSensor = {{}, Rows(kStart), {100, 141, 142, 100}, false};
using Camera = Sensor5100Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos05100kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos05100kph
