// The lists of group 20's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group20/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group20/gpcmos01200kma.h"
#include "models/group20/gpcmos01200kmb.h"
#include "models/group20/gpcmos01200kmc.h"
#include "models/group20/gpcmos01200kmd.h"
#include "models/group20/gpcmos01200kme.h"
#include "models/group20/gpcmos01200kpa.h"
#include "models/group20/gpcmos01200kpb.h"
#include "models/group20/gpcmos01200kpc.h"
#include "models/group20/gpcmos01200kpd.h"
#include "models/group20/gpcmos01200kpe.h"
#include "models/group20/gpcmos02300kma.h"
#include "models/group20/gpcmos02300kpa.h"
#include "models/group20/gpcmos02300kpb.h"
#include "models/group20/gpcmos03100kpa.h"
#include "models/group20/gpcmos06300kpa.h"
#include "models/group20/u3cmos03150kpd.h"
#include "models/group20/u3cmos03150kpe.h"
#include "models/group20/u3cmos03150kpf.h"
#include "models/group20/u3cmos04900kpa.h"
#include "models/group20/u3cmos04900kpb.h"
#include "models/group20/u3cmos08500kpa.h"
#include "models/group20/u3cmos09850kpa.h"
#include "models/group20/u3cmos13500kpa.h"
#include "models/group20/ucmos00920kpa.h"
#include "models/group20/ucmos01200kpe.h"
#include "models/group20/ucmos01300kma.h"
#include "models/group20/ucmos01300kpa.h"
#include "models/group20/ucmos01900kpa.h"
#include "models/group20/ucmos03100kpg.h"
#include "models/group20/ucmos03100kph.h"
#include "models/group20/ucmos03100kpi.h"
#include "models/group20/ucmos03100kpj.h"
#include "models/group20/ucmos05100kpf.h"
#include "models/group20/ucmos08000kpa.h"
#include "models/group20/ucmos09100kpa.h"
#include "models/group20/ucmos09850kpe.h"
#include "models/group20/ucmos09850kpf.h"
#include "models/group20/ucmos13500kpa.h"
#include "models/group20/ucmos13500kpb.h"

namespace vantrel {
namespace {

constexpr SimProfileRows kLists[] = {
    SimRowsOf(group20::ucmos01300kma::kSimProfiles),  SimRowsOf(group20::ucmos03100kpg::kSimProfiles),
    SimRowsOf(group20::ucmos03100kph::kSimProfiles),  SimRowsOf(group20::ucmos01200kpe::kSimProfiles),
    SimRowsOf(group20::ucmos01300kpa::kSimProfiles),  SimRowsOf(group20::ucmos01900kpa::kSimProfiles),
    SimRowsOf(group20::ucmos05100kpf::kSimProfiles),  SimRowsOf(group20::ucmos03100kpi::kSimProfiles),
    SimRowsOf(group20::ucmos09850kpe::kSimProfiles),  SimRowsOf(group20::ucmos08000kpa::kSimProfiles),
    SimRowsOf(group20::ucmos09100kpa::kSimProfiles),  SimRowsOf(group20::ucmos09850kpf::kSimProfiles),
    SimRowsOf(group20::ucmos13500kpa::kSimProfiles),  SimRowsOf(group20::ucmos00920kpa::kSimProfiles),
    SimRowsOf(group20::u3cmos04900kpb::kSimProfiles), SimRowsOf(group20::gpcmos01200kma::kSimProfiles),
    SimRowsOf(group20::gpcmos01200kmb::kSimProfiles), SimRowsOf(group20::gpcmos01200kmc::kSimProfiles),
    SimRowsOf(group20::gpcmos01200kmd::kSimProfiles), SimRowsOf(group20::gpcmos01200kpb::kSimProfiles),
    SimRowsOf(group20::gpcmos01200kpc::kSimProfiles), SimRowsOf(group20::gpcmos01200kpd::kSimProfiles),
    SimRowsOf(group20::gpcmos01200kme::kSimProfiles), SimRowsOf(group20::gpcmos01200kpe::kSimProfiles),
    SimRowsOf(group20::gpcmos03100kpa::kSimProfiles), SimRowsOf(group20::u3cmos03150kpe::kSimProfiles),
    SimRowsOf(group20::u3cmos04900kpa::kSimProfiles), SimRowsOf(group20::u3cmos08500kpa::kSimProfiles),
    SimRowsOf(group20::u3cmos09850kpa::kSimProfiles), SimRowsOf(group20::u3cmos13500kpa::kSimProfiles),
    SimRowsOf(group20::ucmos13500kpb::kSimProfiles),  SimRowsOf(group20::gpcmos01200kpa::kSimProfiles),
    SimRowsOf(group20::gpcmos06300kpa::kSimProfiles), SimRowsOf(group20::u3cmos03150kpd::kSimProfiles),
    SimRowsOf(group20::u3cmos03150kpf::kSimProfiles), SimRowsOf(group20::ucmos03100kpj::kSimProfiles),
    SimRowsOf(group20::gpcmos02300kma::kSimProfiles), SimRowsOf(group20::gpcmos02300kpb::kSimProfiles),
    SimRowsOf(group20::gpcmos02300kpa::kSimProfiles),
};

}  // namespace

const SimProfileGroup kGroup20SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
