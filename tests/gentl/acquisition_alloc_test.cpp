// The GenTL acquisition engine's event thread short of memory, against the
// simulated frame grabber: the frame path the thread runs for each frame
// (the stand-in keeps each frame's number in a block of its own, as the
// camera object's frame path allocates on that thread) fails to allocate.
// The session reports an error of the stream, not a device gone; no frame
// follows; and after a stop a new start streams again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sim_camera.h"
#include "sim_producer.h"
#include "support/short_thread.h"

namespace {

using gentl_test::Camera;
using gentl_test::FrameNumber;
using gentl_test::SimProducer;
using vantrel::FrontBuffer;
using vantrel::S_OK;
namespace short_thread = vantrel::test::short_thread;

constexpr uint64_t kShortFrom = 3;

// Inside frame 3's hand-over, on the event thread: from here on the thread
// has no memory.
void ShortFromFrame3(void*, uint64_t frame) {
  if (frame == kShortFrom) short_thread::ArmThisThread();
}

class GentlAcquisitionShortOfMemory : public gentl_test::SimTest {
 protected:
  void TearDown() override { short_thread::Disarm(); }
};

TEST_F(GentlAcquisitionShortOfMemory, TheEventThreadsFaultIsAnErrorAndANewStartStreams) {
  SimProducer sim;
  Camera c(sim, 4);
  std::mutex keptMutex;
  std::vector<std::unique_ptr<uint64_t>> kept;
  c.during = [&](const FrontBuffer* r) {
    auto number = std::make_unique<uint64_t>(FrameNumber(r));
    std::lock_guard<std::mutex> lock(keptMutex);
    kept.push_back(std::move(number));
  };
  sim.hook("EventGetData", &ShortFromFrame3, nullptr);
  ASSERT_EQ(c.acquire(), S_OK);
  ASSERT_EQ(c.start(), 1);
  for (uint64_t expected = 1; expected < kShortFrom; ++expected) {
    FrontBuffer* r = c.next();
    ASSERT_NE(r, nullptr) << "frame " << expected;
    EXPECT_EQ(FrameNumber(r), expected);
    ASSERT_EQ(c.session->requeue(r, 1), S_OK);
  }
  ASSERT_TRUE(c.waitFailed()) << "no error reported";
  short_thread::Disarm();  // the thread has ended; its id may come again
  sim.hook("EventGetData", nullptr, nullptr);
  EXPECT_GT(short_thread::Refused(), 0u);
  EXPECT_EQ(c.gones, 0) << "the device is still there";
  EXPECT_EQ(c.handed.load(), static_cast<int>(kShortFrom)) << "none after the fault";

  c.session->stop(c.command);
  ASSERT_EQ(c.start(), 1);
  for (int i = 0; i < 3; ++i) {
    FrontBuffer* r = c.next();
    ASSERT_NE(r, nullptr) << "a new start streams";
    ASSERT_EQ(c.session->requeue(r, 1), S_OK);
  }
  c.session->stop(nullptr);
  EXPECT_EQ(c.failures, 1);
  EXPECT_EQ(c.gones, 0);
}

}  // namespace
