#include <gtest/gtest.h>

#include <vector>

#include "test_camera.h"

namespace vantrel {
namespace {

using test::MakeRow;
using test::TestCam;

struct CamFixture : ::testing::Test {
  ModelSlot row = MakeRow(0);
  std::atomic<uint8_t> res{0};
  TestCam* cam = new TestCam(&row.model, &res);
  ~CamFixture() override { cam->Destroy(); }
};

TEST_F(CamFixture, ConstructionDefaults) {
  EXPECT_EQ(1, cam->switchByte);
  EXPECT_EQ(0, cam->binIndex);
  EXPECT_EQ(1, cam->binX);
  EXPECT_EQ(1, cam->binY);
  EXPECT_EQ(0, cam->triggerMode);
  EXPECT_EQ(E_UNEXPECTED, cam->hropen);
  EXPECT_EQ(0u, cam->roi[0] | cam->roi[1] | cam->roi[2] | cam->roi[3]);
  EXPECT_FALSE(cam->evtSink);
}

TEST_F(CamFixture, DefaultAnswers) {
  EXPECT_EQ(0u, cam->GetCaps());
  EXPECT_EQ(E_NOTIMPL, cam->SetExpoTime(1000));
  EXPECT_EQ(E_NOTIMPL, cam->bWriteRoi(nullptr));
  EXPECT_EQ(1, cam->StartStep());
  EXPECT_EQ(1, cam->StartEngine(nullptr, 0));
  EXPECT_EQ(0u, cam->GetMaxFrameRate());
  EXPECT_EQ(1u, cam->GetMinFrameRate());
  EXPECT_EQ(4u, cam->GetLevelRangeAlign());
  EXPECT_EQ(0, cam->ST4PlusGuideState());
  EXPECT_EQ(12345u, cam->GetActualExposureTime(12345));
  EXPECT_EQ(0, cam->GetBinValues().count);
  EXPECT_EQ(0, cam->GetPixelFormats(0).count);
  EXPECT_EQ(0, cam->GetWordList().count);
}

TEST(CamCaps, DefectInDeviceBit) {
  ModelSlot row = MakeRow(modelflag::kCg3);
  std::atomic<uint8_t> res{0};
  TestCam* cam = new TestCam(&row.model, &res);
  EXPECT_EQ(devcap::kHwDefect, cam->GetCaps());
  cam->Destroy();
}

TEST_F(CamFixture, BinnedSize) {
  const struct {
    uint8_t factor;
    uint32_t width, height;
  } cases[] = {{1, 2592, 1944}, {2, 1296, 972}, {3, 864, 648}, {5, 518, 388}};
  for (const auto& tc : cases) {
    cam->binX = cam->binY = tc.factor;
    EXPECT_EQ(tc.width, cam->BinnedWidth()) << int(tc.factor);
    EXPECT_EQ(tc.height, cam->BinnedHeight()) << int(tc.factor);
  }
  res = 2;
  cam->binX = 1;
  EXPECT_EQ(1280u, cam->BinnedWidth());
}

TEST_F(CamFixture, EventsReachTheSink) {
  std::vector<uint32_t> seen;
  cam->EvtCallback(0x80);  // no sink: nothing happens
  cam->evtSink = [&](uint32_t evt, uint32_t len, const void* data) {
    seen.insert(seen.end(), {evt, len, data ? 1u : 0u});
  };
  const uint8_t payload[3] = {};
  cam->EvtCallback(0x81);
  cam->EvtCallback(0x84, 3, payload);
  EXPECT_EQ((std::vector<uint32_t>{0x81, 0, 0, 0x84, 3, 1}), seen);
}

TEST_F(CamFixture, RegionListChangesOnlyOnNewRectangles) {
  const RECT rects[2] = {{0, 0, 16, 16}, {32, 32, 64, 64}};
  const RECT bound = {0, 0, 64, 64};
  EXPECT_FALSE(cam->SetRegionList(nullptr, 0, bound));  // empty stays empty
  EXPECT_TRUE(cam->SetRegionList(rects, 2, bound));
  EXPECT_EQ(1, cam->roiChanged);
  EXPECT_EQ(64u, cam->roi[2]);
  EXPECT_EQ(64, cam->roiDevice[3]);
  cam->roiChanged = 0;
  EXPECT_FALSE(cam->SetRegionList(rects, 2, bound));
  EXPECT_EQ(0, cam->roiChanged);
  EXPECT_TRUE(cam->SetRegionList(rects, 1, bound));
  EXPECT_TRUE(cam->SetRegionList(nullptr, 0, RECT{}));  // clearing a list is a change

  cam->ClearRegion();
  EXPECT_EQ(0, cam->roiChanged);
  EXPECT_TRUE(cam->roiList.empty());
  EXPECT_EQ(0u, cam->roi[2]);
}

}  // namespace
}  // namespace vantrel
