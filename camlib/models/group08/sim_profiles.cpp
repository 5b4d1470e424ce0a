// The lists of group 8's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group08/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group08/mtr3cmos09020kpa.h"
#include "models/group08/mtr3cmos12290kpa.h"
#include "models/group08/mtr3cmos12310kpa.h"
#include "models/group08/mtr3cmos12500kpb.h"
#include "models/group08/mtr3cmos15620kpa.h"
#include "models/group08/mtr3cmos20210kpc.h"
#include "models/group08/mtr3cmos20880kpa.h"
#include "models/group08/mtr3cmos24290kpa.h"
#include "models/group08/mtr3cmos31360kpa.h"
#include "models/group08/mtr3cmos31360kpa_r2.h"
#include "models/group08/mtr3cmos46370kpa.h"
#include "models/group08/mtr3cmos46370kpa_r2.h"
#include "models/group08/mtr3cmos46370kpb.h"
#include "models/group08/mtr3ispm12000kpa.h"
#include "models/group08/mtr3ispm12290kpa.h"
#include "models/group08/mtr3ispm18150kpa.h"
#include "models/group08/mtr3ispm19850kpa.h"
#include "models/group08/mtr3ispm19850kpb.h"
#include "models/group08/mtr3ispm20220kpa.h"

namespace vantrel {
namespace {

// Gathers the simulator profiles that the model headers define into one compile-time table, one
// entry per header array rather than per profile: mtr3ispm19850kpb's array holds two profiles yet
// takes one entry here. A new model needs both its include and an entry; with the entry left out
// the file still compiles, and the group simply lacks that model's profiles. The namespaces of the
// _r2 headers drop the underscore, as in mtr3cmos46370kpar2.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group08::mtr3cmos12500kpb::kSimProfiles),   SimRowsOf(group08::mtr3cmos12290kpa::kSimProfiles),
    SimRowsOf(group08::mtr3cmos20210kpc::kSimProfiles),   SimRowsOf(group08::mtr3cmos15620kpa::kSimProfiles),
    SimRowsOf(group08::mtr3cmos20880kpa::kSimProfiles),   SimRowsOf(group08::mtr3cmos09020kpa::kSimProfiles),
    SimRowsOf(group08::mtr3ispm18150kpa::kSimProfiles),   SimRowsOf(group08::mtr3ispm20220kpa::kSimProfiles),
    SimRowsOf(group08::mtr3cmos24290kpa::kSimProfiles),   SimRowsOf(group08::mtr3ispm19850kpa::kSimProfiles),
    SimRowsOf(group08::mtr3ispm19850kpb::kSimProfiles),   SimRowsOf(group08::mtr3cmos12310kpa::kSimProfiles),
    SimRowsOf(group08::mtr3ispm12290kpa::kSimProfiles),   SimRowsOf(group08::mtr3ispm12000kpa::kSimProfiles),
    SimRowsOf(group08::mtr3cmos46370kpa::kSimProfiles),   SimRowsOf(group08::mtr3cmos46370kpar2::kSimProfiles),
    SimRowsOf(group08::mtr3cmos46370kpb::kSimProfiles),   SimRowsOf(group08::mtr3cmos31360kpa::kSimProfiles),
    SimRowsOf(group08::mtr3cmos31360kpar2::kSimProfiles),
};

}  // namespace

// The count is of lists, 19 at present, not of profiles, so a reader has to walk the rows inside
// each list as well. Taking it from the array's size keeps it right when entries come or go.
// kLists has static storage, so the pointer to it stays valid outside this file although the name
// is hidden here.
const SimProfileGroup kGroup08SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
