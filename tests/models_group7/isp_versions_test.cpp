// The later ISP cameras of the group on boards of each FPGA version the
// documentation draws a line at: the frame trailer, the late start step and
// the other writes those versions switch.
#include "models_group7/trailer_by_version.h"

namespace vantrel::test {
namespace {

// From 0x0202 (not 0x0200) to 0x0FFF: 60 bytes with ticks of 90.668 MHz,
// and 0xEE00 at the end of the start.
TEST(IspVersions, Mtr3ispm02070kpbTrailerAndLateStart) {
  CheckTrailers(0x11C0, 1920, 1080, 90.668,
                {{0x0201, 52, false}, {0x0202, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}});
}

}  // namespace
}  // namespace vantrel::test
