// The lists of group 7's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group07/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group07/mtr3cmos05010kpa.h"
#include "models/group07/mtr3cmos06290kma.h"
#include "models/group07/mtr3cmos06290kpa.h"
#include "models/group07/mtr3cmos06290kpar2.h"
#include "models/group07/mtr3cmos06290kpb.h"
#include "models/group07/mtr3cmos07840kpa.h"
#include "models/group07/mtr3cmos10290kpa.h"
#include "models/group07/mtr3cmos12000kpa.h"
#include "models/group07/mtr3cmos12290kma.h"
#include "models/group07/mtr3cmos12290kmb.h"
#include "models/group07/mtr3cmos19850kma.h"
#include "models/group07/mtr3cmos19850kpa.h"
#include "models/group07/mtr3cmos20210kmb.h"
#include "models/group07/mtr3cmos20220kpa.h"
#include "models/group07/mtr3cmos46370kma.h"
#include "models/group07/mtr3cmos46370kma_r2.h"
#include "models/group07/mtr3ispm01560kpa.h"
#include "models/group07/mtr3ispm02070kpa.h"
#include "models/group07/mtr3ispm02070kpb.h"
#include "models/group07/mtr3ispm03150kpa.h"
#include "models/group07/mtr3ispm03150kpb.h"
#include "models/group07/mtr3ispm05010kpa.h"
#include "models/group07/mtr3ispm06290kpa.h"
#include "models/group07/mtr3ispm08290kpa.h"
#include "models/group07/mtr3ispm08290kpb.h"
#include "models/group07/mtr3ispm08290kpc.h"
#include "models/group07/mtr3ispm08290kpd.h"
#include "models/group07/mtr3ispm08290kpe.h"
#include "models/group07/mtr3ispm08290kpe_r2.h"
#include "models/group07/mtr3ispm08850kpa.h"

namespace vantrel {
namespace {

// One entry stands here for each model header included above, and the table is kept by hand: a new
// header's include alone compiles but leaves its kSimProfiles out of the group, so the entry has
// to be added too. Names follow the namespace, not the file, as with mtr3ispm08290kper2 from
// mtr3ispm08290kpe_r2.h. That second board needs its own entry although it answers with the same
// chip identifier 0x678E, since its profile is keyed by product ids 0x14A9 and 0x14AA, not 0x13A9
// and 0x13AA. The order is not the catalogue's: mtr3ispm08850kpa, placed at 310 there, comes
// before mtr3ispm08290kpd at 280.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group07::mtr3cmos12290kma::kSimProfiles),   SimRowsOf(group07::mtr3cmos20220kpa::kSimProfiles),
    SimRowsOf(group07::mtr3ispm01560kpa::kSimProfiles),   SimRowsOf(group07::mtr3ispm02070kpb::kSimProfiles),
    SimRowsOf(group07::mtr3ispm03150kpa::kSimProfiles),   SimRowsOf(group07::mtr3ispm03150kpb::kSimProfiles),
    SimRowsOf(group07::mtr3ispm05010kpa::kSimProfiles),   SimRowsOf(group07::mtr3ispm08850kpa::kSimProfiles),
    SimRowsOf(group07::mtr3ispm02070kpa::kSimProfiles),   SimRowsOf(group07::mtr3ispm08290kpa::kSimProfiles),
    SimRowsOf(group07::mtr3ispm08290kpb::kSimProfiles),   SimRowsOf(group07::mtr3ispm08290kpc::kSimProfiles),
    SimRowsOf(group07::mtr3ispm08290kpd::kSimProfiles),   SimRowsOf(group07::mtr3ispm08290kpe::kSimProfiles),
    SimRowsOf(group07::mtr3ispm08290kper2::kSimProfiles), SimRowsOf(group07::mtr3cmos19850kma::kSimProfiles),
    SimRowsOf(group07::mtr3cmos19850kpa::kSimProfiles),   SimRowsOf(group07::mtr3cmos06290kma::kSimProfiles),
    SimRowsOf(group07::mtr3cmos06290kpa::kSimProfiles),   SimRowsOf(group07::mtr3cmos06290kpar2::kSimProfiles),
    SimRowsOf(group07::mtr3ispm06290kpa::kSimProfiles),   SimRowsOf(group07::mtr3cmos06290kpb::kSimProfiles),
    SimRowsOf(group07::mtr3cmos12290kmb::kSimProfiles),   SimRowsOf(group07::mtr3cmos05010kpa::kSimProfiles),
    SimRowsOf(group07::mtr3cmos20210kmb::kSimProfiles),   SimRowsOf(group07::mtr3cmos10290kpa::kSimProfiles),
    SimRowsOf(group07::mtr3cmos46370kma::kSimProfiles),   SimRowsOf(group07::mtr3cmos12000kpa::kSimProfiles),
    SimRowsOf(group07::mtr3cmos46370kmar2::kSimProfiles), SimRowsOf(group07::mtr3cmos07840kpa::kSimProfiles),
};

}  // namespace

// The count is of lists, not of profiles: 30 entries above give 30, however many rows each holds,
// and it follows the table when an entry is added or removed. The division works only while kLists
// is a true array in scope here. The table's name is private to this file, but its storage lasts
// for the whole program. A const at namespace scope is also private by default, so other files can
// link to this one only through an earlier extern declaration.
const SimProfileGroup kGroup07SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
