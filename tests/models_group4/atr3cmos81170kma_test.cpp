// ATR3CMOS81170KMA's start waits for its board's link training: a board
// that reports it trained once the sensor runs starts; one that never does
// fails the start with 0x8007001F after a second of polls, as the other
// boards that train do, instead of starting a camera that delivers nothing.
#include "models_group2/group2_camera.h"

namespace vantrel::test {
namespace {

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

}  // namespace
}  // namespace vantrel::test
