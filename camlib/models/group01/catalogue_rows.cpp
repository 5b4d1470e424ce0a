// Catalogue rows of model group 1, in the order of their entries' places. Each
// model is one entry, its catalogue values by name in the order the row holds
// them; the rows are built from the entries at compile time. A model with a
// USB 3.0 and a USB 2.0 product identifier gets two rows that differ only in
// the link bit (and the default block size that the catalogue derives from it)
// and the name.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group01/model_entries.h, made in the
// build tree): a new model adds its header and nothing here.
#include "models/group01/catalogue_rows.h"

#include "models/core/catalogue_model.h"
#include "models/group01/model_entries.h"

namespace vantrel {
namespace {

using namespace group01;  // NOLINT: the group's shared tables

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup01Rows = {kRows.data(), kRows.size()};
const size_t kGroup01RowCount = kRowCount;

bool SimulatorOnlyModel(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
