// The lists of group 14's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group14/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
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
#include "models/group14/ucmos01230kma.h"
#include "models/group14/ucmos01230kpa.h"
#include "models/group14/ucmos02070kma.h"
#include "models/group14/ucmos02070kpc.h"
#include "models/group14/ucmos02070kpd.h"

namespace vantrel {
namespace {

// Gathers the simulator profiles that each included model header builds as a constexpr array into
// one table, which the group object at the end of the file hands out as a pointer and a count. An
// entry stands for a model's whole array, not for a single board: the one for ucmos02070kma brings
// two profiles, version word 0x200 with product 0x10FF and 0x300 with product 0x1368. A new model
// needs both its include and an entry here; with the include alone the code still compiles, but
// the model's profiles stay out of the group. The entries don't follow the order of the includes,
// so compare the two by name.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group14::e3cmos02300kpd::kSimProfiles), SimRowsOf(group14::e3cmos02300kmb::kSimProfiles),
    SimRowsOf(group14::e3cmos02300kpe::kSimProfiles), SimRowsOf(group14::e3cmos06230kma::kSimProfiles),
    SimRowsOf(group14::e3cmos08290kpa::kSimProfiles), SimRowsOf(group14::e3cmos10300kpa::kSimProfiles),
    SimRowsOf(group14::e3cmos11590kpa::kSimProfiles), SimRowsOf(group14::e3cmos16270kma::kSimProfiles),
    SimRowsOf(group14::e3cmos16270kmb::kSimProfiles), SimRowsOf(group14::e3cmos16270kmc::kSimProfiles),
    SimRowsOf(group14::e3cmos16270kpa::kSimProfiles), SimRowsOf(group14::e3cmos16270kpb::kSimProfiles),
    SimRowsOf(group14::e3cmos16270kpc::kSimProfiles), SimRowsOf(group14::e3cmos19850kma::kSimProfiles),
    SimRowsOf(group14::e3cmos19850kmb::kSimProfiles), SimRowsOf(group14::e3cmos19850kmc::kSimProfiles),
    SimRowsOf(group14::e3cmos19850kpa::kSimProfiles), SimRowsOf(group14::e3cmos19850kpb::kSimProfiles),
    SimRowsOf(group14::e3cmos19850kpc::kSimProfiles), SimRowsOf(group14::e3cmos20880kpa::kSimProfiles),
    SimRowsOf(group14::e3cmos06230kpa::kSimProfiles), SimRowsOf(group14::e3cmos06230kpb::kSimProfiles),
    SimRowsOf(group14::e3cmos06230kmb::kSimProfiles), SimRowsOf(group14::e3cmos06230kmc::kSimProfiles),
    SimRowsOf(group14::e3cmos01230kpb::kSimProfiles), SimRowsOf(group14::e3cmos00390kpc::kSimProfiles),
    SimRowsOf(group14::e3cmos00390kmc::kSimProfiles), SimRowsOf(group14::e3cmos02070kpa::kSimProfiles),
    SimRowsOf(group14::e3cmos02070kma::kSimProfiles), SimRowsOf(group14::e3cmos02070kpb::kSimProfiles),
    SimRowsOf(group14::e3cmos02070kpc::kSimProfiles), SimRowsOf(group14::ucmos01230kma::kSimProfiles),
    SimRowsOf(group14::ucmos01230kpa::kSimProfiles),  SimRowsOf(group14::ucmos02070kma::kSimProfiles),
    SimRowsOf(group14::ucmos02070kpc::kSimProfiles),  SimRowsOf(group14::ucmos02070kpd::kSimProfiles),
};

}  // namespace

// The count is the table's size in bytes over that of one entry, here 36, so it follows when
// entries are added or removed. This holds only while kLists is a real array in this scope;
// through a pointer the same division would give a wrong number. The table has static storage, so
// the address kept here stays valid for the whole run although the name kLists can't be reached
// from other sources. A const object at namespace scope has internal linkage unless an earlier
// declaration makes it extern, so the group's own header must stay included above this definition.
const SimProfileGroup kGroup14SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
