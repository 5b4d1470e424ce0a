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

const ModelGroup* CatalogueGroups(size_t* count) {
  // Made at the first call: each group's rows are known only to its own
  // unit, as data that is there before any code runs.
  static const ModelGroup kGroups[] = {
      {"group 1", kGroup01Rows},
      {"group 2", kGroup02Rows},
      {"group 3", kGroup03Rows},
      {"group 4", kGroup04Rows},
      {"group 5", kGroup05Rows},
      {"group 6", kGroup06Rows},
      {"group 7", kGroup07Rows},
      {"group 8", kGroup08Rows},
      {"group 9", kGroup09Rows},
      {"group 10", kGroup10Rows},
      {"group 11", kGroup11Rows},
      {"group 12", kGroup12Rows},
      {"group 13", kGroup13Rows},
      {"group 14", kGroup14Rows},
      {"group 15", kGroup15Rows},
      {"group 16", kGroup16Rows},
      {"group 17", kGroup17Rows},
      {"group 18", kGroup18Rows},
      {"group 19", kGroup19Rows},
      {"group 20", kGroup20Rows},
      {"group 21", kGroup21Rows},
      // The accessory devices come after every camera.
      {"accessories", {kAccessoryRows.data(), kAccessoryRows.size()}},
  };
  static_assert(sizeof(kGroups) / sizeof(kGroups[0]) == 22, "one array per model group and the accessories'");
  if (count) *count = sizeof(kGroups) / sizeof(kGroups[0]);
  return kGroups;
}

}  // namespace vantrel
