// Camera records of simulated boards: the description read out of device
// memory, the model made from it, and the manager's probe, listing and
// look-ups.
#include "pcie/pci_mngr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>

#include "host/wtext.h"
#include "pcie/board_fixture.h"

namespace vantrel::pcie {
namespace {

using namespace test;

class PcieCameras : public ::testing::Test, public BoardTest {
 protected:
  // Each call runs discovery again. A missing board makes at() throw, which fails the test instead
  // of handing on a null device.
  std::shared_ptr<PciBase> Device() { return EnumPcie().at(kId); }
  std::shared_ptr<sim::PcieBoard>& board_ = board;
};

TEST_F(PcieCameras, DescriptionReadsBackAsTheBoardHoldsIt) {
  Camera("PcieCam 9", "");
  const std::string zipped = Zipped("camera.xml", Description());
  ASSERT_GT(zipped.size(), kPieceBytes) << "read in more than one piece";
  EXPECT_EQ(PciCam::readxml(*Device()), Description());
}

TEST_F(PcieCameras, DescriptionsThatCannotBeReadLeaveNoText) {
  // Overwrites the description's size in the manifest as eight bytes, most significant first: a
  // size of 300 (0x12C) puts 0x01 in bytes[6] and 0x2C in bytes[7].
  const auto sizeField = [this](uint64_t size) {
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(size >> (56 - 8 * i));
    board_->Poke(kManifest + 8 + 16, bytes, sizeof bytes);
  };
  struct Case {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"empty file", [&] { sizeField(0); }},
      {"larger than a description may be", [&] { sizeField(kMaxDescriptionFile + 1); }},
      {"not a zip archive", [this] { board_->PutDescription(kManifest, kFile, "0123456789abcdef"); }},
      {"corrupt reply", [this] { board_->SetFault(sim::PcieFault::kMessageChecksum); }},
      {"short reply", [this] { board_->SetFault(sim::PcieFault::kShortReply); }},
      {"oversized reply", [this] { board_->SetFault(sim::PcieFault::kOversizedLength); }},
  };
  auto device = Device();
  for (const Case& c : cases) {
    // Each case starts from a board that reads well, proved by the assert, so the empty text
    // afterwards is owed to that case's spoiling alone. The fault has to be cleared before this
    // read, or the previous case would fail it.
    board_->SetFault(sim::PcieFault::kNone);
    board_->PutDescription(kManifest, kFile, Zipped("c.xml", "<x/>"));
    ASSERT_EQ(PciCam::readxml(*device), "<x/>");
    c.spoil();
    EXPECT_EQ(PciCam::readxml(*device), "") << c.what;
  }
}

TEST_F(PcieCameras, ManagerListsFindsAndDropsTheCamera) {
  Camera("PcieCam 17", "left");
  // Atomic because the manager has a thread of its own besides the passes the test runs by hand.
  std::atomic<int> notified{0};
  PciMngr manager([&] { ++notified; });
  EXPECT_TRUE(manager.threadRunning());
  std::vector<NxCamDevice> list;
  manager.Enum(list);
  EXPECT_TRUE(list.empty()) << "nothing before the first probe";

  manager.ProbePass();
  EXPECT_EQ(notified, 1);
  manager.Enum(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(host::ToUtf8(list[0].id), "|" + kId);
  EXPECT_EQ(host::ToUtf8(list[0].displayname), "PcieCam 17");
  ASSERT_TRUE(list[0].model);

  // The prefix picks the field to compare: "|" the identifier, "sn:" the serial number, "name:"
  // the user name. The whole value must match, so "SN-PcieCam" does not find "SN-PcieCam 17", and
  // text without a prefix finds nothing.
  struct Look {
    std::string text;
    bool found;
  } looks[] = {{"|" + kId, true},
               {"|" + kId + "x", false},
               {"sn:SN-PcieCam 17", true},
               {"sn:SN-PcieCam", false},
               {"name:left", true},
               {"name:", false},
               {kId, false},
               {"", false}};
  for (const Look& l : looks) EXPECT_EQ(manager.Find(l.text) != nullptr, l.found) << l.text;

  manager.ProbePass();
  EXPECT_EQ(notified, 1) << "nothing changed";
  auto held = manager.Find("|" + kId);
  board_->SetPresent(false);
  held->device()->semaphore().TryAcquire();  // an open camera holds the board: not probed
  manager.ProbePass();
  EXPECT_TRUE(manager.Find("|" + kId));
  // With the semaphore free again, the next pass probes the absent board, drops its record and
  // notifies for the second time.
  held->device()->semaphore().Release();
  manager.ProbePass();
  EXPECT_EQ(notified, 2);
  EXPECT_FALSE(manager.Find("|" + kId));
  // Without this, an Enum that appends would leave the entry of the earlier listing in place and
  // the check for an empty list would fail.
  list.clear();
  manager.Enum(list);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(held->model()) << "an open camera keeps its record";
}

TEST_F(PcieCameras, ACameraWithoutADescriptionIsNotListedUntilItComesBack) {
  std::atomic<int> notified{0};
  PciMngr manager([&] { ++notified; });
  manager.ProbePass();  // the board answers, but holds no description
  EXPECT_EQ(notified, 1);
  std::vector<NxCamDevice> list;
  manager.Enum(list);
  EXPECT_TRUE(list.empty());
  // The record exists and is found by identifier although it is not listed: Find does not need a
  // description, the listing does.
  ASSERT_TRUE(manager.Find("|" + kId));
  EXPECT_FALSE(manager.Find("name:"));

  Camera("PcieCam 23", "");
  manager.ProbePass();
  manager.Enum(list);
  EXPECT_TRUE(list.empty()) << "not rebuilt while the board keeps answering";
  // One pass has to see the board gone so that its old record is dropped; the pass after its
  // return then builds a new record, which reads the description stored meanwhile.
  board_->SetPresent(false);
  manager.ProbePass();
  board_->SetPresent(true);
  manager.ProbePass();
  manager.Enum(list);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_FALSE(manager.Find("name:")) << "an empty user name never matches";
}

TEST_F(PcieCameras, AnIdentifierWithoutRoomForItsTerminatorIsNotListed) {
  // With the leading "|" this identifier takes 64 characters, indexes 0 to 63, which leaves no
  // place for the terminator. The record puts the terminator at index 63 over the last character,
  // so the stored text is cut short and the camera is kept out of the listing, though Find still
  // returns it.
  const std::string id63(63, 'a');
  sim::ClearPcieBoards();
  // The fixture's board is replaced as well, so that Camera below fills the new board and not the
  // one just cleared.
  board = std::make_shared<sim::PcieBoard>(id63);
  sim::AddPcieBoard(board);
  Camera("PcieCam 47", "");
  // A manager without a callback is allowed: the pass below finds a new camera and has nobody to
  // notify.
  PciMngr manager(nullptr);
  manager.ProbePass();
  const auto cam = manager.Find("|" + id63);
  ASSERT_TRUE(cam);
  EXPECT_TRUE(cam->model());
  EXPECT_FALSE(cam->listable());
  EXPECT_EQ(cam->record().id[63], 0);
  std::vector<NxCamDevice> list;
  manager.Enum(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(PcieCameras, NoBoardNoThreadAndNothingListed) {
  sim::ClearPcieBoards();
  std::atomic<int> notified{0};
  PciMngr manager([&] { ++notified; });
  EXPECT_FALSE(manager.threadRunning());
  manager.ProbePass();
  std::vector<NxCamDevice> list;
  manager.Enum(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(notified, 0);
  // The manager above is still alive here, yet the look-up finds none: constructing a manager does
  // not by itself make it the one pcicam_find asks.
  EXPECT_FALSE(pcicam_find("|" + kId)) << "no manager";
}

}  // namespace
}  // namespace vantrel::pcie
