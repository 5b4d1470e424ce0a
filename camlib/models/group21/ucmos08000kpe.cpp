// UCMOS08000KPE's camera: the 3584 family's camera at 48 clocks a microsecond
// (60 at 4:1) on the 3264 x 2448 sensor's area, its line lengths by speed, the
// start's six identifier reads at most.
#include "models/group21/ucmos08000kpe.h"

#include "models/cmos/sensor_3584_areas.h"
#include "models/group21/sensor_3584_48mhz.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos08000kpe {
namespace {

// 2 w + K by speed and resolution; the whole frames' lines at speed 0.
constexpr uint16_t kLineBase[6][3] = {{3000, 2000, 1200}, {2500, 1800, 1000}, {2000, 1500, 800},
                                      {1500, 1200, 700},  {1000, 800, 600},   {440, 416, 450}};
constexpr uint16_t kStillLines[3] = {9528, 5200, 2800};
// At 4:1 the sensor runs at 60 clocks a microsecond (multiplier 40).
constexpr RegRow kQuarterClock[] = {
    {0x0100, 0},  {sensor3584::kHold, 0x0100}, {0x0300, 4}, {0x0302, 1}, {0x0308, 8}, {0x030A, 1}, {0x0304, 4},
    {0x0306, 40}, {sensor3584::kHold, 0},      Pause(20)};

constexpr sensor3584::Description kSensor = Sensor48(6968, kLineBase, kStillLines, sensor3584::kStillWindows3264,
                                                     sensor3584::kWindows3264, 60, Rows(kQuarterClock));

}  // namespace

ICam* NewUcmos08000kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos08000kpe
