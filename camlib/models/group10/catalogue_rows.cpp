// Catalogue rows of model group 10, in registration order, built at compile
// time from one Model per camera, each followed by its USB 2.0 twin. The
// models whose camera object is not built yet name the one factory that
// refuses the open.
#include "models/group10/catalogue_rows.h"

#include "models/group10/itcmos00390kma.h"
#include "models/group10/itcmos00390kmb.h"
#include "models/group10/itcmos00480kma.h"
#include "models/group10/itcmos01310kma.h"
#include "models/group10/itcmos01560kma.h"
#include "models/group10/itcmos01560kma_r2.h"
#include "models/group10/itcmos01560kpa.h"
#include "models/group10/itcmos01560kpa_r2.h"
#include "models/group10/itcmos01760kmc.h"
#include "models/group10/itcmos01760kmc_r2.h"
#include "models/group10/itcmos01760kpb.h"
#include "models/group10/itcmos01760kpb_r2.h"
#include "models/group10/itcmos02070kma.h"
#include "models/group10/itcmos02070kpa.h"
#include "models/group10/itcmos02300kmc.h"
#include "models/group10/itcmos02300kmd.h"
#include "models/group10/itcmos02300kpc.h"
#include "models/group10/itcmos02300kpc_r2.h"
#include "models/group10/itcmos02810kpa.h"
#include "models/group10/itcmos02830kmb.h"
#include "models/group10/itcmos04090kpa.h"
#include "models/group10/itcmos04190kma.h"
#include "models/group10/itcmos05010kma.h"
#include "models/group10/itcmos05010kpa.h"
#include "models/group10/itcmos05010kpa_r2.h"
#include "models/group10/itcmos12290kma.h"
#include "models/group10/itcmos12290kmb.h"
#include "models/group10/itcmos12290kpa.h"
#include "models/group10/itcmos12290kpb.h"
#include "models/group10/itcmos12500kpa.h"
#include "models/group10/itcmos24390kma.h"
#include "models/group10/itcmos24390kpa.h"
#include "models/group10/itcmos26210kma.h"
#include "models/group10/itcmos26210kpa.h"
#include "models/group10/itcmos45920kma.h"
#include "models/group10/itcmos45920kma_r2.h"
#include "models/group10/model_names.h"

namespace vantrel {
namespace {

using namespace group10;

// clang-format off
constexpr Model kModels[] = {
    itcmos12500kpa::kEntry,
    itcmos12290kma::kEntry,
    itcmos12290kmb::kEntry,
    itcmos12290kpa::kEntry,
    itcmos12290kpb::kEntry,
    itcmos01310kma::kEntry,
    itcmos01560kma::kEntry,
    itcmos01560kma_r2::kEntry,
    itcmos01560kpa::kEntry,
    itcmos01560kpa_r2::kEntry,
    itcmos01760kmc::kEntry,
    itcmos01760kmc_r2::kEntry,
    itcmos01760kpb::kEntry,
    itcmos01760kpb_r2::kEntry,
    itcmos02070kma::kEntry,
    itcmos02070kpa::kEntry,
    itcmos02300kmc::kEntry,
    itcmos02300kmd::kEntry,
    itcmos02300kpc::kEntry,
    itcmos02300kpc_r2::kEntry,
    itcmos24390kma::kEntry,
    itcmos24390kpa::kEntry,
    itcmos26210kma::kEntry,
    itcmos26210kpa::kEntry,
    itcmos02830kmb::kEntry,
    itcmos02810kpa::kEntry,
    itcmos00390kma::kEntry,
    itcmos00390kmb::kEntry,
    itcmos04090kpa::kEntry,
    itcmos04190kma::kEntry,
    itcmos45920kma::kEntry,
    itcmos45920kma_r2::kEntry,
    itcmos05010kma::kEntry,
    itcmos05010kpa::kEntry,
    itcmos05010kpa_r2::kEntry,
    itcmos00480kma::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup10RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup10RowCount> kGroup10Rows = modelrows::BuildRows<kGroup10RowCount>(kModels);

bool Group10SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
