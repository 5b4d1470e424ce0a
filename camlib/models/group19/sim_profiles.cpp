// The lists of group 19's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group19/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/atr3cmos00390kmb.h"
#include "models/group19/atr3cmos24500kpc.h"
#include "models/group19/atr3cmos61040kmc.h"
#include "models/group19/atr3cmos61040kmcr4.h"
#include "models/group19/atr3cmos61040kpb.h"
#include "models/group19/atr3cmos61040kpbr4.h"
#include "models/group19/atr3swir01310kmd.h"
#include "models/group19/atr3swir01310kmdr2.h"
#include "models/group19/u3cmos09850kma.h"
#include "models/group19/u3cmos16160kpa.h"
#include "models/group19/u3cmos16270kma.h"
#include "models/group19/u3cmos16270kpa.h"
#include "models/group19/u3cmos16270kpb.h"
#include "models/group19/u3cmos16300kma.h"
#include "models/group19/u3cmos18100kpa.h"
#include "models/group19/ucmos01200kpc.h"
#include "models/group19/ucmos01200kpd.h"
#include "models/group19/ucmos03100kpe.h"
#include "models/group19/ucmos03100kper2.h"
#include "models/group19/ucmos03100kpf.h"
#include "models/group19/ucmos05100kpd.h"
#include "models/group19/ucmos05100kpdr2.h"
#include "models/group19/ucmos05100kpdr3.h"
#include "models/group19/ucmos05100kpdr4.h"
#include "models/group19/ucmos05100kpe.h"
#include "models/group19/ucmos09850kpd.h"
#include "models/group19/ucmos10070kpa.h"
#include "models/group19/ucmos16160kpa.h"

namespace vantrel {
namespace {

// Each row hands one model's kSimProfiles array to SimRowsOf, so a model may bring several
// profiles and still take one row here; U3CMOS09850KMA's row stands for a list of one, the pair
// 0x1148 and 0x1149. Nothing gathers the lists by itself: a new model needs both its include above
// and a row here, and a forgotten row still compiles. The U3CCD headers define no kSimProfiles and
// so have no row. Being constexpr, the table is built by the compiler, and a list that is not a
// constant stops the build.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group19::u3cmos09850kma::kSimProfiles),     SimRowsOf(group19::u3cmos18100kpa::kSimProfiles),
    SimRowsOf(group19::ucmos09850kpd::kSimProfiles),      SimRowsOf(group19::ucmos16160kpa::kSimProfiles),
    SimRowsOf(group19::ucmos03100kpe::kSimProfiles),      SimRowsOf(group19::ucmos10070kpa::kSimProfiles),
    SimRowsOf(group19::ucmos01200kpc::kSimProfiles),      SimRowsOf(group19::ucmos03100kper2::kSimProfiles),
    SimRowsOf(group19::ucmos05100kpdr2::kSimProfiles),    SimRowsOf(group19::ucmos05100kpdr3::kSimProfiles),
    SimRowsOf(group19::ucmos05100kpe::kSimProfiles),      SimRowsOf(group19::ucmos03100kpf::kSimProfiles),
    SimRowsOf(group19::ucmos05100kpd::kSimProfiles),      SimRowsOf(group19::ucmos05100kpdr4::kSimProfiles),
    SimRowsOf(group19::ucmos01200kpd::kSimProfiles),      SimRowsOf(group19::atr3cmos61040kpb::kSimProfiles),
    SimRowsOf(group19::atr3cmos61040kmc::kSimProfiles),   SimRowsOf(group19::atr3cmos24500kpc::kSimProfiles),
    SimRowsOf(group19::atr3cmos61040kpbr4::kSimProfiles), SimRowsOf(group19::atr3cmos61040kmcr4::kSimProfiles),
    SimRowsOf(group19::atr3cmos00390kmb::kSimProfiles),   SimRowsOf(group19::atr3swir01310kmdr2::kSimProfiles),
    SimRowsOf(group19::atr3swir01310kmd::kSimProfiles),   SimRowsOf(group19::u3cmos16300kma::kSimProfiles),
    SimRowsOf(group19::u3cmos16270kma::kSimProfiles),     SimRowsOf(group19::u3cmos16270kpa::kSimProfiles),
    SimRowsOf(group19::u3cmos16160kpa::kSimProfiles),     SimRowsOf(group19::u3cmos16270kpb::kSimProfiles),
};

}  // namespace

// The count is of lists, not of profiles: 28 rows above give 28, however many profiles each holds.
// It follows the table when a row is added or removed, but only while kLists is a true array,
// since sizeof on a pointer would give another number. The group points at kLists without copying
// its rows, which holds because the table lives as long as the program. A namespace-level const is
// local to its file unless declared extern first.
const SimProfileGroup kGroup19SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
