#include <gtest/gtest.h>

#include <algorithm>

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

// Ten frames 33 ms apart: nine intervals since the first frame, whenever
// before the eleventh frame is due the host asks. One frame alone tells no
// rate.
TEST(FrameRate, ShortRunsCountFromTheFirstFrame) {
  CFrameRate r;
  r.addGrab(kStart);
  uint32_t frames = 9, time = 0;
  EXPECT_EQ(S_OK, r.FrameRate(&frames, &time, nullptr, kStart + 20));
  EXPECT_EQ(0u, frames);
  for (uint32_t i = 1; i < 10; ++i) r.addGrab(kStart + i * 33);
  for (uint32_t now : {kStart + 297, kStart + 310, kStart + 330}) {
    EXPECT_EQ(S_OK, r.FrameRate(&frames, &time, nullptr, now));
    EXPECT_EQ(9u, frames) << now - kStart;
    EXPECT_EQ(297u, time) << now - kStart;
  }
}

struct PaceCase {
  double fps;
  uint32_t frames;  // how many come, a few seconds of them
};

// At 0.4, 5 and 27 frames per second the host's frames x 1000 / time is the
// pace, read as a frame arrives, once the pipeline has delivered it, between
// two, or just before the next: the time runs between frames' arrivals,
// never from a frame to the moment of asking, nor from a delivery. Each
// frame is delivered 30 ms after it came, so some samples are a delivery's.
TEST(FrameRate, ReadsThePaceAtAnyMoment) {
  constexpr uint32_t kLatency = 30;
  for (const PaceCase& c : {PaceCase{0.4, 8}, PaceCase{5, 30}, PaceCase{27, 120}}) {
    CFrameRate r;
    const auto due = [&](uint32_t i) { return kStart + static_cast<uint32_t>(i * 1000 / c.fps); };
    for (uint32_t i = 0; i < c.frames; ++i) {
      const uint32_t interval = due(i + 1) - due(i);
      // A time in whole milliseconds tells a pace to 2 % once it spans a second.
      const bool check = i >= c.fps + 1;
      const auto read = [&](uint32_t after, uint32_t deliveredSoFar) {
        uint32_t frames = 0, time = 0, total = 0, delivered = 0, totalDelivered = 0;
        ASSERT_EQ(S_OK, r.FrameCounters(&frames, &time, &total, &delivered, &totalDelivered, due(i) + after));
        EXPECT_EQ(i + 1, total);
        EXPECT_EQ(deliveredSoFar, totalDelivered);
        if (!check) return;
        EXPECT_NEAR(c.fps, frames * 1000.0 / time, c.fps * 0.02) << c.fps << " fps, frame " << i << " + " << after;
        EXPECT_NEAR(frames, delivered, 1) << c.fps << " fps, frame " << i << " + " << after;
      };
      r.addGrab(due(i));
      read(0, i);
      {
        std::lock_guard<std::mutex> lock(r.rateMutex);
        r.addDelivered(due(i) + kLatency);
      }
      for (uint32_t after : {kLatency, std::max(kLatency, interval / 2), interval - 1}) read(after, i + 1);
    }
  }
}

// Frames that stop coming: once the next is overdue the rate falls, the
// longer the wait the lower, rather than reading the last pace; after a
// second or more it holds no more than the few frames before the last.
TEST(FrameRate, FallsWhenFramesStop) {
  CFrameRate r;
  for (uint32_t i = 0; i < 60; ++i) r.addGrab(kStart + i * 50);
  const uint32_t last = kStart + 59 * 50;
  double before = 20.0;
  for (uint32_t wait : {50u, 120u, 500u, 2000u, 10000u}) {
    uint32_t frames = 0, time = 0;
    ASSERT_EQ(S_OK, r.FrameRate(&frames, &time, nullptr, last + wait));
    const double fps = frames * 1000.0 / time;
    if (wait == 50u) {
      EXPECT_DOUBLE_EQ(20.0, fps);
    } else {
      EXPECT_LT(fps, before) << wait;
    }
    if (wait >= 1000u) {
      EXPECT_LT(fps, 3000.0 / wait) << wait;
    }
    before = fps;
  }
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
