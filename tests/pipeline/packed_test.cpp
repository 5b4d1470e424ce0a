#include "pipeline/binning/packed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "simd_levels.h"

namespace vantrel::pl {
namespace {

uint16_t SampleAt(const std::vector<uint8_t>& b, size_t i) {
  uint16_t v;
  std::memcpy(&v, b.data() + 2 * i, 2);
  return v;
}

TEST(UnpackRaw10Pack, GroupOfFiveBytesGivesFourSamples) {
  std::vector<uint8_t> b = {0x01, 0x23, 0x45, 0x67, 0x89, 0, 0, 0};
  UnpackRaw10Pack(b.data(), 0, 4, 1);
  EXPECT_EQ(SampleAt(b, 0), 0x389);
  EXPECT_EQ(SampleAt(b, 1), 0x159);
  EXPECT_EQ(SampleAt(b, 2), 0x234);
  EXPECT_EQ(SampleAt(b, 3), 0x004);
}

TEST(UnpackRaw10Pack, TrailerMovesBehindTheSamples) {
  const uint32_t w = 8, h = 4;
  std::vector<uint8_t> b(64 + 16, 0);
  ASSERT_EQ(Raw10PackTrailerOffset(w, h), 48u);
  for (int i = 0; i < 40; ++i) b[i] = static_cast<uint8_t>(i * 7);
  for (int i = 0; i < 16; ++i) b[48 + i] = static_cast<uint8_t>(0xA0 + i);
  std::vector<uint8_t> packed(b.begin(), b.begin() + 40);
  UnpackRaw10Pack(b.data(), 16, w, h);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(b[64 + i], 0xA0 + i);
  // Each group matches an expansion of that group alone.
  for (int g = 0; g < 8; ++g) {
    std::vector<uint8_t> one(packed.begin() + 5 * g, packed.begin() + 5 * g + 5);
    one.resize(8);
    UnpackRaw10Pack(one.data(), 0, 4, 1);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(SampleAt(b, 4 * g + s), SampleAt(one, s));
  }
}

TEST(UnpackRaw12Pack, PairOfThreeBytesGivesTwoSamples) {
  std::vector<uint8_t> b = {0xAB, 0xCD, 0xEF, 0};
  UnpackRaw12Pack(b.data(), 0, 2, 1);
  EXPECT_EQ(SampleAt(b, 0), 0xDAB);
  EXPECT_EQ(SampleAt(b, 1), 0xEFC);
}

// The expansion into a separate buffer, row by row.
std::vector<uint16_t> Raw12Reference(const std::vector<uint8_t>& packed, uint32_t w, uint32_t h) {
  std::vector<uint16_t> out(size_t{w} * h);
  const size_t pitch = size_t{3} * w / 2;
  for (size_t r = 0; r < h; ++r)
    for (size_t c = 0; c < w; ++c) {
      const uint8_t* b = packed.data() + r * pitch + 3 * (c / 2);
      out[r * w + c] =
          c % 2 ? static_cast<uint16_t>(b[2] << 4 | b[1] >> 4) : static_cast<uint16_t>((b[1] & 0x0F) << 8 | b[0]);
    }
  return out;
}

TEST(UnpackRaw12Pack, InPlaceEqualsSeparateExpansion) {
  for (uint32_t w : {4u, 6u, 3u, 5u, 1u}) {
    const uint32_t h = 4;
    // Exactly the 2 x width x height bytes: a write past the last row would
    // leave the buffer (caught by the address sanitizer).
    std::vector<uint8_t> b = test::RandomSamples<uint8_t>(size_t{2} * w * h, 255, w);
    const std::vector<uint16_t> expect = Raw12Reference(b, w, h);
    UnpackRaw12Pack(b.data(), 0, w, h);
    for (size_t i = 0; i < expect.size(); ++i) ASSERT_EQ(SampleAt(b, i), expect[i]) << "w=" << w << " i=" << i;
  }
}

// Samples 0xFF3, 0x001, 0xFFF, 0 and 0xA5C as their boards send them, high
// byte first; the last one's second byte carries noise in its lower half,
// which is no part of the sample.
TEST(Unpack12Msb, HighByteFirstBecomesTwelveBitWords) {
  std::vector<uint8_t> b = {0xFF, 0x30, 0x00, 0x10, 0xFF, 0xF0, 0x00, 0x00, 0xA5, 0xC7};
  Unpack12Msb(b.data(), 5, 1);
  const uint16_t expect[] = {0xFF3, 0x001, 0xFFF, 0x000, 0xA5C};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(SampleAt(b, i), expect[i]) << i;
}

// Only width x height samples change: the bytes after them (a frame's
// trailer, the rest of a larger buffer) stay as they were.
TEST(Unpack12Msb, LeavesTheBytesAfterTheFrame) {
  std::vector<uint8_t> b = {0x12, 0x30, 0x45, 0x60, 0x78, 0x90, 0xAB, 0xCD};
  Unpack12Msb(b.data(), 3, 1);
  EXPECT_EQ(SampleAt(b, 0), 0x123);
  EXPECT_EQ(SampleAt(b, 2), 0x789);
  EXPECT_EQ(b[6], 0xAB);
  EXPECT_EQ(b[7], 0xCD);
}

// The eight-word bulk and the scalar finish agree with the definition by
// the two bytes on every length (odd tails included).
TEST(Unpack12Msb, EveryLengthMatchesTheTwoBytes) {
  for (uint32_t w : {1u, 7u, 8u, 9u, 17u, 40u}) {
    std::vector<uint8_t> b = test::RandomSamples<uint8_t>(size_t{2} * w, 255, w);
    const std::vector<uint8_t> sent = b;
    Unpack12Msb(b.data(), w, 1);
    for (size_t i = 0; i < w; ++i)
      ASSERT_EQ(SampleAt(b, i), sent[2 * i] << 4 | sent[2 * i + 1] >> 4) << "w=" << w << " i=" << i;
  }
}

TEST(SubtractOffset, WrapsOnEveryPath) {
  for (pl::SimdLevel level : test::RunnableLevels()) {
    SCOPED_TRACE(test::LevelName(level));
    const int w = 37, h = 5;  // odd width: rows padded to an even count
    const size_t pitch = PaddedPitch16(w);
    std::vector<uint16_t> f = test::RandomSamples<uint16_t>(pitch * h, 0xFFFF, 3);
    f[0] = 10;
    f[1] = 100;
    std::vector<uint16_t> expect = f;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) expect[r * pitch + c] = static_cast<uint16_t>(expect[r * pitch + c] - 16);
    SubtractOffsetAt(level, f.data(), w, h, 16);
    EXPECT_EQ(f[0], 65530);
    EXPECT_EQ(f[1], 84);
    EXPECT_EQ(f, expect);

    std::vector<uint8_t> g = test::RandomSamples<uint8_t>(PaddedPitch8(w) * h, 255, 4);
    std::vector<uint8_t> g2 = g;
    SubtractOffsetAt(pl::SimdLevel::kScalar, g2.data(), w, h, 200);
    SubtractOffsetAt(level, g.data(), w, h, 200);
    EXPECT_EQ(g, g2);
  }
}

TEST(ShiftSamples, ShiftsAndLeavesPaddingAlone) {
  for (pl::SimdLevel level : test::RunnableLevels()) {
    SCOPED_TRACE(test::LevelName(level));
    const int w = 41, h = 3;
    const size_t pitch = PaddedPitch16(w);
    std::vector<uint16_t> f = test::RandomSamples<uint16_t>(pitch * h, 4095, 9);
    f[0] = 4095;
    f[1] = 1;
    std::vector<uint16_t> expect = f;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) expect[r * pitch + c] = static_cast<uint16_t>(expect[r * pitch + c] << 4);
    ShiftSamplesAt(level, f.data(), w, h, 4);
    EXPECT_EQ(f[0], 65520);
    EXPECT_EQ(f[1], 16);
    EXPECT_EQ(f, expect);
  }
}

}  // namespace
}  // namespace vantrel::pl
