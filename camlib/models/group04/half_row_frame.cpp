// The half-row frame's placement and reordering (half_row_frame.h). The
// reordering runs over a 557 MB frame, so each half row is one copy into the
// scratch row and one gather back through a table made once: the three
// steps of the order (group reversal, de-interleave, mirror) folded into
// the table, no branch per byte.
#include "models/group04/half_row_frame.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vantrel::halfrow {
namespace {

constexpr uint32_t kGroup = 5;
constexpr uint32_t kPasses = 4;

// For each byte of a half row in pixel order, the stream byte it comes from:
// [0] a left half, [1] a right half.
using Gather = std::array<std::array<uint16_t, kUnitBytes>, 2>;

Gather MakeGather() {
  Gather g{};
  // Stream byte p lands at s = its group's reversal; the de-interleave then
  // takes s = 3400 i + 1700 j + 425 k + 25 n + t to block 17 (j + 2k) + n of
  // 100 bytes, channel i at every fourth byte from i.
  for (uint32_t i = 0; i < 4; ++i)
    for (uint32_t j = 0; j < 2; ++j)
      for (uint32_t k = 0; k < 4; ++k)
        for (uint32_t n = 0; n < 17; ++n)
          for (uint32_t t = 0; t < 25; ++t) {
            const uint32_t s = 3400 * i + 1700 * j + 425 * k + 25 * n + t;
            const uint32_t p = s / kGroup * kGroup + (kGroup - 1) - s % kGroup;
            const uint32_t d = (17 * (j + 2 * k) + n) * 100 + i + 4 * t;
            g[0][d] = static_cast<uint16_t>(p);
            g[1][kUnitBytes - 1 - d] = static_cast<uint16_t>(p);
          }
  return g;
}

const Gather& Table() {
  static const Gather table = MakeGather();
  return table;
}

}  // namespace

void Place(uint8_t* frame, uint32_t rows, Assembly& a, const uint8_t* data, uint32_t n) {
  const uint64_t perPass = rows / 2, units = kPasses * perPass;
  const size_t image = size_t{rows} * kRowBytes;
  while (n > 0) {
    const uint64_t unit = a.placed / kUnitBytes;
    size_t at = 0;
    uint64_t room = 0;
    if (unit < units) {
      const auto within = static_cast<uint32_t>(a.placed % kUnitBytes);
      const uint64_t pass = unit / perPass, k = unit % perPass;
      const uint64_t row = pass % 2 ? rows - 1 - k : k;
      at = static_cast<size_t>(row * kRowBytes + (pass >= 2 ? kUnitBytes : 0) + within);
      room = kUnitBytes - within;
    } else {
      // The trailer after the last unit; a stream longer than the frame
      // writes nothing more.
      const uint64_t t = a.placed - units * kUnitBytes;
      at = image + static_cast<size_t>(std::min<uint64_t>(t, kTrailerBytes));
      room = t < kTrailerBytes ? kTrailerBytes - t : 0;
    }
    if (room == 0) {
      a.placed += n;
      return;
    }
    const auto take = static_cast<uint32_t>(std::min<uint64_t>(n, room));
    std::memcpy(frame + at, data, take);
    a.placed += take;
    data += take;
    n -= take;
  }
}

void ReorderHalfRow(uint8_t* half, uint8_t* scratch, bool mirror) {
  const std::array<uint16_t, kUnitBytes>& from = Table()[mirror ? 1 : 0];
  std::memcpy(scratch, half, kUnitBytes);
  for (uint32_t d = 0; d < kUnitBytes; ++d) half[d] = scratch[from[d]];
}

void ReorderFrame(uint8_t* frame, uint32_t rows, uint8_t* scratch) {
  for (uint32_t r = 0; r < rows; ++r) {
    uint8_t* row = frame + size_t{r} * kRowBytes;
    ReorderHalfRow(row, scratch, false);
    ReorderHalfRow(row + kUnitBytes, scratch, true);
  }
}

void KeepColumns(uint8_t* frame, uint32_t rows, uint32_t left, uint32_t right) {
  right = std::min(right, kRowBytes);
  if (left >= right || (left == 0 && right == kRowBytes)) return;
  const size_t width = right - left;
  for (uint32_t r = 0; r < rows; ++r) std::memmove(frame + r * width, frame + size_t{r} * kRowBytes + left, width);
}

}  // namespace vantrel::halfrow
