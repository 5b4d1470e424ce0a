#include "models/registry.h"

#include "camera/catalogue.h"

namespace vantrel {
namespace {

// Each list holds pointers to its group's constexpr rows, in the order of the
// group's catalogue, e.g.
//   extern const ModelSlot kRowG1M01;   // declared in the group's header
//   constexpr ModelGroupRows kGroup01 = {&kRowG1M01, &kRowG1M01Usb2, ...};
// The rows arrive with the groups' models; every list is empty until then.

constexpr ModelGroupRows kGroup01 = {};
constexpr ModelGroupRows kGroup02 = {};
constexpr ModelGroupRows kGroup03 = {};
constexpr ModelGroupRows kGroup04 = {};
constexpr ModelGroupRows kGroup05 = {};
constexpr ModelGroupRows kGroup06 = {};
constexpr ModelGroupRows kGroup07 = {};
constexpr ModelGroupRows kGroup08 = {};
constexpr ModelGroupRows kGroup09 = {};
constexpr ModelGroupRows kGroup10 = {};
constexpr ModelGroupRows kGroup11 = {};
constexpr ModelGroupRows kGroup12 = {};
constexpr ModelGroupRows kGroup13 = {};
constexpr ModelGroupRows kGroup14 = {};
constexpr ModelGroupRows kGroup15 = {};
constexpr ModelGroupRows kGroup16 = {};
constexpr ModelGroupRows kGroup17 = {};
constexpr ModelGroupRows kGroup18 = {};
constexpr ModelGroupRows kGroup19 = {};
constexpr ModelGroupRows kGroup20 = {};
constexpr ModelGroupRows kGroup21 = {};

constexpr ModelGroup kGroups[] = {
    {"group 1", kGroup01},   {"group 2", kGroup02},   {"group 3", kGroup03},   {"group 4", kGroup04},
    {"group 5", kGroup05},   {"group 6", kGroup06},   {"group 7", kGroup07},   {"group 8", kGroup08},
    {"group 9", kGroup09},   {"group 10", kGroup10},  {"group 11", kGroup11},  {"group 12", kGroup12},
    {"group 13", kGroup13},  {"group 14", kGroup14},  {"group 15", kGroup15},  {"group 16", kGroup16},
    {"group 17", kGroup17},  {"group 18", kGroup18},  {"group 19", kGroup19},  {"group 20", kGroup20},
    {"group 21", kGroup21},
};
static_assert(sizeof(kGroups) / sizeof(kGroups[0]) == 21, "one list per model group");

}  // namespace

const ModelGroup* CatalogueGroups(size_t* count) {
  if (count) *count = sizeof(kGroups) / sizeof(kGroups[0]);
  return kGroups;
}

size_t RegisterCatalogueModels(ModelCatalogue& catalogue) {
  size_t n = 0;
  for (const ModelGroup& group : kGroups)
    for (const ModelSlot* row : group.rows)
      if (row && catalogue.Register(*row)) ++n;
  return n;
}

void RegisterCatalogueModels() { Catalogue(); }

}  // namespace vantrel
