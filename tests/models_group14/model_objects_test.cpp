// Every model object of group 14 whose camera is built opens, starts with
// its start-up, streams, takes a still, stops and closes on a simulated
// board, each row at its smallest resolution in raw frames; the rows of a camera not built
// yet refuse the open (catalogue_rows_test.cpp). A camera object is the
// camera library's, so the I/O-line export finds no lines on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "models/group14/catalogue_rows.h"
#include "nerilux.h"
#include "support/cmos_camera.h"
#include "support/still_events.h"
#include "usb/discovery.h"

namespace vantrel::test {
namespace model_objects_test {

// The resolution of the row with the fewest pixels.
uint32_t Smallest(const ModelSlot& s) {
  uint32_t best = 0;
  for (uint32_t i = 1; i < s.model.preview; ++i) {
    if (uint64_t{s.resTable[i].width} * s.resTable[i].height <
        uint64_t{s.resTable[best].width} * s.resTable[best].height)
      best = i;
  }
  return best;
}

// The frame size the simulated board sends to the camera being opened.
uint16_t g_width = 0, g_height = 0;
void SmallFrames(VsimConfig& c) {
  c.width = g_width;
  c.height = g_height;
  c.unpaced = 1;
}

// The rows whose camera is built, by their place in the group.
std::vector<size_t> BuiltRows() {
  std::vector<size_t> rows;
  for (size_t i = 0; i < kGroup14RowCount; ++i)
    if (kGroup14Rows[i].factory != NoCameraObjectYet) rows.push_back(i);
  return rows;
}

class Group14Objects : public ::testing::TestWithParam<size_t> {};

TEST_P(Group14Objects, OpensStartsTakesAStillStopsAndCloses) {
  const ModelSlot& s = kGroup14Rows[GetParam()];
  const uint32_t res = Smallest(s);
  const ResolutionRow& size = s.resTable[res];
  SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << s.pid[0] << std::dec << ", " << size.width << " x "
                                  << size.height);
  g_width = static_cast<uint16_t>(size.width);
  g_height = static_cast<uint16_t>(size.height);
  CmosCamera cam(s.pid[0], SmallFrames);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(E_NOTIMPL, Nerilux_IoControl(cam.handle, 0, 0, 0, nullptr));

  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1));  // the board's samples, not processed
  StillEvents events;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, StillEvents::On, &events));
  ASSERT_TRUE(events.Wait(&StillEvents::images, 1));
  uint32_t w = 0, h = 0;
  std::vector<uint8_t> pixels(size_t{size.width} * size.height * 3);
  EXPECT_EQ(S_OK, Nerilux_PullImage(cam.handle, pixels.data(), 8, &w, &h));
  EXPECT_EQ(size.width, w);
  EXPECT_EQ(size.height, h);

  ASSERT_EQ(S_OK, Nerilux_Snap(cam.handle, res));
  ASSERT_TRUE(events.Wait(&StillEvents::stills, 1));
  EXPECT_EQ(S_OK, Nerilux_PullStillImage(cam.handle, pixels.data(), 8, &w, &h));
  EXPECT_EQ(size.width, w);
  EXPECT_EQ(size.height, h);
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// Each row by its internal name, a twin's with "_USB2", a later board's
// row of the same name with its product identifier.
std::string RowName(size_t row) {
  const auto plain = [](const ModelSlot& s) {
    const bool twin = (s.model.flag & modelflag::kUsb3OverUsb2) != 0;
    return std::string(s.internalName) + (twin ? "_USB2" : "");
  };
  const ModelSlot& s = kGroup14Rows[row];
  const std::string name = plain(s);
  for (size_t i = 0; i < row; ++i)
    if (plain(kGroup14Rows[i]) == name) {
      char id[8];
      std::snprintf(id, sizeof id, "_%04X", s.pid[0]);
      return name + id;
    }
  return name;
}
INSTANTIATE_TEST_SUITE_P(Rows, Group14Objects, ::testing::ValuesIn(BuiltRows()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return RowName(info.param); });

}  // namespace model_objects_test
}  // namespace vantrel::test
