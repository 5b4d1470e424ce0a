// Catalogue rows of model group 16, in registration order, built at compile
// time from one Model per row (a USB 3.0 row's twin right after it).
#include "models/group16/catalogue_rows.h"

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
#include "models/group16/model_names.h"
#include "models/group16/ucmos02000kpb.h"

namespace vantrel {
namespace {

using namespace group16;

// clang-format off
constexpr Model kModels[] = {
    atr3cmos04190kmg::kEntry,
    atr3cmos04190kmh::kEntry,
    atr3cmos04190kmi::kEntry,
    atr3cmos24500kpb::kEntry,
    atr3cmos61040kpa::kEntry,
    atr3cmos61040kmb::kEntry,
    atr3cmos08290kpf::kEntry,
    atr3cmos08290kpg::kEntry,
    atr3cmos08980kpc::kEntry,
    atr3cmos45960kma::kEntry,
    atr3cmos11590kpd::kEntry,
    atr3cmos11590kpc::kEntry,
    atr3cmos25940kme::kEntry,
    atr3cmos25940kpd::kEntry,
    atr3cmos60520kma::kEntry,
    ucmos02000kpb::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup16RowCount, "the group's rows");

}  // namespace

// The length is the header's constant, not deduced from kModels, so a model added or removed must
// change kGroup16RowCount as well, or the static_assert above stops the build. A USB 3.0 model
// counts twice: ATR3CMOS61040KPA gives the row for 0x12E8 and then its USB2.0 twin for 0x12E9.
// Reordering kModels moves the rows with it.
constexpr std::array<ModelSlot, kGroup16RowCount> kGroup16Rows = modelrows::BuildRows<kGroup16RowCount>(kModels);

// Answered from the Model list rather than the built rows. The key is the lower-case internal
// name, not the display name: "atr3cmos61040kpa" gives true, since that entry ends in
// SimulatorOnly().
bool Group16SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
