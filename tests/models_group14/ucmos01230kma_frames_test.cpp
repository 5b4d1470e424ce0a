// The frames of UCMOS01230KMA, the group-14 camera of the 0x2402 sensor: in
// a trigger mode each frame read is preceded by the stream request that holds
// the next ones (0x22 with run flag 0), whether a frame then comes or not;
// in video mode the frames go on without it.
#include <cstdint>
#include <vector>

#include "device/front_buffer.h"
#include "host/types.h"
#include "support/cmos_camera.h"

namespace vantrel::test::cases {
namespace ucmos01230kma_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

TEST(Ucmos01230kmaFrames, TriggerModeHoldsTheStreamBeforeEachRead) {
  const struct {
    const char* name;
    uint8_t mode;
    bool fails, holds;
  } cases[] = {{"video", 0, false, false},
               {"software trigger", 1, false, true},
               {"external trigger", 2, false, true},
               {"software trigger, no frame", 1, true, true},
               {"video, no frame", 0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(0x1002);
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

}  // namespace ucmos01230kma_frames_test
}  // namespace vantrel::test::cases
