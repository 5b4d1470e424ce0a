#include "models/registry.h"

#include "device/catalogue.h"
#include "models/group01/catalogue_rows.h"

namespace vantrel {
namespace {

// Each list holds pointers to its group's constexpr rows, in the order of the
// group's catalogue, e.g.
//   extern const ModelSlot kRowG1M01;   // declared in the group's header
//   constexpr ModelGroupRows kGroup01 = {&kRowG1M01, &kRowG1M01Usb2, ...};
// The rows arrive with the groups' models; every list is empty until then.

constexpr ModelGroupRows kGroup01 = {
    &kGroup01Rows[0], &kGroup01Rows[1], &kGroup01Rows[2], &kGroup01Rows[3], &kGroup01Rows[4],
    &kGroup01Rows[5], &kGroup01Rows[6], &kGroup01Rows[7], &kGroup01Rows[8], &kGroup01Rows[9],
    &kGroup01Rows[10], &kGroup01Rows[11], &kGroup01Rows[12], &kGroup01Rows[13], &kGroup01Rows[14],
    &kGroup01Rows[15], &kGroup01Rows[16], &kGroup01Rows[17], &kGroup01Rows[18], &kGroup01Rows[19],
    &kGroup01Rows[20], &kGroup01Rows[21], &kGroup01Rows[22], &kGroup01Rows[23], &kGroup01Rows[24],
    &kGroup01Rows[25], &kGroup01Rows[26], &kGroup01Rows[27], &kGroup01Rows[28], &kGroup01Rows[29],
    &kGroup01Rows[30], &kGroup01Rows[31], &kGroup01Rows[32], &kGroup01Rows[33], &kGroup01Rows[34],
    &kGroup01Rows[35], &kGroup01Rows[36], &kGroup01Rows[37], &kGroup01Rows[38], &kGroup01Rows[39],
    &kGroup01Rows[40], &kGroup01Rows[41], &kGroup01Rows[42], &kGroup01Rows[43], &kGroup01Rows[44],
    &kGroup01Rows[45], &kGroup01Rows[46], &kGroup01Rows[47], &kGroup01Rows[48], &kGroup01Rows[49],
    &kGroup01Rows[50], &kGroup01Rows[51], &kGroup01Rows[52], &kGroup01Rows[53], &kGroup01Rows[54],
    &kGroup01Rows[55], &kGroup01Rows[56], &kGroup01Rows[57], &kGroup01Rows[58], &kGroup01Rows[59],
    &kGroup01Rows[60], &kGroup01Rows[61], &kGroup01Rows[62], &kGroup01Rows[63], &kGroup01Rows[64],
    &kGroup01Rows[65], &kGroup01Rows[66], &kGroup01Rows[67], &kGroup01Rows[68], &kGroup01Rows[69],
};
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
