// The registers of the cooled 2992 x 3000 Sony sensor of 3.76 um pixels
// behind the chip-0x1291 boards' bridge, as page << 8 | byte, that its
// cameras write by name: the standby, the drive (0x10, 0x11 through a long
// exposure), the sync of the gate's release, the shutter (15 bits, low byte
// first), the gain code (12 bits) and the conversion gain. Description data
// only.
#pragma once

#include <cstdint>

namespace vantrel::sensor2992::sensor {
constexpr uint16_t kStandby = 0x0000;
constexpr uint16_t kDrive = 0x0002;
constexpr uint16_t kShutter = 0x0016;
constexpr uint16_t kConversionGain = 0x002D;
constexpr uint16_t kGain = 0x0030;
constexpr uint16_t kSync = 0x019E;
}  // namespace vantrel::sensor2992::sensor
