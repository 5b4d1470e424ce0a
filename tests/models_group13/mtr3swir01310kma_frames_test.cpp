// MTR3SWIR01310KMA on the simulated board: the open closes the mechanical
// shutter before it reads the version word, several regions of the sensor
// come in one frame, the overclock runs the sensor at 123.255 MHz, and the
// trailer's time stamps count the board's 100 MHz whatever the sensor's
// clock (the simulated board counts 10 ms of it a frame).
#include <algorithm>

#include "models_group4/swir_sony_frames.h"
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace mtr3swir01310kma_frames_test {

constexpr uint16_t kUsb3 = 0x14E9;

TEST(Mtr3swir01310kmaFrames, TheOpenClosesTheShutterBeforeTheVersionWord) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  const std::vector<VsimRecord> records = cam.Records();
  const auto chip = std::find_if(records.begin(), records.end(), [](const VsimRecord& r) {
    return r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && (r.requestType & 0x80) && r.index == 0xFF00;
  });
  const auto shutter = std::find_if(records.begin(), records.end(), [](const VsimRecord& r) {
    return r.kind == VSIM_RECORD_REGISTER && r.index == 0x3900;
  });
  const auto version = std::find_if(records.begin(), records.end(), [](const VsimRecord& r) {
    return r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && (r.requestType & 0x80) && r.index == 0xFE00;
  });
  ASSERT_NE(records.end(), shutter);
  EXPECT_EQ(0u, shutter->value);
  EXPECT_LT(chip, shutter);
  EXPECT_LT(shutter, version);
  ASSERT_NE(records.end(), version);
}

TEST(Mtr3swir01310kmaFrames, OneFrameCarriesEveryRegion) { ExpectEveryRegionInOneFrame(kUsb3); }

// After a bandwidth step (a line of 516 clocks, 1070 lines): 742,500,000 /
// (1070 x 516) = 1344; overclocked 1,232,550,000 / (1070 x 516) = 2232.
TEST(Mtr3swir01310kmaFrames, OverclockRunsTheSensorFaster) { ExpectOverclockedPace(kUsb3, 1344, 2232); }

TEST(Mtr3swir01310kmaFrames, TimeStampsCountTheBoardsClock) {
  for (const int overclock : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "overclock " << overclock);
    ExpectStampsAtVersion(kUsb3, 0, overclock);
  }
}

}  // namespace mtr3swir01310kma_frames_test
}  // namespace vantrel::test
