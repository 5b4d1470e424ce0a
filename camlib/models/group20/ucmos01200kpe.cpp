// UCMOS01200KPE's camera: the 0x2402 sensor's USB 2.0 camera at six speeds
// of 48 MHz, each writing its line length with the stream off.
#include "models/group20/ucmos01200kpe.h"

#include "models/cmos/sensor_2402_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos01200kpe {
namespace {

// The line length by speed at full size and at 2:1.
constexpr uint16_t kLinesBySpeed[6][2] = {{2600, 1930}, {2400, 1830}, {2200, 1730},
                                          {2000, 1630}, {1800, 1530}, {1600, 1480}};
constexpr Sensor2402Usb2 kSensor = {kLinesBySpeed, 6};
using Camera = Sensor2402Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos01200kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos01200kpe
