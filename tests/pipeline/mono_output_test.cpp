#include "pipeline/core/mono_output.h"

#include <gtest/gtest.h>

#include <vector>

#include "pipeline_fixture.h"

namespace vantrel::pl {
namespace {

using test::Fixture;

// A 3 x 2 grey frame: rows {1, 2, 3} and {4, 5, 6}.
template <typename T>
std::vector<T> Output(uint32_t rgbMode, bool upsideDown, size_t size) {
  Fixture f;
  f.params.rgbMode = rgbMode;
  f.params.upsideDown = upsideDown;
  f.params.pixelFormat = sizeof(T) == 1 ? 0 : 2;
  auto p = f.New<T>();
  const T grey[6] = {1, 2, 3, 4, 5, 6};
  std::vector<T> out(size, T(0xAB));
  CopyMonoToOutput(p.get(), false, 3, 2, grey, out.data());
  return out;
}

TEST(CopyMonoToOutput, LayoutBySamplesPerPixelAndRowOrder) {
  // One sample: pitch 4 bytes, bottom-up, padding untouched.
  EXPECT_EQ(Output<uint8_t>(3, false, 8), (std::vector<uint8_t>{4, 5, 6, 0xAB, 1, 2, 3, 0xAB}));
  EXPECT_EQ(Output<uint8_t>(3, true, 8), (std::vector<uint8_t>{1, 2, 3, 0xAB, 4, 5, 6, 0xAB}));
  // Three samples: pitch 12 bytes, the grey value in all three.
  EXPECT_EQ(Output<uint8_t>(0, true, 24), (std::vector<uint8_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 0xAB, 0xAB, 0xAB,
                                                                4, 4, 4, 5, 5, 5, 6, 6, 6, 0xAB, 0xAB, 0xAB}));
  // Four samples: the fourth is 0.
  // clang-format off
  EXPECT_EQ(Output<uint8_t>(2, false, 24), (std::vector<uint8_t>{4, 4, 4, 0, 5, 5, 5, 0, 6, 6, 6, 0,
                                                                 1, 1, 1, 0, 2, 2, 2, 0, 3, 3, 3, 0}));
  // clang-format on
  // 16-bit samples: rows of 9 samples padded to 10.
  // clang-format off
  EXPECT_EQ(Output<uint16_t>(1, false, 20), (std::vector<uint16_t>{4, 4, 4, 5, 5, 5, 6, 6, 6, 0xAB,
                                                                   1, 1, 1, 2, 2, 2, 3, 3, 3, 0xAB}));
  // clang-format on
}

// Rows wide enough for the vector form, whose width leaves a tail to the
// scalar loop: every pixel is its grey value three times, the padding
// untouched, with the vector form on and off.
template <typename T>
void ExpectWideRows(bool simd) {
  constexpr int w = 37, h = 3;
  Fixture f;
  f.params.upsideDown = false;
  f.params.pixelFormat = sizeof(T) == 1 ? 0 : 2;
  auto p = f.New<T>();
  p->simd = simd;
  std::vector<T> grey(size_t(w) * h);
  for (size_t i = 0; i < grey.size(); ++i) grey[i] = T(i * 7 + 3);
  constexpr size_t pitch = 112;  // 111 samples, padded at either depth
  std::vector<T> out(pitch * h, T(0xAB));
  CopyMonoToOutput(p.get(), false, w, h, grey.data(), out.data());
  for (int y = 0; y < h; ++y) {
    const T* row = out.data() + size_t(h - 1 - y) * pitch;  // bottom-up
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) ASSERT_EQ(row[x * 3 + k], grey[size_t(y) * w + x]) << x << "," << y;
    EXPECT_EQ(row[pitch - 1], T(0xAB));
  }
}

TEST(CopyMonoToOutput, WideRowsByEitherForm) {
  for (const bool simd : {true, false}) {
    SCOPED_TRACE(simd);
    ExpectWideRows<uint8_t>(simd);
    ExpectWideRows<uint16_t>(simd);
  }
}

struct Seen {
  int calls = 0;
  uint8_t stage = 0, still = 0, format = 0, bits = 0;
  uint32_t fourcc = 0;
  int32_t width = 0, height = 0;
  const void* data = nullptr;
  void* out = nullptr;
};

TEST(CopyMonoToOutput, HooksSeeTheGreyFrameAndTheCallbackReplacesTheCopy) {
  Fixture f;
  f.params.pixelFormat = 0;
  auto p = f.New<uint8_t>();
  Seen hook, demosaic;
  p->hooks.stage = [](uint8_t stage, uint8_t still, uint32_t fourcc, int32_t w, int32_t h, const void* data,
                      uint8_t format, void* ctx) {
    auto* s = static_cast<Seen*>(ctx);
    *s = {s->calls + 1, stage, still, format, 0, fourcc, w, h, data, nullptr};
  };
  p->hooks.stageCtx = &hook;
  p->hooks.demosaic = [](uint32_t fourcc, int32_t w, int32_t h, const void* raw, void* out, uint8_t bits, void* ctx) {
    auto* s = static_cast<Seen*>(ctx);
    *s = {s->calls + 1, 0, 0, 0, bits, fourcc, w, h, raw, out};
  };
  p->hooks.demosaicCtx = &demosaic;
  const uint8_t grey[6] = {1, 2, 3, 4, 5, 6};
  std::vector<uint8_t> out(24, 0xAB);
  CopyMonoToOutput(p.get(), true, 3, 2, grey, out.data());
  EXPECT_EQ(hook.calls, 1);
  EXPECT_EQ(hook.stage, 'D');
  EXPECT_EQ(hook.still, 1);
  EXPECT_EQ(hook.fourcc, 0x59595959u);
  EXPECT_EQ(hook.width, 3);
  EXPECT_EQ(hook.height, 2);
  EXPECT_EQ(hook.data, grey);
  EXPECT_EQ(demosaic.calls, 1);
  EXPECT_EQ(demosaic.fourcc, 0x59595959u);
  EXPECT_EQ(demosaic.bits, 8);
  EXPECT_EQ(demosaic.data, grey);
  EXPECT_EQ(demosaic.out, out.data());
  EXPECT_EQ(out, std::vector<uint8_t>(24, 0xAB));
}

}  // namespace
}  // namespace vantrel::pl
