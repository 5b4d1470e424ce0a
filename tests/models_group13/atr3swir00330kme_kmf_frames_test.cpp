// ATR3SWIR00330KME and ATR3SWIR00330KMF on the simulated board: several
// regions of the 640 x 512 sensor in one frame, and the trailer's time
// stamps, which the KME's board (firmware 0x0308) counts at its own 100 MHz
// and the KMF's at the sensor's clock, overclocked or not: the simulated
// board counts 10 ms of its clock a frame, so a frame's stamp is its number
// times 10,000 us only when the camera divides by the clock the board counts.
#include "models_group4/swir_sony_frames.h"
#include "models_group9/frame_stamps.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kKme = 0x13BF, kKmf = 0x144B;

TEST(Atr3swir00330kmeKmfFrames, OneFrameCarriesEveryRegion) {
  for (const uint16_t product : {kKme, kKmf}) {
    SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << product);
    ExpectEveryRegionInOneFrame(product);
  }
}

TEST(Atr3swir00330kmeKmfFrames, TimeStampsFollowTheCountedClock) {
  for (const uint16_t product : {kKme, kKmf}) {
    for (const int overclock : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << product << ", overclock " << overclock);
      CmosCamera cam(product);
      ASSERT_NE(nullptr, cam.handle);
      ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_OVERCLOCK, overclock));
      NxFrameInfoV4 info{};
      PullLaterFrame(cam, &info);
      ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
      ASSERT_GT(info.seq, 0u);
      EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
    }
  }
}

}  // namespace
}  // namespace vantrel::test
