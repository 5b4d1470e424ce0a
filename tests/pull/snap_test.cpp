// Still requests (Snap), the still grab at a still resolution with its
// delivery to pulls and pushes, and the notification slots of ImplCallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "camera/events.h"
#include "camera/test_camera.h"

namespace vantrel {
namespace {

using test::TestCamera;

constexpr uint32_t kPreview = 0xFFFFFFFF, kStillIndex = 0xEEEEEEEE;

class Snaps : public ::testing::Test {
 protected:
  Snaps() { o.started = true; }
  SnapRequest Next() {
    SnapRequest r{};
    EXPECT_TRUE(o.TakeSnapRequest(&r));
    return r;
  }
  TestCamera c;
  BaseImpl& o = *c.impl;
};

TEST_F(Snaps, RefusesWhatCannotBeServed) {
  EXPECT_EQ(E_INVALIDARG, o.Snap(0, 0, 0, 0));
  c.cam->triggerMode = 1;
  EXPECT_EQ(E_UNEXPECTED, o.Snap(0, 1, 0, 0));
  c.cam->triggerMode = 0;
  EXPECT_EQ(E_INVALIDARG, o.Snap(2, 1, 0, 0));  // not a still row
  c.row.model.still = 0;
  EXPECT_EQ(E_NOTIMPL, o.Snap(1, 1, 0, 0));
  EXPECT_EQ(S_OK, o.Snap(kStillIndex, 1, 0, 0));  // no still rows: the preview one
  EXPECT_EQ(0, Next().resolution);
  o.started = false;
  EXPECT_EQ(E_UNEXPECTED, o.Snap(0, 1, 0, 0));
  EXPECT_FALSE(o.snapPending);
}

TEST_F(Snaps, RequestsQueueInOrderWithTheirResolution) {
  c.resolution = 2;
  ASSERT_EQ(S_OK, o.put_eStillSize(1));
  EXPECT_EQ(S_OK, o.Snap(kPreview, 3, 0, 0));
  EXPECT_EQ(S_OK, o.Snap(kStillIndex, 1, 1, 0));
  EXPECT_EQ(S_OK, o.Snap(0, 2, 0, 0));
  EXPECT_TRUE(o.snapPending);
  const SnapRequest first = Next();
  EXPECT_EQ(2, first.resolution);
  EXPECT_EQ(3u, first.count);
  EXPECT_FALSE(o.NeedsStillGrab(first));
  const SnapRequest second = Next();
  EXPECT_EQ(1, second.resolution);
  EXPECT_EQ(kSnapRaw, second.flag);
  EXPECT_TRUE(o.NeedsStillGrab(second));
  SnapRequest partly = first;
  partly.count = 1;
  o.PutBackSnapRequest(partly);  // a stream request without a frame goes first again
  EXPECT_EQ(1u, Next().count);
  EXPECT_EQ(0, Next().resolution);
  SnapRequest none{};
  EXPECT_FALSE(o.TakeSnapRequest(&none));
  EXPECT_FALSE(o.snapPending);
}

// A camera object whose model grabs stills by writing a known picture, and
// that records the hooks and events in the order they happen.
class StillCamera final : public BaseImpl {
 public:
  using BaseImpl::BaseImpl;
  HRESULT SwitchStillResolution(uint32_t res, int32_t entering, int32_t) override {
    Add("switch " + std::to_string(res) + (entering ? " in" : " out"));
    return S_OK;
  }
  StillGrabResult GrabStill(void* destination, void* rawTarget, int32_t bits, void*, uint32_t res) override {
    Add("grab " + std::to_string(res) + " bits " + std::to_string(bits) + (rawTarget ? " raw" : ""));
    if (destination) std::memset(destination, 0x5A, 64);
    StillGrabResult r{};
    r.result = result;
    r.pixelFormat = 0;
    r.info.seq = ++grabs;
    r.info.flag = kInfoSeq;
    return r;
  }
  void Add(const std::string& s) {
    std::lock_guard<std::mutex> lock(mutex);
    log.push_back(s);
  }
  std::mutex mutex;
  std::vector<std::string> log;
  int32_t result = 1;
  uint32_t grabs = 0;
};

void OnEvent(uint32_t e, void* ctx) { static_cast<StillCamera*>(ctx)->Add("event " + std::to_string(e)); }
void OnStill(const void* data, const FrameInfo* info, int32_t still, void* ctx) {
  static_cast<StillCamera*>(ctx)->Add("push " + std::to_string(still) + " " + std::to_string(info->width) + "x" +
                                      std::to_string(info->height) + " " +
                                      std::to_string(static_cast<const uint8_t*>(data)[0]));
}

// The grab loop of a stream: parks when asked and runs again when released.
class StillGrabs : public ::testing::Test {
 protected:
  StillGrabs() : row(test::MakeRow(0)) {
    row.model.res[0] = {8, 6};
    row.model.res[1] = {4, 2};
    cam = new test::TestCam(&row.model, &resolution);
    o = new StillCamera(&row.model, std::make_unique<Implcfg>(u"Test Camera", nullptr));
    o->device = cam;
    o->started = true;
    o->callbackRun = o->eventRun = true;
    o->grabState = 3;
    loop = std::thread([this] {
      while (!done) {
        int32_t parking = 1;
        o->grabState.compare_exchange_strong(parking, 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  ~StillGrabs() override {
    done = true;
    loop.join();
    o->Delete();
    cam->Destroy();
  }
  void PullMode() {
    o->eventCallback = &OnEvent;
    o->eventCtx = o;
  }

  ModelSlot row;
  std::atomic<uint8_t> resolution{0};
  test::TestCam* cam;
  StillCamera* o;
  std::atomic<bool> done{false};
  std::thread loop;
};

TEST_F(StillGrabs, StillsAtTheirOwnResolutionWaitForAPull) {
  PullMode();
  o->still_grab(SnapRequest{0, 2, 1, 0});
  EXPECT_EQ((std::vector<std::string>{"switch 1 in", "grab 1 bits 24", "event 5", "grab 1 bits 24", "event 5",
                                      "switch 1 out"}),
            o->log);
  EXPECT_EQ(3, o->grabState.load());  // the stream runs again
  std::vector<uint8_t> buf(64, 0);
  FrameInfo info{};
  ASSERT_EQ(S_OK, o->PullStillImage(0, buf.data(), 24, -1, &info));
  EXPECT_EQ(4u, info.width);
  EXPECT_EQ(2u, info.height);
  EXPECT_EQ(1u, info.seq);
  EXPECT_EQ(std::vector<uint8_t>(24, 0x5A), std::vector<uint8_t>(buf.begin(), buf.begin() + 24));
  EXPECT_EQ(1u, o->backBuffers.StillSize());
}

TEST_F(StillGrabs, ASingleStillResumesTheStreamBeforeItsDelivery) {
  PullMode();
  o->still_grab(SnapRequest{0, 1, 1, 0});
  EXPECT_EQ((std::vector<std::string>{"switch 1 in", "grab 1 bits 24", "switch 1 out", "event 5"}), o->log);
}

TEST_F(StillGrabs, PushModeHandsTheStillToTheCallbackAndKeepsTheBuffer) {
  o->dataCallbackV4 = &OnStill;
  o->dataCtx = o;
  o->still_grab(SnapRequest{0, 1, 1, 0});
  EXPECT_EQ((std::vector<std::string>{"switch 1 in", "grab 1 bits 24", "switch 1 out", "push 1 4x2 90"}), o->log);
  uint8_t* recycled = o->backBuffers.TakeStillFront();
  EXPECT_NE(nullptr, recycled);
  o->backBuffers.PutStillFront(recycled);
}

TEST_F(StillGrabs, GrabErrorEndsTheStreamWithoutLosingTheBuffer) {
  PullMode();
  o->result = -1;
  o->still_grab(SnapRequest{0, 3, 1, 0});
  EXPECT_EQ(-1, o->grabStatus.load());
  EXPECT_EQ(0, o->grabState.load());
  EXPECT_EQ((std::vector<std::string>{"switch 1 in", "grab 1 bits 24", "switch 1 out"}), o->log);
  EXPECT_EQ(0u, o->backBuffers.StillSize());
  uint8_t* recycled = o->backBuffers.TakeStillFront();
  EXPECT_NE(nullptr, recycled);
  o->backBuffers.PutStillFront(recycled);
}

TEST_F(StillGrabs, NothingHappensWhenTheGrabLoopDoesNotRun) {
  PullMode();
  o->grabState = 0;
  o->still_grab(SnapRequest{0, 1, 1, 0});
  EXPECT_TRUE(o->log.empty());
}

// The pipeline loop's rounds while a request takes live frames.
TEST_F(StillGrabs, StreamRequestCountsOffFramesAndWaitsWhenNoneIsAtHand) {
  ASSERT_EQ(S_OK, o->Snap(0xFFFFFFFF, 2, 0, 0));
  StillService s;
  EXPECT_FALSE(o->NextSnapRequest(s));  // served from the stream
  EXPECT_TRUE(s.streamStill);
  o->CountStreamStill(s);
  EXPECT_FALSE(o->NextSnapRequest(s));  // still serving: nothing new is taken
  EXPECT_EQ(1u, s.request.count);
  o->HoldStreamStill(s);  // no frame this round
  EXPECT_FALSE(s.streamStill);
  EXPECT_TRUE(o->snapPending);
  EXPECT_FALSE(o->NextSnapRequest(s));
  EXPECT_EQ(1u, s.request.count);
  o->CountStreamStill(s);
  EXPECT_FALSE(s.streamStill);
  ASSERT_EQ(S_OK, o->Snap(1, 1, 0, 0));
  EXPECT_TRUE(o->NextSnapRequest(s));  // another resolution: a still grab
  EXPECT_FALSE(s.streamStill);
}

// A raw request at the preview resolution takes the next live frame as it
// came from the device; in pull mode the still holds the frame's buffer
// until it is pulled.
TEST_F(StillGrabs, RawStreamStillWaitsForItsPullHoldingTheFrame) {
  PullMode();
  row.frameBytes = 4096;
  o->init_frontbuffer(0, 0);
  const uint32_t pool = o->freeCount();
  ASSERT_EQ(S_OK, o->Snap(0xFFFFFFFF, 1, 1, 0));
  StillService s;
  EXPECT_FALSE(o->NextSnapRequest(s));
  FrontBuffer* frame = o->getFree();
  ASSERT_NE(nullptr, frame);
  frame->pixelFormat = 0;
  for (uint32_t i = 0; i < 48; ++i) frame->data[i] = static_cast<uint8_t>(i);
  o->pipelineState = 3;
  ASSERT_TRUE(o->RawStreamStill(s, frame));
  o->CountStreamStill(s);
  EXPECT_FALSE(s.streamStill);
  EXPECT_EQ((std::vector<std::string>{"event 5"}), o->log);
  EXPECT_EQ(pool - 1, o->freeCount());
  std::vector<uint8_t> buf(48, 0xEE);
  FrameInfo info{};
  ASSERT_EQ(S_OK, o->PullStillImage(0, buf.data(), 0, 0, &info));
  EXPECT_EQ(8u, info.width);
  EXPECT_EQ(6u, info.height);
  EXPECT_TRUE(info.flag & kInfoStreamStill);
  for (uint32_t i = 0; i < 48; ++i) EXPECT_EQ(i, buf[i]);
  EXPECT_EQ(pool, o->freeCount());
}

TEST_F(StillGrabs, RawStreamStillInPushModeReturnsTheFrameToThePool) {
  o->dataCallbackV4 = &OnStill;
  o->dataCtx = o;
  row.frameBytes = 4096;
  o->init_frontbuffer(0, 0);
  const uint32_t pool = o->freeCount();
  ASSERT_EQ(S_OK, o->Snap(0xFFFFFFFF, 1, 1, 0));
  StillService s;
  o->NextSnapRequest(s);
  FrontBuffer* frame = o->getFree();
  frame->pixelFormat = 0;
  frame->data[0] = 7;
  o->pipelineState = 3;
  ASSERT_TRUE(o->RawStreamStill(s, frame));
  EXPECT_EQ((std::vector<std::string>{"push 1 8x6 7"}), o->log);
  EXPECT_EQ(pool, o->freeCount());
}

// A pull-mode host that pulls no live frame: once its live frames hold every
// back buffer, the pipeline loop waits with the next frame in hand. A snap
// at the preview resolution must still bring that frame as a still, and no
// waiting live frame is given up for it.
TEST_F(StillGrabs, StreamStillComesWhileLiveFramesHoldEveryBackBuffer) {
  const struct {
    const char* name;
    bool raw;
  } cases[] = {{"processed", false}, {"raw", true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    PullMode();
    row.frameBytes = 4096;
    o->cfg->rawMode = k.raw;
    o->init_frontbuffer(0, 0);
    constexpr uint32_t kBacks = 2;
    ASSERT_EQ(kBacks, o->backBuffers.Create(kBacks, 256, k.raw));
    const auto fill = [this](uint8_t first) {
      FrontBuffer* b = o->getFree();
      if (!b) return false;
      b->pixelFormat = 0;
      b->data[0] = first;
      o->putFilled(b, false);
      return true;
    };
    const auto eventually = [](auto done) {
      for (int i = 0; i < 10000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return done();
    };
    o->pipelineState = 3;
    std::thread pipeline([this] { o->thread_pipeline(); });
    // Ends the loop and the stream's buffers, also when a check fails.
    struct Join {
      StillCamera* cam;
      std::thread& th;
      ~Join() {
        cam->pipelineState = 0;
        cam->backBuffers.Wake();
        cam->filledEvent->Set();
        th.join();
        cam->backBuffers.reset_backbuffer(0);
        cam->backBuffers.FreeAll(nullptr);
        cam->fini_frontbuffer();
        cam->cfg->rawMode = false;
        std::lock_guard<std::mutex> lock(cam->mutex);
        cam->log.clear();
      }
    } join{o, pipeline};
    for (uint8_t i = 1; i <= kBacks; ++i) ASSERT_TRUE(fill(i));
    ASSERT_TRUE(eventually([this] { return o->backBuffers.UsedSize() == kBacks; }));
    // The next live frame finds no back buffer: the loop takes it and waits.
    ASSERT_TRUE(fill(kBacks + 1));
    ASSERT_TRUE(eventually([this] { return o->filledCount() == 0; }));
    ASSERT_EQ(S_OK, o->Snap(0xFFFFFFFF, 1, 0, 0));
    ASSERT_TRUE(eventually([this] { return o->backBuffers.StillSize() == 1; }));
    std::vector<uint8_t> buf(8 * 6 * 3, 0xEE);
    FrameInfo info{};
    ASSERT_EQ(S_OK, o->PullStillImage(0, buf.data(), k.raw ? 0 : 24, 0, &info));
    EXPECT_EQ(8u, info.width);
    EXPECT_EQ(6u, info.height);
    EXPECT_TRUE(info.flag & kInfoStreamStill);
    if (k.raw) {
      EXPECT_EQ(kBacks + 1, buf[0]);  // the frame the loop had in hand
    }
    EXPECT_EQ(kBacks, o->backBuffers.UsedSize());
    {
      std::lock_guard<std::mutex> lock(o->mutex);
      EXPECT_EQ(1, std::count(o->log.begin(), o->log.end(), "event 5"));
    }
    // The live frames are all still there, oldest first.
    for (uint8_t i = 1; i <= kBacks; ++i) {
      ASSERT_EQ(S_OK, o->PullImage(0, buf.data(), k.raw ? 0 : 24, 0, &info));
      if (k.raw) {
        EXPECT_EQ(i, buf[0]);
      }
    }
  }
}

// The device and pipeline layers notify through ImplCallback; each slot
// raises its event and then calls the host's callback of that kind.
TEST(ImplCallbackSlots, EachNotificationRaisesItsEvent) {
  TestCamera c;
  BaseImpl& o = *c.impl;
  std::vector<uint32_t> codes;
  o.eventCallback = [](uint32_t e, void* ctx) { static_cast<std::vector<uint32_t>*>(ctx)->push_back(e); };
  o.eventCtx = &codes;
  int expo = 0;
  o.expoCallback.Set([](void* ctx) { ++*static_cast<int*>(ctx); }, &expo);
  int32_t temp = 0;
  o.tempTintCallback.Set([](int32_t t, int32_t, void* ctx) { *static_cast<int32_t*>(ctx) = t; }, &temp);
  ImplCallback& n = o;
  const int32_t gains[3] = {1, 2, 3};
  const uint16_t levels[3] = {4, 5, 6};
  n.OnExpo();
  n.OnChrome();
  n.OnWhiteBalanceGain(gains);
  n.OnBlackBalance(levels);
  n.OnFfcDone();
  n.OnDfcDone();
  n.OnFpncDone();
  n.OnTempTint(6500, 1000);
  EXPECT_EQ((std::vector<uint32_t>{evt::kExpo, evt::kChrome, evt::kWhiteBalance, evt::kBlackBalance, evt::kFfc,
                                   evt::kDfc, evt::kFpnc}),
            codes);
  EXPECT_EQ(1, expo);
  EXPECT_EQ(6500, temp);
}

}  // namespace
}  // namespace vantrel
