// Catalogue rows of model group 4, in registration order, built at compile
// time from one Model per camera (four single rows for each model with a
// second hardware variant). Each row names the factory of its model's camera
// object; the models whose object is not built yet name the one factory that
// refuses the open.
#include "models/group04/catalogue_rows.h"

#include "models/group04/atr3cmos00560kma.h"
#include "models/group04/atr3cmos04190kma.h"
#include "models/group04/atr3cmos04190kmb.h"
#include "models/group04/atr3cmos05240kma.h"
#include "models/group04/atr3cmos05240kmb.h"
#include "models/group04/atr3cmos05240kmc.h"
#include "models/group04/atr3cmos08290kmc.h"
#include "models/group04/atr3cmos16780kma.h"
#include "models/group04/atr3cmos16780kmb.h"
#include "models/group04/atr3cmos24500kpa.h"
#include "models/group04/atr3cmos25940kma.h"
#include "models/group04/atr3cmos47190kma.h"
#include "models/group04/atr3cmos557060kma.h"
#include "models/group04/atr3cmos61040kma.h"
#include "models/group04/atr3cmos81170kma.h"
#include "models/group04/atr3swir00080kma.h"
#include "models/group04/atr3swir00330kma.h"
#include "models/group04/atr3swir00330kmb.h"
#include "models/group04/atr3swir00330kmc.h"
#include "models/group04/atr3swir00330kmd.h"
#include "models/group04/atr3swir01310kma.h"
#include "models/group04/atr3swir03150kma.h"
#include "models/group04/model_names.h"
#include "models/group04/mtr3cmos01840kma.h"
#include "models/group04/mtr3cmos05240kma.h"
#include "models/group04/mtr3cmos26210kma.h"
#include "models/group04/mtr3cmos61040_kma_kpa.h"
#include "models/group04/mtr3cmos61040kmb.h"
#include "models/group04/mtr3cmos61040kpb.h"
#include "models/group04/mtr3cmos83550kma.h"
#include "models/group04/mtr3swir03150kma.h"
#include "models/group04/ucmos02070kpa.h"
#include "usb/discovery.h"

namespace vantrel {
namespace {

using namespace group04;

// Resolution tables: width, height, nominal frame rate, binning ratio.

// clang-format off
constexpr Model kModels[] = {
    mtr3cmos61040::kEntryKma,
    group04::mtr3cmos61040kmb::kEntry,
    mtr3cmos61040::kEntryKpa,
    group04::mtr3cmos61040kpb::kEntry,
    group04::mtr3cmos83550kma::kEntry,
    group04::mtr3cmos26210kma::kEntry,
    group04::mtr3cmos01840kma::kEntry,
    group04::atr3cmos04190kma::kEntry,
    group04::atr3cmos08290kmc::kEntry,
    group04::atr3cmos00560kma::kEntry,
    atr3cmos24500kpa::kEntry,
    atr3cmos16780kma::kEntry,
    atr3cmos16780kma::kEntryGps,
    atr3cmos16780kma::kEntryUsb2,
    atr3cmos16780kma::kEntryGpsUsb2,
    atr3cmos25940kma::kEntry,
    atr3cmos61040kma::kEntry,
    atr3cmos04190kmb::kEntry,
    atr3cmos16780kmb::kEntry,
    atr3cmos16780kmb::kEntryGps,
    atr3cmos16780kmb::kEntryUsb2,
    atr3cmos16780kmb::kEntryGpsUsb2,
    atr3cmos81170kma::kEntry,
    group04::atr3swir00330kma::kEntry,
    atr3cmos557060kma::kEntry,
    group04::atr3swir00080kma::kEntry,
    group04::atr3swir01310kma::kEntry,
    atr3swir03150kma::kEntry,
    mtr3swir03150kma::kEntry,
    group04::atr3swir00330kmb::kEntry,
    group04::atr3swir00330kmc::kEntry,
    group04::atr3swir00330kmd::kEntry,
    atr3cmos47190kma::kEntry,
    atr3cmos05240kma::kEntry,
    mtr3cmos05240kma::kEntry,
    atr3cmos05240kmb::kEntry,
    atr3cmos05240kmc::kEntry,
    group04::ucmos02070kpa::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup04RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup04RowCount> kGroup04Rows = modelrows::BuildRows<kGroup04RowCount>(kModels);

bool Group04SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
