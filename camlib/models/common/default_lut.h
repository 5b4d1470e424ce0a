// The default tone table some models of the older CMOS and C2630 boards
// start with: 256 bytes for 8-bit output, set by the model's constructor.
// It goes in exactly as a host's put_Linear with an 8-bit table and no
// 16-bit one would put it, so that the host's own table later replaces it
// through the same fields.
#pragma once

#include <cstdint>

#include "device/pl_base.h"

namespace vantrel {

// Keeps `table` (256 bytes, static) as the 8-bit linear table and clears the
// 16-bit one; an 8-bit pipeline that exists already takes the table at once
// and counts the change, so its next frame uses it.
void InstallDefaultLut(PlBase& pl, const uint8_t* table);

}  // namespace vantrel
