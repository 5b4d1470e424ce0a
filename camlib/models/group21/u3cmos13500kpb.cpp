// U3CMOS13500KPB's camera: a description on the 4096 x 3286 sensor's
// large-format camera of two hardwares. Its other hardware's ids end in
// 0x3B14 and 0x4B14, and that hardware's FPGA frames the picture from
// version 1280 on; the start goes on past a failed row.
#include "models/group21/u3cmos13500kpb.h"

#include "models/cmos/sensor_4096_twin_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::u3cmos13500kpb {
namespace {

constexpr Sensor4096Twin kSensor = {{0x3B14, 0x4B14}, 1280, false, false};
using Camera = Sensor4096TwinCamera<kSensor>;

}  // namespace

ICam* NewU3cmos13500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos13500kpb
