#include <gtest/gtest.h>

#include "test_camera.h"

namespace vantrel {
namespace {

using test::TestCamera;

IStillImage* Still(TestCamera& c) {
  void* out = nullptr;
  c.handle()->QueryInterface(IID_IStillImage, &out);
  return static_cast<IStillImage*>(out);
}

TEST(StillImage, SizeBySizeAndByIndex) {
  TestCamera c;
  IStillImage* s = Still(c);
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(2, s->get_StillResolutionNumber());
  EXPECT_EQ(S_OK, s->put_StillSize(1280, 960));
  uint32_t index = 9;
  EXPECT_EQ(S_OK, s->get_eStillSize(&index));
  EXPECT_EQ(1u, index);
  int32_t w = 0, h = 0;
  EXPECT_EQ(S_OK, s->get_StillSize(&w, &h));
  EXPECT_EQ(1280, w);
  EXPECT_EQ(960, h);
  EXPECT_EQ(S_OK, s->put_eStillSize(0));
  EXPECT_EQ(S_OK, s->get_StillSize(&w, nullptr));
  EXPECT_EQ(2592, w);
  EXPECT_EQ(S_OK, s->get_StillResolution(1, &w, &h));
  EXPECT_EQ(960, h);
}

TEST(StillImage, Refusals) {
  TestCamera c;
  IStillImage* s = Still(c);
  // A preview-only row and an absent size are no still sizes.
  EXPECT_EQ(E_INVALIDARG, s->put_StillSize(1280, 720));
  EXPECT_EQ(E_INVALIDARG, s->put_StillSize(640, 480));
  EXPECT_EQ(E_INVALIDARG, s->put_eStillSize(2));
  EXPECT_EQ(E_INVALIDARG, s->get_StillResolution(2, nullptr, nullptr));
  EXPECT_EQ(E_POINTER, s->get_eStillSize(nullptr));
  EXPECT_EQ(0, c.impl->stillIndex);
}

TEST(StillImage, ModelWithoutStills) {
  TestCamera c;
  c.row.model.still = 0;
  IStillImage* s = Still(c);
  int32_t w = 0;
  uint32_t index = 0;
  EXPECT_EQ(0, s->get_StillResolutionNumber());
  EXPECT_EQ(E_INVALIDARG, s->get_StillSize(&w, &w));
  EXPECT_EQ(E_INVALIDARG, s->get_eStillSize(&index));
  EXPECT_EQ(E_INVALIDARG, s->put_eStillSize(0));
}

TEST(Internal, NominalFrameRates) {
  TestCamera c;
  void* out = nullptr;
  ASSERT_EQ(S_OK, c.handle()->QueryInterface(IID_IInternal, &out));
  IInternal* i = static_cast<IInternal*>(out);
  EXPECT_EQ(30, i->get_NominalFrameRate());
  EXPECT_EQ(25, i->get_NominalFrameRateOf(1));  // the row gives 0
  EXPECT_EQ(60, i->get_NominalFrameRateOf(2));
  EXPECT_EQ(30, i->get_NominalFrameRateOf(7));  // beyond the rows: row 0
  c.resolution = 2;
  EXPECT_EQ(60, i->get_NominalFrameRate());
}

}  // namespace
}  // namespace vantrel
