// U3CMOS09850KPA's camera: the PLL sensor's colour camera with the 3584 x
// 2746 sensor's windows and line lengths (U3CMOS09850KMA's), whose speed
// reports no failure of the stream's restart.
#include "models/group20/u3cmos09850kpa.h"

#include "models/cmos/pll_sensor_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::u3cmos09850kpa {
namespace {

constexpr pllsensor::Description kSensor = {
    {pllsensor::kWindows3584, pllsensor::kWindows3584}, 3, pllsensor::Line3584, false, false};

}  // namespace

ICam* NewU3cmos09850kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<PllSensorCamera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::u3cmos09850kpa
