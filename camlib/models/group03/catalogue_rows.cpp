// Catalogue rows of model group 3, in the order of their entries' places,
// built at compile time from one Model per camera (four single rows for the
// model with two hardware variants). Each row names the factory of its model's
// camera object.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group03/model_entries.h, made in the
// build tree): a new model adds its header and nothing here.
#include "models/group03/catalogue_rows.h"

#include "models/core/entry_names.h"
#include "models/group03/factories.h"
#include "models/group03/model_entries.h"

namespace vantrel {
namespace {

using namespace entrynames;

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup03Rows = {kRows.data(), kRows.size()};
const size_t kGroup03RowCount = kRowCount;

bool Group03SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
