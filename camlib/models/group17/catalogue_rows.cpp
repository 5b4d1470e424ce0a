// Catalogue rows of model group 17, in registration order, built at compile
// time from the entries of its cameras. The models whose camera object is
// not built yet name the one factory that refuses the open.
#include "models/group17/catalogue_rows.h"

#include "models/group17/u3cmos00500kma.h"
#include "models/group17/u3cmos00500kpa.h"
#include "models/group17/u3cmos01230kpa.h"
#include "models/group17/u3cmos01230kpar3.h"
#include "models/group17/u3cmos01560kma.h"
#include "models/group17/u3cmos01560kpa.h"
#include "models/group17/u3cmos01760kma.h"
#include "models/group17/u3cmos01760kpa.h"
#include "models/group17/u3cmos02070kpa.h"
#include "models/group17/u3cmos02300kpa.h"
#include "models/group17/u3cmos03150kma.h"
#include "models/group17/u3cmos03150kmb.h"
#include "models/group17/u3cmos03150kpa.h"
#include "models/group17/u3cmos03150kpb.h"
#include "models/group17/u3cmos03150kpc.h"
#include "models/group17/u3cmos04190kma.h"
#include "models/group17/u3cmos05010kma.h"
#include "models/group17/u3cmos05010kmb.h"
#include "models/group17/u3cmos05010kpa.h"
#include "models/group17/u3cmos05010kpb.h"
#include "models/group17/u3cmos05010kpbr3.h"
#include "models/group17/u3cmos06290kma.h"
#include "models/group17/u3cmos06290kmb.h"
#include "models/group17/u3cmos06290kpa.h"
#include "models/group17/u3cmos06290kpb.h"
#include "models/group17/u3cmos07040kma.h"
#include "models/group17/u3cmos07040kmar4.h"
#include "models/group17/u3cmos07040kpa.h"
#include "models/group17/u3cmos07040kpar4.h"
#include "models/group17/u3cmos12000kpa.h"
#include "models/group17/u3cmos19850kma.h"
#include "models/group17/u3cmos19850kpa.h"
#include "models/group17/u3cmos25940kpa.h"
#include "models/group17/u3cmos25940kpar4.h"
#include "models/group17/u3cmos31360kma.h"
#include "models/group17/u3cmos31360kpa.h"
#include "models/group17/u3cmos42930kma.h"
#include "models/group17/u3cmos61040kma.h"
#include "models/group17/u3cmos61040kpa.h"

namespace vantrel {
namespace {

using namespace group17;

// clang-format off
constexpr Model kModels[] = {
    u3cmos00500kma::kEntry,
    u3cmos01230kpa::kEntry,
    u3cmos01230kpar3::kEntry,
    u3cmos01560kma::kEntry,
    u3cmos01560kma::kEntryDdr,
    u3cmos01560kma::kEntryUsb2,
    u3cmos01560kma::kEntryDdrUsb2,
    u3cmos03150kma::kEntry,
    u3cmos03150kma::kEntryDdr,
    u3cmos03150kma::kEntryUsb2,
    u3cmos03150kma::kEntryDdrUsb2,
    u3cmos03150kmb::kEntry,
    u3cmos03150kmb::kEntryDdr,
    u3cmos03150kmb::kEntryUsb2,
    u3cmos03150kmb::kEntryDdrUsb2,
    u3cmos03150kpa::kEntry,
    u3cmos05010kma::kEntry,
    u3cmos05010kma::kEntryDdr,
    u3cmos05010kma::kEntryUsb2,
    u3cmos05010kma::kEntryDdrUsb2,
    u3cmos05010kmb::kEntry,
    u3cmos05010kmb::kEntryDdr,
    u3cmos05010kmb::kEntryUsb2,
    u3cmos05010kmb::kEntryDdrUsb2,
    u3cmos06290kma::kEntry,
    u3cmos00500kpa::kEntry,
    u3cmos01560kpa::kEntry,
    u3cmos01560kpa::kEntryDdr,
    u3cmos01560kpa::kEntryUsb2,
    u3cmos01560kpa::kEntryDdrUsb2,
    u3cmos02070kpa::kEntry,
    u3cmos03150kpb::kEntry,
    u3cmos03150kpb::kEntryDdr,
    u3cmos03150kpb::kEntryUsb2,
    u3cmos03150kpb::kEntryDdrUsb2,
    u3cmos03150kpc::kEntry,
    u3cmos03150kpc::kEntryDdr,
    u3cmos03150kpc::kEntryUsb2,
    u3cmos03150kpc::kEntryDdrUsb2,
    u3cmos05010kpa::kEntry,
    u3cmos05010kpa::kEntryDdr,
    u3cmos05010kpa::kEntryUsb2,
    u3cmos05010kpa::kEntryDdrUsb2,
    u3cmos05010kpb::kEntry,
    u3cmos05010kpb::kEntryDdr,
    u3cmos05010kpb::kEntryUsb2,
    u3cmos05010kpb::kEntryDdrUsb2,
    u3cmos05010kpbr3::kEntry,
    u3cmos06290kpa::kEntry,
    u3cmos12000kpa::kEntry,
    u3cmos01760kma::kEntry,
    u3cmos01760kpa::kEntry,
    u3cmos19850kma::kEntry,
    u3cmos19850kpa::kEntry,
    u3cmos02300kpa::kEntry,
    u3cmos06290kmb::kEntry,
    u3cmos06290kpb::kEntry,
    u3cmos07040kma::kEntry,
    u3cmos07040kmar4::kEntry,
    u3cmos07040kpa::kEntry,
    u3cmos07040kpar4::kEntry,
    u3cmos04190kma::kEntry,
    u3cmos42930kma::kEntry,
    u3cmos25940kpa::kEntry,
    u3cmos25940kpar4::kEntry,
    u3cmos31360kma::kEntry,
    u3cmos31360kpa::kEntry,
    u3cmos61040kma::kEntry,
    u3cmos61040kpa::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup17RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup17RowCount> kGroup17Rows = modelrows::BuildRows<kGroup17RowCount>(kModels);

// Answers from kModels, the same entries the rows are built from, so no second list of such models
// has to be kept in step with the catalogue. The entries are private to this file, and this
// function is how other files put the question to them. It passes the name on unchanged and keeps
// no state of its own, so the matching rules are those of SimulatorOnlyIn. The name to give is the
// internal one, not the product name shown to users.
bool Group17SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
