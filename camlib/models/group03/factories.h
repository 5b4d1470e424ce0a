// The camera-object factories of the group's models, one per model, named
// after the product: each builds the model's object and opens it. All
// catalogue rows of a model hold the same factory.
#pragma once

#include <memory>

#include "device/catalogue.h"

namespace vantrel {

ICam* CreateMtr3cmos25010kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateMtr3cmos20890kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateMtr3cmos25940kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateAtr3cmos08290kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateMtr3cmos04160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
