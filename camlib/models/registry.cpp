#include "models/registry.h"

#include "device/catalogue.h"
#include "models/accessory/catalogue_rows.h"
#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "models/group04/catalogue_rows.h"
#include "models/group05/catalogue_rows.h"
#include "models/group06/catalogue_rows.h"
#include "models/group07/catalogue_rows.h"
#include "models/group08/catalogue_rows.h"
#include "models/group09/catalogue_rows.h"
#include "models/group10/catalogue_rows.h"
#include "models/group11/catalogue_rows.h"
#include "models/group12/catalogue_rows.h"
#include "models/group13/catalogue_rows.h"
#include "models/group14/catalogue_rows.h"
#include "models/group15/catalogue_rows.h"
#include "models/group16/catalogue_rows.h"
#include "models/group17/catalogue_rows.h"
#include "models/group18/catalogue_rows.h"
#include "models/group19/catalogue_rows.h"
#include "models/group20/catalogue_rows.h"
#include "models/group21/catalogue_rows.h"

namespace vantrel {
namespace {

// Each group's array of rows arrives with the group's models; a group
// without models yet registers nothing.
template <typename Rows>
constexpr ModelGroupRows RowsOf(const Rows& rows) {
  return {rows.data(), rows.size()};
}

constexpr ModelGroup kGroups[] = {
    {"group 1", RowsOf(kGroup01Rows)},
    {"group 2", RowsOf(kGroup02Rows)},
    {"group 3", RowsOf(kGroup03Rows)},
    {"group 4", RowsOf(kGroup04Rows)},
    {"group 5", RowsOf(kGroup05Rows)},
    {"group 6", RowsOf(kGroup06Rows)},
    {"group 7", RowsOf(kGroup07Rows)},
    {"group 8", RowsOf(kGroup08Rows)},
    {"group 9", RowsOf(kGroup09Rows)},
    {"group 10", RowsOf(kGroup10Rows)},
    {"group 11", RowsOf(kGroup11Rows)},
    {"group 12", RowsOf(kGroup12Rows)},
    {"group 13", RowsOf(kGroup13Rows)},
    {"group 14", RowsOf(kGroup14Rows)},
    {"group 15", RowsOf(kGroup15Rows)},
    {"group 16", RowsOf(kGroup16Rows)},
    {"group 17", RowsOf(kGroup17Rows)},
    {"group 18", RowsOf(kGroup18Rows)},
    {"group 19", RowsOf(kGroup19Rows)},
    {"group 20", RowsOf(kGroup20Rows)},
    {"group 21", RowsOf(kGroup21Rows)},
    // The accessory devices come after every camera.
    {"accessories", RowsOf(kAccessoryRows)},
};
static_assert(sizeof(kGroups) / sizeof(kGroups[0]) == 22, "one array per model group and the accessories'");

}  // namespace

const ModelGroup* CatalogueGroups(size_t* count) {
  if (count) *count = sizeof(kGroups) / sizeof(kGroups[0]);
  return kGroups;
}

}  // namespace vantrel
