// Catalogue rows of model group 13, in registration order, built at compile
// time from one Model per camera, each twin after its USB 3.0 row. The
// models whose camera object is not built yet name the one factory that
// refuses the open.
#include "models/group13/catalogue_rows.h"

#include "models/group13/atr3ccd05910kma.h"
#include "models/group13/atr3cmos04190kmf.h"
#include "models/group13/atr3swir00330kme.h"
#include "models/group13/atr3swir00330kmf.h"
#include "models/group13/atr3swir01310kmb.h"
#include "models/group13/atr3swir01310kmc.h"
#include "models/group13/e3cmos04090kpb.h"
#include "models/group13/e3cmos08480kpb.h"
#include "models/group13/e3cmos10070kpc.h"
#include "models/group13/e3cmos11670kpc.h"
#include "models/group13/e3ispm19660kpa.h"
#include "models/group13/model_names.h"
#include "models/group13/mtr3swir00330kma.h"
#include "models/group13/mtr3swir01310kma.h"
#include "models/group13/ucmos02070kpb.h"
#include "models/group13/ucmos03100kpd.h"
#include "models/group13/ucmos04090kpa.h"
#include "models/group13/ucmos04090kpb.h"
#include "models/group13/ucmos04090kpc.h"
#include "models/group13/ucmos04090kpd.h"
#include "models/group13/ucmos06280kma.h"
#include "models/group13/ucmos06280kpa.h"
#include "models/group13/ucmos08000kpc.h"
#include "models/group13/ucmos09120kpb.h"
#include "models/group13/ucmos09850kpb.h"
#include "models/group13/ucmos09850kpc.h"
#include "models/group13/ucmos11670kpb.h"
#include "models/group13/ucmos11670kpc.h"

namespace vantrel {
namespace {

using namespace group13;

// clang-format off
constexpr Model kModels[] = {
    atr3ccd05910kma::kEntry,
    atr3cmos04190kmf::kEntry,
    atr3swir01310kmb::kEntry,
    atr3swir01310kmc::kEntry,
    mtr3swir01310kma::kEntry,
    atr3swir00330kme::kEntry,
    atr3swir00330kmf::kEntry,
    mtr3swir00330kma::kEntry,
    e3cmos04090kpb::kEntry,
    e3cmos08480kpb::kEntry,
    e3cmos10070kpc::kEntry,
    e3cmos11670kpc::kEntry,
    e3ispm19660kpa::kEntry,
    ucmos09850kpb::kEntry,
    ucmos11670kpb::kEntry,
    ucmos04090kpa::kEntry,
    ucmos04090kpb::kEntry,
    ucmos06280kpa::kEntry,
    ucmos06280kma::kEntry,
    ucmos02070kpb::kEntry,
    ucmos03100kpd::kEntry,
    ucmos04090kpc::kEntry,
    ucmos04090kpd::kEntry,
    ucmos08000kpc::kEntry,
    ucmos09120kpb::kEntry,
    ucmos09850kpc::kEntry,
    ucmos11670kpc::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup13RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup13RowCount> kGroup13Rows = modelrows::BuildRows<kGroup13RowCount>(kModels);

bool Group13SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
