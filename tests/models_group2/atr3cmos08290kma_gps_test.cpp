// ATR3CMOS08290KMA (and the KPA, its colour twin) streaming on a simulated
// board with and without its GPS unit: with it every frame ends in the long
// trailer, and the frames carry the unit's UTC times and position with the
// GPS flag; without it they carry frame number and time stamp only.
#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos08290kma_gps_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKma = 0x157C, kKpa = 0x15DB;
// The simulated unit's fix: 2026-12-17 12:00:00 UTC plus one second per
// frame number, ending 500 ms later; 13.4 degrees east, 52.5 degrees north,
// 34.5 m, 8 satellites.
constexpr uint64_t kNoonNs = 1797508800ull * 1000000000u;

TEST(Atr3cmos08290kmaGps, FramesCarryTheUnitsTimesAndPosition) {
  const struct { uint16_t product, unit; } cases[] = {{kKma, 1}, {kKma, 0}, {kKpa, 1}};
  for (const auto& [product, unit] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << product << (unit ? ", GPS unit fitted" : ", no GPS unit"));
    static uint16_t word;
    word = unit;
    CmosCamera cam(product, [](VsimConfig& c) {
      c.unpaced = 1;
      c.gpsWord = word;
    });
    ASSERT_NE(nullptr, cam.handle);
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    ASSERT_TRUE(images.WaitForOne());
    NxFrameInfoV4 info{};
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, nullptr, 0, 24, 0, &info));
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));

    EXPECT_EQ(3840u, info.width);
    EXPECT_EQ(2160u, info.height);
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    // The tick counter runs at 100 MHz; the simulator counts 10^6 per frame.
    EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
    if (!unit) {
      EXPECT_FALSE(info.flag & NX_FRAMEINFO_FLAG_GPS);
      EXPECT_EQ(0u, info.utcstart);
      continue;
    }
    EXPECT_TRUE(info.flag & NX_FRAMEINFO_FLAG_GPS);
    EXPECT_EQ(kNoonNs + uint64_t{info.seq} * 1000000000u, info.utcstart);
    EXPECT_EQ(info.utcstart + 500000000u, info.utcend);
    EXPECT_EQ(13400000, info.longitude);
    EXPECT_EQ(52500000, info.latitude);
    EXPECT_EQ(34500, info.altitude);
    EXPECT_EQ(8, info.satellite);
  }
}

}  // namespace atr3cmos08290kma_gps_test
}  // namespace vantrel::test
