// Group 4's simulator profiles: those of its model headers, which the build
// lists (models/group04/model_sim_profiles.h, made in the build tree).
// Data only.
#include "models/group04/sim_profiles.h"

#include "models/group04/model_sim_profiles.h"

namespace vantrel {
namespace {

constexpr SimProfileRows kLists[] = {VANTREL_MODEL_SIM_PROFILES};

}  // namespace

const SimProfileGroup kGroup04SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
