// ATR3CMOS16120KPA's long readout: a single frame of 6 s reads past the
// leading rows its footer counts. The footer register r counts from the
// sensor's end: F = 3355 - Ys - r when the window reaches its last rows,
// else Hs - r + 106 (binned or skipped Hs - r + 57); a footer of at most 12
// moves the image start by 12 - F rows. The read then stops the
// acquisition and takes the sensor out of its shot (page 2 byte 0x01 = 1).
#include "device/front_buffer.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos16120kpa_long_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t k1612 = 0x11E0;

uint16_t g_register = 0;
void FooterRegister(VsimConfig& c) { c.footerValue = g_register; }

TEST(Atr3cmos16120kpaLong, FooterMovesTheImageStart) {
  const struct {
    uint32_t res;
    RECT window;  // all zero: the resolution's whole frame
    uint16_t footerRegister;
    uint32_t rows;
  } cases[] = {
      {0, {96, 100, 336, 340}, 340, 6},    // F = 240 - 340 + 106 = 6
      {0, {96, 100, 336, 340}, 333, 0},    // F = 13
      {0, {96, 3020, 336, 3260}, 330, 7},  // to the last rows: F = 3355 - 3020 - 330 = 5
      {1, {0, 0, 0, 0}, 1110, 5},          // F = 1060 - 1110 + 57 = 7
      {1, {0, 0, 0, 0}, 1100, 0},          // F = 17
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "resolution " << c.res << ", footer register " << c.footerRegister);
    g_register = c.footerRegister;
    CmosCamera cam(k1612, FooterRegister);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, c.res));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
    cam.Dev().triggerMode = 1;
    const bool windowed = c.window.right != 0;
    if (windowed) cam.Dev().WriteRoi(&c.window);
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    EXPECT_GE(vsim_frame_time_us(cam.id), 6000000u);
    const uint32_t w = windowed ? 240 : 1640, h = windowed ? 240 : 1060;
    std::vector<uint8_t> memory(w * (h + 12) + 12 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    if (windowed) {
      frame.auxRoiActive = 1;
      frame.auxRect = c.window;
    }
    cam.Clear();
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, w, h, nullptr));
    EXPECT_EQ(size_t{c.rows} * w, static_cast<size_t>(frame.data - frame.buffer));
    std::vector<std::pair<uint16_t, uint16_t>> last;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B) last.emplace_back(r.index, r.value);
    ASSERT_LE(2u, last.size());
    EXPECT_EQ((std::pair<uint16_t, uint16_t>{0x0A00, 0}), last[last.size() - 2]);
    EXPECT_EQ((std::pair<uint16_t, uint16_t>{0x1002, 0x0101}), last.back());
    cam.Api()->StopCamera();
  }
}

}  // namespace atr3cmos16120kpa_long_test
}  // namespace vantrel::test
