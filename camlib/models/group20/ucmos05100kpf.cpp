// UCMOS05100KPF's camera: a description on the 2592 x 1944 sensor's USB 2.0
// camera (the speed programs the sensor's PLL, the exposure's line is twice
// the mode's blanking plus the window's width, the bin/skip mode changes the
// read mode and blanking at once). Its PLL follows the speed alone, and its
// windows and whole frames add the line's fixed part, 48 in register 0x06.
#include "models/group20/ucmos05100kpf.h"

#include "models/cmos/sensor_5100_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos05100kpf {
namespace {

using sensor5100usb2::Pll;

// The PLL's multiplier and divider by speed 0 to 6, the same at every
// resolution; the clock 12 x M / P MHz is 24, 30, 32, 36, 40, 42 and 48.
constexpr Pll kPll[7] = {{24, 12}, {20, 8}, {24, 9}, {24, 8}, {20, 6}, {28, 8}, {16, 4}};
constexpr Pll kPlls[7][3] = {{kPll[0], kPll[0], kPll[0]}, {kPll[1], kPll[1], kPll[1]}, {kPll[2], kPll[2], kPll[2]},
                             {kPll[3], kPll[3], kPll[3]}, {kPll[4], kPll[4], kPll[4]}, {kPll[5], kPll[5], kPll[5]},
                             {kPll[6], kPll[6], kPll[6]}};

// The line's fixed part.
constexpr RegRow kLineFixed = {0x06, 48};

constexpr Sensor5100Usb2 kSensor = {
    {},        Rows(sensor5100usb2::kStart), {100, 141, 142, 100}, false, 0, nullptr, kPlls, sensor5100usb2::kModes,
    kLineFixed};
using Camera = Sensor5100Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos05100kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos05100kpf
