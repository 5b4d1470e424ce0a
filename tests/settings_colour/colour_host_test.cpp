// Colour and tone settings as a host makes them: a copy of libvantrel.so,
// simulated UCMOS00390KMA (monochrome) and UCMOS01200KPA (colour bars laid out RGGB),
// the setters' ranges and answers, and pulled frames that show each setting.
#include <cmath>
#include <functional>

#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kUcmos01200kpa = 0x110F;
constexpr uint32_t kEventChrome = 3;

using Put1 = HRESULT(HNerilux, int32_t);
using Get1 = HRESULT(HNerilux, int32_t*);

// One pulled frame of three bytes a pixel, blue first.
struct Frame {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> bytes;
  struct Px {
    int r, g, b;
  };
  Px At(uint32_t x, uint32_t y) const {
    const uint8_t* p = &bytes[(size_t{y} * width + x) * 3];
    return {p[2], p[1], p[0]};
  }
  // The middle of colour bar k (white, yellow, cyan, green, magenta, red,
  // blue, black).
  Px Bar(uint32_t k) const { return At((2 * k + 1) * width / 16, height / 2); }
};

bool Grey(const Frame::Px& p) { return p.r == p.g && p.g == p.b; }

class ColourHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    pullV2_ = lib_.Bind<HRESULT(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*)>("Nerilux_PullImageWithRowPitchV2");
  }

  // A new simulated camera of `product`, opened with the parameters.
  HNerilux Open(uint16_t product, const char* params = "") {
    VsimConfig c{};
    config_(product, &c);
    const int added = add_(&c);
    char text[120];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d%s", product, added, params);
    const std::string narrow(text);
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }
  template <typename Fn>
  Fn* Export(const char* name) {
    return lib_.Bind<Fn>(name);
  }

  // Pulls frames until one satisfies `pred` (the settings reach the frames
  // that the pipeline runs after them); false after three seconds.
  bool PullUntil(HNerilux h, const std::function<bool(const Frame&)>& pred, Frame* out) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
      NxFrameInfoV2 info{};
      std::vector<uint8_t> buffer(size_t{width_} * height_ * 3);
      if (pullV2_(h, buffer.data(), 24, int32_t(width_ * 3), &info) != S_OK) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      out->width = info.width, out->height = info.height;
      out->bytes = std::move(buffer);
      if (pred(*out)) return true;
    }
    return false;
  }
  // Streams a colour camera in pull mode until its first image.
  HNerilux StartColour(Recorder& rec, const char* params = "") {
    HNerilux h = Open(kUcmos01200kpa, params);
    EXPECT_NE(nullptr, h);
    if (!h) return nullptr;
    int32_t w = 0, hgt = 0;
    Export<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_Size")(h, &w, &hgt);
    width_ = uint32_t(w), height_ = uint32_t(hgt);
    EXPECT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
    EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
    return h;
  }

  HRESULT (*pullV2_)(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*) = nullptr;
  uint32_t width_ = 0, height_ = 0;
};

// Each integer setting: its range edges, its default, and what putting the
// value it already has answers (hue, saturation and brightness are sent as one
// set and always answer S_OK).
TEST_F(ColourHost, IntegerSettingsKeepTheirRanges) {
  HNerilux h = Open(kUcmos01200kpa);
  ASSERT_NE(nullptr, h);
  CloseAtExit guard{close_, h};
  const struct {
    const char* name;
    int32_t def, below, low, high, above;
    HRESULT unchanged;
  } cases[] = {
      {"Hue", 0, -181, -180, 180, 181, S_OK},        {"Saturation", 128, -1, 0, 255, 256, S_OK},
      {"Brightness", 0, -256, -255, 255, 256, S_OK}, {"Contrast", 0, -256, -255, 255, 256, S_FALSE},
      {"Gamma", 100, 19, 20, 180, 181, S_FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put1* put = Export<Put1>((std::string("Nerilux_put_") + c.name).c_str());
    Get1* get = Export<Get1>((std::string("Nerilux_get_") + c.name).c_str());
    int32_t value = -1000;
    ASSERT_EQ(S_OK, get(h, &value));
    EXPECT_EQ(c.def, value);
    EXPECT_EQ(c.unchanged, put(h, c.def)) << "unchanged";
    EXPECT_EQ(E_INVALIDARG, put(h, c.below));
    EXPECT_EQ(E_INVALIDARG, put(h, c.above));
    EXPECT_EQ(S_OK, put(h, c.low));
    EXPECT_EQ(S_OK, put(h, c.high));
    EXPECT_EQ(S_OK, get(h, &value));
    EXPECT_EQ(c.high, value) << "a refused value changed nothing";
    EXPECT_EQ(E_POINTER, get(h, nullptr));
  }
}

TEST_F(ColourHost, MonochromeModelsRefuseColourSettings) {
  HNerilux h = Open(kUcmos00390kma);
  ASSERT_NE(nullptr, h);
  CloseAtExit guard{close_, h};
  for (const char* name : {"Nerilux_put_Hue", "Nerilux_put_Saturation", "Nerilux_put_Brightness", "Nerilux_put_Chrome"})
    EXPECT_EQ(E_NOTIMPL, Export<Put1>(name)(h, 1)) << name;
  int32_t value = 0;
  EXPECT_EQ(E_NOTIMPL, Export<Get1>("Nerilux_get_Hue")(h, &value));
  EXPECT_EQ(E_NOTIMPL, Export<HRESULT(HNerilux, int32_t, int32_t)>("Nerilux_put_TempTint")(h, 6503, 1000));
  const int32_t gains[3] = {0, 0, 0};
  EXPECT_EQ(E_NOTIMPL, Export<HRESULT(HNerilux, const int32_t*)>("Nerilux_put_WhiteBalanceGain")(h, gains));
  EXPECT_EQ(E_NOTIMPL, Export<HRESULT(HNerilux, const double*)>("Nerilux_put_ColorMatrix")(h, nullptr));
  const uint16_t init[3] = {256, 256, 256};
  EXPECT_EQ(E_NOTIMPL, Export<HRESULT(HNerilux, const uint16_t*)>("Nerilux_put_InitWBGain")(h, init));

  EXPECT_EQ(S_FALSE, Export<Get1>("Nerilux_get_Chrome")(h, &value));
  EXPECT_EQ(1, value);
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Contrast")(h, 40)) << "tone settings work on every model";
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Negative")(h, 7));
  EXPECT_EQ(S_OK, Export<Get1>("Nerilux_get_Negative")(h, &value));
  EXPECT_EQ(1, value);
}

TEST_F(ColourHost, TemperatureAndTintMode) {
  HNerilux h = Open(kUcmos01200kpa);
  ASSERT_NE(nullptr, h);
  CloseAtExit guard{close_, h};
  auto put = Export<HRESULT(HNerilux, int32_t, int32_t)>("Nerilux_put_TempTint");
  auto get = Export<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_TempTint");
  int32_t temp = 0, tint = 0;
  ASSERT_EQ(S_OK, get(h, &temp, &tint));
  EXPECT_EQ(6503, temp);
  EXPECT_EQ(1000, tint);
  for (auto bad : {std::pair{1999, 1000}, {15001, 1000}, {6503, 199}, {6503, 2501}})
    EXPECT_EQ(E_INVALIDARG, put(h, bad.first, bad.second)) << bad.first << ", " << bad.second;
  EXPECT_EQ(S_FALSE, put(h, 6503, 1000));
  EXPECT_EQ(S_OK, put(h, 15000, 2500));
  EXPECT_EQ(S_OK, put(h, 2000, 200));
  EXPECT_EQ(S_OK, get(h, &temp, nullptr));
  EXPECT_EQ(2000, temp);
  EXPECT_EQ(S_OK, get(h, nullptr, &tint));
  EXPECT_EQ(200, tint);
  EXPECT_EQ(E_POINTER, get(h, nullptr, nullptr));

  int32_t gains[3] = {};
  EXPECT_EQ(E_NOTIMPL, Export<HRESULT(HNerilux, const int32_t*)>("Nerilux_put_WhiteBalanceGain")(h, gains));
  EXPECT_EQ(E_NOTIMPL, Export<HRESULT(HNerilux, int32_t*)>("Nerilux_get_WhiteBalanceGain")(h, gains));
}

TEST_F(ColourHost, GainModeClampsAndRoundTrips) {
  HNerilux h = Open(kUcmos01200kpa, ";wb=rgb");
  ASSERT_NE(nullptr, h);
  CloseAtExit guard{close_, h};
  auto put = Export<HRESULT(HNerilux, const int32_t*)>("Nerilux_put_WhiteBalanceGain");
  auto get = Export<HRESULT(HNerilux, int32_t*)>("Nerilux_get_WhiteBalanceGain");
  int32_t gains[3] = {-1, -1, -1};
  ASSERT_EQ(S_OK, get(h, gains));
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0}), std::vector<int32_t>(gains, gains + 3));
  const int32_t wide[3] = {200, 0, -300};
  EXPECT_EQ(S_OK, put(h, wide));
  ASSERT_EQ(S_OK, get(h, gains));
  EXPECT_EQ((std::vector<int32_t>{127, 0, -127}), std::vector<int32_t>(gains, gains + 3));
  EXPECT_EQ(S_OK, put(h, gains));
  EXPECT_EQ(E_POINTER, put(h, nullptr));
  EXPECT_EQ(E_POINTER, get(h, nullptr));

  int32_t temp = 0;
  EXPECT_EQ(E_NOTIMPL, Export<HRESULT(HNerilux, int32_t, int32_t)>("Nerilux_put_TempTint")(h, 6503, 1000));
  EXPECT_EQ(E_NOTIMPL, Export<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_TempTint")(h, &temp, &temp));
}

// The metering rectangles lie inside the frame (1280 x 960 on UCMOS01200KPA).
TEST_F(ColourHost, RectanglesAreCheckedAgainstTheFrame) {
  HNerilux h = Open(kUcmos01200kpa);
  ASSERT_NE(nullptr, h);
  CloseAtExit guard{close_, h};
  using PutRect = HRESULT(HNerilux, const NxRect*);
  using GetRect = HRESULT(HNerilux, NxRect*);
  for (const char* kind : {"AE", "AWB", "ABB"}) {
    SCOPED_TRACE(kind);
    PutRect* put = Export<PutRect>((std::string("Nerilux_put_") + kind + "AuxRect").c_str());
    GetRect* get = Export<GetRect>((std::string("Nerilux_get_") + kind + "AuxRect").c_str());
    const NxRect whole = {0, 0, 1280, 960};
    EXPECT_EQ(S_OK, put(h, &whole));
    EXPECT_EQ(S_FALSE, put(h, &whole));
    for (const NxRect bad : {NxRect{10, 10, 10, 20}, NxRect{0, 0, 1281, 960}, NxRect{-2, 0, 8, 8}})
      EXPECT_EQ(E_INVALIDARG, put(h, &bad)) << bad.left << "," << bad.top << "," << bad.right << "," << bad.bottom;
    EXPECT_EQ(E_POINTER, put(h, nullptr));
    NxRect back{};
    ASSERT_EQ(S_OK, get(h, &back));
    EXPECT_EQ(1280, back.right);
    EXPECT_EQ(960, back.bottom);
    EXPECT_EQ(E_POINTER, get(h, nullptr));
  }

  HNerilux mono = Open(kUcmos00390kma);
  ASSERT_NE(nullptr, mono);
  CloseAtExit monoGuard{close_, mono};
  const NxRect small = {0, 0, 16, 16};
  EXPECT_EQ(E_NOTIMPL, Export<PutRect>("Nerilux_put_AWBAuxRect")(mono, &small));
  EXPECT_EQ(S_OK, Export<PutRect>("Nerilux_put_ABBAuxRect")(mono, &small));
}

// The bars as the pipeline renders them by default, then each setting's
// effect on the frames pulled after it. (White balance scales the channels
// against the weakest one, which the saturated bars cannot show: its tables
// are checked in-process.)
TEST_F(ColourHost, PulledFramesFollowTheSettings) {
  Recorder rec;
  HNerilux h = StartColour(rec, ";wb=rgb");
  ASSERT_NE(nullptr, h);
  CloseAtExit guard{close_, h};
  Frame f;
  auto redBar = [](const Frame& x) {
    const Frame::Px p = x.Bar(5);
    return p.r > p.g + 60 && p.r > p.b + 60;
  };
  ASSERT_TRUE(PullUntil(h, redBar, &f)) << "red bar " << f.Bar(5).r << "," << f.Bar(5).g << "," << f.Bar(5).b;

  // Grey output: every bar's three channels agree.
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Chrome")(h, 1));
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Chrome")(h, 1));
  EXPECT_TRUE(PullUntil(
      h,
      [](const Frame& x) {
        for (uint32_t k = 0; k < 8; ++k)
          if (!Grey(x.Bar(k))) return false;
        return x.Bar(0).r > x.Bar(7).r;
      },
      &f));
  EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventChrome); }));
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Chrome")(h, 0));
  EXPECT_TRUE(PullUntil(h, redBar, &f));

  // Negative: the black bar turns light, the white bar dark.
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Negative")(h, 1));
  EXPECT_TRUE(PullUntil(
      h, [](const Frame& x) { return x.Bar(7).g > 200 && x.Bar(0).g < 55; }, &f));
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Negative")(h, 0));

  // Saturation 0: grey again, through the colour tables this time.
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Saturation")(h, 0));
  EXPECT_TRUE(PullUntil(
      h,
      [](const Frame& x) {
        const Frame::Px p = x.Bar(5);
        return std::abs(p.r - p.g) <= 2 && std::abs(p.g - p.b) <= 2 && x.Bar(7).g < 40;
      },
      &f));
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Saturation")(h, 128));
  EXPECT_TRUE(PullUntil(h, redBar, &f));

  EXPECT_EQ(S_OK, stop_(h));
}

// Settings made before streaming are in the first frames.
TEST_F(ColourHost, SettingsMadeWhileStoppedReachTheFirstFrames) {
  Recorder rec;  // outlives the camera: events arrive until the close has joined its threads
  HNerilux h = Open(kUcmos01200kpa);
  ASSERT_NE(nullptr, h);
  CloseAtExit guard{close_, h};
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Chrome")(h, 1));
  EXPECT_EQ(S_OK, Export<Put1>("Nerilux_put_Negative")(h, 1));
  int32_t w = 0, hgt = 0;
  Export<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_Size")(h, &w, &hgt);
  width_ = uint32_t(w), height_ = uint32_t(hgt);
  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
  Frame f;
  ASSERT_TRUE(PullUntil(
      h, [](const Frame&) { return true; }, &f));
  for (uint32_t k = 0; k < 8; ++k) EXPECT_TRUE(Grey(f.Bar(k))) << "bar " << k;
  EXPECT_GT(f.Bar(7).g, 200) << "black turned light";
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(ColourHost, ColourMatrixReachesTheFrames) {
  Recorder rec;
  HNerilux h = StartColour(rec);
  ASSERT_NE(nullptr, h);
  CloseAtExit guard{close_, h};
  auto matrix = Export<HRESULT(HNerilux, const double*)>("Nerilux_put_ColorMatrix");
  Frame f;
  auto redBar = [](const Frame& x) {
    const Frame::Px p = x.Bar(5);
    return p.r > p.b + 60;
  };
  ASSERT_TRUE(PullUntil(h, redBar, &f));

  // Mostly red and blue swapped (a first element of 0 would mean "no
  // matrix" to the pipeline side).
  const double swapRedBlue[9] = {0.2, 0, 0.8, 0, 1, 0, 0.8, 0, 0.2};
  EXPECT_EQ(S_OK, matrix(h, swapRedBlue));
  EXPECT_TRUE(PullUntil(
      h, [](const Frame& x) { return x.Bar(5).b > x.Bar(5).r + 60; }, &f))
      << "red bar " << f.Bar(5).r << "," << f.Bar(5).g << "," << f.Bar(5).b;
  const double bad[9] = {1, 0, 0, 0, std::nan(""), 0, 0, 0, 1};
  EXPECT_EQ(E_INVALIDARG, matrix(h, bad));
  EXPECT_EQ(S_OK, matrix(h, nullptr)) << "back to the model's own matrix";
  EXPECT_TRUE(PullUntil(h, redBar, &f));

  EXPECT_EQ(S_OK, stop_(h));
}

}  // namespace
}  // namespace vantrel::test
