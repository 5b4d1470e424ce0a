// The lists of group 11's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group11/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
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
#include "models/group11/ucmos03100kpc.h"
#include "models/group11/ucmos05100kpc.h"
#include "models/group11/ucmos08000kpb.h"
#include "models/group11/ucmos09120kpa.h"
#include "models/group11/ucmos09850kpa.h"
#include "models/group11/ucmos11670kpa.h"

namespace vantrel {
namespace {

// Gathers the simulator profile rows that the group's model headers define into one table, which
// the group object below hands out as a pointer and a count. Each header names its array
// kSimProfiles, so the model's namespace is what tells them apart here. A new model needs both its
// include and an entry, since nothing registers itself. The order is not the catalogue's:
// ucmos05100kpc, placed at 160 there, comes after ucmos09120kpa, placed at 180.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group11::ucmos03100kpc::kSimProfiles),  SimRowsOf(group11::itcmos08290kpa::kSimProfiles),
    SimRowsOf(group11::itcmos08290kma::kSimProfiles), SimRowsOf(group11::itcmos08290kpb::kSimProfiles),
    SimRowsOf(group11::e3cmos08480kpa::kSimProfiles), SimRowsOf(group11::e3cmos10070kpb::kSimProfiles),
    SimRowsOf(group11::e3cmos11670kpb::kSimProfiles), SimRowsOf(group11::ucmos08000kpb::kSimProfiles),
    SimRowsOf(group11::ucmos09120kpa::kSimProfiles),  SimRowsOf(group11::ucmos09850kpa::kSimProfiles),
    SimRowsOf(group11::ucmos11670kpa::kSimProfiles),  SimRowsOf(group11::itcmos00500kma::kSimProfiles),
    SimRowsOf(group11::itcmos00500kmb::kSimProfiles), SimRowsOf(group11::itcmos00500kmc::kSimProfiles),
    SimRowsOf(group11::itcmos08110kma::kSimProfiles), SimRowsOf(group11::itcmos08110kmb::kSimProfiles),
    SimRowsOf(group11::ucmos05100kpc::kSimProfiles),  SimRowsOf(group11::itcmos05010kmb::kSimProfiles),
    SimRowsOf(group11::itcmos05010kpb::kSimProfiles), SimRowsOf(group11::itcmos06290kpb::kSimProfiles),
};

}  // namespace

// The count is of lists, not of profiles: 20 here, taken from the array's size so that it follows
// added entries. The division works only while kLists is a true array, not a pointer. kLists is
// local to this source and lives as long as the program, so the stored pointer stays valid.
const SimProfileGroup kGroup11SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
