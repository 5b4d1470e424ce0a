// UCMOS01900KPA's camera: the 1600 x 1200 sensor's camera at 1:1 and 2:1.
#include "models/group20/ucmos01900kpa.h"

#include "models/cmos/sensor_1600_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos01900kpa {
namespace {

// By speed: the line length the exposure counts at full size and at 2:1,
// the horizontal blanking at each and the clock divider.
constexpr Sensor1600Speed kSpeeds[6] = {{{9400, 7600}, {381, 405}, 0x8002}, {{4700, 3800}, {381, 405}, 0x8001},
                                        {{4300, 3400}, {181, 205}, 0x8001}, {{2350, 1900}, {381, 405}, 0x8000},
                                        {{2150, 1700}, {181, 205}, 0x8000}, {{2050, 1600}, {81, 105}, 0x8000}};

// The start: the clock, the reset pulse 30 ms each way, the window's origin
// and the read mode; the first failure ends it.
constexpr RegRow kStart[] = {{0x0A, 0x8000}, {0x0D, 1}, Pause(30),      {0x0D, 0},  Pause(30), {0x01, 21},
                             {0x02, 33},     {0x20, 0}, {0x1E, 0x8040}, {0x4E, 48}, {0x49, 0}};

constexpr Sensor1600 kSensor = {kSpeeds, 2, 2050, {100, 100}, Rows(kStart), {0, 0x11}};
using Camera = Sensor1600Camera<kSensor>;

}  // namespace

ICam* NewUcmos01900kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos01900kpa
