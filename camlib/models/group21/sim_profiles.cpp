// The lists of group 21's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group21/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/gpcmos01200kpg.h"
#include "models/group21/u3cmos02070kpb.h"
#include "models/group21/u3cmos03150kpg.h"
#include "models/group21/u3cmos03150kph.h"
#include "models/group21/u3cmos04900kpc.h"
#include "models/group21/u3cmos04900kpd.h"
#include "models/group21/u3cmos05100kpa.h"
#include "models/group21/u3cmos08500kpb.h"
#include "models/group21/u3cmos09850kpb.h"
#include "models/group21/u3cmos13500kpb.h"
#include "models/group21/u3cmos13500kpc.h"
#include "models/group21/u3cmos16160kpb.h"
#include "models/group21/u3cmos16300kpa.h"
#include "models/group21/u3cmos18100kpb.h"
#include "models/group21/ucmos00300kpa.h"
#include "models/group21/ucmos01200kma.h"
#include "models/group21/ucmos01200kpf.h"
#include "models/group21/ucmos01300kmb.h"
#include "models/group21/ucmos01300kpb.h"
#include "models/group21/ucmos01900kpb.h"
#include "models/group21/ucmos01900kpc.h"
#include "models/group21/ucmos02000kpc.h"
#include "models/group21/ucmos03100kpk.h"
#include "models/group21/ucmos03100kpl.h"
#include "models/group21/ucmos05100kma.h"
#include "models/group21/ucmos05100kpg.h"
#include "models/group21/ucmos05100kph.h"
#include "models/group21/ucmos05100kpi.h"
#include "models/group21/ucmos08000kpd.h"
#include "models/group21/ucmos08000kpe.h"
#include "models/group21/ucmos09100kpb.h"
#include "models/group21/ucmos09100kpc.h"
#include "models/group21/ucmos09850kpg.h"
#include "models/group21/ucmos09850kph.h"
#include "models/group21/ucmos13500kpc.h"

namespace vantrel {
namespace {

// Gathers the simulation profiles of 35 group 21 models into one table and publishes it as a
// single pointer and count. Each included model header defines a kSimProfiles array in its own
// namespace, and SimRowsOf turns that array into one SimProfileRows element here. Data flows one
// way, from the model headers through this table to the group object below, and nothing is
// computed at run time because constexpr forces the elements to be constants. A new model
// therefore needs both its include and its row: with the include alone the file still compiles,
// but the model's profiles are not reachable through this group.
constexpr SimProfileRows kLists[] = {
    SimRowsOf(group21::ucmos01300kmb::kSimProfiles),  SimRowsOf(group21::ucmos01200kpf::kSimProfiles),
    SimRowsOf(group21::ucmos09850kph::kSimProfiles),  SimRowsOf(group21::ucmos05100kpi::kSimProfiles),
    SimRowsOf(group21::ucmos00300kpa::kSimProfiles),  SimRowsOf(group21::ucmos01300kpb::kSimProfiles),
    SimRowsOf(group21::ucmos01900kpb::kSimProfiles),  SimRowsOf(group21::ucmos01900kpc::kSimProfiles),
    SimRowsOf(group21::ucmos03100kpk::kSimProfiles),  SimRowsOf(group21::ucmos03100kpl::kSimProfiles),
    SimRowsOf(group21::ucmos01200kma::kSimProfiles),  SimRowsOf(group21::ucmos02000kpc::kSimProfiles),
    SimRowsOf(group21::ucmos05100kma::kSimProfiles),  SimRowsOf(group21::ucmos05100kpg::kSimProfiles),
    SimRowsOf(group21::ucmos05100kph::kSimProfiles),  SimRowsOf(group21::gpcmos01200kpg::kSimProfiles),
    SimRowsOf(group21::u3cmos03150kpg::kSimProfiles), SimRowsOf(group21::u3cmos02070kpb::kSimProfiles),
    SimRowsOf(group21::u3cmos03150kph::kSimProfiles), SimRowsOf(group21::u3cmos04900kpc::kSimProfiles),
    SimRowsOf(group21::u3cmos05100kpa::kSimProfiles), SimRowsOf(group21::u3cmos04900kpd::kSimProfiles),
    SimRowsOf(group21::u3cmos08500kpb::kSimProfiles), SimRowsOf(group21::u3cmos09850kpb::kSimProfiles),
    SimRowsOf(group21::u3cmos16160kpb::kSimProfiles), SimRowsOf(group21::u3cmos16300kpa::kSimProfiles),
    SimRowsOf(group21::ucmos08000kpd::kSimProfiles),  SimRowsOf(group21::ucmos09100kpb::kSimProfiles),
    SimRowsOf(group21::ucmos13500kpc::kSimProfiles),  SimRowsOf(group21::ucmos08000kpe::kSimProfiles),
    SimRowsOf(group21::ucmos09100kpc::kSimProfiles),  SimRowsOf(group21::ucmos09850kpg::kSimProfiles),
    SimRowsOf(group21::u3cmos13500kpb::kSimProfiles), SimRowsOf(group21::u3cmos13500kpc::kSimProfiles),
    SimRowsOf(group21::u3cmos18100kpb::kSimProfiles),
};

}  // namespace

// The count has to be taken here, where kLists is still an array: once it decays to the pointer in
// the first member, its length is lost. Dividing the table's size by one element's gives the
// number of lists, 35 with the rows above, not the number of profiles inside them; adding or
// removing a row corrects it without an edit here. The table has internal linkage, so other source
// files reach it through this object. The stored pointer stays valid because kLists has static
// storage duration.
const SimProfileGroup kGroup21SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
