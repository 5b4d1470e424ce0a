// The conversions a host calls without a camera, bound by name from a loaded
// copy of the library: temperature/tint and gains, and the grey spread of the
// stand-alone demosaic.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/library_copy.h"

namespace vantrel::test {
namespace {

using TempTint2Gain = int32_t(int32_t, int32_t, int32_t*);
using Gain2TempTint = int32_t(const int32_t*, int32_t*, int32_t*);
using DeBayerV2 = void(uint32_t, int32_t, int32_t, const void*, void*, uint8_t, uint8_t);

constexpr int32_t kOk = 0, kInvalidArg = int32_t(0x80070057), kPointer = int32_t(0x80004003);
constexpr uint32_t kMono = 0x4F4E4F4D, kGrey = 0x59595959;

// The tests call the library only through function pointers looked up by name. gtest builds a new
// fixture for each test, so every test loads and binds again and shares no pointers with another.
class ConversionExports : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, which is why the tests call the three
  // pointers without checking them.
  void SetUp() override {
    ASSERT_TRUE(lib_.Load()) << dlerror();
    toGain_ = lib_.Bind<TempTint2Gain>("Nerilux_TempTint2Gain");
    toTemp_ = lib_.Bind<Gain2TempTint>("Nerilux_Gain2TempTint");
    deBayer_ = lib_.Bind<DeBayerV2>("Nerilux_deBayerV2");
    ASSERT_TRUE(toGain_ && toTemp_ && deBayer_);
  }
  LibraryCopy lib_;
  TempTint2Gain* toGain_ = nullptr;
  Gain2TempTint* toTemp_ = nullptr;
  DeBayerV2* deBayer_ = nullptr;
};

TEST_F(ConversionExports, TemperatureAndTintSurviveTheRoundTripThroughGains) {
  struct Case {
    int32_t temp, tint;
  };
  for (const Case c : {Case{3000, 1000}, Case{5000, 800}, Case{6503, 1000}, Case{9000, 1300}, Case{12000, 1000}}) {
    SCOPED_TRACE(testing::Message() << c.temp << " K, tint " << c.tint);
    int32_t gains[3] = {};
    const int32_t green = toGain_(c.temp, c.tint, gains);
    ASSERT_EQ(green, gains[1]);
    int32_t temp = 0, tint = 0;
    ASSERT_EQ(toTemp_(gains, &temp, &tint), kOk);
    // Integer gains and a bisection down to 10 K lose a little on the way.
    EXPECT_NEAR(temp, c.temp, c.temp / 50 + 10);
    // Tint has a flat allowance, while that for temperature grows with its value: 70 at 3000 K,
    // 250 at 12000 K.
    EXPECT_NEAR(tint, c.tint, 30);
  }
}

// The export answers the green gain it wrote, not a result code.
TEST_F(ConversionExports, GainsForTemperatureAndTintAnswerTheGreenGain) {
  struct Case {
    int32_t temp, tint;
    int32_t red, green, blue;
  };
  // The smallest gain in each row is 256 and the others are relative to it: at 2000 K blue is
  // 11267 / 256, about 44 times red.
  for (const Case c : {Case{6503, 1000, 256, 256, 256}, Case{2000, 1000, 256, 1014, 11267},
                       Case{10000, 1000, 435, 355, 256}, Case{20000, 3000, 587, 1065, 256}}) {
    SCOPED_TRACE(testing::Message() << c.temp << " K, tint " << c.tint);
    int32_t gains[3] = {};
    EXPECT_EQ(toGain_(c.temp, c.tint, gains), c.green);
    EXPECT_EQ(gains[0], c.red);
    EXPECT_EQ(gains[1], c.green);
    EXPECT_EQ(gains[2], c.blue);
  }
}

TEST_F(ConversionExports, GainsOutsideTheLocusAreRejectedButStillWritten) {
  const int32_t greenHeavy[3] = {256, 40000, 256};  // a tint far beyond 2500
  int32_t temp = -1, tint = -1;
  EXPECT_EQ(toTemp_(greenHeavy, &temp, &tint), kInvalidArg);
  // Both start at -1, so a change proves the write despite the error code; the values written are
  // left open.
  EXPECT_NE(temp, -1);
  EXPECT_NE(tint, -1);
}

TEST_F(ConversionExports, NullPointersAreRefused) {
  // Each call below has one null argument and valid others, so the refusal can only come from that
  // null.
  int32_t gains[3] = {256, 256, 256}, temp = 0, tint = 0;
  EXPECT_EQ(toGain_(5000, 1000, nullptr), kPointer);
  EXPECT_EQ(toTemp_(nullptr, &temp, &tint), kPointer);
  EXPECT_EQ(toTemp_(gains, nullptr, &tint), kPointer);
  EXPECT_EQ(toTemp_(gains, &temp, nullptr), kPointer);
}

// A 3 x 2 grey image spread into each output depth; 0xEE marks untouched bytes.
TEST_F(ConversionExports, GreySpreadsIntoEveryOutputDepth) {
  const uint8_t grey8[6] = {0, 9, 200, 255, 1, 128};
  const uint16_t grey12[6] = {0, 9, 4095, 0x800, 16, 0x123};
  struct Case {
    uint32_t fourcc;
    uint8_t bitsIn, bitsOut;
    // Pitch is the output row length, here a multiple of 4: three 48-bit pixels take 18 bytes in a
    // row of 20. Sample is the size of one channel.
    size_t pitch, sample;  // bytes
  };
  for (const Case c : {Case{kMono, 8, 24, 12, 1}, Case{kGrey, 8, 32, 12, 1}, Case{kMono, 12, 24, 12, 1},
                       Case{kMono, 12, 32, 12, 1}, Case{kGrey, 12, 48, 20, 2}, Case{kMono, 12, 64, 24, 2}}) {
    SCOPED_TRACE(testing::Message() << int(c.bitsIn) << " -> " << int(c.bitsOut));
    std::vector<uint8_t> out(2 * c.pitch, 0xEE);
    const void* in = c.bitsIn == 8 ? static_cast<const void*>(grey8) : grey12;
    deBayer_(c.fourcc, 3, 2, in, out.data(), c.bitsIn, c.bitsOut);
    const size_t channels = c.bitsOut / 8 / c.sample;
    for (size_t i = 0; i < 6; ++i) {
      // 12-bit grey loses its low four bits in an 8-bit channel (0x123 becomes 0x12, 9 becomes 0)
      // but enters a 16-bit channel unscaled.
      const uint32_t want = c.bitsIn == 8 ? grey8[i] : (c.sample == 1 ? grey12[i] >> 4 : grey12[i]);
      const uint8_t* px = out.data() + (i / 3) * c.pitch + (i % 3) * channels * c.sample;
      for (size_t k = 0; k < channels; ++k) {
        uint32_t v = px[k * c.sample];
        // 16-bit channels are stored low byte first.
        if (c.sample == 2) v |= uint32_t(px[k * 2 + 1]) << 8;
        // A fourth channel must be written as 0, so a leftover 0xEE there fails too.
        EXPECT_EQ(v, k < 3 ? want : 0u) << "pixel " << i << " channel " << k;
      }
    }
    const size_t used = 3 * channels * c.sample;
    // In the first row this covers bytes 9 to 11 for 24-bit output and 18 to 19 for 48-bit; 32-bit
    // and 64-bit rows have no padding.
    for (size_t b = used; b < c.pitch; ++b) EXPECT_EQ(out[b], 0xEE) << "row padding byte " << b;
  }
}

TEST_F(ConversionExports, UnsupportedGreyDepthsWriteNothing) {
  const uint16_t grey[4] = {1, 2, 3, 4};
  struct Case {
    uint32_t fourcc;
    uint8_t bitsIn, bitsOut;
  };
  for (const Case c : {Case{kMono, 8, 48}, Case{kMono, 16, 24}, Case{kGrey, 12, 16}}) {
    // The export returns nothing, so an unchanged buffer is the only sign of refusal. 64 bytes
    // exceed the largest output asked for, two rows of 12 bytes at 48 bits.
    std::vector<uint8_t> out(64, 0xEE);
    deBayer_(c.fourcc, 2, 2, grey, out.data(), c.bitsIn, c.bitsOut);
    EXPECT_EQ(out, std::vector<uint8_t>(64, 0xEE)) << int(c.bitsIn) << " -> " << int(c.bitsOut);
  }
}

}  // namespace
}  // namespace vantrel::test
