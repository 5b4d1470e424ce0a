// UCMOS09850KPD's camera: the 3584 x 2748 sensor's camera at 72 clocks a
// microsecond, its line lengths by speed, its clock program, the gain in the
// colour bands, the open with the transport's legacy start steps and the
// board's real-time switch; the sensor keeps streaming at the stop.
#include "models/group19/ucmos09850kpd.h"

#include "models/cmos/sensor_3584_camera.h"
#include "models/core/bridge_sensor_rules.h"
#include "usb/impl_usb.h"

namespace vantrel::group19::ucmos09850kpd {
namespace {

using sensor3584::kHold;

constexpr RegRow kClock[] = {{0x0100, 0}, {kHold, 0x0100}, {0x0300, 4},  {0x0302, 1}, {0x0308, 8},
                             {0x030A, 1}, {0x0304, 4},     {0x0306, 48}, {kHold, 0},  Pause(20)};

constexpr sensor3584::Description kSensor = {
    72,
    7608,
    {{3000, 2000, 1200}, {2500, 1800, 1000}, {2000, 1500, 800}, {1500, 1200, 600}, {1000, 800, 400}, {440, 416, 208}},
    {10168, 5584, 2992},
    Rows(kClock),
    false,
    false,
    BandGainCode,
    true,
    true,
    false,
    true,
    sensor3584::kStillWindows,
    sensor3584::kWindows,
    false,
    0,
    {},
    {}};

}  // namespace

ICam* NewUcmos09850kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos09850kpd
