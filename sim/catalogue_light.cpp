// The catalogue rows' defaults that light the simulator's chart: each model
// group's, read from its entries at compile time (catalogue_group.inc, built
// once for each group).
#include "catalogue_light.h"

#include <cstddef>

namespace vsim {
namespace lights {

#define VSIM_LIGHT_GROUP(n) extern const GroupRows kGroup##n;
VSIM_LIGHT_GROUPS
#undef VSIM_LIGHT_GROUP

}  // namespace lights
namespace {

#define VSIM_LIGHT_GROUP(n) &lights::kGroup##n,
const lights::GroupRows* const kGroups[] = {VSIM_LIGHT_GROUPS};
#undef VSIM_LIGHT_GROUP

}  // namespace

const CatalogueLight* FindCatalogueLight(uint16_t product) {
  if (!product) return nullptr;
  for (const lights::GroupRows* g : kGroups)
    for (size_t i = 0; i < g->count; ++i)
      for (uint16_t pid : g->rows[i].pid)
        if (pid == product) return &g->rows[i];
  return nullptr;
}

}  // namespace vsim
