// ATR3CMOS04190KMA's link training at every start, on boards whose link
// trains at the third training or never: the retrainings (a link reset and
// a training from the second failed round on) and, after ten rounds, the
// start failing with 0x8007001F before anything else is written.
#include <algorithm>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos04190kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3 = 0x15E5;

size_t WritesOf(const CmosCamera& cam, uint16_t reg) {
  const std::vector<VsimRecord> records = cam.Records();
  return static_cast<size_t>(std::count_if(records.begin(), records.end(), [reg](const VsimRecord& r) {
    return r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B && r.index == reg;
  }));
}

TEST(Atr3cmos04190kma, LinkTrainingAtEveryStart) {
  const struct {
    const char* name;
    uint8_t attempts;
    HRESULT result;
    size_t trainings, resets;
  } cases[] = {
      // Round 1 fails alone, rounds 2 and 3 retrain: trained at the third.
      {"at the third training", 3, S_OK, 3, 2},
      // Ten rounds, eight retrainings.
      {"never", VSIM_TRAIN_NEVER, static_cast<HRESULT>(0x8007001F), 9, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint8_t attempts;
    attempts = c.attempts;
    CmosCamera cam(kUsb3, [](VsimConfig& v) { v.trainAttempts = attempts; });
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start);
      cam.Clear();
      EXPECT_EQ(c.result, cam.Api()->StartCamera(0));
      EXPECT_EQ(c.trainings, WritesOf(cam, 0x1F02));
      EXPECT_EQ(c.resets, WritesOf(cam, 0x1F0A));
      // Trained, the timing is applied; a failed start writes nothing more.
      EXPECT_EQ(c.result == S_OK, WritesOf(cam, 0x1F03) > 0);
      EXPECT_EQ(c.result == S_OK, WritesOf(cam, 0xEE00) > 0);
      cam.Api()->StopCamera();
    }
  }
}

}  // namespace atr3cmos04190kma_test
}  // namespace vantrel::test
