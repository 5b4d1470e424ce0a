// ATR3CMOS01760KMA and ATR3CMOS01760KPA: their descriptions
// (atr3cmos01760_kma_kpa.h) read by the first board's bridged sensors'
// camera.
#include "models/group05/atr3cmos01760_kma_kpa.h"

namespace vantrel {

ICam* CreateAtr3cmos01760kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewFirstBridgedCamera(group05::atr3cmos01760::kKma, path, std::move(cfg), model);
}

ICam* CreateAtr3cmos01760kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewFirstBridgedCamera(group05::atr3cmos01760::kKpa, path, std::move(cfg), model);
}

}  // namespace vantrel
