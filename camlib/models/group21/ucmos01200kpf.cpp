// UCMOS01200KPF's camera: the 0x2402 sensor's USB 2.0 camera at five speeds
// that each run the sensor's clock rows, its exposure counted in the line
// length last written. A sensor that never answers its identifier is not
// programmed: the start fails.
#include "models/group21/ucmos01200kpf.h"

#include "models/cmos/sensor_2402_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos01200kpf {
namespace {

// The line length by speed at full size and at 2:1; the clock's divider and
// pixel clocks a microsecond by speed.
constexpr uint16_t kLinesBySpeed[5][2] = {{2100, 2000}, {1900, 1800}, {1700, 1600}, {2100, 2000}, {1900, 1800}};
constexpr uint16_t kDividers[5] = {8, 8, 8, 6, 6};
constexpr uint8_t kClocks[5] = {32, 32, 32, 40, 40};
constexpr Sensor2402Usb2 kSensor = {kLinesBySpeed, 5, 2100, 2100, kClocks, kDividers, 6, true, true, true};
using Camera = Sensor2402Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos01200kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos01200kpf
