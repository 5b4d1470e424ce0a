// The half-row frame of the 27200-column sensor: where each unit of the
// stream lands in the frame whatever the blocks' sizes, the trailer at the
// frame's end, nothing written beyond the frame; and the reordering of a
// half row against a plain transcription of its three steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "models/group04/half_row_frame.h"

namespace vantrel::test {
namespace half_row_frame_test {

using namespace halfrow;

// The order as written: S[5g + q] = H[5g + 4 - q]; then H[(17 (j + 2k) + n)
// x 100 + i + 4t] = S[3400 i + 1700 j + 425 k + 25 n + t]; then, mirrored,
// H[v] = S'[13599 - v].
void PlainReorder(uint8_t* h, bool mirror) {
  std::vector<uint8_t> s(kUnitBytes);
  for (uint32_t g = 0; g < 2720; ++g)
    for (uint32_t q = 0; q < 5; ++q) s[5 * g + q] = h[5 * g + 4 - q];
  for (uint32_t i = 0; i < 4; ++i)
    for (uint32_t j = 0; j < 2; ++j)
      for (uint32_t k = 0; k < 4; ++k)
        for (uint32_t n = 0; n < 17; ++n)
          for (uint32_t t = 0; t < 25; ++t)
            h[(17 * (j + 2 * k) + n) * 100 + i + 4 * t] = s[3400 * i + 1700 * j + 425 * k + 25 * n + t];
  if (!mirror) return;
  std::copy(h, h + kUnitBytes, s.begin());
  for (uint32_t v = 0; v < kUnitBytes; ++v) h[v] = s[kUnitBytes - 1 - v];
}

TEST(HalfRowFrame, ReordersAHalfRow) {
  std::vector<uint8_t> half(kUnitBytes), scratch(kUnitBytes);
  // The bytes 0, 1, 2, ... (mod 256): byte 0 takes S[0] = 4, byte 4 S[1] =
  // 3, byte 1 S[3400] = H[3404] = 76, byte 100 (block 1) S[25] = H[29];
  // mirrored, the last byte takes 4.
  const struct {
    bool mirror;
    uint32_t at;
    uint8_t value;
  } rows[] = {{false, 0, 4},
              {false, 4, 3},
              {false, 8, 2},
              {false, 1, 76},
              {false, 100, 29},
              {true, kUnitBytes - 1, 4},
              {true, kUnitBytes - 5, 3},
              {true, kUnitBytes - 2, 76}};
  for (const auto& r : rows) {
    for (uint32_t b = 0; b < kUnitBytes; ++b) half[b] = static_cast<uint8_t>(b);
    ReorderHalfRow(half.data(), scratch.data(), r.mirror);
    EXPECT_EQ(r.value, half[r.at]) << "byte " << r.at << (r.mirror ? " mirrored" : "");
  }
  // Every byte as the plain steps put it, both halves.
  std::mt19937 random(7);
  for (const bool mirror : {false, true}) {
    for (uint8_t& b : half) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> plain(half);
    ReorderHalfRow(half.data(), scratch.data(), mirror);
    PlainReorder(plain.data(), mirror);
    EXPECT_EQ(plain, half) << (mirror ? "right half" : "left half");
  }
}

// A stream of `rows` rows whose unit u holds u + 1 in every byte, followed
// by a 68-byte trailer of 0xEE.
std::vector<uint8_t> Stream(uint32_t rows) {
  std::vector<uint8_t> s(size_t{rows} * 2 * kUnitBytes);
  for (size_t u = 0; u < size_t{rows} * 2; ++u)
    std::fill_n(s.begin() + static_cast<std::ptrdiff_t>(u * kUnitBytes), kUnitBytes, static_cast<uint8_t>(u + 1));
  s.insert(s.end(), kTrailerBytes, 0xEE);
  return s;
}

TEST(HalfRowFrame, PlacesUnitsInFourPassesWhateverTheBlocks) {
  // Eight rows: left halves of rows 0-3 (units 0-3), 7 down to 4 (4-7),
  // right halves of rows 0-3 (8-11), 7 down to 4 (12-15).
  constexpr uint32_t kRows = 8;
  const uint8_t left[kRows] = {1, 2, 3, 4, 8, 7, 6, 5}, right[kRows] = {9, 10, 11, 12, 16, 15, 14, 13};
  const std::vector<uint8_t> stream = Stream(kRows);
  // Blocks that end on a unit's boundary, inside units, a row at a time,
  // and one that holds the trailer's start with the last unit.
  for (const uint32_t block : {kUnitBytes, 5000u, kRowBytes, 4099u, kUnitBytes + 30}) {
    SCOPED_TRACE(block);
    std::vector<uint8_t> frame(FrameBytes(kRows), 0);
    Assembly a;
    for (size_t at = 0; at < stream.size(); at += block)
      Place(frame.data(), kRows, a, stream.data() + at,
            static_cast<uint32_t>(std::min<size_t>(block, stream.size() - at)));
    for (uint32_t r = 0; r < kRows; ++r) {
      const uint8_t* row = frame.data() + size_t{r} * kRowBytes;
      EXPECT_TRUE(std::all_of(row, row + kUnitBytes, [&](uint8_t b) { return b == left[r]; })) << "row " << r;
      EXPECT_TRUE(std::all_of(row + kUnitBytes, row + kRowBytes, [&](uint8_t b) { return b == right[r]; }))
          << "row " << r;
    }
    // The trailer at the end, after the image, not over row 0.
    EXPECT_TRUE(std::all_of(frame.end() - kTrailerBytes, frame.end(), [](uint8_t b) { return b == 0xEE; }));
  }
}

TEST(HalfRowFrame, WritesNothingBeyondTheFrame) {
  // A stream longer than the frame (a window smaller than the stream's
  // frame): its rest is taken but not written. The frame lives in a larger
  // buffer whose guard bytes must stay.
  constexpr uint32_t kRows = 4, kGuard = 4096;
  std::vector<uint8_t> stream = Stream(8);
  std::vector<uint8_t> buffer(FrameBytes(kRows) + kGuard, 0x55);
  Assembly a;
  Place(buffer.data(), kRows, a, stream.data(), static_cast<uint32_t>(stream.size()));
  EXPECT_EQ(stream.size(), a.placed);
  EXPECT_TRUE(std::all_of(buffer.end() - kGuard, buffer.end(), [](uint8_t b) { return b == 0x55; }));
  // The units 8 onwards would be another frame's: the trailer holds the
  // first 68 bytes after the frame's units.
  EXPECT_EQ(9, buffer[FrameBytes(kRows) - kTrailerBytes]);
}

}  // namespace half_row_frame_test
}  // namespace vantrel::test
