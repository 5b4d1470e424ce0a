// The two pull slots on back buffers filled directly: waiting, peeking,
// depth checks, the short-pitch retry and the return of pulled buffers.
#include <chrono>
#include <thread>

#include "base/hresult.h"
#include "pull/pull_fixture.h"

namespace vantrel {
namespace {

using test::kPullH;
using test::kPullW;
using test::PullFixture;

using Pulls = PullFixture;

TEST_F(Pulls, RefusedWhileTheStreamDoesNotRun) {
  QueueLive(1);
  // callbackRun stays true, so clearing eventRun alone must stop both slots, even with a frame
  // ready.
  o.eventRun = false;
  uint8_t buf[64];
  EXPECT_EQ(E_UNEXPECTED, o.PullImage(0, buf, 24, 0, nullptr));
  EXPECT_EQ(E_UNEXPECTED, o.PullStillImage(0, buf, 24, 0, nullptr));
  EXPECT_EQ(1u, o.backBuffers.UsedSize());
}

TEST_F(Pulls, NullBufferPeeksAtTheOldestFrameAndLeavesItQueued) {
  QueueLive(5);
  QueueLive(6);
  FrameInfo info;
  // Filled with ones so that the zero brightness words below prove a write and not a leftover.
  std::memset(&info, 0xFF, sizeof info);
  EXPECT_EQ(S_OK, o.PullImage(0, nullptr, 0, 0, &info));
  EXPECT_EQ(5u, info.seq);
  EXPECT_EQ(kPullW, info.width);
  EXPECT_EQ(0u, info.hwBrightness);
  EXPECT_EQ(0u, info.hwBrightness2);
  EXPECT_EQ(2u, o.backBuffers.UsedSize());
  EXPECT_EQ(E_POINTER, o.PullImage(0, nullptr, 0, 0, nullptr));
  // The two live frames do not count for the still slot, whose own queue is empty.
  EXPECT_EQ(E_PENDING, o.PullStillImage(0, nullptr, 0, 0, &info));
}

TEST_F(Pulls, PullCopiesThePixelsAndGivesTheBufferBack) {
  QueueLive(2);
  std::vector<uint8_t> buf(64, 0);
  FrameInfo info{};
  // Depth 0 takes the stream's own, 24 bits for RGB24, and pitch -1 packs the rows.
  ASSERT_EQ(S_OK, o.PullImage(0, buf.data(), 0, -1, &info));
  // Two rows of 9 bytes make 18. The second row starts at source byte 12, past the padding, so
  // buf[9] holds 2 * 32 + 12 + 1 = 77.
  EXPECT_EQ(Packed(2), std::vector<uint8_t>(buf.begin(), buf.begin() + 18));
  EXPECT_EQ(2u, info.seq);
  EXPECT_EQ(kPullH, info.height);
  EXPECT_EQ(0u, info.hwBrightness);
  EXPECT_EQ(3u, o.backBuffers.FreeSize());
  EXPECT_EQ(1u, o.stats[stat::kPullImageOk].load());
}

TEST_F(Pulls, NothingQueuedIsPendingOrTimesOutAfterTheWait) {
  uint8_t buf[64];
  EXPECT_EQ(E_PENDING, o.PullImage(0, buf, 24, 0, nullptr));
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(RPC_E_TIMEOUT, o.PullImage(100, buf, 24, 0, nullptr));
  const auto waited = std::chrono::steady_clock::now() - begin;
  // The lower bound catches a wait that gives up early; the upper one leaves room for a slow
  // machine.
  EXPECT_GE(waited, std::chrono::milliseconds(100));
  EXPECT_LT(waited, std::chrono::milliseconds(1000));
}

TEST_F(Pulls, AWaitingPullTakesAFrameThatArrivesMeanwhile) {
  // The delay lets the pull below normally start waiting on an empty queue before the frame
  // arrives.
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    QueueLive(9);
  });
  uint8_t buf[64];
  FrameInfo info{};
  // EXPECT and not ASSERT: an early return would destroy a thread not yet joined, which ends the
  // whole test program.
  EXPECT_EQ(S_OK, o.PullImage(5000, buf, 24, 0, &info));
  later.join();
  EXPECT_EQ(9u, info.seq);
}

TEST_F(Pulls, DepthTheStreamCannotGiveTakesNothing) {
  QueueLive(1);
  uint8_t buf[64];
  // The depth is checked before a frame leaves the queue, so a refused request costs the host
  // nothing.
  EXPECT_EQ(E_INVALIDARG, o.PullImage(0, buf, 16, 0, nullptr));  // 16-bit of an RGB24 stream
  EXPECT_EQ(E_INVALIDARG, o.PullImage(0, buf, 7, 0, nullptr));
  EXPECT_EQ(1u, o.backBuffers.UsedSize());
}

// A pitch too small for the frame must not cost the host the frame: the
// same frame comes out of the next pull with a usable pitch.
TEST_F(Pulls, ShortPitchLeavesTheFrameForARetry) {
  QueueLive(1);
  // The second frame makes the order visible: if the refused pull put frame 1 back behind it, the
  // retry would return 2.
  QueueLive(2);
  std::vector<uint8_t> buf(64, 0xEE);
  FrameInfo info{};
  // A packed row needs 9 bytes, so a pitch of 8 is one short.
  EXPECT_EQ(E_OUTOFMEMORY, o.PullImage(0, buf.data(), 24, test::kPackedRow24 - 1, &info));
  EXPECT_EQ(std::vector<uint8_t>(64, 0xEE), buf);
  EXPECT_EQ(2u, o.backBuffers.UsedSize());
  EXPECT_EQ(0u, o.stats[stat::kPullImageOk].load());
  ASSERT_EQ(S_OK, o.PullImage(0, buf.data(), 24, -1, &info));
  EXPECT_EQ(1u, info.seq);
  EXPECT_EQ(Packed(1), std::vector<uint8_t>(buf.begin(), buf.begin() + 18));
  EXPECT_EQ(1u, o.backBuffers.UsedSize());
}

TEST_F(Pulls, StillBufferGoesBackToTheStillPoolAfterItsPull) {
  uint8_t* still = QueueStill(4);
  std::vector<uint8_t> buf(64, 0);
  ASSERT_EQ(S_OK, o.PullStillImage(0, buf.data(), 24, -1, nullptr));
  EXPECT_EQ(Packed(4), std::vector<uint8_t>(buf.begin(), buf.begin() + 18));
  EXPECT_EQ(0u, o.backBuffers.StillSize());
  EXPECT_EQ(1u, o.stats[stat::kPullStillOk].load());
  // Taking the buffer out of the pool makes the test its owner. The same address shows that the
  // pull recycled the buffer, and std::free matches the fixture's aligned_alloc.
  uint8_t* recycled = o.backBuffers.TakeStillFront();
  EXPECT_EQ(still, recycled);
  std::free(recycled);
}

TEST_F(Pulls, StillWithADepthItCannotGiveStaysQueued) {
  QueueStill(4);
  uint8_t buf[64];
  // 48 bits need 16-bit samples, which an RGB24 still lacks; the pull after it shows the still
  // remains usable.
  EXPECT_EQ(E_INVALIDARG, o.PullStillImage(0, buf, 48, 0, nullptr));
  EXPECT_EQ(1u, o.backBuffers.StillSize());
  EXPECT_EQ(S_OK, o.PullStillImage(0, buf, 24, 0, nullptr));
}

// A raw still taken from the live stream holds its front buffer until the
// pull: the pull copies the raw samples and returns the buffer to the pool.
TEST_F(Pulls, RawStreamStillCopiesSamplesAndReleasesItsFrontBuffer) {
  constexpr uint8_t kRaw16 = 4;
  o.init_frontbuffer(0, kRaw16);
  // Counted before getFree takes a buffer, so the final comparison holds only if the pull returned
  // it.
  const uint32_t pool = o.freeCount();
  FrontBuffer* front = o.getFree();
  ASSERT_NE(nullptr, front);
  // Six pixels of two bytes: the values run from 100 to 111.
  for (uint32_t i = 0; i < kPullW * kPullH * 2; ++i) front->data[i] = static_cast<uint8_t>(100 + i);
  BackBuffer e{};
  // The entry has no pixel memory of its own; its samples stay in the front buffer, which must not
  // return to the pool before they are copied.
  e.front = front;
  e.kind = kBackStreamStill;
  e.raw = 1;
  e.format = kRaw16;
  e.info.width = kPullW;
  e.info.height = kPullH;
  o.backBuffers.PushStill(e);
  std::vector<uint8_t> buf(32, 0);
  // For raw samples pitch 0 means packed rows, 6 bytes each here, so the copy can be compared as
  // one run of 12 bytes.
  ASSERT_EQ(S_OK, o.PullStillImage(0, buf.data(), 0, 0, nullptr));
  for (uint32_t i = 0; i < kPullW * kPullH * 2; ++i) EXPECT_EQ(100 + i, buf[i]);
  EXPECT_EQ(pool, o.freeCount());
}

}  // namespace
}  // namespace vantrel
