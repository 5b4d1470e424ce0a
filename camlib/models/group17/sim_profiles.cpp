// The lists of group 17's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group17/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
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

// Joins the profile tables of 39 models into one constant array, which the object at the end of
// the file hands to the simulator together with its length. Each table stays in its model's
// header, and SimRowsOf brings tables of different lengths to one element type so that they can
// share an array. Models stand here once each, even those with four entries in the catalogue, such
// as u3cmos01560kma. The order is this array's own and differs from the catalogue's, so a position
// here must not be used as a catalogue row number.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group17::u3cmos00500kma::kSimProfiles),   SimRowsOf(group17::u3cmos00500kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos01760kma::kSimProfiles),   SimRowsOf(group17::u3cmos01760kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos07040kma::kSimProfiles),   SimRowsOf(group17::u3cmos07040kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos07040kmar4::kSimProfiles), SimRowsOf(group17::u3cmos07040kpar4::kSimProfiles),
    SimRowsOf(group17::u3cmos31360kma::kSimProfiles),   SimRowsOf(group17::u3cmos31360kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos19850kma::kSimProfiles),   SimRowsOf(group17::u3cmos19850kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos61040kma::kSimProfiles),   SimRowsOf(group17::u3cmos61040kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos25940kpa::kSimProfiles),   SimRowsOf(group17::u3cmos25940kpar4::kSimProfiles),
    SimRowsOf(group17::u3cmos06290kmb::kSimProfiles),   SimRowsOf(group17::u3cmos06290kpb::kSimProfiles),
    SimRowsOf(group17::u3cmos02070kpa::kSimProfiles),   SimRowsOf(group17::u3cmos42930kma::kSimProfiles),
    SimRowsOf(group17::u3cmos04190kma::kSimProfiles),   SimRowsOf(group17::u3cmos12000kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos03150kma::kSimProfiles),   SimRowsOf(group17::u3cmos03150kpb::kSimProfiles),
    SimRowsOf(group17::u3cmos03150kmb::kSimProfiles),   SimRowsOf(group17::u3cmos03150kpc::kSimProfiles),
    SimRowsOf(group17::u3cmos05010kma::kSimProfiles),   SimRowsOf(group17::u3cmos05010kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos05010kmb::kSimProfiles),   SimRowsOf(group17::u3cmos05010kpb::kSimProfiles),
    SimRowsOf(group17::u3cmos01560kma::kSimProfiles),   SimRowsOf(group17::u3cmos01560kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos06290kma::kSimProfiles),   SimRowsOf(group17::u3cmos06290kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos05010kpbr3::kSimProfiles), SimRowsOf(group17::u3cmos02300kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos03150kpa::kSimProfiles),   SimRowsOf(group17::u3cmos01230kpa::kSimProfiles),
    SimRowsOf(group17::u3cmos01230kpar3::kSimProfiles),
};

}  // namespace

// The header's extern declaration gives this constant external linkage; without that include, a
// const at namespace scope would be private to this file and users of the name would fail to link.
// The length is the array's bytes over the bytes of one element, which gives 39 now and follows
// each added or removed list. That works because kLists is a true array here; the same division on
// a pointer would give a wrong count. kLists has static storage, so it lasts as long as the
// program and the group can refer to it without owning it.
const SimProfileGroup kGroup17SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
