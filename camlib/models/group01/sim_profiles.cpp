// Group 1's simulator profiles: those of its model headers, which the build
// lists (models/group01/model_sim_profiles.h, made in the build tree).
// Data only.
#include "models/group01/sim_profiles.h"

#include "models/group01/model_sim_profiles.h"

namespace vantrel {
namespace {

constexpr SimProfileRows kLists[] = {VANTREL_MODEL_SIM_PROFILES};

}  // namespace

const SimProfileGroup kGroup01SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
