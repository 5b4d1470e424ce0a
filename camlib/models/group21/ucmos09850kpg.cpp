// UCMOS09850KPG's camera: the 3584 family's camera at 48 clocks a microsecond
// on the 3584 x 2748 sensor's area, its line lengths by speed, the start's six
// identifier reads at most.
#include "models/group21/ucmos09850kpg.h"

#include "models/group21/sensor_3584_48mhz.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos09850kpg {
namespace {

// 2 w + K by speed and resolution; the whole frames' lines at speed 0.
constexpr uint16_t kLineBase[6][3] = {{3000, 2000, 1200}, {2500, 1800, 1000}, {2000, 1500, 800},
                                      {1500, 1200, 600},  {1000, 800, 400},   {440, 416, 208}};
constexpr uint16_t kStillLines[3] = {10168, 5584, 2992};

constexpr sensor3584::Description kSensor =
    Sensor48(7608, kLineBase, kStillLines, sensor3584::kStillWindows, sensor3584::kWindows);

}  // namespace

ICam* NewUcmos09850kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos09850kpg
