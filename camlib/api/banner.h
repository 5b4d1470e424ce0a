// The start-up banner: which library, which program, on what machine.
#pragma once

#include "host/sysinfo.h"

namespace vantrel {

// Writes the banner lines whatever the flag word says.
void WriteBanner(const host::SystemFacts& facts, const char* version);

}  // namespace vantrel
