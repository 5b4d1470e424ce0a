// Catalogue rows of model group 11, in registration order, built at compile
// time from one Model per camera, each twin after its USB 3.0 row. The
// models whose camera object is not built yet name the one factory that
// refuses the open.
#include "models/group11/catalogue_rows.h"

#include "models/group11/e3cmos08480kpa.h"
#include "models/group11/e3cmos10070kpb.h"
#include "models/group11/e3cmos11670kpb.h"
#include "models/group11/itcmos00500kma.h"
#include "models/group11/itcmos00500kmb.h"
#include "models/group11/itcmos00500kmc.h"
#include "models/group11/itcmos05010kmb.h"
#include "models/group11/itcmos05010kpb.h"
#include "models/group11/itcmos06290kpb.h"
#include "models/group11/itcmos08110kma.h"
#include "models/group11/itcmos08110kmb.h"
#include "models/group11/itcmos08290kma.h"
#include "models/group11/itcmos08290kpa.h"
#include "models/group11/itcmos08290kpb.h"
#include "models/group11/model_names.h"
#include "models/group11/ucmos03100kpc.h"
#include "models/group11/ucmos05100kpc.h"
#include "models/group11/ucmos08000kpb.h"
#include "models/group11/ucmos09120kpa.h"
#include "models/group11/ucmos09850kpa.h"
#include "models/group11/ucmos11670kpa.h"

namespace vantrel {
namespace {

using namespace group11;

// clang-format off
constexpr Model kModels[] = {
    itcmos00500kma::kEntry,
    itcmos00500kmb::kEntry,
    itcmos00500kmc::kEntry,
    itcmos05010kmb::kEntry,
    itcmos05010kpb::kEntry,
    itcmos06290kpb::kEntry,
    itcmos08110kma::kEntry,
    itcmos08110kmb::kEntry,
    itcmos08290kma::kEntry,
    itcmos08290kpa::kEntry,
    itcmos08290kpb::kEntry,
    e3cmos08480kpa::kEntry,
    e3cmos10070kpb::kEntry,
    e3cmos11670kpb::kEntry,
    ucmos03100kpc::kEntry,
    ucmos05100kpc::kEntry,
    ucmos08000kpb::kEntry,
    ucmos09120kpa::kEntry,
    ucmos09850kpa::kEntry,
    ucmos11670kpa::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup11RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup11RowCount> kGroup11Rows = modelrows::BuildRows<kGroup11RowCount>(kModels);

bool Group11SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
