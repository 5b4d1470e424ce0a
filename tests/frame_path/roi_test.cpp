// The region of interest and software binning of a camera object over a
// simulated camera: checks, flipped storage, stored keys, the binning lists
// and the multi-region setting.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "base/hresult.h"
#include "frame_path/frame_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

using Model = CFrameModel<68, 100000>;

struct Roi {
  uint32_t x, y, w, h;
};

Roi GetRoi(ICam* h) {
  Roi r{9, 9, 9, 9};
  EXPECT_EQ(h->get_Roi(&r.x, &r.y, &r.w, &r.h), S_OK);
  return r;
}

std::vector<uint32_t> Stored(const Cam& c) { return {c.roi[0], c.roi[1], c.roi[2], c.roi[3]}; }

class RoiTest : public ::testing::Test {
 protected:
  FrameCamera<Model> c;
  int32_t Key(const char* key) { return c.cfg->GetInt(key, -99); }
};

TEST_F(RoiTest, BothFullFrameFormsSelectTheWholeFrame) {
  ICam* h = c.handle;
  ASSERT_EQ(h->put_Roi(8, 8, 16, 16), S_OK);
  EXPECT_EQ(h->put_Roi(0, 0, 0, 0), S_OK);
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{0, 0, 0, 0}));
  EXPECT_EQ(Key("roi0"), -1);
  EXPECT_EQ(h->put_Roi(0, 0, 0, 0), S_FALSE);
  EXPECT_EQ(h->put_Roi(0, 0, 64, 48), S_FALSE);
  const Roi r = GetRoi(h);
  EXPECT_EQ(r.x, 0u);
  EXPECT_EQ(r.y, 0u);
  EXPECT_EQ(r.w, 64u);
  EXPECT_EQ(r.h, 48u);
}

TEST_F(RoiTest, RefusedRectanglesChangeNothing) {
  // clang-format off
  const Roi bad[] = {
      {2, 2, 6, 8},    // narrower than 8
      {0, 0, 0, 8},    // one size zero
      {1, 0, 8, 8},    // odd
      {0, 0, 8, 6},    // lower than 8
      {58, 0, 8, 8},   // one even step past the right edge of 64
      {60, 0, 8, 8},   // past the right edge of 64
      {0, 42, 8, 8},   // one even step past the bottom edge of 48
      {0, 48, 8, 8},   // offset at the bottom edge
      {0, 0, 66, 48},  // wider than the frame
      {0, 0, 64, 50},  // higher than the frame
      {0xFFFFFFF0u, 0, 32, 8},  // offset beyond any frame
  };
  // clang-format on
  ASSERT_EQ(c.handle->put_Roi(8, 8, 16, 16), S_OK);
  const std::vector<uint32_t> before = Stored(c.cam());
  for (const Roi& r : bad) {
    SCOPED_TRACE(testing::Message() << r.x << ", " << r.y << ", " << r.w << ", " << r.h);
    EXPECT_EQ(c.handle->put_Roi(r.x, r.y, r.w, r.h), E_INVALIDARG);
    EXPECT_EQ(Stored(c.cam()), before);
  }
}

TEST_F(RoiTest, RectanglesEndingAtTheFrameEdgesAreTaken) {
  // clang-format off
  const Roi edge[] = {
      {56, 0, 8, 8},    // at the right edge
      {0, 40, 8, 8},    // at the bottom edge
      {56, 40, 8, 8},   // in the far corner
      {0, 0, 64, 40},   // the whole width
      {0, 0, 56, 48},   // the whole height
  };
  // clang-format on
  for (const Roi& r : edge) {
    SCOPED_TRACE(testing::Message() << r.x << ", " << r.y << ", " << r.w << ", " << r.h);
    ASSERT_EQ(c.handle->put_Roi(r.x, r.y, r.w, r.h), S_OK);
    const Roi got = GetRoi(c.handle);
    EXPECT_EQ(got.x, r.x);
    EXPECT_EQ(got.y, r.y);
    EXPECT_EQ(got.w, r.w);
    EXPECT_EQ(got.h, r.h);
  }
}

TEST_F(RoiTest, UpsideDownRowsAreCountedFromTheBottomAndReadBackUnflipped) {
  ASSERT_EQ(c.pl().upsideDown, 1);
  ASSERT_EQ(c.handle->put_Roi(0, 0, 16, 8), S_OK);
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{0, 40, 16, 48}));
  EXPECT_EQ(c.cam().roiChanged, 1);
  Roi r = GetRoi(c.handle);
  EXPECT_EQ(r.y, 0u);
  EXPECT_EQ(r.w, 16u);
  EXPECT_EQ(r.h, 8u);
  // The store keeps what the host gave, unflipped.
  EXPECT_EQ(Key("roi0"), 0);
  EXPECT_EQ(Key("xOffset0"), 0);
  EXPECT_EQ(Key("xWidth0"), 16);
  EXPECT_EQ(Key("yOffset0"), 0);
  EXPECT_EQ(Key("yHeight0"), 8);

  c.pl().upsideDown = 0;
  ASSERT_EQ(c.handle->put_Roi(6, 10, 16, 8), S_OK);
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{6, 10, 22, 18}));
  EXPECT_EQ(c.cam().roiDevice[0], 4);  // the model's normalisation
  r = GetRoi(c.handle);
  EXPECT_EQ(r.x, 6u);
  EXPECT_EQ(r.y, 10u);
  uint32_t onlyWidth = 0;
  EXPECT_EQ(c.handle->get_Roi(nullptr, nullptr, &onlyWidth, nullptr), S_OK);
  EXPECT_EQ(onlyWidth, 16u);
}

TEST_F(RoiTest, BinningListsValuesAndMethods) {
  ICam* h = c.handle;
  EXPECT_EQ(h->get_BinningNumber(), 0);
  EXPECT_EQ(h->get_BinningValue(0, nullptr), E_NOTIMPL);
  EXPECT_EQ(h->put_Binning("2x2", nullptr), E_NOTIMPL);
  c.camera->binning = true;
  EXPECT_EQ(h->get_BinningNumber(), 3);
  const char* text = nullptr;
  EXPECT_EQ(h->get_BinningValue(2, &text), S_OK);
  EXPECT_STREQ(text, "3x3");
  EXPECT_EQ(h->get_BinningValue(3, &text), E_INVALIDARG);
  EXPECT_EQ(h->get_BinningMethod(1, &text), S_OK);
  EXPECT_STREQ(text, "average");

  EXPECT_EQ(h->put_Binning(nullptr, nullptr), S_FALSE);
  EXPECT_EQ(h->put_Binning("2x2", "bogus"), E_INVALIDARG);
  EXPECT_EQ(h->put_Binning("4x4", nullptr), E_INVALIDARG);
  EXPECT_EQ(c.cam().binIndex, 0);
  EXPECT_EQ(h->put_Binning("", ""), S_FALSE);
  EXPECT_EQ(h->put_Binning(nullptr, "average"), S_OK);
  EXPECT_EQ(c.cam().binMethod, 1);

  // A new value while streaming is refused; the method alone is stored.
  c.camera->started = true;
  EXPECT_EQ(h->put_Binning("2x2", "sum"), E_UNEXPECTED);
  c.camera->started = false;
  EXPECT_EQ(c.cam().binMethod, 0);
  EXPECT_EQ(c.cam().binIndex, 0);

  ASSERT_EQ(h->put_Roi(8, 8, 16, 16), S_OK);
  ASSERT_EQ(h->put_Binning("2x2", nullptr), S_OK);
  EXPECT_EQ(c.cam().binX, 2);
  EXPECT_EQ(c.cam().binY, 2);
  EXPECT_EQ(c.cam().BinnedWidth(), 32u);
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{0, 0, 0, 0}));  // the region went with the old geometry
  const char *value = nullptr, *method = nullptr;
  EXPECT_EQ(h->get_Binning(&value, &method), S_OK);
  EXPECT_STREQ(value, "2x2");
  EXPECT_STREQ(method, "sum");
}

TEST_F(RoiTest, RegionOfEachBinningIsStoredAndRestored) {
  c.camera->binning = true;
  c.pl().upsideDown = 0;
  ASSERT_EQ(c.handle->put_Binning("2x2", nullptr), S_OK);
  ASSERT_EQ(c.handle->put_Roi(4, 2, 16, 8), S_OK);
  EXPECT_EQ(Key("roi022"), 0);
  EXPECT_EQ(Key("xWidth022"), 16);
  ASSERT_EQ(c.handle->put_Binning("1x1", nullptr), S_OK);
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{0, 0, 0, 0}));  // none stored for 1x1
  ASSERT_EQ(c.handle->put_Binning("2x2", nullptr), S_OK);
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{4, 2, 20, 10}));

  // A stored full frame, or a stored region of another resolution, is not restored.
  c.cfg->PutInt("roi022", -1);
  c.cam().ClearRegion();
  c.camera->RestoreRoi();
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{0, 0, 0, 0}));
}

TEST_F(RoiTest, SeveralRegions) {
  const uint32_t x[] = {0, 32}, y[] = {0, 16}, w[] = {16, 16}, hh[] = {8, 8};
  ICam* h = c.handle;
  c.pl().upsideDown = 0;
  EXPECT_EQ(h->put_RoiN(x, y, w, hh, 3), E_INVALIDARG);  // more than the model's 2
  EXPECT_EQ(h->put_RoiN(nullptr, y, w, hh, 1), E_POINTER);
  const uint32_t zero[] = {0, 0};
  EXPECT_EQ(h->put_RoiN(x, y, zero, hh, 2), E_INVALIDARG);
  const uint32_t far[] = {0, 60};
  EXPECT_EQ(h->put_RoiN(far, y, w, hh, 2), E_INVALIDARG);
  EXPECT_EQ(h->put_RoiN(x, y, w, hh, 0), S_FALSE);  // nothing set, nothing to clear

  ASSERT_EQ(h->put_RoiN(x, y, w, hh, 2), S_OK);
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{0, 0, 48, 24}));  // the bounding rectangle
  EXPECT_EQ(c.cam().roiList.size(), 2u);
  EXPECT_EQ(c.cam().roiChanged, 1);
  EXPECT_EQ(h->put_RoiN(x, y, w, hh, 2), S_FALSE);
  EXPECT_EQ(h->put_RoiN(nullptr, nullptr, nullptr, nullptr, 0), S_OK);
  EXPECT_TRUE(c.cam().roiList.empty());

  c.row.maxRoiN = 0;
  EXPECT_EQ(h->put_RoiN(x, y, w, hh, 1), E_NOTIMPL);
}

// Changing the region stops and joins the stream threads, so a callback
// running on one of them is refused; the host's thread restarts the stream.
struct CallbackProbe {
  ICam* handle = nullptr;
  std::atomic<int> frames{0};
  std::atomic<HRESULT> fromCallback{S_OK};
  static void OnFrame(const void*, const FrameInfo*, int32_t, void* ctx) {
    auto* p = static_cast<CallbackProbe*>(ctx);
    if (p->frames++ == 0) p->fromCallback = p->handle->put_Roi(0, 0, 16, 8);
  }
  bool WaitFrames(int n) {
    for (int i = 0; i < 500 && frames.load() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return frames.load() >= n;
  }
};

TEST_F(RoiTest, RegionChangesAreRefusedOnTheStreamThreads) {
  CallbackProbe probe;
  probe.handle = c.handle;
  ASSERT_EQ(c.handle->Start(nullptr, nullptr, CallbackProbe::OnFrame, nullptr, nullptr, &probe, nullptr, nullptr,
                            nullptr, nullptr, 0),
            S_OK);
  ASSERT_TRUE(probe.WaitFrames(2));
  EXPECT_EQ(probe.fromCallback.load(), RPC_E_WRONG_THREAD);
  EXPECT_EQ(Stored(c.cam()), (std::vector<uint32_t>{0, 0, 0, 0}));
  // From the host's thread the threads are joined and started again.
  EXPECT_EQ(c.handle->put_Roi(0, 0, 32, 16), S_OK);
  EXPECT_TRUE(c.camera->started.load());
  EXPECT_TRUE(c.camera->grabThread.joinable());
  EXPECT_TRUE(c.camera->pipelineThread.joinable());
  c.camera->Stop();
  EXPECT_FALSE(c.camera->grabThread.joinable());
}

}  // namespace
}  // namespace vantrel::test
