// Catalogue rows of model group 21, in registration order, built at compile
// time from the entries of its cameras. The models whose camera object is
// not built yet name the one factory that refuses the open.
#include "models/group21/catalogue_rows.h"

#include "models/group21/exccd00800kpa.h"
#include "models/group21/exccd01400kme.h"
#include "models/group21/exccd01400kmf.h"
#include "models/group21/exccd01400kmg.h"
#include "models/group21/exccd01400kpf.h"
#include "models/group21/exccd01400kpg.h"
#include "models/group21/exccd01400kph.h"
#include "models/group21/exccd02000kpa.h"
#include "models/group21/exccd02000kpb.h"
#include "models/group21/exccd03100kpa.h"
#include "models/group21/exccd03100kpb.h"
#include "models/group21/exccd05000kma.h"
#include "models/group21/exccd05000kpb.h"
#include "models/group21/exccd05000kpc.h"
#include "models/group21/exccd05000kpe.h"
#include "models/group21/exccd05000kpf.h"
#include "models/group21/exccd05100kpa.h"
#include "models/group21/exccd05100kpb.h"
#include "models/group21/gpcmos01200kpg.h"
#include "models/group21/u3ccd01400kpa.h"
#include "models/group21/u3ccd02800kma.h"
#include "models/group21/u3ccd02800kpa.h"
#include "models/group21/u3ccd06050kma.h"
#include "models/group21/u3ccd06050kpa.h"
#include "models/group21/u3ccd06050kpb.h"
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

using namespace group21;

// clang-format off
constexpr Model kModels[] = {
    u3ccd01400kpa::kEntry,
    u3ccd06050kpa::kEntry,
    u3ccd02800kma::kEntry,
    u3ccd02800kpa::kEntry,
    u3ccd06050kma::kEntry,
    u3ccd06050kpb::kEntry,
    u3cmos03150kpg::kEntry,
    u3cmos02070kpb::kEntry,
    u3cmos03150kph::kEntry,
    u3cmos04900kpc::kEntry,
    u3cmos05100kpa::kEntry,
    u3cmos04900kpd::kEntry,
    u3cmos08500kpb::kEntry,
    u3cmos09850kpb::kEntry,
    u3cmos13500kpb::kEntry,
    u3cmos13500kpc::kEntry,
    u3cmos16160kpb::kEntry,
    u3cmos16300kpa::kEntry,
    u3cmos18100kpb::kEntry,
    ucmos00300kpa::kEntry,
    ucmos01200kma::kEntry,
    ucmos01200kpf::kEntry,
    ucmos01300kmb::kEntry,
    ucmos01300kpb::kEntry,
    ucmos02000kpc::kEntry,
    ucmos01900kpb::kEntry,
    ucmos01900kpc::kEntry,
    ucmos03100kpk::kEntry,
    ucmos03100kpl::kEntry,
    ucmos05100kma::kEntry,
    ucmos05100kpg::kEntry,
    ucmos05100kph::kEntry,
    ucmos08000kpd::kEntry,
    ucmos08000kpe::kEntry,
    ucmos09100kpb::kEntry,
    ucmos09100kpc::kEntry,
    ucmos09850kpg::kEntry,
    ucmos13500kpc::kEntry,
    exccd00800kpa::kEntry,
    exccd01400kme::kEntry,
    exccd01400kmf::kEntry,
    exccd01400kmg::kEntry,
    exccd01400kpf::kEntry,
    exccd01400kpg::kEntry,
    exccd01400kph::kEntry,
    exccd02000kpa::kEntry,
    exccd02000kpb::kEntry,
    exccd03100kpa::kEntry,
    exccd03100kpb::kEntry,
    exccd05000kpb::kEntry,
    exccd05000kpc::kEntry,
    exccd05100kpa::kEntry,
    exccd05100kpb::kEntry,
    exccd05000kma::kEntry,
    exccd05000kpe::kEntry,
    exccd05000kpf::kEntry,
    ucmos09850kph::kEntry,
    gpcmos01200kpg::kEntry,
    ucmos05100kpi::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup21RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup21RowCount> kGroup21Rows = modelrows::BuildRows<kGroup21RowCount>(kModels);

bool Group21SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
