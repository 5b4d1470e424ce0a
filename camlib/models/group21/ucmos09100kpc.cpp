// UCMOS09100KPC's camera: the 3584 family's camera at 48 clocks a microsecond
// on the 3488 x 2616 sensor's area, its line lengths by speed, the start's six
// identifier reads at most.
#include "models/group21/ucmos09100kpc.h"

#include "models/cmos/sensor_3584_areas.h"
#include "models/group21/sensor_3584_48mhz.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos09100kpc {
namespace {

// 2 w + K by speed and resolution; the whole frames' lines at speed 0.
constexpr uint16_t kLineBase[6][3] = {{3000, 2000, 1200}, {2500, 1800, 1000}, {2000, 1500, 800},
                                      {1500, 1200, 600},  {1000, 800, 500},   {440, 416, 400}};
constexpr uint16_t kStillLines[3] = {9976, 5488, 2944};

constexpr sensor3584::Description kSensor =
    Sensor48(7416, kLineBase, kStillLines, sensor3584::kStillWindows3488, sensor3584::kWindows3488);

}  // namespace

ICam* NewUcmos09100kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos09100kpc
