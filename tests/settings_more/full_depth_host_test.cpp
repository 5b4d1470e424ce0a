// The full-depth histogram as a host installs it (Nerilux_GetHistogramV2):
// with every frame, the counters of each sample value, one array of 2^depth
// for a monochrome camera (UCMOS00390KMA, grey ramp; the depth word carries
// 0x8000) and three, red, green and blue, for a colour camera (UCMOS01200KPA,
// colour bars laid out RGGB under a card whose red, green and blue differ),
// in either byte order of the picture. The counts are those of the delivered
// picture (the colour camera's with the identity curve); a null callback
// ends them.
#include <atomic>
#include <numeric>

#include "settings_more/more_host.h"

namespace vantrel::test {
namespace {

struct FullDepthSeen {
  std::mutex mutex;
  std::condition_variable changed;
  int calls = 0;
  uint32_t depth = 0;
  std::vector<uint32_t> counts;

  static void On(const uint32_t* c, uint32_t depth, void* ctx) {
    auto* self = static_cast<FullDepthSeen*>(ctx);
    std::lock_guard<std::mutex> lock(self->mutex);
    const uint32_t arrays = (depth & 0x8000) ? 1 : 3;
    self->counts.assign(c, c + arrays * (1u << (depth & 0xFF)));
    self->depth = depth;
    ++self->calls;
    self->changed.notify_all();
  }
  int Calls() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
  }
};

void CardOfItsOwnColour(VsimConfig& c) { c.greyCard[0] = 200, c.greyCard[1] = 120, c.greyCard[2] = 40; }

// The pictures' counts of red, green and blue (grey: the first channel,
// which a colour pull of a grey stream repeats), each over 256 levels.
std::vector<uint32_t> CountsOf(const Picture& p, bool grey, bool bgr) {
  const int channels[3] = {bgr ? 2 : 0, 1, bgr ? 0 : 2};
  const int arrays = grey ? 1 : 3;
  std::vector<uint32_t> counts(size_t(arrays) * 256, 0);
  for (size_t i = 0; i + 2 < p.bgr.size(); i += 3)
    for (int k = 0; k < arrays; ++k) ++counts[size_t(k) * 256 + p.bgr[i + size_t(channels[k])]];
  return counts;
}

class FullDepthHistogram : public MoreHost {
 protected:
  void SetUp() override {
    MoreHost::SetUp();
    fullDepth_ = lib_.Bind<HRESULT(HNerilux, NxHistogramCallbackV2, void*)>("Nerilux_GetHistogramV2");
    putCurve_ = lib_.Bind<HRESULT(HNerilux, const uint8_t*, const uint16_t*)>("Nerilux_put_Curve");
    putOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
  }
  HRESULT Install(HNerilux h, FullDepthSeen* seen) { return fullDepth_(h, seen ? &FullDepthSeen::On : nullptr, seen); }

  HRESULT (*fullDepth_)(HNerilux, NxHistogramCallbackV2, void*) = nullptr;
  HRESULT (*putCurve_)(HNerilux, const uint8_t*, const uint16_t*) = nullptr;
  HRESULT (*putOption_)(HNerilux, uint32_t, int32_t) = nullptr;
};

// Installed before the stream starts, the callback comes with the frames;
// its arrays are the picture's channels, red first, whatever the byte order.
TEST_F(FullDepthHistogram, CountsEachChannelOfEveryFrame) {
  std::vector<uint8_t> same8(256);
  std::vector<uint16_t> same16(65536);
  std::iota(same8.begin(), same8.end(), uint8_t{0});
  std::iota(same16.begin(), same16.end(), uint16_t{0});
  const struct Case {
    const char* what;
    uint16_t product;
    bool bgr;
    uint32_t depth;
  } cases[] = {{"colour, BGR", kUcmos01200kpa, true, 8},
               {"colour, RGB", kUcmos01200kpa, false, 8},
               {"grey", kUcmos00390kma, true, 0x8008}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool grey = (c.depth & 0x8000) != 0;
    Recorder rec;
    FullDepthSeen seen;
    HNerilux h = OpenModel(c.product, grey ? nullptr : CardOfItsOwnColour);
    ASSERT_NE(nullptr, h);
    CloseAtExit closer{close_, h};
    if (!grey) {  // the grey model has no curve
      ASSERT_EQ(S_OK, putCurve_(h, same8.data(), same16.data()));
      ASSERT_LE(0, putOption_(h, NX_OPTION_BYTEORDER, c.bgr ? 1 : 0));
    }
    ASSERT_EQ(S_OK, Install(h, &seen));
    StartPulling(h, rec);
    PullInFlight(h);
    const Picture picture = Pull(h);
    const int before = seen.Calls();
    for (int i = 0; i < 3; ++i) Pull(h);
    std::lock_guard<std::mutex> lock(seen.mutex);
    ASSERT_GT(seen.calls, before) << "the callback comes with every frame";
    EXPECT_EQ(c.depth, seen.depth);
    const std::vector<uint32_t> expected = CountsOf(picture, grey, c.bgr);
    ASSERT_EQ(expected.size(), seen.counts.size());
    if (!grey) {
      ASSERT_FALSE(std::equal(expected.begin(), expected.begin() + 256, expected.begin() + 512))
          << "red and blue differ, so a swap shows";
    }
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(expected[i], seen.counts[i]) << "array " << i / 256 << ", level " << i % 256;
  }
}

// Installed while streaming it reaches the running pipeline at once; a null
// callback takes it out again.
TEST_F(FullDepthHistogram, NullEndsTheCallsWhileStreaming) {
  Recorder rec;
  FullDepthSeen seen;
  HNerilux h = OpenModel(kUcmos00390kma);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  StartPulling(h, rec);
  ASSERT_EQ(S_OK, Install(h, &seen));
  PullInFlight(h);
  Pull(h);
  EXPECT_GT(seen.Calls(), 0);
  ASSERT_EQ(S_OK, Install(h, nullptr));
  PullInFlight(h);
  const int after = seen.Calls();
  for (int i = 0; i < 3; ++i) Pull(h);
  EXPECT_EQ(after, seen.Calls());
  EXPECT_EQ(S_OK, stop_(h));
}

// At high bit depth the frames run through the 16-bit pipeline: the
// full-depth histogram and the stage hook put in while streaming reach that
// running pipeline too (UCMOS06280KMA at its deepest raw format).
TEST_F(FullDepthHistogram, HooksPutInWhileStreamingReachTheDeepPipeline) {
  using StageHook = void (*)(uint8_t, uint8_t, uint32_t, int32_t, int32_t, const void*, uint8_t, void*);
  const auto putProcess = lib_.Bind<HRESULT(HNerilux, NxProcessCallback, void*)>("Nerilux_put_Process");
  const auto putESize = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize");
  constexpr uint16_t kUcmos06280kma = 0x14A2;
  const auto onHistogram = [](const uint32_t*, uint32_t, void* ctx) { ++*static_cast<std::atomic<int>*>(ctx); };
  const StageHook onStage = [](uint8_t, uint8_t, uint32_t, int32_t, int32_t, const void*, uint8_t, void* ctx) {
    ++*static_cast<std::atomic<int>*>(ctx);
  };
  for (const bool stage : {false, true}) {
    SCOPED_TRACE(stage ? "stage hook" : "full-depth histogram");
    Recorder rec;
    std::atomic<int> calls{0};
    HNerilux h = OpenModel(kUcmos06280kma);
    ASSERT_NE(nullptr, h);
    CloseAtExit closer{close_, h};
    ASSERT_EQ(S_OK, putESize(h, 1));
    ASSERT_LE(0, putOption_(h, NX_OPTION_BITDEPTH, 1));
    StartPulling(h, rec);
    Pull(h);
    ASSERT_EQ(S_OK, stage ? putProcess(h, reinterpret_cast<NxProcessCallback>(onStage), &calls)
                          : fullDepth_(h, reinterpret_cast<NxHistogramCallbackV2>(+onHistogram), &calls));
    PullInFlight(h);
    for (int i = 0; i < 3; ++i) Pull(h);
    EXPECT_GT(calls.load(), 0) << "the callback comes with the frames";
    EXPECT_EQ(S_OK, stop_(h));
  }
}

}  // namespace
}  // namespace vantrel::test
