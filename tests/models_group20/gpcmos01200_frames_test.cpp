// The frames of the third-revision guide cameras of the 0x2402 sensor: in a
// trigger mode each frame read is followed by the stream request that holds
// the next ones (0x22 with run flag 0), and only after a frame came; in
// video mode the frames go on without it.
#include <cstdint>

#include "support/cmos_camera.h"
#include "support/stream_holds.h"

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
    EXPECT_EQ(c.holds ? 1u : 0u, StreamHoldsInOneRead(c.pid, c.mode, c.fails));
  }
}

}  // namespace gpcmos01200_frames_test
}  // namespace vantrel::test::cases
