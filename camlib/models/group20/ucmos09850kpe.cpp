// UCMOS09850KPE's camera: the 3584 x 2748 sensor's camera at 96 clocks a
// microsecond, its line lengths by speed, its clock program after the
// sensor's software reset, the gain in seven bands, the plain open and the
// reset at the stop.
#include "models/group20/ucmos09850kpe.h"

#include "models/group20/sensor_3584_96mhz.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos09850kpe {
namespace {

constexpr sensor3584::Description kSensor = Sensor96(9000, kLineBase3584, kStillLines3584, GainCode3584,
                                                     sensor3584::kStillWindows, sensor3584::kWindows, false);

}  // namespace

ICam* NewUcmos09850kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos09850kpe
