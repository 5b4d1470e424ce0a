// The board of chip 0x230B that carries the colour 1280 x 960 sensor of the
// third revision of U3CMOS01230KPA behind its bridge, without I/O lines: the
// chip identifier it answers in 0xFF00 at the open. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board230b {
constexpr uint16_t kChipId = 0x230B;
}  // namespace vantrel::board230b
