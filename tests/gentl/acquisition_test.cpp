// An open GenTL camera's claim and stream against the simulated frame
// grabber: the claim of its interface, the exclusive open, the acquisition
// engine's start-up and failures, frames streamed and re-queued without
// loss, the device vanishing while streaming, and the stop (also from the
// event thread).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/hresult.h"
#include "device/front_buffer.h"
#include "gentl/acquisition_session.h"
#include "sim_camera.h"
#include "sim_producer.h"

using namespace vantrel;
using namespace vantrel::gentl;
using gentl_test::Camera;
using gentl_test::FrameNumber;
using gentl_test::Gate;
using gentl_test::SimProducer;

namespace {

constexpr HRESULT kBusy = static_cast<HRESULT>(0x800700AAu);

using GentlAcquisition = gentl_test::SimTest;

}  // namespace

TEST_F(GentlAcquisition, StreamsAndRequeuesAThousandFramesWithoutLoss) {
  SimProducer sim;
  Camera c(sim, 4);
  ASSERT_EQ(c.acquire(), S_OK);
  ASSERT_EQ(c.start(), 1);
  EXPECT_EQ(sim.calls("DSAnnounceBuffer"), 4u);
  EXPECT_EQ(sim.calls("DSQueueBuffer"), 4u);
  EXPECT_EQ(c.commands, "AcquisitionStart ");
  for (uint64_t expected = 1; expected <= 1000; ++expected) {
    FrontBuffer* r = c.next();
    ASSERT_NE(r, nullptr) << "frame " << expected;
    ASSERT_EQ(FrameNumber(r), expected) << "frames arrive in the order they were filled";
    ASSERT_EQ(c.session->requeue(r, 1), S_OK);
  }
  c.session->stop(c.command);
  EXPECT_EQ(c.commands, "AcquisitionStart AcquisitionStop ");
  EXPECT_EQ(sim.openStreams(), 0u) << "the stop closes the data stream";
  EXPECT_EQ(sim.calls("GCUnregisterEvent"), 1u);
  EXPECT_EQ(sim.calls("DSStopAcquisition"), 1u);
  EXPECT_EQ(c.gones, 0);
}

// A faulty producer's new-buffer events that name no buffer the engine
// announced: each is a lost frame, its memory is left alone, and the stream
// goes on with the announced buffers in order.
TEST_F(GentlAcquisition, EventsOfBuffersNeverAnnouncedAreLostFramesAndLeftAlone) {
  SimProducer sim;
  Camera c(sim, 3);
  std::vector<uint8_t> producers(64, 0xA5);  // a buffer of the producer's own
  int handle = 0;                            // a handle the engine never got
  struct Row {
    const char* what;
    void* handle;
    void* user;
  } rows[] = {
      {"the producer's own buffer", &handle, producers.data()},
      {"no user pointer", nullptr, nullptr},
      {"an announced record under a handle not its own", &handle, &c.records[1]},
      {"inside an announced record", &handle, reinterpret_cast<uint8_t*>(&c.records[0]) + 8},
      {"the record behind the announced ones", &handle, c.records.data() + c.records.size()},
  };
  for (const Row& r : rows) sim.stray(r.handle, r.user);
  ASSERT_EQ(c.acquire(), S_OK);
  ASSERT_EQ(c.start(), 1);
  for (uint64_t expected = 1; expected <= 20; ++expected) {
    FrontBuffer* r = c.next();
    ASSERT_NE(r, nullptr) << "frame " << expected;
    ASSERT_TRUE(std::any_of(c.records.begin(), c.records.end(), [r](const FrontBuffer& x) { return &x == r; }))
        << "an announced record";
    ASSERT_EQ(FrameNumber(r), expected) << "no frame lost for a made-up one";
    ASSERT_EQ(c.session->requeue(r, 1), S_OK);
  }
  EXPECT_EQ(c.session->lostFrames(), std::size(rows));
  EXPECT_EQ(producers, std::vector<uint8_t>(64, 0xA5)) << "the producer's memory is not written";
  c.session->stop(nullptr);
  EXPECT_EQ(c.gones, 0);
}

TEST_F(GentlAcquisition, StartUpFailures) {
  struct Row {
    const char* failing;
    uint32_t successes;
    GC_ERROR error;
    HRESULT result;
    uint64_t streamOpens;
    uint64_t announced;
  } rows[] = {
      {"DevGetDataStreamID", 0, GC_ERR_NOT_AVAILABLE, E_PENDING, 0, 0},
      {"DevOpenDataStream", 0, GC_ERR_RESOURCE_IN_USE, kBusy, 1, 0},
      {"GCRegisterEvent", 0, GC_ERR_NOT_IMPLEMENTED, E_NOTIMPL, 1, 0},
      {"DSAnnounceBuffer", 1, GC_ERR_OUT_OF_MEMORY, E_OUTOFMEMORY, 1, 2},  // the second of four fails
      {"DSStartAcquisition", 0, GC_ERR_IO, E_DEVICE_GONE, 1, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.failing);
    SimProducer sim;
    Camera c(sim, 4);
    ASSERT_EQ(c.acquire(), S_OK);
    sim.fail(r.failing, r.error, r.successes);
    EXPECT_EQ(c.start(), r.result);
    EXPECT_EQ(sim.calls("DSAnnounceBuffer"), r.announced);
    if (std::string(r.failing) != "DSStartAcquisition") {
      EXPECT_EQ(sim.calls("DSStartAcquisition"), 0u);
    }
    EXPECT_EQ(c.start(), r.result) << "the engine is kept and reports its result again";
    EXPECT_EQ(sim.calls("DevOpenDataStream"), r.streamOpens);
    c.session->stop(nullptr);
    EXPECT_EQ(sim.openStreams(), 0u) << "what was opened is closed again";
  }
}

TEST_F(GentlAcquisition, UnpluggingWhileStreamingReportsTheDeviceGoneOnce) {
  SimProducer sim;
  Camera c(sim, 4);
  ASSERT_EQ(c.acquire(), S_OK);
  ASSERT_EQ(c.start(), 1);
  ASSERT_NE(c.next(), nullptr);
  sim.plug(0x2);
  ASSERT_TRUE(c.waitGone());
  c.session->stop(nullptr);  // joins the ended event thread
  EXPECT_EQ(c.gones, 1);
}

TEST_F(GentlAcquisition, StoppedOnItsOwnEventThreadStillClosesTheStream) {
  SimProducer sim;
  Camera c(sim, 2);
  ASSERT_EQ(c.acquire(), S_OK);
  c.stopOnFrame = true;
  ASSERT_EQ(c.start(), 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!c.stopped && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(c.stopped);
  EXPECT_EQ(sim.calls("DSClose"), 1u);
  EXPECT_EQ(sim.calls("GCUnregisterEvent"), 1u);
  EXPECT_EQ(sim.openStreams(), 0u);
}

TEST_F(GentlAcquisition, RequeueOnlyOfAnnouncedBuffersOfARunningEngine) {
  SimProducer sim;
  Camera c(sim, 2);
  ASSERT_EQ(c.acquire(), S_OK);
  FrontBuffer stranger{};
  EXPECT_EQ(c.session->requeue(&c.records[0], 1), E_UNEXPECTED) << "no engine";
  ASSERT_EQ(c.start(), 1);
  EXPECT_EQ(c.session->requeue(&stranger, 1), E_INVALIDARG);
  // A chain is followed for as many records as it is said to hold.
  c.records[0].next = &c.records[1];
  c.records[1].next = &stranger;
  EXPECT_EQ(c.session->requeue(&c.records[0], 2), S_OK);
}

TEST_F(GentlAcquisition, RemoteCommandsOnlyOnCoaXPressInterfaces) {
  {
    SimProducer sim;
    Camera c(sim, 2);
    ASSERT_EQ(c.acquire(), S_OK);
    c.command = [](const char*) { return E_NOTIMPL; };  // the camera lacks "AcquisitionStart"
    EXPECT_EQ(c.start(), E_NOTIMPL);
    EXPECT_FALSE(c.session->streaming());
    EXPECT_EQ(sim.calls("DevOpenDataStream"), 0u);
  }
  SimProducer sim;
  sim.interfaces(1, "Custom");
  Camera c(sim, 2);
  ASSERT_EQ(c.acquire(), S_OK);
  EXPECT_EQ(c.start(), 1);
  c.session->stop(c.command);
  EXPECT_EQ(c.commands, "");
}

TEST_F(GentlAcquisition, OneOpenCameraPerInterface) {
  SimProducer sim;
  Camera first(sim, 2);
  ASSERT_EQ(first.acquire(), S_OK);
  EXPECT_EQ(sim.openDevices(), 1u);
  CtiSession second(first.cam, 50);
  EXPECT_EQ(second.acquire(nullptr, nullptr), kBusy);
  second.release();  // held no claim: gives none back
  EXPECT_EQ(first.cam->iface()->scan_sem.count(), 0u);
  first.session->release();
  EXPECT_EQ(first.cam->iface()->scan_sem.count(), 1u);
  EXPECT_EQ(second.acquire(nullptr, nullptr), S_OK);
}

TEST_F(GentlAcquisition, AFailedOpenKeepsTheClaimUntilRelease) {
  SimProducer sim;
  Camera c(sim, 2);
  sim.fail("DevGetPort", GC_ERR_ACCESS_DENIED, 0);
  EXPECT_EQ(c.acquire(), E_ACCESSDENIED);
  EXPECT_TRUE(c.session->claimed());
  c.session->release();
  EXPECT_EQ(sim.openDevices(), 0u);
  EXPECT_EQ(c.cam->iface()->scan_sem.count(), 1u);
}

TEST_F(GentlAcquisition, CloseReleasesTheDeviceAndTheClaim) {
  SimProducer sim;
  std::shared_ptr<CtiCam> cam;
  {
    Camera c(sim, 2);
    ASSERT_EQ(c.acquire(), S_OK);
    ASSERT_EQ(c.start(), 1);
    ASSERT_NE(c.next(), nullptr);
    cam = c.cam;
    EXPECT_EQ(sim.openDevices(), 1u);
    EXPECT_EQ(cam->iface()->scan_sem.count(), 0u);
  }
  EXPECT_EQ(sim.openDevices(), 0u);
  EXPECT_EQ(sim.openStreams(), 0u);
  EXPECT_EQ(cam->iface()->scan_sem.count(), 1u);
}

namespace {

// A stop and close while the event thread is held inside a buffer's
// hand-over and a requeue holds the engine (the pipeline thread gives a
// buffer back as the host stops): the stop ends the event thread itself, so
// nothing of the stream reaches the closed camera, however long the requeue
// keeps the engine.
TEST_F(GentlAcquisition, ACloseDuringAHandOverAndARequeueLeavesNothingToReachTheCamera) {
  SimProducer sim;
  Camera c(sim, 2);  // frames 1 and 2 fill both buffers; no third comes until one is queued again
  Gate handOver(2), queue(0, true);
  sim.hook("EventGetData", &Gate::Hook, &handOver);
  ASSERT_EQ(c.acquire(), S_OK);
  ASSERT_EQ(c.start(), 1);
  FrontBuffer* first = c.next();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(handOver.WaitEntered()) << "frame 2's hand-over is held";

  sim.hook("DSQueueBuffer", &Gate::Hook, &queue);
  std::thread requeuer([&] { c.session->requeue(first, 1); });
  ASSERT_TRUE(queue.WaitEntered()) << "the requeue holds the engine";

  // The stop opens the hand-over as it begins (its first step, the remote
  // "AcquisitionStop"): a stop that waits for the event thread waits for that
  // hand-over to end.
  c.session->stop([&](const char*) {
    handOver.Open();
    return S_OK;
  });
  const int handedAtStop = c.handed.load();
  ASSERT_TRUE(handOver.WaitLeft());
  c.session.reset();  // the close: the camera's session is gone
  queue.Open();
  requeuer.join();  // the requeue lets the engine go
  sim.hook("EventGetData", nullptr, nullptr);
  sim.hook("DSQueueBuffer", nullptr, nullptr);

  EXPECT_EQ(c.handed.load(), handedAtStop) << "a frame reached the camera after its stop";
  EXPECT_EQ(c.gones, 0) << "a closed stream was reported to a closed camera";
  EXPECT_EQ(sim.openStreams(), 0u);
}

}  // namespace
