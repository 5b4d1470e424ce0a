// The white balance and colour matrix of the 1280 x 960 colour CMOS sensor on
// USB 2.0, which several product lines read alike. Description data only.
#pragma once

#include "models/core/catalogue_model.h"

namespace vantrel::colour1280x960 {

inline constexpr modelrows::ColourData kColour = {
    {394, 256, 317}, {1.552267, -0.517315, -0.034953, -0.304876, 1.656014, -0.351138, 0.08591, -0.994807, 1.908897}};

}  // namespace vantrel::colour1280x960
