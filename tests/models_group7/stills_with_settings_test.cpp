// The host's exposure and gain writes while the grab thread serves stills.
// A camera of these models takes no lock of its own: the host's setters and
// the still switch (which reprograms the mode, the window, the line and the
// exposure) run at once on their two threads, so what they share must be
// safe to share. This program runs under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "nerilux.h"
#include "support/sony_bulk_camera.h"
#include "support/still_events.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace stills_with_settings_test {

// MTR3CMOS12290KMB previewing its smallest mode (1024 x 750, 4 x 4) and
// taking stills of the same size, each a full still switch on the grab
// thread, while the host writes exposure and gain without pause.
TEST(Group7Threads, ExposureAndGainWritesDuringStills) {
  constexpr uint16_t kProduct = 0x14B6;
  constexpr uint32_t kSmallest = 2, kStills = 3;
  CmosCamera cam(kProduct, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, kSmallest));
  StillEvents events;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, StillEvents::On, &events));
  ASSERT_TRUE(events.Wait(&StillEvents::images, 1));

  // Writes exposure and gain until it goes out of scope, then stops the
  // camera (also when a check below ends the test early).
  struct HostWrites {
    HNerilux h;
    std::atomic<bool> done{false};
    std::atomic<uint32_t> failed{0};
    std::thread thread{[this] {
      for (uint32_t i = 0; !done.load(); ++i) {
        if (Nerilux_put_ExpoTime(h, 1000 + (i % 40) * 250) < 0) failed.fetch_add(1);
        if (Nerilux_put_ExpoAGain(h, static_cast<uint16_t>(100 + (i % 30) * 50)) < 0) failed.fetch_add(1);
      }
    }};
    ~HostWrites() {
      done = true;
      thread.join();
      Nerilux_Stop(h);
    }
  };
  HostWrites writes{cam.handle};
  for (uint32_t i = 1; i <= kStills; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(S_OK, Nerilux_Snap(cam.handle, kSmallest));
    // Live frames pulled meanwhile, as a host does.
    std::vector<uint8_t> live(size_t{1024} * 750 * 3);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!events.Has(&StillEvents::stills, i) && std::chrono::steady_clock::now() < until) {
      uint32_t lw = 0, lh = 0;
      Nerilux_PullImage(cam.handle, live.data(), 24, &lw, &lh);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(events.Wait(&StillEvents::stills, i));
    uint32_t w = 0, h = 0;
    EXPECT_EQ(S_OK, Nerilux_PullStillImage(cam.handle, nullptr, 24, &w, &h));
    EXPECT_EQ(1024u, w);
    EXPECT_EQ(750u, h);
    std::vector<uint8_t> pixels(size_t{1024} * 750 * 3);
    EXPECT_EQ(S_OK, Nerilux_PullStillImage(cam.handle, pixels.data(), 24, &w, &h));
  }
  EXPECT_EQ(0u, writes.failed.load());
}

}  // namespace stills_with_settings_test
}  // namespace vantrel::test
