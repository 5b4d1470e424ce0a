// The stream engine against a simulated board: frames read straight into
// front buffers, the board commands around a stream, and the stops.
#include "pcie/pci_eng.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "pcie/board.h"

namespace vantrel::pcie {
namespace {

const std::string kPath =
    "\\\\?\\pci#ven_1e4d&dev_0101&subsys_00011e4d&rev_01#4&1a2b3c4d&0&0008#{a8af2540-e35c-458a-b92c-7236b55ec8d9}";
const std::string kId = "1e4d&0101&00011e4d&01#4&1a2b3c4d&0&0008";

TEST(PixelFormatBits, AsTheBoardIsTold) {
  const std::pair<uint8_t, uint8_t> cases[] = {{0, 8},   {1, 10},  {4, 16},  {7, 24},  {11, 12}, {12, 12}, {13, 11},
                                               {14, 16}, {16, 16}, {18, 16}, {19, 10}, {20, 0},  {255, 0}};
  for (const auto& [code, bits] : cases) EXPECT_EQ(PixelFormatBits(code), bits) << int{code};
}

// Front buffers handed out by the provider and back by the frame-done
// callback, with what each frame brought.
class Buffers {
 public:
  explicit Buffers(size_t count, uint32_t size) : storage_(count, std::vector<uint8_t>(size)), buffers_(count) {
    for (size_t i = 0; i < count; ++i) {
      buffers_[i].data = buffers_[i].buffer = storage_[i].data();
      buffers_[i].size = size;
      free_.push_back(&buffers_[i]);
    }
  }
  FrontBuffer* Take(FrontBuffer*) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (free_.empty()) return nullptr;
    FrontBuffer* b = free_.back();
    free_.pop_back();
    return b;
  }
  void Done(FrontBuffer* b, bool any) {
    std::lock_guard<std::mutex> lock(mutex_);
    numbers_.push_back(any ? uint32_t{b->data[0]} | b->data[1] << 8 | b->data[2] << 16 | uint32_t{b->data[3]} << 24
                           : UINT32_MAX);
    free_.push_back(b);
    arrived_.notify_all();
  }
  bool WaitFor(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return numbers_.size() >= count; });
  }
  std::vector<uint32_t> numbers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return numbers_;
  }
  PciEng::BufferProvider provider() {
    return [this](FrontBuffer* b) { return Take(b); };
  }
  PciEng::FrameDone done() {
    return [this](FrontBuffer* b, bool any) { Done(b, any); };
  }

 private:
  std::vector<std::vector<uint8_t>> storage_;
  std::vector<FrontBuffer> buffers_;
  std::vector<FrontBuffer*> free_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<uint32_t> numbers_;
};

class PcieStream : public ::testing::Test {
 protected:
  void SetUp() override {
    host::SetPcieOps(sim::SimPcieOps());
    board_ = std::make_shared<sim::PcieBoard>(kPath);
    sim::AddPcieBoard(board_);
    record_ = std::make_shared<PciCam>(EnumPcie().at(kId));  // the board holds no description
  }
  void TearDown() override {
    record_.reset();
    host::SetPcieOps(nullptr);
    sim::ClearPcieBoards();
  }
  std::vector<uint8_t> CommandBytes() {
    std::vector<uint8_t> bytes;
    for (const auto& c : board_->boardCommands()) bytes.push_back(c[11]);
    return bytes;
  }
  std::shared_ptr<sim::PcieBoard> board_;
  std::shared_ptr<PciCam> record_;
};

TEST_F(PcieStream, AThousandFramesArriveInOrderAndWhole) {
  Buffers buffers(8, 4096);
  {
    auto engine = std::make_shared<PciEng>(record_, 0, buffers.provider(), buffers.done());
    ASSERT_GE(engine->result(), 0);
    board_->QueueFrames(1000, 4096);
    ASSERT_TRUE(buffers.WaitFor(1000));
    board_->QueueFrames(1, 0);  // a read of no bytes comes back marked empty
    ASSERT_TRUE(buffers.WaitFor(1001));
  }  // the loop now waits in a read the board never completes: the stop ends it
  const std::vector<uint32_t> numbers = buffers.numbers();
  ASSERT_EQ(numbers.size(), 1001u);
  for (uint32_t i = 0; i < 1000; ++i) ASSERT_EQ(numbers[i], i);
  EXPECT_EQ(numbers[1000], UINT32_MAX);
  EXPECT_EQ(CommandBytes(), (std::vector<uint8_t>{kStreamStart, kStreamStop})) << "no description: no mode command";
}

TEST_F(PcieStream, WithoutTheStreamFileNoLoopRuns) {
  board_->hasStreamFile = false;
  Buffers buffers(2, 64);
  auto engine = std::make_shared<PciEng>(record_, 0, buffers.provider(), buffers.done());
  EXPECT_EQ(engine->result(), HresultFromWin32(2));
  board_->QueueFrames(3, 64);
  engine.reset();
  EXPECT_TRUE(buffers.numbers().empty());
  EXPECT_EQ(CommandBytes(), (std::vector<uint8_t>{kStreamStart, kStreamStop}));
}

TEST_F(PcieStream, AStopFromInsideTheFrameCallbackDoesNotWaitForItself) {
  Buffers buffers(2, 64);
  std::mutex mutex;
  std::condition_variable stopped;
  std::shared_ptr<PciEng> engine;
  bool done = false;
  auto stopOnFirst = [&](FrontBuffer* b, bool any) {
    buffers.Done(b, any);
    std::shared_ptr<PciEng> last;
    std::lock_guard<std::mutex> lock(mutex);
    last = std::move(engine);
    last.reset();  // the last share goes on the loop thread
    done = true;
    stopped.notify_all();
  };
  {
    std::lock_guard<std::mutex> lock(mutex);
    engine = std::make_shared<PciEng>(record_, 0, buffers.provider(), stopOnFirst);
    ASSERT_GE(engine->result(), 0);
  }
  board_->QueueFrames(5, 64);
  std::unique_lock<std::mutex> lock(mutex);
  ASSERT_TRUE(stopped.wait_for(lock, std::chrono::seconds(20), [&] { return done; }));
  EXPECT_EQ(buffers.numbers().size(), 1u);
  EXPECT_EQ(CommandBytes(), (std::vector<uint8_t>{kStreamStart, kStreamStop}));
}

}  // namespace
}  // namespace vantrel::pcie
