// UCMOS01300KPA's camera: the paged 1280 x 1024 sensor's camera at three
// speeds.
#include "models/group20/ucmos01300kpa.h"

#include "models/cmos/paged_1280_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos01300kpa {

uint16_t GainCode(uint16_t percent) { return Paged1280GainCode(percent); }

namespace {

// The line at speeds 0, 1 and 2 or beyond, and the speed request's index.
constexpr uint32_t kLineOf[3] = {6704, 3352, 1676};
constexpr uint16_t kSpeedIndexOf[3] = {1, 2, 3};
constexpr Paged1280 kSensor = {kLineOf, 3, kSpeedIndexOf};
using Camera = Paged1280Camera<kSensor>;

}  // namespace

ICam* NewUcmos01300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos01300kpa
