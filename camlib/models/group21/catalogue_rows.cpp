// Catalogue rows of model group 21, in the order of their entries' places,
// built at compile time from the entries of its cameras. The models whose
// camera object is not built yet name the one factory that refuses the open.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group21/model_entries.h, made in the
// build tree): a new model adds its header and nothing here.
#include "models/group21/catalogue_rows.h"

#include "models/group21/model_entries.h"

namespace vantrel {
namespace {

using namespace group21;

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup21Rows = {kRows.data(), kRows.size()};
const size_t kGroup21RowCount = kRowCount;

bool Group21SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
