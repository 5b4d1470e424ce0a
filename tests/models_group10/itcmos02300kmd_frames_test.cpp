// ITCMOS02300KMD's frame time stamps: the trailer's tick counter runs at
// 100 MHz on boards from FPGA version word 0x0500 on and at 102.094 MHz
// before it. The simulated board counts 10 ms of its clock a frame, so a
// frame's time stamp is its number times 10,000 us only when the camera
// divides by its board's clock.
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace itcmos02300kmd_frames_test {

constexpr uint16_t kUsb3 = 0x12A7;

TEST(Itcmos02300kmdFrames, TimeStampsFollowTheBoardsTickClock) {
  for (const uint16_t version : {uint16_t{0x04FF}, uint16_t{0x0500}}) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << version);
    ExpectStampsAtVersion(kUsb3, version);
  }
}

}  // namespace itcmos02300kmd_frames_test
}  // namespace vantrel::test
