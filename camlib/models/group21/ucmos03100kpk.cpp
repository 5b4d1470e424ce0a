// UCMOS03100KPK's camera: the 2048 x 1536 sensor's camera whose clock,
// blanking and window go with its region of interest, a new speed with the
// next window, its regions on the read step, its stills at speed 0's clock
// over the resolution's whole frame; a failure anywhere in its start's
// program ends the start.
#include "models/group21/ucmos03100kpk.h"

#include "models/cmos/sensor_2048_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos03100kpk {
namespace {

// By speed 0 to 5: the clock, then {horizontal, vertical} blanking at
// resolutions 0, 1 and 2.
constexpr sensor2048cam::SpeedTiming kSpeeds[] = {
    {0x8002, {{899, 100}, {349, 150}, {349, 150}}},  {0x8001, {{1299, 150}, {449, 200}, {449, 200}}},
    {0x8001, {{899, 100}, {349, 150}, {349, 150}}},  {0x8000, {{1299, 200}, {549, 250}, {549, 250}}},
    {0x8000, {{1099, 150}, {449, 200}, {449, 200}}}, {0x8000, {{899, 100}, {349, 150}, {349, 150}}}};

// A still's whole frame, 1:1, 2:1 or 3:1 at the slowest clock, with its
// blanking and the width its exposure counts.
constexpr uint16_t kRowMode = sensor2048cam::kRowMode, kColumnMode = sensor2048cam::kColumnMode,
                   kClock = sensor2048cam::kClock;
constexpr sensor2048cam::StillWindow kStills[] = {
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0}, {kColumnMode, 0}, {kClock, 0x8002}}, 899, 100, 2048},
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0x11}, {kColumnMode, 0x11}, {kClock, 0x8002}}, 349, 150, 1024},
    {{{1, 22}, {2, 36}, {3, 1529}, {4, 2039}, {kRowMode, 0x22}, {kColumnMode, 0x22}, {kClock, 0x8002}}, 349, 150, 680}};

constexpr sensor2048cam::Description kSensor = {kSpeeds, true, kStills, false, false, true, true};

}  // namespace

ICam* NewUcmos03100kpk(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2048Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos03100kpk
