// The camera-object factories of the group's models, one per model: each
// builds the model's object and opens it. Both catalogue rows of a model hold
// the same factory.
#pragma once

#include "device/catalogue.h"

namespace vantrel {

ICam* CreateModel6_01(const char16_t* path, Implcfg* cfg, const CamModel* model);
ICam* CreateModel6_02(const char16_t* path, Implcfg* cfg, const CamModel* model);
ICam* CreateModel6_03(const char16_t* path, Implcfg* cfg, const CamModel* model);

}  // namespace vantrel
