// The camera-object factories of the group's models, one per model, named
// after the product: each builds the model's object and opens it. All
// catalogue rows of a model hold the same factory.
#pragma once

#include <memory>

#include "device/catalogue.h"

namespace vantrel {

ICam* CreateAtr3cmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateAtr3cmos46370kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateScmos09050kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateMtr3cmos08290kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateMtr3cmos01230kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateE3ispm19850kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateMtr3cmos12580kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateMtr3cmos02070kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
