// The names a model entry of group 13 is written with
// (models/core/entry_names.h), the colour data that the bridge-chip
// cameras of the 1.55 um sensors and those of the 2688 x 1520 sensor share,
// and the factory of the rows whose camera object is not built yet.
// Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "usb/discovery.h"

namespace vantrel::group13 {

using namespace entrynames;

inline constexpr ColourData kBridgeColour = {
    {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451}};
inline constexpr ColourData kColour2688 = {
    {447, 256, 447}, {1.536909, -0.396421, -0.140488, -0.329873, 1.643539, -0.313666, 0.112907, -0.675251, 1.562344}};

}  // namespace vantrel::group13
