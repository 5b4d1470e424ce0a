// Catalogue rows of model group 8, in registration order, built at compile
// time from one Model per camera, each followed by its USB 2.0 twin.
#include "models/group08/catalogue_rows.h"

#include "models/group08/model_names.h"
#include "models/group08/mtr3cmos09020kpa.h"
#include "models/group08/mtr3cmos12290kpa.h"
#include "models/group08/mtr3cmos12310kpa.h"
#include "models/group08/mtr3cmos12500kpb.h"
#include "models/group08/mtr3cmos15620kpa.h"
#include "models/group08/mtr3cmos20210kpc.h"
#include "models/group08/mtr3cmos20880kpa.h"
#include "models/group08/mtr3cmos24290kpa.h"
#include "models/group08/mtr3cmos31360kpa.h"
#include "models/group08/mtr3cmos31360kpa_r2.h"
#include "models/group08/mtr3cmos46370kpa.h"
#include "models/group08/mtr3cmos46370kpa_r2.h"
#include "models/group08/mtr3cmos46370kpb.h"
#include "models/group08/mtr3ispm12000kpa.h"
#include "models/group08/mtr3ispm12290kpa.h"
#include "models/group08/mtr3ispm18150kpa.h"
#include "models/group08/mtr3ispm19850kpa.h"
#include "models/group08/mtr3ispm19850kpb.h"
#include "models/group08/mtr3ispm20220kpa.h"

namespace vantrel {
namespace {

using namespace group08;

// clang-format off
constexpr Model kModels[] = {
    mtr3cmos15620kpa::kEntry,
    mtr3cmos12310kpa::kEntry,
    mtr3cmos12500kpb::kEntry,
    mtr3ispm12290kpa::kEntry,
    mtr3ispm12000kpa::kEntry,
    mtr3cmos12290kpa::kEntry,
    mtr3cmos09020kpa::kEntry,
    mtr3ispm18150kpa::kEntry,
    mtr3ispm20220kpa::kEntry,
    mtr3cmos24290kpa::kEntry,
    mtr3cmos20210kpc::kEntry,
    mtr3cmos20880kpa::kEntry,
    mtr3cmos31360kpa::kEntry,
    mtr3cmos31360kpar2::kEntry,
    mtr3ispm19850kpa::kEntry,
    mtr3ispm19850kpb::kEntry, mtr3ispm19850kpb::kEntryRgb,
    mtr3cmos46370kpa::kEntry,
    mtr3cmos46370kpar2::kEntry,
    mtr3cmos46370kpb::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup08RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup08RowCount> kGroup08Rows = modelrows::BuildRows<kGroup08RowCount>(kModels);

bool Group08SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
