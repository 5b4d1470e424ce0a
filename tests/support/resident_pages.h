// How much of a buffer holds memory: for the buffers that are meant to cost
// nothing until a frame is written into them.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::test {

// Pages of [p, p + bytes) that hold memory now; SIZE_MAX when the range is
// not mapped.
inline size_t ResidentPages(const void* p, size_t bytes) {
  const size_t page = size_t(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> in((bytes + page - 1) / page);
  if (mincore(const_cast<void*>(p), bytes, in.data()) != 0) return SIZE_MAX;
  return size_t(std::count_if(in.begin(), in.end(), [](unsigned char c) { return (c & 1) != 0; }));
}

}  // namespace vantrel::test
