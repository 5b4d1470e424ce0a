// The lists of group 15's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group15/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group15/atr3cmos08290kpc.h"
#include "models/group15/atr3cmos08290kpd.h"
#include "models/group15/atr3cmos16270kmc.h"
#include "models/group15/atr3cmos46370kmd.h"
#include "models/group15/atr3cmos46370kme.h"
#include "models/group15/itcmos00390kmc.h"
#include "models/group15/itcmos00500kmd.h"
#include "models/group15/itcmos02070kpb.h"
#include "models/group15/itcmos02300kpd.h"
#include "models/group15/itcmos02300kpe.h"
#include "models/group15/itcmos02300kpf.h"
#include "models/group15/itcmos03100kpa.h"
#include "models/group15/itcmos04090kpb.h"
#include "models/group15/itcmos04190kmb.h"
#include "models/group15/itcmos04190kmc.h"
#include "models/group15/itcmos04190kmd.h"
#include "models/group15/itcmos05010kpc.h"
#include "models/group15/itcmos08290kpc.h"
#include "models/group15/itcmos20210kma.h"
#include "models/group15/itcmos20210kmb.h"
#include "models/group15/itcmos20210kpa.h"
#include "models/group15/itcmos20210kpb.h"
#include "models/group15/itcmos25940kma.h"

namespace vantrel {
namespace {

// Gathers the simulator profiles that the model headers define into one table, a row per model,
// which the group object at the end hands out with its length. Each row is made by SimRowsOf from
// a header's whole kSimProfiles array, so a profile added to such an array needs no edit here,
// while a new model needs both its include and a row: the include alone leaves its profiles out of
// the group. The table is constexpr, so every row has to be computable at compile time, and it is
// in place before any code runs at start-up.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group15::atr3cmos46370kme::kSimProfiles), SimRowsOf(group15::itcmos02300kpd::kSimProfiles),
    SimRowsOf(group15::itcmos02300kpe::kSimProfiles),   SimRowsOf(group15::itcmos03100kpa::kSimProfiles),
    SimRowsOf(group15::atr3cmos08290kpc::kSimProfiles), SimRowsOf(group15::atr3cmos08290kpd::kSimProfiles),
    SimRowsOf(group15::atr3cmos16270kmc::kSimProfiles), SimRowsOf(group15::atr3cmos46370kmd::kSimProfiles),
    SimRowsOf(group15::itcmos20210kma::kSimProfiles),   SimRowsOf(group15::itcmos20210kmb::kSimProfiles),
    SimRowsOf(group15::itcmos20210kpa::kSimProfiles),   SimRowsOf(group15::itcmos20210kpb::kSimProfiles),
    SimRowsOf(group15::itcmos02070kpb::kSimProfiles),   SimRowsOf(group15::itcmos02300kpf::kSimProfiles),
    SimRowsOf(group15::itcmos00390kmc::kSimProfiles),   SimRowsOf(group15::itcmos04090kpb::kSimProfiles),
    SimRowsOf(group15::itcmos04190kmb::kSimProfiles),   SimRowsOf(group15::itcmos04190kmc::kSimProfiles),
    SimRowsOf(group15::itcmos04190kmd::kSimProfiles),   SimRowsOf(group15::itcmos08290kpc::kSimProfiles),
    SimRowsOf(group15::itcmos05010kpc::kSimProfiles),   SimRowsOf(group15::itcmos00500kmd::kSimProfiles),
    SimRowsOf(group15::itcmos25940kma::kSimProfiles),
};

}  // namespace

// The length is taken from the array itself, 23 rows as it stands, so it follows when a row is
// added or removed. This holds only while kLists is a true array in this scope; through a pointer
// the division would no longer give the row count.
const SimProfileGroup kGroup15SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
