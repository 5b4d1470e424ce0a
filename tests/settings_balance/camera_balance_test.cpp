// The camera object's black-balance ceilings and the black level in the
// sensor's native width (option 0x80000015), over a 12-bit model with a
// black-level setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/base_impl.h"
#include "plbase/pl_fixture.h"

namespace vantrel::test {
namespace camera_balance_test {

constexpr uint64_t kFlags = kRaw8 | kRaw12 | modelflag::kBlackLevel;

struct BalanceCamera {
  explicit BalanceCamera(uint64_t flags) : camera(flags), side(flags) {
    camera.row.bitdepth = 12;
    side.FirstOpen();
    camera.impl->pl = side.pl.get();
  }
  ~BalanceCamera() { camera.impl->pl = nullptr; }
  TestCamera camera;
  PlCamera side;
};

TEST(CameraBlackBalance, CeilingFollowsTheCurrentDepth) {
  BalanceCamera c(kFlags);
  ICam* cam = c.camera.handle();
  struct Case {
    uint8_t format;
    uint16_t top;
  };
  for (const Case& k : {Case{0, 256}, Case{2, 4096}}) {
    c.side.pl->pixelFormat = k.format;
    const uint16_t top[3] = {k.top, 0, 0}, over[3] = {uint16_t(k.top + 1), 0, 0};
    EXPECT_EQ(cam->put_BlackBalance(top), S_OK) << int(k.format);
    EXPECT_EQ(cam->put_BlackBalance(over), E_INVALIDARG) << int(k.format);
    uint16_t got[3] = {};
    ASSERT_EQ(cam->get_BlackBalance(got), S_OK);
    EXPECT_EQ(got[0], k.top) << "a refused value changes nothing";
  }
}

TEST(CameraBlackBalance, MonoModelsTakeOneLevel) {
  BalanceCamera c(kFlags | modelflag::kMono);
  const uint16_t equal[3] = {5, 5, 5}, unequal[3] = {5, 6, 5};
  EXPECT_EQ(c.camera.handle()->put_BlackBalance(equal), S_OK);
  EXPECT_EQ(c.camera.handle()->put_BlackBalance(unequal), E_INVALIDARG);
}

TEST(CameraNativeBlackLevel, StoredUnscaledWhateverTheFormat) {
  BalanceCamera c(kFlags);
  ICam* cam = c.camera.handle();
  c.side.pl->opened = 1;       // started: the device takes the level at once
  c.side.pl->pixelFormat = 0;  // RAW8: the native value is still in 12-bit units
  EXPECT_EQ(NativeBlackLevelOption(cam, true, 160, nullptr), S_OK);
  EXPECT_EQ(NativeBlackLevelOption(cam, true, 160, nullptr), S_FALSE);
  int32_t value = 0;
  ASSERT_EQ(NativeBlackLevelOption(cam, false, 0, &value), S_OK);
  EXPECT_EQ(value, 160);
  int32_t scaled = 0;
  ASSERT_EQ(c.side.pl->GetBlackLevel(&scaled), S_OK);
  EXPECT_EQ(scaled, 10);
  for (int32_t bad : {497, -1, 0x10000})
    EXPECT_EQ(NativeBlackLevelOption(cam, true, bad, nullptr), E_INVALIDARG) << bad;
  EXPECT_EQ(c.side.pl->blackLevel, 160);
  EXPECT_EQ(NativeBlackLevelOption(cam, false, 0, nullptr), E_POINTER);

  BalanceCamera plain(kRaw8 | kRaw12);
  EXPECT_EQ(NativeBlackLevelOption(plain.camera.handle(), true, 1, nullptr), E_NOTIMPL);
  EXPECT_EQ(NativeBlackLevelOption(plain.camera.handle(), false, 0, &value), E_NOTIMPL);
}

// A started device gets the level scaled to the current format; a closed
// one gets nothing and the setter answers S_FALSE, the level kept for the
// next start.
TEST(CameraNativeBlackLevel, ReachesTheDeviceOnceStarted) {
  struct Case {
    uint8_t opened, format;
    HRESULT expected;
    std::vector<std::string> sent;
  };
  const Case cases[] = {{0, 0, S_FALSE, {}}, {1, 0, S_OK, {"SetBlackLevel(10)"}}, {1, 2, S_OK, {"SetBlackLevel(160)"}}};
  for (const Case& k : cases) {
    BalanceCamera c(kFlags);
    c.side.pl->opened = k.opened;
    c.side.pl->pixelFormat = k.format;
    c.side.cam->calls.clear();
    EXPECT_EQ(NativeBlackLevelOption(c.camera.handle(), true, 160, nullptr), k.expected) << int(k.opened);
    EXPECT_EQ(c.side.cam->calls, k.sent) << int(k.opened) << " " << int(k.format);
    int32_t value = 0;
    ASSERT_EQ(NativeBlackLevelOption(c.camera.handle(), false, 0, &value), S_OK);
    EXPECT_EQ(value, 160) << "read back unscaled";
    EXPECT_EQ(c.side.pl->ApplyBlackLevel(), k.expected) << "the start's re-send";
  }
}

}  // namespace camera_balance_test
}  // namespace vantrel::test
