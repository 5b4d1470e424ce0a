// The level range behind a frame's samples: taken by the pipeline, told to
// the host with event 12, saved once per setting of the save mode, and
// never read from beyond the frame buffer.
#include <vector>

#include "pl_fixture.h"

namespace vantrel::test {
namespace {

constexpr size_t kBlock = 2130;  // the bytes behind the samples, up to the valid bit

std::vector<uint8_t> Frame(size_t sampleBytes, uint8_t low, uint8_t high, bool valid) {
  std::vector<uint8_t> f(sampleBytes + kBlock, 0);
  f[sampleBytes + 2112] = low;
  f[sampleBytes + 2120] = high;
  f[sampleBytes + 2129] = valid ? 0x01 : 0xFE;
  return f;
}

struct Seen {
  int events = 0;
};

struct LevelCamera : PlCamera {
  LevelCamera() : PlCamera(kRaw8) {
    FirstOpen();
    pl->eventSink = [this](uint32_t code, uint32_t, const void*) {
      if (code == 12) ++seen.events;
    };
  }
  std::pair<int, int> Levels() {
    const auto& s = pl->pipeline8->settings;
    return {s.levelLow[0], s.levelHigh[3]};
  }
  Seen seen;
};

TEST(LevelRangeFromFrame, WhereTheBlockLiesAndWhenItCounts) {
  const RECT region{2, 2, 10, 6};  // 8 x 4 samples
  struct Case {
    const char* what;
    size_t sampleBytes;  // where the test puts the block
    const RECT* region;
    bool wide, valid;
    uint8_t low, high;
    std::pair<int, int> levels;
    int events;
  } cases[] = {
      {"whole frame", 16 * 8, nullptr, false, true, 20, 200, {20, 200}, 1},
      {"not carried", 16 * 8, nullptr, false, false, 20, 200, {0, 255}, 0},
      {"region", 8 * 4, &region, false, true, 30, 100, {30, 100}, 1},
      {"16-bit samples", 16 * 8 * 2, nullptr, true, true, 40, 90, {40, 90}, 1},
      {"low not below high", 16 * 8, nullptr, false, true, 90, 90, {0, 255}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelCamera cam;
    const std::vector<uint8_t> f = Frame(c.sampleBytes, c.low, c.high, c.valid);
    cam.pl->LevelRangeFromFrame(f.data(), f.size(), c.region, 16, 8, c.wide);
    EXPECT_EQ(cam.Levels(), c.levels);
    EXPECT_EQ(cam.seen.events, c.events);
  }
}

TEST(LevelRangeFromFrame, AShortBufferIsNotReadPast) {
  LevelCamera cam;
  std::vector<uint8_t> f = Frame(16 * 8, 20, 200, true);
  for (size_t cut : {size_t{1}, size_t{100}, f.size()}) {
    const std::vector<uint8_t> shorter(f.begin(), f.end() - static_cast<std::ptrdiff_t>(cut));
    cam.pl->LevelRangeFromFrame(shorter.data(), shorter.size(), nullptr, 16, 8, false);
  }
  EXPECT_EQ(cam.seen.events, 0);
  EXPECT_EQ(cam.Levels(), std::make_pair(0, 255));
}

TEST(LevelRangeFromFrame, TheSecondFrameAfterTheSaveModeIsStoredOnce) {
  LevelCamera cam;
  cam.pl->levelRangeMode = 1;  // the save mode, as the device-side setter chooses it
  cam.pl->levelRangeSaveCount = 0;
  const uint8_t lows[] = {10, 11, 12, 13};
  for (uint8_t low : lows) {
    const std::vector<uint8_t> f = Frame(16 * 8, low, 200, true);
    cam.pl->LevelRangeFromFrame(f.data(), f.size(), nullptr, 16, 8, false);
  }
  EXPECT_EQ(cam.seen.events, 4);
  EXPECT_EQ(cam.cfg->GetInt("LevelRange", -7), 0);
  EXPECT_EQ(cam.cfg->GetInt("LevelRangeLow", -1), 0x0B0B0B0B);  // the second frame's, every channel
  EXPECT_EQ(cam.cfg->GetInt("LevelRangeHigh", -1), int32_t(0xC8C8C8C8));
}

}  // namespace
}  // namespace vantrel::test
