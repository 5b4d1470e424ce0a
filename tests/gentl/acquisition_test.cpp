// The acquisition engine against the simulated frame grabber's data stream:
// start-up and its failures, frames streamed and re-queued without loss, the
// device vanishing while streaming, and the stop (also from the event thread).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include "base/hresult.h"
#include "device/front_buffer.h"
#include "gentl/acquisition.h"
#include "sim_producer.h"

using namespace vantrel;
using namespace vantrel::gentl;
using gentl_test::SimProducer;

namespace {

constexpr uint32_t kBufferBytes = 4096;

// Stands in for the camera object: opens the device as an open camera does,
// owns the front buffers and queues filled ones for the test thread (the
// frame path), which gives them back.
class Camera : public CtiFrameSink {
 public:
  Camera(const SimProducer& sim, uint32_t buffers) : mngr_([] {}, {sim.path()}, 3600 * 1000) {
    mngr_.waitStarted();
    mngr_.pollOnce();
    module = mngr_.modules().at(0);
    cam = module->find("^0^SimCam0");
    EXPECT_TRUE(cam->iface()->scan_sem.take(0));
    EXPECT_EQ(module->api().IFOpenDevice(cam->iface()->handle, cam->deviceId().c_str(), DEVICE_ACCESS_EXCLUSIVE,
                                         &device_),
              GC_ERR_SUCCESS);
    records.resize(buffers);
    for (FrontBuffer& r : records) {
      r = FrontBuffer{};
      r.buffer = static_cast<uint8_t*>(std::aligned_alloc(256, kBufferBytes));
      r.size = kBufferBytes;
    }
  }
  ~Camera() {
    engine.reset();
    module->api().DevClose(device_);
    module->release(cam->id());
    for (FrontBuffer& r : records) std::free(r.buffer);
  }

  DEV_HANDLE deviceHandle() const override { return device_; }
  void onframe(FrontBuffer* record) override {
    if (dropOnFrame) {
      engine.reset();  // the camera stops from its own frame
      dropped = true;
      return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    filled_.push_back(record);
    cv_.notify_all();
  }
  void gone() override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++gones;
    cv_.notify_all();
  }

  void start() { engine = std::make_unique<CtiEng>(module, *this, cam, records.data(), records.size()); }
  // The next filled buffer, or null after a few seconds.
  FrontBuffer* next() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!cv_.wait_for(lock, std::chrono::seconds(5), [this] { return !filled_.empty(); })) return nullptr;
    FrontBuffer* r = filled_.front();
    filled_.pop_front();
    return r;
  }
  bool waitGone() {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(5), [this] { return gones > 0; });
  }

  std::shared_ptr<CtiModule> module;
  std::shared_ptr<CtiCam> cam;
  std::vector<FrontBuffer> records;
  std::unique_ptr<CtiEng> engine;
  std::atomic<bool> dropOnFrame{false};
  std::atomic<bool> dropped{false};
  int gones = 0;

 private:
  CtiMngr mngr_;
  DEV_HANDLE device_ = nullptr;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<FrontBuffer*> filled_;
};

uint64_t FrameNumber(const FrontBuffer* r) {
  uint64_t n;
  std::memcpy(&n, r->buffer, sizeof n);
  return n;
}

class GentlAcquisition : public ::testing::Test {
 protected:
  void SetUp() override { gentl_test::InstallModelNameReader(); }
};

}  // namespace

TEST_F(GentlAcquisition, StreamsAndRequeuesAThousandFramesWithoutLoss) {
  SimProducer sim;
  Camera c(sim, 4);
  c.start();
  ASSERT_EQ(c.engine->status(), S_OK);
  EXPECT_EQ(sim.calls("DSAnnounceBuffer"), 4u);
  EXPECT_EQ(sim.calls("DSQueueBuffer"), 4u);
  for (uint64_t expected = 1; expected <= 1000; ++expected) {
    FrontBuffer* r = c.next();
    ASSERT_NE(r, nullptr) << "frame " << expected;
    ASSERT_EQ(FrameNumber(r), expected) << "frames arrive in the order they were filled";
    ASSERT_EQ(c.engine->requeue(&r, 1), S_OK);
  }
  c.engine.reset();
  EXPECT_EQ(sim.openStreams(), 0u) << "the stop closes the data stream";
  EXPECT_EQ(sim.calls("GCUnregisterEvent"), 1u);
  EXPECT_EQ(sim.calls("DSStopAcquisition"), 1u);
  EXPECT_EQ(c.gones, 0);
}

TEST_F(GentlAcquisition, StartUpFailures) {
  struct Row {
    const char* failing;
    uint32_t successes;
    GC_ERROR error;
    HRESULT status;
    size_t announced;
  } rows[] = {
      {"DevGetDataStreamID", 0, GC_ERR_NOT_AVAILABLE, E_PENDING, 0},
      {"DevOpenDataStream", 0, GC_ERR_RESOURCE_IN_USE, static_cast<HRESULT>(0x800700AAu), 0},
      {"GCRegisterEvent", 0, GC_ERR_NOT_IMPLEMENTED, E_NOTIMPL, 0},
      {"DSAnnounceBuffer", 1, GC_ERR_OUT_OF_MEMORY, E_OUTOFMEMORY, 1},
      {"DSStartAcquisition", 0, GC_ERR_IO, E_DEVICE_GONE, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.failing);
    SimProducer sim;
    Camera c(sim, 4);
    sim.fail(r.failing, r.error, r.successes);
    c.start();
    EXPECT_EQ(c.engine->status(), r.status);
    EXPECT_EQ(c.engine->announced(), r.announced);
    if (std::string(r.failing) != "DSStartAcquisition") {
      EXPECT_EQ(sim.calls("DSStartAcquisition"), 0u);
    }
    c.engine.reset();
    EXPECT_EQ(sim.openStreams(), 0u) << "what was opened is closed again";
  }
}

TEST_F(GentlAcquisition, UnpluggingWhileStreamingReportsTheDeviceGoneOnce) {
  SimProducer sim;
  Camera c(sim, 4);
  c.start();
  ASSERT_NE(c.next(), nullptr);
  sim.plug(0x2);
  ASSERT_TRUE(c.waitGone());
  c.engine.reset();  // joins the ended event thread
  EXPECT_EQ(c.gones, 1);
}

TEST_F(GentlAcquisition, DroppedOnItsOwnEventThreadStillClosesTheStream) {
  SimProducer sim;
  Camera c(sim, 2);
  c.dropOnFrame = true;
  c.start();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!c.dropped && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(c.dropped);
  EXPECT_EQ(sim.calls("DSClose"), 1u);
  EXPECT_EQ(sim.calls("GCUnregisterEvent"), 1u);
  EXPECT_EQ(sim.openStreams(), 0u);
}

TEST_F(GentlAcquisition, RequeueRefusesBuffersItDidNotAnnounce) {
  SimProducer sim;
  Camera c(sim, 2);
  c.start();
  FrontBuffer stranger{};
  FrontBuffer* p = &stranger;
  EXPECT_EQ(c.engine->requeue(&p, 1), E_INVALIDARG);
}

TEST_F(GentlAcquisition, CloseReleasesTheDeviceAndTheClaim) {
  SimProducer sim;
  std::shared_ptr<CtiCam> cam;
  {
    Camera c(sim, 2);
    c.start();
    ASSERT_NE(c.next(), nullptr);
    cam = c.cam;
    EXPECT_EQ(sim.openDevices(), 1u);
    EXPECT_EQ(cam->iface()->scan_sem.count(), 0u);
  }
  EXPECT_EQ(sim.openDevices(), 0u);
  EXPECT_EQ(sim.openStreams(), 0u);
  EXPECT_EQ(cam->iface()->scan_sem.count(), 1u);
}
