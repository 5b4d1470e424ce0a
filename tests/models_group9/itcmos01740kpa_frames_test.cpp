// ITCMOS01740KPA's frame time stamps: the trailer's tick counter runs at
// 110 MHz on boards from FPGA version 0x0103 and at 100 MHz before it. The
// simulated board counts 10 ms of its clock a frame, so a frame's time stamp
// is its number times 10,000 us only when the camera divides by its board's
// clock.
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace itcmos01740kpa_frames_test {

constexpr uint16_t kUsb3 = 0x150D;

TEST(Itcmos01740kpaFrames, TimeStampsFollowTheBoardsTickClock) {
  for (const uint16_t version : {uint16_t{0x0102}, uint16_t{0x0103}}) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << version);
    ExpectStampsAtVersion(kUsb3, version);
  }
}

}  // namespace itcmos01740kpa_frames_test
}  // namespace vantrel::test
