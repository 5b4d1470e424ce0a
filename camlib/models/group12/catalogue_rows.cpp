// Catalogue rows of model group 12, in registration order, built at compile
// time from one Model per camera, each twin after its USB 3.0 row. The
// models whose camera object is not built yet name the one factory that
// refuses the open.
#include "models/group12/catalogue_rows.h"

#include "models/group12/atr3cmos01760kpd.h"
#include "models/group12/atr3cmos02300kmc.h"
#include "models/group12/atr3cmos02300kpc.h"
#include "models/group12/atr3cmos04190kmc.h"
#include "models/group12/atr3cmos04190kmd.h"
#include "models/group12/atr3cmos04190kme.h"
#include "models/group12/atr3cmos07040kpd.h"
#include "models/group12/atr3cmos08980kmb.h"
#include "models/group12/atr3cmos08980kpb.h"
#include "models/group12/atr3cmos101830kma.h"
#include "models/group12/atr3cmos101830kpa.h"
#include "models/group12/atr3cmos11590kmb.h"
#include "models/group12/atr3cmos150830kma.h"
#include "models/group12/atr3cmos25940kmd.h"
#include "models/group12/atr3cmos25940kpc.h"
#include "models/group12/atr3cmos46370kmb.h"
#include "models/group12/model_names.h"

namespace vantrel {
namespace {

using namespace group12;

// clang-format off
constexpr Model kModels[] = {
    atr3cmos04190kmc::kEntry,
    atr3cmos04190kmd::kEntry,
    atr3cmos04190kme::kEntry,
    atr3cmos101830kma::kEntry,
    atr3cmos101830kpa::kEntry,
    atr3cmos150830kma::kEntry,
    atr3cmos01760kpd::kEntry,
    atr3cmos02300kmc::kEntry,
    atr3cmos02300kpc::kEntry,
    atr3cmos07040kpd::kEntry,
    atr3cmos08980kmb::kEntry,
    atr3cmos08980kpb::kEntry,
    atr3cmos11590kmb::kEntry,
    atr3cmos25940kmd::kEntry,
    atr3cmos25940kpc::kEntry,
    atr3cmos46370kmb::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup12RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup12RowCount> kGroup12Rows = modelrows::BuildRows<kGroup12RowCount>(kModels);

bool Group12SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
