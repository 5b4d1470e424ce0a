// ITCMOS05010KPC's frame time stamps: the trailer's tick counter runs at
// 103.846 MHz. The simulated board counts 10 ms of its clock a frame, so a
// frame's time stamp is its number times 10,000 us only when the camera
// divides by that clock.
#include "support/frame_stamps.h"

namespace vantrel::test::cases {
namespace itcmos05010kpc_frames_test {

TEST(Itcmos05010kpcFrames, TimeStampsFollowTheTrailersClock) { ExpectStampsAtVersion(0x131A, 0); }

}  // namespace itcmos05010kpc_frames_test
}  // namespace vantrel::test::cases
