// UCMOS03100KPG's camera: the 2048 x 1536 sensor's camera with its clock and
// blanking by speed and resolution and its still windows.
#include "models/group20/ucmos03100kpg.h"

#include "models/cmos/sensor_2048_camera.h"
#include "models/group20/sensor_2048_timing.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos03100kpg {
namespace {

using sensor2048cam::kClock;
using sensor2048cam::kColumnMode;
using sensor2048cam::kRowMode;

// A resolution's whole frame as the still switch writes it: the sensor's
// full area read 1:1, 2:1 or 3:1 at the still clock.
constexpr sensor2048cam::StillWindow kStills[] = {
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0}, {kColumnMode, 0}, {kClock, 0x8002}}, 899, 100, 2048},
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 17}, {kColumnMode, 17}, {kClock, 0x8002}}, 349, 150, 1536},
    {{{1, 22}, {2, 36}, {3, 1529}, {4, 2039}, {kRowMode, 34}, {kColumnMode, 34}, {kClock, 0x8002}}, 349, 150, 680}};

constexpr sensor2048cam::Description kSensor = {kSpeeds2048, true, kStills, false, false};

}  // namespace

ICam* NewUcmos03100kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2048Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos03100kpg
