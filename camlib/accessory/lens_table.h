// The lens controller's table of lenses it knows by identifier. The
// controller itself reads the identifier from the lens; hosts look its name up
// without a camera (DllLensName).
#pragma once

#include <cstdint>

namespace vantrel {

struct LensRow {
  uint16_t id;       // 0 ends the table
  const char* name;
};

// The built-in table, ended by a row whose identifier is 0.
const LensRow* LensTable();

// The name of the first row of `table` with that identifier; null when none.
const char* FindLensName(const LensRow* table, uint16_t id);

}  // namespace vantrel
