// ATR3CMOS08980KMA's and ATR3CMOS08980KPA's frame time stamps: the
// trailer's tick counter runs at 180 MHz on boards below FPGA version 1057
// and at 150 MHz from it on. The simulated board counts 10 ms of its clock a
// frame, so a frame's time stamp is its number times 10,000 us only when the
// camera divides by its board's clock.
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace atr3cmos08980kma_frames_test {

TEST(Atr3cmos08980kmaFrames, TimeStampsFollowTheBoardsTickClock) {
  for (const uint16_t product : {uint16_t{0x1416}, uint16_t{0x1414}}) {
    for (const uint16_t version : {uint16_t{1056}, uint16_t{1057}}) {
      SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << product << std::dec << " version " << version);
      ExpectStampsAtVersion(product, version);
    }
  }
}

}  // namespace atr3cmos08980kma_frames_test
}  // namespace vantrel::test
