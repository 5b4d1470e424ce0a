// The factory data read through CUsb's own requests from a simulated camera:
// the defect memory in 4 KiB pieces, the serial number behind the defect
// table, and the configuration block in the EEPROM.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "device/defect_table.h"
#include "device/stored_config.h"
#include "support/device_images.h"
#include "usb_e2e/usb_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

constexpr uint16_t kProduct = 0x132A;

// The device is declared before the camera, so it is built first and destroyed last; swapping the
// two members would leave the camera closing on a device that is already gone.
struct Camera {
  SimDevice device{kProduct};
  std::unique_ptr<UsbCamera<CSonyCmos>> cam;

  Camera() {
    device.Add();
    cam =
        std::make_unique<UsbCamera<CSonyCmos>>(ModelOf(kProduct), device.Id().c_str(), 4, device.config.frameEndpoint);
    EXPECT_EQ(0, cam->bOpenUSB(true, false));
    // Drops the requests made while opening, so that the counts in the tests cover only their own
    // traffic.
    vsim_clear_transcript(device.id);
  }
  // The defect memory as the first open reads it (the USB base's read).
  HRESULT ReadRecord(Bytes& record) { return cam->CUsb::ReadDefect(record); }
  std::vector<VsimRecord> DefectReads() const {
    std::vector<VsimRecord> out;
    for (const VsimRecord& r : device.Requests())
      if (r.request == 0x20) out.push_back(r);
    return out;
  }
};

// A defect table of the model's own table count, one defect in table 0.
DefectMemoryImage ImageFor(const CamModel& model, const std::string& serial) {
  // Writing to lists[0] below needs a model with at least one table.
  std::vector<DefectListImage> lists(DefectTableCount(model));
  lists[0].groups = {{2, 1, {{10, 20}}}};
  lists[0].v4 = {{0, 30, 40, 1}};
  DefectMemoryImage image;
  image.data = DefectData('4', lists);
  image.serial = serial;
  return image;
}

TEST(DeviceReads, TheDefectRecordIsReadWholeAndParses) {
  Camera c;
  // A table large enough to need several pieces.
  DefectMemoryImage image = ImageFor(*c.cam->model, "XY230517Z");
  // These bytes trail the defect lists inside the block, so the parser must also cope with data
  // behind the last list. The largest product, 2999 * 7919, stays within int before the cast keeps
  // its low eight bits.
  for (int i = 0; i < 3000; ++i) image.data.push_back(static_cast<uint8_t>(i * 7919 >> 3));
  const Bytes bytes = image.Build();
  ASSERT_TRUE(LoadDefectMemory(c.device.id, bytes));

  Bytes record;
  // Success is the number of bytes read, carried in the HRESULT, and not S_OK.
  ASSERT_EQ(static_cast<HRESULT>(bytes.size()), c.ReadRecord(record));
  EXPECT_EQ(bytes, record);
  const auto reads = c.DefectReads();
  // One request for the length word, then the size divided by 4096 and rounded up: 4096 bytes take
  // one piece, 4097 take two.
  ASSERT_EQ(1 + (bytes.size() + 4095) / 4096, reads.size());
  EXPECT_EQ(4, reads[0].length);
  // 0xC0 marks a vendor request to the device with data coming in.
  EXPECT_EQ(0xC0, reads[1].requestType);
  EXPECT_EQ(std::min<size_t>(bytes.size(), 4096), reads[1].length);

  DefectTables tables;
  char serial[kSerialField] = {};
  int32_t serialLength = 0;
  ASSERT_EQ(S_OK, ReadDefectMemory(record.data(), record.size(), *c.cam->model, tables, serial, serialLength));
  EXPECT_EQ(9, serialLength);
  // The group and the v4 item each yield one entry, in that order.
  ASSERT_EQ(2, tables[0].count());
  EXPECT_EQ(520, tables[0].entries[0].x);
  EXPECT_EQ(275, tables[0].entries[0].y);
  EXPECT_EQ(30, tables[0].entries[1].x);
}

// Addresses above 64 KiB travel in the index field.
TEST(DeviceReads, PiecesBeyond64KiBCarryTheHighAddressInTheIndex) {
  Camera c;
  Bytes big(0x10000 + 100, 0);
  // The length word leaves out the 32 bytes of the serial field, which the read adds again: 65604
  // + 32 gives the 65636 bytes of the image.
  SetLe32(big, 0, 0x10000 + 100 - 32);
  big[4] = '2';
  // This byte lies in the last piece. A read that lost the high address would fetch offset 0x10
  // instead, which holds zero.
  big[0x10010] = 0xAB;
  ASSERT_TRUE(LoadDefectMemory(c.device.id, big));
  Bytes record;
  ASSERT_EQ(static_cast<HRESULT>(big.size()), c.ReadRecord(record));
  EXPECT_EQ(0xAB, record[0x10010]);
  const auto reads = c.DefectReads();
  // The last piece starts at 0x10000: the high half, 1, goes in the index and the low half, 0, in
  // the value.
  EXPECT_EQ(1, reads.back().index);
  EXPECT_EQ(0, reads.back().value);
}

TEST(DeviceReads, TheRecordLengthIsCheckedBeforeItIsRead) {
  struct Case {
    uint32_t length;
    // Zero and lengths above 0x400000 give 0. 0x3FFFE0 + 32 just reaches 0x400000, and a length of
    // 0x400000 is held there rather than growing by 32. Added in 32 bits, 0xFFFFFFFF + 32 would
    // wrap to 31 and look like a short record.
    HRESULT expected;
  } const cases[] = {{0, 0}, {0x400001, 0}, {0xFFFFFFFF, 0}, {0x400000, 0x400000}, {0x3FFFE0, 0x400000}};
  for (const Case& k : cases) {
    Camera c;
    Bytes head;
    PutLe32(head, k.length);
    ASSERT_TRUE(LoadDefectMemory(c.device.id, head));
    Bytes record;
    EXPECT_EQ(k.expected, c.ReadRecord(record)) << k.length;
  }
}

TEST(DeviceReads, AFailedPieceReadsNothing) {
  Camera c;
  ASSERT_TRUE(LoadDefectMemory(c.device.id, ImageFor(*c.cam->model, "XY230517Z").Build()));
  vsim_fault(c.device.id, VSIM_FAULT_CONTROL, 31, 2);  // the request and its retry
  Bytes record;
  EXPECT_EQ(0, c.ReadRecord(record));
  char sn[32] = {};
  // The first read used up both faults, so they are set again for this call.
  vsim_fault(c.device.id, VSIM_FAULT_CONTROL, 31, 2);  // the request and its retry
  EXPECT_EQ(E_FAIL, c.cam->ReadSN(sn));
  uint8_t buffer[64];
  // With the faults spent, the same memory reads normally.
  EXPECT_EQ(64, c.cam->CUsb::ReadDefect(64, buffer));
  EXPECT_EQ(0, c.cam->CUsb::ReadDefect(0, buffer));
}

TEST(DeviceReads, ReadSNGivesTheNumberOrFails) {
  struct Case {
    std::string serial;
    HRESULT expected;
  } const cases[] = {
      {"AB2305171230451234567890ABCDEFG", S_OK},
      {"XY230517Z", S_OK},
      {"AB230517", E_FAIL},
      {"", E_FAIL},
  };
  for (const Case& k : cases) {
    Camera c;
    ASSERT_TRUE(LoadDefectMemory(c.device.id, ImageFor(*c.cam->model, k.serial).Build()));
    char sn[32];
    // The filler shows that ReadSN terminates the text itself; 31 characters and the terminator
    // fill the buffer exactly.
    std::memset(sn, '#', sizeof sn);
    EXPECT_EQ(k.expected, c.cam->ReadSN(sn)) << k.serial;
    if (k.expected == S_OK) {
      EXPECT_EQ(k.serial, std::string(sn));
    }
  }
  // A block of the whole memory leaves no room for the field.
  Camera c;
  Bytes full;
  PutLe32(full, 0x400000);
  full.push_back('2');
  ASSERT_TRUE(LoadDefectMemory(c.device.id, full));
  char sn[32] = {};
  EXPECT_EQ(E_FAIL, c.cam->ReadSN(sn));
}

TEST(DeviceReads, TheConfigurationBlockIsSavedAndLoadedThroughTheEeprom) {
  Camera c;
  EepromCfg cfg;
  // S_FALSE keeps an absent block apart from a damaged one, which gives an error code.
  EXPECT_EQ(S_FALSE, LoadEepromCfg(*c.cam, cfg));  // an erased EEPROM
  EXPECT_EQ(0, cfg.version);

  Bytes record(32);
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i * 3);
  ASSERT_GT(SaveEepromCfg(*c.cam, 2, record.data(), 32, 128), 0);
  Bytes written(128);
  // Looks at the simulator's memory directly, so the header bytes are checked without relying on
  // the loader.
  vsim_memory(c.device.id, 0, 0, written.data(), 128, 0);
  EXPECT_EQ('X', written[0]);
  EXPECT_EQ('W', written[1]);
  EXPECT_EQ(2, written[2]);

  ASSERT_EQ(S_OK, LoadEepromCfg(*c.cam, cfg));
  EXPECT_EQ(2, cfg.version);
  // The data comes back at its own 32 bytes, not at the 128 given to the save.
  EXPECT_EQ(record, cfg.data);
}

TEST(DeviceReads, ABadConfigurationBlockLoadsAsAbsent) {
  Camera c;
  Bytes bad = ConfigBlock(2, Bytes(32, 7));
  // XOR with a nonzero value is certain to change the byte.
  bad[bad.size() - 2] ^= 0x5A;
  ASSERT_TRUE(LoadEeprom(c.device.id, bad));
  EepromCfg cfg;
  // The Windows CRC error as an HRESULT.
  EXPECT_EQ(static_cast<HRESULT>(0x80070017u), LoadEepromCfg(*c.cam, cfg));
  EXPECT_EQ(0, cfg.version);
  EXPECT_TRUE(cfg.data.empty());

  // A failing transfer is passed on, and nothing else is read.
  ASSERT_TRUE(LoadEeprom(c.device.id, ConfigBlock(2, Bytes(32, 7))));
  vsim_clear_transcript(c.device.id);
  vsim_fault(c.device.id, VSIM_FAULT_CONTROL, 5, 2);  // the request and its retry
  EXPECT_EQ(E_ACCESSDENIED, LoadEepromCfg(*c.cam, cfg));
  // The failed request and its retry; a third would mean that loading went on after the failure.
  EXPECT_EQ(2u, c.device.Requests().size());
}

TEST(DeviceReads, NothingIsWrittenWhenTheBlockCannotBeBuilt) {
  Camera c;
  ASSERT_TRUE(LoadEeprom(c.device.id, ConfigBlock(2, Bytes(32, 7))));
  vsim_clear_transcript(c.device.id);
  Bytes tooLong(129, 1);
  EXPECT_LT(SaveEepromCfg(*c.cam, 2, tooLong.data(), 129, 192), 0);
  // Has to come before the load below, which makes requests of its own.
  EXPECT_TRUE(c.device.Requests().empty());
  EepromCfg cfg;
  ASSERT_EQ(S_OK, LoadEepromCfg(*c.cam, cfg));  // the old block is intact
  EXPECT_EQ(Bytes(32, 7), cfg.data);
}

}  // namespace
}  // namespace vantrel::test
