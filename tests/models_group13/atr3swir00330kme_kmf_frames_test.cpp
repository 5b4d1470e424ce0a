// ATR3SWIR00330KME and ATR3SWIR00330KMF on the simulated board: several
// regions of the 640 x 512 sensor in one frame, and the trailer's time
// stamps by the clock the board counts.
#include "models_group4/swir_sony_frames.h"
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace atr3swir00330kme_kmf_frames_test {

constexpr uint16_t kKme = 0x13BF, kKmf = 0x144B;

TEST(Atr3swir00330kmeKmfFrames, OneFrameCarriesEveryRegion) {
  for (const uint16_t product : {kKme, kKmf}) {
    SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << product);
    ExpectEveryRegionInOneFrame(product);
  }
}

// The KME's board counts the sensor's clock below firmware 0x0307, its own
// 100 MHz from there on; the KMF's always the sensor's, overclocked or not.
TEST(Atr3swir00330kmeKmfFrames, TimeStampsFollowTheCountedClock) {
  for (const uint16_t version : {uint16_t{0x0306}, uint16_t{0x0308}}) {
    for (const int overclock : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "KME at 0x" << std::hex << version << ", overclock " << overclock);
      ExpectStampsAtVersion(kKme, version, overclock);
    }
  }
  for (const int overclock : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "KMF, overclock " << overclock);
    ExpectStampsAtVersion(kKmf, 0, overclock);
  }
}

}  // namespace atr3swir00330kme_kmf_frames_test
}  // namespace vantrel::test
