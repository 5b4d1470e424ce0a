// The lists of group 10's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group10/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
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

namespace vantrel {
namespace {

// Gathers the simulator profiles of the group's models into one table of lists, so that a single
// object gives access to them. Each model header owns a kSimProfiles array, SimRowsOf turns that
// array into one element here, and kGroup10SimProfiles at the end publishes the table with its
// length. Including a header does not register its profiles: a model left out of this table still
// compiles, but its profiles do not reach the group. Board revisions need their own elements even
// under one model name, as the two ITCMOS45920KMA entries carry different USB ids, 0x13CE and
// 0x1406.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group10::itcmos02300kmc::kSimProfiles), SimRowsOf(group10::itcmos02300kpc::kSimProfiles),
    SimRowsOf(group10::itcmos02300kmd::kSimProfiles), SimRowsOf(group10::itcmos02300kpc_r2::kSimProfiles),
    SimRowsOf(group10::itcmos01310kma::kSimProfiles), SimRowsOf(group10::itcmos12500kpa::kSimProfiles),
    SimRowsOf(group10::itcmos04190kma::kSimProfiles), SimRowsOf(group10::itcmos26210kma::kSimProfiles),
    SimRowsOf(group10::itcmos26210kpa::kSimProfiles), SimRowsOf(group10::itcmos00390kma::kSimProfiles),
    SimRowsOf(group10::itcmos00390kmb::kSimProfiles), SimRowsOf(group10::itcmos04090kpa::kSimProfiles),
    SimRowsOf(group10::itcmos00480kma::kSimProfiles), SimRowsOf(group10::itcmos12290kmb::kSimProfiles),
    SimRowsOf(group10::itcmos12290kpb::kSimProfiles), SimRowsOf(group10::itcmos05010kma::kSimProfiles),
    SimRowsOf(group10::itcmos05010kpa::kSimProfiles), SimRowsOf(group10::itcmos05010kpa_r2::kSimProfiles),
    SimRowsOf(group10::itcmos01560kma::kSimProfiles), SimRowsOf(group10::itcmos01560kma_r2::kSimProfiles),
    SimRowsOf(group10::itcmos01560kpa::kSimProfiles), SimRowsOf(group10::itcmos01560kpa_r2::kSimProfiles),
    SimRowsOf(group10::itcmos01760kmc::kSimProfiles), SimRowsOf(group10::itcmos01760kmc_r2::kSimProfiles),
    SimRowsOf(group10::itcmos01760kpb::kSimProfiles), SimRowsOf(group10::itcmos01760kpb_r2::kSimProfiles),
    SimRowsOf(group10::itcmos02830kmb::kSimProfiles), SimRowsOf(group10::itcmos02810kpa::kSimProfiles),
    SimRowsOf(group10::itcmos12290kma::kSimProfiles), SimRowsOf(group10::itcmos12290kpa::kSimProfiles),
    SimRowsOf(group10::itcmos24390kma::kSimProfiles), SimRowsOf(group10::itcmos24390kpa::kSimProfiles),
    SimRowsOf(group10::itcmos45920kma::kSimProfiles), SimRowsOf(group10::itcmos45920kma_r2::kSimProfiles),
};

}  // namespace

// The count is of lists, not of profiles: 34 elements give 34, and a model that adds a second
// profile to its own array leaves it unchanged. It follows the table by itself when an element is
// added, but only while kLists is a true array, since sizeof on a pointer would give a wrong count
// without an error. The table has static storage, so it stays valid for the whole run. A const
// object at namespace scope is local to its source unless declared extern earlier, so other
// sources can link to this one only through such a declaration ahead of it.
const SimProfileGroup kGroup10SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
