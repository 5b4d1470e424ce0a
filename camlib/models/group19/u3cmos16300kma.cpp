// U3CMOS16270KMA's camera is the 4648 x 3506 Sony sensor's
// (common/sony_4648_camera.h), without the board's version query.
#include "models/group19/u3cmos16300kma.h"

#include "models/common/sony_4648_camera.h"

namespace vantrel::group19::u3cmos16300kma {

ICam* NewU3cmos16300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return sony4648::NewSony4648Camera(false, path, std::move(cfg), model);
}

}  // namespace vantrel::group19::u3cmos16300kma
