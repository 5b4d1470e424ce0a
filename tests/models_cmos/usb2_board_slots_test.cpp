// What the USB 2.0 CMOS boards of the 1600 x 1200 and 2592 x 1944 sensors'
// cameras answer beside their sensor rows: the EEPROM requests of a
// firmware with its own (UCMOS05100KPD reads with 0x20 and writes with
// 0x21, its siblings use the transport's 0xEF and 0xEE), and the crop slots,
// which only the sensor with an offset window keeps (clamped to 800 x 600)
// while the others answer E_NOTIMPL.
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace usb2_board_slots_test {

// The requests of the transcript's vendor transfers.
std::vector<uint8_t> VendorRequests(const CmosCamera& cam) {
  std::vector<uint8_t> requests;
  for (const VsimRecord& r : cam.Records())
    if ((r.requestType & 0x60) == 0x40) requests.push_back(r.request);
  return requests;
}

TEST(Usb2BoardSlots, EepromRequestsAreTheFirmwares) {
  const struct {
    const char* name;
    uint16_t product;
    uint8_t read, write;
  } cases[] = {{"UCMOS05100KPD", 0x1187, 0x20, 0x21}, {"UCMOS05100KPH", 0x6518, 0xEF, 0xEE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    cam.Clear();
    cam.Dev().ReadEEPROM(0x100, bytes, sizeof bytes);
    EXPECT_EQ(std::vector<uint8_t>{c.read}, VendorRequests(cam));
    cam.Clear();
    cam.Dev().WriteEEPROM(0x100, bytes, sizeof bytes);
    EXPECT_EQ(std::vector<uint8_t>{c.write}, VendorRequests(cam));
  }
}

TEST(Usb2BoardSlots, OnlyTheOffsetWindowKeepsACrop) {
  {
    SCOPED_TRACE("UCMOS01900KPB");
    CmosCamera cam(0x6201);
    ASSERT_NE(nullptr, cam.handle);
    int32_t on = -1, x = -1, y = -1;
    ASSERT_EQ(S_OK, cam.Dev().GetCrop(&on, &x, &y));
    EXPECT_EQ(0, on);
    EXPECT_EQ(S_OK, cam.Dev().SetCrop(1, 900, -5));
    ASSERT_EQ(S_OK, cam.Dev().GetCrop(&on, &x, &y));
    EXPECT_EQ(1, on);
    EXPECT_EQ(800, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ(S_OK, cam.Dev().GetCrop(nullptr, nullptr, nullptr));
  }
  for (const uint16_t product : {uint16_t{0xF200}, uint16_t{0x1187}}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    int32_t on = 0, x = 0, y = 0;
    EXPECT_EQ(E_NOTIMPL, cam.Dev().SetCrop(1, 10, 10));
    EXPECT_EQ(E_NOTIMPL, cam.Dev().GetCrop(&on, &x, &y));
  }
}

}  // namespace usb2_board_slots_test
}  // namespace vantrel::test
