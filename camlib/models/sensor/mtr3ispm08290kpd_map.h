// The register of MTR3ISPM08290KPD's colour 3840 x 2160 sensor of 2.9 um
// pixels (16-bit addresses, 8-bit data, through the board's I2C master) that
// its description names beyond MTR3ISPM08290KPA's: the conversion gain.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::mtr3ispm08290kpdsensor {
constexpr uint16_t kConversionGain = 0x3034;
}  // namespace vantrel::mtr3ispm08290kpdsensor
