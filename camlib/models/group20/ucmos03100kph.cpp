// UCMOS03100KPG's triggered twin: the 2048 x 1536 sensor's camera with
// UCMOS03100KPG's clock and blanking, its board's FIFO reset after each
// window, the trigger, no still switch.
#include "models/group20/ucmos03100kph.h"

#include "models/cmos/sensor_2048_camera.h"
#include "models/group20/sensor_2048_timing.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos03100kph {
namespace {

constexpr sensor2048cam::Description kSensor = {kSpeeds2048, false, nullptr, true, true, false};

}  // namespace

ICam* NewUcmos03100kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2048Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos03100kph
