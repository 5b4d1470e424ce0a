// The lists of group 16's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group16/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group16/atr3cmos04190kmg.h"
#include "models/group16/atr3cmos04190kmh.h"
#include "models/group16/atr3cmos04190kmi.h"
#include "models/group16/atr3cmos08290kpf.h"
#include "models/group16/atr3cmos08290kpg.h"
#include "models/group16/atr3cmos08980kpc.h"
#include "models/group16/atr3cmos11590kpc.h"
#include "models/group16/atr3cmos11590kpd.h"
#include "models/group16/atr3cmos24500kpb.h"
#include "models/group16/atr3cmos25940kme.h"
#include "models/group16/atr3cmos25940kpd.h"
#include "models/group16/atr3cmos45960kma.h"
#include "models/group16/atr3cmos60520kma.h"
#include "models/group16/atr3cmos61040kmb.h"
#include "models/group16/atr3cmos61040kpa.h"
#include "models/group16/ucmos02000kpb.h"

namespace vantrel {
namespace {

// Gathers the group's profile tables, each written in its model's own header, into one constant
// array and publishes that array with its length as a single object. A new model needs both its
// include and an entry here, since the include alone puts nothing in the group.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group16::atr3cmos04190kmg::kSimProfiles), SimRowsOf(group16::atr3cmos04190kmh::kSimProfiles),
    SimRowsOf(group16::atr3cmos04190kmi::kSimProfiles), SimRowsOf(group16::atr3cmos24500kpb::kSimProfiles),
    SimRowsOf(group16::atr3cmos61040kpa::kSimProfiles), SimRowsOf(group16::atr3cmos61040kmb::kSimProfiles),
    SimRowsOf(group16::atr3cmos08980kpc::kSimProfiles), SimRowsOf(group16::atr3cmos25940kme::kSimProfiles),
    SimRowsOf(group16::atr3cmos25940kpd::kSimProfiles), SimRowsOf(group16::atr3cmos11590kpd::kSimProfiles),
    SimRowsOf(group16::atr3cmos11590kpc::kSimProfiles), SimRowsOf(group16::atr3cmos08290kpf::kSimProfiles),
    SimRowsOf(group16::atr3cmos08290kpg::kSimProfiles), SimRowsOf(group16::atr3cmos45960kma::kSimProfiles),
    SimRowsOf(group16::atr3cmos60520kma::kSimProfiles), SimRowsOf(group16::ucmos02000kpb::kSimProfiles),
};

}  // namespace

// Stays outside the unnamed namespace because other files link to it, while kLists is reachable
// only through it. The division turns bytes into elements, here 16 lists, so an added entry is
// counted without another edit. It counts lists, not the profiles inside them.
const SimProfileGroup kGroup16SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
