// MTR3CMOS12290KMA on a board whose FPGA version word lies outside 0x0500 to
// 0x0FFF (0x0400 and 0x1000): the readout switch 0x2000 is never written,
// the crop counts 8 columns a unit with the column skip 1, and each frame
// ends in the 4-byte tail.
#include <gtest/gtest.h>

#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos12290kma_old_board_test {

using sony::Row;
using sony::Rows;

constexpr uint16_t kUsb3 = 0x1201;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row Br(uint16_t page, uint8_t r, uint8_t d) { return B(0x1000 + page, r << 8 | d); }

TEST(Mtr3cmos12290kmaOldBoard, CropInEightsWithoutTheReadoutSwitch) {
  for (const uint16_t version : {uint16_t{0x0400}, uint16_t{0x1000}}) {
    SCOPED_TRACE(version);
    static uint16_t word;
    word = version;
    CmosCamera cam(kUsb3, [](VsimConfig& c) {
      c.versionWord = word;
      c.cropWidthUnit = 8;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    EXPECT_EQ(4096u * 3000u + 4u, vsim_frame_bytes(cam.id));

    // 1280 x 1000 at 8, 16: the sensor's rows from 3000 - 1016 = 1984, its
    // window 1296 x 1008; the crop 1280 / 8 = 160 with the column skip 1.
    cam.Clear();
    const RECT region{8, 16, 1288, 1016};
    cam.Dev().WriteRoi(&region);
    size_t at = 0;
    ExpectRows(SonyWrites(cam),
               {Br(5, 0x10, 0x08), Br(5, 0x11, 0x00), Br(5, 0x12, 0xC0), Br(5, 0x13, 0x07), Br(5, 0x14, 0x10),
                Br(5, 0x15, 0x05), Br(5, 0x16, 0xF0), Br(5, 0x17, 0x03), B(0xA200, 160), B(0xA400, 1000), B(0xA600, 1),
                B(0xA800, 12)},
               &at);

    // The still switch to the binned mode: its mode rows alone, then the
    // crop (x + 8) / 8.
    cam.Clear();
    cam.Api()->SwitchStillResolution(1, 1, 0);
    at = 0;
    ExpectRows(SonyWrites(cam),
               {B(0x0A00, 0), B(0x0A00, 0), Br(2, 0x00, 0x01), Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00),
                B(0xA200, 2048 / 8), B(0xA400, 1500), B(0xA600, 1), B(0xA800, 12)},
               &at);
    cam.Api()->StopCamera();
  }
}

}  // namespace mtr3cmos12290kma_old_board_test
}  // namespace vantrel::test
