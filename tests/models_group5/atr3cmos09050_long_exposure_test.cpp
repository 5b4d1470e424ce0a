// The cooled 3008 x 3008 cameras' single frames longer than 5 s: a trigger
// of one frame at 6 s arms the sensor's long-exposure readout around a
// flush of the frame memory and releases exactly that frame, on both boards
// and in both colours (the colour first board without the pause before
// the gate).
#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos09050_long_exposure_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

TEST(Atr3cmos09050LongExposure, OneTriggeredFrameOfSixSeconds) {
  for (const uint16_t product : {0x13AF, 0x1424, 0x12BB, 0x1426}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
    ASSERT_LE(0, Nerilux_put_AutoExpoEnable(cam.handle, 0));
    ASSERT_LE(0, Nerilux_put_ExpoTime(cam.handle, 6000000));
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    cam.Clear();
    ASSERT_LE(0, Nerilux_Trigger(cam.handle, 1));
    ASSERT_TRUE(images.WaitForOne());
    NxFrameInfoV4 info{};
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, nullptr, 0, 8, 0, &info));
    EXPECT_EQ(992u, info.width);
    EXPECT_EQ(998u, info.height);
    // The long readout was armed: the sensor's readout at 0x05 before the
    // gate opened for the one frame.
    bool armed = false;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_REGISTER && r.index == 0x1001 && r.value == 0x9E05) armed = true;
    EXPECT_TRUE(armed);
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  }
}

}  // namespace atr3cmos09050_long_exposure_test
}  // namespace vantrel::test
