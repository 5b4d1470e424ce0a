// Catalogue rows of model group 14, in registration order, built at compile
// time from one Model per camera (a model of hardware variants one Model per
// board), each twin after its USB 3.0 row. The models whose camera object is
// not built yet name the one factory that refuses the open.
#include "models/group14/catalogue_rows.h"

#include "models/group14/e3cmos00390kmc.h"
#include "models/group14/e3cmos00390kpc.h"
#include "models/group14/e3cmos01230kpb.h"
#include "models/group14/e3cmos02070kma.h"
#include "models/group14/e3cmos02070kpa.h"
#include "models/group14/e3cmos02070kpb.h"
#include "models/group14/e3cmos02070kpc.h"
#include "models/group14/e3cmos02300kmb.h"
#include "models/group14/e3cmos02300kpd.h"
#include "models/group14/e3cmos02300kpe.h"
#include "models/group14/e3cmos06230kma.h"
#include "models/group14/e3cmos06230kmb.h"
#include "models/group14/e3cmos06230kmc.h"
#include "models/group14/e3cmos06230kpa.h"
#include "models/group14/e3cmos06230kpb.h"
#include "models/group14/e3cmos08290kpa.h"
#include "models/group14/e3cmos08290kpb.h"
#include "models/group14/e3cmos10300kpa.h"
#include "models/group14/e3cmos11590kpa.h"
#include "models/group14/e3cmos16270kma.h"
#include "models/group14/e3cmos16270kmb.h"
#include "models/group14/e3cmos16270kmc.h"
#include "models/group14/e3cmos16270kpa.h"
#include "models/group14/e3cmos16270kpb.h"
#include "models/group14/e3cmos16270kpc.h"
#include "models/group14/e3cmos19850kma.h"
#include "models/group14/e3cmos19850kmb.h"
#include "models/group14/e3cmos19850kmc.h"
#include "models/group14/e3cmos19850kpa.h"
#include "models/group14/e3cmos19850kpb.h"
#include "models/group14/e3cmos19850kpc.h"
#include "models/group14/e3cmos20880kpa.h"
#include "models/group14/model_names.h"
#include "models/group14/ucmos01230kma.h"
#include "models/group14/ucmos01230kpa.h"
#include "models/group14/ucmos02070kma.h"
#include "models/group14/ucmos02070kpc.h"
#include "models/group14/ucmos02070kpd.h"

namespace vantrel {
namespace {

using namespace group14;

// clang-format off
constexpr Model kModels[] = {
    e3cmos02300kmb::kEntry,
    e3cmos02300kpd::kEntry,
    e3cmos02300kpe::kEntry,
    e3cmos06230kma::kEntry,
    e3cmos08290kpa::kEntry,
    e3cmos08290kpb::kEntry,
    e3cmos10300kpa::kEntry,
    e3cmos11590kpa::kEntry,
    e3cmos16270kma::kEntry,
    e3cmos16270kmb::kEntry,
    e3cmos16270kmc::kEntry,
    e3cmos16270kpa::kEntry,
    e3cmos16270kpb::kEntry,
    e3cmos16270kpc::kEntry,
    e3cmos19850kma::kEntry,
    e3cmos19850kmb::kEntry,
    e3cmos19850kmc::kEntry,
    e3cmos19850kpa::kEntry,
    e3cmos19850kpb::kEntry,
    e3cmos19850kpc::kEntry,
    e3cmos20880kpa::kEntry,
    e3cmos06230kpa::kEntry,
    e3cmos06230kpb::kEntry,
    e3cmos06230kmb::kEntry,
    e3cmos06230kmc::kEntry,
    e3cmos01230kpb::kEntry,
    e3cmos00390kpc::kEntry,
    e3cmos00390kmc::kEntry,
    e3cmos02070kpa::kEntry,
    e3cmos02070kma::kEntry,
    e3cmos02070kpb::kEntry,
    e3cmos02070kpc::kEntry,
    ucmos01230kma::kEntry,
    ucmos01230kpa::kEntry,
    ucmos01230kpa::kEntryMemory,
    ucmos01230kpa::kEntryMemoryB,
    ucmos02070kma::kEntry,
    ucmos02070kpc::kEntry,
    ucmos02070kpd::kEntry,
    ucmos02070kpd::kEntryMemory,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup14RowCount, "the group's rows");

}  // namespace

// The rows follow the order of kModels, so moving an entry there moves its rows in the catalogue.
// One Model may give more than one row, as a USB 3.0 entry and its twin do, so kGroup14RowCount
// counts rows and not the entries of kModels; the static_assert above stops the build when a model
// is added or dropped without the count being changed to match. A constexpr array at namespace
// scope would by itself be private to this source file: the extern declaration in
// catalogue_rows.h, included before it, is what lets other sources link to it.
constexpr std::array<ModelSlot, kGroup14RowCount> kGroup14Rows = modelrows::BuildRows<kGroup14RowCount>(kModels);

// Searches the Model list and not the built rows, so the answer comes from the same descriptions
// the rows are made from. The name to pass is the narrow, lower-case second argument of a Model,
// such as "ucmos03100kpd" in the form the entries use, and not the wide display name before it.
// kModels is hidden in the unnamed namespace, so code outside this source asks through here, and
// only about this group's models.
bool Group14SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
