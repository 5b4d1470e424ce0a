// MTR3SWIR00330KMA on the simulated board: several regions of the 640 x 512
// sensor come in one frame, the overclock runs the sensor at 123.255 MHz,
// and the trailer's time stamps count the sensor's clock, overclocked or not.
#include "models/group13/catalogue_rows.h"
#include "models_group4/swir_sony_frames.h"
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace mtr3swir00330kma_frames_test {

constexpr uint16_t kUsb3 = 0x14E7;

// Its sensor program is known only in part: the simulator's camera alone.
TEST(Mtr3swir00330kmaFrames, RunsOnTheSimulatorOnly) { EXPECT_TRUE(Group13SimulatorOnly("mtr3swir00330kma")); }

// The board has no mechanical shutter: the open writes none.
TEST(Mtr3swir00330kmaFrames, TheOpenLeavesTheShutterRegisterAlone) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  for (const VsimRecord& r : cam.Records()) {
    EXPECT_FALSE(r.kind == VSIM_RECORD_REGISTER && r.index == 0x3900);
  }
}

TEST(Mtr3swir00330kmaFrames, OneFrameCarriesEveryRegion) { ExpectEveryRegionInOneFrame(kUsb3); }

// After a bandwidth step (a line of 516 clocks, 558 lines): 742,500,000 /
// (558 x 516) = 2578; overclocked 1,232,550,000 / (558 x 516) = 4280.
TEST(Mtr3swir00330kmaFrames, OverclockRunsTheSensorFaster) { ExpectOverclockedPace(kUsb3, 2578, 4280); }

TEST(Mtr3swir00330kmaFrames, TimeStampsCountTheSensorsClock) {
  for (const int overclock : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "overclock " << overclock);
    ExpectStampsAtVersion(kUsb3, 0, overclock);
  }
}

}  // namespace mtr3swir00330kma_frames_test
}  // namespace vantrel::test
