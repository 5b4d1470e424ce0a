// Catalogue rows of model group 15, in registration order, built at compile
// time from one Model per row (a USB 3.0 row's twin right after it).
#include "models/group15/catalogue_rows.h"

#include "models/group15/atr3cmos08290kpc.h"
#include "models/group15/atr3cmos08290kpd.h"
#include "models/group15/atr3cmos16270kmc.h"
#include "models/group15/atr3cmos46370kmd.h"
#include "models/group15/atr3cmos46370kme.h"
#include "models/group15/itcmos00390kmc.h"
#include "models/group15/itcmos00500kmd.h"
#include "models/group15/itcmos02070kpb.h"
#include "models/group15/itcmos02300kpd.h"
#include "models/group15/itcmos02300kpe.h"
#include "models/group15/itcmos02300kpf.h"
#include "models/group15/itcmos03100kpa.h"
#include "models/group15/itcmos04090kpb.h"
#include "models/group15/itcmos04190kmb.h"
#include "models/group15/itcmos04190kmc.h"
#include "models/group15/itcmos04190kmd.h"
#include "models/group15/itcmos05010kpc.h"
#include "models/group15/itcmos08290kpc.h"
#include "models/group15/itcmos20210kma.h"
#include "models/group15/itcmos20210kmb.h"
#include "models/group15/itcmos20210kpa.h"
#include "models/group15/itcmos20210kpb.h"
#include "models/group15/itcmos25940kma.h"
#include "models/group15/model_names.h"

namespace vantrel {
namespace {

using namespace group15;

// clang-format off
constexpr Model kModels[] = {
    itcmos02300kpd::kEntry,
    itcmos02300kpd::kEntryIsp,
    itcmos02300kpd::kEntryUsb2,
    itcmos02300kpd::kEntryIspUsb2,
    itcmos02300kpe::kEntry,
    itcmos03100kpa::kEntry,
    atr3cmos08290kpc::kEntry,
    atr3cmos08290kpd::kEntry,
    atr3cmos16270kmc::kEntry,
    atr3cmos46370kmd::kEntry,
    atr3cmos46370kme::kEntry,
    itcmos20210kma::kEntry,
    itcmos20210kmb::kEntry,
    itcmos20210kpa::kEntry,
    itcmos20210kpb::kEntry,
    itcmos02070kpb::kEntry,
    itcmos02300kpf::kEntry,
    itcmos00390kmc::kEntry,
    itcmos04090kpb::kEntry,
    itcmos04190kmb::kEntry,
    itcmos04190kmc::kEntry,
    itcmos04190kmd::kEntry,
    itcmos05010kpc::kEntry,
    itcmos00500kmd::kEntry,
    itcmos08290kpc::kEntry,
    itcmos25940kma::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup15RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup15RowCount> kGroup15Rows = modelrows::BuildRows<kGroup15RowCount>(kModels);

bool Group15SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
