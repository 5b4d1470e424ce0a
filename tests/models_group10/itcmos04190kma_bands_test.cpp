// ITCMOS04190KMA's simulated board reads regions as row bands: a frame is
// the rectangle enclosing them, dark in the rows between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace itcmos04190kma_bands_test {

TEST(Itcmos04190kmaBands, FramesAreDarkBetweenTheBands) {
  CmosCamera cam(0x1339);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // Rows 0-7 and 24-31 of a 64-column strip, given lowest first.
  const RECT bands[] = {{0, 24, 64, 32}, {0, 0, 64, 8}};
  const RECT bounding{0, 0, 64, 32};
  ASSERT_EQ(S_OK, cam.Dev().WriteRoiN(bands, 2, &bounding));
  std::vector<uint8_t> frame(vsim_frame_bytes(cam.id));
  ASSERT_EQ(64u * 32u + 68u, frame.size());
  ASSERT_EQ(1, vsim_render_frame(cam.id, 3, frame.data(), static_cast<uint32_t>(frame.size())));
  for (uint32_t row = 0; row < 32; ++row) {
    const auto begin = frame.begin() + row * 64, end = begin + 64;
    const bool dark = std::all_of(begin, end, [](uint8_t v) { return v == 0; });
    EXPECT_EQ(row >= 8 && row < 24, dark) << "row " << row;
  }
  // A single window is one band: nothing dark.
  const RECT whole{0, 0, 64, 32};
  ASSERT_EQ(S_OK, cam.Dev().WriteRoi(&whole));
  ASSERT_EQ(1, vsim_render_frame(cam.id, 4, frame.data(), static_cast<uint32_t>(frame.size())));
  for (uint32_t row = 0; row < 32; ++row)
    EXPECT_FALSE(std::all_of(frame.begin() + row * 64, frame.begin() + row * 64 + 64, [](uint8_t v) { return v == 0; }))
        << "row " << row;
}

}  // namespace itcmos04190kma_bands_test
}  // namespace vantrel::test
