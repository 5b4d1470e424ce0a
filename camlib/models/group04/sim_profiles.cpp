// The lists of group 4's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/group04/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group04/atr3cmos00560kma.h"
#include "models/group04/atr3cmos04190kma.h"
#include "models/group04/atr3cmos04190kmb.h"
#include "models/group04/atr3cmos05240kma.h"
#include "models/group04/atr3cmos05240kmb.h"
#include "models/group04/atr3cmos05240kmc.h"
#include "models/group04/atr3cmos08290kmc.h"
#include "models/group04/atr3cmos16780kma.h"
#include "models/group04/atr3cmos16780kmb.h"
#include "models/group04/atr3cmos24500kpa.h"
#include "models/group04/atr3cmos25940kma.h"
#include "models/group04/atr3cmos47190kma.h"
#include "models/group04/atr3cmos557060kma.h"
#include "models/group04/atr3cmos61040kma.h"
#include "models/group04/atr3cmos81170kma.h"
#include "models/group04/atr3swir00080kma.h"
#include "models/group04/atr3swir00330kma.h"
#include "models/group04/atr3swir00330kmb.h"
#include "models/group04/atr3swir00330kmc.h"
#include "models/group04/atr3swir00330kmd.h"
#include "models/group04/atr3swir01310kma.h"
#include "models/group04/atr3swir03150kma.h"
#include "models/group04/mtr3cmos01840kma.h"
#include "models/group04/mtr3cmos05240kma.h"
#include "models/group04/mtr3cmos26210kma.h"
#include "models/group04/mtr3cmos61040_kma_kpa.h"
#include "models/group04/mtr3cmos61040kmb.h"
#include "models/group04/mtr3cmos61040kpb.h"
#include "models/group04/mtr3cmos83550kma.h"
#include "models/group04/mtr3swir03150kma.h"
#include "models/group04/ucmos02070kpa.h"

namespace vantrel {
namespace {

constexpr SimProfileRows kLists[] = {
    SimRowsOf(group04::mtr3cmos61040kmb::kSimProfiles),  SimRowsOf(group04::mtr3cmos61040kpb::kSimProfiles),
    SimRowsOf(group04::mtr3cmos83550kma::kSimProfiles),  SimRowsOf(group04::mtr3cmos61040::kSimProfiles),
    SimRowsOf(group04::atr3cmos04190kma::kSimProfiles),  SimRowsOf(group04::atr3cmos04190kmb::kSimProfiles),
    SimRowsOf(group04::atr3cmos24500kpa::kSimProfiles),  SimRowsOf(group04::atr3cmos08290kmc::kSimProfiles),
    SimRowsOf(group04::atr3cmos00560kma::kSimProfiles),  SimRowsOf(group04::mtr3cmos26210kma::kSimProfiles),
    SimRowsOf(group04::mtr3cmos01840kma::kSimProfiles),  SimRowsOf(group04::atr3cmos16780kma::kSimProfiles),
    SimRowsOf(group04::atr3cmos16780kmb::kSimProfiles),  SimRowsOf(group04::atr3swir00330kma::kSimProfiles),
    SimRowsOf(group04::atr3swir00080kma::kSimProfiles),  SimRowsOf(group04::atr3swir01310kma::kSimProfiles),
    SimRowsOf(group04::atr3swir00330kmb::kSimProfiles),  SimRowsOf(group04::atr3swir00330kmc::kSimProfiles),
    SimRowsOf(group04::atr3swir00330kmd::kSimProfiles),  SimRowsOf(group04::atr3cmos25940kma::kSimProfiles),
    SimRowsOf(group04::atr3cmos557060kma::kSimProfiles), SimRowsOf(group04::atr3cmos61040kma::kSimProfiles),
    SimRowsOf(group04::atr3cmos81170kma::kSimProfiles),  SimRowsOf(group04::atr3cmos47190kma::kSimProfiles),
    SimRowsOf(group04::atr3swir03150kma::kSimProfiles),  SimRowsOf(group04::mtr3swir03150kma::kSimProfiles),
    SimRowsOf(group04::ucmos02070kpa::kSimProfiles),     SimRowsOf(group04::atr3cmos05240kma::kSimProfiles),
    SimRowsOf(group04::mtr3cmos05240kma::kSimProfiles),  SimRowsOf(group04::atr3cmos05240kmb::kSimProfiles),
    SimRowsOf(group04::atr3cmos05240kmc::kSimProfiles),
};

}  // namespace

const SimProfileGroup kGroup04SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
