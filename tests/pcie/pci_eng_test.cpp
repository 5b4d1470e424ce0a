// The stream engine against a simulated board: frames read straight into
// front buffers, the board commands around a stream, and the stops.
#include "pcie/pci_eng.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "pcie/board_fixture.h"
#include "pcie/pci_wire.h"

namespace vantrel::pcie {
namespace {

using namespace test;

TEST(PixelFormatBits, AsTheBoardIsTold) {
  // Pairs of pixel format code and bits per pixel. Codes without a known depth, here 20 and 255,
  // give 0.
  const std::pair<uint8_t, uint8_t> cases[] = {{0, 8},   {1, 10},  {4, 16},  {7, 24},  {11, 12}, {12, 12}, {13, 11},
                                               {14, 16}, {16, 16}, {18, 16}, {19, 10}, {20, 0},  {255, 0}};
  // int{code} makes a failure print the code as a number; a uint8_t would be streamed as a
  // character.
  for (const auto& [code, bits] : cases) EXPECT_EQ(PixelFormatBits(code), bits) << int{code};
}

// Front buffers handed out by the provider and back by the frame-done
// callback, with what each frame brought.
class Buffers {
 public:
  // Both vectors get their full size here and are not resized later, since free_ and the data
  // pointers point into them. The callbacks capture this object, so a test declares it before the
  // engine, which is then destroyed first.
  explicit Buffers(size_t count, uint32_t size) : storage_(count, std::vector<uint8_t>(size)), buffers_(count) {
    for (size_t i = 0; i < count; ++i) {
      buffers_[i].data = buffers_[i].buffer = storage_[i].data();
      buffers_[i].size = size;
      free_.push_back(&buffers_[i]);
    }
  }
  FrontBuffer* Take(FrontBuffer*) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Null tells the engine that no buffer is free at the moment, because it still holds them all.
    if (free_.empty()) return nullptr;
    FrontBuffer* b = free_.back();
    free_.pop_back();
    return b;
  }
  void Done(FrontBuffer* b, uint32_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    sizes_.push_back(bytes);
    // The board puts the frame number in the first four bytes, lowest first: E7 03 00 00 is frame
    // 999. A read of no bytes leaves the buffer's old content in place, so it is recorded as
    // UINT32_MAX instead of a number from an earlier frame.
    numbers_.push_back(bytes ? uint32_t{b->data[0]} | b->data[1] << 8 | b->data[2] << 16 | uint32_t{b->data[3]} << 24
                             : UINT32_MAX);
    free_.push_back(b);
    arrived_.notify_all();
  }
  bool WaitFor(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The count runs from construction, not from this call, so a second wait must name the new
    // total. False means that 20 seconds passed without reaching it.
    return arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return numbers_.size() >= count; });
  }
  std::vector<uint32_t> numbers() {
    // A copy is returned under the lock because the loop's thread may still be adding frames.
    std::lock_guard<std::mutex> lock(mutex_);
    return numbers_;
  }
  std::vector<uint32_t> sizes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return sizes_;
  }
  PciEng::BufferProvider provider() {
    return [this](FrontBuffer* b) { return Take(b); };
  }
  PciEng::FrameDone done() {
    return [this](FrontBuffer* b, uint32_t bytes) { Done(b, bytes); };
  }

 private:
  std::vector<std::vector<uint8_t>> storage_;
  std::vector<FrontBuffer> buffers_;
  std::vector<FrontBuffer*> free_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<uint32_t> numbers_;
  std::vector<uint32_t> sizes_;  // the bytes each read brought
};

class PcieStream : public ::testing::Test, public BoardTest {
 protected:
  void SetUp() override { record_ = std::make_shared<PciCam>(EnumPcie().at(kId)); }
  void TearDown() override { record_.reset(); }
  std::vector<uint8_t> CommandBytes() {
    std::vector<uint8_t> bytes;
    // Byte 11 tells the commands apart: kStreamStart, kStreamStop, or 0x00 for the mode command.
    for (const auto& c : board_->boardCommands()) bytes.push_back(c[11]);
    return bytes;
  }
  std::shared_ptr<sim::PcieBoard>& board_ = board;
  std::shared_ptr<PciCam> record_;  // the board holds no description
};

TEST_F(PcieStream, AThousandFramesArriveInOrderAndWhole) {
  // Eight buffers carry a thousand frames, so the test passes only if buffers given back are lent
  // out again.
  Buffers buffers(8, 4096);
  {
    auto engine = std::make_shared<PciEng>(record_, 0, buffers.provider(), buffers.done());
    ASSERT_GE(engine->result(), 0);
    board_->QueueFrames(1000, 4096);
    ASSERT_TRUE(buffers.WaitFor(1000));
    board_->QueueFrames(1, 0);    // a read of no bytes comes back marked empty
    board_->QueueFrames(1, 100);  // a short read tells its length
    // The empty and the short read count as arrivals too, hence 1002. Leaving the block earlier
    // would stop the engine before they were read.
    ASSERT_TRUE(buffers.WaitFor(1002));
  }  // the loop now waits in a read the board never completes: the stop ends it
  const std::vector<uint32_t> numbers = buffers.numbers();
  ASSERT_EQ(numbers.size(), 1002u);
  for (uint32_t i = 0; i < 1000; ++i) ASSERT_EQ(numbers[i], i);
  EXPECT_EQ(numbers[1000], UINT32_MAX);
  // Index 999 is the last full frame, 1000 the empty read and 1001 the short one.
  EXPECT_EQ(buffers.sizes()[999], 4096u);
  EXPECT_EQ(buffers.sizes()[1001], 100u);
  EXPECT_EQ(CommandBytes(), (std::vector<uint8_t>{kStreamStart, kStreamStop})) << "no description: no mode command";
}

TEST_F(PcieStream, WithoutTheStreamFileNoLoopRuns) {
  board_->hasStreamFile = false;
  Buffers buffers(2, 64);
  auto engine = std::make_shared<PciEng>(record_, 0, buffers.provider(), buffers.done());
  // Win32 error 2 is "file not found". The start command has gone out by then, so the engine still
  // sends the stop when it is destroyed, as the command list below shows.
  EXPECT_EQ(engine->result(), HresultFromWin32(2));
  // Frames are waiting on the board, so an empty record afterwards shows that no loop read them.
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
  auto stopOnFirst = [&](FrontBuffer* b, uint32_t bytes) {
    buffers.Done(b, bytes);
    std::shared_ptr<PciEng> last;
    // Waits until the test has finished assigning engine, since the test holds this mutex during
    // construction. Otherwise the callback could move from a pointer not yet set.
    std::lock_guard<std::mutex> lock(mutex);
    last = std::move(engine);
    last.reset();  // the last share goes on the loop thread
    // Set after the engine is gone, so when the test wakes the stop command has already been sent
    // and the command list is complete.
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
  // Five frames were queued, but the stop inside the first callback keeps the other four from
  // being handed on.
  EXPECT_EQ(buffers.numbers().size(), 1u);
  EXPECT_EQ(CommandBytes(), (std::vector<uint8_t>{kStreamStart, kStreamStop}));
}

}  // namespace
}  // namespace vantrel::pcie

namespace vantrel::pcie {
namespace {

// The mode command is built from three sources: format code 13 gives 11 bits, the register at
// 0x0404 holds 2 (Medium), and the only geometry entry gives 0x00020001 although its register
// holds 7.
TEST_F(PcieStream, TheModeCommandCarriesTheDescriptionsGeometry) {
  Camera("PcieCam 31", "",
         "    <Enumeration Name=\"DeviceTapGeometry\"><Address>0x0400</Address>\n"
         "      <EnumEntry Name=\"Geometry_1X2_1Y\"><Value>0x00020001</Value></EnumEntry></Enumeration>\n"
         "    <Enumeration Name=\"ClConfiguration\"><Address>0x0404</Address>\n"
         "      <EnumEntry Name=\"Base\"><Value>1</Value></EnumEntry>\n"
         "      <EnumEntry Name=\"Medium\"><Value>2</Value></EnumEntry></Enumeration>\n");
  board->Poke(0x0400, "\x07\x00\x00\x00", 4);  // never read: the single entry gives the geometry
  board->Poke(0x0404, "\x02\x00\x00\x00", 4);
  // A new record is needed: the fixture's record_ was made in SetUp, before the board held a
  // description.
  auto record = std::make_shared<PciCam>(EnumPcie().at(kId));
  ASSERT_TRUE(record->description());
  Buffers buffers(2, 64);
  {
    auto engine = std::make_shared<PciEng>(record, 13, buffers.provider(), buffers.done());  // RAW11
    EXPECT_GE(engine->result(), 0);
  }
  const auto commands = board->boardCommands();
  // No frames are needed; the block's end stops the engine, which gives mode, start and stop in
  // that order.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0], ModeCommand(2, 11, 0x00020001));
  EXPECT_EQ(CommandBytes(), (std::vector<uint8_t>{0x00, kStreamStart, kStreamStop}));
}

}  // namespace
}  // namespace vantrel::pcie
