// Region and software-binning changes while a simulated camera (64 x 48)
// streams: the stream step restarts by itself, the correction tables taken at the
// old geometry are dropped, and the next frames have the new size.
#include "geo_camera.h"

namespace vantrel::test {
namespace {

using Size = std::pair<uint32_t, uint32_t>;

class StreamingRestart : public ::testing::Test {
 protected:
  void SetUp() override {
    c.pl().upsideDown = 0;
    c.dev().binning = true;
    ASSERT_EQ(S_OK, c.handle->Start(nullptr, nullptr, StreamProbe::OnFrame, nullptr, nullptr, &probe,
                                    StreamProbe::OnEvent, nullptr, &probe, nullptr, 0));
    ASSERT_EQ(Size(64, 48), probe.WaitFrames(2));
    // Correction tables as if taken at the current geometry.
    c.pl().pipeline8->corrections->ffcPresent = true;
    c.pl().pipeline8->corrections->ffcOn = true;
    c.pl().pipeline8->corrections->dfcPresent = true;
    c.pl().pipeline8->corrections->dfcOn = true;
  }
  void TearDown() override { c.camera->Stop(); }

  void ExpectRestarted(Size size) {
    EXPECT_TRUE(c.camera->started.load());
    EXPECT_TRUE(c.camera->grabThread.joinable());
    EXPECT_FALSE(c.pl().pipeline8->corrections->ffcPresent.load()) << "taken at the old geometry";
    EXPECT_FALSE(c.pl().pipeline8->corrections->dfcPresent.load());
    // Frames still in flight may have the old size; the stream settles on the new one.
    EXPECT_EQ(size, probe.WaitFrames(6));
  }

  GeoCamera c;
  StreamProbe probe;
};

TEST_F(StreamingRestart, RegionChangeDeliversFramesOfTheRegion) {
  ASSERT_EQ(S_OK, c.handle->put_Roi(8, 8, 32, 16));
  ExpectRestarted(Size(32, 16));
  ASSERT_EQ(S_OK, c.handle->put_Roi(0, 0, 0, 0));
  ExpectRestarted(Size(64, 48));
}

TEST_F(StreamingRestart, SoftwareBinningOptionDeliversBinnedFrames) {
  ASSERT_EQ(S_OK, c.handle->put_Option(23, 2));
  ExpectRestarted(Size(32, 24));
}

TEST_F(StreamingRestart, BinningValueWaitsForTheStreamToStop) {
  EXPECT_EQ(E_UNEXPECTED, c.handle->put_Binning("2x2", nullptr));
  EXPECT_EQ(1, c.cam().binX);
  EXPECT_EQ(Size(64, 48), probe.WaitFrames(2));
}

TEST_F(StreamingRestart, BinningBringsBackTheRegionStoredForIt) {
  // A region stored for 2x2 binning in an earlier session.
  const std::pair<const char*, int32_t> keys[] = {
      {"roi022", 0}, {"xOffset022", 4}, {"yOffset022", 2}, {"xWidth022", 16}, {"yHeight022", 8}};
  for (const auto& k : keys) c.cfg->PutInt(k.first, k.second);
  c.camera->Stop();
  ASSERT_EQ(S_OK, c.handle->put_Binning("2x2", nullptr));
  EXPECT_EQ(4u, c.cam().roi[0]);
  EXPECT_EQ(20u, c.cam().roi[2]);
  ASSERT_EQ(S_OK, c.handle->Start(nullptr, nullptr, StreamProbe::OnFrame, nullptr, nullptr, &probe,
                                  StreamProbe::OnEvent, nullptr, &probe, nullptr, 0));
  EXPECT_EQ(Size(16, 8), probe.WaitFrames(4));  // the region is in binned pixels
}

TEST_F(StreamingRestart, ResolutionStaysWhileStreaming) {
  EXPECT_EQ(E_UNEXPECTED, c.handle->put_eSize(1));
  EXPECT_EQ(Size(64, 48), probe.WaitFrames(2));
}

}  // namespace
}  // namespace vantrel::test
