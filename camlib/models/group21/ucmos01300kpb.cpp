// UCMOS01300KPB's camera: the paged 1280 x 1024 sensor's camera at two
// speeds; a failed window ends its start.
#include "models/group21/ucmos01300kpb.h"

#include "models/cmos/paged_1280_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos01300kpb {
namespace {

// The line at speeds 0 and 1, and the speed request's index.
constexpr uint32_t kLineOf[2] = {3352, 1676};
constexpr uint16_t kSpeedIndexOf[2] = {2, 3};
constexpr Paged1280 kSensor = {kLineOf, 2, kSpeedIndexOf, true};
using Camera = Paged1280Camera<kSensor>;

}  // namespace

ICam* NewUcmos01300kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos01300kpb
