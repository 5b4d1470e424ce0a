// Catalogue rows of model group 15, in the order of their entries' places,
// built at compile time from one Model per row (a USB 3.0 row's twin right
// after it).
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group15/model_entries.h, made in the
// build tree): a new model adds its header and nothing here.
#include "models/group15/catalogue_rows.h"

#include "models/group15/model_entries.h"
#include "models/group15/model_names.h"

namespace vantrel {
namespace {

using namespace group15;

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup15Rows = {kRows.data(), kRows.size()};
const size_t kGroup15RowCount = kRowCount;

bool Group15SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
