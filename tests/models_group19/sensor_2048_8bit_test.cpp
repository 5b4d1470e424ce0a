// The window and row rules of the 2048 x 1536 sensor with 8-bit register
// numbers (UCMOS03100KPE's): even rows, and the column step of the
// resolution (1, 2, 6) with the left edge down and the right edge up past
// the step; the row length by resolution and speed.
#include <gtest/gtest.h>

#include "device/cam_types.h"
#include "models/cmos/sensor_2048_8bit.h"

namespace vantrel::test::cases {
namespace sensor_2048_8bit_test {

struct RoiCase {
  uint32_t res;
  RECT in, out;
};

TEST(Sensor2048x8, NormalizeRoi) {
  const RoiCase cases[] = {
      {2, {7, 3, 100, 51}, {6, 2, 102, 52}},    // odd rows widened, columns onto steps of 6
      {1, {5, 4, 101, 50}, {4, 4, 102, 50}},    // steps of 2
      {0, {5, 3, 101, 51}, {5, 2, 101, 52}},    // any column
      {2, {12, 2, 120, 52}, {12, 2, 120, 52}},  // already on the steps
  };
  for (const RoiCase& c : cases) {
    RECT r = c.in;
    sensor2048x8::NormalizeRoi(&r, c.res);
    EXPECT_EQ(r.left, c.out.left) << c.res;
    EXPECT_EQ(r.top, c.out.top) << c.res;
    EXPECT_EQ(r.right, c.out.right) << c.res;
    EXPECT_EQ(r.bottom, c.out.bottom) << c.res;
  }
}

// 899 + 2048 + 369 = 3316, x 4 at speed 0, x 2 at 1 and 2, as is beyond;
// the shortest rows: 647, 1305, 1947 (at resolution 3 as at 2).
TEST(Sensor2048x8, RowLength) {
  struct Case {
    uint32_t res;
    uint16_t blanking, width;
    uint32_t speed, row;
  };
  const Case cases[] = {{0, 899, 2048, 0, 13264}, {0, 899, 2048, 2, 6632}, {0, 899, 2048, 5, 3316}, {0, 0, 100, 5, 647},
                        {1, 0, 100, 5, 1305},     {2, 0, 100, 1, 3894},    {3, 0, 100, 5, 1947}};
  for (const Case& c : cases)
    EXPECT_EQ(sensor2048x8::RowLength(c.res, c.blanking, c.width, c.speed), c.row) << c.res << " " << c.speed;
}

}  // namespace sensor_2048_8bit_test
}  // namespace vantrel::test::cases
