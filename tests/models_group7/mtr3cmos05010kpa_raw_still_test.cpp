// MTR3CMOS05010KPA's raw still on the simulated board: the board's colour
// processing goes off for the still's frames and on again with the switch
// back to the preview, so the live frames after it are processed again; a
// processed still leaves it on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "nerilux.h"
#include "support/sony_bulk_camera.h"
#include "support/still_events.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos05010kpa_raw_still_test {

constexpr uint16_t kProduct = 0x14B0;
constexpr uint32_t kSmall = 1;  // 1216 x 1024

// Live frames pulled, as a host does, until `counter` reaches `n` more
// than it was.
void PullUntil(HNerilux h, StillEvents& events, uint32_t StillEvents::*counter, uint32_t n) {
  uint32_t target = n;
  {
    std::lock_guard<std::mutex> lock(events.mutex);
    target += events.*counter;
  }
  std::vector<uint8_t> live(size_t{1216} * 1024 * 3);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!events.Has(counter, target) && std::chrono::steady_clock::now() < until) {
    uint32_t w = 0, ht = 0;
    Nerilux_PullImage(h, live.data(), 24, &w, &ht);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(events.Wait(counter, target));
}

TEST(Mtr3cmos05010kpaRawStill, ProcessingOffOnlyForTheRawStill) {
  CmosCamera cam(kProduct, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, kSmall));
  StillEvents events;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, StillEvents::On, &events));
  PullUntil(cam.handle, events, &StillEvents::images, 2);
  uint16_t isp = 0;
  ASSERT_EQ(1, vsim_register(cam.id, 0xF200, &isp));
  EXPECT_EQ(1u, isp);
  const uint32_t before = vsim_unprocessed_frames(cam.id);

  // A processed still: every frame processed.
  ASSERT_EQ(S_OK, Nerilux_Snap(cam.handle, kSmall));
  PullUntil(cam.handle, events, &StillEvents::stills, 1);
  PullUntil(cam.handle, events, &StillEvents::images, 2);
  EXPECT_EQ(before, vsim_unprocessed_frames(cam.id));

  // A raw still: its frames raw, the processing on again after it.
  ASSERT_EQ(S_OK, Nerilux_SnapR(cam.handle, kSmall, 1));
  PullUntil(cam.handle, events, &StillEvents::stills, 1);
  PullUntil(cam.handle, events, &StillEvents::images, 2);
  const uint32_t afterRaw = vsim_unprocessed_frames(cam.id);
  EXPECT_GT(afterRaw, before);
  ASSERT_EQ(1, vsim_register(cam.id, 0xF200, &isp));
  EXPECT_EQ(1u, isp);
  PullUntil(cam.handle, events, &StillEvents::images, 3);
  EXPECT_EQ(afterRaw, vsim_unprocessed_frames(cam.id));
  Nerilux_Stop(cam.handle);
}

}  // namespace mtr3cmos05010kpa_raw_still_test
}  // namespace vantrel::test
