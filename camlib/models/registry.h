// The registration lists of the static camera models: one explicit, ordered
// list of catalogue rows per model group, registered group by group in the
// groups' order. No model registers itself from a static initialiser.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace vantrel {

class ModelCatalogue;
struct ModelSlot;

// One group's rows, in the order of the group's catalogue. A row is a
// constexpr ModelSlot defined in its model's source file.
using ModelGroupRows = std::initializer_list<const ModelSlot*>;

struct ModelGroup {
  const char* name;  // "group 1" ...
  ModelGroupRows rows;
};

// The 21 groups, in registration order.
const ModelGroup* CatalogueGroups(size_t* count);

// Registers every group's rows into the process-wide catalogue, once; later
// calls (and every use of the catalogue, which makes this call itself) cost
// one atomic load. Must run before the configuration's "UsbBlockSize" is
// applied; since ScaleUsbBlockSizes goes through Catalogue(), it does.
void RegisterCatalogueModels();

}  // namespace vantrel
