// A setting that ends the stream: UCMOS06280KPA and KMA stop their board's
// stream to program the sensor again for a new region or sample width, and
// do not start it again. The host learns of it by the error event (the
// stream has ended), and a new start streams again.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace {

enum class Change { kRegion, kBitDepth };

struct StopCase {
  const char* name;
  uint16_t product;
  Change change;
};

constexpr StopCase kStopCases[] = {
    {"UCMOS06280KPA_Region", 0x14A1, Change::kRegion},
    {"UCMOS06280KPA_BitDepth", 0x14A1, Change::kBitDepth},
    {"UCMOS06280KMA_Region", 0x14A2, Change::kRegion},
    {"UCMOS06280KMA_BitDepth", 0x14A2, Change::kBitDepth},
};

struct StreamEvents {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0, errors = 0;
  uint32_t last = 0;
  static void On(uint32_t e, void* ctx) {
    StreamEvents& self = *static_cast<StreamEvents*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (e == NX_EVENT_IMAGE) ++self.images;
      if (e >= NX_EVENT_ERROR) {
        ++self.errors;
        self.last = e;
      }
    }
    self.changed.notify_all();
  }
  // A deadline for a stream that went silent, not a measure of speed.
  template <typename Pred>
  bool Wait(Pred pred) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(60), [&] { return pred(*this); });
  }
  // The library's threads a moment to act on an advanced clock.
  template <typename Pred>
  bool WaitBriefly(Pred pred) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(100), [&] { return pred(*this); });
  }
};

class StreamStop : public SimModels<StopCase, true> {
 protected:
  HRESULT Start(HNerilux h, StreamEvents* events) {
    return L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, StreamEvents::On,
                                                                                             events);
  }
};

TEST_P(StreamStop, TheHostIsToldThatTheStreamEnded) {
  const StopCase& c = GetParam();
  const HNerilux h = Open(c.product, true);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  StreamEvents events;
  ASSERT_EQ(S_OK, Start(h, &events));
  ASSERT_TRUE(events.Wait([](StreamEvents& e) { return e.images > 0 || e.errors > 0; }));
  ASSERT_EQ(0u, events.errors);
  if (c.change == Change::kRegion)
    ASSERT_EQ(S_OK,
              L<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi")(h, 512, 512, 1024, 768));
  else
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_BITDEPTH, 1));
  // The reads wait out their time-out on the simulator's clock.
  auto advance = S<decltype(vsim_clock_advance)>("vsim_clock_advance");
  bool ended = false;
  for (int second = 0; second < 120 && !ended; ++second) {
    advance(1000);
    ended = events.WaitBriefly([](StreamEvents& e) { return e.errors > 0; });
  }
  EXPECT_TRUE(ended) << "the stream went silent";
  EXPECT_EQ(uint32_t{NX_EVENT_ERROR}, events.last);
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));

  // Started again, the camera streams with the new setting.
  StreamEvents again;
  ASSERT_EQ(S_OK, Start(h, &again));
  EXPECT_TRUE(again.Wait([](StreamEvents& e) { return e.images > 0 || e.errors > 0; }));
  EXPECT_EQ(0u, again.errors);
  EXPECT_LT(0u, again.images);
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
}

INSTANTIATE_TEST_SUITE_P(Ucmos06280, StreamStop, ::testing::ValuesIn(kStopCases),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel::test
