// Calendar records of UTC instants, as devices with a timed trigger take them.
#pragma once

#include <cstdint>

namespace vantrel {

// A UTC calendar instant down to the nanosecond.
struct DateTime {
  uint16_t year, month, day, hour, minute, second, millisecond, microsecond, nanosecond;
};

// The earliest instant a device's timed trigger can hold: its year counts
// from 2000. Nanoseconds since 1970-01-01T00:00:00Z.
constexpr uint64_t kDeviceEpochNs = 946684800ull * 1000000000ull;

// Breaks `ns` (nanoseconds since 1970-01-01T00:00:00Z) into its UTC calendar
// record. False, with `out` untouched, for instants before kDeviceEpochNs.
bool UtcToDateTime(uint64_t ns, DateTime* out);

}  // namespace vantrel
