// The restart of a Sony sensor description's start-up that a change of its
// sample width (or a still switch) takes on boards whose sensor readout
// follows the width: the whole start-up inside the legacy start's steps 0
// and 3, the gain and exposure again, the FIFO reset; step 3's result is
// the restart's. Description data only.
#pragma once

#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

inline constexpr SonyStepRow kRestartInLegacySteps[] = {
    DoStep(SonyStep::kLegacyStep, StepEnd::kGoesOn, 0),
    DoStep(SonyStep::kStartUp),
    DoStep(SonyStep::kExpoGain),
    DoStep(SonyStep::kExposureAgain),
    DoStep(SonyStep::kFifoReset),
    DoStep(SonyStep::kLegacyStep, StepEnd::kResult, 3),
};

}  // namespace vantrel
