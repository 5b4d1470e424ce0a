// Catalogue rows of model group 2, in the order of their entries' places,
// built at compile time from one Model per camera. The rows of a model differ
// only in name, product identifier and link bits (hence block size). A model
// whose camera object is not built yet has no factory: it is listed by
// enumeration and its open fails cleanly.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group02/model_entries.h, made in the
// build tree): a new model adds its header and nothing here. The entries
// below, of the cameras with objects of their own, take their places here.
#include "models/group02/catalogue_rows.h"

#include "models/core/catalogue_model.h"
#include "models/core/entry_names.h"
#include "models/group02/factories.h"
#include "models/group02/model_entries.h"

namespace vantrel {
namespace {

using namespace entrynames;

// Resolution tables: width, height, nominal frame rate, binning ratio.
constexpr ResolutionRow kRes4096x3072at30[] = {{4096, 3072, 30, 1, 1}, {2048, 1536, 30, 2, 1}};

// clang-format off
constexpr Placed kOwnEntries[] = {
    {190, Model(u"MTR3CMOS12580KMA", "MTR3CMOS12580KMA").Usb3(0x158A, 0x158B, u"MTR3CMOS12580KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes4096x3072at30).Stills(2).IoLines(2).PixelSize(3.4f).Mosaic(kMono).MaxGain(1219)
        .Exposure(80, 15000000, 2000)
        .Factory(CreateMtr3cmos12580kma).SimulatorOnly()},
};
// clang-format on

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES, kOwnEntries);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup02Rows = {kRows.data(), kRows.size()};
const size_t kGroup02RowCount = kRowCount;

bool Group02SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
