// Catalogue rows of model group 9, in registration order, built at compile
// time from one Model per camera, each followed by its USB 2.0 twin. The
// models whose camera object is not built yet name the one factory that
// refuses the open.
#include "models/group09/catalogue_rows.h"

#include "models/group09/atr3cmos00480kma.h"
#include "models/group09/atr3cmos01760kmc.h"
#include "models/group09/atr3cmos01760kpc.h"
#include "models/group09/atr3cmos02300kmb.h"
#include "models/group09/atr3cmos02300kpb.h"
#include "models/group09/atr3cmos07040kmd.h"
#include "models/group09/atr3cmos07040kpc.h"
#include "models/group09/atr3cmos08980kma.h"
#include "models/group09/atr3cmos08980kpa.h"
#include "models/group09/atr3cmos11590kma.h"
#include "models/group09/atr3cmos11590kpa.h"
#include "models/group09/atr3cmos19850kmc.h"
#include "models/group09/atr3cmos19850kpc.h"
#include "models/group09/atr3cmos20880kpa.h"
#include "models/group09/atr3cmos25940kmc.h"
#include "models/group09/atr3cmos25940kpa.h"
#include "models/group09/itcmos01740kpa.h"
#include "models/group09/itcmos01760kpa.h"
#include "models/group09/itcmos02300kpa.h"
#include "models/group09/itcmos02300kpb.h"
#include "models/group09/itcmos02300kpb_r2.h"
#include "models/group09/itcmos06290kpa.h"
#include "models/group09/itcmos07040kpa.h"
#include "models/group09/model_names.h"

namespace vantrel {
namespace {

using namespace group09;

// clang-format off
constexpr Model kModels[] = {
    itcmos01760kpa::kEntry,
    itcmos01740kpa::kEntry,
    itcmos02300kpa::kEntry,
    itcmos02300kpb::kEntry,
    itcmos02300kpb_r2::kEntry,
    itcmos06290kpa::kEntry,
    itcmos07040kpa::kEntry,
    atr3cmos00480kma::kEntry,
    atr3cmos01760kmc::kEntry,
    atr3cmos01760kpc::kEntry,
    atr3cmos02300kmb::kEntry,
    atr3cmos02300kpb::kEntry,
    atr3cmos07040kmd::kEntry,
    atr3cmos07040kpc::kEntry,
    atr3cmos08980kma::kEntry,
    atr3cmos08980kpa::kEntry,
    atr3cmos11590kma::kEntry,
    atr3cmos11590kpa::kEntry,
    atr3cmos19850kmc::kEntry,
    atr3cmos19850kpc::kEntry,
    atr3cmos20880kpa::kEntry,
    atr3cmos25940kmc::kEntry,
    atr3cmos25940kpa::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup09RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup09RowCount> kGroup09Rows = modelrows::BuildRows<kGroup09RowCount>(kModels);

bool Group09SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
