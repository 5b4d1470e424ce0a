/*
 * Checks board discovery and the request and reply protocol of a PCIe device against simulated
 * boards. A test puts boards in the simulator, gets a PciBase back from EnumPcie, and compares
 * what its calls return with what the board kept: memory, open files, commands and refused
 * requests. Failures come from a fault set on the board, from taking the board away or from a
 * request damaged by hand. WriteMem and ReadMem are called with the device's mutex held, ReadPort,
 * WriteRaw and the board commands without it.
 */
#include "pcie/pci_base.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/hresult.h"
#include "pcie/board_fixture.h"
#include "pcie/pci_wire.h"

namespace vantrel::pcie {
namespace {

using namespace test;

class PcieBoards : public ::testing::Test, public BoardTest {
 protected:
  // Returns a share of the board so that a test can still read its openFiles after discovery has
  // dropped it.
  std::shared_ptr<sim::PcieBoard> Add(const std::string& path) {
    auto added = std::make_shared<sim::PcieBoard>(path);
    sim::AddPcieBoard(added);
    return added;
  }
  // The board of kPath, opened as discovery opens it.
  std::shared_ptr<PciBase> Open() {
    // The map goes at the end of the call, and the returned share keeps the device alive. With no
    // board under kId the result is null, which callers assert on before use.
    auto devices = EnumPcie();
    return devices.count(kId) ? devices[kId] : nullptr;
  }
  std::shared_ptr<sim::PcieBoard>& board_ = board;
};

TEST_F(PcieBoards, DiscoveryKeysBoardsByIdentifierAndClosesTheOnesItDrops) {
  // 63 characters still make a valid identifier; with 64 the board is dropped.
  const std::string id63(63, 'a'), id64(64, 'b');
  auto& first = board;
  auto twin = Add(kId);  // another path of the same identifier: the first keeps it
  auto longest = Add(id63);
  auto tooLong = Add(id64);
  auto empty = Add("\\\\?\\pci#ven_");
  const auto devices = EnumPcie();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices.begin()->first, kId);
  EXPECT_EQ(devices.begin()->second->path(), kPath);
  EXPECT_EQ(devices.rbegin()->first, id63);
  // Counted while the map is alive: a kept board has one file open, a dropped one has none left
  // open.
  EXPECT_EQ(first->openFiles, 1);
  EXPECT_EQ(twin->openFiles, 0);
  EXPECT_EQ(longest->openFiles, 1);
  EXPECT_EQ(tooLong->openFiles, 0);
  EXPECT_EQ(empty->openFiles, 0);
}

TEST_F(PcieBoards, NoBoardsNoDevices) {
  host::SetPcieOps(nullptr);
  EXPECT_TRUE(EnumPcie().empty()) << "no back end";
  host::SetPcieOps(sim::SimPcieOps());
  sim::ClearPcieBoards();
  EXPECT_TRUE(EnumPcie().empty());
}

TEST_F(PcieBoards, RegistersReadBackWhatWasWritten) {
  auto device = Open();
  ASSERT_TRUE(device);
  const uint8_t odd[5] = {0x11, 0x22, 0x33, 0x44, 0x55};
  {
    std::lock_guard<std::mutex> lock(device->mutex());
    EXPECT_EQ(device->WriteMem(0x2000, odd, sizeof odd), S_OK);
  }
  EXPECT_EQ(board_->Peek(0x2000, 5), std::vector<uint8_t>(odd, odd + 5));
  board_->Poke(0x3000, "\x01\x02\x03\x04\x05\x06\x07\x08", 8);
  uint8_t back[8] = {};
  uint16_t length = 8;
  // Success is the size of the whole reply, not the count of data bytes, which comes back in
  // length.
  EXPECT_EQ(device->ReadPort(0x3000, back, length, 50), static_cast<HRESULT>(ReplySize(8)));
  EXPECT_EQ(length, 8);
  EXPECT_EQ(std::memcmp(back, "\x01\x02\x03\x04\x05\x06\x07\x08", 8), 0);
  uint8_t five[5] = {};
  length = 5;
  EXPECT_GT(device->ReadPort(0x2000, five, length, 50), 0);
  EXPECT_EQ(std::memcmp(five, odd, 5), 0);
  EXPECT_EQ(board_->refused(), 0u);
}

TEST_F(PcieBoards, CorruptRepliesAreRefusedAndCopyNothing) {
  struct Case {
    sim::PcieFault fault;
    HRESULT expected;
  } cases[] = {
      {sim::PcieFault::kHeaderChecksum, kErrBadChecksum}, {sim::PcieFault::kMessageChecksum, kErrBadChecksum},
      {sim::PcieFault::kShortReply, kErrShortReply},      {sim::PcieFault::kOversizedLength, kErrBadReply},
      {sim::PcieFault::kReplyId, kErrBadReply},           {sim::PcieFault::kStatus, kErrBadReply},
      {sim::PcieFault::kStaleAck, RPC_E_TIMEOUT},
  };
  auto device = Open();
  ASSERT_TRUE(device);
  board_->Poke(0x100, "ABCDEFGH", 8);
  for (const Case& c : cases) {
    board_->SetFault(c.fault);
    uint8_t buffer[8];
    // The filler differs from the 'A' (0x41) at 0x100, so a first byte still at 0x5A shows that
    // the refused reply was not copied.
    std::memset(buffer, 0x5A, sizeof buffer);
    uint16_t length = 8;
    EXPECT_EQ(device->ReadPort(0x100, buffer, length, 50), c.expected) << static_cast<int>(c.fault);
    EXPECT_EQ(buffer[0], 0x5A) << static_cast<int>(c.fault);
  }
  board_->SetFault(sim::PcieFault::kNone);
  uint8_t buffer[8] = {};
  uint16_t length = 8;
  EXPECT_GT(device->ReadPort(0x100, buffer, length, 50), 0) << "the next good reply is used again";
  EXPECT_EQ(std::memcmp(buffer, "ABCDEFGH", 8), 0);
}

TEST_F(PcieBoards, WritesWaitForTheirOwnAcknowledge) {
  auto device = Open();
  ASSERT_TRUE(device);
  std::lock_guard<std::mutex> lock(device->mutex());
  board_->SetFault(sim::PcieFault::kStaleAck);
  // Both values are unsigned, so the difference stays right even if the clock wraps between them.
  const uint32_t start = g_now;
  EXPECT_EQ(device->WriteMem(0x10, "\x01\x02\x03\x04", 4), RPC_E_TIMEOUT);
  EXPECT_GE(g_now - start, kWriteAckTimeoutMs);
  board_->SetFault(sim::PcieFault::kNone);
  board_->SetPresent(false);
  // 1167 is the Win32 code for a device that is not connected. It is 0x48F, so the write's HRESULT
  // equals the 0x8007048F expected of the read below.
  EXPECT_EQ(device->WriteMem(0x10, "\x01\x02\x03\x04", 4), HresultFromWin32(1167));
  uint8_t b[4];
  EXPECT_EQ(device->ReadMem(0x10, b, 4, 50), static_cast<HRESULT>(0x8007048Fu));
}

TEST_F(PcieBoards, ARequestWithABadChecksumIsNeverAcknowledged) {
  auto device = Open();
  ASSERT_TRUE(device);
  auto request = ReadRequest(1, 0x100, 4);
  // Flipping a bit after the request was built leaves its checksum stale. The raw write still
  // succeeds and returns the full byte count; the refusal shows in the missing acknowledge and the
  // board's counter.
  request[5] ^= 1;
  EXPECT_EQ(device->WriteRaw(request.data(), request.size()), static_cast<HRESULT>(request.size()));
  EXPECT_EQ(device->WaitAck(1, kReadAckOffset, 50), RPC_E_TIMEOUT);
  EXPECT_EQ(board_->refused(), 1u);
}

TEST_F(PcieBoards, BoardCommandsReachTheBoardWhole) {
  auto device = Open();
  ASSERT_TRUE(device);
  EXPECT_EQ(device->WriteFPGA(0x0E), 28);
  EXPECT_EQ(device->WriteMode(0x21, 10, 0x00020001), 28);
  const auto commands = board_->boardCommands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], FpgaCommand(0x0E));
  EXPECT_EQ(commands[1], ModeCommand(0x21, 10, 0x00020001));
}

}  // namespace
}  // namespace vantrel::pcie
