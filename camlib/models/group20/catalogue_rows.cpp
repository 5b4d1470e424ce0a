// Catalogue rows of model group 20, in registration order, built at compile
// time from the entries of its cameras. The models whose camera object is
// not built yet name the one factory that refuses the open.
#include "models/group20/catalogue_rows.h"

#include "models/group20/atr3ccd01400kma.h"
#include "models/group20/atr3ccd01430kma.h"
#include "models/group20/atr3ccd01430kpb.h"
#include "models/group20/atr3ccd02800kma.h"
#include "models/group20/atr3ccd02800kpa.h"
#include "models/group20/atr3ccd06050kmb.h"
#include "models/group20/exccd00300kmd.h"
#include "models/group20/exccd00430kmc.h"
#include "models/group20/exccd00430kmd.h"
#include "models/group20/exccd00430kpd.h"
#include "models/group20/exccd00430kpe.h"
#include "models/group20/exccd01400kma.h"
#include "models/group20/exccd01400kmb.h"
#include "models/group20/exccd01400kmc.h"
#include "models/group20/exccd01400kmd.h"
#include "models/group20/exccd01400kpb.h"
#include "models/group20/exccd01400kpc.h"
#include "models/group20/exccd01400kpd.h"
#include "models/group20/exccd01400kpe.h"
#include "models/group20/exccd05000kpa.h"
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
#include "models/group20/gpcmos01200kpf.h"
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

using namespace group20;

// clang-format off
constexpr Model kModels[] = {
    u3cmos03150kpd::kEntry,
    exccd00300kmd::kEntry,
    exccd00430kmc::kEntry,
    exccd00430kmd::kEntry,
    exccd00430kpd::kEntry,
    exccd00430kpe::kEntry,
    exccd01400kma::kEntry,
    exccd01400kmb::kEntry,
    exccd01400kpb::kEntry,
    exccd01400kpc::kEntry,
    gpcmos01200kpa::kEntry,
    gpcmos02300kma::kEntry,
    gpcmos02300kpa::kEntry,
    gpcmos02300kpb::kEntry,
    gpcmos06300kpa::kEntry,
    gpcmos01200kma::kEntry,
    gpcmos01200kmb::kEntry,
    gpcmos01200kmc::kEntry,
    gpcmos01200kmd::kEntry,
    gpcmos01200kpb::kEntry,
    gpcmos01200kpc::kEntry,
    gpcmos01200kpd::kEntry,
    gpcmos03100kpa::kEntry,
    gpcmos01200kme::kEntry,
    gpcmos01200kpe::kEntry,
    gpcmos01200kpf::kEntry,
    ucmos01300kma::kEntry,
    ucmos03100kpg::kEntry,
    ucmos03100kph::kEntry,
    ucmos09850kpe::kEntry,
    ucmos13500kpa::kEntry,
    ucmos00920kpa::kEntry,
    u3cmos03150kpe::kEntry,
    u3cmos03150kpf::kEntry,
    u3cmos04900kpa::kEntry,
    u3cmos04900kpb::kEntry,
    u3cmos08500kpa::kEntry,
    u3cmos09850kpa::kEntry,
    u3cmos13500kpa::kEntry,
    ucmos01200kpe::kEntry,
    ucmos01300kpa::kEntry,
    ucmos01900kpa::kEntry,
    ucmos03100kpi::kEntry,
    ucmos03100kpj::kEntry,
    ucmos05100kpf::kEntry,
    ucmos08000kpa::kEntry,
    ucmos09100kpa::kEntry,
    ucmos09850kpf::kEntry,
    ucmos13500kpb::kEntry,
    atr3ccd01400kma::kEntry,
    atr3ccd01430kma::kEntry,
    atr3ccd01430kpb::kEntry,
    atr3ccd02800kma::kEntry,
    atr3ccd02800kpa::kEntry,
    atr3ccd06050kmb::kEntry,
    exccd01400kmc::kEntry,
    exccd01400kmd::kEntry,
    exccd01400kpd::kEntry,
    exccd01400kpe::kEntry,
    exccd05000kpa::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup20RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup20RowCount> kGroup20Rows = modelrows::BuildRows<kGroup20RowCount>(kModels);

bool Group20SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
