// MTR3CMOS06290KPA on a board of FPGA version word 0x04FF, read from its
// documentation: a row's packets are 512 bytes (P its whole packets, R the
// 8-byte units past them) where the boards from 0x0500 take 1024.
#include <gtest/gtest.h>

#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos06290kpa_board_test {

using sony::Row;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }

TEST(Mtr3cmos06290kpaOldBoard, HalfKilobytePackets) {
  const struct {
    uint32_t res;
    uint32_t format;
    uint16_t layout, packets, line;
  } cases[] = {
      // 3072 samples a row: six packets of 512, none past them; 2048 rows.
      {0, NX_PIXELFORMAT_RAW8, 6, 12288, 344},
      // Binned with wide samples: 3072 bytes a row again, 1024 rows.
      {1, NX_PIXELFORMAT_RAW10, 6, 6144, 688},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.res);
    CmosCamera cam(0x1217, [](VsimConfig& v) { v.versionWord = 0x04FF; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, c.res));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, static_cast<int32_t>(c.format)));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSpeed(2));
    size_t at = 0;
    ExpectRows(SonyWrites(cam), {B(0x5C00, c.layout), B(0x5E00, c.packets), B(0x8000, c.line)}, &at);
    cam.Api()->StopCamera();
  }
}

}  // namespace mtr3cmos06290kpa_board_test
}  // namespace vantrel::test
