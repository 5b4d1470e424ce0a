// The short-wave-infrared board's steps that a transcript does not show:
// the frame flag of ATR3SWIR01310KMA's trailer, packed 12-bit frames from
// the board to the host, the I/O unit's clock of each camera, and the bias
// that ATR3SWIR00330KMC takes from its EEPROM at open.
#include <vector>

#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3swir_board_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t k1280 = 0x15A6, k320 = 0x15AA, k640Bias = 0x15CC;
constexpr uint32_t kFlaggedFrame = 0x200;

// A frame is flagged when its trailer's first byte is not 0, on the board
// that marks frames so only.
TEST(SwirBoard, TrailerFirstByteFlagsTheFrame) {
  const struct {
    uint16_t product;
    uint8_t firstByte;
    bool flagged;
  } cases[] = {{k1280, 0, false}, {k1280, 1, true}, {k1280, 0x80, true}, {k320, 1, false}};
  for (const auto& [product, firstByte, flagged] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << product << ", first byte " << int{firstByte});
    static uint8_t byte;
    byte = firstByte;
    CmosCamera cam(product, [](VsimConfig& c) {
      c.unpaced = 1;
      c.trailerFirstByte = byte;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, 64, 32));
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    ASSERT_TRUE(images.WaitForOne());
    NxFrameInfoV4 info{};
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, nullptr, 0, 8, 0, &info));
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
    EXPECT_EQ(64u, info.width);
    EXPECT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    EXPECT_EQ(flagged, (info.flag & kFlaggedFrame) != 0);
  }
}

// Packed 12-bit frames leave the board three bytes for two samples and
// reach the host as their samples: the simulated grey ramp across the
// window, sample x of every row x x 4095 / (width - 1), the same as the
// 14-bit readout's ramp at its own full scale.
TEST(SwirBoard, PackedFramesArriveAsTheirSamples) {
  CmosCamera cam(k320, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12PACK), 0);
  ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, 64, 32));
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  ASSERT_TRUE(images.WaitForOne());
  std::vector<uint16_t> image(64 * 32);
  NxFrameInfoV4 info{};
  ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, image.data(), 0, 16, 0, &info));
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  ASSERT_EQ(64u, info.width);
  ASSERT_EQ(32u, info.height);
  for (uint32_t row : {0u, 1u, 31u}) {
    for (uint32_t x = 0; x < 64; ++x) EXPECT_EQ(x * 4095 / 63, image[row * 64 + x]) << "row " << row << ", x " << x;
  }
}

// Each camera's I/O unit counts its timing in ticks of its own clock: a
// strobe width of 1000 us is 1000 x the clock in MHz (0xEC1E high word,
// 0xEC1F low).
TEST(SwirBoard, IoTimesCountTheModelsClock) {
  const struct {
    uint16_t product;
    uint32_t clockMHz;
  } cases[] = {{0x15C8, 25}, {k320, 48}, {k1280, 42}, {0x155A, 42}, {k640Bias, 40}, {0x15E7, 10}};
  for (const auto& [product, clockMHz] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    int32_t out = 0;
    ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, 38, 1000, &out));
    uint16_t high = 0, low = 0;
    ASSERT_GE(cam.Dev().bReadReg(0xEC1E, &high), 0);
    ASSERT_GE(cam.Dev().bReadReg(0xEC1F, &low), 0);
    EXPECT_EQ(1000 * clockMHz, uint32_t{high} << 16 | low);
  }
}

// The calibrated bias becomes the bias setting when it lies within the
// catalogue's range (2800 to 3200); else, or without the record's marker,
// the setting keeps its default, 3000.
TEST(SwirBoard, CalibratedBiasWithinTheRangeIsTheSetting) {
  const struct {
    uint16_t bias;
    int32_t setting;
  } cases[] = {{2900, 2900}, {2800, 2800}, {3200, 3200}, {3300, 3000}, {2799, 3000}, {0, 3000}};
  for (const auto& [bias, setting] : cases) {
    SCOPED_TRACE(testing::Message() << "calibrated " << bias);
    static uint16_t value;
    value = bias;
    CmosCamera cam(k640Bias, [](VsimConfig& c) {
      c.eepromCalibration[0] = value;
      c.eepromCalibration[1] = value ? 1 : 0;
      c.eepromCalibration[2] = 0;
    });
    ASSERT_NE(nullptr, cam.handle);
    int32_t got = 0;
    ASSERT_EQ(S_OK, Nerilux_get_Option(cam.handle, NX_OPTION_VOLTAGE_BIAS, &got));
    EXPECT_EQ(setting, got);
  }
}

}  // namespace atr3swir_board_test
}  // namespace vantrel::test
