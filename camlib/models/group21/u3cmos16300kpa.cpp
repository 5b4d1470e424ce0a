// U3CMOS16300KPA's camera is the 4648 x 3506 Sony sensor's on the board
// that answers chip 0x1200 (U3CMOS16270KMA's), in colour, its version query
// reading the board's 0xFEFF.
#include "models/group21/u3cmos16300kpa.h"

#include "models/common/sony_4648_camera.h"

namespace vantrel::group21::u3cmos16300kpa {

ICam* NewU3cmos16300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return sony4648::NewSony4648Camera(true, path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos16300kpa
