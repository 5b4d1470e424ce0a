// The one-shot corrections on a streaming simulated colour camera: the
// calibration runs over live frames, and the option codes read and switch the
// table it leaves behind.
#include <atomic>
#include <chrono>
#include <thread>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUcmos01200kpa = 0x110F;

void OnFrame(const void* data, const FrameInfo*, int32_t, void* ctx) {
  if (data) ++*static_cast<std::atomic<uint32_t>*>(ctx);
}

// A deadline for a stalled stream, not a measure of speed: the first frames
// of a start under the sanitizers on a loaded two-core machine take seconds.
template <typename Pred>
bool Eventually(Pred pred, int ms = 30000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

struct StopAtExit {
  ICam* cam;
  ~StopAtExit() { cam->Stop(); }
};

struct Kind {
  uint32_t code;
  HRESULT (PlBase::*once)();
};

TEST(OneShotCorrection, CalibratesOnLiveFramesAndSwitchesTheTable) {
  const Kind kinds[] = {{27, &PlBase::OnceFfc}, {29, &PlBase::OnceDfc}, {103, &PlBase::OnceFpnc}};
  CmosCamera cam(kUcmos01200kpa);
  ASSERT_NE(nullptr, cam.handle);
  std::atomic<uint32_t> frames{0};
  ASSERT_EQ(S_OK, cam.Api()->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, &frames, nullptr, nullptr, nullptr,
                                   nullptr, 0));
  StopAtExit stop{cam.Api()};
  ASSERT_TRUE(Eventually([&] { return frames.load() > 0; }));
  for (const Kind& k : kinds) {
    int32_t word = -1;
    ASSERT_EQ(S_OK, cam.Api()->put_Option(k.code, static_cast<int32_t>(0xFF000003u))) << k.code;
    ASSERT_EQ(S_OK, (cam.Pl().*k.once)()) << k.code;
    EXPECT_TRUE(Eventually([&] { return cam.Api()->get_Option(k.code, &word) == S_OK && word == 2; }))
        << k.code << ": a table, not yet in use; last word 0x" << std::hex << word;
    EXPECT_EQ(S_OK, cam.Api()->put_Option(k.code, 1)) << k.code;
    ASSERT_EQ(S_OK, cam.Api()->get_Option(k.code, &word));
    EXPECT_EQ(1, word) << k.code << ": in use";
    const uint32_t seen = frames.load();
    EXPECT_TRUE(Eventually([&] { return frames.load() > seen + 2; })) << k.code << ": frames keep coming";
    EXPECT_EQ(S_OK, cam.Api()->put_Option(k.code, -1)) << k.code;
    ASSERT_EQ(S_OK, cam.Api()->get_Option(k.code, &word));
    EXPECT_EQ(0, word) << k.code << ": deleted";
  }
}

}  // namespace
}  // namespace vantrel::test
