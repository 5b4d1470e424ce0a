// Catalogue rows of model group 19, in registration order, built at compile
// time from the entries of its cameras. The models whose camera object is
// not built yet name the one factory that refuses the open.
#include "models/group19/catalogue_rows.h"

#include "models/group19/atr3cmos00390kmb.h"
#include "models/group19/atr3cmos24500kpc.h"
#include "models/group19/atr3cmos61040kmc.h"
#include "models/group19/atr3cmos61040kmcr4.h"
#include "models/group19/atr3cmos61040kpb.h"
#include "models/group19/atr3cmos61040kpbr4.h"
#include "models/group19/atr3swir01310kmd.h"
#include "models/group19/atr3swir01310kmdr2.h"
#include "models/group19/u3ccd01430kma.h"
#include "models/group19/u3ccd01430kpa.h"
#include "models/group19/u3ccd09190kpa.h"
#include "models/group19/u3ccd12050kpa.h"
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

using namespace group19;

// clang-format off
constexpr Model kModels[] = {
    atr3cmos24500kpc::kEntry,
    atr3cmos61040kpb::kEntry,
    atr3cmos61040kpbr4::kEntry,
    atr3cmos61040kmc::kEntry,
    atr3cmos61040kmcr4::kEntry,
    atr3swir01310kmd::kEntry,
    atr3cmos00390kmb::kEntry,
    atr3swir01310kmdr2::kEntry,
    u3ccd01430kma::kEntry,
    u3ccd01430kpa::kEntry,
    u3ccd09190kpa::kEntry,
    u3ccd12050kpa::kEntry,
    u3cmos09850kma::kEntry,
    u3cmos16300kma::kEntry,
    u3cmos16270kma::kEntry,
    u3cmos16270kpa::kEntry,
    u3cmos16160kpa::kEntry,
    u3cmos16270kpb::kEntry,
    u3cmos18100kpa::kEntry,
    ucmos09850kpd::kEntry,
    ucmos10070kpa::kEntry,
    ucmos01200kpc::kEntry,
    ucmos16160kpa::kEntry,
    ucmos03100kpe::kEntry,
    ucmos03100kper2::kEntry,
    ucmos03100kpf::kEntry,
    ucmos05100kpd::kEntry,
    ucmos05100kpdr2::kEntry,
    ucmos05100kpdr3::kEntry,
    ucmos05100kpdr4::kEntry,
    ucmos01200kpd::kEntry,
    ucmos05100kpe::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup19RowCount, "the group's rows");

}  // namespace

// The rows take the order of kModels, so moving an entry there moves its rows in the catalogue.
// The static_assert above compares only the number of rows: a new USB 3 model such as
// atr3swir01310kmd adds two (0x1332 and its twin 0x1333) and needs kGroup19RowCount raised by two,
// while two swapped entries would still compile. Being constexpr, the table is complete before any
// start-up code of other files runs, so they may read it from their own initialisers.
constexpr std::array<ModelSlot, kGroup19RowCount> kGroup19Rows = modelrows::BuildRows<kGroup19RowCount>(kModels);

// The answer comes from the entries in kModels, which are local to this file, not from the built
// rows, so a model's USB 3 row and USB 2.0 twin share one answer. The key has to be the internal
// name: atr3swir01310kmd and atr3swir01310kmdr2 both show the display name ATR3SWIR01310KMD, which
// could not tell the two revisions apart.
bool Group19SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
