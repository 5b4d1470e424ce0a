// Catalogue rows of model group 5, in registration order, built at compile
// time from one Model per camera, each followed by its USB 2.0 twin. Each row
// names the factory of its model's camera object; the models whose object is
// not built yet name the one factory that refuses the open.
#include "models/group05/catalogue_rows.h"

#include "models/group05/atr3ccd06050_kma_kpa.h"
#include "models/group05/atr3cmos01760_kma_kpa.h"
#include "models/group05/atr3cmos01760_kma_kpa_r2.h"
#include "models/group05/atr3cmos02300_kma_kpa.h"
#include "models/group05/atr3cmos07040kmb.h"
#include "models/group05/atr3cmos07040kpa.h"
#include "models/group05/atr3cmos07040kpa_r2.h"
#include "models/group05/atr3cmos08290kpb.h"
#include "models/group05/atr3cmos09050kma.h"
#include "models/group05/atr3cmos09050kma_r2.h"
#include "models/group05/atr3cmos09050kpa.h"
#include "models/group05/atr3cmos09050kpa_r2.h"
#include "models/group05/atr3cmos10290kpa.h"
#include "models/group05/atr3cmos10290kpa_r2.h"
#include "models/group05/atr3cmos10290kpa_r3.h"
#include "models/group05/atr3cmos16120kpa.h"
#include "models/group05/atr3cmos16270kma.h"
#include "models/group05/atr3cmos16270kpa.h"
#include "models/group05/atr3cmos19850kma.h"
#include "models/group05/atr3cmos19850kma_r2.h"
#include "models/group05/atr3cmos19850kpa.h"
#include "models/group05/atr3cmos19850kpa_r2.h"
#include "models/group05/atr3cmos20890kpa.h"
#include "models/group05/atr3cmos25940kmb.h"
#include "models/group05/atr3cmos25940kpb.h"
#include "models/group05/atr3cmos45920kma.h"
#include "models/group05/atr3cmos45920kma_r2.h"
#include "models/group05/model_names.h"
#include "usb/discovery.h"

namespace vantrel {
namespace {

using namespace group05;

// clang-format off
constexpr Model kModels[] = {
    atr3ccd06050::kEntryKma,
    atr3ccd06050::kEntryKpa,
    atr3cmos01760::kEntryKma,
    atr3cmos01760r2::kEntryKma,
    atr3cmos01760::kEntryKpa,
    atr3cmos01760r2::kEntryKpa,
    atr3cmos02300::kEntryKma,
    atr3cmos02300::kEntryKpa,
    atr3cmos07040kmb::kEntry,
    atr3cmos07040kpa::kEntry,
    atr3cmos07040kpa_r2::kEntry,
    atr3cmos08290kpb::kEntry,
    atr3cmos09050kma::kEntry,
    atr3cmos09050kma_r2::kEntry,
    atr3cmos09050kpa::kEntry,
    atr3cmos09050kpa_r2::kEntry,
    atr3cmos45920kma::kEntry,
    atr3cmos45920kma_r2::kEntry,
    atr3cmos10290kpa::kEntry,
    atr3cmos10290kpa_r2::kEntry,
    atr3cmos10290kpa_r3::kEntry,
    atr3cmos16270kma::kEntry,
    atr3cmos16270kma::kEntryR2,
    atr3cmos16270kpa::kEntry,
    atr3cmos16270kpa::kEntryR2,
    atr3cmos16120kpa::kEntry,
    atr3cmos19850kma::kEntry,
    atr3cmos19850kma_r2::kEntry,
    atr3cmos19850kpa::kEntry,
    atr3cmos19850kpa_r2::kEntry,
    atr3cmos20890kpa::kEntry,
    atr3cmos20890kpa::kEntryR2,
    atr3cmos25940kmb::kEntry,
    atr3cmos25940kmb::kEntryR2,
    atr3cmos25940kpb::kEntry,
    atr3cmos25940kpb::kEntryR2,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup05RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup05RowCount> kGroup05Rows = modelrows::BuildRows<kGroup05RowCount>(kModels);

bool Group05SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
