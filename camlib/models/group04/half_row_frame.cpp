// The half-row frame's placement and reordering (half_row_frame.h). The
// reordering runs over a 557 MB frame, so a half row is one copy into the
// scratch row and one pass back that builds each four-byte word of a block
// from its four channels (3400 bytes apart in the scratch row) through the
// fixed group reversal of a block's 25 bytes; a right half's words go in
// from the end, byte-swapped. No branch per byte.
#include "models/group04/half_row_frame.h"

#include <algorithm>
#include <cstring>

namespace vantrel::halfrow {
namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a word's first byte is channel 0");

constexpr uint32_t kPasses = 4;
constexpr uint32_t kChannel = 3400;           // a channel's bytes in a half row
constexpr uint32_t kBlocks = 136, kRun = 25;  // blocks of 100 bytes: 25 of each channel
// A channel's runs start on a five-byte group, whose bytes come reversed.
constexpr uint32_t kGroup = 5;

template <bool kMirror>
void FromScratch(uint8_t* half, const uint8_t* scratch) {
  for (uint32_t b = 0; b < kBlocks; ++b) {
    // Block 17 (j + 2k) + n takes run 1700 j + 425 k + 25 n of each channel.
    const uint32_t jk = b / 17, n = b % 17;
    const uint8_t* run = scratch + 1700 * (jk % 2) + 425 * (jk / 2) + kRun * n;
    for (uint32_t g = 0; g < kRun / kGroup; ++g) {
      // A five-byte group of each channel, its bytes reversed.
      for (uint32_t q = 0; q < kGroup; ++q) {
        const uint8_t* at = run + kGroup * g + (kGroup - 1) - q;
        uint32_t word = uint32_t{at[0]} | uint32_t{at[kChannel]} << 8 | uint32_t{at[2 * kChannel]} << 16 |
                        uint32_t{at[3 * kChannel]} << 24;
        uint32_t to = 100 * b + 4 * (kGroup * g + q);
        if constexpr (kMirror) {
          word = __builtin_bswap32(word);
          to = kUnitBytes - 4 - to;
        }
        std::memcpy(half + to, &word, 4);
      }
    }
  }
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
  std::memcpy(scratch, half, kUnitBytes);
  if (mirror)
    FromScratch<true>(half, scratch);
  else
    FromScratch<false>(half, scratch);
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
