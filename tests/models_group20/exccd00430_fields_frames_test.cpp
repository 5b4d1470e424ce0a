// The frames of EXCCD00430KMC, EXCCD00430KMD, EXCCD00430KPD and
// EXCCD00430KPE put back together from the two fields the sensor sends,
// whatever block size was asked for; a block of the wrong length refused and
// the frame read again.
#include <algorithm>

#include "device/front_buffer.h"
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd00430_fields_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKmc = 0x8045, kKmd = 0x8047, kKpd = 0x8044, kKpe = 0x8046;

void Chart(VsimConfig& c) { c.scene = VSIM_SCENE_CHART; }

// The frame arrives as one field of 289 (288) lines into the odd rows, then
// the other into the even rows; put back, it equals the scene. A block-size
// percentage that is not whole 748-byte lines is rounded down to whole lines
// (33 % of 95,744 is 31,595, raised to whole 512-byte packets 31,744 = 42.4
// lines, so 42 lines; 50 % is 47,872 = 64 whole lines already), so the
// fields still land in their rows. The complementary-colour camera's
// samples differ from the scene's on the wire, so it is checked for staying
// inside its frame of 576 rows.
TEST(Exccd00430Frames, FieldsReassembleWithWholeLineBlocks) {
  const struct {
    const char* name;
    uint16_t pid;
    const char* params;
    uint32_t height, block;
    bool scene;
  } cases[] = {
      {"kmc", kKmc, "", 578, 95744, true},
      {"kmd at 33 %", kKmd, ";usbblocksize=33", 578, 42 * 748, true},
      {"kpd at 50 %", kKpd, ";usbblocksize=50", 578, 64 * 748, true},
      {"kpe at 33 %", kKpe, ";usbblocksize=33", 576, 42 * 748, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParamCamera cam(c.pid, c.params, Chart);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(c.block, cam.Impl()->usb->blockSize);
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(0));
    std::vector<uint8_t> memory(748 * 578 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, 748, c.height, nullptr));
    std::vector<uint8_t> scene(vsim_frame_bytes(cam.id));
    ASSERT_EQ(748u * c.height, scene.size());
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
    if (c.scene) {
      EXPECT_TRUE(std::equal(scene.begin(), scene.end(), memory.begin()));
    }
    EXPECT_TRUE(std::all_of(memory.begin() + scene.size(), memory.end(), [](uint8_t b) { return !b; }))
        << "written past the frame";
    cam.Impl()->StopCamera();
  }
}

// A block shorter than the block size (a part line or a whole line short)
// is refused, the fields start again and the frame is read once more: the
// frame that comes back is whole.
TEST(Exccd00430Frames, BlockOfTheWrongLengthIsRefusedAndTheFrameRetried) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t shortBy;
  } cases[] = {{"kmd, 100 bytes short", kKmd, 100}, {"kpd, one line short", kKpd, 748}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, Chart);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    const uint32_t badBefore = cam.Dev().badBlocks;
    vsim_fault(cam.id, VSIM_FAULT_BLOCK_LENGTH, c.shortBy, 1);
    std::vector<uint8_t> memory(748 * 578 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, 748, 578, nullptr));
    EXPECT_GT(cam.Dev().badBlocks, badBefore);
    std::vector<uint8_t> scene(748 * 578);
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
    EXPECT_TRUE(std::equal(scene.begin(), scene.end(), memory.begin()));
    cam.Api()->StopCamera();
  }
}

}  // namespace exccd00430_fields_frames_test
}  // namespace vantrel::test::cases
