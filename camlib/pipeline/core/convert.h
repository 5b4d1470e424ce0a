// Guarded double-to-integer conversions: every table builder stores through
// these, so NaN and infinities give a defined value instead of undefined
// behaviour.
#pragma once

#include <cstdint>

namespace vantrel::pl {

// max when v > max, 0 when v < 0 or NaN, else v truncated toward zero.
constexpr uint32_t ClampTrunc(double v, uint32_t max) {
  if (v > max) return max;
  if (!(v >= 0)) return 0;
  return static_cast<uint32_t>(v);
}

// v truncated toward zero, NaN as 0, saturated at the int32 range.
constexpr int32_t TruncInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace vantrel::pl
