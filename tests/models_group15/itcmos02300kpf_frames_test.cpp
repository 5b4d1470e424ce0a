// ITCMOS02300KPF's frame time stamps and streams on both sides of its
// board's FPGA version 0x0500: the trailer's tick counter runs at 100 MHz
// from it on and at 102.094 MHz before it. The simulated board counts 10 ms
// of its clock a frame, so a frame's time stamp is its number times 10,000
// us only when the camera divides by its board's clock.
#include "support/frame_stamps.h"

namespace vantrel::test::cases {
namespace itcmos02300kpf_frames_test {

TEST(Itcmos02300kpfFrames, TimeStampsFollowTheBoardsTickClock) {
  for (const uint16_t version : {uint16_t{0x04FF}, uint16_t{0x0500}}) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << version);
    ExpectStampsAtVersion(0x1335, version);
  }
}

}  // namespace itcmos02300kpf_frames_test
}  // namespace vantrel::test::cases
