// The PCIe stream engine's loop short of memory, against a simulated board:
// the frame path the loop runs for each frame (here a stand-in that keeps a
// copy of each frame's number, as the camera object's frame path allocates
// on that thread) fails to allocate; the engine tells of the fault once, no
// frame follows, and a new start streams again.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "pcie/board_fixture.h"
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

}  // namespace
}  // namespace vantrel::pcie
