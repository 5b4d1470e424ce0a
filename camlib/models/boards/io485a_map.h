// The register of the I/O-line boards of the cooled 0x485A cameras that the
// other I/O-line boards do not have: the switch by which software triggers
// are accepted beside the line's (1), at 0xEC30 where those boards keep the
// shutter's high word. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::io485a {

constexpr uint16_t kMixedTrigger = 0xEC30;

}  // namespace vantrel::io485a
