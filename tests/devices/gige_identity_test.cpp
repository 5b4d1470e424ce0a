// The GigE identity records and commands as bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "api/gige_identity.h"

namespace vantrel {
namespace {

uint32_t SlotAt(const uint8_t* record, int slot) {
  uint32_t v = 0;
  std::memcpy(&v, record + 1 + 16 * slot, 4);
  return v;
}

TEST(GigeIdentity, IpRecordHoldsModeAndHostOrderAddresses) {
  GigeIdentity camera;
  camera.mode = 2;
  camera.address[0] = "192.168.1.20";
  camera.address[2] = "192.168.1.1";
  uint8_t record[kIpRecordBytes];
  std::memset(record, 0xCC, sizeof record);
  IpRecord(camera, record);
  EXPECT_EQ(record[0], 2);
  EXPECT_EQ(SlotAt(record, 0), 0xC0A80114u);
  EXPECT_EQ(SlotAt(record, 1), 0u);  // an empty text leaves its slot 0
  EXPECT_EQ(SlotAt(record, 2), 0xC0A80101u);
  for (int slot = 0; slot < 3; ++slot)
    for (int i = 5; i < 17; ++i) EXPECT_EQ(record[slot * 16 + i], 0) << slot << "," << i;
}

TEST(GigeIdentity, CommandsCarryTheCurrentMac) {
  const uint8_t mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  const uint8_t fresh[6] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  const std::vector<uint8_t> macCommand = MacCommand(fresh, mac);
  const std::vector<uint8_t> macExpected = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  EXPECT_EQ(macCommand, macExpected);

  GigeIdentity camera;
  camera.mode = 1;
  camera.address[0] = "10.0.0.7";
  camera.address[2] = "10.0.0.1";
  uint8_t record[kIpRecordBytes];
  IpRecord(camera, record);
  const std::vector<uint8_t> ipExpected = {10, 0, 0, 7, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 10, 0, 0, 1, 1};
  EXPECT_EQ(IpCommand(record, mac), ipExpected);
}

TEST(GigeIdentity, TimeoutDoublesUnderTheSlowFlag) {
  EXPECT_EQ(IdentityTimeout(100, 0), 140u);
  EXPECT_EQ(IdentityTimeout(100, 0x80000), 280u);
  EXPECT_EQ(IdentityTimeout(0xFFFF, 0x80000), 2u * (0xFFFF + 40));
}

}  // namespace
}  // namespace vantrel
