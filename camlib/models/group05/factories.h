// The camera-object factories of the group's models, named after the
// product: each builds the model's object and opens it. All catalogue rows
// of a model hold the same factory.
#pragma once

#include <memory>

#include "device/catalogue.h"

namespace vantrel {

ICam* CreateAtr3cmos01760kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateAtr3cmos01760kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateAtr3cmos01760kmaR2(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateAtr3cmos01760kpaR2(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
