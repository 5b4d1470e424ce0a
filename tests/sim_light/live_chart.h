// The simulator's chart (VANTREL_SIM's ":live") pulled through the library
// as 24-bit RGB, a camera of the model's ":live" profile at its smallest
// resolution, its frames paced on the held clock: each picture pulled as it
// comes, the newest kept, and the means of its rectangles and grey patches.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "models_stream/sim_models.h"
#include "support/held_clock.h"

namespace vantrel::test {

struct Images {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0, errors = 0, error = 0;

  static void On(uint32_t e, void* ctx) {
    Images& self = *static_cast<Images*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (e == NX_EVENT_IMAGE) ++self.images;
      if (e >= 0x80) ++self.errors;
      if (e >= 0x80) self.error = e;
    }
    self.changed.notify_all();
  }
  uint32_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return images;
  }
  uint32_t Errors() {
    std::lock_guard<std::mutex> lock(mutex);
    return errors;
  }
  // The images are there, or come within a moment.
  bool WaitBriefly(uint32_t atLeast) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(2), [&] { return images >= atLeast || errors; });
  }
};

// The mean red, green and blue of a rectangle of a 24-bit picture.
struct Mean {
  double rgb[3];
  double Grey() const { return (rgb[0] + rgb[1] + rgb[2]) / 3; }
};

template <typename Param>
class LiveChart : public SimModels<Param, true> {
 protected:
  using Base = SimModels<Param, true>;
  template <typename Fn>
  Fn* L(const char* name) {
    return Base::template L<Fn>(name);
  }
  template <typename Fn>
  Fn* S(const char* name) {
    return Base::template S<Fn>(name);
  }

  void TearDown() override {
    if (h_) {
      L<HRESULT(HNerilux)>("Nerilux_Stop")(h_);
      L<void(HNerilux)>("Nerilux_Close")(h_);
    }
    h_ = nullptr;
    clock_.reset();
    Base::TearDown();
  }

  // A camera of the model's ":live" profile at its smallest resolution,
  // frames paced on the held clock, pulled as 24-bit RGB (with `raw`, as
  // the sensor's samples, rawBits_ each) with automatic exposure off;
  // `setUp` may choose another readout before the start.
  void StartLive(uint16_t product, bool raw = false, const std::function<void(HNerilux)>& setUp = nullptr) {
    VsimConfig c{};
    S<decltype(vsim_live_config)>("vsim_live_config")(product, &c);
    clock_ = std::make_unique<HeldClock>();
    h_ = Base::OpenWith(product, c);
    ASSERT_NE(h_, nullptr);
    const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h_);
    ASSERT_GT(resolutions, 0);
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h_, uint32_t(resolutions - 1)));
    ASSERT_LE(0, AutoExposure(0));
    if (setUp) setUp(h_);
    if (raw) {
      ASSERT_LE(0, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h_, NX_OPTION_RAW, 1));
      ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*, uint32_t*)>("Nerilux_get_RawFormat")(h_, &fourCC_, &rawBits_));
      ASSERT_GE(rawBits_, 8u);
      ASSERT_LE(rawBits_, 16u);
      bits_ = rawBits_ > 8 ? 16 : 8;
    }
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h_, Images::On,
                                                                                                      &images_));
    // The start may bring back a stored automatic exposure.
    ASSERT_LE(0, AutoExposure(0));
  }
  HRESULT AutoExposure(int32_t on) { return L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h_, on); }
  HRESULT PutTime(uint32_t us) { return L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime")(h_, us); }
  HRESULT TimeRange(uint32_t* shortest, uint32_t* longest, uint32_t* def) {
    return L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint32_t*)>("Nerilux_get_ExpTimeRange")(h_, shortest, longest,
                                                                                             def);
  }
  HRESULT PutGain(uint16_t percent) { return L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_ExpoAGain")(h_, percent); }
  uint32_t Time() {
    uint32_t us = 0;
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*)>("Nerilux_get_ExpoTime")(h_, &us));
    return us;
  }
  uint16_t Gain() {
    uint16_t percent = 0;
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_ExpoAGain")(h_, &percent));
    return percent;
  }

  // The library keeps a few frames in order, the oldest pulled first, and
  // reads no more while they wait: each pulled until none is left, the last
  // kept. The number pulled.
  uint32_t Drain() {
    auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
    uint32_t pulled = 0, w = 0, h = 0;
    while (pull(h_, nullptr, bits_, &w, &h) == S_OK && w >= 48 && h >= 12) {
      // Raw rows are whole samples, unpadded.
      const size_t row = rawBits_ ? size_t{w} * bits_ / 8 : (size_t{w} * 3 + 3) & ~size_t{3};
      // Into the buffer the picture before last held: a buffer of a frame's
      // size, new for every frame, is zeroed and faulted in page by page
      // (and unmapped again under the sanitizers) only to be written over.
      spare_.resize(row * h + 64);
      if (pull(h_, spare_.data(), bits_, &w, &h) != S_OK) break;
      pixels_.swap(spare_);
      w_ = w;
      h24_ = h;
      row_ = row;
      ++pulled;
    }
    return pulled;
  }
  // The newest picture once two more frames have come (the first of them
  // may have left before the last setting) and an image of a frame the
  // sensor sent after the setting: the sensor lights a frame as it starts
  // sending it, and while the library's own pauses on the held clock (a
  // lens controller's watch) let it run on, the library can hold several
  // frames sent before the setting that are not yet images, so that two
  // more images alone may all be older than it. Each frame is pulled as it
  // comes: the library holds only a few and reads no more while they wait,
  // so frames left waiting would stall the stream. The held clock advances
  // by what the sensor still waits; while it waits for nothing the frame is
  // on its way through the library, and the clock stands, so that the
  // read's time-out never runs out from under a frame a loaded machine is
  // slow to hand over. A frame the sensor sent that is not yet an image is
  // on its way too (queued in the library behind a slower conversion): the
  // clock stands for it as well, or a sensor let run ahead of the
  // conversion would leave frames older than the setting queued past the
  // target. But a frame can also be lost on its way (cut short by a restart,
  // or dropped by a library that could not hold it): once neither the
  // sensor's frames nor the images have moved for a stretch of brief waits
  // while the library waits on the device, the frames still counted as on
  // their way are lost, and the clock moves on.
  void PullFresh() {
    auto wait = S<decltype(vsim_frame_wait_us)>("vsim_frame_wait_us");
    auto advance = S<decltype(vsim_clock_advance)>("vsim_clock_advance");
    auto sent = S<decltype(vsim_frame_times)>("vsim_frame_times");
    auto reading = S<decltype(vsim_pending_reads)>("vsim_pending_reads");
    uint32_t sentBefore = sent(Base::id_, nullptr, 0);
    const uint32_t imagesBefore = images_.Count();
    // Frames sent are counted from the first, images too: the frame after
    // the last one sent so far is the first of the setting's.
    const uint32_t target = std::max(imagesBefore + 2, sentBefore + 1);
    // Brief waits in a row in which nothing moved; a conversion on a loaded
    // machine rarely holds a frame this long (500 waits of at least 2 ms).
    constexpr uint32_t kLostAfter = 500;
    uint32_t still = 0, lastSent = sentBefore, lastImages = imagesBefore;
    // A deadline for a stalled stream, not a measure of speed.
    const auto stalled = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      const uint32_t seen = images_.Count();
      ASSERT_EQ(images_.Errors(), 0u) << "event " << images_.error;
      // Oldest first until none is left: with the count read before, the
      // last one pulled is no older than the target's frame.
      if (Drain() > 0 && seen >= target) break;
      ASSERT_LT(std::chrono::steady_clock::now(), stalled) << "images " << seen << " of " << target;
      if (!images_.WaitBriefly(std::max(target, seen + 1))) {
        const uint32_t sentNow = sent(Base::id_, nullptr, 0), imagesNow = images_.Count();
        still = sentNow == lastSent && imagesNow == lastImages && reading(Base::id_) > 0 ? still + 1 : 0;
        lastSent = sentNow;
        lastImages = imagesNow;
        if (still >= kLostAfter) {
          sentBefore = sentNow - (imagesNow - imagesBefore);
          still = 0;
        }
        const bool onItsWay = sentNow - sentBefore > imagesNow - imagesBefore;
        const uint64_t us = wait(Base::id_);
        if (us && !onItsWay) advance(static_cast<uint32_t>((us + 999) / 1000));
      }
    }
    ASSERT_GE(w_, 48u);
    ASSERT_GE(h24_, 12u);
  }
  Mean MeanOf(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) const {
    double sum[3] = {};
    for (uint32_t y = top; y < bottom; ++y)
      for (uint32_t x = left; x < right; ++x)
        for (int k = 0; k < 3; ++k) sum[k] += pixels_[y * row_ + x * 3 + k];
    const double n = double(right - left) * (bottom - top);
    return {{sum[2] / n, sum[1] / n, sum[0] / n}};
  }
  // The inner half of grey patch `i` (0 white ... 5 black) of the middle
  // band, counted from the left (mirrored pictures keep the middle band).
  Mean Patch(uint32_t i) const {
    const uint32_t cell = w_ / 6, left = i * cell + cell / 4, right = (i + 1) * cell - cell / 4;
    return MeanOf(left, h24_ / 3 + h24_ / 12, right, 2 * h24_ / 3 - h24_ / 12);
  }
  // The picture with exposure `us` and gain `percent` (0: as it is): the
  // mean of its grey patch 2 (half of full scale as drawn).
  double LitPatch(uint32_t us, uint16_t percent) {
    EXPECT_LE(0, PutTime(us));
    if (percent) {
      EXPECT_LE(0, PutGain(percent));
    }
    PullFresh();
    return Patch(2).Grey();
  }

  std::unique_ptr<HeldClock> clock_;
  HNerilux h_ = nullptr;
  int32_t bits_ = 24;
  uint32_t rawBits_ = 0;  // 0: pulled as 24-bit RGB
  uint32_t fourCC_ = 0;   // the raw frames' sample order (pulled raw)
  Images images_;
  uint32_t w_ = 0, h24_ = 0;
  size_t row_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<uint8_t> spare_;  // the next picture's buffer
};

}  // namespace vantrel::test
