// A row of an accessory is its name, its non-camera flag, its product
// identifier and its factory; every other field keeps the catalogue's
// default for a model without resolutions.
#include "models/accessory/catalogue_rows.h"

#include "base/implcfg.h"
#include "models/accessory/accessories.h"
#include "models/core/model_entry.h"

namespace vantrel {
namespace {

namespace f = modelflag;

constexpr ModelSlot Accessory(const char16_t* name, const char* internalName, uint64_t flag, uint16_t pid,
                              ModelFactory factory) {
  ModelSlot s = ModelRow();
  s.factory = factory;
  s.model.name = name;
  s.model.flag = flag;
  s.pid[0] = pid;
  s.internalName = internalName;
  return s;
}

}  // namespace

const std::array<ModelSlot, 4> kAccessoryRows = {
    Accessory(u"LEDLightSource", "LEDLIGHTSOURCE", f::kAccessory, 0x14D4,
              DescribedModel<NewChipAccessory, kLedLightSourceOpen>),
    Accessory(u"FwUpdator", "FwUpdator", f::kAccessory, 0x158E, DescribedModel<NewChipAccessory, kFwUpdatorOpen>),
    Accessory(u"AAF", "AAF", f::kAaf, 0x14AD, CreateAfAdapter),
    Accessory(u"FILTERWHEEL", "FILTERWHEEL", f::kFilterWheel, 0xBF10, CreateFilterWheel),
};

}  // namespace vantrel
