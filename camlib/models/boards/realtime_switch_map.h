// The registers of the Sony boards whose frame memory is switched to real
// time through 0xB600 (1: frames handed on as they come, 0: through the
// memory) where the I/O-line boards count their slots, with the word the
// line length's change is completed by and the board processor's set-up
// code where those boards keep their memory's size: the boards of the
// 2800 x 2800, 5600 x 5600 and 8256 x 5616 sensors and E3CMOS08290KPA's.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::realtimeswitch {

constexpr uint16_t kRealtime = 0xB600;
constexpr uint16_t kLineDone = 0x1E00;
constexpr uint16_t kSetUpCode = 0xBE00;

}  // namespace vantrel::realtimeswitch
