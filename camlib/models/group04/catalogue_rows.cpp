// Catalogue rows of model group 4, in the order of their entries' places,
// built at compile time from one Model per camera (four single rows for each
// model with a second hardware variant). Each row names the factory of its
// model's camera object; the models whose object is not built yet name the one
// factory that refuses the open.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group04/model_entries.h, made in the
// build tree): a new model adds its header and nothing here.
#include "models/group04/catalogue_rows.h"

#include "models/group04/model_entries.h"
#include "models/group04/model_names.h"
#include "usb/discovery.h"

namespace vantrel {
namespace {

using namespace group04;

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup04Rows = {kRows.data(), kRows.size()};
const size_t kGroup04RowCount = kRowCount;

bool Group04SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
