// U3CMOS13500KPA's camera: a description on the 4096 x 3286 sensor's
// large-format camera of two hardwares. Its other hardware's ids end in
// 0xCB14 and 0xDB14; no FPGA of it frames the picture (its version is not
// read); a failed row ends the start, and the other hardware's start
// begins with the legacy step 3.
#include "models/group20/u3cmos13500kpa.h"

#include "models/cmos/sensor_4096_twin_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::u3cmos13500kpa {
namespace {

constexpr Sensor4096Twin kSensor = {{0xCB14, 0xDB14}, 0, true, true};
using Camera = Sensor4096TwinCamera<kSensor>;

}  // namespace

ICam* NewU3cmos13500kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::u3cmos13500kpa
