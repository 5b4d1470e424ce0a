// The lists of group 6's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group06/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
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

// Gathers the simulator profiles of group 6 into one table of lists, which kGroup06SimProfiles at
// the end hands to the rest of the program. The profiles stay in the model headers; an entry here
// names a model's kSimProfiles array, so a row added to that array needs no change in this table.
// A new model needs both its include and its entry: an entry without the include does not compile,
// but an include without the entry compiles and leaves the model's profiles out of the group. A
// header may bring more than one list, so the 41 entries outnumber the 40 model headers.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group06::e3cmos00390kmb::kSimProfiles),     SimRowsOf(group06::atr3cmos45920kmb::kSimProfiles),
    SimRowsOf(group06::atr3cmos01760kmb::kSimProfiles),   SimRowsOf(group06::mtr3cmos04190kmar2::kSimProfiles),
    SimRowsOf(group06::mtr3cmos04190kmar3::kSimProfiles), SimRowsOf(group06::mtr3cmos04190kmb::kSimProfiles),
    SimRowsOf(group06::mtr3cmos04190kmc::kSimProfiles),   SimRowsOf(group06::mtr3cmos04190kmdr2::kSimProfiles),
    SimRowsOf(group06::mtr3cmos04190kme::kSimProfiles),   SimRowsOf(group06::mtr3cmos04190kmd::kSimProfiles),
    SimRowsOf(group06::mtr3cmos04190kma::kSimProfiles),   SimRowsOf(group06::mtr3cmos02300kmar2::kSimProfiles),
    SimRowsOf(group06::e3cmos03540kpa::kSimProfiles),     SimRowsOf(group06::e3cmos04090kpa::kSimProfiles),
    SimRowsOf(group06::e3cmos05040kpa::kSimProfiles),     SimRowsOf(group06::e3cmos05040kpb::kSimProfiles),
    SimRowsOf(group06::e3cmos05040kpbr2::kSimProfiles),   SimRowsOf(group06::e3cmos10070kpa::kSimProfiles),
    SimRowsOf(group06::e3cmos10070kpar2::kSimProfiles),   SimRowsOf(group06::e3cmos11670kpa::kSimProfiles),
    SimRowsOf(group06::mtr3cmos05010kma::kSimProfiles),   SimRowsOf(group06::atr3cmos00390kma::kSimProfiles),
    SimRowsOf(group06::atr3cmos00500kma::kSimProfiles),   SimRowsOf(group06::atr3cmos19850kmb::kSimProfiles),
    SimRowsOf(group06::e3cmos19850kpf::kSimProfiles),     SimRowsOf(group06::e3cmos01230kpa::kSimProfiles),
    SimRowsOf(group06::mtr3cmos01310kmb::kSimProfiles),   SimRowsOf(group06::mtr3cmos10300kpa::kSimProfiles),
    SimRowsOf(group06::mtr3cmos10300kpar2::kSimProfiles), SimRowsOf(group06::e3cmos06300kmb::kSimProfiles),
    SimRowsOf(group06::e3cmos02300kpc::kSimProfiles),     SimRowsOf(group06::e3cmos03100kpa::kSimProfiles),
    SimRowsOf(group06::atr3cmos07040kmc::kSimProfiles),   SimRowsOf(group06::atr3cmos07040kpb::kSimProfiles),
    SimRowsOf(group06::mtr3cmos02300kma::kSimProfiles),   SimRowsOf(group06::mtr3cmos02300kpa::kSimProfiles),
    SimRowsOf(group06::mtr3cmos03150kmc::kSimProfiles),   SimRowsOf(group06::mtr3cmos05000kma::kSimProfiles),
    SimRowsOf(group06::mtr3cmos05000kmar2::kSimProfiles), SimRowsOf(group06::mtr3cmos05000kpa::kSimProfiles),
    SimRowsOf(group06::mtr3cmos01580kma::kSimProfiles),
};

}  // namespace

// The group's one way out of this source: kLists has internal linkage, so other sources reach the
// lists through this pointer and count. The count is in lists, not profiles: 41 now, however many
// rows each list holds, and the division follows when an entry is added or removed. It works
// because kLists is still an array here; on a pointer, sizeof would give the pointer's size. The
// array has static storage, so the pointer holds for the whole run. A const at namespace scope is
// local to its source unless declared extern before, so the declaration must be visible here.
const SimProfileGroup kGroup06SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
