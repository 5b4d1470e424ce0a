// ATR3CMOS00480KMA's still switch: the camera object names the still's
// resolution both on the way in and on the way out, so the way out must
// bring back the preview's own; left at the still's, the preview's next
// frame is read at the still's size into buffers made for the preview and
// the stream ends with a grab error.
#include <cstdint>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace atr3cmos00480kma_still_test {

constexpr uint16_t kUsb3 = 0x13EA;

TEST(Atr3cmos00480kma, StillSwitchReturnsToThePreviewResolution) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));  // previewing 2 x 2 binned
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  CUsb& dev = cam.Dev();
  ASSERT_EQ(400u, dev.BinnedWidth());
  ASSERT_EQ(300u, dev.BinnedHeight());

  cam.Api()->SwitchStillResolution(0, 1, 0);
  EXPECT_EQ(800u, dev.BinnedWidth());
  EXPECT_EQ(600u, dev.BinnedHeight());
  cam.Api()->SwitchStillResolution(0, 0, 0);
  EXPECT_EQ(1u, cam.Pl().resolution);
  EXPECT_EQ(400u, dev.BinnedWidth());
  EXPECT_EQ(300u, dev.BinnedHeight());
}

}  // namespace atr3cmos00480kma_still_test
}  // namespace vantrel::test
