// U3CMOS00500KMA and U3CMOS00500KPA: the 800 x 620 sensor of chip 0x433A
// on the board with I/O lines (u3cmos00500kma.h), the generic camera on the
// Sony I/O-line board with the sensor of sensor/sensor_7425_io.h. Its
// boards never have the extended I/O lines; the colour camera's frames end
// in the 60-byte trailer, the monochrome one's in 12 bytes.
#include "models/group17/factories.h"
#include "models/group17/u3cmos00500kma.h"
#include "models/sensor/sensor_7425_io.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos00500kma;

// Windows on 8 x 4 pixels, at least 32 x 32.
constexpr SonyIoSensor kSensor =
    group17::sensor7425::OnIoBoard(kOpen, {8, 4, kAllResolutions, kWidth, kHeight, 32, 32, false});

constexpr group17::Bridged7425Desc kMono = {
    group17::Sensor7425Chip::k433A, false, kSensor, &group17::kFramesAdded12, {}, false, kIoClockMHz};
constexpr group17::Bridged7425Desc kColour = {
    group17::Sensor7425Chip::k433A, true, kSensor, &group17::kFrames60, {}, false, kIoClockMHz};

}  // namespace

ICam* CreateU3cmos00500kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridged7425Camera(kMono, path, std::move(cfg), model);
}

ICam* CreateU3cmos00500kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridged7425Camera(kColour, path, std::move(cfg), model);
}

}  // namespace vantrel
