// A software trigger of n frames brings n frames, also when a read on the
// way ends without one: the grab thread takes the trigger back for the read
// that brought nothing and reads again. UCMOS00390KMA in software trigger
// mode, its frames unpaced, as a host drives it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace trigger_count_test {

constexpr uint16_t kUcmos00390kma = 0x132A;

struct Frames {
  std::atomic<uint32_t> count{0};
  static void On(const void* data, const NxFrameInfoV2*, int32_t, void* ctx) {
    if (data) ++static_cast<Frames*>(ctx)->count;
  }
};

class TriggerCount : public SimModels<int> {
 protected:
  // Polls until `done` holds; a deadline for a stalled stream, not a
  // measure of speed.
  template <typename Done>
  static bool Until(Done done) {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10); !done();) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

// The reads that end without a frame, each one bulk time-out armed before
// the trigger: none, the first of the three, every one of them.
TEST_P(TriggerCount, ReadsThatBringNoFrameTakeNoTrigger) {
  const int timeouts = GetParam();
  const HNerilux h = Open(kUcmos00390kma, true);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_TRIGGER, 1));
  Frames frames;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2")(h, Frames::On, &frames));
  EXPECT_EQ(0u, S<decltype(vsim_frame_times)>("vsim_frame_times")(id_, nullptr, 0)) << "no frame without a trigger";
  if (timeouts > 0) {
    ASSERT_EQ(1, S<decltype(vsim_fault)>("vsim_fault")(id_, VSIM_FAULT_BULK_TIMEOUT, 0, uint32_t(timeouts)));
  }
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t)>("Nerilux_Trigger")(h, 3));
  EXPECT_TRUE(Until([&] { return frames.count.load() >= 3; })) << frames.count.load() << " frames of 3";
  // Stopped, the stream has brought the three frames and no more.
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  EXPECT_EQ(3u, frames.count.load());
}

INSTANTIATE_TEST_SUITE_P(Timeouts, TriggerCount, ::testing::Values(0, 1, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

}  // namespace trigger_count_test
}  // namespace vantrel::test
