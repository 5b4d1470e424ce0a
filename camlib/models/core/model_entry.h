// The factory of a model that is a description: the family camera's maker
// (defined once, with the camera) called with the description. Each family
// names it for its description type (CmosFactory<kSensor>, ...), and a
// model's catalogue entry takes that as its factory. Those names are inline
// variables, as the entries are: a unit that only reads the entries' data
// (the simulator's) then emits none of them, at any optimisation level, and
// so refers to no camera of the library. (A plain constant is each unit's
// own, and GCC without optimisation emits every one a unit names.)
#pragma once

#include <memory>
#include <utility>

namespace vantrel {

class Implcfg;
struct CamModel;
struct ICam;

// The configuration is only declared here: the maker's parameter is destroyed
// in this function, so a unit that instantiates it (a family's factory, an
// entry naming one) includes base/implcfg.h, as the makers' headers do.
template <auto kMake, const auto& kDescription>
ICam* DescribedModel(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return kMake(kDescription, path, std::move(cfg), model);
}

}  // namespace vantrel
