// UCMOS05100KMA's camera: the 2592 x 1944 sensor's USB 2.0 camera of fixed
// lines by resolution and mode, equal gains on its four channels and its
// window's columns counted from the right edge.
#include "models/group21/ucmos05100kma.h"

#include "models/cmos/sensor_5100_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos05100kma {
namespace {

// The start: the reset pulse, the start's PLL, 0x49 and 0x20; the first
// failure ends it.
constexpr RegRow kStart[] = {{0x0D, 1}, Pause(30), {0x0D, 0},    Pause(30), {0x10, 0x51}, {0x11, 0x1001},
                             {0x12, 3}, Pause(30), {0x10, 0x53}, Pause(10), {0x49, 0},    {0x20, 0x4040}};

// The line in clocks by resolution, binned and skipped.
constexpr Sensor5100Usb2 kSensor = {
    {{3528, 3528}, {5016, 2544}, {4008, 1648}}, Rows(kStart), {100, 100, 100, 100}, true};
using Camera = Sensor5100Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos05100kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos05100kma
