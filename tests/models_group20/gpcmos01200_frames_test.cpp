// The frames of the third-revision guide cameras of the 0x2402 sensor: in a
// trigger mode each frame read is followed by the stream request that holds
// the next ones (0x22 with run flag 0), and only after a frame came; in
// video mode the frames go on without it.
#include <cstdint>
#include <vector>

#include "device/front_buffer.h"
#include "host/types.h"
#include "support/cmos_camera.h"

namespace vantrel::test::cases {
namespace gpcmos01200_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

TEST(Gpcmos01200Frames, TriggerModeHoldsTheStreamAfterEachFrame) {
  const struct {
    const char* name;
    uint16_t pid;
    uint8_t mode;
    bool fails, holds;
  } cases[] = {{"KMD video", 0xB134, 0, false, false},
               {"KMD software trigger", 0xB134, 1, false, true},
               {"KPD external trigger", 0xB133, 2, false, true},
               {"KME software trigger", 0x1004, 1, false, true},
               {"KPE video", 0x1003, 0, false, false},
               {"KMD trigger, no frame", 0xB134, 1, true, false},
               {"KMC (first revision) in a trigger mode", 0xB124, 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    // The binned resolution: 640 x 480, 8-bit samples.
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(1));
    cam.Dev().triggerMode = c.mode;
    cam.Clear();
    std::vector<uint8_t> memory(640 * 480 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    // Every read of the frame timed out: the read gives no frame.
    if (c.fails) vsim_fault(cam.id, VSIM_FAULT_BULK_TIMEOUT, 0, 100);
    const int result = cam.Pl().ReadFrame(&frame, 640, 480, nullptr);
    if (c.fails) {
      EXPECT_GE(0, result);
    } else {
      ASSERT_EQ(1, result);
    }
    size_t holds = 0;
    for (const VsimRecord& r : cam.Records()) {
      if (r.kind != VSIM_RECORD_CONTROL || r.request != 0x22) continue;
      ++holds;
      EXPECT_EQ(0, r.value) << "the run flag";
      EXPECT_EQ(0, r.index) << "8-bit samples";
    }
    EXPECT_EQ(c.holds ? 1u : 0u, holds);
    cam.Impl()->StopCamera();
  }
}

}  // namespace gpcmos01200_frames_test
}  // namespace vantrel::test::cases
