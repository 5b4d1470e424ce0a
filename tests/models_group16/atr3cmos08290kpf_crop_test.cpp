// ATR3CMOS08290KPF's board crop of the whole-frame mode by the device's
// firmware revision: its origin at (1, 14) before revision 2, at (8, 12)
// from it on; the binned mode's crop the same on both.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos08290kpf_crop_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

uint16_t g_revision = 0;
void Revision(VsimConfig& c) { c.revision = g_revision; }

// The last value the camera wrote to board register `reg` (-1: none).
int32_t LastWrite(const CmosCamera& cam, uint16_t reg) {
  int32_t value = -1;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B && r.index == reg) value = r.value;
  return value;
}

TEST(Atr3cmos08290kpfCrop, OriginByFirmwareRevision) {
  const struct {
    uint16_t revision;
    int32_t left, top;
  } cases[] = {{0x0001, 1, 14}, {0x0002, 8, 12}, {0x0300, 8, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.revision);
    g_revision = c.revision;
    CmosCamera cam(0x12F6, Revision);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    const RECT r = {24, 28, 336, 400};
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().WriteRoi(&r));
    EXPECT_EQ(c.left, LastWrite(cam, 0xA600));
    EXPECT_EQ(c.top, LastWrite(cam, 0xA800));
    cam.Api()->StopCamera();
  }
}

}  // namespace atr3cmos08290kpf_crop_test
}  // namespace vantrel::test
