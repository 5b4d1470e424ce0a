// The lists of group 5's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group05/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group05/atr3cmos01760_kma_kpa.h"
#include "models/group05/atr3cmos07040kmb.h"
#include "models/group05/atr3cmos07040kpa.h"
#include "models/group05/atr3cmos09050kma.h"
#include "models/group05/atr3cmos09050kma_r2.h"
#include "models/group05/atr3cmos09050kpa.h"
#include "models/group05/atr3cmos09050kpa_r2.h"
#include "models/group05/atr3cmos10290kpa.h"
#include "models/group05/atr3cmos10290kpa_r2.h"
#include "models/group05/atr3cmos16120kpa.h"
#include "models/group05/atr3cmos16270kma.h"
#include "models/group05/atr3cmos16270kpa.h"
#include "models/group05/atr3cmos19850kma.h"
#include "models/group05/atr3cmos19850kma_r2.h"
#include "models/group05/atr3cmos19850kpa.h"
#include "models/group05/atr3cmos19850kpa_r2.h"
#include "models/group05/atr3cmos20890kpa.h"
#include "models/group05/atr3cmos25940kmb.h"
#include "models/group05/atr3cmos25940kpb.h"
#include "models/group05/atr3cmos45920kma.h"

namespace vantrel {
namespace {

constexpr SimProfileRows kLists[] = {
    SimRowsOf(group05::atr3cmos01760::kSimProfiles),       SimRowsOf(group05::atr3cmos07040kmb::kSimProfiles),
    SimRowsOf(group05::atr3cmos07040kpa::kSimProfiles),    SimRowsOf(group05::atr3cmos16270kma::kSimProfiles),
    SimRowsOf(group05::atr3cmos16270kpa::kSimProfiles),    SimRowsOf(group05::atr3cmos19850kma::kSimProfiles),
    SimRowsOf(group05::atr3cmos19850kpa::kSimProfiles),    SimRowsOf(group05::atr3cmos20890kpa::kSimProfiles),
    SimRowsOf(group05::atr3cmos45920kma::kSimProfiles),    SimRowsOf(group05::atr3cmos10290kpa::kSimProfiles),
    SimRowsOf(group05::atr3cmos10290kpa_r2::kSimProfiles), SimRowsOf(group05::atr3cmos19850kma_r2::kSimProfiles),
    SimRowsOf(group05::atr3cmos19850kpa_r2::kSimProfiles), SimRowsOf(group05::atr3cmos16120kpa::kSimProfiles),
    SimRowsOf(group05::atr3cmos09050kma::kSimProfiles),    SimRowsOf(group05::atr3cmos09050kma_r2::kSimProfiles),
    SimRowsOf(group05::atr3cmos09050kpa::kSimProfiles),    SimRowsOf(group05::atr3cmos09050kpa_r2::kSimProfiles),
    SimRowsOf(group05::atr3cmos25940kmb::kSimProfiles),    SimRowsOf(group05::atr3cmos25940kpb::kSimProfiles),
};

}  // namespace

const SimProfileGroup kGroup05SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
