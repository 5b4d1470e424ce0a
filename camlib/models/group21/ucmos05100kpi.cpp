// UCMOS05100KPI's camera: UCMOS05100KPH's description on the 2592 x 1944
// sensor's USB 2.0 camera (lines of twice the blanking plus the window's
// width, two colours' gains scaled by 141 and 142 %) with the board's
// real-time switch, under its own row.
#include "models/group21/ucmos05100kpi.h"

#include "models/cmos/sensor_5100_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos05100kpi {
namespace {

// The family's real-time switch on the board, unlike UCMOS05100KPH's.
constexpr Sensor5100Usb2 kSensor = {{},
                                    Rows(sensor5100usb2::kStart),
                                    {100, 141, 142, 100},
                                    false,
                                    0,
                                    nullptr,
                                    sensor5100usb2::kPlls,
                                    sensor5100usb2::kModes,
                                    {0, 0},
                                    0,
                                    ProgramEnd::kStops,
                                    true};
using Camera = Sensor5100Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos05100kpi(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos05100kpi
