// A GigE stream whose loop runs out of memory, against a simulated camera in
// a network namespace of the test's own: the connection reports the
// stream's fault as a receive error's (event 0x80000001), the camera is told
// the stream ended, and a new start streams again. The engine's thread is
// made short of memory from inside its own delivery of a frame, so the
// loop's next allocation fails.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gige/engine.h"
#include "gige/gcam.h"
#include "gige/manager.h"
#include "nerilux.h"
#include "netns.h"
#include "stream_fixture.h"
#include "support/short_thread.h"

namespace vantrel::test {
namespace {

constexpr uint32_t kStreamFault = 0x80000001;

// Counts the frames delivered; the delivery of frame `shortAfter` leaves the
// engine's thread short of memory.
struct Frames {
  std::mutex mutex;
  size_t count = 0;
  size_t shortAfter = 0;  // 0: never
  void operator()(gige::GPkt* const*, uint32_t, uint32_t) {
    bool arm = false;
    {
      std::lock_guard<std::mutex> lock(mutex);
      arm = ++count == shortAfter;
    }
    if (arm) short_thread::ArmThisThread();
  }
  size_t size() {
    std::lock_guard<std::mutex> lock(mutex);
    return count;
  }
};

class GigeStreamShortOfMemory : public GigeStream {
 protected:
  void TearDown() override {
    short_thread::Disarm();
    GigeStream::TearDown();
  }
  static bool Streaming() { return StatField(sim_->Order("sstat 0"), "streaming") != 0; }
};

TEST_F(GigeStreamShortOfMemory, TheLoopsFaultIsReportedAndANewStartStreams) {
  std::atomic<int> faults{0};
  std::atomic<uint32_t> code{0};
  cam_->close();
  ASSERT_EQ(S_OK, cam_->open(false, [&](uint32_t c, uint32_t, const void*) {
    if (c == 0x81) return;   // the stream check's report of a silent camera
    short_thread::Disarm();  // memory is back once the fault is told
    code = c;
    ++faults;
  }));
  ASSERT_EQ("ok", sim_->Order("stream 0 100 0"));
  Frames frames;
  frames.shortAfter = 3;
  auto engine = Start(frames);
  ASSERT_TRUE(Eventually([&] { return faults.load() > 0; })) << frames.size() << " frames, no fault reported";
  EXPECT_GT(short_thread::Refused(), 0u);
  EXPECT_EQ(kStreamFault, code.load());
  EXPECT_EQ(kStreamFault, engine->fault());
  EXPECT_TRUE(Eventually([] { return !Streaming(); })) << "the camera was told the stream ended";
  const size_t delivered = frames.size();
  EXPECT_EQ(3u, delivered) << "none after the fault";

  cam_->stop();
  engine.reset();
  Frames again;
  engine = Start(again);
  ASSERT_EQ(S_OK, engine->result());
  EXPECT_TRUE(Eventually([&] { return again.size() >= 3; })) << "a new start streams";
  EXPECT_EQ(1, faults.load());
  EXPECT_EQ(delivered, frames.size());
}

}  // namespace
}  // namespace vantrel::test
