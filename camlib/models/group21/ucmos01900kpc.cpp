// UCMOS01900KPC's camera: the 1600 x 1200 sensor's camera at 1:1, 2:1 and
// 4:1 whose speeds carry a blanking of their own below full size; a failed
// area row still leaves the read mode written.
#include "models/group21/ucmos01900kpc.h"

#include "models/cmos/sensor_1600_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos01900kpc {
namespace {

// By speed: the line at full size, 2:1 and 4:1 (the base line plus the
// speed's blanking, times the divider), the blanking at each, the divider.
// At 4:1 speed 5 the line is short enough that the longest exposures are
// held at the register's 65535 lines.
constexpr Sensor1600Speed kSpeeds[6] = {
    {{11472, 7376, 4472}, {899, 349, 349}, 0x8002}, {{6336, 4388, 2936}, {1199, 699, 699}, 0x8001},
    {{5736, 3688, 2236}, {899, 349, 349}, 0x8001},  {{3468, 2494, 1768}, {1499, 999, 999}, 0x8000},
    {{3168, 2194, 1468}, {1199, 699, 699}, 0x8000}, {{2868, 1844, 1118}, {899, 349, 349}, 0x8000}};

// The start: the clock, the reset pulse 10 ms each way and the read mode;
// the first failure ends it.
constexpr RegRow kStart[] = {{0x0A, 0x8000}, {0x0D, 1},      Pause(10),  {0x0D, 0}, Pause(10),
                             {0x20, 0},      {0x1E, 0x8040}, {0x4E, 48}, {0x49, 0}};

constexpr Sensor1600 kSensor = {kSpeeds, 3, 2868, {100, 150, 150}, Rows(kStart), {0, 0x11, 3}, false, true, true};
using Camera = Sensor1600Camera<kSensor>;

}  // namespace

ICam* NewUcmos01900kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos01900kpc
