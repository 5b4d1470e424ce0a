// What the correction files read and write of a table: little-endian
// samples, the values a table may hold, and the table of each kind.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

template <typename S>
S LoadLe(const uint8_t* b) {
  std::make_unsigned_t<S> v = 0;
  for (size_t k = 0; k < sizeof(S); ++k) v = std::make_unsigned_t<S>(v | std::make_unsigned_t<S>(b[k]) << (8 * k));
  S out;
  std::memcpy(&out, &v, sizeof out);
  return out;
}

template <typename S>
void StoreLe(S value, uint8_t* b) {
  std::make_unsigned_t<S> v;
  std::memcpy(&v, &value, sizeof v);
  for (size_t k = 0; k < sizeof(S); ++k) b[k] = uint8_t(v >> (8 * k));
}

// The values a table may hold: the stages rely on them (a gain keeps the
// product of a sample within 32 bits; a dark value or an offset is at most
// a full sample).
struct ValueRange {
  int64_t low, high;
  template <typename S>
  bool Holds(S v) const {
    return int64_t(v) >= low && int64_t(v) <= high;
  }
};

// Calls f(table, range) with the table of `kind`.
template <typename T, typename F>
HRESULT WithTable(Pipeline<T>* p, CorrectionKind kind, F f) {
  const int64_t top = (int64_t{1} << p->bitDepth) - 1;
  CorrectionStore<T>& c = p->corrections->store;
  switch (kind) {
    case CorrectionKind::kFfc:
      return f(c.ffc, ValueRange{0, int64_t{0xFFFFFFFFu >> p->bitDepth}});
    case CorrectionKind::kDfc:
      return f(c.dfc, ValueRange{0, top});
    default:
      return f(c.fpnc, ValueRange{-top, top});
  }
}

}  // namespace vantrel::pl
