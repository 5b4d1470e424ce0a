// ATR3CMOS16780KMA's frames with and without the location receiver: on the
// rows of hardware variant 2 a receiver that answered at the start makes
// every frame end in the long trailer with its UTC times and position; a
// row without one, or a receiver that does not answer, leaves the basic
// trailer with frame number and time stamp alone.
#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos16780kma_gps_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kPlain = 0x14FD, kLocation = 0x159A;
// ATR3CMOS16780KMB's location row: the same body chooses its trailer.
constexpr uint16_t kLocationKmb = 0x15A0;
// The simulated receiver's fix: 2026-12-17 12:00:00 UTC plus one second per
// frame number, 13.4 degrees east, 52.5 degrees north.
constexpr uint64_t kNoonNs = 1797508800ull * 1000000000u;

TEST(Atr3cmos16780kmaLocation, TheReceiverAtStartChoosesTheTrailer) {
  const struct {
    uint16_t product, receiver;
  } cases[] = {{kLocation, 1}, {kLocation, 0}, {kLocation, 0x9999}, {kPlain, 0}, {kLocationKmb, 1}};
  for (const auto& [product, receiver] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << product << ", receiver word " << receiver);
    static uint16_t word;
    word = receiver;
    CmosCamera cam(product, [](VsimConfig& c) {
      c.unpaced = 1;
      c.gpsWord = word;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    ASSERT_TRUE(images.WaitForOne());
    NxFrameInfoV4 info{};
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, nullptr, 0, 8, 0, &info));
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));

    EXPECT_EQ(2048u, info.width);
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    // The tick counter runs at 100 MHz; the simulator counts 10^6 per frame.
    EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
    if (receiver == 0 || receiver == 0x9999) {
      EXPECT_FALSE(info.flag & NX_FRAMEINFO_FLAG_GPS);
      continue;
    }
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_GPS);
    EXPECT_EQ(kNoonNs + uint64_t{info.seq} * 1000000000u, info.utcstart);
    EXPECT_EQ(13400000, info.longitude);
    EXPECT_EQ(52500000, info.latitude);
  }
}

}  // namespace atr3cmos16780kma_gps_test
}  // namespace vantrel::test
