// Conversions of processed and raw frames into a host's buffer, as a table
// over every depth and output format that may meet, at every kind of pitch.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "camera/pull_convert.h"

namespace vantrel {
namespace {

constexpr uint32_t kW = 3, kH = 2;  // odd width: padded rows differ from packed ones
constexpr uint8_t kFill = 0xEE;     // what the host's buffer held before the pull

struct Shape {
  uint32_t channels, sampleBytes;
};
constexpr Shape kShapes[] = {{3, 1}, {3, 2}, {4, 1}, {1, 1}, {1, 2}, {4, 2}};  // RgbMode 0..5

// A distinct, non-zero sample for every pixel and channel; 16-bit samples
// differ in both bytes.
uint32_t Sample(uint32_t x, uint32_t y, uint32_t c, uint32_t bytes) {
  const uint32_t v = 1 + 16 * y + 4 * x + c;
  return bytes == 1 ? v : v * 0x101 + 0x1000;
}

uint32_t Read(const uint8_t* p, uint32_t bytes) {
  uint32_t v = 0;
  std::memcpy(&v, p, bytes);
  return v;
}

// A source frame of output format `format` in bitmap rows, padding bytes set
// to a marker that must never reach the host.
std::vector<uint8_t> Source(uint32_t format) {
  const Shape s = kShapes[format];
  const uint32_t row = static_cast<uint32_t>(PaddedRow(kW, s.channels * s.sampleBytes * 8));
  std::vector<uint8_t> src(row * kH, 0xA5);
  for (uint32_t y = 0; y < kH; ++y)
    for (uint32_t x = 0; x < kW; ++x)
      for (uint32_t c = 0; c < s.channels; ++c) {
        const uint32_t v = Sample(x, y, c, s.sampleBytes);
        std::memcpy(&src[y * row + (x * s.channels + c) * s.sampleBytes], &v, s.sampleBytes);
      }
  return src;
}

// Destination channel sources: a source channel, or what else happens.
constexpr int kKeep = -1;  // left as the host's buffer had it
constexpr int kZero = -2;  // set to 0

struct Case {
  int32_t bits;
  uint32_t format;
  int map[4];  // per destination channel
};

// Every pairing a pull allows, with what each destination channel holds.
// clang-format off
constexpr Case kCases[] = {
    {8, kGrey8, {0}},           {8, kRgb24, {0}},           {8, kRgb32, {0}},
    {16, kGrey16, {0}},         {16, kRgb48, {0}},          {16, kRgb64, {0}},
    {24, kRgb24, {0, 1, 2}},    {24, kRgb32, {0, 1, 2}},    {24, kGrey8, {0, 0, 0}},
    {32, kRgb32, {0, 1, 2, 3}}, {32, kGrey8, {0, 0, 0, kKeep}}, {32, kRgb24, {0, 1, 2, kZero}},
    {48, kRgb48, {0, 1, 2}},    {48, kRgb64, {0, 1, 2}},    {48, kGrey16, {0, 0, 0}},
    {64, kRgb64, {0, 1, 2, 3}}, {64, kRgb48, {0, 1, 2, kKeep}}, {64, kGrey16, {0, 0, 0, kKeep}},
};
// clang-format on

TEST(PullConvert, EveryDepthFromEveryMatchingFormatAtEveryPitch) {
  for (const Case& k : kCases) {
    const uint32_t sb = kShapes[k.format].sampleBytes;
    const uint32_t dstChannels = static_cast<uint32_t>(k.bits) / 8 / sb;
    const uint32_t row = kW * dstChannels * sb;
    const uint32_t padded = static_cast<uint32_t>(PaddedRow(kW, k.bits));
    const struct {
      int32_t pitch;
      uint32_t stride;
    } pitches[] = {{kPitchPadded, padded}, {kPitchPacked, row}, {static_cast<int32_t>(row + 7), row + 7}};
    const std::vector<uint8_t> src = Source(k.format);
    for (const auto& p : pitches) {
      SCOPED_TRACE(testing::Message() << "bits " << k.bits << ", format " << k.format << ", pitch " << p.pitch);
      std::vector<uint8_t> dst(p.stride * kH + 16, kFill);
      ASSERT_EQ(S_OK, ConvertFrame(src.data(), k.format, kW, kH, dst.data(), k.bits, p.pitch));
      for (uint32_t y = 0; y < kH; ++y) {
        for (uint32_t x = 0; x < kW; ++x)
          for (uint32_t c = 0; c < dstChannels; ++c) {
            const uint32_t got = Read(&dst[y * p.stride + (x * dstChannels + c) * sb], sb);
            const int m = k.map[c];
            const uint32_t want = m == kKeep ? (sb == 1 ? 0xEEu : 0xEEEEu) : m == kZero ? 0 : Sample(x, y, m, sb);
            EXPECT_EQ(want, got) << "pixel " << x << "," << y << " channel " << c;
          }
        for (uint32_t i = row; i < p.stride; ++i) EXPECT_EQ(kFill, dst[y * p.stride + i]) << "row gap touched";
      }
      EXPECT_EQ(kFill, dst[p.stride * kH]) << "written past the frame";
    }
  }
}

TEST(PullConvert, PitchBelowTheRowIsRefusedWithoutWriting) {
  for (const Case& k : kCases) {
    const uint32_t row = kW * static_cast<uint32_t>(k.bits) / 8;
    const std::vector<uint8_t> src = Source(k.format);
    std::vector<uint8_t> dst(64, kFill);
    for (int32_t pitch : {static_cast<int32_t>(row) - 1, -2}) {
      EXPECT_EQ(E_OUTOFMEMORY, ConvertFrame(src.data(), k.format, kW, kH, dst.data(), k.bits, pitch))
          << "bits " << k.bits << ", pitch " << pitch;
    }
    EXPECT_EQ(std::vector<uint8_t>(64, kFill), dst);
  }
}

TEST(PullConvert, CheckBitsChoosesOrRefusesTheDepth) {
  const struct {
    int32_t bits;
    uint32_t format;
    HRESULT hr;
    int32_t chosen;
  } cases[] = {
      {0, kRgb24, S_OK, 24},          {0, kRgb48, S_OK, 48},          {0, kRgb32, S_OK, 32},
      {0, kGrey8, S_OK, 8},           {0, kGrey16, S_OK, 16},         {0, kRgb64, S_OK, 64},
      {0, 6, E_INVALIDARG, 0},        {24, kGrey8, S_OK, 24},         {64, kGrey16, S_OK, 64},
      {16, kRgb24, E_INVALIDARG, 16}, {8, kGrey16, E_INVALIDARG, 8},  {48, kRgb32, E_INVALIDARG, 48},
      {12, kGrey8, E_INVALIDARG, 12}, {-1, kRgb24, E_INVALIDARG, -1}, {24, 6, E_INVALIDARG, 24},
  };
  for (const auto& k : cases) {
    int32_t bits = k.bits;
    EXPECT_EQ(k.hr, CheckBits(&bits, k.format)) << k.bits << " bits, format " << k.format;
    EXPECT_EQ(k.chosen, bits) << k.bits << " bits, format " << k.format;
  }
}

TEST(PullConvert, RawFramesArePackedUnlessThePitchSaysOtherwise) {
  const uint8_t src[kW * kH * 2] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const struct {
    int32_t pitch;
    uint32_t stride;
  } cases[] = {{0, 6}, {-1, 6}, {6, 6}, {9, 9}};
  for (const auto& k : cases) {
    std::vector<uint8_t> dst(k.stride * kH, kFill);
    ASSERT_EQ(S_OK, CopyRawFrame(src, 2, kW, kH, dst.data(), k.pitch));
    for (uint32_t y = 0; y < kH; ++y) {
      EXPECT_EQ(0, std::memcmp(&dst[y * k.stride], src + y * 6, 6)) << "pitch " << k.pitch;
      for (uint32_t i = 6; i < k.stride; ++i) EXPECT_EQ(kFill, dst[y * k.stride + i]);
    }
  }
  uint8_t dst[16];
  std::memset(dst, kFill, sizeof dst);
  EXPECT_EQ(E_OUTOFMEMORY, CopyRawFrame(src, 2, kW, kH, dst, 5));
  EXPECT_EQ(kFill, dst[0]);
}

}  // namespace
}  // namespace vantrel
