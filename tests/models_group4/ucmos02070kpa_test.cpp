// UCMOS02070KPA through the library: its open reads and writes nothing of
// the sensor (no chip poll, no legacy start steps); its stop closes the
// transport with the legacy finish and waits for the block stream to stop;
// with the global flag 0x80000 its chip check takes the first reads; its
// frames travel in the family's block plan, so a last block up to 32 bytes
// short still makes a whole frame from the bytes that follow it, while one
// more byte short spoils that frame and a later one is handed out instead.
#include <vector>

#include "base/trace.h"
#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace ucmos02070kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kPid = 0x1564;

// The control requests of a transcript, in order.
std::vector<uint8_t> Requests(const std::vector<VsimRecord>& records) {
  std::vector<uint8_t> out;
  for (const VsimRecord& r : records)
    if (r.kind == VSIM_RECORD_CONTROL) out.push_back(r.request);
  return out;
}

bool Has(const std::vector<uint8_t>& requests, uint8_t request) {
  for (uint8_t r : requests)
    if (r == request) return true;
  return false;
}

TEST(Ucmos02070kpa, OpensWithoutTouchingTheSensorAndStopsWithTheLegacyFinish) {
  CmosCamera cam(kPid);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  const std::vector<uint8_t> opened = Requests(cam.Records());
  // No legacy step (0x01), register read or write (0x0A, 0x0B), bridge
  // write (0x51) or format (0x11).
  for (uint8_t request : {0x01, 0x0A, 0x0B, 0x51, 0x11}) EXPECT_FALSE(Has(opened, request)) << int(request);

  // The legacy protocol closes the transport at the stop: the finish, then
  // the stop query, which the board answers at once; the family sends no
  // step 0.
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  ASSERT_TRUE(images.WaitForOne());
  cam.Clear();
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  std::vector<uint8_t> stopped;
  for (uint8_t r : Requests(cam.Records()))
    if (r == 0x01 || r == 0x17 || r == 0x37) stopped.push_back(r);
  EXPECT_EQ((std::vector<uint8_t>{0x17, 0x37}), stopped);
}

// A board of the legacy protocol closes nothing when released unstarted
// (the stop closes its transport): its open's buffers still go with the
// camera, which the leak check of the sanitizer build sees.
TEST(Ucmos02070kpa, ReleasedUnstartedLeavesNothingBehind) {
  CmosCamera cam(kPid);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  Nerilux_Close(cam.handle);
  cam.handle = nullptr;
}

// With the global flag 0x80000 the chip check takes whatever the first
// reads give: one pair of reads, and the start goes on.
TEST(Ucmos02070kpa, BareFlagTakesTheFirstChipRead) {
  CmosCamera cam(kPid);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(1, vsim_set_register(cam.id, 0x3107, 0x00));
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  const uint32_t before = DllgetPrivateFlag();
  DllputPrivateFlag(kFlagBareOpen, kFlagBareOpen);
  cam.Clear();
  const HRESULT started = cam.Api()->StartCamera(1);
  DllputPrivateFlag(before, kFlagBareOpen);
  EXPECT_EQ(S_OK, started);
  EXPECT_EQ((std::vector<uint16_t>{0x3107, 0x3108}), cam.Reads(0x0A, 3));
}

// A raw frame of 960 x 540 pulled while the board holds back the given
// bytes of the first frame's last block.
struct ShortCase {
  uint32_t shortBy;
  bool firstFrameTaken;
};

TEST(Ucmos02070kpa, LastBlockUpTo32BytesShortStillMakesAWholeFrame) {
  for (const ShortCase& c : {ShortCase{32, true}, ShortCase{33, false}}) {
    SCOPED_TRACE(testing::Message() << c.shortBy << " bytes short");
    CmosCamera cam(kPid);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
    ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
    ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_LAST_BLOCK_SHORT, c.shortBy, 1));
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    ASSERT_TRUE(images.WaitForOne());
    std::vector<uint8_t> pixels(960 * 540);
    NxFrameInfoV4 info{};
    EXPECT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
    const uint32_t badBlocks = cam.Dev().badBlocks;
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
    EXPECT_EQ(960u, info.width);
    EXPECT_EQ(540u, info.height);
    std::vector<uint8_t> sent(pixels.size());
    ASSERT_EQ(1, vsim_render_frame(cam.id, 0, sent.data(), static_cast<uint32_t>(sent.size())));
    EXPECT_TRUE(pixels == sent);
    EXPECT_EQ(c.firstFrameTaken, badBlocks == 0);
  }
}

}  // namespace ucmos02070kpa_test
}  // namespace vantrel::test
