#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "camera/back_buffer.h"
#include "camera/test_camera.h"
#include "device/front_buffer.h"
#include "support/resident_pages.h"

namespace vantrel {
namespace {

using test::ResidentPages;
using test::TestCamera;

class Queues : public ::testing::Test {
 protected:
  Queues() {
    c.row.frameBytes = 4096;
    c.impl->init_frontbuffer(0, 0);
  }
  BackBuffer Filled(uint32_t seq) {
    BackBuffer e{};
    EXPECT_TRUE(q.PopFree(&e, run, nullptr));
    e.info.seq = seq;
    e.info.width = e.info.height = 1;
    return e;
  }
  // A pool of `count` buffers and its first frame (every byte `value`),
  // taken by a pull that is still copying out of it.
  BackBuffer PulledFirst(uint32_t count, uint32_t bytes, uint8_t value) {
    EXPECT_EQ(count, q.Create(count, bytes, false));
    BackBuffer e = Filled(1);
    std::memset(e.data, value, bytes);
    q.PushUsed(e, false);
    BackBuffer pulled{};
    EXPECT_TRUE(q.TakeFirst(false, &pulled));
    return pulled;
  }

  TestCamera c;
  BackBufferQueues q{*c.impl};
  std::atomic<int32_t> run{3};
};

TEST_F(Queues, PulledFramesComeOutOldestFirstAndGoBackToThePool) {
  EXPECT_EQ(3u, q.Create(3, 1000, false));
  q.PushUsed(Filled(1), false);
  q.PushUsed(Filled(2), false);
  EXPECT_EQ(1u, q.FreeSize());
  FrameInfo peek{};
  EXPECT_TRUE(q.PeekInfo(false, &peek));
  EXPECT_EQ(1u, peek.seq);
  EXPECT_EQ(2u, q.UsedSize());  // a peek takes nothing
  BackBuffer e{};
  ASSERT_TRUE(q.TakeFirst(false, &e));
  EXPECT_EQ(1u, e.info.seq);
  EXPECT_NE(nullptr, e.data);
  q.GiveBack(e);
  EXPECT_EQ(2u, q.FreeSize());
  EXPECT_FALSE(q.TakeFirst(true, &e));  // no still waiting
  EXPECT_FALSE(q.PeekInfo(true, &peek));
}

// The pool costs no memory at start: a buffer's pages are taken when a frame
// is written into it, and one never written still reads as zero (the fourth
// sample of four-sample output is never computed).
TEST_F(Queues, PoolBuffersHoldNoMemoryUntilWrittenAndReadAsZero) {
  constexpr uint32_t kBytes = 8u << 20;
  ASSERT_EQ(3u, q.Create(3, kBytes, false));
  BackBuffer e[3] = {Filled(1), Filled(2), Filled(3)};
  for (const BackBuffer& b : e) {
    ASSERT_NE(nullptr, b.data);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(b.data) % FrontBufferImpl::kAlignment);
    EXPECT_EQ(0u, ResidentPages(b.data, kBytes));
  }
  std::memset(e[0].data, 7, 4096);
  const size_t pages = kBytes / size_t(sysconf(_SC_PAGESIZE));
  EXPECT_GE(ResidentPages(e[0].data, kBytes), 1u);
  EXPECT_LT(ResidentPages(e[0].data, kBytes), pages);  // a huge page at most, not the frame
  EXPECT_TRUE(std::all_of(e[1].data, e[1].data + kBytes, [](uint8_t v) { return v == 0; }));
  for (const BackBuffer& b : e) q.GiveBack(b);
  q.FreeAll("stop");
  EXPECT_EQ(0u, q.FreeSize());
}

// A frame takes a buffer whose pages already hold memory before one that
// holds none, yet never waits for a pull to give one back while any is free:
// a frame that finishes while the host copies the last one goes on into a
// fresh buffer at once.
TEST_F(Queues, AFrameTakesAWrittenBufferFirstAndNeverWaitsWhileOneIsFree) {
  constexpr uint32_t kBytes = 1u << 20;
  const BackBuffer first = PulledFirst(3, kBytes, 5);
  ASSERT_NE(nullptr, first.data);

  uint32_t waits = 0;
  const std::atomic<bool> noWait{true};
  BackBuffer second{};
  ASSERT_TRUE(q.PopFree(&second, run, &waits, &noWait)) << "the frame waited for the pull";
  EXPECT_EQ(0u, waits);
  EXPECT_NE(first.data, second.data);
  EXPECT_EQ(0u, ResidentPages(second.data, kBytes));

  q.GiveBack(first);
  q.GiveBack(second);  // pulled in turn
  BackBuffer third{};
  ASSERT_TRUE(q.PopFree(&third, run, &waits, &noWait));
  EXPECT_EQ(second.data, third.data);  // the last one given back
  BackBuffer fourth{};
  ASSERT_TRUE(q.PopFree(&fourth, run, &waits, &noWait));
  EXPECT_EQ(first.data, fourth.data);  // written, before the one never taken
  EXPECT_EQ(0u, waits);
  q.GiveBack(third);
  q.GiveBack(fourth);
  EXPECT_EQ(3u, q.FreeSize());
}

// The first frame's buffer is backed at the start, as far as the first
// frame reaches, and only that one: the first frame is not slowed by a
// fault at every page of a fresh buffer, and a region's frame does not cost
// the memory of a whole one (beyond the huge page its end may fall in).
TEST_F(Queues, TheFirstFramesBytesAreBackedAtTheStart) {
  constexpr uint32_t kBytes = 8u << 20;
  const size_t page = size_t(sysconf(_SC_PAGESIZE)), huge = (2u << 20) / page;
  const struct {
    const char* what;
    size_t frame, backedPages;
  } cases[] = {
      {"a whole frame", kBytes, kBytes / page},
      {"a region's frame", (1u << 20) + 1, (1u << 20) / page + 1},
      {"a frame larger than the buffer", 2 * size_t{kBytes}, kBytes / page},
      {"no frame", 0, 0},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    BackBufferQueues queues(*c.impl);
    ASSERT_EQ(3u, queues.Create(3, kBytes, false));
    queues.BackFirstFrame(t.frame);
    BackBuffer first{}, second{};
    ASSERT_TRUE(queues.PopFree(&first, run, nullptr));
    ASSERT_TRUE(queues.PopFree(&second, run, nullptr));
    const size_t backed = ResidentPages(first.data, kBytes);
    EXPECT_LE(t.backedPages, backed);
    EXPECT_GE((t.backedPages + huge - 1) / huge * huge, backed);
    EXPECT_EQ(0u, ResidentPages(second.data, kBytes));
    EXPECT_TRUE(std::all_of(first.data, first.data + kBytes, [](uint8_t v) { return v == 0; }));
    queues.GiveBack(first);
    queues.GiveBack(second);
  }
}

// A stop on another thread frees the queues while a pull copies out of the
// frame it took: that frame's buffer stays readable until it is given back,
// and the next stop frees it.
TEST_F(Queues, AFrameBeingPulledOutlivesTheStop) {
  constexpr uint32_t kBytes = 1u << 20;
  const BackBuffer pulled = PulledFirst(2, kBytes, 9);
  ASSERT_NE(nullptr, pulled.data);
  q.FreeAll("stop");
  std::vector<uint8_t> copy(pulled.data, pulled.data + kBytes);
  EXPECT_TRUE(std::all_of(copy.begin(), copy.end(), [](uint8_t v) { return v == 9; }));
  q.GiveBack(pulled);
  EXPECT_EQ(1u, q.FreeSize());
  q.FreeAll("stop");
  EXPECT_EQ(0u, q.FreeSize());
}

TEST_F(Queues, KeepNewestReturnsWaitingFramesFirst) {
  q.Create(3, 1000, false);
  q.PushUsed(Filled(1), false);
  q.PushUsed(Filled(2), false);
  q.PushUsed(Filled(3), true);
  EXPECT_EQ(1u, q.UsedSize());
  EXPECT_EQ(2u, q.FreeSize());
  BackBuffer e{};
  ASSERT_TRUE(q.TakeFirst(false, &e));
  EXPECT_EQ(3u, e.info.seq);
  q.GiveBack(e);
}

TEST_F(Queues, RawEntriesHandTheirFrontBufferBackToThePool) {
  q.Create(2, 0, true);
  FrontBufferImpl& f = *c.impl;
  BackBuffer e = Filled(1);
  EXPECT_EQ(nullptr, e.data);
  e.front = f.getFree();
  e.raw = 1;
  q.PushUsed(e, false);
  BackBuffer s = Filled(2);
  s.front = f.getFree();
  s.kind = kBackStreamStill;
  q.PushStill(s);
  EXPECT_EQ(2u, f.freeCount());
  BackBuffer taken{};
  ASSERT_TRUE(q.TakeFirst(false, &taken));
  q.GiveBack(taken);
  EXPECT_EQ(3u, f.freeCount());
  EXPECT_EQ(1u, q.FreeSize());
  q.reset_backbuffer(f.backCount);  // releases the stream still's buffer too
  EXPECT_EQ(4u, f.freeCount());
  EXPECT_EQ(0u, q.StillSize());
  EXPECT_EQ(1u, q.FreeSize());  // a stream still is not a pool entry
}

TEST_F(Queues, StillBuffersAreRecycledAndResetFreesThem) {
  q.Create(1, 1000, false);
  BackBuffer s{};
  s.kind = kBackStill;
  s.data = static_cast<uint8_t*>(std::aligned_alloc(256, 256));
  s.info.width = 1;
  q.PushStill(s);
  BackBuffer taken{};
  ASSERT_TRUE(q.TakeFirst(true, &taken));
  q.GiveBack(taken);
  EXPECT_EQ(s.data, q.TakeStillFront());
  EXPECT_EQ(nullptr, q.TakeStillFront());
  q.PushStill(s);  // pending at stop: its buffer is freed
  q.PushUsed(Filled(1), false);
  q.reset_backbuffer(3);
  EXPECT_EQ(0u, q.StillSize());
  EXPECT_EQ(0u, q.UsedSize());
  EXPECT_EQ(1u, q.FreeSize());
  q.FreeAll("stop");
  EXPECT_EQ(0u, q.FreeSize());
}

TEST_F(Queues, FlushCountsTheWaitingFrames) {
  q.Create(3, 1000, false);
  q.PushUsed(Filled(1), false);
  q.PushUsed(Filled(2), false);
  EXPECT_EQ(2u, q.FlushUsed());
  EXPECT_EQ(3u, q.FreeSize());
  EXPECT_EQ(0u, q.FlushUsed());
}

// The pipeline thread waits while the host holds every back buffer and goes
// on when a pull gives one back; a still request or a stop wakes it with
// nothing.
TEST_F(Queues, PipelineWaitsForAPullAndLeavesAtStop) {
  q.Create(1, 1000, false);
  q.PushUsed(Filled(1), false);
  uint32_t waits = 0;
  BackBuffer got{};
  // Under a loaded machine a new thread can start late: give back only once
  // it runs, and then after a pause long enough for it to reach the wait.
  std::atomic<bool> started{false};
  std::thread pipeline([&] {
    started = true;
    EXPECT_TRUE(q.PopFree(&got, run, &waits));
  });
  while (!started) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  BackBuffer pulled{};
  ASSERT_TRUE(q.TakeFirst(false, &pulled));
  q.GiveBack(pulled);
  pipeline.join();
  EXPECT_GE(waits, 1u);
  EXPECT_EQ(pulled.data, got.data);

  // A still request waiting makes a live frame give way, before or during
  // the wait.
  std::atomic<bool> snap{true};
  EXPECT_FALSE(q.PopFree(&got, run, nullptr, &snap));
  snap = false;
  std::thread yielded([&] { EXPECT_FALSE(q.PopFree(&got, run, nullptr, &snap)); });
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  snap = true;
  q.Wake();
  yielded.join();

  std::thread stopped([&] { EXPECT_FALSE(q.PopFree(&got, run, nullptr)); });
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  run = 0;
  q.Wake();
  stopped.join();
  q.PushUsed(got, false);
}

TEST(MaxFrameBytes, LargerOrientationWithRowsPaddedToFourBytes) {
  const struct {
    uint32_t w, h, mode, expected;
  } cases[] = {
      {3, 2, 0, 24},          // RGB24: 9-byte rows pad to 12
      {640, 480, 3, 307200},  // grey 8-bit, no padding
      {5, 5, 2, 100},         // RGB32
      {2, 3, 4, 16},          // grey 16-bit: the turned frame is larger
      {2, 3, 3, 12},          // grey 8-bit: 2-byte rows pad to 4
      {1, 1, 6, 0},           // no such output format
  };
  for (const auto& t : cases)
    EXPECT_EQ(t.expected, maxFrameBytes(t.w, t.h, t.mode)) << t.w << "x" << t.h << " mode " << t.mode;
}

}  // namespace
}  // namespace vantrel
