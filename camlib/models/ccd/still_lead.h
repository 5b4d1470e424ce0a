// The time the CCD boards that expose a still on their own need before a
// still is read: longer at the slowest readout. Their sensor names it
// (Sensor::StillLeadMs); the camera waits it on the still's stop event and
// gives up the still when the event comes first.
#pragma once

#include <cstdint>

namespace vantrel {

constexpr uint32_t StillLeadFor(uint16_t speedLevel) { return speedLevel == 0 ? 450 : 250; }

}  // namespace vantrel
