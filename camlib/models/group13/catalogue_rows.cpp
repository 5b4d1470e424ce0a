// Catalogue rows of model group 13, in the order of their entries' places,
// built at compile time from one Model per camera, each twin after its USB 3.0
// row. The models whose camera object is not built yet name the one factory
// that refuses the open.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group13/model_entries.h, made in the
// build tree): a new model adds its header and nothing here.
#include "models/group13/catalogue_rows.h"

#include "models/group13/model_entries.h"
#include "models/group13/model_names.h"

namespace vantrel {
namespace {

using namespace group13;

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup13Rows = {kRows.data(), kRows.size()};
const size_t kGroup13RowCount = kRowCount;

bool Group13SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
