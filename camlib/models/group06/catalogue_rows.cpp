// Catalogue rows of model group 6, in registration order, built at compile
// time from one Model per camera, each followed by its USB 2.0 twin. Each row
// names the factory of its model's camera object.
#include "models/group06/catalogue_rows.h"

#include "models/group06/atr3cmos00390kma.h"
#include "models/group06/atr3cmos00500kma.h"
#include "models/group06/atr3cmos01760kmb_kpb.h"
#include "models/group06/atr3cmos07040kmc.h"
#include "models/group06/atr3cmos07040kpb.h"
#include "models/group06/atr3cmos19850kmb_kpb.h"
#include "models/group06/atr3cmos45920kmb.h"
#include "models/group06/e3cmos00390kmb_kpb.h"
#include "models/group06/e3cmos01230kpa.h"
#include "models/group06/e3cmos02300kpc.h"
#include "models/group06/e3cmos03100kpa.h"
#include "models/group06/e3cmos03540kpa.h"
#include "models/group06/e3cmos04090kpa.h"
#include "models/group06/e3cmos05040kpa.h"
#include "models/group06/e3cmos05040kpb.h"
#include "models/group06/e3cmos05040kpb_r2.h"
#include "models/group06/e3cmos06300kmb.h"
#include "models/group06/e3cmos10070kpa.h"
#include "models/group06/e3cmos11670kpa.h"
#include "models/group06/e3cmos19850kpf.h"
#include "models/group06/model_names.h"
#include "models/group06/mtr3cmos01310kmb.h"
#include "models/group06/mtr3cmos01580kma.h"
#include "models/group06/mtr3cmos02300kma.h"
#include "models/group06/mtr3cmos02300kma_r2.h"
#include "models/group06/mtr3cmos02300kpa.h"
#include "models/group06/mtr3cmos03150kmc.h"
#include "models/group06/mtr3cmos04190kma.h"
#include "models/group06/mtr3cmos04190kma_r2.h"
#include "models/group06/mtr3cmos04190kma_r3.h"
#include "models/group06/mtr3cmos04190kmb.h"
#include "models/group06/mtr3cmos04190kmc.h"
#include "models/group06/mtr3cmos04190kmd.h"
#include "models/group06/mtr3cmos04190kmd_r2.h"
#include "models/group06/mtr3cmos04190kme.h"
#include "models/group06/mtr3cmos05000kma.h"
#include "models/group06/mtr3cmos05000kma_r2.h"
#include "models/group06/mtr3cmos05000kpa.h"
#include "models/group06/mtr3cmos05010kma.h"
#include "models/group06/mtr3cmos10300kpa.h"
#include "models/group06/mtr3cmos10300kpa_r2.h"

namespace vantrel {
namespace {

using namespace group06;

// clang-format off
constexpr Model kModels[] = {
    mtr3cmos04190kmar2::kEntry,
    mtr3cmos04190kmar3::kEntry,
    mtr3cmos04190kmb::kEntry,
    mtr3cmos04190kmc::kEntry,
    mtr3cmos10300kpa::kEntry,
    mtr3cmos10300kpar2::kEntry,
    mtr3cmos02300kmar2::kEntry,
    e3cmos03540kpa::kEntry,
    mtr3cmos05010kma::kEntry,
    mtr3cmos01310kmb::kEntry,
    e3cmos04090kpa::kEntry,
    e3cmos05040kpa::kEntry,
    atr3cmos45920kmb::kEntry,
    atr3cmos19850kmb::kEntry,
    atr3cmos19850kmb::kEntryKpb,
    e3cmos05040kpb::kEntry,
    e3cmos05040kpbr2::kEntry,
    mtr3cmos04190kmdr2::kEntry,
    mtr3cmos04190kme::kEntry,
    atr3cmos07040kmc::kEntry,
    atr3cmos07040kpb::kEntry,
    mtr3cmos04190kmd::kEntry,
    mtr3cmos04190kma::kEntry,
    atr3cmos01760kmb::kEntry,
    atr3cmos01760kmb::kEntryKpb,
    e3cmos19850kpf::kEntry,
    e3cmos10070kpa::kEntry,
    e3cmos10070kpar2::kEntry,
    e3cmos11670kpa::kEntry,
    atr3cmos00390kma::kEntry,
    atr3cmos00500kma::kEntry,
    mtr3cmos02300kma::kEntry,
    mtr3cmos02300kpa::kEntry,
    mtr3cmos03150kmc::kEntry,
    mtr3cmos05000kma::kEntry,
    mtr3cmos05000kmar2::kEntry,
    mtr3cmos05000kpa::kEntry,
    mtr3cmos01580kma::kEntry,
    e3cmos06300kmb::kEntry,
    e3cmos02300kpc::kEntry,
    e3cmos03100kpa::kEntry,
    e3cmos00390kmb::kEntry,
    e3cmos00390kmb::kEntryKpb,
    e3cmos01230kpa::kEntry,
    e3cmos01230kpa::kEntryR2,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup06RowCount, "the group's rows");

}  // namespace

// The order of kModels is the order of the rows, and each camera header repeats it: the number in
// its kCatalogue is ten times the model's place in the list, counted from one.
// atr3cmos45920kmb::kEntry stands thirteenth and is placed at 130, e3cmos01230kpa::kEntryR2 stands
// forty-fifth and is placed at 450. A model put in mid-list moves all the later ones, so their
// numbers must move too. The static_assert above compares only the number of rows, so it stops a
// forgotten kGroup06RowCount but not two models swapped. Being constexpr, the array is ready
// before any dynamic initialiser runs.
constexpr std::array<ModelSlot, kGroup06RowCount> kGroup06Rows = modelrows::BuildRows<kGroup06RowCount>(kModels);

// The search goes through kModels, not the built rows, so a camera and its USB 2.0 twin share the
// one mark that SimulatorOnly() sets on their Model. The key is the second constructor argument,
// not the display name: both revisions of E3CMOS01230KPA show the same display name, and only
// e3cmos01230kpa and e3cmos01230kpa_r2 tell them apart. The mark can also come from a shared
// helper: Cooled1760 sets it for both of its models, while Cooled19850 sets none. Changing an
// internal name therefore changes what callers must pass here.
bool Group06SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
