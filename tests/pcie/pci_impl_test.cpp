// The device part of a PCIe camera against a simulated board: settings land
// in the board's registers through the description, the first-open hook,
// the stream's start and stop, the flush and what a PCIe camera answers
// where a GenTL camera answers otherwise.
#include "pcie/pci_impl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "base/implcfg.h"
#include "device/pl_base.h"
#include "pcie/board_fixture.h"
#include "pcie/pci_wire.h"

namespace vantrel::pcie {
namespace {

using namespace test;

// The stream parameters every camera here needs to count as a PCIe camera.
const char kClConfiguration[] =
    "    <Enumeration Name=\"ClConfiguration\"><Address>0x0404</Address>\n"
    "      <EnumEntry Name=\"Base\"><Value>1</Value></EnumEntry></Enumeration>\n";

// The device part alone; the camera object that owns it is the library's.
struct Device final : PciImpl {
  using PciImpl::PciImpl;
  void Destroy() override {}
};

class PcieDevice : public ::testing::Test, public BoardTest {
 protected:
  // A camera whose description is the test description, with `edit` applied.
  // The model name is the catalogue's key: each test names its own.
  void Open(const char* name, const std::function<void(std::string&)>& edit = nullptr) {
    Text(0x00, name, 32);
    Text(0x20, name, 16);
    Text(0x30, std::string("SN-") + name, 16);
    board->Poke(0x100, "\x80\x00\x00\x00", 4);  // 128 wide
    board->Poke(0x104, "\x00\x60", 2);          // 96 high
    std::string xml = Description(kClConfiguration);
    if (edit) edit(xml);
    board->PutDescription(kManifest, kFile, Zipped("camera.xml", xml));
    record = std::make_shared<PciCam>(EnumPcie().at(kId));
    ASSERT_NE(record->model(), nullptr);
    cfg = std::make_unique<Implcfg>(record->model()->name, u"");
    pl = std::make_unique<PlBase>(record->model(), cfg.get());
    device = std::make_unique<Device>(record, record->model(), cfg.get());
    device->Bind(nullptr, pl.get());
    device->resIndex = &pl->resolution;
  }
  uint32_t Word(uint64_t address, size_t bytes = 4) {
    const std::vector<uint8_t> b = board->Peek(address, bytes);
    uint32_t v = 0;
    for (size_t i = bytes; i-- > 0;) v = v << 8 | b[i];
    return v;
  }
  std::vector<uint8_t> CommandBytes() {
    std::vector<uint8_t> bytes;
    for (const auto& c : board->boardCommands()) bytes.push_back(c[11]);
    return bytes;
  }

  std::shared_ptr<PciCam> record;
  std::unique_ptr<Implcfg> cfg;
  std::unique_ptr<PlBase> pl;
  std::unique_ptr<Device> device;  // deleted as what it is: PciImpl has no virtual destructor
};

TEST_F(PcieDevice, SettingsReachTheBoardsRegisters) {
  Open("PcieDevice 1");
  struct Case {
    const char* what;
    std::function<HRESULT(PciImpl&)> set;
    uint64_t address;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"exposure", [](PciImpl& d) { return d.SetExpoTime(20000); }, 0x210, {0x20, 0x4E, 0x00, 0x00}},
      {"gain, big-endian", [](PciImpl& d) { return d.SetExpoGain(300); }, 0x214, {0x01, 0x2C}},
      {"signed TEC target", [](PciImpl& d) { return d.SetTECTarget(-5); }, 0x31C, {0xFB, 0xFF, 0xFF, 0xFF}},
      {"TEC on", [](PciImpl& d) { return d.SetTEC(1); }, 0x318, {0x01, 0x00, 0x00, 0x00}},
      {"lane entry", [](PciImpl& d) { return d.SetLane(4); }, 0x22C, {0x04, 0x00, 0x00, 0x00}},
      {"reset command", [](PciImpl& d) { return d.DeviceReset(); }, 0x308, {0, 0, 0, 0, 0, 0, 0, 0xA5}},
  };
  for (const Case& c : cases) {
    EXPECT_GE(c.set(*device), 0) << c.what;
    EXPECT_EQ(board->Peek(c.address, c.bytes.size()), c.bytes) << c.what;
  }
  EXPECT_EQ(device->SetFan(3), E_NOTIMPL) << "a feature the description lacks";
  EXPECT_EQ(board->refused(), 0u);
}

TEST_F(PcieDevice, PixelFormatFollowsThePipelineSideWhileNotStreaming) {
  Open("PcieDevice 2");
  pl->pixelFormat = 2;   // RAW12
  pl->bayerPattern = 1;  // RG
  device->SetPixelFormat(2);
  EXPECT_EQ(Word(0x21C), 0x01100011u) << "BayerRG12";

  ASSERT_GE(device->Acquire(), 0);
  ASSERT_EQ(device->StartEngine(nullptr, 4), S_OK);
  pl->pixelFormat = 0;
  device->SetPixelFormat(0);
  device->SetHighBitDepth(false);
  EXPECT_EQ(Word(0x21C), 0x01100011u) << "nothing is written while streaming";
  EXPECT_EQ(device->StartEngine(nullptr, 0), S_OK);
  device->SetPixelFormat(0);
  EXPECT_EQ(Word(0x21C), 0x01080009u) << "BayerRG8";
}

TEST_F(PcieDevice, FirstOpenWithOnePixelFormatStillSetsBinningAndRegionOnceClaimed) {
  Open("PcieDevice 3", [](std::string& xml) {
    for (const char* entry : {"      <EnumEntry Name=\"BayerRG12\"><Value>0x01100011</Value></EnumEntry>\n",
                              "      <EnumEntry Name=\"BayerRG12Packed\"><Value>0x010C002B</Value></EnumEntry>\n"})
      xml.erase(xml.find(entry), std::string(entry).size());
  });
  board->Poke(0x21C, "\x77\x00\x00\x00", 4);
  board->Poke(0x220, "\x04\x00\x00\x00", 4);
  device->binIndex = 1;
  device->hropen = kErrBusy;  // another camera object holds the board
  device->GetCameraType();
  EXPECT_EQ(Word(0x220), 4u) << "a failed claim leaves the board alone";
  EXPECT_EQ(Word(0x200), 0u);
  device->hropen = device->Acquire();  // as the camera object's open does
  device->GetCameraType();
  EXPECT_EQ(Word(0x21C), 0x77u) << "one pixel format: never written";
  EXPECT_EQ(Word(0x220), 2u) << "binning 2X2";
  EXPECT_EQ(Word(0x200), 128u) << "width of the whole frame";
  EXPECT_EQ(Word(0x204), 96u);
}

TEST_F(PcieDevice, TheStreamStartsAfterTheClaimAndReportsZero) {
  Open("PcieDevice 4");
  EXPECT_EQ(device->StartEngine(nullptr, 4), E_UNEXPECTED) << "not claimed";
  EXPECT_TRUE(board->boardCommands().empty());
  ASSERT_EQ(device->Acquire(), S_OK);
  EXPECT_EQ(device->StartEngine(nullptr, 4), S_OK) << "0, where a GenTL camera reports 1";
  EXPECT_EQ(device->StartEngine(nullptr, 4), S_OK) << "the running engine's status";
  EXPECT_EQ(CommandBytes(), (std::vector<uint8_t>{0x00, kStreamStart})) << "mode, then start, once";
  EXPECT_EQ(device->StartEngine(nullptr, 0), S_OK);
  EXPECT_FALSE(device->streaming());
  EXPECT_EQ(CommandBytes(), (std::vector<uint8_t>{0x00, kStreamStart, kStreamStop}));
  device->Release();
  EXPECT_EQ(device->StartEngine(nullptr, 4), E_UNEXPECTED) << "released: no callables";
}

// The claim waits its whole 3 seconds on the real clock before it gives up.
TEST_F(PcieDevice, ABoardHeldByOneCameraObjectIsBusyForAnother) {
  Open("PcieDevice 8");
  ASSERT_EQ(device->Acquire(), S_OK);
  Device other(record, record->model(), cfg.get());
  EXPECT_EQ(other.Acquire(), kErrBusy);
  EXPECT_EQ(other.StartEngine(nullptr, 4), E_UNEXPECTED) << "a refused claim keeps no callables";
  EXPECT_FALSE(record->device()->semaphore().TryAcquire()) << "still held by the first";
}

TEST_F(PcieDevice, AStartThatFailedIsTriedAgainAtTheNextStart) {
  Open("PcieDevice 7");
  ASSERT_EQ(device->Acquire(), S_OK);
  board->hasStreamFile = false;
  EXPECT_EQ(device->StartEngine(nullptr, 4), HresultFromWin32(2));
  EXPECT_FALSE(device->streaming());
  board->hasStreamFile = true;
  EXPECT_EQ(device->StartEngine(nullptr, 4), S_OK);
  EXPECT_TRUE(device->streaming());
  device->StartEngine(nullptr, 0);
  EXPECT_EQ(board->openFiles.load(), 1) << "only the register file is left open";
}

TEST_F(PcieDevice, FlushDropsTheStreamsFramesOnlyWhileStreaming) {
  Open("PcieDevice 5");
  // The description has no "Flush" command: the command's answer is the result.
  EXPECT_EQ(device->DdrFlush(), E_NOTIMPL);
  EXPECT_EQ(board->flushes.load(), 0);
  ASSERT_EQ(device->Acquire(), S_OK);
  ASSERT_EQ(device->StartEngine(nullptr, 4), S_OK);
  EXPECT_EQ(device->DdrFlush(), E_NOTIMPL);
  EXPECT_EQ(board->flushes.load(), 1);
  device->StartEngine(nullptr, 0);
}

TEST_F(PcieDevice, AnswersWhereAGentlCameraAnswersOtherwise) {
  Open("PcieDevice 6");
  char text[64] = {};
  const std::pair<const char*, HRESULT> names[] = {
      {"cti", E_NOTIMPL}, {"ctipath", E_NOTIMPL}, {"serialnumber", E_NOTIMPL}, {"revision", S_OK}};
  for (const auto& [name, hr] : names) EXPECT_EQ(device->GetNamedInfo(name, text, sizeof text), hr) << name;
  EXPECT_EQ(device->AnnounceBuffers(nullptr, 4), E_NOTIMPL);
}

}  // namespace
}  // namespace vantrel::pcie
