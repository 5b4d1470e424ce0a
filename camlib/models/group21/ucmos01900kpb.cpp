// UCMOS01900KPB's camera: the 1600 x 1200 sensor's camera at 1:1 and 2:1
// whose speeds carry a blanking of their own below full size, its 2:1
// resolution read as an unbinned window at an offset while cropped; a failed
// area row still leaves the read mode written.
#include "models/group21/ucmos01900kpb.h"

#include "models/cmos/sensor_1600_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos01900kpb {
namespace {

// By speed: the line at full size and at 2:1 (the base line plus the
// speed's blanking, times the divider), the blanking at each, the divider,
// the line of the cropped 2:1 window.
constexpr Sensor1600Speed kSpeeds[6] = {
    {{11472, 7376}, {899, 349}, 0x8002, 6072}, {{6336, 4388}, {1199, 699}, 0x8001, 3736},
    {{5736, 3688}, {899, 349}, 0x8001, 3036},  {{3468, 2494}, {1499, 999}, 0x8000, 2168},
    {{3168, 2194}, {1199, 699}, 0x8000, 1868}, {{2868, 1844}, {899, 349}, 0x8000, 1518}};

// The start: the clock, the reset pulse 30 ms each way, the window's origin
// and the read mode; the first failure ends it.
constexpr RegRow kStart[] = {{0x0A, 0x8000}, {0x0D, 1}, Pause(30),      {0x0D, 0},  Pause(30), {0x01, 21},
                             {0x02, 33},     {0x20, 0}, {0x1E, 0x8040}, {0x4E, 48}, {0x49, 0}};

constexpr Sensor1600 kSensor = {kSpeeds, 2, 2868, {100, 150}, Rows(kStart), {0, 0x11}, false, false, true, {}, true};
using Camera = Sensor1600Camera<kSensor>;

}  // namespace

ICam* NewUcmos01900kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos01900kpb
