// The register of SCMOS04090KPA's colour 2688 x 1520 Sony sensor that its
// description names: the one HDR K and B reach in the sensor (the board takes
// them too). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::scmos04090kpasensor {
constexpr uint16_t kHdrRegister = 0x304C;
}  // namespace vantrel::scmos04090kpasensor
