// Frames from a simulated camera through the model's read: the prepared
// front buffer, the trailer's frame number and time stamp in the frame
// information for every trailer form, the frame count, the still grab, and
// the entry of a known scene into the pipeline.
#include <algorithm>
#include <chrono>

#include "frame_path/frame_camera.h"
#include "pipeline/core/pipeline.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

// The simulator's tick counter runs 1,000,000 ticks per frame number.
template <uint16_t Trailer, uint32_t ClockKHz>
void GrabsCarryTheTrailer() {
  SCOPED_TRACE(Trailer);
  FrameCamera<CFrameModel<Trailer, ClockKHz>> c;
  ASSERT_EQ(c.cam().hropen, S_OK);
  auto b = c.NewBuffer();
  Event stop(true, false);
  const uint32_t before = c.pl().framesGrabbed;
  for (uint32_t n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    c.pl().PlbPrepareFrame(&b->frame);
    b->frame.info.seq = 77;  // prepared buffers start with clear information
    ASSERT_EQ(c.pl().GrabFrame(&b->frame, 64, 48, &stop), 1);
    EXPECT_EQ(b->frame.trailerBytes, Trailer);
    // The focus form also brings the board's focus value and luminance.
    EXPECT_EQ(b->frame.info.flag, kInfoSeq | kInfoTimestamp | (Trailer == 84 ? uint32_t{kInfoFocus} : 0u));
    EXPECT_EQ(b->frame.info.seq, n);
    EXPECT_EQ(b->frame.info.timestamp, uint64_t(n) * 1000000 * 1000 / ClockKHz);
    const std::vector<uint8_t> expected = c.Rendered(n);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), b->storage.begin())) << "samples and trailer";
  }
  EXPECT_EQ(c.pl().framesGrabbed, before + 2);
}

TEST(FrameGrab, EveryTrailerFormFillsTheFrameInformation) {
  GrabsCarryTheTrailer<68, 100000>();
  GrabsCarryTheTrailer<60, 125000>();
  GrabsCarryTheTrailer<84, 250000>();
  GrabsCarryTheTrailer<132, 50000>();
}

using Model68 = CFrameModel<68, 100000>;

TEST(FrameGrab, PreparedBufferTakesTheRegionAndWritesItOnce) {
  FrameCamera<Model68> c;
  ASSERT_EQ(c.handle->put_Roi(6, 8, 32, 16), S_OK);
  auto b = c.NewBuffer();
  c.pl().PlbPrepareFrame(&b->frame);
  const FrontBuffer& f = b->frame;
  EXPECT_EQ(f.pixelFormat, c.pl().pixelFormat);
  EXPECT_EQ(f.roiActive, 1);
  EXPECT_EQ(f.auxRoiActive, 1);
  // Upside down (the default): rows counted from the bottom of 48.
  EXPECT_EQ(f.rect.left, 6);
  EXPECT_EQ(f.rect.top, 24);
  EXPECT_EQ(f.rect.right, 38);
  EXPECT_EQ(f.rect.bottom, 40);
  EXPECT_EQ(f.auxRect.left, 4);  // the model's normalised rectangle
  ASSERT_EQ(c.camera->written.size(), 1u);
  EXPECT_EQ(c.camera->written[0].left, 4);
  EXPECT_EQ(c.cam().roiChanged, 0);
  c.pl().PlbPrepareFrame(&b->frame);
  EXPECT_EQ(c.camera->written.size(), 1u);  // unchanged region: not written again

  ASSERT_EQ(c.handle->put_Roi(0, 0, 0, 0), S_OK);
  c.pl().PlbPrepareFrame(&b->frame);
  EXPECT_EQ(b->frame.roiActive, 0);
  EXPECT_EQ(b->frame.auxRoiActive, 0);
}

TEST(FrameGrab, BufferTooSmallForTheFrameIsNotRead) {
  FrameCamera<Model68> c;
  auto b = c.NewBuffer();
  c.pl().PlbPrepareFrame(&b->frame);
  b->frame.size = 64 * 48;  // no room for the trailer
  Event stop(true, false);
  EXPECT_LT(c.pl().GrabFrame(&b->frame, 64, 48, &stop), 0);
  EXPECT_EQ(vsim_pending_reads(c.device.id), 0u);
}

// The grab thread's per-frame step corrects the stored defects of the
// current resolution in the frame just read.
TEST(FrameGrab, PerFrameStepCorrectsStoredDefects) {
  FrameCamera<Model68> c;
  ASSERT_NE(c.pl().pipeline8, nullptr);
  c.pl().pipeline8->settings.flags |= pl::kFlagDefect;
  c.pl().defects[0].entries = {pl::DefectEntry{10, 20, {}, {}, pl::kDefectAuto, 0}};
  auto b = c.NewBuffer();
  Event stop(true, false);
  c.pl().PlbPrepareFrame(&b->frame);
  ASSERT_EQ(c.pl().GrabFrame(&b->frame, 64, 48, &stop), 1);
  const std::vector<uint8_t> scene(b->storage.begin(), b->storage.begin() + 64 * 48);
  b->storage[20 * 64 + 10] = 0;  // a dead pixel
  c.pl().PlbAutoExposure(&b->frame);
  EXPECT_NEAR(b->storage[20 * 64 + 10], scene[20 * 64 + 10], 1);
  b->storage[20 * 64 + 10] = scene[20 * 64 + 10];
  EXPECT_TRUE(std::equal(scene.begin(), scene.end(), b->storage.begin())) << "only the defect changes";
}

TEST(StillGrab, ReadsOneFrameAtTheStillResolution) {
  FrameCamera<Model68> c;
  Event stop(true, false);
  std::vector<uint8_t> raw(64 * 48, 0);
  const StillGrabResult r = c.pl().PlbGrabStill(nullptr, raw.data(), 0, &stop, 0);
  ASSERT_EQ(r.result, 1);
  EXPECT_EQ(r.pixelFormat, c.pl().pixelFormat);
  EXPECT_EQ(r.info.width, 64u);
  EXPECT_EQ(r.info.height, 48u);
  EXPECT_EQ(r.info.flag, kInfoStreamStill | kInfoSeq | kInfoTimestamp);
  const std::vector<uint8_t> expected = c.Rendered(r.info.seq);
  EXPECT_TRUE(std::equal(raw.begin(), raw.end(), expected.begin()));
  EXPECT_NE(c.pl().stillBuffer, nullptr);
}

TEST(StillGrab, AbortBeforeAnyFrameGivesResultZero) {
  FrameCamera<Model68> c(modelflag::kRaw8 | modelflag::kMono, 8, 10000);  // frames 10 s apart
  Event stop(true, true);
  const auto start = std::chrono::steady_clock::now();
  const StillGrabResult r = c.pl().PlbGrabStill(nullptr, nullptr, 0, &stop, 0);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.info.flag, 0u);  // nothing copied
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(c.pl().PlbGrabStill(nullptr, nullptr, 0, &stop, 5).result, -1);  // no such resolution
}

}  // namespace
}  // namespace vantrel::test
