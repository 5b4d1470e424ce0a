// The register of the trained boards of chip 0x1200 that starts the rows
// read, at 0x8000 where the other I/O-line boards keep their line length.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::trained1200 {

constexpr uint16_t kRowStart = 0x8000;

}  // namespace vantrel::trained1200
