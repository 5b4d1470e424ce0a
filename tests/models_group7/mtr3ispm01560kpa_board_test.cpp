// MTR3ISPM01560KPA by FPGA version word: from 0x0202 to 0x0FFF each frame
// ends in the 60-byte trailer (frame number and ticks of 96.002 MHz) and the
// start sets board register 0xEE00; outside (0x0201 below, 0x1000 above) the
// trailer is 52 bytes that are not read and 0xEE00 is never written.
#include "support/trailer_by_version.h"

namespace vantrel::test {
namespace mtr3ispm01560kpa_board_test {

TEST(Mtr3ispm01560kpaBoard, TrailerAndLateStartByVersion) {
  CheckTrailers(0x11D0, 0, 1440, 1080, 96.002,
                {{0x0201, 52, false}, {0x0202, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}});
}

}  // namespace mtr3ispm01560kpa_board_test
}  // namespace vantrel::test
