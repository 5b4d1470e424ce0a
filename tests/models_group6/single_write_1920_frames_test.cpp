// MTR3CMOS02300KMA's first board on the simulator: a frame whose closing
// tag differs from its leading one is not delivered, the camera counts it
// as a frame that did not come and the stream goes on; a board whose
// version byte is 0 sends its frames with a 4-byte tail and no tags, which
// are delivered unchecked; an open whose chip never answers fails after 2 s
// of the simulator's clock.
#include <gtest/gtest.h>

#include <string>

#include "base/trace.h"
#include "support/cmos_camera.h"
#include "support/debug_capture.h"
#include "support/frame_counts.h"

namespace vantrel::test {
namespace single_write_1920_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kMono = 0x1144;

// A small window keeps the frames cheap.
void SmallWindow(CmosCamera& cam) { ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, 208, 64)); }

// Streams until three frames came, the first three frames' closing bytes
// corrupted; the tag mismatches the camera traced.
size_t StreamPastCorruptFrames(CmosCamera& cam, Counts& c) {
  DebugCapture capture;
  UpdateLogFlags(0, kLogError);
  EXPECT_TRUE(vsim_fault(cam.id, VSIM_FAULT_MARKER, 0, 3));
  EXPECT_EQ(S_OK, cam.Api()->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, &c, OnEvent, nullptr, &c, nullptr, 0));
  EXPECT_TRUE(Eventually([&] { return c.frames.load() >= 3; }));
  cam.Api()->Stop();
  UpdateLogFlags(kLogError, 0);
  size_t mismatches = 0;
  for (const std::string& line : capture.messages()) mismatches += line == "ReadFrame: marker mismatch";
  return mismatches;
}

TEST(SingleWrite1920Frames, FramesWithDifferingTagsAreLostAndTheStreamGoesOn) {
  CmosCamera cam(kMono);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  SmallWindow(cam);
  Counts c;
  EXPECT_EQ(3u, StreamPastCorruptFrames(cam, c));
  EXPECT_EQ(0u, c.errors.load());
  // Each dropped frame is a read that brought no frame, not a failure
  // that ends the stream.
  EXPECT_GE(cam.Impl()->grabRetry, 3u);
  EXPECT_EQ(0u, cam.Impl()->grabErr);
  EXPECT_GE(cam.Pl().framesGrabbed, 3u);
}

void NoVersionByte(VsimConfig& c) { c.fpgaVersion = 0; }

TEST(SingleWrite1920Frames, WithoutTheVersionByteFramesEndInATailAndAreNotChecked) {
  CmosCamera cam(kMono, NoVersionByte);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(0, cam.Dev().boardVersion);
  SmallWindow(cam);
  Counts c;
  // The board sends no tags, so none is compared.
  EXPECT_EQ(0u, StreamPastCorruptFrames(cam, c));
  EXPECT_EQ(0u, c.errors.load());
  EXPECT_EQ(0u, cam.Impl()->grabErr);
}

void WrongChip(VsimConfig& c) { c.chipId = static_cast<uint16_t>(c.chipId ^ 0x5A5A); }

TEST(SingleWrite1920Frames, ChipIdentifierThatNeverShowsFailsTheOpenOnTheVirtualClock) {
  for (const uint16_t product : {kMono, uint16_t{0x4006}}) {
    SCOPED_TRACE(product);
    const uint64_t virtualStart = vsim_clock_us();
    CmosCamera cam(product, WrongChip);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), cam.Impl()->EnsureOpen());
    EXPECT_GE(vsim_clock_us() - virtualStart, 2000000u);
  }
}

}  // namespace single_write_1920_frames_test
}  // namespace vantrel::test
