// U3CMOS09850KPB's camera: the PLL sensor's colour camera with the 3584 x
// 2746 sensor's windows and line lengths; its speed reports no failure of
// the stream's restart, and a long exposure's doubled line stays the
// camera's line until the next window sets it.
#include "models/group21/u3cmos09850kpb.h"

#include "models/cmos/pll_sensor_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::u3cmos09850kpb {
namespace {

constexpr pllsensor::Description kSensor = {
    {pllsensor::kWindows3584, pllsensor::kWindows3584}, 3, pllsensor::Line3584, false, false, true};

}  // namespace

ICam* NewU3cmos09850kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<PllSensorCamera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos09850kpb
