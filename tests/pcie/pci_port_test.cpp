// The description's features reached through the PCIe ports: values land in
// the board's registers and read back, and port failures come back as results.
#include "pcie/pci_port.h"

#include <gtest/gtest.h>

#include "base/hresult.h"
#include "pcie/board_fixture.h"
#include "pcie/pci_cam.h"
#include "pcie/pci_wire.h"

namespace vantrel::pcie {
namespace {

using namespace test;

class PciePorts : public ::testing::Test, public BoardTest {};

TEST_F(PciePorts, FeaturesReachTheBoardsRegisters) {
  Camera("PcieCam 41", "");
  PciCam record(EnumPcie().at(kId));
  ASSERT_TRUE(record.description());
  const gentl::TLCamXml* xml = record.description().get();
  const gentl::TLPort write = PciWritePort(record.device()), read = PciReadPort(record.device());

  EXPECT_EQ(gentl::TLWriteIntegral(write, xml, "TECTarget", int32_t{-150}, 0u), S_OK);
  EXPECT_EQ(board->Peek(0x031C, 4), (std::vector<uint8_t>{0x6A, 0xFF, 0xFF, 0xFF}));
  uint32_t back = 0;
  EXPECT_EQ(gentl::TLReadIntegral(read, xml, "TECTarget", &back), S_OK);
  EXPECT_EQ(static_cast<int32_t>(back), -150);

  uint8_t bytes[4] = {1, 2, 3, 4};
  uint64_t length = 4;
  EXPECT_EQ(PciWritePort(record.device(), 0x10)(0x500, bytes, &length), S_OK);
  EXPECT_EQ(board->Peek(0x510, 4), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(length, 4u);
}

TEST_F(PciePorts, FailuresComeBackAsResults) {
  auto device = EnumPcie().at(kId);
  std::vector<uint8_t> big(kMaxWriteData + 1);
  uint64_t length = big.size();
  EXPECT_EQ(PciWritePort(device)(0, big.data(), &length), E_INVALIDARG) << "more than one request carries";
  length = 0x10000;
  EXPECT_EQ(PciReadPort(device)(0, big.data(), &length), E_INVALIDARG);
  board->SetFault(sim::PcieFault::kStaleAck);
  length = 4;
  EXPECT_EQ(PciWritePort(device)(0, big.data(), &length), RPC_E_TIMEOUT);
  EXPECT_EQ(PciReadPort(device)(0, big.data(), &length), RPC_E_TIMEOUT);
  board->SetFault(sim::PcieFault::kNone);
  board->SetPresent(false);
  EXPECT_EQ(PciWritePort(device)(0, big.data(), &length), HresultFromWin32(1167));
}

}  // namespace
}  // namespace vantrel::pcie
