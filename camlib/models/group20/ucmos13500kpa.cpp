// UCMOS13500KPA's camera: a description on the two-board 4096 x 3288
// sensor's camera with the first board's tables, its exposure's lines
// rounded to the nearest.
#include "models/group20/ucmos13500kpa.h"

#include "models/cmos/sensor_4096_two_board_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos13500kpa {
namespace {

using namespace twoboard4096;

constexpr TwoBoard4096 kSensor = {kVariantLines,     kPlainSpeeds, kPlainOther, kPlainClocks,
                                  Rows(kPlainClock), false,        false,       false};
using Camera = TwoBoard4096Camera<kSensor>;

}  // namespace

ICam* NewUcmos13500kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos13500kpa
