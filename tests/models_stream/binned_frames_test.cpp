// Software binning as a host meets it: the size Nerilux_get_FinalSize
// reports is the size of the frames the pull delivers, so a host that sizes
// its buffer by it is never written past. Raw frames are binned; packed
// YUV and complementary-colour (GMCY) frames are not, and report their
// whole size.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace {

struct BinCase {
  const char* name;
  uint16_t product;
  int32_t option;  // the binning option's value
  bool binned;     // whether frames of the model's default format shrink
};

// clang-format off
constexpr BinCase kBinCases[] = {
    {"UCMOS02000KPC_UYVY_2", 0x6200, 2, false},       {"UCMOS02000KPC_UYVY_0x82", 0x6200, 0x82, false},
    {"UCMOS02000KPC_UYVY_3", 0x6200, 3, false},       {"EXCCD00430KPE_GMCY_2", 0x8046, 2, false},
    {"EXCCD00430KPB_GMCY_0x82", 0x804A, 0x82, false}, {"EXCCD00430KPB_GMCY_3", 0x805A, 3, false},
    {"EXCCD00430KPA_GMCY_2", 0x804B, 2, false},       {"EXCCD00430KPA_GMCY_3", 0x804B, 3, false},
    // A raw camera beside them: its frames are binned, 720 x 540 to 360 x 270.
    {"UCMOS00390KMA_RAW_2", 0x132A, 2, true},         {"UCMOS00390KMA_RAW_3", 0x132A, 3, true},
};
// clang-format on

struct ImageEvents {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0, errors = 0;
  static void On(uint32_t e, void* ctx) {
    ImageEvents& self = *static_cast<ImageEvents*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (e == NX_EVENT_IMAGE) ++self.images;
      if (e >= NX_EVENT_ERROR) ++self.errors;
    }
    self.changed.notify_all();
  }
  // A deadline for a stalled stream only: the frames come unpaced.
  bool WaitImage() {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(60), [&] { return images || errors; }) && !errors;
  }
};

class BinnedFrames : public SimModels<BinCase, true> {};

TEST_P(BinnedFrames, TheReportedSizeIsTheSizeOfThePulledFrame) {
  const BinCase& c = GetParam();
  const HNerilux h = Open(c.product, true);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  int32_t fullW = 0, fullH = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_Size")(h, &fullW, &fullH));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_BINNING, c.option));
  int32_t w = 0, hgt = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_FinalSize")(h, &w, &hgt));
  const int32_t factor = c.binned ? c.option & 0xF : 1;
  EXPECT_EQ(w, (fullW / factor) & ~1);
  EXPECT_EQ(hgt, (fullH / factor) & ~1);

  ImageEvents events;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, ImageEvents::On,
                                                                                                    &events));
  ASSERT_TRUE(events.WaitImage());
  // Exactly the rows the reported size needs (24-bit, padded to 4 bytes):
  // a larger frame is written past the end, which the sanitizer reports.
  const size_t row = (size_t(w) * 3 + 3) & ~size_t{3};
  const std::unique_ptr<uint8_t[]> pixels(new uint8_t[row * size_t(hgt)]);
  uint32_t pw = 0, ph = 0;
  auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
  ASSERT_EQ(S_OK, pull(h, nullptr, 24, &pw, &ph));
  EXPECT_EQ(uint32_t(w), pw);
  EXPECT_EQ(uint32_t(hgt), ph);
  if (pw == uint32_t(w) && ph == uint32_t(hgt)) {
    EXPECT_EQ(S_OK, pull(h, pixels.get(), 24, &pw, &ph));
  }
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
}

INSTANTIATE_TEST_SUITE_P(Formats, BinnedFrames, ::testing::ValuesIn(kBinCases),
                         [](const ::testing::TestParamInfo<BinCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel::test
