// The lists of group 18's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group18/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group18/atr3cmos01760kmd.h"
#include "models/group18/atr3cmos01760kmdr4.h"
#include "models/group18/atr3cmos01760kpe.h"
#include "models/group18/atr3cmos07040kme.h"
#include "models/group18/atr3cmos07040kmer4.h"
#include "models/group18/atr3cmos07040kpe.h"
#include "models/group18/atr3cmos10290kpb.h"
#include "models/group18/atr3cmos11590kpb.h"
#include "models/group18/atr3cmos16270kmb.h"
#include "models/group18/atr3cmos16270kmbr3.h"
#include "models/group18/atr3cmos16270kpb.h"
#include "models/group18/atr3cmos16270kpbr2.h"
#include "models/group18/atr3cmos16270kpbr3.h"
#include "models/group18/atr3cmos19850kmd.h"
#include "models/group18/atr3cmos19850kmdr4.h"
#include "models/group18/atr3cmos19850kpd.h"
#include "models/group18/atr3cmos19850kpdr4.h"
#include "models/group18/atr3cmos20890kpb.h"
#include "models/group18/atr3cmos20890kpbr4.h"
#include "models/group18/atr3cmos46370kmc.h"
#include "models/group18/mtr3cmos02300kpb.h"
#include "models/group18/mtr3cmos16270kpa.h"
#include "models/group18/ucmos01200kpb.h"

namespace vantrel {
namespace {

// One row for each model header included above, 23 in all, each built from that model's own
// kSimProfiles array. A profile is edited in its model's header, and a model that gets several
// needs no further row here. A new model needs both its include and a row: with the include alone
// this still compiles, but its profiles are not in the group's list. The order is not the
// catalogue's: ucmos01200kpb, placed at 10 there, stands last here, after mtr3cmos16270kpa, placed
// at 30.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group18::atr3cmos01760kmd::kSimProfiles),   SimRowsOf(group18::atr3cmos01760kpe::kSimProfiles),
    SimRowsOf(group18::atr3cmos07040kme::kSimProfiles),   SimRowsOf(group18::atr3cmos07040kpe::kSimProfiles),
    SimRowsOf(group18::atr3cmos01760kmdr4::kSimProfiles), SimRowsOf(group18::atr3cmos07040kmer4::kSimProfiles),
    SimRowsOf(group18::atr3cmos10290kpb::kSimProfiles),   SimRowsOf(group18::atr3cmos11590kpb::kSimProfiles),
    SimRowsOf(group18::mtr3cmos16270kpa::kSimProfiles),   SimRowsOf(group18::mtr3cmos02300kpb::kSimProfiles),
    SimRowsOf(group18::atr3cmos46370kmc::kSimProfiles),   SimRowsOf(group18::atr3cmos20890kpb::kSimProfiles),
    SimRowsOf(group18::atr3cmos20890kpbr4::kSimProfiles), SimRowsOf(group18::atr3cmos16270kmb::kSimProfiles),
    SimRowsOf(group18::atr3cmos16270kpb::kSimProfiles),   SimRowsOf(group18::atr3cmos16270kmbr3::kSimProfiles),
    SimRowsOf(group18::atr3cmos16270kpbr3::kSimProfiles), SimRowsOf(group18::atr3cmos16270kpbr2::kSimProfiles),
    SimRowsOf(group18::atr3cmos19850kmd::kSimProfiles),   SimRowsOf(group18::atr3cmos19850kpd::kSimProfiles),
    SimRowsOf(group18::atr3cmos19850kmdr4::kSimProfiles), SimRowsOf(group18::atr3cmos19850kpdr4::kSimProfiles),
    SimRowsOf(group18::ucmos01200kpb::kSimProfiles),
};

}  // namespace

// The division counts the lists, not the profiles in them: 23 with the rows above, and an added
// row is counted without a change here. It works only while kLists is a true array, as sizeof on a
// pointer would give a wrong count. The group refers to kLists rather than copying it, which holds
// because kLists lives as long as the program. A const at namespace scope is local to its file
// unless an extern declaration comes before it, so other files can link to this one only with such
// a declaration seen first.
const SimProfileGroup kGroup18SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
