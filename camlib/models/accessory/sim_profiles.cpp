// The lists of the accessories's profiles: each model's own, and those of the models
// whose entries the group's catalogue rows hold themselves. Data only.
#include "models/accessory/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"

namespace vantrel {
namespace accessory {
namespace {

// clang-format off
constexpr SimProfile kCatalogueSimProfiles[] = {
    // The accessories: the LED light source's chip 0x326A in FPGA register 0xFFFF and its version word
    // in 0xFEFF; the updater's chip 0x331B in board register 0xFF00 and its version in 0xFE00.
    SimProfile(0x14D4).Chip(simchip::kFpga, 0xFFFF, 0x326A).VersionWord(0xFEFF, 0x0107),
    SimProfile(0x158E).Chip(simchip::kBoard, 0xFF00, 0x331B).Versions(0x21, 0x0108),
};
// clang-format on

}  // namespace
}  // namespace accessory
namespace {

constexpr SimProfileRows kLists[] = {
    SimRowsOf(accessory::kCatalogueSimProfiles),
};

}  // namespace

const SimProfileGroup kAccessorySimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
