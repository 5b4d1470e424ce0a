// The frames of UCMOS01230KMA, the group-14 camera of the 0x2402 sensor: in
// a trigger mode each frame read is preceded by the stream request that holds
// the next ones (0x22 with run flag 0), whether a frame then comes or not;
// in video mode the frames go on without it.
#include <cstdint>

#include "support/cmos_camera.h"
#include "support/stream_holds.h"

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
    EXPECT_EQ(c.holds ? 1u : 0u, StreamHoldsInOneRead(0x1002, c.mode, c.fails));
  }
}

}  // namespace ucmos01230kma_frames_test
}  // namespace vantrel::test::cases
