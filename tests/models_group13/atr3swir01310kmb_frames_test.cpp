// ATR3SWIR01310KMB on the simulated board: several regions of the sensor in
// one frame, the sensor's pace at 74.25 MHz and overclocked at 115.0875 MHz,
// the cooling on the board's thermal model, and the trailer's time stamps,
// which count the sensor's clock: the simulated board counts 10 ms of it a frame, so a frame's stamp
// is its number times 10,000 us only when the camera divides by the clock
// the sensor runs at.
#include "models_group4/swir_sony_frames.h"
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace atr3swir01310kmb_frames_test {

constexpr uint16_t kUsb3 = 0x13F8;

TEST(Atr3swir01310kmbFrames, OneFrameCarriesEveryRegion) { ExpectEveryRegionInOneFrame(kUsb3); }

// The fastest precise rate of the whole window after a bandwidth step (a
// line of 516 clocks, 1070 lines), at 74.25 MHz and overclocked, and the
// frame time the simulated sensor takes at it.
TEST(Atr3swir01310kmbFrames, OverclockRunsTheSensorFaster) {
  // 742,500,000 / (1070 x 516) = 1344; 1,150,875,000 / (1070 x 516) = 2084.
  ExpectOverclockedPace(kUsb3, 1344, 2084);
}

TEST(Atr3swir01310kmbFrames, TimeStampsFollowTheSensorsClock) {
  for (const int overclock : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "overclock " << overclock);
    ExpectStampsAtVersion(kUsb3, 0, overclock);
  }
}

// The TEC takes the sensor to its target on the simulator's clock (its
// temperature read from the sensor's eighths of a degree), holds it there
// with a unit of drive a degree below the ambient, and the fan off powers it
// down, so the sensor warms again.
TEST(Atr3swir01310kmbFrames, CoolsToItsTargetAndWarmsWithTheFanOff) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  CUsb& dev = cam.Dev();
  int16_t t = 0;
  uint32_t drive = 0xFFFF;
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(250, t);
  ASSERT_EQ(S_OK, dev.SetTECTarget(-100));
  ASSERT_EQ(S_OK, dev.SetTEC(1));
  for (int second = 0; second < 40 && t > -100; ++second) {
    vsim_clock_advance(1000);
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  }
  EXPECT_EQ(-100, t);
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(35u, drive);
  ASSERT_EQ(S_OK, dev.SetFan(0));
  vsim_clock_advance(5000);
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_GT(t, -100);
  EXPECT_LT(t, -30);
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(0u, drive);
}

}  // namespace atr3swir01310kmb_frames_test
}  // namespace vantrel::test
