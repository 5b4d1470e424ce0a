// The output stages at the end of the raw video order: a mirrored and
// turned frame is the plain frame moved pixel by pixel, on every output.
#include <gtest/gtest.h>

#include <vector>

#include "../pipeline/pipeline_fixture.h"
#include "image.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_raw.h"

namespace vantrel::pl {
namespace raw_output_test {

using test::Fixture;

constexpr int kW = 6, kH = 5;

template <typename T>
std::vector<T> Mosaic(int shift) {
  std::vector<T> raw(size_t(kW) * kH);
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = T(((i * 37) % 200 + 20) << shift);
  return raw;
}

// Plain and turned outputs (8-bit, and 16-bit when `wide`) of one frame.
template <typename T>
void Outputs(uint32_t flags, uint8_t mirror, int shift, std::vector<uint8_t>& out, std::vector<uint16_t>* wide) {
  Fixture fx;
  fx.params.width = kW, fx.params.height = kH;
  fx.params.bayerPattern = 1;
  fx.params.pixelFormat = sizeof(T) == 1 ? kRaw8 : kRaw12;
  auto p = fx.New<T>();
  p->settings.flags |= flags;
  p->settings.MirrorDirection = mirror;
  auto raw = Mosaic<T>(shift);
  const size_t side = std::max(kW, kH);
  out.assign(PaddedPitch8(side * 3) * side, 0);
  if (wide) wide->assign(PaddedPitch16(side * 3) * side, 0);
  PL_ProcessRaw(p.get(), raw.data(), out.data(), wide ? wide->data() : nullptr, nullptr, 0, false);
}

// The mirror sends pixel (x, y) of the plain image to column W - 1 - x, and
// the quarter turn sends that column to row W - 1 - (W - 1 - x) = x, at
// column y.
template <typename S>
void ExpectMirroredTurn(const std::vector<S>& plain, const std::vector<S>& turned) {
  const size_t in = PaddedPitch<S>(kW * 3), out = PaddedPitch<S>(kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int row = x;
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(turned[size_t(row) * out + size_t(y) * 3 + k], plain[size_t(y) * in + size_t(x) * 3 + k]);
    }
}

TEST(RawOutput, MirrorAndQuarterTurnOnEveryOutput) {
  std::vector<uint8_t> plain, turned;
  Outputs<uint8_t>(0, 0, 0, plain, nullptr);
  Outputs<uint8_t>(kFlagRotate90, 1, 0, turned, nullptr);
  ExpectMirroredTurn(plain, turned);

  std::vector<uint16_t> plainWide, turnedWide;
  Outputs<uint16_t>(0, 0, 4, plain, &plainWide);
  Outputs<uint16_t>(kFlagRotate90, 1, 4, turned, &turnedWide);
  ExpectMirroredTurn(plain, turned);
  ExpectMirroredTurn(plainWide, turnedWide);
}

}  // namespace raw_output_test
}  // namespace vantrel::pl
