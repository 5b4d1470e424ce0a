// A speed on the 3584 family's cameras, whose sensor takes its line with
// the window the next frame's preparation writes: nothing reaches the
// registers at once, and the window is marked for the next frame. What a
// speed already in force does is the board's: UCMOS09850KPD's marks the
// window again and answers S_OK; the others' answer S_FALSE and leave it.
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace sensor_3584_speed_test {

TEST(Sensor3584Speed, MarksTheWindowWithoutWriting) {
  const struct {
    const char* name;
    uint16_t product;
    HRESULT inForce;  // the answer to the speed already in force
    uint8_t inForceMarks;
  } cases[] = {
      {"UCMOS09850KPD", 0x1188, S_OK, 1},
      {"UCMOS09850KPE (plain open)", 0xA010, S_FALSE, 0},
      {"UCMOS09850KPF (interface choice)", 0xF010, S_FALSE, 0},
      {"UCMOS09850KPG", 0x6010, S_FALSE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.product);
    ASSERT_NE(nullptr, cam.handle);
    cam.Pl().speed = 3;
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));

    cam.Dev().roiChanged = 0;
    cam.Clear();
    EXPECT_EQ(c.inForce, cam.Pl().SetSpeed(3, false));
    EXPECT_EQ(c.inForceMarks, cam.Dev().roiChanged);

    cam.Dev().roiChanged = 0;
    EXPECT_EQ(S_OK, cam.Pl().SetSpeed(1, false));
    EXPECT_EQ(1, cam.Dev().roiChanged);
    EXPECT_EQ(1, cam.Pl().speed);

    // A forced speed in force is a new one on every board.
    cam.Dev().roiChanged = 0;
    EXPECT_EQ(S_OK, cam.Pl().SetSpeed(1, true));
    EXPECT_EQ(1, cam.Dev().roiChanged);
    EXPECT_TRUE(cam.Plain().empty());
    cam.Api()->StopCamera();
  }
}

}  // namespace sensor_3584_speed_test
}  // namespace vantrel::test
