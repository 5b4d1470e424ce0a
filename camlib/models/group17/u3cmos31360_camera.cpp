// U3CMOS31360KMA and U3CMOS31360KPA: the 6464 x 4852 sensor of chip 0x342A
// on the board with I/O lines (u3cmos31360kma.h), the generic camera on the
// Sony I/O-line board with the sensor of sensor/sensor_7425_io.h.
#include "models/group17/factories.h"
#include "models/group17/u3cmos31360kma.h"
#include "models/sensor/sensor_7425_io.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos31360kma;

// Windows on 16 x 4 pixels; the full readout's at least 32 x 32, the
// binned one's only rounded. The sensor switched into a trigger mode from
// any mode.
constexpr SonyIoSensor kSensor = group17::sensor7425::OnIoBoard(kOpen, {16, 4, 0x1, kWidth, kHeight, 32, 32, false});

// A re-arm's failed flush its result on the monochrome board only.
constexpr group17::Bridged7425Desc kMono = {
    group17::Sensor7425Chip::k342A, false, kSensor, &kFrames, {}, true, kIoClockMHz};
constexpr group17::Bridged7425Desc kColour = {
    group17::Sensor7425Chip::k342A, true, kSensor, &kFrames, {}, false, kIoClockMHz};

}  // namespace

ICam* CreateU3cmos31360kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridged7425Camera(kMono, path, std::move(cfg), model);
}

ICam* CreateU3cmos31360kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridged7425Camera(kColour, path, std::move(cfg), model);
}

}  // namespace vantrel
