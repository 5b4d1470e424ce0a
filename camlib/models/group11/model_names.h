// The names a model entry of group 11 is written with
// (models/core/entry_names.h), the colour data the bridge-chip cameras of
// the 1.55 um sensors share, and the factory of the rows whose camera object
// is not built yet. Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "usb/discovery.h"

namespace vantrel::group11 {

using namespace entrynames;

inline constexpr ColourData kBridgeColour = {
    {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451}};

}  // namespace vantrel::group11
