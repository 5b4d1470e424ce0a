// ATR3CMOS81170KMA's start waits for its board's link training: a board
// that reports it trained once the sensor runs starts; one that never does
// fails the start with 0x8007001F after a second of polls, as the other
// boards that train do, instead of starting a camera that delivers nothing.
// A trigger timed to a date releases its frame once the simulator's clock
// reaches the date.
#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos81170kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3 = 0x15CA;

TEST(Atr3cmos81170kma, TheStartWaitsForTheLinkTraining) {
  const struct {
    const char* name;
    uint8_t attempts;
    HRESULT result;
  } cases[] = {{"trained", 1, S_OK}, {"never", VSIM_TRAIN_NEVER, static_cast<HRESULT>(0x8007001F)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint8_t attempts;
    attempts = c.attempts;
    CmosCamera cam(kUsb3, [](VsimConfig& v) { v.trainAttempts = attempts; });
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start);
      EXPECT_EQ(c.result, cam.Api()->StartCamera(0));
      cam.Api()->StopCamera();
    }
  }
}

// The simulated board's calendar reads 2026-12-17 12:00:00 UTC when it is
// made (nanoseconds since 1970).
constexpr uint64_t kCalendarStartNs = 1797508800ull * 1000000000u;

TEST(Atr3cmos81170kma, ATimedTriggerFiresAtItsDate) {
  // A location receiver offers the timed trigger.
  CmosCamera cam(kUsb3, [](VsimConfig& v) {
    v.unpaced = 1;
    v.gpsWord = 1;
  });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, 256, 32));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TIMED_TRIGGER_NUM, 1));
  // An hour after the calendar's start: the start's own waits are far
  // shorter.
  const uint64_t due = kCalendarStartNs + 3600ull * 1000000000u;
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TIMED_TRIGGER_LOW, static_cast<int32_t>(due & 0xFFFFFFFFu)));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TIMED_TRIGGER_HIGH, static_cast<int32_t>(due >> 32)));
  {
    std::lock_guard<std::mutex> lock(images.mutex);
    EXPECT_EQ(0u, images.count);
  }
  vsim_clock_advance(3600u * 1000u);
  EXPECT_TRUE(images.WaitForOne());
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

}  // namespace atr3cmos81170kma_test
}  // namespace vantrel::test
