// U3CMOS02300KPA's frame time stamps: the 68-byte trailer's tick counter
// runs at 100 MHz on boards from FPGA version word 0x0500 on and at 102.094
// MHz before it. The simulated board counts 10 ms of its clock a frame, so
// a frame's time stamp is its number times 10,000 us only when the camera
// divides by its board's clock.
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace u3cmos02300kpa_frames_test {

constexpr uint16_t kUsb3 = 0x12A5;

TEST(U3cmos02300kpaFrames, TimeStampsFollowTheBoardsTickClock) {
  for (const uint16_t version : {uint16_t{0x04FF}, uint16_t{0x0500}}) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << version);
    ExpectStampsAtVersion(kUsb3, version);
  }
}

}  // namespace u3cmos02300kpa_frames_test
}  // namespace vantrel::test
