// The pipeline side's level range, in software and in the device, and the
// black level scaled to the current pixel format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/pl_pipeline.h"
#include "plbase/pl_fixture.h"

namespace vantrel::test {
namespace level_range_test {

constexpr uint64_t kHwRange = modelflag::kMono16Range;

// A device that records its level-range writes.
class LevelCam final : public DeviceStubs {
 public:
  LevelCam(const CamModel* m, const std::atomic<uint8_t>* res) : DeviceStubs(m, nullptr, res) {}
  void Destroy() override {}
  bool IsOpened() override { return true; }
  HRESULT SetBlackLevel(uint16_t level) override {
    sentBlack.push_back(level);
    return S_OK;
  }
  HRESULT bWriteLevelRange(uint16_t mode, const RECT* rc, const uint16_t* low, const uint16_t* high) override {
    std::string w = std::to_string(mode) + (rc ? " rc" : "");
    if (low && high) w += " " + std::to_string(low[0]) + ".." + std::to_string(high[0]);
    writes.push_back(w);
    return S_OK;
  }
  std::vector<std::string> writes;
  std::vector<uint16_t> sentBlack;
};

struct LevelCamera : PlCamera {
  explicit LevelCamera(uint64_t flags) : PlCamera(flags) { Attach(); }
  void Attach() {
    device = std::make_unique<LevelCam>(&row.model, &pl->resolution);
    pl->device = device.get();
  }
  // A new object over the same store, streaming again.
  void Restart() {
    Reopen();
    Attach();
    pl->InitPipeLineStep1(0);
    pl->InitPipeLineStep2();
  }
  std::vector<uint8_t> Low() const { return {pl->pipeline8->settings.levelLow, pl->pipeline8->settings.levelLow + 4}; }
  std::vector<uint8_t> High() const {
    return {pl->pipeline8->settings.levelHigh, pl->pipeline8->settings.levelHigh + 4};
  }
  std::unique_ptr<LevelCam> device;
};

const uint16_t kLow[4] = {10, 0x0120, 200, 0};
const uint16_t kHigh[4] = {100, 0x0110, 250, 255};

TEST(LevelRangeSoftware, ManualAndAutomaticModes) {
  LevelCamera cam(kRaw8);
  cam.FirstOpen();
  ASSERT_NE(cam.pl->pipeline8, nullptr);
  EXPECT_EQ(cam.pl->SetLevelRangeV2(0, nullptr, kLow, nullptr), E_POINTER);
  EXPECT_EQ(cam.pl->SetLevelRangeV2(2, nullptr, kLow, kHigh), E_INVALIDARG);
  EXPECT_EQ(cam.pl->SetLevelRangeV2(-2, nullptr, kLow, kHigh), E_INVALIDARG);
  ASSERT_EQ(cam.pl->SetLevelRangeV2(0, nullptr, kLow, kHigh), S_OK);
  // 0x20 is not below 0x10 as bytes: that channel becomes the full range.
  EXPECT_EQ(cam.Low(), (std::vector<uint8_t>{10, 0, 200, 0}));
  EXPECT_EQ(cam.High(), (std::vector<uint8_t>{100, 255, 250, 255}));
  EXPECT_EQ(cam.pl->pipeline8->levelTable[0][10], 0) << "the table follows the levels";
  EXPECT_TRUE(cam.device->writes.empty());

  // Automatic: 0.001 in each of the ten lowest and highest bins of every
  // histogram cuts 0.006 at each end.
  auto* p = cam.pl->pipeline8;
  for (auto& h : p->histogram)
    for (int k = 0; k < 10; ++k) h[k] = h[255 - k] = 0.001f;
  ASSERT_EQ(cam.pl->SetLevelRangeV2(1, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(cam.Low(), (std::vector<uint8_t>(4, 6)));
  EXPECT_EQ(cam.High(), (std::vector<uint8_t>(4, 249)));
  // Empty histograms leave the picture as it is.
  for (auto& h : p->histogram)
    for (float& v : h) v = 0;
  cam.pl->PlbLevelRangeAuto();
  EXPECT_EQ(cam.Low(), (std::vector<uint8_t>(4, 0)));
  EXPECT_EQ(cam.High(), (std::vector<uint8_t>(4, 255)));
}

TEST(LevelRangeHardware, SoftwareOnlyModeSendsTheNeutralRangeAndSurvivesARestart) {
  LevelCamera cam(kRaw8 | kHwRange);
  cam.FirstOpen();
  cam.pl->opened = 1;
  ASSERT_EQ(cam.pl->SetLevelRangeV2(-2, nullptr, kLow, kHigh), S_OK);
  EXPECT_EQ(cam.device->writes, (std::vector<std::string>{"0 0..255"}));
  EXPECT_EQ(cam.Low()[0], 10);
  EXPECT_EQ(cam.High()[0], 100);
  cam.pl->FlushCfg();
  cam.Restart();
  EXPECT_EQ(cam.pl->levelRangeMode, -2) << "a negative mode is kept, not rewritten";
  EXPECT_EQ(cam.device->writes, (std::vector<std::string>{"0 0..255"}));
}

TEST(LevelRangeHardware, ModesReachTheDevice) {
  struct Case {
    int16_t mode;
    bool open;
    HRESULT result;
    std::vector<std::string> writes;
    int16_t modeAfter;
  };
  // clang-format off
  const Case cases[] = {
      {0, true, S_OK, {"0 rc 10..100"}, 0},
      {0, false, S_FALSE, {}, 0},
      {1, true, S_OK, {"1 rc"}, 1},
      {2, false, S_OK, {}, 2},
      {-1, true, S_OK, {"65535 rc"}, 5},
      {-1, false, S_FALSE, {}, 5},
      {3, true, E_INVALIDARG, {}, 5},
  };
  // clang-format on
  for (const Case& c : cases) {
    LevelCamera cam(kRaw8 | kHwRange);
    cam.FirstOpen();
    cam.pl->opened = c.open;
    cam.pl->levelRangeMode = 5;  // a marker: -1 and refused modes leave it
    cam.pl->levelRangeSaveCount = 9;
    const RECT rc{4, 2, 100, 50};
    EXPECT_EQ(cam.pl->SetLevelRangeV2(c.mode, &rc, kLow, kHigh), c.result) << c.mode;
    EXPECT_EQ(cam.device->writes, c.writes) << c.mode;
    EXPECT_EQ(cam.pl->levelRangeMode, c.modeAfter) << c.mode;
    if (c.mode == 1) {
      EXPECT_EQ(cam.pl->levelRangeSaveCount, 0);
    }
    int16_t mode = 0;
    RECT got{};
    cam.pl->GetHwLevelRange(&mode, &got, nullptr, nullptr);
    EXPECT_EQ(mode, c.modeAfter);
    if (c.result != E_INVALIDARG) {
      EXPECT_EQ(got.right, 100) << c.mode;
    }
  }
}

// Each edge at its last valid value and one past it: a region may reach the
// frame's edges but not pass them, and a refused one changes nothing.
TEST(LevelRangeHardware, RegionsUpToTheFrameEdgesAndNotBeyond) {
  struct Case {
    const char* what;
    int32_t left, top, right, bottom;  // offsets from the binned width and height for right and bottom
    bool accepted;
  };
  const Case cases[] = {
      {"the whole frame", 0, 0, 0, 0, true},
      {"one past the right edge", 0, 0, 1, 0, false},
      {"one past the bottom edge", 0, 0, 0, 1, false},
      {"left one before the frame", -1, 0, 0, 0, false},
      {"top one before the frame", 0, -1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelCamera cam(kRaw8 | kHwRange);
    cam.FirstOpen();
    cam.pl->opened = 1;
    const int32_t w = int32_t(cam.device->BinnedWidth()), h = int32_t(cam.device->BinnedHeight());
    ASSERT_GT(w, 1);
    ASSERT_GT(h, 1);
    const RECT rc{c.left, c.top, w + c.right, h + c.bottom};
    EXPECT_EQ(cam.pl->SetLevelRangeV2(0, &rc, kLow, kHigh), c.accepted ? S_OK : E_INVALIDARG);
    if (c.accepted) {
      EXPECT_EQ(cam.device->writes, (std::vector<std::string>{"0 rc 10..100"}));
      EXPECT_EQ(cam.pl->levelRangeRect[2], w);
      EXPECT_EQ(cam.pl->levelRangeRect[3], h);
    } else {
      EXPECT_TRUE(cam.device->writes.empty());
      EXPECT_EQ(cam.Low()[0], 0);
      EXPECT_EQ(cam.pl->levelRangeRect[2], 0);
      EXPECT_EQ(cam.pl->levelRangeRect[3], 0);
    }
  }
}

TEST(BlackLevel, StoredInTheDeepestUnitsSentInTheCurrentOnes) {
  LevelCamera cam(kRaw8 | kRaw12 | modelflag::kBlackLevel);
  cam.FirstOpen();
  cam.pl->pixelFormat = 0;  // RAW8
  cam.pl->opened = 1;
  ASSERT_EQ(cam.pl->SetBlackLevel(160), S_OK);
  int32_t level = 0;
  ASSERT_EQ(cam.pl->GetBlackLevel(&level), S_OK);
  EXPECT_EQ(level, 10);
  cam.pl->pixelFormat = 2;  // RAW12
  ASSERT_EQ(cam.pl->GetBlackLevel(&level), S_OK);
  EXPECT_EQ(level, 160);
  ASSERT_EQ(cam.pl->ApplyBlackLevel(), S_OK);
  EXPECT_EQ(cam.device->sentBlack, (std::vector<uint16_t>{10, 160}));

  LevelCamera plain(kRaw8);
  EXPECT_EQ(plain.pl->GetBlackLevel(&level), E_NOTIMPL);
}

}  // namespace level_range_test
}  // namespace vantrel::test
