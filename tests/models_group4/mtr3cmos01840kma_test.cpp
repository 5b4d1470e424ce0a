// MTR3CMOS01840KMA on a simulated board: the start-up waits for the board
// to report it is ready after its two triggered frames; a board that never
// does fails the start with 0x8007001F after 2000 ms of polls (on the
// simulator's clock), before the stream is switched on.
#include <algorithm>

#include "models_group3/bridge_rows.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x158F;
constexpr uint16_t kReady = 0x1F10, kStream = 0xEE00;

// Reads of the readiness register, and whether the stream was switched on.
struct Start {
  HRESULT result;
  size_t readyReads;
  bool streamOn;
};
Start StartOnce(CmosCamera& cam) {
  EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  Start s{cam.Api()->StartCamera(0), 0, false};
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && (r.requestType & 0x80) && r.index == kReady)
      ++s.readyReads;
    if (r.kind == VSIM_RECORD_REGISTER && r.index == kStream && r.value == 1) s.streamOn = true;
  }
  return s;
}

TEST(Mtr3cmos01840kma, StartWaitsForTheBoardsReadiness) {
  size_t perRead = 0;
  {
    CmosCamera cam(kUsb3Row);
    const Start s = StartOnce(cam);
    EXPECT_EQ(S_OK, s.result);
    EXPECT_TRUE(s.streamOn);
    perRead = s.readyReads;
    EXPECT_GT(perRead, 0u);
    cam.Api()->StopCamera();
  }
  CmosCamera cam(kUsb3Row, [](VsimConfig& v) { v.readyRegister = 0; });
  const Start s = StartOnce(cam);
  EXPECT_EQ(static_cast<HRESULT>(0x8007001F), s.result);
  EXPECT_FALSE(s.streamOn);
  // A read every 100 ms until more than 2000 ms have passed: 20 of them, or
  // 21 when the reads take no time at all.
  EXPECT_GE(s.readyReads, 20 * perRead);
  EXPECT_LE(s.readyReads, 21 * perRead);
}

}  // namespace
}  // namespace vantrel::test
