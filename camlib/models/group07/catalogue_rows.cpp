// Catalogue rows of model group 7, in registration order, built at compile
// time from one Model per camera, each followed by its USB 2.0 twin.
#include "models/group07/catalogue_rows.h"

#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos05010kpa.h"
#include "models/group07/mtr3cmos06290kma.h"
#include "models/group07/mtr3cmos06290kpa.h"
#include "models/group07/mtr3cmos06290kpar2.h"
#include "models/group07/mtr3cmos06290kpb.h"
#include "models/group07/mtr3cmos07840kpa.h"
#include "models/group07/mtr3cmos10290kpa.h"
#include "models/group07/mtr3cmos12000kpa.h"
#include "models/group07/mtr3cmos12290kma.h"
#include "models/group07/mtr3cmos12290kmb.h"
#include "models/group07/mtr3cmos19850kma.h"
#include "models/group07/mtr3cmos19850kpa.h"
#include "models/group07/mtr3cmos20210kmb.h"
#include "models/group07/mtr3cmos20220kpa.h"
#include "models/group07/mtr3cmos46370kma.h"
#include "models/group07/mtr3cmos46370kma_r2.h"
#include "models/group07/mtr3ispm01560kpa.h"
#include "models/group07/mtr3ispm02070kpa.h"
#include "models/group07/mtr3ispm02070kpb.h"
#include "models/group07/mtr3ispm03150kpa.h"
#include "models/group07/mtr3ispm03150kpb.h"
#include "models/group07/mtr3ispm05010kpa.h"
#include "models/group07/mtr3ispm06290kpa.h"
#include "models/group07/mtr3ispm08290kpa.h"
#include "models/group07/mtr3ispm08290kpb.h"
#include "models/group07/mtr3ispm08290kpc.h"
#include "models/group07/mtr3ispm08290kpd.h"
#include "models/group07/mtr3ispm08290kpe.h"
#include "models/group07/mtr3ispm08290kpe_r2.h"
#include "models/group07/mtr3ispm08850kpa.h"

namespace vantrel {
namespace {

using namespace group07;

// clang-format off
constexpr Model kModels[] = {
    mtr3cmos12290kma::kEntry,
    mtr3cmos12290kmb::kEntry,
    mtr3cmos20220kpa::kEntry,
    mtr3ispm01560kpa::kEntry,
    mtr3ispm02070kpb::kEntry,
    mtr3ispm03150kpa::kEntry,
    mtr3ispm03150kpb::kEntry,
    mtr3ispm05010kpa::kEntry,
    mtr3ispm05010kpa::kEntryR2,
    mtr3ispm02070kpa::kEntry,
    mtr3ispm08290kpa::kEntry,
    mtr3cmos46370kma::kEntry,
    mtr3cmos07840kpa::kEntry,
    mtr3cmos19850kma::kEntry,
    mtr3cmos06290kma::kEntry,
    mtr3cmos12000kpa::kEntry,
    mtr3cmos46370kmar2::kEntry,
    mtr3cmos19850kpa::kEntry,
    mtr3cmos20210kmb::kEntry,
    mtr3cmos05010kpa::kEntry,
    mtr3cmos06290kpb::kEntry,
    mtr3cmos06290kpa::kEntry,
    mtr3cmos06290kpar2::kEntry,
    mtr3cmos06290kpar2::kEntryRgb,
    mtr3ispm06290kpa::kEntry,
    mtr3ispm08290kpb::kEntry,
    mtr3ispm08290kpc::kEntry,
    mtr3ispm08290kpd::kEntry,
    mtr3ispm08290kpe::kEntry,
    mtr3ispm08290kper2::kEntry,
    mtr3ispm08850kpa::kEntry,
    mtr3cmos10290kpa::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup07RowCount, "the group's rows");

}  // namespace

// Rows outnumber models: mtr3cmos06290kma has one USB id and so no twin, while
// mtr3cmos06290kpar2's two entries, with two ids each, make four rows. A model added to kModels
// therefore needs kGroup07RowCount raised by its rows, one or two, or the assertion above stops
// the build. The places in the models' kCatalogue keep step with the order of kModels:
// mtr3cmos06290kma, the 15th entry, has 150, and mtr3cmos06290kpar2's, the 23rd and 24th, have 230
// and 240.
constexpr std::array<ModelSlot, kGroup07RowCount> kGroup07Rows = modelrows::BuildRows<kGroup07RowCount>(kModels);

// Asks the models rather than the built rows, and by internal name, because published names
// repeat: mtr3cmos06290kpa and mtr3cmos06290kpar2 are both published as MTR3CMOS06290KPA. Internal
// names can repeat too: kEntry and kEntryRgb of mtr3cmos06290kpar2 share theirs, so one answer
// serves both, and both carry SimulatorOnly(). Entries under one internal name must keep that
// setting alike, since the name cannot tell them apart.
bool Group07SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
