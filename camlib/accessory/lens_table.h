// The lens controller's table of lenses it knows by identifier: the name,
// the working-distance range and, per focal length, the polynomial that
// turns a working distance into a focus motor position. The controller reads
// the identifier from the lens; hosts look its name up without a camera
// (DllLensName).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

// Coefficients of x^6 down to x^0 for one focal length.
struct LensFocusEntry {
  uint16_t focal;
  double coefficient[7];
};

struct LensRow {
  uint16_t id;  // 0 ends the table
  uint16_t nearDistance, farDistance;
  const char* name;
  const LensFocusEntry* focus;  // in rising focal length; null when none
  size_t focusCount;
};

// The built-in table, ended by a row whose identifier is 0.
const LensRow* LensTable();

// The first row of `table` with that identifier; null when none.
const LensRow* FindLens(const LensRow* table, uint16_t id);
// Its name; null when the table has no such lens.
const char* FindLensName(const LensRow* table, uint16_t id);

// The focus entry for a focal length: the first whose focal length is not
// below it; null when every entry lies below or the lens has none.
const LensFocusEntry* FocusEntryFor(const LensRow& row, uint16_t focal);
// The motor position of a working distance, truncated toward zero.
int32_t FocusPosition(const LensFocusEntry& entry, double distance);

}  // namespace vantrel
