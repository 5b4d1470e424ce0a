// UCMOS09850KPF's camera: UCMOS09850KPE's description opened with the
// legacy start steps and the interface choice.
#include "models/group20/ucmos09850kpf.h"

#include "models/group20/sensor_3584_96mhz.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos09850kpf {
namespace {

constexpr sensor3584::Description kSensor =
    Sensor96(9000, kLineBase3584, kStillLines3584, GainCode3584, sensor3584::kStillWindows, sensor3584::kWindows, true);

}  // namespace

ICam* NewUcmos09850kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos09850kpf
