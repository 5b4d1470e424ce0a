// ITCMOS00500KMD streams on boards either side of FPGA version word 0x0200,
// where the sensor's clock changes from 74.25 to 18.5625 MHz: a region is
// streamed on each, and the trailer's tick counter runs at 100 MHz on both,
// so a frame's time stamp is its number times 10,000 us.
#include "support/frame_stamps.h"

namespace vantrel::test::cases {
namespace itcmos00500kmd_frames_test {

constexpr uint16_t kUsb3 = 0x1382;

TEST(Itcmos00500kmdFrames, StreamsOnBothBoardsWithTheirTrailerClock) {
  for (const uint16_t version : {uint16_t{0x01FF}, uint16_t{0x0200}}) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << version);
    ExpectStampsAtVersion(kUsb3, version);
  }
}

}  // namespace itcmos00500kmd_frames_test
}  // namespace vantrel::test::cases
