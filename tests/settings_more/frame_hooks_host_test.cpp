// The host's frame hooks on a colour camera (UCMOS01200KPA, colour bars laid
// out RGGB): the stage hook of Nerilux_put_Process sees every frame at its
// entry ('F'), after the corrections ('B') and before the demosaic ('D');
// the demosaic callback of Nerilux_put_Demosaic replaces the library's own
// demosaic. Each is installed while stopped or while streaming, and a null
// callback takes it out.
#include <cstring>

#include "settings_more/more_host.h"

namespace vantrel::test {
namespace {

constexpr uint32_t kFourccYyyy = 0x59595959;
// The FourCCs of the four Bayer layouts: GBRG, RGGB, BGGR, GRBG.
constexpr uint32_t kBayerFourcc[4] = {0x47524247, 0x42474752, 0x52474742, 0x47425247};

// What the hook or callback was called with, call by call.
struct HookSeen {
  struct Call {
    uint32_t stage = 0, still = 0, fourcc = 0, bits = 0;
    int32_t width = 0, height = 0;
    bool data = false;
  };
  std::mutex mutex;
  std::vector<Call> calls;

  void Add(const Call& c) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(c);
  }
  std::vector<Call> Calls() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
  }
  size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls.size();
  }

  static void OnStage(uint8_t stage, uint8_t still, uint32_t fourcc, int32_t width, int32_t height, const void* data,
                      uint8_t, void* ctx) {
    static_cast<HookSeen*>(ctx)->Add({stage, still, fourcc, 0, width, height, data != nullptr});
  }
  // Fills the colour image with one grey: every picture made from it is
  // one colour throughout.
  static void OnDemosaic(uint32_t fourcc, int32_t width, int32_t height, const void* raw, void* out, uint8_t bits,
                         void* ctx) {
    std::memset(out, 0x60, size_t(width) * size_t(height) * 3);
    static_cast<HookSeen*>(ctx)->Add({0, 0, fourcc, bits, width, height, raw != nullptr});
  }
};

bool OneColour(const Picture& p) {
  for (size_t i = 3; i < p.bgr.size(); ++i)
    if (p.bgr[i] != p.bgr[i % 3]) return false;
  return !p.bgr.empty();
}

class FrameHooks : public MoreHost {
 protected:
  void SetUp() override {
    MoreHost::SetUp();
    process_ = lib_.Bind<HRESULT(HNerilux, NxProcessCallback, void*)>("Nerilux_put_Process");
    demosaic_ = lib_.Bind<HRESULT(HNerilux, NxDemosaicCallback, void*)>("Nerilux_put_Demosaic");
    putESize_ = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize");
  }
  HRESULT Process(HNerilux h, HookSeen* seen) { return process_(h, seen ? &HookSeen::OnStage : nullptr, seen); }
  HRESULT Demosaic(HNerilux h, HookSeen* seen) { return demosaic_(h, seen ? &HookSeen::OnDemosaic : nullptr, seen); }
  // Pulls pictures until the callback has been called, at most ten: a
  // callback put in while streaming takes effect from a frame the pipeline
  // has yet to begin, and the pipeline may be a frame or two ahead of the
  // host, so what counts is that it is called, not for which picture.
  bool PullUntilCalled(HNerilux h, HookSeen& seen) {
    const size_t before = seen.Count();
    for (int i = 0; i < 10 && seen.Count() == before; ++i) Pull(h);
    return seen.Count() > before;
  }
  // Pulls three pictures after the ones on their way: the calls they added.
  size_t CallsOverThreePictures(HNerilux h, HookSeen& seen) {
    PullInFlight(h);
    const size_t before = seen.Count();
    for (int i = 0; i < 3; ++i) Pull(h);
    return seen.Count() - before;
  }

  HRESULT (*process_)(HNerilux, NxProcessCallback, void*) = nullptr;
  HRESULT (*demosaic_)(HNerilux, NxDemosaicCallback, void*) = nullptr;
  HRESULT (*putESize_)(HNerilux, uint32_t) = nullptr;
};

// Installed while stopped, the hook is kept for the pipeline that the next
// resolution makes; every frame brings its three stages in order, with the
// frame's size.
TEST_F(FrameHooks, StageHookSeesEveryFrameUntilTakenOut) {
  Recorder rec;
  HookSeen seen;
  HNerilux h = OpenModel(kUcmos01200kpa);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, Process(h, &seen));
  ASSERT_EQ(S_OK, putESize_(h, 1));  // 640 x 480: a new pipeline
  StartPulling(h, rec);
  int pulled = 0;
  for (; pulled < 5; ++pulled) Pull(h);

  const std::vector<HookSeen::Call> calls = seen.Calls();
  ASSERT_GE(calls.size(), 3u * pulled) << "every frame delivered was seen";
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    const HookSeen::Call& c = calls[i];
    ASSERT_EQ(uint32_t("FBD"[i % 3]), c.stage);
    EXPECT_EQ(0u, c.still);
    EXPECT_EQ(kFourccYyyy, c.fourcc);
    EXPECT_EQ(640, c.width);
    EXPECT_EQ(480, c.height);
    EXPECT_TRUE(c.data);
  }

  ASSERT_EQ(S_OK, Process(h, nullptr));
  EXPECT_EQ(0u, CallsOverThreePictures(h, seen));
  ASSERT_EQ(S_OK, Process(h, &seen));
  EXPECT_TRUE(PullUntilCalled(h, seen)) << "installed again while streaming";
  EXPECT_EQ(S_OK, stop_(h));
}

// Installed while streaming, the callback makes every colour image in the
// library's place; taken out, the library's demosaic shows the bars again.
TEST_F(FrameHooks, DemosaicCallbackReplacesTheDemosaicUntilTakenOut) {
  Recorder rec;
  HookSeen seen;
  HNerilux h = OpenModel(kUcmos01200kpa);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  StartPulling(h, rec);
  ASSERT_FALSE(OneColour(Pull(h))) << "the bars";

  ASSERT_EQ(S_OK, Demosaic(h, &seen));
  ASSERT_TRUE(PullUntilCalled(h, seen));
  PullInFlight(h);
  for (int i = 0; i < 3; ++i) {
    const Picture p = Pull(h);
    ASSERT_TRUE(OneColour(p)) << "picture " << i;
  }
  const std::vector<HookSeen::Call> calls = seen.Calls();
  ASSERT_FALSE(calls.empty());
  for (const HookSeen::Call& c : calls) {
    EXPECT_NE(std::end(kBayerFourcc), std::find(std::begin(kBayerFourcc), std::end(kBayerFourcc), c.fourcc))
        << std::hex << c.fourcc;
    EXPECT_EQ(1280, c.width);
    EXPECT_EQ(960, c.height);
    EXPECT_EQ(8u, c.bits);
    EXPECT_TRUE(c.data);
  }

  ASSERT_EQ(S_OK, Demosaic(h, nullptr));
  EXPECT_EQ(0u, CallsOverThreePictures(h, seen));
  EXPECT_FALSE(OneColour(Pull(h)));
  EXPECT_EQ(S_OK, stop_(h));
}

}  // namespace
}  // namespace vantrel::test
