// The frames of the second board revision's CCD cameras: the interlaced
// ones (EXCCD03100KPB and EXCCD05000KPC in two fields, EXCCD05100KPB in
// three) put back line by line into their field's rows, whatever block size
// was asked for; a block of the wrong length refused and the frame read
// again from its first field; the 816 x 680 mode of EXCCD05000KMA and
// EXCCD05000KPF taken from every third row of its transfer; their still
// waits out its lead on the stop event.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/event.h"
#include "host/types.h"
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd_second_revision_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKpb3100 = 0x8316, kKpc5000 = 0x8506, kKpb5100 = 0x8516, kKma5000 = 0x8527, kKpf5000 = 0x8526;

void Chart(VsimConfig& c) { c.scene = VSIM_SCENE_CHART; }

// Reads one frame of `width` x `height` into a buffer with `slack` bytes
// after it; the frame equals the scene and nothing after it is written.
void ExpectSceneFrame(ParamCamera& cam, uint32_t width, uint32_t height, uint32_t slack) {
  std::vector<uint8_t> memory(size_t{width} * height + slack);
  FrontBuffer frame{};
  frame.buffer = frame.data = memory.data();
  frame.size = static_cast<uint32_t>(memory.size());
  ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, width, height, nullptr));
  std::vector<uint8_t> scene(vsim_frame_bytes(cam.id));
  ASSERT_EQ(size_t{width} * height, scene.size());
  ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
  EXPECT_TRUE(std::equal(scene.begin(), scene.end(), memory.begin())) << "the rows out of place";
  EXPECT_TRUE(std::all_of(memory.begin() + static_cast<ptrdiff_t>(scene.size()), memory.end(), [](uint8_t b) {
    return !b;
  })) << "written past the frame";
}

// The fields land in their rows (first field on the odd rows of the two-field
// cameras, on rows 2, 5, 8, ... of the three-field one). The catalogue's
// blocks are whole lines; a block-size percentage that ends inside a line is
// rounded down to whole lines (10 % of 524,288 is 52,736 after whole 512-byte
// packets, 25.75 lines of 2048: 25 lines; 10 % of 327,680 is 32,768, 12.8
// lines of 2560: 12; 10 % of 331,776 is 33,280, 12.8 lines of 2592: 12), so
// the frame still comes back whole, its last block empty or of whole lines.
TEST(ExccdSecondRevisionFrames, FieldsReassembleWithWholeLineBlocks) {
  const struct {
    const char* name;
    uint16_t pid;
    const char* params;
    uint32_t width, height, block;
  } cases[] = {
      {"3100KPB, 256 lines a block, last block empty", kKpb3100, "", 2048, 1536, 524288},
      {"3100KPB at 10 %: 25 lines, last block 11 lines", kKpb3100, ";usbblocksize=10", 2048, 1536, 25 * 2048},
      {"5000KPC at 10 %: 12 lines, last block empty", kKpc5000, ";usbblocksize=10", 2560, 1920, 12 * 2560},
      {"5100KPB, 128 lines a block, last block 24 lines", kKpb5100, "", 2592, 1944, 331776},
      {"5100KPB at 10 %: 12 lines, last block empty", kKpb5100, ";usbblocksize=10", 2592, 1944, 12 * 2592},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParamCamera cam(c.pid, c.params, Chart);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(c.block, cam.Impl()->usb->blockSize);
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(0));
    ExpectSceneFrame(cam, c.width, c.height, 4096);
    cam.Impl()->StopCamera();
  }
}

// A block shorter than asked for is refused; the frame is read again from
// the first field slot, so its lines come back in their rows.
TEST(ExccdSecondRevisionFrames, BlockOfTheWrongLengthRestartsOnTheFirstField) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t width, height, shortBy;
  } cases[] = {{"3100KPB, 100 bytes short", kKpb3100, 2048, 1536, 100},
               {"5100KPB, one line short", kKpb5100, 2592, 1944, 2592}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParamCamera cam(c.pid, "", Chart);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(0));
    const uint32_t badBefore = cam.Impl()->usb->badBlocks;
    vsim_fault(cam.id, VSIM_FAULT_BLOCK_LENGTH, c.shortBy, 1);
    ExpectSceneFrame(cam, c.width, c.height, 0);
    EXPECT_GT(cam.Impl()->usb->badBlocks, badBefore);
    cam.Impl()->StopCamera();
  }
}

// At 816 x 680 the board sends 2,142,000 bytes (2625 rows of 816) and image
// row i is transfer row 271 + 3 i; read into a buffer of the transfer's size
// or of the image's alone, the image equals the scene.
TEST(ExccdSecondRevisionFrames, BinnedModeTakesEveryThirdRow) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t slack;
  } cases[] = {{"KMA, room for the transfer", kKma5000, 2142000 - 816 * 680 + 4096},
               {"KPF, room for the image", kKpf5000, 8192}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParamCamera cam(c.pid, "", Chart);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(1));
    std::vector<uint8_t> memory(size_t{816} * 680 + c.slack);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, 816, 680, nullptr));
    std::vector<uint8_t> scene(vsim_frame_bytes(cam.id));
    ASSERT_EQ(816u * 680, scene.size());
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
    EXPECT_TRUE(std::equal(scene.begin(), scene.end(), memory.begin()));
    cam.Impl()->StopCamera();
  }
}

// A still of the 2448 x 2040 cameras waits its lead on the stop event; a
// stop already given ends it with status 0 before the still's buffer exists.
TEST(ExccdSecondRevisionFrames, StillLeadEndsOnTheStopEvent) {
  for (uint16_t pid : {kKma5000, kKpf5000}) {
    SCOPED_TRACE(pid);
    CmosCamera cam(pid);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = 0;
    Event stop(true, true);
    const StillGrabResult r = cam.Impl()->GrabStill(nullptr, nullptr, 24, &stop, 0);
    EXPECT_EQ(0, r.result);
    EXPECT_EQ(nullptr, cam.Pl().stillBuffer);
  }
}

// The lead each of the 2448 x 2040 cameras waits before its still, at the
// speed the host set: 450 ms at the slowest readout (level 0), 250 ms at
// level 1; measured on the simulator's clock, the still then refused at
// once for a resolution the row lacks.
TEST(ExccdSecondRevisionFrames, StillLeadFollowsTheHostsSpeed) {
  const struct {
    uint16_t pid;
    uint32_t speed, leadMs;
  } cases[] = {{kKma5000, 0, 450}, {kKma5000, 1, 250}, {kKpf5000, 0, 450}, {kKpf5000, 1, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.pid << std::dec << ", speed " << c.speed);
    CmosCamera cam(c.pid);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Speed(cam.handle, c.speed));
    Event stop(true, false);
    const uint64_t before = vsim_clock_us();
    const StillGrabResult r = cam.Impl()->GrabStill(nullptr, nullptr, 24, &stop, 99);
    const uint64_t waited = vsim_clock_us() - before;
    EXPECT_EQ(-1, r.result);
    EXPECT_GE(waited + 1000u, uint64_t{c.leadMs} * 1000u);  // the lead counts whole ticks of 1 ms
    EXPECT_LT(waited, uint64_t{c.leadMs + 100} * 1000u);    // well short of the other speed's lead
  }
}

}  // namespace exccd_second_revision_frames_test
}  // namespace vantrel::test::cases
