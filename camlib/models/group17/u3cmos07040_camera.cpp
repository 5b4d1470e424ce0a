// U3CMOS07040KMA and U3CMOS07040KPA: the 3200 x 2200 sensor of chip 0x428A
// on the board with I/O lines (u3cmos07040kma.h), the generic camera on the
// Sony I/O-line board with the sensor of sensor/sensor_7425_io.h.
#include <iterator>

#include "models/group17/factories.h"
#include "models/group17/u3cmos07040kma.h"
#include "models/sensor/sensor_7425_io.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos07040kma;

// Windows on 16 x 4 pixels, at least 256 x 32 of the resolution's frame;
// the sensor switched into a trigger mode only from video.
constexpr SonyIoSensor Sensor() {
  SonyIoSensor s = group17::sensor7425::OnIoBoard(kOpen, {16, 4, kAllResolutions, 0, 0, 256, 32, false});
  s.switchFromVideoOnly = true;
  return s;
}

// A re-arm's failed flush is its result on both boards.
constexpr group17::Bridged7425Desc Camera(bool colour) {
  return {group17::Sensor7425Chip::k428A,
          colour,
          Sensor(),
          &kFrames,
          {kMain07040, static_cast<uint16_t>(std::size(kMain07040))},
          true,
          kIoClockMHz};
}
constexpr group17::Bridged7425Desc kMono = Camera(false), kColour = Camera(true);

}  // namespace

ICam* CreateU3cmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridged7425Camera(kMono, path, std::move(cfg), model);
}

ICam* CreateU3cmos07040kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridged7425Camera(kColour, path, std::move(cfg), model);
}

}  // namespace vantrel
