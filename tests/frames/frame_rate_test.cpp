#include <gtest/gtest.h>

#include "base/hresult.h"
#include "device/front_buffer.h"

namespace vantrel {
namespace {

// Times start well away from 0, which means "no frame yet".
constexpr uint32_t kStart = 100000;

TEST(FrameRate, BeforeTheFirstFrame) {
  CFrameRate r;
  uint32_t frames = 9, time = 9, total = 9;
  EXPECT_EQ(S_OK, r.FrameRate(&frames, &time, &total, kStart));
  EXPECT_EQ(0u, frames);
  EXPECT_EQ(1u, time);
  EXPECT_EQ(0u, total);
  EXPECT_EQ(E_POINTER, r.FrameRate(nullptr, nullptr, nullptr, kStart));
  EXPECT_EQ(E_POINTER, r.FrameCounters(nullptr, nullptr, nullptr, nullptr, nullptr, kStart));
  EXPECT_EQ(S_OK, r.FrameRate(nullptr, nullptr, &total, kStart));
}

TEST(FrameRate, ShortRunsCountFromTheFirstFrame) {
  CFrameRate r;
  for (uint32_t i = 0; i < 10; ++i) r.addGrab(kStart + i * 33);
  uint32_t frames = 0, time = 0;
  EXPECT_EQ(S_OK, r.FrameRate(&frames, &time, nullptr, kStart + 400));
  EXPECT_EQ(10u, frames);
  EXPECT_EQ(400u, time);
}

// 30 frames per second for three seconds: the rate is measured over the
// last second from the ring, and the ring keeps only 11 samples.
TEST(FrameRate, LongRunsMeasureTheLastSecond) {
  CFrameRate r;
  uint32_t now = kStart;
  for (uint32_t i = 0; i < 90; ++i, now += 33) {
    r.addGrab(now);
    std::lock_guard<std::mutex> lock(r.rateMutex);
    r.addDelivered(now);
  }
  EXPECT_EQ(CFrameRate::kRateSamples, r.rateSize);
  uint32_t frames = 0, time = 0, total = 0, delivered = 0, totalDelivered = 0;
  EXPECT_EQ(S_OK, r.FrameCounters(&frames, &time, &total, &delivered, &totalDelivered, now));
  EXPECT_EQ(90u, total);
  EXPECT_EQ(90u, totalDelivered);
  const double fps = frames * 1000.0 / time;
  EXPECT_NEAR(30.3, fps, 1.5);
  EXPECT_NEAR(frames, delivered, 1);  // a sample is taken between the two counts
  EXPECT_GE(time, 1000u);

  r.ResetFrameRate();
  EXPECT_EQ(S_OK, r.FrameRate(&frames, &time, &total, now));
  EXPECT_EQ(0u, total);
  EXPECT_EQ(1u, time);
}

struct LimitCase {
  uint32_t limit;
  uint8_t nameOff;
  bool stillOrTrigger;
  double minShare, maxShare;  // of the offered frames that pass
};

TEST(FrameRateLimit, DropsFramesAboveTheLimitOnly) {
  const LimitCase cases[] = {
      {0, 0, false, 1.0, 1.0},    // no limit
      {10, 0, false, 0.28, 0.4},  // about one frame in three of a 30 fps stream
      {10, 1, false, 1.0, 1.0},   // the "framerate" name turns the limit off
      {10, 0, true, 1.0, 1.0},    // stills and trigger frames always pass
      {60, 0, false, 1.0, 1.0},   // above the stream's own rate
  };
  for (const LimitCase& c : cases) {
    CFrameRate r;
    r.frameRateLimit = c.limit;
    r.framerateName = c.nameOff;
    uint32_t now = kStart, passed = 0;
    constexpr uint32_t kOffered = 300;  // ten seconds
    for (uint32_t i = 0; i < kOffered; ++i, now += 33) {
      r.addGrab(now);
      std::lock_guard<std::mutex> lock(r.rateMutex);
      // The pipeline thread looks a little after the grab counted the frame.
      if (!r.allowFrame(c.stillOrTrigger, now + 1)) continue;
      r.addDelivered(now);
      ++passed;
    }
    const double share = static_cast<double>(passed) / kOffered;
    EXPECT_GE(share, c.minShare) << c.limit << " " << int{c.nameOff} << " " << c.stillOrTrigger;
    EXPECT_LE(share, c.maxShare) << c.limit << " " << int{c.nameOff} << " " << c.stillOrTrigger;
  }
}

}  // namespace
}  // namespace vantrel
