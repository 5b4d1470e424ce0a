// The lists of group 9's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group09/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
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

namespace vantrel {
namespace {

// Gathers the simulator profiles of the group's 23 catalogue models into one table, one entry per
// model namespace, and hands that table out with its length. The profiles themselves stay in the
// model headers, beside the sensor and board descriptions that some of them take clocks and
// shutter rules from, so a change there reaches the simulator without an edit here. The order
// differs from the catalogue's registration order, so an index into one table must not be used in
// the other. A new model needs its header included above and an entry here.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group09::itcmos02300kpb::kSimProfiles),   SimRowsOf(group09::itcmos02300kpb_r2::kSimProfiles),
    SimRowsOf(group09::itcmos07040kpa::kSimProfiles),   SimRowsOf(group09::atr3cmos07040kmd::kSimProfiles),
    SimRowsOf(group09::atr3cmos07040kpc::kSimProfiles), SimRowsOf(group09::itcmos02300kpa::kSimProfiles),
    SimRowsOf(group09::atr3cmos11590kma::kSimProfiles), SimRowsOf(group09::atr3cmos11590kpa::kSimProfiles),
    SimRowsOf(group09::atr3cmos20880kpa::kSimProfiles), SimRowsOf(group09::atr3cmos19850kmc::kSimProfiles),
    SimRowsOf(group09::atr3cmos19850kpc::kSimProfiles), SimRowsOf(group09::itcmos01760kpa::kSimProfiles),
    SimRowsOf(group09::itcmos01740kpa::kSimProfiles),   SimRowsOf(group09::itcmos06290kpa::kSimProfiles),
    SimRowsOf(group09::atr3cmos00480kma::kSimProfiles), SimRowsOf(group09::atr3cmos01760kmc::kSimProfiles),
    SimRowsOf(group09::atr3cmos01760kpc::kSimProfiles), SimRowsOf(group09::atr3cmos02300kmb::kSimProfiles),
    SimRowsOf(group09::atr3cmos02300kpb::kSimProfiles), SimRowsOf(group09::atr3cmos08980kma::kSimProfiles),
    SimRowsOf(group09::atr3cmos08980kpa::kSimProfiles), SimRowsOf(group09::atr3cmos25940kmc::kSimProfiles),
    SimRowsOf(group09::atr3cmos25940kpa::kSimProfiles),
};

}  // namespace

// The count is worked out from the array's size, 23 at present, so it follows when an entry is
// added or removed. It counts lists, not profiles: a model with two profiles in its kSimProfiles
// would still add one. The division holds only while kLists is a true array in scope here.
const SimProfileGroup kGroup09SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
