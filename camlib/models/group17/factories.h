// The camera-object factories of the group's models that have a class of
// their own, named after the product: each builds the model's object and
// opens it. All catalogue rows of a model hold the same factory.
#pragma once

#include <memory>

#include "device/catalogue.h"

namespace vantrel {

ICam* CreateU3cmos00500kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos00500kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos04190kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos12000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos01760kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos01760kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos07040kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos19850kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos19850kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos61040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos61040kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos25940kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos25940kpar4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos31360kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos31360kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateU3cmos42930kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
