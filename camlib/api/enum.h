// Camera enumeration: one fresh list per call, USB cameras first, with
// display names made unique.
#pragma once

#include <cstdint>
#include <vector>

#include "nerilux.h"

namespace vantrel {

// Every attached device, in transport order.
std::vector<NxCamDevice> EnumAllDevices();
// Removes accessory devices (filter wheels and the like).
void RemoveNonCameras(std::vector<NxCamDevice>& list);
// Appends " #n" (n = rank among equal names + 1) to every name that occurs
// more than once; the first of them included.
void MakeNamesUnique(std::vector<NxCamDevice>& list);
// Copies at most `max` records to `out` (when not null); returns the count.
uint32_t HandOut(const std::vector<NxCamDevice>& list, NxCamDevice* out);

}  // namespace vantrel
