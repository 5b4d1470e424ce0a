/*
 * Exercises the pool that carries frames from a grab thread to a pipeline thread. init_frontbuffer
 * chooses a buffer size and fills the free list; getFree takes a buffer out, putFilled queues it
 * with its frame, popFilled hands it to the reader and putFree returns it. The tests follow that
 * cycle through the counts of both lists, first one step at a time on a single thread. At the end
 * two threads run it together, with and without dropping older frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <thread>

#include "camera/test_camera.h"
#include "device/front_buffer.h"

namespace vantrel {
namespace {

using test::TestCamera;

constexpr uint32_t kFrameBytes = 5000;

class Pool : public ::testing::Test {
 protected:
  // Set before any init_frontbuffer call, because the buffers get their size there.
  Pool() { c.row.frameBytes = kFrameBytes; }
  FrontBuffer* At(uint32_t i) { return &f.frontTable()[i]; }
  struct Three {
    FrontBuffer *a, *b, *d;
  };
  // A fresh pool; three buffers taken, the first `filled` of them queued.
  Three Grab(int filled) {
    f.init_frontbuffer(0, 0);
    // Braces evaluate from left to right, so a is the first buffer off the free list and d the
    // third. One of the pool's four stays free, which the free counts in the tests below build on.
    const Three t{f.getFree(), f.getFree(), f.getFree()};
    for (FrontBuffer* x : {t.a, t.b, t.d})
      if (filled-- > 0) f.putFilled(x, false);
    return t;
  }

  TestCamera c;
  // Refers into c, so c must stay declared above it: members are initialised in the order of their
  // declaration.
  FrontBufferImpl& f = *c.impl;
};

TEST_F(Pool, CreatesAlignedBuffersAndFreesThem) {
  f.init_frontbuffer(0, 0);
  EXPECT_EQ(4u, f.frontNum);
  EXPECT_EQ(4u, f.createdCount());
  EXPECT_EQ(4u, f.freeCount());
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(kFrameBytes, At(i)->size);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(At(i)->buffer) % 256);
    EXPECT_EQ(At(i)->buffer, At(i)->data);
    EXPECT_EQ(kPixelFormatNone, At(i)->pixelFormat);
  }
  // The table has more records than the pool has buffers; those from frontNum on have no memory.
  EXPECT_EQ(nullptr, At(4)->buffer);
  f.fini_frontbuffer();
  EXPECT_EQ(0u, f.frontNum);
  EXPECT_EQ(0u, f.freeCount());
  EXPECT_EQ(nullptr, At(0)->buffer);
}

TEST_F(Pool, RawModeAddsBackBuffersButNeverPassesTheTable) {
  c.impl->cfg->rawMode = true;
  f.init_frontbuffer(0, 0);
  EXPECT_EQ(7u, f.frontNum);  // 4 front + 3 back
  f.frontCount = 1000;
  f.backCount = 100;
  f.init_frontbuffer(0, 0);  // replaces the first pool
  // 1000 + 100 would make 1100 buffers, so the count is cut to 1024. The equal free count also
  // shows that the seven buffers of the first pool are no longer listed.
  EXPECT_EQ(1024u, f.frontNum);
  EXPECT_EQ(1024u, f.freeCount());
}

// From the third row on, the catalogue's count is three, two or one bytes for each of 2592 x 1944
// + 8192 pixels, as 0x6000 is 3 x 8192 and 0x4000 is 2 x 8192. The expected size keeps the 8192
// extra but follows the requested resolution and format: (1280 x 960 + 8192) x 2 = 2473984.
TEST(FrontBufferSize, ChosenByModelKindAndCatalogueCount) {
  constexpr uint64_t w0 = 2592, h0 = 1944;
  const struct {
    uint64_t flags;
    uint32_t frameBytes;
    uint32_t res;
    uint8_t format;
    uint8_t bin;
    uint32_t expected;
  } cases[] = {
      {0, kFrameBytes, 0, 0, 1, kFrameBytes},                                       // the catalogue's count
      {modelflag::kGige1, 0, 0, 2, 2, (1296 * 972 + 8192) * 2},                     // network: binned, even
      {modelflag::kYuv444, w0 * h0 * 3 + 0x6000, 2, 0, 1, 1280 * 720 + 8192},       // three-byte rows
      {modelflag::kRaw10, w0 * h0 * 2 + 0x4000, 1, 2, 1, (1280 * 960 + 8192) * 2},  // two-byte rows
      {0, w0 * h0 + 8192, 1, 2, 1, 1280 * 960 + 8192},                              // smaller resolution
      {0, w0 * h0 + 8192, 0, 2, 1, w0 * h0 + 8192},                                 // the first one itself
  };
  for (const auto& t : cases) {
    TestCamera c(t.flags);
    c.row.frameBytes = t.frameBytes;
    c.cam->binX = c.cam->binY = t.bin;
    c.impl->init_frontbuffer(t.res, t.format);
    EXPECT_EQ(t.expected, c.impl->frontTable()[0].size) << t.flags << " " << t.res;
  }
}

TEST_F(Pool, ReturnedBuffersGoToTheTailUpToFourBuffersAndToTheHeadAbove) {
  for (uint32_t count : {4u, 5u}) {
    f.frontCount = count;
    f.init_frontbuffer(0, 0);
    // With four buffers, a goes behind the three still free and another comes out next; with five
    // it goes to the head and comes straight back.
    FrontBuffer* a = f.getFree();
    f.putFree(a);
    FrontBuffer* next = f.getFree();
    if (count == 4) {
      EXPECT_NE(a, next) << "oldest reused first";
    } else {
      EXPECT_EQ(a, next) << "most recently used first";
    }
    f.putFreeTail(next);
    EXPECT_EQ(count, f.freeCount());
  }
}

// The list keeps its order, but a buffer whose pages never held a frame
// takes those of a free buffer that did: two buffers in flight in turn
// leave the other two without a written page. A networked camera's device
// holds the table's addresses, so there every buffer keeps its own.
TEST(WarmPages, ABufferNeverWrittenTakesThePagesOfOneThatWasUnlessNetworked) {
  for (const uint64_t flags : {uint64_t{0}, modelflag::kGige1}) {
    TestCamera c(flags);
    c.row.frameBytes = 4096;
    FrontBufferImpl& f = *c.impl;
    f.init_frontbuffer(0, 0);
    std::set<uint8_t*> pages, written;
    for (uint32_t i = 0; i < 4; ++i) pages.insert(f.frontTable()[i].buffer);
    FrontBuffer* held = f.getFree();
    // One buffer is held while the next is taken, as with two frames in flight. Call the records A
    // to D: C gets the pages A gave back and D those of B, so eight frames use only two sets of
    // pages. On a networked camera the four records bring their own four.
    for (int frame = 0; frame < 8; ++frame) {
      FrontBuffer* next = f.getFree();
      ASSERT_NE(nullptr, next);
      ASSERT_NE(held, next) << "the list's order stays";
      EXPECT_EQ(next->buffer, next->data);
      written.insert(next->buffer);
      f.putFree(held);
      held = next;
    }
    f.putFree(held);
    std::set<uint8_t*> now;
    for (uint32_t i = 0; i < 4; ++i) now.insert(f.frontTable()[i].buffer);
    EXPECT_EQ(pages, now) << "no pages lost or shared";
    EXPECT_EQ(flags ? 4u : 2u, written.size()) << flags;
  }
}

TEST_F(Pool, GetFreePreparesTheBufferForAGrab) {
  f.init_frontbuffer(0, 0);
  FrontBuffer* b = f.getFree();
  // Changes the fields that getFree has to reset, so the values checked below cannot be left over
  // from the pool's creation.
  b->data = b->buffer + 64;
  b->pixelFormat = 3;
  b->roiActive = b->auxRoiActive = 1;
  b->trailerBytes = 12;
  b->binFactor = 4;
  f.putFree(b);
  FrontBuffer* again = nullptr;
  // In a pool of four a returned buffer goes to the tail, so b comes out on the fourth call, after
  // the three others.
  for (int i = 0; i < 4 && again != b; ++i) again = f.getFree();
  ASSERT_EQ(b, again);
  EXPECT_EQ(b->buffer, b->data);
  EXPECT_EQ(kPixelFormatNone, b->pixelFormat);
  EXPECT_EQ(0, b->roiActive + b->auxRoiActive);
  EXPECT_EQ(0u, b->trailerBytes);
  EXPECT_EQ(1, b->binFactor);  // no binning on the device
  EXPECT_EQ(0, b->binMode);
  EXPECT_EQ(nullptr, b->next);
  EXPECT_EQ(nullptr, b->prev);
}

TEST_F(Pool, FilledBuffersLeaveOldestFirstOrNewestOnly) {
  const Three t = Grab(2);
  EXPECT_EQ(t.a, f.popFilled());
  EXPECT_EQ(t.b, f.popFilled());
  EXPECT_EQ(nullptr, f.popFilled());

  f.putFilled(t.a, false);
  f.putFilled(t.b, false);
  f.putFilled(t.d, false);
  EXPECT_EQ(t.d, f.popFilledNewest());
  EXPECT_EQ(0u, f.filledCount());
  // One buffer was never taken; a and b went back to the free list when the newer d was handed
  // out.
  EXPECT_EQ(3u, f.freeCount());
  EXPECT_EQ(nullptr, f.popFilledNewest());
}

TEST_F(Pool, DropOlderKeepsOnlyTheNewFrame) {
  const Three t = Grab(2);
  EXPECT_EQ(2u, f.grabbedCount.load());
  f.putFilled(t.d, true);
  EXPECT_EQ(1u, f.filledCount());
  EXPECT_EQ(3u, f.freeCount());
  EXPECT_EQ(t.d, f.popFilled());
  // Taking the last frame leaves the event set, so a set event does not promise a frame. A reader
  // has to try popFilled again after waking, as HandOver does.
  EXPECT_TRUE(f.filledEvent->IsSet());
}

TEST_F(Pool, GivenBufferIsTakenFromTheMiddleOfItsList) {
  const Three t = Grab(3);
  t.b->pixelFormat = 2;
  EXPECT_EQ(t.b, f.getFree(t.b));
  EXPECT_EQ(2, t.b->pixelFormat);  // returned as it is
  EXPECT_EQ(2u, f.filledCount());
  EXPECT_EQ(1u, f.freeCount());  // the free list was not touched
  EXPECT_EQ(t.a, f.popFilled());
  EXPECT_EQ(t.d, f.popFilled());
  FrontBuffer* owned = f.getFree();
  EXPECT_EQ(owned, f.getFree(owned));  // owned by nobody's list: as it is
}

// Only the pool's own records are handed over: anything else a device names
// is refused before a list links it or a frame is written into it.
TEST_F(Pool, AGivenBufferThatIsNoneOfThePoolsIsRefused) {
  // Only a is queued; b and d belong to the test and one buffer is free. Two of the rows point
  // into the table itself, so a check of the address range alone would let them through: one
  // record has no buffer, the other address is not the start of a record.
  const Three t = Grab(1);
  FrontBuffer stranger{};
  stranger.pixelFormat = 2;
  const struct {
    const char* what;
    FrontBuffer* given;
  } rows[] = {
      {"a record of no pool", &stranger},
      {"a record of the table never created", At(4)},
      {"inside a record", reinterpret_cast<FrontBuffer*>(reinterpret_cast<uint8_t*>(t.b) + 8)},
      {"before the table",
       reinterpret_cast<FrontBuffer*>(reinterpret_cast<uintptr_t>(f.frontTable()) - sizeof(FrontBuffer))},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(nullptr, f.getFree(r.given));
    EXPECT_EQ(1u, f.filledCount());
    EXPECT_EQ(1u, f.freeCount());
  }
  EXPECT_EQ(2, stranger.pixelFormat);
  EXPECT_EQ(nullptr, stranger.next);
  EXPECT_EQ(t.a, f.getFree(t.a)) << "one of the pool's";
  EXPECT_EQ(0u, f.filledCount());
}

TEST_F(Pool, FlushAndPutBackFirstInLine) {
  f.init_frontbuffer(0, 0);
  FrontBuffer* a = f.getFree();
  FrontBuffer* b = f.getFree();
  f.putFilled(a, false);
  // b enters ahead of a, which was queued earlier, and so leaves first.
  f.putFilledFront(b);
  EXPECT_EQ(b, f.popFilled());
  f.putFilled(b, false);
  EXPECT_EQ(2u, f.flushFilled());
  EXPECT_EQ(4u, f.freeCount());
  EXPECT_EQ(0u, f.flushFilled());
}

// A grab thread and a pipeline thread hand frames over through the lists; no
// frame is lost or delivered twice, and no buffer has two owners at once.
void HandOver(FrontBufferImpl& f, bool dropOlder) {
  constexpr uint32_t kFrames = 20000;
  // One mark per record: 0 for nobody, 1 for the grab thread, 2 for the pipeline side. exchange
  // returns the mark it replaces, so anything but 0 means that the other side still holds the
  // buffer.
  std::atomic<int> owner[FrontBufferImpl::kTableSize] = {};
  std::atomic<bool> done{false};
  auto index = [&](FrontBuffer* b) { return b - f.frontTable(); };
  std::thread grab([&] {
    for (uint32_t seq = 1; seq <= kFrames; ++seq) {
      FrontBuffer* b = nullptr;
      while (!(b = f.getFree())) f.freeEvent->Wait(5);
      ASSERT_EQ(0, owner[index(b)].exchange(1));
      b->info.seq = seq;
      // Cleared before putFilled, because the pipeline side may pop the buffer at once and must
      // find it unowned. The same order holds before putFree below.
      owner[index(b)] = 0;
      f.putFilled(b, dropOlder);
    }
    // Set after the last putFilled and before the event, so a reader woken by it finds the flag
    // already true.
    done = true;
    f.filledEvent->Set();
  });
  uint32_t last = 0, received = 0;
  for (;;) {
    FrontBuffer* b = f.popFilled();
    if (!b) {
      // done is read first: once it is true no frame can follow, so an empty list is final. The
      // count is still needed, as a frame may have arrived since popFilled found none.
      if (done && f.filledCount() == 0) break;
      f.filledEvent->Wait(5);
      continue;
    }
    ASSERT_EQ(0, owner[index(b)].exchange(2));
    ASSERT_GT(b->info.seq, last);
    if (!dropOlder) {
      ASSERT_EQ(last + 1, b->info.seq);
    }
    last = b->info.seq;
    ++received;
    owner[index(b)] = 0;
    f.putFree(b);
  }
  grab.join();
  // Holds with dropping too, since only older frames are dropped and the last one has none after
  // it.
  EXPECT_EQ(kFrames, last);
  if (!dropOlder) {
    EXPECT_EQ(kFrames, received);
  }
  EXPECT_EQ(f.frontNum, f.freeCount());
  // Counts the frames queued, including those dropped before anyone read them.
  EXPECT_EQ(kFrames, f.grabbedCount.load());
}

TEST_F(Pool, GrabAndPipelineThreadsHandOverEveryFrameOnce) {
  f.init_frontbuffer(0, 0);
  HandOver(f, false);
}

TEST_F(Pool, RealTimeHandOverDropsOnlyOlderFrames) {
  // With more than four buffers putFree returns them to the head, so this run covers the reuse
  // order that the four-buffer run does not.
  f.frontCount = 6;
  f.init_frontbuffer(0, 0);
  HandOver(f, true);
}

}  // namespace
}  // namespace vantrel
