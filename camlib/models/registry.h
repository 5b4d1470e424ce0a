// The registration of the static camera models: each model group's array of
// catalogue rows, registered group by group in the groups' order, each array
// walked from its first row to its last. No model registers itself from a
// static initialiser.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

// One group's rows, in the order of the group's catalogue.
struct ModelGroupRows {
  const ModelSlot* first = nullptr;
  size_t count = 0;

  const ModelSlot* begin() const { return first; }
  const ModelSlot* end() const { return first + count; }
  size_t size() const { return count; }
};

struct ModelGroup {
  const char* name;  // "group 1" ... "group 21", "accessories"
  ModelGroupRows rows;
};

// The 21 camera groups and the accessories, in registration order.
const ModelGroup* CatalogueGroups(size_t* count);

// Registers every group's rows into the process-wide catalogue, once; later
// calls (and every use of the catalogue, which makes this call itself) cost
// one atomic load. Must run before the configuration's "UsbBlockSize" is
// applied; since ScaleUsbBlockSizes goes through Catalogue(), it does.
void RegisterCatalogueModels();

}  // namespace vantrel
