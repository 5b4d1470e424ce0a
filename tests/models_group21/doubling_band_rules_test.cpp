// The gain code in bands of a doubling divisor at each band's ends, below
// the first and past the last, in the forms the cameras use.
#include <gtest/gtest.h>

#include <cstdint>

#include "models/cmos/paged_1280_camera.h"
#include "models/cmos/sensor_start_rules.h"

namespace vantrel {
namespace doubling_band_rules_test {

TEST(DoublingBandGainCode, EachBandsEndsAndBeyond) {
  constexpr DoublingBands kThree = {68, {0x0400, 0x0480, 0x0580, 0}, 3, 0x0444};
  constexpr DoublingBands kFour = {48, {0x2000, 0x2080, 0x2180, 0x2380}, 4, 0x2030};
  const struct {
    const DoublingBands& bands;
    uint32_t percent;
    uint16_t code;
  } cases[] = {
      {kThree, 0, 0x0444},    // c = 0: below the first band
      {kThree, 1, 0x0444},    // c = 0
      {kThree, 2, 0x0401},    // c = 1
      {kThree, 187, 0x047F},  // c = 127
      {kThree, 189, 0x04C0},  // c = 128
      {kThree, 376, 0x04FF},  // c = 255
      {kThree, 377, 0x05C0},  // c = 256
      {kThree, 752, 0x05FF},  // c = 511
      {kThree, 753, 0x0444},  // c = 512: past the last band
      {kFour, 3, 0x2001},     // c = 1
      {kFour, 1065, 0x21FF},  // c = 511
      {kFour, 1067, 0x23C0},  // c = 512
      {kFour, 2133, 0x23FF},  // c = 1023
      {kFour, 2134, 0x2030},  // c = 1024: past the last band
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(c.code, DoublingBandGainCode(c.percent, c.bands));
  }
}

// The three-band form as the cameras first wrote it out, band by band: the
// shared rule must give its code for every gain a camera can ask for.
uint16_t WrittenThreeBandCode(uint32_t percent, uint32_t scale) {
  const uint32_t q = percent * scale / 100u;
  if (q >= 1 && q <= 127) return static_cast<uint16_t>(q);
  if (q >= 128 && q <= 255) return static_cast<uint16_t>(128 + q / 2);
  if (q >= 256 && q <= 511) return static_cast<uint16_t>(384 + q / 4);
  return static_cast<uint16_t>(scale);
}

// The 2 MP UYVY camera's bands (group21/ucmos02000kpc.cpp).
constexpr DoublingBands kUyvyBands = {40, {0, 128, 384, 0}, 3, 40};
uint16_t UyvyCode(uint32_t percent) { return DoublingBandGainCode(percent, kUyvyBands); }
uint16_t Paged1280Code(uint32_t percent) { return Paged1280GainCode(static_cast<uint16_t>(percent)); }

TEST(DoublingBandGainCode, MatchesTheWrittenThreeBandFormOverTheWholeGainRange) {
  const struct {
    uint32_t scale;
    uint16_t (*code)(uint32_t);
    uint32_t most;  // past the largest gain the camera passes (a colour's share may pass the gain)
  } cases[] = {
      {40, UyvyCode, 0x1FFFF},
      {44, Paged1280Code, 0xFFFF},
  };
  for (const auto& c : cases) {
    for (uint32_t percent = 0; percent <= c.most; ++percent) {
      const uint16_t written = WrittenThreeBandCode(percent, c.scale), shared = c.code(percent);
      if (shared != written) {
        ADD_FAILURE() << "scale " << c.scale << " percent " << percent << ": " << shared << " != " << written;
        break;
      }
    }
  }
}

// Only c from the range's least to its most takes a band, the last band
// running on to the most; below and past it, the unity code.
TEST(RangedDoublingBandGainCode, RangeEndsAndBandEnds) {
  constexpr DoublingBands kBands = {40, {0, 128, 384, 0}, 3, 40};
  const struct {
    uint32_t percent;
    uint16_t code;
  } cases[] = {
      {0, 40},      // c = 0
      {79, 40},     // c = 31: below the range
      {80, 32},     // c = 32
      {317, 126},   // c = 126
      {320, 192},   // c = 128
      {637, 255},   // c = 254
      {640, 448},   // c = 256
      {1280, 512},  // c = 512: the last band's formula at the range's most
      {1283, 40},   // c = 513: past the range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(c.code, RangedDoublingBandGainCode(c.percent, kBands, 32, 512));
  }
}

}  // namespace doubling_band_rules_test
}  // namespace vantrel
