// A frame copy of a pipeline: what it takes before a frame (the settings
// every time, a derived table only when the pipeline rebuilt it, the one-shot
// requests once) and what the pipeline takes back after the frame (the
// balance results and the histogram).
#include "pipeline/core/frame_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pipeline/core/process_raw.h"
#include "pipeline/isp/balance.h"
#include "pipeline_fixture.h"

namespace vantrel::pl {
namespace {

using test::Fixture;
using test::Owned;

constexpr int kW = 100, kH = 80;
constexpr uint8_t kRggb = 1;

// A raw RGGB frame whose sites hold r, g and b.
std::vector<uint8_t> RawFrame(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> f(size_t(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) f[size_t(y) * kW + x] = (y & 1) ? ((x & 1) ? b : g) : ((x & 1) ? g : r);
  return f;
}

struct CopyFixture : Fixture {
  CopyFixture() {
    store.tempTint = false;
    params.width = kW;
    params.height = kH;
    params.bayerPattern = kRggb;
    params.WbGainProc = [](const int*) {};
    params.BlackLevelProc = [](const uint16_t*) {};
    p = New<uint8_t>();
    copy.reset(PL_NewFrameCopy(*p));
  }
  Owned<uint8_t> p, copy;
  FrameCopyMark mark;
  std::vector<uint8_t> out = std::vector<uint8_t>(size_t(kW) * kH * 3);

  // One frame on the copy, between a take and a hand-back.
  void Frame(std::vector<uint8_t> raw) {
    const FrameStart start = PL_TakeSettings(*p, *copy, mark);
    PL_ProcessRaw(copy.get(), raw.data(), out.data(), nullptr, nullptr, 0, false);
    PL_ReturnResults(*copy, *p, start, mark);
  }
};

TEST(FrameCopy, TakesTheSettingsEachFrameAndATableWhenItWasRebuilt) {
  CopyFixture f;
  ASSERT_NE(f.copy, nullptr);
  EXPECT_EQ(f.copy->corrections, f.p->corrections) << "the corrections are shared, not copied";
  PL_TakeSettings(*f.p, *f.copy, f.mark);
  EXPECT_EQ(f.copy->toneTable, f.p->toneTable);

  ASSERT_EQ(PL_SetContrastGamma(f.p.get(), 60, 140), S_OK);
  f.p->settings.MirrorDirection = 2;
  ASSERT_NE(f.copy->toneTable, f.p->toneTable);
  PL_TakeSettings(*f.p, *f.copy, f.mark);
  EXPECT_EQ(f.copy->toneTable, f.p->toneTable);
  EXPECT_EQ(f.copy->settings.Contrast, 60);
  EXPECT_EQ(f.copy->settings.MirrorDirection, 2);

  // A table the pipeline did not rebuild is not copied again.
  f.copy->toneTable[7] = uint8_t(f.p->toneTable[7] + 1);
  PL_TakeSettings(*f.p, *f.copy, f.mark);
  EXPECT_NE(f.copy->toneTable[7], f.p->toneTable[7]);
}

TEST(FrameCopy, TheBalanceResultsAndTheHistogramGoBackToThePipeline) {
  CopyFixture f;
  ASSERT_NE(f.copy, nullptr);
  ASSERT_EQ(PL_AbbOnce(f.p.get()), S_OK);
  f.Frame(RawFrame(10, 10, 10));
  EXPECT_FALSE(f.p->bbOnce.load()) << "the request went to the copy";
  EXPECT_EQ(std::vector<int16_t>(f.p->settings.blackOffsets, f.p->settings.blackOffsets + 3),
            (std::vector<int16_t>{10, 10, 10}));

  ASSERT_EQ(PL_AwbInit(f.p.get()), S_OK);
  f.p->histogramRequest = 1;
  f.Frame(RawFrame(110, 170, 210));  // the card after the black levels above
  EXPECT_EQ(std::vector<int>(f.p->wbGains, f.p->wbGains + 3), (std::vector<int>{128, 80, 64}));
  EXPECT_TRUE(f.p->wbActive);
  EXPECT_EQ(f.p->wbTable[0][100], 200);
  EXPECT_EQ(f.p->wbTable[2][200], 200);
  EXPECT_EQ(f.p->histogramRequest.load(), 0u) << "a one-frame request is taken once";
  EXPECT_TRUE(std::equal(&f.p->histogram[0][0], &f.p->histogram[0][0] + 4 * 256, &f.copy->histogram[0][0]));
  EXPECT_GT(*std::max_element(&f.p->histogram[0][0], &f.p->histogram[0][0] + 256), 0.0f);

  // The next frame keeps the gains: the copy holds the tables it handed back.
  f.Frame(RawFrame(110, 170, 210));
  EXPECT_EQ(std::vector<int>(f.copy->wbGains, f.copy->wbGains + 3), (std::vector<int>{128, 80, 64}));
  EXPECT_EQ(f.copy->wbTable[1][160], 200);
}

// A frame that ends before its colour stages (here: a region of no pixels)
// must not use up a one-frame histogram request: the next frame serves it.
TEST(FrameCopy, AHistogramRequestOutlivesAFrameThatDidNotServeIt) {
  CopyFixture f;
  ASSERT_NE(f.copy, nullptr);
  f.p->histogramRequest = 1;
  std::vector<uint8_t> raw = RawFrame(110, 170, 210);
  const int32_t empty[4] = {8, 8, 8, 8};
  const FrameStart start = PL_TakeSettings(*f.p, *f.copy, f.mark);
  PL_ProcessRaw(f.copy.get(), raw.data(), f.out.data(), nullptr, empty, 0, false);
  PL_ReturnResults(*f.copy, *f.p, start, f.mark);
  EXPECT_EQ(f.p->histogramRequest.load(), 1u) << "the request waits for a frame that serves it";
  EXPECT_EQ(*std::max_element(&f.p->histogram[0][0], &f.p->histogram[0][0] + 256), 0.0f);

  f.Frame(RawFrame(110, 170, 210));
  EXPECT_EQ(f.p->histogramRequest.load(), 0u);
  EXPECT_GT(*std::max_element(&f.p->histogram[0][0], &f.p->histogram[0][0] + 256), 0.0f);
}

}  // namespace
}  // namespace vantrel::pl
