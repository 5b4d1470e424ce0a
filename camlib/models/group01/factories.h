// The camera-object factories of the group's models, one per model, named
// after the product: each builds the model's object and opens it. Both
// catalogue rows of a model hold the same factory.
#pragma once

#include <memory>

#include "device/catalogue.h"

namespace vantrel {

// The CMOS and Sony-sensor board cameras.
ICam* CreateE3cmos20000kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
// The CCD cameras and the Sony-sensor cameras on bulk register lists.
ICam* CreateGpcmos02000kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateItcmos05000kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
