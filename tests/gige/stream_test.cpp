// The stream engine against a simulated camera in a network namespace of
// the test's own: frames arrive whole and in order whatever share of their
// packets the network drops, duplicates or reorders (the gaps are asked for
// again), a frame the camera cannot complete is given up while the next
// ones still arrive, and the loop can be parked and resumed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/trace.h"
#include "gige/engine.h"
#include "gige/gcam.h"
#include "gige/manager.h"
#include "gige/stream.h"
#include "nerilux.h"
#include "netns.h"
#include "stream_fixture.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using gige::GCam;
using gige::GEng;

constexpr uint32_t kWidth = 320, kHeight = 240, kExtra = 64;

// What the engine delivered: frame numbers, and whether every frame's bytes
// were the camera's pattern for that frame.
struct Frames {
  std::mutex mutex;
  std::vector<uint32_t> numbers;
  uint32_t damaged = 0;
  void operator()(gige::GPkt* const* p, uint32_t n, uint32_t frame) {
    const uint64_t image = uint64_t{kWidth} * kHeight;
    uint64_t at = 0;
    bool intact = true;
    for (uint32_t i = 0; i < n; ++i) {
      for (uint32_t k = 0; k < p[i]->length && at + k < image; k += 7)
        intact = intact && p[i]->payload[k] == gigesim::PatternByte(frame, at + k);
      at += p[i]->length;
    }
    intact = intact && at == image + kExtra;
    std::lock_guard<std::mutex> lock(mutex);
    numbers.push_back(frame);
    damaged += intact ? 0 : 1;
  }
  size_t size() {
    std::lock_guard<std::mutex> lock(mutex);
    return numbers.size();
  }
};

TEST_F(GigeStream, FramesArriveWholeAndInOrderWhateverTheNetworkDoes) {
  struct Case {
    const char* what;
    uint32_t drop, dup, reorder;  // per 10000 packets
  } cases[] = {
      {"clean", 0, 0, 0},      {"0.1 % lost", 10, 0, 0},  {"1 % lost", 100, 0, 0},
      {"5 % lost", 500, 0, 0}, {"duplicated", 0, 300, 0}, {"reordered", 0, 0, 300},
  };
  ASSERT_EQ("ok", sim_->Order("stream 0 100 0"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream faults;
    faults << "faults 0 7 " << c.drop << " " << c.dup << " " << c.reorder;
    ASSERT_EQ("ok", sim_->Order(faults.str()));
    const std::string before = sim_->Order("sstat 0");
    // A complete frame waits for every older one still in progress, so a
    // slow receiver (sanitizers) sees the same order as a fast one.
    Frames frames;
    auto engine = Start(frames, 100);
    ASSERT_EQ(S_OK, engine->result());
    ASSERT_TRUE(Eventually([&] { return frames.size() >= 40; })) << frames.size() << " frames";
    cam_->stop();
    engine.reset();
    const std::string after = sim_->Order("sstat 0");
    std::lock_guard<std::mutex> lock(frames.mutex);
    EXPECT_EQ(0u, frames.damaged);
    for (size_t i = 0; i < frames.numbers.size(); ++i) ASSERT_EQ(i + 1, frames.numbers[i]) << "in order, none missing";
    if (c.drop) {
      EXPECT_GT(StatField(after, "dropped"), StatField(before, "dropped"));
      EXPECT_GT(StatField(after, "resent"), StatField(before, "resent")) << "every gap was asked for again";
    }
  }
}

TEST_F(GigeStream, AFrameThatCannotBeCompletedIsGivenUpAndTheNextOnesArrive) {
  ASSERT_EQ("ok", sim_->Order("stream 0 200 0"));
  ASSERT_EQ("ok", sim_->Order("lose 0 5"));
  Frames frames;
  auto engine = Start(frames);
  ASSERT_TRUE(Eventually([&] { return frames.size() >= 12; }));
  EXPECT_GE(engine->stats().dropped.load(), 1u);
  cam_->stop();
  std::lock_guard<std::mutex> lock(frames.mutex);
  EXPECT_EQ(0u, frames.damaged);
  ASSERT_GE(frames.numbers.size(), 12u);
  EXPECT_EQ((std::vector<uint32_t>{1, 2, 3, 4, 6, 7}),
            std::vector<uint32_t>(frames.numbers.begin(), frames.numbers.begin() + 6));
  uint8_t stat[40] = {};
  EXPECT_EQ(40, cam_->namedinfo("stat", 0, stat)) << "kept when the stream stopped";
}

TEST_F(GigeStream, TheLoopParksAndResumesAndTheStreamStopsWithItsEngine) {
  ASSERT_EQ("ok", sim_->Order("stream 0 200 0"));
  Frames frames;
  auto engine = Start(frames);
  ASSERT_TRUE(Eventually([&] { return frames.size() >= 3; }));
  ASSERT_TRUE(engine->interrupt_grab(true));
  const size_t parked = frames.size();
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(parked, frames.size());
  ASSERT_TRUE(engine->interrupt_grab(false));
  ASSERT_TRUE(Eventually([&] { return frames.size() > parked + 3; }));
  EXPECT_EQ(1u, StatField(sim_->Order("sstat 0"), "streaming"));
  EXPECT_EQ(S_OK, cam_->stop());
  engine.reset();
  EXPECT_TRUE(Eventually([] { return StatField(sim_->Order("sstat 0"), "streaming") == 0; }))
      << "the stop packet went out";
  EXPECT_EQ(S_FALSE, cam_->stop());
}

TEST_F(GigeStream, AStreamWhoseCameraAcknowledgesNothingIsReportedGoneOnce) {
  cam_->close();
  std::atomic<int> gone{0};
  ASSERT_EQ(S_OK, cam_->open(false, [&gone](uint32_t code, uint32_t, const void*) {
    if (code == 0x81) ++gone;
  }));
  ASSERT_EQ("ok", sim_->Order("stream 0 100 0"));
  Frames frames;
  auto engine = Start(frames);
  // Past the first stream check: a stream that runs is left alone.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(Eventually([&] { return std::chrono::steady_clock::now() - started > 1600ms; }));
  EXPECT_GT(frames.size(), 0u);
  EXPECT_EQ(0, gone.load());
  engine->setLoss(10000);  // every datagram is lost on arrival: no acknowledgement counts
  ASSERT_TRUE(Eventually([&] { return gone.load() > 0; }));
  cam_->stop();
  engine.reset();
  EXPECT_EQ(1, gone.load()) << "reported once";
}

}  // namespace
}  // namespace vantrel::test
