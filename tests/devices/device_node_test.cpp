// A USB camera's device node through the exports, on simulated cameras whose
// nodes the simulator plays: a replug takes the camera off the bus and brings
// it back, then opens it once to reset it; enable and disable switch it; the
// device stack lists its parents. A replug takes about three seconds.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nerilux.h"
#include "support/sim_library.h"
#include "vantrel_sim.h"

namespace {

using vantrel::test::SimLibrary;

class DeviceNode : public ::testing::Test {
 protected:
  void Start(const char* devices) {
    ASSERT_TRUE(lib_.Load(devices)) << dlerror();
    ASSERT_TRUE(lib_.HasSim());
    enum_ = lib_.Bind<uint32_t(NxCamDevice*)>("DllEnumV2");
    transcript_ = lib_.Sim<uint32_t(int, VsimRecord*, uint32_t)>("vsim_transcript");
  }
  std::vector<std::u16string> Ids() {
    NxCamDevice list[128];
    const uint32_t n = enum_(list);
    std::vector<std::u16string> ids;
    for (uint32_t i = 0; i < n; ++i) ids.emplace_back(list[i].id);
    return ids;
  }
  std::vector<VsimRecord> Transcript(int id) {
    std::vector<VsimRecord> records(transcript_(id, nullptr, 0));
    transcript_(id, records.data(), static_cast<uint32_t>(records.size()));
    return records;
  }
  // The node records of a device, in order: 0 left the bus, 1 came back.
  std::vector<int> NodeEvents(int id) {
    std::vector<int> events;
    for (const VsimRecord& r : Transcript(id))
      if (r.kind == VSIM_RECORD_NODE) events.push_back(r.value);
    return events;
  }

  SimLibrary lib_;
  uint32_t (*enum_)(NxCamDevice*) = nullptr;
  uint32_t (*transcript_)(int, VsimRecord*, uint32_t) = nullptr;
};

TEST_F(DeviceNode, ReplugRemovesAddsAndResetsTheCamera) {
  Start("usb:0547:132a");
  const std::vector<std::u16string> before = Ids();
  ASSERT_EQ(before.size(), 1u);
  const std::u16string id = u"$" + before[0] + u";eeprom";  // preset and parameters are ignored
  EXPECT_EQ(lib_.Bind<HRESULT(const nx_wchar*)>("Nerilux_Replug")(id.c_str()), 1);

  EXPECT_EQ(NodeEvents(1), (std::vector<int>{0, 1}));
  // The reopen after the node came back talks to the device.
  const std::vector<VsimRecord> records = Transcript(1);
  size_t added = 0;
  while (added < records.size() && !(records[added].kind == VSIM_RECORD_NODE && records[added].value == 1)) ++added;
  size_t controlsAfter = 0;
  for (size_t i = added; i < records.size(); ++i) controlsAfter += records[i].kind == VSIM_RECORD_CONTROL;
  EXPECT_GT(controlsAfter, 0u);
  EXPECT_EQ(Ids(), before);  // re-enumerated under the same identifier
}

TEST_F(DeviceNode, ReplugWithoutTheRightIsAccessDenied) {
  Start("usb:0547:132a");
  const std::vector<std::u16string> ids = Ids();
  ASSERT_EQ(ids.size(), 1u);
  ASSERT_EQ(lib_.Sim<int(int, int, uint32_t, uint32_t)>("vsim_fault")(1, VSIM_FAULT_NODE_DENIED, 1, 0), 1);
  EXPECT_EQ(lib_.Bind<HRESULT(const nx_wchar*)>("Nerilux_Replug")(ids[0].c_str()), NX_E_ACCESSDENIED);
  EXPECT_EQ(lib_.Bind<HRESULT(const nx_wchar*, int32_t)>("Nerilux_Enable")(ids[0].c_str(), 0), NX_E_ACCESSDENIED);
  EXPECT_TRUE(NodeEvents(1).empty());
  EXPECT_EQ(Ids(), ids);  // still there
}

TEST_F(DeviceNode, EnableAndDisableSwitchEveryNodeOfTheDriverForm) {
  Start("kd:0547:132a,kd:0547:132a,usb:0547:110f");
  ASSERT_EQ(Ids().size(), 3u);
  auto* enable = lib_.Bind<HRESULT(const nx_wchar*, int32_t)>("Nerilux_Enable");
  EXPECT_EQ(enable(u"0-132a", 0), 2);  // both cameras of that product
  EXPECT_EQ(Ids().size(), 1u);
  EXPECT_EQ(enable(u"0-132a", 1), 2);
  EXPECT_EQ(Ids().size(), 3u);
  EXPECT_EQ(NodeEvents(1), (std::vector<int>{0, 1}));
  EXPECT_EQ(NodeEvents(2), (std::vector<int>{0, 1}));
  EXPECT_TRUE(NodeEvents(3).empty());
}

// Of two cameras of one product, a device path switches the one it names.
TEST_F(DeviceNode, DevicePathSwitchesItsOwnCamera) {
  Start("usb:0547:132a,usb:0547:132a");
  const std::vector<std::u16string> ids = Ids();
  ASSERT_EQ(ids.size(), 2u);
  auto* enable = lib_.Bind<HRESULT(const nx_wchar*, int32_t)>("Nerilux_Enable");
  EXPECT_EQ(enable(ids[1].c_str(), 0), 1);
  EXPECT_EQ(Ids(), std::vector<std::u16string>{ids[0]});
  EXPECT_EQ(enable(ids[1].c_str(), 1), 1);
  EXPECT_TRUE(NodeEvents(1).empty());
  EXPECT_EQ(NodeEvents(2), (std::vector<int>{0, 1}));
}

TEST_F(DeviceNode, DumpStackListsTheParentsUpToTheFirmware) {
  Start("usb:0547:132a");
  const std::vector<std::u16string> ids = Ids();
  ASSERT_EQ(ids.size(), 1u);
  std::vector<std::vector<nx_wchar>> buffers(4, std::vector<nx_wchar>(NX_STACK_TEXT_CHARS, u'#'));
  nx_wchar* texts[5] = {buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data(), nullptr};
  lib_.Bind<void(const nx_wchar*, nx_wchar**)>("DllDumpStack")(ids[0].c_str(), texts);
  // A hub without driver information, a controller with a parenthesised
  // manufacturer and a date, and the firmware's root that ends the walk.
  EXPECT_EQ(std::u16string(texts[0]), u"USB Root Hub (USB 3.0)[;USB\\ROOT_HUB30]");
  EXPECT_EQ(std::u16string(texts[1]),
            u"USB 3.1 eXtensible Host Controller[Vespran;10.0.1.5;20230412;Generic USB xHCI;PCI\\VEN_8086&DEV_A36D]");
  EXPECT_EQ(std::u16string(texts[2]),
            u"PCI Express Root Complex[Vespran;10.0.1.5;Standard system devices;ACPI\\PNP0A08]");
  EXPECT_EQ(texts[3][0], u'#');  // nothing beyond the root
}

}  // namespace
