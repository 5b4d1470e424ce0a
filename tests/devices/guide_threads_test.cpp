// The guide port without a camera handle from two threads: a host that
// guides on one thread while another connects and disconnects never reaches
// a port being torn down (run under ThreadSanitizer too).
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "nerilux.h"
#include "support/sim_library.h"

namespace {

using vantrel::test::SimLibrary;

// One thread connects and disconnects, the other pulses and reads the state.
TEST(GuideThreads, GuidingWhileAnotherThreadReconnects) {
  SimLibrary lib;
  ASSERT_TRUE(lib.Load("usb:0547:114e,hid:10c4:82cd")) << dlerror();
  auto* connect = lib.Bind<int32_t(int32_t)>("DllST4Connect");
  auto* pulse = lib.Bind<void(uint32_t, uint32_t)>("DllST4PlusGuide");
  auto* state = lib.Bind<int32_t()>("DllST4PlusGuideState");
  ASSERT_TRUE(connect && pulse && state);
  std::atomic<bool> done{false};
  std::thread guide([&] {
    while (!done.load()) {
      pulse(1, 30);
      (void)state();
    }
  });
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(connect(1), 1);
    EXPECT_EQ(connect(0), 1);
  }
  done = true;
  guide.join();
}

}  // namespace
