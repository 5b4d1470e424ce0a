// U3CMOS61040KMA and U3CMOS61040KPA: the 9568 x 6380 sensor of chip 0x1291
// on the board with I/O lines and the stream gate 0x0A00 (u3cmos61040kma.h),
// and U3CMOS25940KPA, the 6224 x 4168 colour sensor on the same board: the
// generic camera with the sensors of common/sensor_1291_gated.h.
#include "models/common/sensor_1291_gated.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos61040kma.h"

namespace vantrel {
namespace {

ICam* NewGated(Gated1291Sensor which, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  using namespace group17::u3cmos61040kma;
  return NewGated1291Camera(which, Gated1291BoardOf(kOpen, &kFrames), path, std::move(cfg), model);
}

}  // namespace

ICam* CreateU3cmos61040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewGated(Gated1291Sensor::k9568Mono, path, std::move(cfg), model);
}

ICam* CreateU3cmos61040kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewGated(Gated1291Sensor::k9568Colour, path, std::move(cfg), model);
}

ICam* CreateU3cmos25940kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewGated(Gated1291Sensor::k6224, path, std::move(cfg), model);
}

}  // namespace vantrel
