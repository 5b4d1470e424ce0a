// The lists of group 13's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group13/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group13/atr3ccd05910kma.h"
#include "models/group13/atr3swir00330kme.h"
#include "models/group13/atr3swir00330kmf.h"
#include "models/group13/atr3swir01310kmb.h"
#include "models/group13/atr3swir01310kmc.h"
#include "models/group13/e3cmos04090kpb.h"
#include "models/group13/e3cmos08480kpb.h"
#include "models/group13/e3cmos10070kpc.h"
#include "models/group13/e3cmos11670kpc.h"
#include "models/group13/mtr3swir00330kma.h"
#include "models/group13/mtr3swir01310kma.h"
#include "models/group13/ucmos02070kpb.h"
#include "models/group13/ucmos03100kpd.h"
#include "models/group13/ucmos04090kpa.h"
#include "models/group13/ucmos04090kpb.h"
#include "models/group13/ucmos04090kpd.h"
#include "models/group13/ucmos06280kma.h"
#include "models/group13/ucmos06280kpa.h"
#include "models/group13/ucmos09850kpb.h"
#include "models/group13/ucmos11670kpb.h"

namespace vantrel {
namespace {

// Gathers the profile arrays that the model headers define into one table, one entry per model
// namespace, and hands it out below as a single group. Unlike the catalogue's rows, which come
// from the headers the build lists, this table is kept by hand: a new model's profiles need both
// an include above and an entry here, and nothing in this file notices a forgotten one. The
// entries do not follow the catalogue's places: the model of place 40 stands last, after that of
// place 200.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group13::ucmos03100kpd::kSimProfiles),    SimRowsOf(group13::atr3swir01310kmb::kSimProfiles),
    SimRowsOf(group13::atr3swir00330kme::kSimProfiles), SimRowsOf(group13::atr3swir00330kmf::kSimProfiles),
    SimRowsOf(group13::mtr3swir01310kma::kSimProfiles), SimRowsOf(group13::mtr3swir00330kma::kSimProfiles),
    SimRowsOf(group13::ucmos02070kpb::kSimProfiles),    SimRowsOf(group13::e3cmos04090kpb::kSimProfiles),
    SimRowsOf(group13::ucmos04090kpa::kSimProfiles),    SimRowsOf(group13::ucmos04090kpb::kSimProfiles),
    SimRowsOf(group13::ucmos04090kpd::kSimProfiles),    SimRowsOf(group13::ucmos06280kpa::kSimProfiles),
    SimRowsOf(group13::ucmos06280kma::kSimProfiles),    SimRowsOf(group13::e3cmos08480kpb::kSimProfiles),
    SimRowsOf(group13::e3cmos10070kpc::kSimProfiles),   SimRowsOf(group13::e3cmos11670kpc::kSimProfiles),
    SimRowsOf(group13::ucmos09850kpb::kSimProfiles),    SimRowsOf(group13::ucmos11670kpb::kSimProfiles),
    SimRowsOf(group13::atr3ccd05910kma::kSimProfiles),  SimRowsOf(group13::atr3swir01310kmc::kSimProfiles),
};

}  // namespace

// The count is taken from the array, so it follows an added or removed entry. It counts lists, not
// profiles: twenty entries give 20, however many profiles each holds. The group keeps a pointer to
// the table, which stays valid because the table has static storage.
const SimProfileGroup kGroup13SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
