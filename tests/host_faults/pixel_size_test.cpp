// The pixel size of a resolution: the model's pitch per axis, scaled by the
// row's pitch ratio and by the software binning of that axis.
#include <gtest/gtest.h>

#include "base/hresult.h"
#include "camera/test_camera.h"

namespace vantrel::test {
namespace {

TEST(PixelSize, PitchRatioAndBinningPerAxis) {
  struct Case {
    uint32_t index;  // rows: 1/1, 2/1, 3/2
    uint8_t binX, binY;
    float x, y;
  };
  // clang-format off
  const Case cases[] = {
      {0, 1, 1, 2.4f, 3.0f}, {1, 1, 1, 4.8f, 6.0f}, {2, 1, 1, 3.6f, 4.5f},
      {0, 2, 2, 4.8f, 6.0f}, {1, 3, 1, 14.4f, 6.0f}, {2, 2, 4, 7.2f, 18.0f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.index << ", binning " << int(c.binX) << "x" << int(c.binY));
    TestCamera cam;
    cam.row.model.xpixsz = 2.4f;
    cam.row.model.ypixsz = 3.0f;
    cam.cam->binX = c.binX;
    cam.cam->binY = c.binY;
    float x = 0, y = 0;
    ASSERT_EQ(S_OK, cam.handle()->get_PixelSize(c.index, &x, &y));
    EXPECT_FLOAT_EQ(c.x, x);
    EXPECT_FLOAT_EQ(c.y, y);
  }
}

}  // namespace
}  // namespace vantrel::test
