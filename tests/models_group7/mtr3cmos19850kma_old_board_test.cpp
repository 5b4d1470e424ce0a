// MTR3CMOS19850KMA on a board whose FPGA version word is below 0x0500
// (0x0400): the crop counts 10 columns
// a unit (6 in the 2 x 2 binned mode), the readout tables take their old
// values, and each frame ends in the 4-byte tail.
#include <gtest/gtest.h>

#include "support/group2_camera.h"
#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos19850kma_old_board_test {

using sony::Row;

constexpr uint16_t kUsb3 = 0x11DE;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row Br(uint16_t page, uint8_t r, uint8_t d) { return B(0x1000 + page, r << 8 | d); }

TEST(Mtr3cmos19850kmaOldBoard, TenColumnUnitsAndOldReadouts) {
  {
    CmosCamera cam(kUsb3, [](VsimConfig& c) {
      c.versionWord = 0x0400;
      c.modeRegister = 0x2000;
      c.modeCropUnits[0] = c.modeCropUnits[1] = 10;
      c.modeCropUnits[2] = 6;
      c.modeCropUnits[3] = 4;
    });
    ASSERT_NE(nullptr, cam.handle);
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    EXPECT_EQ(5440u * 3648u + 4u, vsim_frame_bytes(cam.id));
    // The full frame's mode: register 6 at 0x20; the crop 5440 / 10 = 544
    // at (0 + 110) / 10 = 11.
    ExpectFromFirst(SonyWrites(cam),
                    {Br(0, 0x03, 0x00), Br(0, 0x04, 0x00), Br(0, 0x05, 0x01), Br(0, 0x06, 0x20), Br(0, 0x07, 0x50),
                     B(0x2000, 0), Br(0, 0x6F, 0), Br(0, 0x70, 0), Br(0, 0x71, 0), Br(0, 0x72, 0), B(0xA200, 544),
                     B(0xA400, 3648), B(0xA600, 11), B(0xA800, 40)},
                    false);

    // The 4080 x 2160 readout: register 6 at 0, the board's mode 1.
    cam.Clear();
    cam.Api()->SwitchStillResolution(1, 1, 0);
    ExpectFromFirst(SonyWrites(cam),
                    {Br(0, 0x03, 0x00), Br(0, 0x04, 0x54), Br(0, 0x05, 0x41), Br(0, 0x06, 0x00), Br(0, 0x07, 0x00),
                     B(0x2000, 1), B(0xA200, 408), B(0xA400, 2160), B(0xA600, 11), B(0xA800, 16)},
                    false);
    // Binned by 2: the board's mode 2, the crop in units of 6.
    cam.Clear();
    cam.Api()->SwitchStillResolution(2, 1, 0);
    ExpectFromFirst(SonyWrites(cam),
                    {Br(0, 0x03, 0x22), Br(0, 0x04, 0x19), Br(0, 0x05, 0x11), Br(0, 0x06, 0x50), Br(0, 0x07, 0x00),
                     B(0x2000, 2), B(0xA200, 456), B(0xA400, 1824), B(0xA600, 11), B(0xA800, 14)},
                    false);
    EXPECT_EQ(2736u * 1824u + 4u, vsim_frame_bytes(cam.id));
    cam.Api()->StopCamera();
  }
}

}  // namespace mtr3cmos19850kma_old_board_test
}  // namespace vantrel::test
