// The lists of group 12's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group12/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group12/atr3cmos01760kpd.h"
#include "models/group12/atr3cmos02300kmc.h"
#include "models/group12/atr3cmos02300kpc.h"
#include "models/group12/atr3cmos04190kmc.h"
#include "models/group12/atr3cmos04190kmd.h"
#include "models/group12/atr3cmos04190kme.h"
#include "models/group12/atr3cmos07040kpd.h"
#include "models/group12/atr3cmos08980kmb.h"
#include "models/group12/atr3cmos08980kpb.h"
#include "models/group12/atr3cmos101830kma.h"
#include "models/group12/atr3cmos101830kpa.h"
#include "models/group12/atr3cmos11590kmb.h"
#include "models/group12/atr3cmos150830kma.h"
#include "models/group12/atr3cmos25940kmd.h"
#include "models/group12/atr3cmos25940kpc.h"
#include "models/group12/atr3cmos46370kmb.h"

namespace vantrel {
namespace {

// Wraps the kSimProfiles array of each listed model with SimRowsOf and publishes the resulting
// table as one group for the simulator. The entries stand in a different order from kModels in the
// catalogue rows: index 0 is atr3cmos07040kpd here but atr3cmos04190kmc there, so an index must
// not be carried from one table to the other. No assertion compares this table with the catalogue,
// so a model left out here still compiles.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group12::atr3cmos07040kpd::kSimProfiles),  SimRowsOf(group12::atr3cmos11590kmb::kSimProfiles),
    SimRowsOf(group12::atr3cmos46370kmb::kSimProfiles),  SimRowsOf(group12::atr3cmos01760kpd::kSimProfiles),
    SimRowsOf(group12::atr3cmos101830kma::kSimProfiles), SimRowsOf(group12::atr3cmos101830kpa::kSimProfiles),
    SimRowsOf(group12::atr3cmos150830kma::kSimProfiles), SimRowsOf(group12::atr3cmos02300kmc::kSimProfiles),
    SimRowsOf(group12::atr3cmos02300kpc::kSimProfiles),  SimRowsOf(group12::atr3cmos08980kmb::kSimProfiles),
    SimRowsOf(group12::atr3cmos08980kpb::kSimProfiles),  SimRowsOf(group12::atr3cmos25940kmd::kSimProfiles),
    SimRowsOf(group12::atr3cmos25940kpc::kSimProfiles),  SimRowsOf(group12::atr3cmos04190kmc::kSimProfiles),
    SimRowsOf(group12::atr3cmos04190kmd::kSimProfiles),  SimRowsOf(group12::atr3cmos04190kme::kSimProfiles),
};

}  // namespace

// Holds the table's address, not a copy, which stays valid because kLists has static storage. The
// division counts lists, not profiles: sixteen entries give 16 however many profiles each
// contains, and it follows the table when a row is added.
const SimProfileGroup kGroup12SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
