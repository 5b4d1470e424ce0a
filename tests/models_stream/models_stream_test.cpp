// Every camera row of the catalogue (catalogue_cases.h) opens, streams a
// frame of each of its resolutions and pixel formats and of a region of
// interest, snaps a still where it has still sizes, stops and closes, on a
// simulated camera, through a copy of libvantrel.so bound by name as a host
// binds it. Each size (and colour) is streamed whole, in each mode, and
// snapped by the first row of the catalogue with it; the rows after it
// leave that size to it, so a sensor's
// pixel work is paid once, not once per row. The other pixel formats stream
// a small region of each row's smallest size. The library's
// device pauses run on the simulator's clock (VANTREL_SIM_CLOCK=virtual) and
// the simulated sensors send frames unpaced, so no start-up waits out its
// pauses in real time.
#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "base/hresult.h"
#include "models/registry.h"
#include "models_stream/catalogue_cases.h"
#include "models_stream/sim_models.h"
#include "nerilux.h"

namespace vantrel::test {
namespace models_stream_test {

using catalogue_cases::ModelCase;

// Events of the stream, safe to wait for from the test thread.
struct Events {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0, stills = 0, errors = 0;

  static void On(uint32_t e, void* ctx) {
    Events& self = *static_cast<Events*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (e == NX_EVENT_IMAGE) ++self.images;
      if (e == NX_EVENT_STILLIMAGE) ++self.stills;
      if (e >= 0x80) ++self.errors;
    }
    self.changed.notify_all();
  }
  // A deadline for a stalled stream, not a measure of speed: a full still of
  // the largest sensors takes seconds under the sanitizers on a busy machine.
  bool Wait(uint32_t Events::*counter, uint32_t atLeast) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(60), [&] { return this->*counter >= atLeast || errors; }) &&
           !errors;
  }
};

using GetModel = const NxModel*(uint16_t vid, uint16_t pid);

// Whether `row` is the first row of the tables with a resolution of `size`
// in the same colour: that row streams the size whole.
bool FirstWithSize(const ModelCase& row, const NxResolution& size, GetModel* getModel);

// A small region near the middle of a frame, on the 16-pixel steps every
// model takes.
struct Region {
  uint32_t x, y, w, h;
};
Region SmallRegion(int32_t w, int32_t h) {
  const uint32_t uw = static_cast<uint32_t>(w), uh = static_cast<uint32_t>(h);
  return {(uw / 4) & ~15u, (uh / 4) & ~15u, std::min(uw / 2, 256u) & ~15u, std::min(uh / 2, 256u) & ~15u};
}

// The bytes the pulls of a test process write into: one buffer, grown when
// a pull needs more. A frame-sized allocation for each pull (or each case)
// is mapped, faulted in, poisoned and unmapped each time under the
// sanitizers.
class PullPixels {
 public:
  ~PullPixels() {
    if (pixels_) ASAN_UNPOISON_MEMORY_REGION(pixels_.get(), size_);
  }
  // The bytes after the `bytes` handed out stay poisoned, so a pull that
  // writes past them is caught as it was in a buffer of its own.
  uint8_t* Take(size_t bytes) {
    if (bytes > size_) {
      if (pixels_) ASAN_UNPOISON_MEMORY_REGION(pixels_.get(), size_);
      pixels_.reset();
      pixels_.reset(new uint8_t[bytes]);
      size_ = bytes;
    }
    ASAN_UNPOISON_MEMORY_REGION(pixels_.get(), bytes);
    ASAN_POISON_MEMORY_REGION(pixels_.get() + bytes, size_ - bytes);
    return pixels_.get();
  }

 private:
  std::unique_ptr<uint8_t[]> pixels_;
  size_t size_ = 0;
};

class ModelsStream : public SimModels<ModelCase, true> {
 protected:
  HNerilux Open(uint16_t product) { return SimModels::Open(product, true); }

  // `bytes` for a pull to write into, shared by every case of the process:
  // the cases of a batch fault the pages of their largest frame in once.
  static uint8_t* PullBuffer(size_t bytes) {
    static PullPixels pixels;
    return pixels.Take(bytes);
  }

  // Starts, waits for a frame, pulls it as 24-bit RGB and stops: the size pulled.
  std::pair<uint32_t, uint32_t> PullOne(HNerilux h) {
    Events events;
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, Events::On,
                                                                                                      &events));
    uint32_t w = 0, hgt = 0;
    const bool framed = events.Wait(&Events::images, 1);
    EXPECT_TRUE(framed);
    if (framed) {
      auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
      EXPECT_EQ(S_OK, pull(h, nullptr, 24, &w, &hgt));
      // Rows padded to 4 bytes, as the pull lays them out without a pitch
      // (a width like 1694 leaves 2 bytes after each row).
      const size_t row = (size_t{w} * 3 + 3) & ~size_t{3};
      EXPECT_EQ(S_OK, pull(h, PullBuffer(row * hgt + 64), 24, &w, &hgt));  // filled by the pull
    }
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
    return {w, hgt};
  }

  // Streams a region of the current resolution and expects frames of the
  // region's size.
  void PullRegion(HNerilux h, const Region& r) {
    auto putRoi = L<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi");
    ASSERT_EQ(S_OK, putRoi(h, r.x, r.y, r.w, r.h));
    uint32_t x = 0, y = 0, rw = 0, rh = 0;
    ASSERT_EQ(S_OK,
              L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint32_t*, uint32_t*)>("Nerilux_get_Roi")(h, &x, &y, &rw, &rh));
    const auto pulled = PullOne(h);
    EXPECT_EQ(rw, pulled.first);
    EXPECT_EQ(rh, pulled.second);
    ASSERT_EQ(S_OK, putRoi(h, 0, 0, 0, 0));
  }
};

TEST_P(ModelsStream, OpensStreamsEveryResolutionFormatRegionAndStill) {
  const ModelCase& m = GetParam();
  const HNerilux h = Open(m.product);
  ASSERT_NE(h, nullptr);
  // Closed when the test leaves, also after a failed assertion.
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  auto resolution = L<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>("Nerilux_get_Resolution");
  auto putSize = L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize");
  auto formatSupport = L<HRESULT(HNerilux, int8_t, int32_t*)>("Nerilux_get_PixelFormatSupport");
  auto putOption = L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");

  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
  ASSERT_GT(resolutions, 0);
  if (m.windowRows) {
    int32_t w = 0, hgt = 0;
    ASSERT_EQ(S_OK, resolution(h, 0, &w, &hgt));
    ASSERT_EQ(S_OK, putSize(h, 0));
    PullRegion(h, {0, (static_cast<uint32_t>(hgt) / 2) & ~15u, static_cast<uint32_t>(w), m.windowRows});
    if (m.wholeResolution) {
      SCOPED_TRACE(testing::Message() << "resolution " << m.wholeResolution);
      ASSERT_EQ(S_OK, resolution(h, m.wholeResolution, &w, &hgt));
      ASSERT_EQ(S_OK, putSize(h, m.wholeResolution));
      const auto pulled = PullOne(h);
      EXPECT_EQ(static_cast<uint32_t>(w), pulled.first);
      EXPECT_EQ(static_cast<uint32_t>(hgt), pulled.second);
    }
    return;
  }
  int32_t formats = 0;
  ASSERT_EQ(S_OK, formatSupport(h, -1, &formats));
  auto getModel = L<GetModel>("Nerilux_get_Model");
  const NxModel* model = getModel(0x0547, m.product);
  ASSERT_NE(model, nullptr);
  const auto whole = [&](uint32_t res) { return FirstWithSize(m, model->res[res], getModel); };
  auto putMode = L<HRESULT(HNerilux, int32_t)>("Nerilux_put_Mode");
  const int32_t modes = putMode(h, 0) >= 0 ? 2 : 1;  // bin and skip modes
  // Streams the current resolution (w x hgt) in each mode: whole frames in
  // the first pixel format where `whole`, else a small region in each of the
  // other formats. A format changes only how each pixel is packed, so it is
  // checked over a region of the smallest size; whole frames of the largest
  // sensors once per format would be pixel work the sanitizers pay for
  // nothing (a pull start also sizes its buffers by the resolution).
  const auto eachMode = [&](uint32_t res, int32_t w, int32_t hgt, bool whole) {
    for (int32_t mode = 0; mode < modes; ++mode) {
      if (modes > 1) {
        ASSERT_LE(0, putMode(h, mode));
      }
      for (int8_t i = whole ? 0 : 1; i < (whole ? 1 : formats); ++i) {
        int32_t format = 0;
        ASSERT_EQ(S_OK, formatSupport(h, i, &format));
        SCOPED_TRACE(testing::Message() << "resolution " << res << ", mode " << mode << ", pixel format " << format);
        ASSERT_LE(0, putOption(h, NX_OPTION_PIXEL_FORMAT, format));  // S_FALSE: already so
        if (!whole) {
          PullRegion(h, SmallRegion(w, hgt));
          continue;
        }
        const auto pulled = PullOne(h);
        EXPECT_EQ(static_cast<uint32_t>(w), pulled.first);
        EXPECT_EQ(static_cast<uint32_t>(hgt), pulled.second);
      }
    }
  };
  // Each resolution whole where this row is the first with its size; a
  // resolution that an earlier row streams is left to it. A row that streams
  // no size whole takes its smallest resolution.
  bool streamed = false;
  uint32_t smallest = 0;
  int32_t smallestW = 0, smallestH = 0;
  for (uint32_t res = 0; res < static_cast<uint32_t>(resolutions); ++res) {
    int32_t w = 0, hgt = 0;
    ASSERT_EQ(S_OK, resolution(h, res, &w, &hgt));
    // A frame of fewer than 32 lines (lines binned into one) takes no region.
    if (res == 0 || (int64_t{w} * hgt < int64_t{smallestW} * smallestH && hgt >= 32)) {
      smallest = res;
      smallestW = w;
      smallestH = hgt;
    }
    if (!whole(res)) continue;
    ASSERT_EQ(S_OK, putSize(h, res));
    eachMode(res, w, hgt, true);
    streamed = true;
  }
  ASSERT_EQ(S_OK, putSize(h, smallest));
  if (!streamed) {
    eachMode(smallest, smallestW, smallestH, true);
  }
  eachMode(smallest, smallestW, smallestH, false);
  if (modes > 1) {
    ASSERT_LE(0, putMode(h, 0));
  }
  // Back to RAW8, or to the first format of a camera that offers no raw
  // samples.
  if (putOption(h, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8) < 0) {
    int32_t first = 0;
    ASSERT_EQ(S_OK, formatSupport(h, 0, &first));
    ASSERT_LE(0, putOption(h, NX_OPTION_PIXEL_FORMAT, first));
  }

  // A region of interest away from the corner: a quarter of the whole frame
  // where this row streams it, else a small one of the smallest resolution.
  {
    SCOPED_TRACE("region of interest");
    const bool full = whole(0);
    int32_t w = 0, hgt = 0;
    ASSERT_EQ(S_OK, resolution(h, full ? 0 : smallest, &w, &hgt));
    ASSERT_EQ(S_OK, putSize(h, full ? 0 : smallest));
    const uint32_t uw = static_cast<uint32_t>(w), uh = static_cast<uint32_t>(hgt);
    PullRegion(h,
               full ? Region{(uw / 4) & ~15u, (uh / 4) & ~15u, (uw / 2) & ~15u, (uh / 2) & ~15u} : SmallRegion(w, hgt));
    ASSERT_EQ(S_OK, putSize(h, 0));
  }

  // Two regions read out at once, one above the other, where the model
  // reads several: frames of their enclosing rectangle.
  {
    SCOPED_TRACE("regions read out at once");
    auto putRoiN = L<HRESULT(HNerilux, const uint32_t*, const uint32_t*, const uint32_t*, const uint32_t*, uint32_t)>(
        "Nerilux_put_RoiN");
    const uint32_t x[] = {64, 64}, y[] = {64, 256}, w[] = {256, 256}, hgt[] = {64, 64};
    const HRESULT hr = putRoiN(h, x, y, w, hgt, 2);
    if (hr != E_NOTIMPL) {
      ASSERT_EQ(S_OK, hr);
      const auto pulled = PullOne(h);
      EXPECT_EQ(256u, pulled.first);
      EXPECT_EQ(256u, pulled.second);
      ASSERT_LE(0, putRoiN(h, nullptr, nullptr, nullptr, nullptr, 0));
    }
  }

  const HRESULT stills = L<HRESULT(HNerilux)>("Nerilux_get_StillResolutionNumber")(h);
  // Stills of the sizes this row streams whole.
  for (uint32_t still = 0; still < static_cast<uint32_t>(stills > 0 ? stills : 0); ++still) {
    if (!whole(still)) continue;
    SCOPED_TRACE(testing::Message() << "still " << still);
    int32_t w = 0, hgt = 0;
    ASSERT_EQ(S_OK,
              L<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>("Nerilux_get_StillResolution")(h, still, &w, &hgt));
    ASSERT_EQ(S_OK, putSize(h, stills > 1 ? 1 : 0));  // previewing at another size where there is one
    Events events;
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, Events::On,
                                                                                                      &events));
    ASSERT_TRUE(events.Wait(&Events::images, 1));
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_Snap")(h, still));
    const bool snapped = events.Wait(&Events::stills, 1);
    EXPECT_TRUE(snapped);
    if (snapped) {
      auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullStillImage");
      uint32_t sw = 0, sh = 0;
      EXPECT_EQ(S_OK, pull(h, nullptr, 24, &sw, &sh));
      EXPECT_EQ(static_cast<uint32_t>(w), sw);
      EXPECT_EQ(static_cast<uint32_t>(hgt), sh);
      EXPECT_EQ(S_OK, pull(h, PullBuffer(size_t{sw} * sh * 3 + 64), 24, &sw, &sh));
    }
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  }
}

// Every camera row of the catalogue, a suite per model group (the
// exceptions apart, catalogue_cases.cpp).
std::string ParamName(const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; }
#define VANTREL_GROUP_CASES(n)                                                                                      \
  INSTANTIATE_TEST_SUITE_P(Group##n, ModelsStream, ::testing::ValuesIn(catalogue_cases::CasesOfGroup("group " #n)), \
                           ParamName)
VANTREL_GROUP_CASES(1);
VANTREL_GROUP_CASES(2);
VANTREL_GROUP_CASES(3);
VANTREL_GROUP_CASES(4);
VANTREL_GROUP_CASES(5);
VANTREL_GROUP_CASES(6);
VANTREL_GROUP_CASES(7);
VANTREL_GROUP_CASES(8);
VANTREL_GROUP_CASES(9);
VANTREL_GROUP_CASES(10);
VANTREL_GROUP_CASES(11);
VANTREL_GROUP_CASES(12);
VANTREL_GROUP_CASES(13);
VANTREL_GROUP_CASES(14);
VANTREL_GROUP_CASES(15);
VANTREL_GROUP_CASES(16);
VANTREL_GROUP_CASES(17);
VANTREL_GROUP_CASES(18);
VANTREL_GROUP_CASES(19);
VANTREL_GROUP_CASES(20);
VANTREL_GROUP_CASES(21);
#undef VANTREL_GROUP_CASES

// The suites above take every camera group of the catalogue, and every
// exception of the cases names a camera row of it.
TEST(ModelsStreamCases, CoverTheCatalogue) {
  size_t count = 0;
  const ModelGroup* groups = CatalogueGroups(&count);
  for (size_t i = 0; i < count; ++i) {
    const std::string name = groups[i].name;
    EXPECT_TRUE(name == "accessories" || name == "group " + std::to_string(i + 1)) << name;
  }
  EXPECT_EQ(count, 22u);  // groups 1 to 21 and the accessories
  EXPECT_EQ(catalogue_cases::ExceptionsWithoutARow(), std::vector<uint16_t>{});
}

// The models whose readout modes other rows stream whole at their sizes:
// a region of each of its resolutions, so that every mode's window reaches
// the board and frames of the region come back.
class EveryReadoutRegion : public ModelsStream {};

TEST_P(EveryReadoutRegion, StreamsARegionOfEachReadout) {
  const ModelCase& m = GetParam();
  const HNerilux h = Open(m.product);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  auto resolution = L<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>("Nerilux_get_Resolution");
  auto putSize = L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize");
  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
  ASSERT_GT(resolutions, 0);
  for (uint32_t res = 0; res < static_cast<uint32_t>(resolutions); ++res) {
    SCOPED_TRACE(testing::Message() << "resolution " << res);
    int32_t w = 0, hgt = 0;
    ASSERT_EQ(S_OK, resolution(h, res, &w, &hgt));
    ASSERT_EQ(S_OK, putSize(h, res));
    PullRegion(h, SmallRegion(w, hgt));
  }
}

const ModelCase kEveryReadoutModels[] = {{"ATR3CMOS46370KMB", 0x143D}, {"ATR3CMOS46370KME", 0x140C}};
INSTANTIATE_TEST_SUITE_P(Group12, EveryReadoutRegion, ::testing::ValuesIn(kEveryReadoutModels),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// A still of another resolution and the preview after it: the camera object
// names the still's resolution on the way back too, so a model that took it
// for the preview's would read the preview's frames at the still's size.
// The preview streams its smallest resolution, the still the one before.
class StillThenPreview : public ModelsStream {};

TEST_P(StillThenPreview, PreviewFramesKeepTheirSizeAfterAStill) {
  const ModelCase& m = GetParam();
  const HNerilux h = Open(m.product);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
  ASSERT_GE(resolutions, 2);
  const uint32_t preview = static_cast<uint32_t>(resolutions) - 1, still = preview - 1;
  int32_t w = 0, hgt = 0, sw = 0, sh = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>("Nerilux_get_Resolution")(h, preview, &w, &hgt));
  ASSERT_EQ(S_OK,
            L<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>("Nerilux_get_StillResolution")(h, still, &sw, &sh));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, preview));
  ASSERT_LE(
      0, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8));
  Events events;
  ASSERT_EQ(S_OK,
            L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, Events::On, &events));
  auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
  auto pullStill = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullStillImage");
  ASSERT_TRUE(events.Wait(&Events::images, 1));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_Snap")(h, still));
  ASSERT_TRUE(events.Wait(&Events::stills, 1));
  uint32_t pw = 0, ph = 0;
  {
    EXPECT_EQ(S_OK, pullStill(h, nullptr, 8, &pw, &ph));
    EXPECT_EQ(static_cast<uint32_t>(sw), pw);
    EXPECT_EQ(static_cast<uint32_t>(sh), ph);
    EXPECT_EQ(S_OK, pullStill(h, PullBuffer(size_t{pw} * ph + 64), 8, &pw, &ph));
  }
  // Frames of the preview go on after the still, at the preview's size:
  // each pulled makes room for the next.
  uint8_t* const pixels = PullBuffer(size_t(w) * hgt + 64);
  for (uint32_t frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(testing::Message() << "preview frame " << frame << " after the still");
    uint32_t seen = 0;
    {
      std::lock_guard<std::mutex> lock(events.mutex);
      seen = events.images;
    }
    ASSERT_EQ(S_OK, pull(h, pixels, 8, &pw, &ph));
    EXPECT_EQ(static_cast<uint32_t>(w), pw);
    EXPECT_EQ(static_cast<uint32_t>(hgt), ph);
    ASSERT_TRUE(events.Wait(&Events::images, seen + 1));
  }
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
}

// clang-format off
const std::vector<ModelCase> kStillThenPreviewModels = {
    {"U3CMOS09850KMA", 0x1148}, {"U3CMOS09850KMA_USB2", 0x1149},
    {"U3CMOS18100KPA", 0x1142}, {"U3CMOS18100KPA_USB2", 0x1143},
    {"UCMOS09850KPD", 0x1188}, {"UCMOS16160KPA", 0x1189}, {"UCMOS03100KPE", 0x1186},
    {"UCMOS03100KPF", 0x1345}, {"UCMOS05100KPD", 0x1187}, {"UCMOS05100KPD_R4", 0x1380},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group19, StillThenPreview, ::testing::ValuesIn(kStillThenPreviewModels),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });
// The CMOS cameras of group 20 whose still switch takes the resolution the
// camera object names on the way back for the still's.
// clang-format off
const std::vector<ModelCase> kGroup20StillThenPreviewModels = {
    {"U3CMOS03150KPE", 0xC310}, {"U3CMOS04900KPA", 0xC510}, {"U3CMOS08500KPA", 0xC850},
    {"U3CMOS09850KPA", 0xC010}, {"U3CMOS13500KPA", 0xC014}, {"U3CMOS13500KPA_2", 0xCB14},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group20, StillThenPreview, ::testing::ValuesIn(kGroup20StillThenPreviewModels),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });
// The CMOS cameras of group 21 whose still switch takes the resolution the
// camera object names on the way back for the still's, and those whose
// sizes earlier rows own, so that the table above snaps no still of theirs.
// clang-format off
const std::vector<ModelCase> kGroup21StillThenPreviewModels = {
    {"U3CMOS03150KPG", 0x3310},
    {"U3CMOS02070KPB", 0x3312},
    {"U3CMOS04900KPC", 0x3510},
    {"U3CMOS08500KPB", 0x3850},
    {"U3CMOS09850KPB", 0x3010},
    {"U3CMOS13500KPB", 0x3014}, {"U3CMOS13500KPB_2", 0x3B14},
    {"U3CMOS13500KPC", 0x3BB4},
    {"U3CMOS18100KPB", 0x3018},
    {"UCMOS05100KPG", 0x6510},
    {"UCMOS05100KPH", 0x6518},
    {"UCMOS09850KPH", 0x6B10},
    {"UCMOS05100KPI", 0x0A51},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group21, StillThenPreview, ::testing::ValuesIn(kGroup21StillThenPreviewModels),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

bool FirstWithSize(const ModelCase& row, const NxResolution& size, GetModel* getModel) {
  // Mono, colour, and the packed-colour (YUV) frames, whose bytes a pixel
  // and conversion differ: each kind streams each of its sizes whole once.
  constexpr uint64_t kPackedColour =
      NX_MODEL_FLAG_YUV411 | NX_MODEL_FLAG_VUYY | NX_MODEL_FLAG_YUV444 | NX_MODEL_FLAG_UYVY;
  const auto kind = [&](const NxModel& model) {
    if (model.flag & NX_MODEL_FLAG_MONO) return 0;
    return model.flag & kPackedColour ? 2 : 1;
  };
  const int rowKind = kind(*getModel(0x0547, row.product));
  // The owner of each kind and size: the first of the cases, in the
  // catalogue's order, with a resolution of that size. The catalogue is the
  // library's constant data, so the process finds the owners once, not once
  // for each resolution of each case.
  using Key = std::tuple<int, uint32_t, uint32_t>;
  static const std::map<Key, uint16_t> owners = [&] {
    std::map<Key, uint16_t> first;
    for (const ModelCase& c : catalogue_cases::AllCases()) {
      const NxModel* model = getModel(0x0547, c.product);
      if (!model) continue;
      for (uint32_t i = 0; i < model->preview && i < 16; ++i)
        first.emplace(Key{kind(*model), model->res[i].width, model->res[i].height}, c.product);
    }
    return first;
  }();
  const auto owner = owners.find(Key{rowKind, size.width, size.height});
  return owner != owners.end() && owner->second == row.product;
}

}  // namespace models_stream_test
}  // namespace vantrel::test
