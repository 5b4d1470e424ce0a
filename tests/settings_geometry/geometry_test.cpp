// Resolution, orientation, bin/skip sampling, mains frequency, vignetting
// and the common metering rectangle of a camera object over a simulated
// camera (resolutions 64 x 48 and 1000 x 750).
#include "geo_camera.h"

namespace vantrel::test {
namespace {

// Exercises the geometry and image settings through the ICam interface and looks behind it at the
// region, the pipeline, the stored configuration and the device calls. Most tests pair a setter
// with its getter and check three outcomes: S_OK for a change, S_FALSE for a value already set,
// and an error that leaves the state alone. Some tests set fields such as started or pipeline8
// directly to reach a state without running a stream, and put them back before the camera is
// deleted.
constexpr uint64_t kSkip = 0x20;

// Copies the region as left, top, right and bottom edges, so a later state can be compared with
// it.
std::vector<uint32_t> Region(const Cam& c) { return {c.roi[0], c.roi[1], c.roi[2], c.roi[3]}; }

TEST(Resolution, RefusalsComeBeforeAnyChange) {
  GeoCamera c;
  ICam* h = c.handle;
  c.pl().upsideDown = 0;
  ASSERT_EQ(S_OK, h->put_Roi(8, 8, 16, 16));
  const std::vector<uint32_t> region = Region(c.cam());
  EXPECT_EQ(E_INVALIDARG, h->put_eSize(2)) << "the preview-resolution count";
  // Choosing the current resolution returns S_OK, not the S_FALSE that other setters give for an
  // unchanged value.
  EXPECT_EQ(S_OK, h->put_eSize(0)) << "the current one";
  c.camera->started = true;
  EXPECT_EQ(E_UNEXPECTED, h->put_eSize(1));
  c.camera->started = false;
  EXPECT_EQ(region, Region(c.cam()));
  // 9 is no valid index, so reading 0 proves that the getter wrote it.
  uint32_t res = 9;
  EXPECT_EQ(S_OK, h->get_eSize(&res));
  EXPECT_EQ(0u, res);
}

TEST(Resolution, NewResolutionRebuildsThePipelineAndRestoresItsRegion) {
  GeoCamera c(modelflag::kPreciseFrameRate);
  ICam* h = c.handle;
  c.pl().upsideDown = 0;
  ASSERT_EQ(S_OK, h->put_Roi(8, 8, 16, 16));
  // A region kept for resolution 1 by an earlier session.
  c.cfg->PutInt("roi1", 1);
  // Stored as offset and size, while the camera keeps edges: 100 + 200 gives right 300, and 50 +
  // 120 gives bottom 170.
  const std::pair<const char*, int32_t> keys[] = {
      {"xOffset1", 100}, {"yOffset1", 50}, {"xWidth1", 200}, {"yHeight1", 120}};
  for (const auto& k : keys) c.cfg->PutInt(k.first, k.second);
  c.pl().preciseRate = 40;

  ASSERT_EQ(S_OK, h->put_eSize(1));
  uint32_t res = 0;
  EXPECT_EQ(S_OK, h->get_eSize(&res));
  EXPECT_EQ(1u, res);
  ASSERT_NE(nullptr, c.pl().pipeline8);
  EXPECT_EQ(1000, c.pl().pipeline8->width);
  EXPECT_EQ(750, c.pl().pipeline8->height);
  EXPECT_EQ(0u, c.pl().preciseRate) << "the rate of the old timing no longer applies";
  EXPECT_EQ((std::vector<uint32_t>{100, 50, 300, 170}), Region(c.cam()));

  // Marks resolution 0 as having no region, so the one set at the start of the test does not come
  // back. All zeros then stand for the full frame.
  c.cfg->PutInt("roi0", -1);
  ASSERT_EQ(S_OK, h->put_eSize(0));
  EXPECT_EQ((std::vector<uint32_t>{0, 0, 0, 0}), Region(c.cam())) << "no region stored for 0";
  EXPECT_EQ(64, c.pl().pipeline8->width);
}

TEST(Orientation, FlipsAreTwoIndependentBits) {
  struct Flip {
    const char* name;
    HRESULT (ICam::*put)(int32_t);
    HRESULT (ICam::*get)(int32_t*);
    uint8_t bit;
  };
  const Flip flips[] = {{"vertical", &ICam::put_VFlip, &ICam::get_VFlip, 2},
                        {"horizontal", &ICam::put_HFlip, &ICam::get_HFlip, 1}};
  GeoCamera c;
  ICam* h = c.handle;
  for (const Flip& f : flips) {
    SCOPED_TRACE(f.name);
    // The other flip's bit, taken before the change: each step below must leave it as it was.
    const uint8_t other = c.pl().pipeline8->settings.MirrorDirection & ~f.bit;
    EXPECT_EQ(S_OK, (h->*f.put)(1));
    // Any non-zero value means on, so 7 after 1 is no change.
    EXPECT_EQ(S_FALSE, (h->*f.put)(7));
    int32_t on = 0;
    EXPECT_EQ(S_OK, (h->*f.get)(&on));
    EXPECT_EQ(1, on);
    EXPECT_EQ(other | f.bit, c.pl().pipeline8->settings.MirrorDirection);
    EXPECT_EQ(S_OK, (h->*f.put)(0));
    EXPECT_EQ(S_OK, (h->*f.get)(&on));
    EXPECT_EQ(0, on);
    EXPECT_EQ(other, c.pl().pipeline8->settings.MirrorDirection);
    EXPECT_EQ(E_POINTER, (h->*f.get)(nullptr));
    // Left on, so the horizontal pass runs with the vertical bit set and the final value is 2 | 1
    // = 3.
    EXPECT_EQ(S_OK, (h->*f.put)(1));
  }
  EXPECT_EQ(3, c.pl().pipeline8->settings.MirrorDirection);
}

TEST(Sampling, BinSkipModeNeedsTheModelFlag) {
  GeoCamera plain;
  EXPECT_EQ(E_NOTIMPL, plain.handle->put_Mode(1));
  int32_t mode = 0;
  EXPECT_EQ(E_NOTIMPL, plain.handle->get_Mode(&mode));
  // GetInt returns its second argument for a missing key, and -5 is no value the mode could store.
  EXPECT_EQ(-5, plain.cfg->GetInt("Skip", -5)) << "nothing stored";
  // The pipeline side refuses as well, not only the interface.
  EXPECT_EQ(E_NOTIMPL, plain.pl().SetBinSkipMode(1));
}

TEST(Sampling, BinSkipModeIsStoredAndReachesTheDeviceAboveResolutionZero) {
  GeoCamera c(kSkip);
  ICam* h = c.handle;
  c.dev().Take();
  EXPECT_EQ(S_OK, h->put_Mode(1));
  EXPECT_EQ(1, c.cfg->GetInt("Skip", -5));
  // The mode is stored at resolution 0 but not sent; the device call appears only once resolution
  // 1 is selected.
  EXPECT_TRUE(c.dev().Take({"SetBinSkipMode"}).empty()) << "resolution 0 reads the whole sensor";
  int32_t mode = 0;
  EXPECT_EQ(S_OK, h->get_Mode(&mode));
  EXPECT_EQ(1, mode);
  EXPECT_EQ(E_POINTER, h->get_Mode(nullptr));
  EXPECT_EQ(S_FALSE, h->put_Mode(2)) << "the same truth value";

  ASSERT_EQ(S_OK, h->put_eSize(1));
  // Drops what the resolution change itself sent, so that the next record shows put_Mode alone.
  c.dev().Take();
  EXPECT_EQ(S_OK, h->put_Mode(0));
  EXPECT_EQ((std::vector<std::string>{"SetBinSkipMode(0)"}), c.dev().Take({"SetBinSkipMode"}));
  EXPECT_EQ(0, c.cfg->GetInt("Skip", -5));
}

TEST(LightFrequency, RangeAndReadWithoutPipeline) {
  GeoCamera c;
  ICam* h = c.handle;
  // 256 and 258 would pass as 0 and 2 if cut to a byte, so the range must be checked on the full
  // integer.
  for (int32_t bad : {-1, 3, 256, 258}) EXPECT_EQ(E_INVALIDARG, h->put_HZ(bad)) << bad;
  int32_t hz = -1;
  ASSERT_EQ(S_OK, h->get_HZ(&hz));
  // Picks a value that differs from the current one, whatever the default is, so the first put is
  // a change.
  const int32_t other = hz == 1 ? 2 : 1;
  EXPECT_EQ(S_OK, h->put_HZ(other));
  EXPECT_EQ(S_FALSE, h->put_HZ(other));
  EXPECT_EQ(S_OK, h->get_HZ(&hz));
  EXPECT_EQ(other, hz);
  EXPECT_EQ(E_POINTER, h->get_HZ(nullptr));

  // Detaches the pipeline: reading then succeeds with 0, while even a valid value cannot be set.
  pl::Pipeline<uint8_t>* saved = std::exchange(c.pl().pipeline8, nullptr);
  hz = -1;
  EXPECT_EQ(S_OK, h->get_HZ(&hz));
  EXPECT_EQ(0, hz);
  EXPECT_EQ(E_UNEXPECTED, h->put_HZ(0));
  // Put back before the camera is deleted, so that its teardown finds the pipeline it had.
  c.pl().pipeline8 = saved;
}

TEST(Vignetting, AmountAndMidpointAreClampedAndKeepEachOther) {
  struct Case {
    double amount, midpoint, wantAmount, wantMidpoint;
  };
  // The amount is limited to -100..100 and the midpoint to 0..0.25; the last case lies inside both
  // and must come back unchanged.
  const Case cases[] = {
      {150.0, 0.5, 100.0, 0.25},
      {-150.0, -1.0, -100.0, 0.0},
      {20.0, 0.1, 20.0, 0.1},
  };
  GeoCamera c;
  ICam* h = c.handle;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.amount);
    EXPECT_EQ(S_OK, h->put_VignetAmountReal(k.amount));
    // Both values are set before either is read, so a setter that overwrote the other value would
    // show.
    EXPECT_EQ(S_OK, h->put_VignetMidPointReal(k.midpoint));
    double amount = 0, midpoint = 0;
    EXPECT_EQ(S_OK, h->get_VignetAmountReal(&amount));
    EXPECT_EQ(S_OK, h->get_VignetMidPointReal(&midpoint));
    EXPECT_DOUBLE_EQ(k.wantAmount, amount);
    EXPECT_DOUBLE_EQ(k.wantMidpoint, midpoint);
  }
  EXPECT_EQ(E_POINTER, h->get_VignetAmountReal(nullptr));
  EXPECT_EQ(E_POINTER, h->get_VignetMidPointReal(nullptr));
}

TEST(AuxRect, OneRectangleForAllThreeMeasurements) {
  GeoCamera c;
  ICam* h = c.handle;
  const RECT r{8, 4, 40, 36};
  EXPECT_EQ(E_POINTER, h->put_CommonAuxRect(nullptr));
  ASSERT_EQ(S_OK, h->put_CommonAuxRect(&r));
  RECT ae{}, abb{}, common{};
  EXPECT_EQ(S_OK, h->get_AEAuxRect(&ae));
  EXPECT_EQ(S_OK, h->get_ABBAuxRect(&abb));
  EXPECT_EQ(S_OK, h->get_CommonAuxRect(&common));
  for (const RECT* got : {&ae, &abb, &common}) {
    EXPECT_EQ(r.left, got->left);
    EXPECT_EQ(r.top, got->top);
    EXPECT_EQ(r.right, got->right);
    EXPECT_EQ(r.bottom, got->bottom);
  }
  // One column past the 64-pixel width is refused. Right and bottom are exclusive edges, so 64 and
  // 48 themselves are accepted below.
  const RECT outside{0, 0, 65, 48};
  EXPECT_EQ(E_INVALIDARG, h->put_CommonAuxRect(&outside));
  // Reads into the same variable again, so 40 is the rectangle still in force.
  EXPECT_EQ(S_OK, h->get_CommonAuxRect(&common));
  EXPECT_EQ(40, common.right) << "a refused rectangle changes nothing";
  const RECT whole{0, 0, 64, 48};
  EXPECT_EQ(S_OK, h->put_CommonAuxRect(&whole)) << "up to the frame's edges";
  EXPECT_EQ(E_POINTER, h->get_CommonAuxRect(nullptr));
}

// On/off switches of the pipeline: any non-zero value is on and reads as 1.
TEST(PipelineSwitches, ReadAsZeroOrOne) {
  struct Switch {
    const char* name;
    HRESULT (ICam::*put)(int32_t);
    HRESULT (ICam::*get)(int32_t*);
    // Looks at the pipeline's own state, so a setter and getter that agreed only with each other
    // would still fail.
    bool (*inPipeline)(const pl::Pipeline<uint8_t>&);
  };
  const Switch switches[] = {
      {"vignetting", &ICam::put_VignetEnable, &ICam::get_VignetEnable,
       [](const pl::Pipeline<uint8_t>& p) { return p.settings.vignetEnable != 0; }},
      {"rectangle blink", &ICam::put_AuxRectBlink, &ICam::get_AuxRectBlink,
       [](const pl::Pipeline<uint8_t>& p) { return p.aeMarker; }},
  };
  GeoCamera c;
  ICam* h = c.handle;
  for (const Switch& k : switches) {
    SCOPED_TRACE(k.name);
    // Neither 0 nor 1, so the getter must have written the value compared below.
    int32_t on = -1;
    EXPECT_EQ(S_OK, (h->*k.put)(7));
    EXPECT_TRUE(k.inPipeline(*c.pl().pipeline8));
    EXPECT_EQ(S_OK, (h->*k.get)(&on));
    EXPECT_EQ(1, on);
    EXPECT_EQ(S_OK, (h->*k.put)(0));
    EXPECT_FALSE(k.inPipeline(*c.pl().pipeline8));
    EXPECT_EQ(S_OK, (h->*k.get)(&on));
    EXPECT_EQ(0, on);
    EXPECT_EQ(E_POINTER, (h->*k.get)(nullptr));
  }
}

}  // namespace
}  // namespace vantrel::test
