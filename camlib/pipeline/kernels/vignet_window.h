// The window of the vignetting gain table that holds the gains of a group
// of consecutive pixels of a row. Along a row a pixel's distance code is
// the truncated distance to the centre, which moves by at most one from a
// neighbour's and peaks at one end of the group; so the group's codes lie
// in the window of table entries that ends at the larger end code. One
// load of that window and a permute fetch each lane the entry a look-up
// would. A group whose codes leave the window (a window that would start
// before the table, or a table of other codes) takes one look-up a pixel.
#pragma once

#include <cstdint>

namespace vantrel::pl::vec {

// The window's first entry, or -1 when the group cannot take one.
template <typename Dist, unsigned N>
inline int64_t WindowStart(const Dist* d) {
  const int64_t first = d[0], last = d[N - 1];
  const int64_t start = (first > last ? first : last) - int64_t(N - 1);
  return start >= 0 ? start : -1;
}

}  // namespace vantrel::pl::vec
