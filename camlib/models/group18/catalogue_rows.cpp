// Catalogue rows of model group 18, in registration order, built at compile
// time from the entries of its cameras. The models whose camera object is
// not built yet name the one factory that refuses the open.
#include "models/group18/catalogue_rows.h"

#include "models/group18/atr3ccd01430kpa.h"
#include "models/group18/atr3ccd09190kpa.h"
#include "models/group18/atr3ccd12050kma.h"
#include "models/group18/atr3ccd12050kpa.h"
#include "models/group18/atr3cmos01760kmd.h"
#include "models/group18/atr3cmos01760kmdr4.h"
#include "models/group18/atr3cmos01760kpe.h"
#include "models/group18/atr3cmos07040kme.h"
#include "models/group18/atr3cmos07040kmer4.h"
#include "models/group18/atr3cmos07040kpe.h"
#include "models/group18/atr3cmos10290kpb.h"
#include "models/group18/atr3cmos11590kpb.h"
#include "models/group18/atr3cmos16270kmb.h"
#include "models/group18/atr3cmos16270kmbr3.h"
#include "models/group18/atr3cmos16270kpb.h"
#include "models/group18/atr3cmos16270kpbr2.h"
#include "models/group18/atr3cmos16270kpbr3.h"
#include "models/group18/atr3cmos19850kmd.h"
#include "models/group18/atr3cmos19850kmdr4.h"
#include "models/group18/atr3cmos19850kpd.h"
#include "models/group18/atr3cmos19850kpdr4.h"
#include "models/group18/atr3cmos20890kpb.h"
#include "models/group18/atr3cmos20890kpbr4.h"
#include "models/group18/atr3cmos46370kmc.h"
#include "models/group18/mtr3cmos02300kpb.h"
#include "models/group18/mtr3cmos16270kpa.h"
#include "models/group18/ucmos01200kpb.h"

namespace vantrel {
namespace {

using namespace group18;

// clang-format off
constexpr Model kModels[] = {
    ucmos01200kpb::kEntry,
    mtr3cmos02300kpb::kEntry,
    mtr3cmos16270kpa::kEntry,
    atr3ccd01430kpa::kEntry,
    atr3ccd09190kpa::kEntry,
    atr3ccd12050kma::kEntry,
    atr3ccd12050kpa::kEntry,
    atr3cmos01760kmd::kEntry,
    atr3cmos01760kmd::kEntrySecond,
    atr3cmos01760kmd::kEntryUsb2,
    atr3cmos01760kmd::kEntrySecondUsb2,
    atr3cmos01760kmdr4::kEntry,
    atr3cmos01760kpe::kEntry,
    atr3cmos07040kme::kEntry,
    atr3cmos07040kmer4::kEntry,
    atr3cmos07040kpe::kEntry,
    atr3cmos10290kpb::kEntry,
    atr3cmos11590kpb::kEntry,
    atr3cmos16270kmb::kEntry,
    atr3cmos16270kmbr3::kEntry,
    atr3cmos16270kpb::kEntry,
    atr3cmos16270kpbr2::kEntry,
    atr3cmos16270kpbr3::kEntry,
    atr3cmos19850kmd::kEntry,
    atr3cmos19850kmdr4::kEntry,
    atr3cmos19850kpd::kEntry,
    atr3cmos19850kpdr4::kEntry,
    atr3cmos20890kpb::kEntry,
    atr3cmos20890kpbr4::kEntry,
    atr3cmos46370kmc::kEntry,
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup18RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup18RowCount> kGroup18Rows = modelrows::BuildRows<kGroup18RowCount>(kModels);

bool Group18SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
