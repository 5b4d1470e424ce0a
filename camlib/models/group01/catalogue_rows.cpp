// Catalogue rows of model group 1, in the order of their entries' places. Each
// model is one entry, its catalogue values by name in the order the row holds
// them; the rows are built from the entries at compile time. A model with a
// USB 3.0 and a USB 2.0 product identifier gets two rows that differ only in
// the link bit (and the default block size that the catalogue derives from it)
// and the name.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group01/model_entries.h, made in the
// build tree): a new model adds its header and nothing here. The entries
// below, of the cameras with objects of their own, take their places here.
#include "models/group01/catalogue_rows.h"

#include "models/core/catalogue_model.h"
#include "models/group01/factories.h"
#include "models/group01/model_entries.h"
#include "models/group01/tables.h"

namespace vantrel {
namespace {

using namespace group01;  // NOLINT: the group's shared tables

// clang-format off
constexpr Placed kOwnEntries[] = {
    {320, Model(u"GPCMOS02000KMB", "gpcmos02000kmb").Usb3(0x14C2, 0x14C3, u"GPCMOS02000KMB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLensPorts)
        .Speed(2, 2).Resolutions(kRes1920x1080at140).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1)
        .MaxGain(15000).Exposure(100, 1000000000, 10000).Factory(CreateGpcmos02000kmb).SimulatorOnly()},
};
// clang-format on

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES, kOwnEntries);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup01Rows = {kRows.data(), kRows.size()};
const size_t kGroup01RowCount = kRowCount;

bool SimulatorOnlyModel(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
