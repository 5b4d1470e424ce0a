// Pulls as a host makes them: a copy of libvantrel.so, a simulated model
// UCMOS00390KMA (a monochrome camera whose scene is a grey ramp across the width),
// pull mode with its image event, and the pulled pixels checked against the
// scene after the pipeline.
#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint32_t kWidth = 720, kHeight = 540;
constexpr uint32_t kEventStill = 5;

// The simulator's ramp: column x of every row.
uint8_t Ramp(uint32_t x) { return static_cast<uint8_t>(x * 255 / (kWidth - 1)); }

class PullHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    waitV4_ =
        lib_.Bind<HRESULT(HNerilux, uint32_t, void*, int32_t, int32_t, int32_t, NxFrameInfoV4*)>("Nerilux_WaitImageV4");
    pullV2_ = lib_.Bind<HRESULT(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*)>("Nerilux_PullImageWithRowPitchV2");
    snap_ = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_Snap");
  }
  // Streams in pull mode until the first image event.
  HNerilux StartPulling(Recorder& rec) {
    HNerilux h = OpenNew();
    EXPECT_NE(nullptr, h);
    if (!h) return nullptr;
    EXPECT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
    EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
    return h;
  }

  HRESULT (*waitV4_)(HNerilux, uint32_t, void*, int32_t, int32_t, int32_t, NxFrameInfoV4*) = nullptr;
  HRESULT (*pullV2_)(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*) = nullptr;
  HRESULT (*snap_)(HNerilux, uint32_t) = nullptr;
};

TEST_F(PullHost, PulledFramesShowTheScene) {
  Recorder rec;
  HNerilux h = StartPulling(rec);
  ASSERT_NE(nullptr, h);

  std::vector<uint8_t> grey(kWidth * kHeight, 0);
  NxFrameInfoV4 info{};
  ASSERT_EQ(S_OK, waitV4_(h, 2000, grey.data(), 0, 8, -1, &info));
  EXPECT_EQ(kWidth, info.width);
  EXPECT_EQ(kHeight, info.height);
  for (uint32_t y = 0; y < kHeight; y += 67)
    for (uint32_t x = 0; x < kWidth; ++x) ASSERT_EQ(Ramp(x), grey[y * kWidth + x]) << x << "," << y;

  // The same scene three bytes a pixel at an explicit pitch, in a later frame.
  constexpr int32_t kPitch = kWidth * 3 + 16;
  std::vector<uint8_t> rgb(kPitch * kHeight, 0xEE);
  NxFrameInfoV2 next{};
  HRESULT hr = E_PENDING;
  for (int tries = 0; hr == E_PENDING && tries < 2000; ++tries) {
    hr = pullV2_(h, rgb.data(), 24, kPitch, &next);
    if (hr == E_PENDING) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(S_OK, hr);
  EXPECT_EQ(kWidth, next.width);
  for (uint32_t y = 0; y < kHeight; y += 89) {
    const uint8_t* row = &rgb[y * kPitch];
    for (uint32_t x = 0; x < kWidth; ++x)
      for (uint32_t c = 0; c < 3; ++c) ASSERT_EQ(Ramp(x), row[x * 3 + c]) << x << "," << y << " channel " << c;
    EXPECT_EQ(0xEE, row[kWidth * 3]) << "the pitch's gap stays the host's";
  }
  EXPECT_EQ(S_OK, stop_(h));
  close_(h);
}

TEST_F(PullHost, ShortPitchKeepsTheFrameForTheNextPull) {
  Recorder rec;
  HNerilux h = StartPulling(rec);
  ASSERT_NE(nullptr, h);
  std::vector<uint8_t> grey(kWidth * kHeight, 0);
  NxFrameInfoV2 first{}, again{};
  HRESULT hr = E_PENDING;
  for (int tries = 0; hr == E_PENDING && tries < 2000; ++tries) {
    hr = pullV2_(h, grey.data(), 8, kWidth - 1, &first);
    if (hr == E_PENDING) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(E_OUTOFMEMORY, hr);
  ASSERT_EQ(S_OK, pullV2_(h, grey.data(), 8, kWidth, &again));
  EXPECT_EQ(Ramp(kWidth - 1), grey[kWidth - 1]);
  EXPECT_EQ(S_OK, stop_(h));
  close_(h);
}

// Enable once the pipeline thread serves still requests: a snap at the
// preview resolution is the next live frame, waiting for a still pull.
TEST_F(PullHost, SnapAtThePreviewResolutionWaitsForAStillPull) {
  auto* waitV3 =
      lib_.Bind<HRESULT(HNerilux, uint32_t, void*, int32_t, int32_t, int32_t, NxFrameInfoV3*)>("Nerilux_WaitImageV3");
  Recorder rec;
  HNerilux h = StartPulling(rec);
  ASSERT_NE(nullptr, h);
  ASSERT_EQ(S_OK, snap_(h, 0xFFFFFFFF));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventStill); }));
  std::vector<uint8_t> grey(kWidth * kHeight, 0);
  NxFrameInfoV3 info{};
  ASSERT_EQ(S_OK, waitV3(h, 1000, grey.data(), 1, 8, -1, &info));
  EXPECT_TRUE(info.flag & 0x8000) << "a still taken from the stream";
  EXPECT_EQ(Ramp(kWidth / 2), grey[kWidth / 2]);
  EXPECT_EQ(S_OK, stop_(h));
  close_(h);
}

// Enable with the one above: a raw snap is the next live frame as the
// camera sent it, here the ramp itself.
TEST_F(PullHost, RawSnapGivesTheSamplesOfTheStream) {
  auto* snapR = lib_.Bind<HRESULT(HNerilux, uint32_t, uint32_t)>("Nerilux_SnapR");
  Recorder rec;
  HNerilux h = StartPulling(rec);
  ASSERT_NE(nullptr, h);
  ASSERT_EQ(S_OK, snapR(h, 0xFFFFFFFF, 1));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventStill); }));
  std::vector<uint8_t> raw(kWidth * kHeight, 0);
  NxFrameInfoV2 info{};
  auto* pullStill =
      lib_.Bind<HRESULT(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*)>("Nerilux_PullStillImageWithRowPitchV2");
  ASSERT_EQ(S_OK, pullStill(h, raw.data(), 0, 0, &info));
  EXPECT_EQ(kWidth, info.width);
  for (uint32_t x = 0; x < kWidth; ++x) ASSERT_EQ(Ramp(x), raw[kWidth * (kHeight / 2) + x]) << x;
  EXPECT_EQ(S_OK, stop_(h));
  close_(h);
}

}  // namespace
}  // namespace vantrel::test
