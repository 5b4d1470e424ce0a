// The PCIe stream engine's loop short of memory, against a simulated board:
// the frame path the loop runs for each frame (here a stand-in that keeps a
// copy of each frame's number, as the camera object's frame path allocates
// on that thread) fails to allocate; the engine tells of the fault once, no
// frame follows, and a new start streams again. Then the whole camera
// through the loaded library: the loop's thread short of memory from inside
// the board's read of a frame, the host hears the stream's error.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "pcie/board_fixture.h"
#include "pcie/library_fixture.h"
#include "pcie/pci_eng.h"
#include "support/short_thread.h"

namespace vantrel::pcie {
namespace {

using namespace test;
namespace short_thread = vantrel::test::short_thread;

constexpr uint32_t kFrameBytes = 64;

// Front buffers lent by the provider and taken back by the frame path, which
// keeps each frame's number in a block of its own. After frame `shortAfter`
// the loop's thread is short of memory.
class FramePath {
 public:
  FramePath() {
    for (size_t i = 0; i < buffers_.size(); ++i) {
      buffers_[i].data = buffers_[i].buffer = storage_[i];
      buffers_[i].size = kFrameBytes;
      free_.push_back(&buffers_[i]);
    }
  }
  uint32_t shortAfter = 0;  // 0: never
  PciEng::BufferProvider provider() {
    return [this](FrontBuffer*) -> FrontBuffer* {
      std::lock_guard<std::mutex> lock(mutex_);
      if (free_.empty()) return nullptr;
      FrontBuffer* b = free_.back();
      free_.pop_back();
      return b;
    };
  }
  PciEng::FrameDone done() {
    return [this](FrontBuffer* b, uint32_t) {
      auto number = std::make_unique<uint32_t>(uint32_t{b->data[0]} | b->data[1] << 8);
      std::lock_guard<std::mutex> lock(mutex_);
      numbers_.push_back(std::move(number));
      free_.push_back(b);
      if (numbers_.size() == shortAfter) short_thread::ArmThisThread();
      changed_.notify_all();
    };
  }
  PciEng::StreamFault fault() {
    return [this] {
      short_thread::Disarm();  // memory is back once the fault is told
      std::lock_guard<std::mutex> lock(mutex_);
      ++faults_;
      changed_.notify_all();
    };
  }
  template <typename Pred>
  bool Wait(Pred pred) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return pred(numbers_.size(), faults_); });
  }
  size_t frames() {
    std::lock_guard<std::mutex> lock(mutex_);
    return numbers_.size();
  }
  int faults() {
    std::lock_guard<std::mutex> lock(mutex_);
    return faults_;
  }

 private:
  uint8_t storage_[4][kFrameBytes] = {};
  std::vector<FrontBuffer> buffers_ = std::vector<FrontBuffer>(4);
  std::vector<FrontBuffer*> free_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::unique_ptr<uint32_t>> numbers_;
  int faults_ = 0;
};

class PcieStreamShortOfMemory : public ::testing::Test, public BoardTest {
 protected:
  void TearDown() override { short_thread::Disarm(); }
};

TEST_F(PcieStreamShortOfMemory, TheLoopsFaultIsToldOnceAndANewStartStreams) {
  auto record = std::make_shared<PciCam>(EnumPcie().at(kId));
  FramePath path;
  path.shortAfter = 3;
  {
    auto engine = std::make_shared<PciEng>(record, 0, path.provider(), path.done(), path.fault());
    ASSERT_GE(engine->result(), 0);
    board->QueueFrames(10, kFrameBytes);
    ASSERT_TRUE(path.Wait([](size_t, int faults) { return faults > 0; })) << path.frames() << " frames, no fault told";
    EXPECT_GT(short_thread::Refused(), 0u);
    EXPECT_EQ(path.frames(), 3u) << "none after the fault";
  }  // the stop
  EXPECT_EQ(board->queuedFrames(), 6u) << "the loop read no frame after the one it could not hand on";

  path.shortAfter = 0;
  auto engine = std::make_shared<PciEng>(record, 0, path.provider(), path.done(), path.fault());
  ASSERT_GE(engine->result(), 0);
  EXPECT_TRUE(path.Wait([](size_t frames, int) { return frames >= 9; })) << "a new start streams";
  EXPECT_EQ(path.faults(), 1);
}

// The camera's stream loop, short of memory from the read of frame 3 on,
// ends with the stream's error (0x80) to the host's event callback, and
// hands on no frame after the fault; a stop and a new start stream again.
// Automatic exposure steps on every frame of the over-exposed ramp on the
// loop's thread, and its step allocates: that allocation fails.
class PcieLibraryShortOfMemory : public test::PcieLibrary {
 protected:
  void TearDown() override { short_thread::Disarm(); }
  static void ShortFromFrame3(void*, uint32_t framesRead) {
    if (framesRead == 3) short_thread::ArmThisThread();
  }
  // Memory is back once a fault or an end of the stream is told (on
  // whichever thread tells it); the other events pass unrecorded, as the
  // short thread may tell them.
  static void OnEvent(uint32_t event, void* ctx) {
    if (event >= NX_EVENT_ERROR) {
      short_thread::Disarm();
      test::Host::OnEvent(event, ctx);
    }
  }
};

TEST_F(PcieLibraryShortOfMemory, TheStreamLoopsFaultReachesTheHostAsAnError) {
  ASSERT_TRUE(lib_.Load("pcie")) << dlerror();
  ASSERT_TRUE(lib_.HasSim());
  AddBoard();
  test::Host host;
  HNerilux h = OpenCamera(&host);
  ASSERT_NE(h, nullptr);
  auto option = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
  ASSERT_GE(option(h, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8), 0);
  ASSERT_GE(option(h, NX_OPTION_RAW, 1), 0);
  ASSERT_GE(lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 1), 0);
  auto start = lib_.Bind<HRESULT(HNerilux, NxDataCallbackV2, void*, NxEventCallback, void*)>("Nerilux_StartPushModeV3");
  auto stop = lib_.Bind<HRESULT(HNerilux)>("Nerilux_Stop");
  auto queue = lib_.Sim<decltype(vsim_pcie_queue_frames)>("vsim_pcie_queue_frames");
  auto readHook = lib_.Sim<decltype(vsim_pcie_read_hook)>("vsim_pcie_read_hook");
  const uint32_t frameBytes = test::kWidth * test::kHeight;

  ASSERT_EQ(readHook(board_, &ShortFromFrame3, nullptr), 1);
  ASSERT_EQ(start(h, test::Host::OnFrame, &host, &OnEvent, &host), S_OK);
  queue(board_, 10, frameBytes);
  ASSERT_TRUE(host.Wait([&] { return !host.events.empty(); })) << "no event told";
  readHook(board_, nullptr, nullptr);
  EXPECT_GT(short_thread::Refused(), 0u);
  {
    std::lock_guard<std::mutex> lock(host.mutex);
    EXPECT_EQ(host.events, std::vector<uint32_t>{NX_EVENT_ERROR});
    for (uint32_t number : host.numbers) EXPECT_LT(number, 2u) << "frame 3 or one after it handed on";
  }
  EXPECT_EQ(lib_.Sim<decltype(vsim_pcie_queued)>("vsim_pcie_queued")(board_), 7u)
      << "the loop read no frame after the one it could not hand on";

  EXPECT_EQ(stop(h), S_OK);
  ASSERT_EQ(start(h, test::Host::OnFrame, &host, &OnEvent, &host), S_OK);
  queue(board_, 3, frameBytes);
  EXPECT_TRUE(host.Wait([&] { return host.numbers.size() >= 3 && host.numbers.back() == 12; }))
      << "a new start streams";
  EXPECT_EQ(stop(h), S_OK);
  {
    std::lock_guard<std::mutex> lock(host.mutex);
    EXPECT_EQ(host.events, std::vector<uint32_t>{NX_EVENT_ERROR}) << "told once";
  }
  lib_.Bind<void(HNerilux)>("Nerilux_Close")(h);
}

}  // namespace
}  // namespace vantrel::pcie
