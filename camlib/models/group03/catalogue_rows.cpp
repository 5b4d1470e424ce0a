// Catalogue rows of model group 3, in the order of their entries' places,
// built at compile time from one Model per camera (four single rows for the
// model with two hardware variants). Each row names the factory of its model's
// camera object.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group03/model_entries.h, made in the
// build tree): a new model adds its header and nothing here. The entries
// below, of the cameras with objects of their own, take their places here.
#include "models/group03/catalogue_rows.h"

#include "models/core/entry_names.h"
#include "models/group03/factories.h"
#include "models/group03/model_entries.h"

namespace vantrel {
namespace {

using namespace entrynames;

// Resolution tables: width, height, nominal frame rate, binning ratio.
constexpr ResolutionRow kRes2032x2046at45[] = {{2032, 2046, 45, 1, 1}, {1008, 1022, 45, 2, 1}};

// clang-format off
constexpr Placed kOwnEntries[] = {
    {210, Model(u"MTR3CMOS04160KPA", "MTR3CMOS04160KPA").Usb3(0x156A, 0x156B, u"MTR3CMOS04160KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg |
               f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2032x2046at45).Stills(2).IoLines(4).PixelSize(6.5f).Mosaic(kRGGB).Curve()
        .ConversionGain(1).Regions(2048)
        .Colour({{256, 256, 256}, {1.277592, -0.365244, 0.087652, -0.20856, 1.316861, -0.108301, -0.02804, -0.556305,
               1.584345}})
        .MaxGain(2100).Exposure(50, 3600000000, 10000).Factory(CreateMtr3cmos04160kpa)},
};
// clang-format on

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES, kOwnEntries);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup03Rows = {kRows.data(), kRows.size()};
const size_t kGroup03RowCount = kRowCount;

bool Group03SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
