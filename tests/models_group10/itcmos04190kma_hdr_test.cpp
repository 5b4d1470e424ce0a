// ITCMOS04190KMA keeps the HDR threshold in a board register of its own
// (0x4500), not in the sensor's register the other boards write.
#include <gtest/gtest.h>

#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace itcmos04190kma_hdr_test {

TEST(Itcmos04190kmaHdr, TheThresholdIsTheBoardsRegister) {
  CmosCamera cam(0x1339);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  for (const uint32_t threshold : {0u, 3900u, 0xFFFFu}) {
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetHdrThreshold(threshold));
    const std::vector<W> expected = {{'S', 0x4500, static_cast<uint16_t>(threshold)}};
    EXPECT_EQ(expected, cam.Plain()) << "threshold " << threshold;
  }
}

}  // namespace itcmos04190kma_hdr_test
}  // namespace vantrel::test
