// One-push balance and level range as a host sees them: a copy of
// libvantrel.so, a simulated colour camera (UCMOS01200KPA) whose scene carries a
// grey card with a colour cast over the centre fifth, pull mode with events.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

// Checks white balance, black balance, level range and native black level through functions looked
// up by name in the loaded library, on a simulated camera whose card reads 100, 160, 200. The
// tests first open the camera with OpenColour, and those that stream then start pull mode with a
// Recorder receiving the events. A one-push result arrives twice, as an event in the Recorder and
// as values in a Pushed object, so the tests wait for both. Pixels are judged by the spread
// between their channels, taken from the middle of a pulled frame.
constexpr uint16_t kUcmos01200kpa = 0x110F;
constexpr uint32_t kWidth = 1280, kHeight = 960;
constexpr uint32_t kEventWhiteBalance = 6, kEventBlackBalance = 8;
constexpr uint16_t kCard[3] = {100, 160, 200};  // R, G, B as the sensor sees it
constexpr uint32_t kNativeBlackLevel = 0x80000015;

// What the one-push callbacks were handed.
struct Pushed {
  // Guards both vectors, since the callbacks fill them on the library's side while the test reads
  // them.
  std::mutex mutex;
  std::vector<int32_t> gains;
  std::vector<uint16_t> levels;
  // Static, because the library takes a plain function pointer; the object travels as ctx and must
  // outlive every callback.
  static void OnGains(const int32_t g[3], void* ctx) {
    auto* self = static_cast<Pushed*>(ctx);
    std::lock_guard<std::mutex> lock(self->mutex);
    // All three values go in under one lock, so a reader that finds the vector non-empty has the
    // complete set. A second callback replaces the values rather than adding to them.
    self->gains.assign(g, g + 3);
  }
  static void OnLevels(const uint16_t l[3], void* ctx) {
    auto* self = static_cast<Pushed*>(ctx);
    std::lock_guard<std::mutex> lock(self->mutex);
    self->levels.assign(l, l + 3);
  }
  // The host callback may run on another thread than the event, after it.
  bool WaitFilled(const std::vector<int32_t>& g, const std::vector<uint16_t>& l) {
    // Up to 500 rounds of 10 ms give the callback about five seconds. Callers pass this object's
    // own vector for the result they expect and an empty temporary for the other, so only the real
    // one can end the wait.
    for (int i = 0; i < 500; ++i) {
      {
        // The inner block drops the lock before the sleep; holding it there would keep the
        // callback from storing its values.
        std::lock_guard<std::mutex> lock(mutex);
        if (!g.empty() || !l.empty()) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

class BalanceHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    // The signature in each Bind is written by hand and the name is only a string, so the compiler
    // cannot check either against the library. A changed export has to be changed here and in the
    // member below.
    awbInit_ = lib_.Bind<HRESULT(HNerilux, NxWhiteBalanceCallback, void*)>("Nerilux_AwbInit");
    awbOnce_ = lib_.Bind<HRESULT(HNerilux, NxTempTintCallback, void*)>("Nerilux_AwbOnce");
    abbOnce_ = lib_.Bind<HRESULT(HNerilux, NxBlackBalanceCallback, void*)>("Nerilux_AbbOnce");
    getBlack_ = lib_.Bind<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_BlackBalance");
    putBlack_ = lib_.Bind<HRESULT(HNerilux, const uint16_t*)>("Nerilux_put_BlackBalance");
    putRange_ = lib_.Bind<HRESULT(HNerilux, const uint16_t*, const uint16_t*)>("Nerilux_put_LevelRange");
    getRange_ = lib_.Bind<HRESULT(HNerilux, uint16_t*, uint16_t*)>("Nerilux_get_LevelRange");
    putRangeV2_ = lib_.Bind<HRESULT(HNerilux, uint16_t, const NxRect*, const uint16_t*, const uint16_t*)>(
        "Nerilux_put_LevelRangeV2");
    getRangeV2_ = lib_.Bind<HRESULT(HNerilux, uint16_t*, NxRect*, uint16_t*, uint16_t*)>("Nerilux_get_LevelRangeV2");
    rangeAuto_ = lib_.Bind<HRESULT(HNerilux)>("Nerilux_LevelRangeAuto");
    putOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    getOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
    pull_ = lib_.Bind<HRESULT(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*)>("Nerilux_PullImageWithRowPitchV2");
  }

  // A UCMOS01200KPA with the grey card, opened with white balance by RGB gains.
  HNerilux OpenColour() {
    VsimConfig c{};
    config_(kUcmos01200kpa, &c);
    // Set after config_, which receives the whole struct and might otherwise replace the card.
    std::copy(kCard, kCard + 3, c.greyCard);
    const int added = add_(&c);
    char text[96];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d;wb=rgb", kUcmos01200kpa, added);
    const std::string narrow(text);
    // Widening character by character is enough because the text is plain ASCII. The string has to
    // stay alive until open_ returns.
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }

  // The centre pixel of the next pulled 24-bit frame.
  std::vector<int> CentrePixel(HNerilux h) {
    // Rows are packed without padding: 1280 * 3 = 3840 bytes. The pitch is passed explicitly, so
    // the buffer size and the pixel offset below both follow from it.
    constexpr int32_t kPitch = kWidth * 3;
    std::vector<uint8_t> rgb(size_t(kPitch) * kHeight);
    NxFrameInfoV2 info{};
    HRESULT hr = E_PENDING;
    // E_PENDING means no frame is ready yet and is retried for at least four seconds; success or a
    // different error ends the loop at once.
    for (int tries = 0; hr == E_PENDING && tries < 4000; ++tries) {
      hr = pull_(h, rgb.data(), 24, kPitch, &info);
      if (hr == E_PENDING) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function. After a
    // failed pull the caller still gets three values from the zero-initialised buffer.
    EXPECT_EQ(S_OK, hr);
    // Row 480 and column 640 give byte 480 * 3840 + 1920 = 1845120, which lies on the card.
    // Callers compare only the largest and smallest channel, so the byte order of the frame does
    // not matter to them.
    const uint8_t* px = &rgb[size_t(kHeight / 2) * kPitch + (kWidth / 2) * 3];
    return {px[0], px[1], px[2]};
  }

  // Frames pulled until a new one carries what the last setting made.
  std::vector<int> SettledCentre(HNerilux h) {
    std::vector<int> px;
    // The first three pixels are thrown away, since those frames may have been processed before
    // the setting took effect.
    for (int i = 0; i < 4; ++i) px = CentrePixel(h);
    return px;
  }

  HRESULT (*awbInit_)(HNerilux, NxWhiteBalanceCallback, void*) = nullptr;
  HRESULT (*awbOnce_)(HNerilux, NxTempTintCallback, void*) = nullptr;
  HRESULT (*abbOnce_)(HNerilux, NxBlackBalanceCallback, void*) = nullptr;
  HRESULT (*getBlack_)(HNerilux, uint16_t*) = nullptr;
  HRESULT (*putBlack_)(HNerilux, const uint16_t*) = nullptr;
  HRESULT (*putRange_)(HNerilux, const uint16_t*, const uint16_t*) = nullptr;
  HRESULT (*getRange_)(HNerilux, uint16_t*, uint16_t*) = nullptr;
  HRESULT (*putRangeV2_)(HNerilux, uint16_t, const NxRect*, const uint16_t*, const uint16_t*) = nullptr;
  HRESULT (*getRangeV2_)(HNerilux, uint16_t*, NxRect*, uint16_t*, uint16_t*) = nullptr;
  HRESULT (*rangeAuto_)(HNerilux) = nullptr;
  HRESULT (*putOption_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*getOption_)(HNerilux, uint32_t, int32_t*) = nullptr;
  HRESULT (*pull_)(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*) = nullptr;
};

TEST_F(BalanceHost, OnePushWhiteBalanceMakesTheCardNeutral) {
  Recorder rec;
  Pushed pushed;
  HNerilux h = OpenColour();
  ASSERT_NE(nullptr, h);
  // Declared after rec and pushed, so it is destroyed before them, also when an ASSERT leaves the
  // test early; the callback contexts are still alive at that point.
  CloseAtExit closer{close_, h};
  EXPECT_EQ(E_UNEXPECTED, awbInit_(h, Pushed::OnGains, &pushed)) << "only while streaming";
  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
  const std::vector<int> before = CentrePixel(h);
  EXPECT_GT(std::max({before[0], before[1], before[2]}) - std::min({before[0], before[1], before[2]}), 50)
      << "the card shows its cast first";

  // The camera was opened with wb=rgb, so the temperature and tint variant is refused even while
  // streaming.
  EXPECT_EQ(E_NOTIMPL, awbOnce_(h, nullptr, nullptr)) << "temperature/tint is not this camera's mode";
  ASSERT_EQ(S_OK, awbInit_(h, Pushed::OnGains, &pushed));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventWhiteBalance); }));
  {
    // Gains as offsets from 128, the largest at 0; the model's initial gains
    // weight the measurement, so the values are the model's own.
    ASSERT_TRUE(pushed.WaitFilled(pushed.gains, {}));
    std::lock_guard<std::mutex> lock(pushed.mutex);
    ASSERT_EQ(pushed.gains.size(), 3u);
    // An offset of 0 stands for the gain 128. With neutral initial gains the card would give 128,
    // 80, 64 and so 0, -48, -64; only the zero holds whatever the initial gains are.
    EXPECT_EQ(*std::max_element(pushed.gains.begin(), pushed.gains.end()), 0);
  }
  const std::vector<int> after = SettledCentre(h);
  // Gains and tables work in whole numbers, so the channels may end up to two levels apart instead
  // of exactly equal.
  EXPECT_LE(std::max({after[0], after[1], after[2]}) - std::min({after[0], after[1], after[2]}), 2)
      << after[0] << ", " << after[1] << ", " << after[2];
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(BalanceHost, OnePushBlackBalanceRaisesItsEvent) {
  Recorder rec;
  Pushed pushed;
  HNerilux h = OpenColour();
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  EXPECT_EQ(E_UNEXPECTED, abbOnce_(h, Pushed::OnLevels, &pushed));
  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  ASSERT_EQ(S_OK, abbOnce_(h, Pushed::OnLevels, &pushed));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventBlackBalance); }));
  // Black balance reports the mean of each channel over its rectangle, which on an evenly coloured
  // card is the card's own colour.
  const std::vector<uint16_t> card(kCard, kCard + 3);
  {
    ASSERT_TRUE(pushed.WaitFilled({}, pushed.levels));
    std::lock_guard<std::mutex> lock(pushed.mutex);
    EXPECT_EQ(pushed.levels, card) << "the balance rectangle lies on the card";
  }
  uint16_t levels[3] = {};
  ASSERT_EQ(S_OK, getBlack_(h, levels));
  EXPECT_EQ(std::vector<uint16_t>(levels, levels + 3), card);
  // An 8-bit camera takes levels up to 256.
  const uint16_t top[3] = {256, 0, 0}, over[3] = {257, 0, 0};
  EXPECT_EQ(S_OK, putBlack_(h, top));
  EXPECT_EQ(E_INVALIDARG, putBlack_(h, over));
  EXPECT_EQ(E_POINTER, putBlack_(h, nullptr));
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(BalanceHost, LevelRangeManualAndAutomatic) {
  Recorder rec;
  HNerilux h = OpenColour();
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  EXPECT_EQ(E_UNEXPECTED, rangeAuto_(h)) << "only while streaming";
  // Channel 1 tests the reduction to bytes: 0x0120 becomes 32 and 0x0110 becomes 16, and as 32 is
  // not below 16 the channel falls back to 0..255. Channel 0 is a valid pair and stays 50..150.
  const uint16_t low[4] = {50, 0x0120, 0, 0}, high[4] = {150, 0x0110, 255, 255};
  ASSERT_EQ(S_OK, putRange_(h, low, high));
  uint16_t gotLow[4] = {}, gotHigh[4] = {};
  ASSERT_EQ(S_OK, getRange_(h, gotLow, gotHigh));
  EXPECT_EQ(std::vector<uint16_t>(gotLow, gotLow + 4), (std::vector<uint16_t>{50, 0, 0, 0}));
  EXPECT_EQ(std::vector<uint16_t>(gotHigh, gotHigh + 4), (std::vector<uint16_t>{150, 255, 255, 255}));
  EXPECT_EQ(E_POINTER, putRange_(h, low, nullptr));

  // This model keeps the level range in software only.
  const NxRect aligned{4, 0, 104, 50}, unaligned{3, 0, 101, 50};
  // Differs from the accepted rectangle only in its odd left and right edges, so these cause the
  // refusal.
  EXPECT_EQ(E_INVALIDARG, putRangeV2_(h, 0, &unaligned, low, high));
  EXPECT_EQ(E_INVALIDARG, putRangeV2_(h, 2, &aligned, low, high));
  // The exported parameter is unsigned, so -2 travels as 65534; on this model it is refused like
  // mode 2.
  EXPECT_EQ(E_INVALIDARG, putRangeV2_(h, uint16_t(-2), &aligned, low, high));
  const uint16_t wide[4] = {0, 0, 0, 0}, full[4] = {255, 255, 255, 255};
  ASSERT_EQ(S_OK, putRangeV2_(h, 0, &aligned, wide, full));
  // 9 is a marker: reading back 0 proves that the getter wrote the mode. The null rectangle in the
  // call shows that this output is optional.
  uint16_t mode = 9;
  ASSERT_EQ(S_OK, getRangeV2_(h, &mode, nullptr, gotLow, gotHigh));
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(gotHigh[0], 255);

  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
  ASSERT_EQ(S_OK, rangeAuto_(h));
  ASSERT_EQ(S_OK, getRange_(h, gotLow, gotHigh));
  // The exact limits depend on the scene, so only their order is checked: each channel must keep a
  // non-empty range.
  for (int k = 0; k < 4; ++k) EXPECT_LT(gotLow[k], gotHigh[k]) << k;
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(BalanceHost, NativeBlackLevelNeedsTheModelsBlackLevel) {
  HNerilux h = OpenColour();
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  int32_t value = -1;
  EXPECT_EQ(E_NOTIMPL, putOption_(h, kNativeBlackLevel, 10));
  EXPECT_EQ(E_NOTIMPL, getOption_(h, kNativeBlackLevel, &value));
  // The refused getter must leave the caller's variable alone, so the initial -1 survives.
  EXPECT_EQ(value, -1);
}

}  // namespace
}  // namespace vantrel::test
