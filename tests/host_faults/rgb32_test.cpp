// Four-byte colour output as a host pulls it: the fourth byte of a pixel
// carries no colour, and it must carry nothing left over in memory either,
// so two frames of one still scene are the same bytes.
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "sim_beside.h"

namespace vantrel::test {
namespace {

constexpr uint32_t kOptionRgb = 12, kRgb32 = 2, kRgb24 = 0;
constexpr uint32_t kEventImage = 4;
constexpr HRESULT kPending = static_cast<HRESULT>(0x8000000Au);

// Counts image events so a pull is made only once a frame waits.
struct Images {
  std::mutex mutex;
  std::condition_variable arrived;
  uint32_t count = 0;
  static void OnEvent(uint32_t event, void* ctx) {
    auto* self = static_cast<Images*>(ctx);
    if (event != kEventImage) return;
    {
      std::lock_guard<std::mutex> lock(self->mutex);
      ++self->count;
    }
    self->arrived.notify_all();
  }
  bool WaitFirst() {
    std::unique_lock<std::mutex> lock(mutex);
    return arrived.wait_for(lock, std::chrono::seconds(5), [&] { return count > 0; });
  }
};

class Rgb32 : public SimBeside {
 protected:
  void SetUp() override {
    SimBeside::SetUp();
    putOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    start_ = lib_.Bind<HRESULT(HNerilux, void (*)(uint32_t, void*), void*)>("Nerilux_StartPullModeWithCallback");
    stop_ = lib_.Bind<HRESULT(HNerilux)>("Nerilux_Stop");
    pull_ = lib_.Bind<HRESULT(HNerilux, void*, int32_t, NxFrameInfoV2*)>("Nerilux_PullImageV2");
    ASSERT_TRUE(putOption_ && start_ && stop_ && pull_);
  }

  // Streams in output format `rgb` and pulls `frames` frames in the camera's
  // own format, each into a fresh buffer that the pull overwrites whole.
  std::vector<std::vector<uint8_t>> Stream(HNerilux h, int32_t rgb, size_t pixelBytes, int frames) {
    std::vector<std::vector<uint8_t>> out;
    Images images;
    EXPECT_GE(putOption_(h, kOptionRgb, rgb), 0);
    if (start_(h, Images::OnEvent, &images) < 0 || !images.WaitFirst()) {
      ADD_FAILURE() << "no image";
      return out;
    }
    for (int f = 0; f < frames; ++f) {
      std::vector<uint8_t> frame(size_t{1280} * 960 * pixelBytes, uint8_t(0x5A + f));
      NxFrameInfoV2 info{};
      HRESULT hr = kPending;
      for (int tries = 0; hr == kPending && tries < 5000; ++tries) {
        hr = pull_(h, frame.data(), 0, &info);
        if (hr == kPending) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      EXPECT_EQ(0, hr) << "frame " << f;
      EXPECT_EQ(1280u, info.width);
      out.push_back(std::move(frame));
    }
    EXPECT_EQ(0, stop_(h));
    return out;
  }

  HRESULT (*putOption_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*start_)(HNerilux, void (*)(uint32_t, void*), void*) = nullptr;
  HRESULT (*stop_)(HNerilux) = nullptr;
  HRESULT (*pull_)(HNerilux, void*, int32_t, NxFrameInfoV2*) = nullptr;
};

TEST_F(Rgb32, FramesOfAStillSceneAreTheSameBytes) {
  auto* negative = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_Negative");
  ASSERT_NE(nullptr, negative);
  HNerilux h = Open(kColour1280);
  ASSERT_NE(nullptr, h);
  // A stream of three-byte frames first leaves colour in the memory that
  // the four-byte stream's buffers may reuse.
  Stream(h, kRgb24, 3, 3);
  // The negative image inverts every sample of a buffer that goes round.
  for (int32_t inverted : {0, 1}) {
    SCOPED_TRACE(inverted ? "negative" : "positive");
    ASSERT_EQ(0, negative(h, inverted));
    const std::vector<std::vector<uint8_t>> frames = Stream(h, kRgb32, 4, 4);
    ASSERT_EQ(4u, frames.size());
    for (size_t f = 1; f < frames.size(); ++f) EXPECT_TRUE(frames[0] == frames[f]) << "frame " << f;
    size_t stray = 0, first = 0;
    for (size_t i = 3; i < frames[0].size(); i += 4)
      if (frames[0][i] != 0 && stray++ == 0) first = i / 4;
    EXPECT_EQ(0u, stray) << "pixels whose fourth byte is not 0, the first at " << first;
  }
}

}  // namespace
}  // namespace vantrel::test
