// Catalogue rows of model group 8, in the order of their entries' places,
// built at compile time from one Model per camera, each followed by its
// USB 2.0 twin.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group08/model_entries.h, made in the
// build tree): a new model adds its header and nothing here.
#include "models/group08/catalogue_rows.h"

#include "models/group08/model_entries.h"
#include "models/group08/model_names.h"

namespace vantrel {
namespace {

using namespace group08;

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup08Rows = {kRows.data(), kRows.size()};
const size_t kGroup08RowCount = kRowCount;

bool Group08SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
