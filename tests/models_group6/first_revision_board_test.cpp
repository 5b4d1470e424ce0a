// The first-revision board's cameras where their board differs from the
// simulator's usual one: a sensor whose identifier never shows, a link that
// never trains, and the version words that add the second conversion-gain
// register and the board's denoise. Waits run on the simulator's clock.
#include <gtest/gtest.h>

#include "models_group6/register_writes.h"
#include "support/cmos_camera.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace first_revision_board_test {

constexpr uint16_t kKmd = 0x1205, kKma = 0x1203;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

// The sensor's identifier (0x1201 in 0xFF40) never shows: the start polls
// it for more than 2 s, writing the sample width before every read, then
// fails with the time-out before the board is programmed or trained.
TEST(FirstRevisionBoard, SensorThatNeverAnswersFailsTheStart) {
  for (const uint16_t product : {kKmd, kKma}) {
    SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    ASSERT_TRUE(vsim_set_register(cam.id, 0xFF40, 0x1200));
    cam.Clear();
    {
      // The 2 s are the polls' pauses alone, not the reads' real time too.
      HeldClock held;
      EXPECT_EQ(kTimeout, cam.Api()->StartCamera(0));
    }
    EXPECT_GE(WritesOf(cam, 0x0200), 20u);  // one poll every 100 ms
    EXPECT_EQ(0u, WritesOf(cam, 0x9040));
    EXPECT_EQ(0u, WritesOf(cam, 0x5400));
    EXPECT_EQ(0u, WritesOf(cam, 0xE600));
    // Once the sensor answers the camera starts.
    ASSERT_TRUE(vsim_set_register(cam.id, 0xFF40, 0x1201));
    EXPECT_EQ(S_OK, cam.Api()->StartCamera(0));
    cam.Api()->StopCamera();
  }
}

void NeverTrains(VsimConfig& c) { c.trainAttempts = VSIM_TRAIN_NEVER; }

// Ten trainings with the model's strobe, then the time-out; nothing after
// the training is written.
TEST(FirstRevisionBoard, TrainingThatNeverSucceedsFailsTheStart) {
  const struct { uint16_t product, strobe; } cases[] = {{kKmd, 1}, {kKma, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << c.product);
    CmosCamera cam(c.product, NeverTrains);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    cam.Clear();
    EXPECT_EQ(kTimeout, cam.Api()->StartCamera(0));
    uint16_t last = 0xFFFF;
    EXPECT_EQ(10u, WritesOf(cam, 0x9040, &last));
    EXPECT_EQ(c.strobe, last);
    EXPECT_EQ(0u, WritesOf(cam, 0x9240));
    EXPECT_EQ(0u, WritesOf(cam, 0xA200));
  }
}

uint16_t g_version = 0;
void Version(VsimConfig& c) { c.versionWord = g_version; }

// MTR3CMOS04190KMA's version word, read at open: from 512 every
// conversion-gain write (at the start and by the setting) goes to 0xAE40
// as well; from 768 the board denoises.
TEST(FirstRevisionBoard, TheVersionWordAddsTheSecondCgRegisterAndDenoise) {
  const struct {
    uint16_t version;
    size_t secondCg;
    uint32_t caps;
  } cases[] = {{511, 0, 0}, {512, 2, 0}, {767, 2, 0}, {768, 2, 0x20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version);
    g_version = c.version;
    CmosCamera cam(kKma, Version);
    ASSERT_NE(nullptr, cam.handle);
    uint16_t version = 0;
    ASSERT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
    EXPECT_EQ(c.version, version);
    EXPECT_EQ(c.caps, cam.Dev().GetCaps());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    EXPECT_GE(cam.Dev().SetCG(1), 0);
    uint16_t mode = 0xFFFF;
    EXPECT_EQ(c.secondCg, WritesOf(cam, 0xAE40, &mode));
    if (c.secondCg) {
      EXPECT_EQ(1u, mode);
    }
    EXPECT_EQ(2u, WritesOf(cam, 0xAE00));
    cam.Api()->StopCamera();
  }
}

}  // namespace first_revision_board_test
}  // namespace vantrel::test
