// MTR3CMOS06290KMA's light source on the simulated board: the scene is as
// bright as the level the model wrote while the light is on, and dark once
// it is switched off.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos06290kma_light_test {

constexpr uint16_t kPid = 0x136E;

uint64_t Brightness(const CmosCamera& cam) {
  std::vector<uint8_t> frame(vsim_frame_bytes(cam.id));
  EXPECT_EQ(1, vsim_render_frame(cam.id, 0, frame.data(), static_cast<uint32_t>(frame.size())));
  uint64_t sum = 0;
  for (uint8_t b : frame) sum += b;
  return sum;
}

TEST(Mtr3cmos06290kmaLight, SceneFollowsTheLevelAndGoesDarkWhenOff) {
  CmosCamera cam(kPid);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  const RECT small{0, 0, 368, 320};
  cam.Dev().WriteRoi(&small);
  ASSERT_EQ(S_OK, cam.Dev().SetLightSource(100));
  const uint64_t full = Brightness(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetLightSource(30));
  const uint64_t dim = Brightness(cam);
  EXPECT_GT(full, 0u);
  EXPECT_GT(dim, 0u);
  // 30 % of the light, within the samples' rounding down.
  EXPECT_LE(dim * 10, full * 3);
  EXPECT_GT(dim * 10, full * 3 - full / 10);
  ASSERT_EQ(S_OK, cam.Dev().SetLightSource(0));
  EXPECT_EQ(0u, Brightness(cam));
  cam.Api()->StopCamera();
}

}  // namespace mtr3cmos06290kma_light_test
}  // namespace vantrel::test
