// U3CMOS12000KPA's still of another mode on the simulated board: while it
// previews its 1280 x 1000 mode, a still of the 2048 x 1080 mode stops the
// stream, programs the sensor for that mode, starts the stream again and
// delivers a frame of the still's size; the preview's mode comes back
// after it, and live frames of its size flow again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "nerilux.h"
#include "support/cmos_camera.h"
#include "support/still_events.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace u3cmos12000kpa_still_test {

constexpr uint16_t kProduct = 0x11C4;
constexpr uint32_t kPreview = 3;  // 1280 x 1000
constexpr uint32_t kStill = 1;    // 2048 x 1080

// Live frames pulled, as a host does, until `counter` reaches `n` more than
// it was; the size of the last live frame pulled.
std::pair<uint32_t, uint32_t> PullUntil(HNerilux h, StillEvents& events, uint32_t StillEvents::*counter, uint32_t n) {
  uint32_t target = n;
  {
    std::lock_guard<std::mutex> lock(events.mutex);
    target += events.*counter;
  }
  std::vector<uint8_t> live(size_t{2048} * 1080 * 3);
  std::pair<uint32_t, uint32_t> size{0, 0};
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!events.Has(counter, target) && std::chrono::steady_clock::now() < until) {
    uint32_t w = 0, ht = 0;
    if (Nerilux_PullImage(h, live.data(), 24, &w, &ht) == S_OK) size = {w, ht};
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(events.Wait(counter, target));
  return size;
}

TEST(U3cmos12000kpaStill, StillOfAnotherModeReprogramsBetweenStopAndRestart) {
  CmosCamera cam(kProduct, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, kPreview));
  StillEvents events;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, StillEvents::On, &events));
  PullUntil(cam.handle, events, &StillEvents::images, 2);

  ASSERT_EQ(S_OK, Nerilux_Snap(cam.handle, kStill));
  PullUntil(cam.handle, events, &StillEvents::stills, 1);
  uint32_t w = 0, h = 0;
  std::vector<uint8_t> still(size_t{2048} * 1080 * 3);
  EXPECT_EQ(S_OK, Nerilux_PullStillImage(cam.handle, still.data(), 24, &w, &h));
  EXPECT_EQ(2048u, w);
  EXPECT_EQ(1080u, h);

  // The preview's mode programmed again: 0x2000 = 0, its crop 128 units of 10.
  PullUntil(cam.handle, events, &StillEvents::images, 3);
  uint16_t mode = 0xFFFF, width = 0;
  ASSERT_EQ(1, vsim_register(cam.id, 0x2000, &mode));
  ASSERT_EQ(1, vsim_register(cam.id, 0xA200, &width));
  EXPECT_EQ(0u, mode);
  EXPECT_EQ(128u, width);
  const auto live = PullUntil(cam.handle, events, &StillEvents::images, 2);
  EXPECT_EQ(1280u, live.first);
  EXPECT_EQ(1000u, live.second);
  Nerilux_Stop(cam.handle);
}

}  // namespace u3cmos12000kpa_still_test
}  // namespace vantrel::test
