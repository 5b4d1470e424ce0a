// A setter called while a frame is in the middle of its pipeline run returns
// at once: the frame runs on its own copy of the settings, and the change
// reaches the next frame. A stage hook holds a frame until the host's setter
// has returned (or two seconds passed).
#include <atomic>
#include <chrono>
#include <thread>

#include "device/pl_pipeline.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace setter_during_frame_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kColourModel = 0x110F;
constexpr auto kHold = std::chrono::seconds(2);

struct Gate {
  std::atomic<bool> held{false};      // a frame waits in the hook
  std::atomic<bool> released{false};  // the setter returned
  std::atomic<bool> timedOut{false};
};

void HoldFrame(uint8_t stage, uint8_t, uint32_t, int32_t, int32_t, const void*, uint8_t, void* ctx) {
  auto* g = static_cast<Gate*>(ctx);
  if (stage != 'F' || g->released.load()) return;
  g->held = true;
  const auto end = std::chrono::steady_clock::now() + kHold;
  while (!g->released.load()) {
    if (std::chrono::steady_clock::now() > end) {
      g->timedOut = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void OnFrame(const void*, const FrameInfo*, int32_t, void*) {}

TEST(FrameWork, ASetterReturnsWhileAFrameRuns) {
  Gate gate;  // outlives the camera, whose frames may still call the hook
  CmosCamera cam(kColourModel);
  ASSERT_NE(nullptr, cam.handle);
  WithPipeline(cam.Pl(), [&](auto* p) { p->hooks.stage = HoldFrame, p->hooks.stageCtx = &gate; });
  ASSERT_EQ(S_OK, cam.Api()->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, 0));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!gate.held.load() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(gate.held.load()) << "no frame reached the hook";
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(S_OK, cam.Api()->put_Hue(20));
  const auto took = std::chrono::steady_clock::now() - before;
  gate.released = true;
  cam.Api()->Stop();
  EXPECT_FALSE(gate.timedOut.load()) << "the setter waited for the frame";
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 1000);
  int32_t hue = 0;
  EXPECT_EQ(S_OK, cam.Api()->get_Hue(&hue));
  EXPECT_EQ(20, hue);
}

}  // namespace setter_during_frame_test
}  // namespace vantrel::test
