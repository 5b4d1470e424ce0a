// Every camera model of the table opens, streams a frame of each of its
// resolutions and pixel formats and of a region of interest, snaps a still
// where it has still sizes, stops and closes, on a simulated camera, through
// a copy of libvantrel.so bound by name as a host binds it. Each size (and
// colour) is streamed whole, in each mode, and snapped by the first row of
// the tables with it; the rows after it leave that size to it, so a sensor's
// pixel work is paid once, not once per row. The other pixel formats stream
// a small region of each row's smallest size. The library's
// device pauses run on the simulator's clock (VANTREL_SIM_CLOCK=virtual) and
// the simulated sensors send frames unpaced, so no start-up waits out its
// pauses in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/hresult.h"
#include "models_stream/sim_models.h"
#include "nerilux.h"

namespace vantrel::test {
namespace models_stream_test {

struct ModelCase {
  const char* name;
  uint16_t product;
  // A sensor too large to stream whole here streams a window of this many
  // rows of its full width instead (its whole frame has a test of its own).
  uint32_t windowRows = 0;
  // ... and, beside the window, this resolution whole (0: none).
  uint32_t wholeResolution = 0;
};

// One product identifier per model (the USB 3.0 row where there are two).
// clang-format off
constexpr ModelCase kModels[] = {
    {"UCMOS03100KPA", 0x1107},  {"UCMOS03100KPB", 0x1381},  {"UCMOS05100KPA", 0x1208},  {"UCMOS05100KPB", 0x128C},
    {"UCMOS05300KPA", 0x1108},  {"UCMOS06600KPA", 0x117D},  {"UCMOS08300KPA", 0x117C},  {"E3CMOS00390KMA", 0x117E},
    {"E3CMOS00390KPA", 0x1180}, {"E3CMOS02300KMA", 0x1152}, {"E3CMOS02300KPB", 0x1154}, {"E3CMOS02300KPA", 0x400C},
    {"E3CMOS06300KMA", 0x1150}, {"E3CMOS06300KPA", 0x1100}, {"E3CMOS20000KPA", 0x114E}, {"E3CMOS20000KPB", 0x1495},
    {"SCMOS02000KPA", 0x14FF},  {"SCMOS02000KMA", 0x1500},  {"ITCMOS02300KMB", 0x13BD}, {"ITCMOS05000KMA", 0x14D5},
    {"ITCMOS02830KMA", 0x14D9}, {"ITCMOS07040KMA", 0x1513}, {"ITCMOS12300KMA", 0x1522}, {"ITCMOS01760KMA", 0x150F},
    {"ITCMOS02300KMA", 0x14E5}, {"ITCMOS01760KMB", 0x1511},
};
// clang-format on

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

class ModelsStream : public SimModels<ModelCase> {
 protected:
  HNerilux Open(uint16_t product) { return SimModels::Open(product, true); }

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
      const std::unique_ptr<uint8_t[]> pixels(new uint8_t[row * hgt + 64]);  // filled by the pull
      EXPECT_EQ(S_OK, pull(h, pixels.get(), 24, &w, &hgt));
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
      const std::unique_ptr<uint8_t[]> pixels(new uint8_t[size_t{sw} * sh * 3 + 64]);
      EXPECT_EQ(S_OK, pull(h, pixels.get(), 24, &sw, &sh));
    }
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  }
}

INSTANTIATE_TEST_SUITE_P(Group1, ModelsStream, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

}  // namespace models_stream_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace models_stream_test {

// Model group 2: both rows of a model with a USB 2.0 twin.
// clang-format off
constexpr ModelCase kGroup2Models[] = {
    {"SCMOS12500KPA", 0x15D3},         {"SCMOS12500KPA_USB2", 0x15D4},    {"ATR3CMOS46370KMA", 0x12A9},
    {"ATR3CMOS46370KMA_USB2", 0x12AA}, {"ATR3CMOS07040KMA", 0x15CE},      {"ATR3CMOS07040KMA_USB2", 0x15CF},
    {"ATR3CMOS08290KMA", 0x157C},      {"ATR3CMOS08290KMA_USB2", 0x157D}, {"ATR3CMOS08290KPA", 0x15DB},
    {"ATR3CMOS08290KPA_USB2", 0x15DC}, {"SCMOS09050KPA", 0x15D9},         {"SCMOS09050KPA_USB2", 0x15DA},
    {"SCMOS02070KMA", 0x15B2},         {"SCMOS02070KMA_USB2", 0x15B3},    {"SCMOS04090KPA", 0x1558},
    {"SCMOS04090KPA_USB2", 0x1559},    {"SCMOS08290KMB", 0x157E},         {"SCMOS08290KMB_USB2", 0x157F},
    {"MTR3CMOS08290KMA", 0x15B4},      {"MTR3CMOS08290KMA_USB2", 0x15B5}, {"MTR3CMOS01310KMA", 0x155C},
    {"MTR3CMOS01310KMA_USB2", 0x155D}, {"MTR3CMOS02000KMA", 0x10C6},      {"MTR3CMOS02000KMA_USB2", 0x10D3},
    {"E3ISPM08290KPA", 0x15ED},        {"E3ISPM08290KPA_USB3", 0x15EE},   {"SCMOS08290KMA", 0x15BA},
    {"SCMOS08290KMA_USB2", 0x15BB},    {"E3ISPM19850KPA", 0x1556},        {"E3ISPM19850KPA_USB2", 0x1557},
    {"SCMOS02300KMA", 0x15D0},         {"SCMOS00390KMA", 0x1541},         {"MTR3CMOS01230KPA", 0x158C},
    {"MTR3CMOS01230KPA_USB2", 0x158D}, {"MTR3CMOS03150KMA", 0x157A},      {"MTR3CMOS03150KMA_USB2", 0x157B},
    {"MTR3CMOS12580KMA", 0x158A},      {"MTR3CMOS12580KMA_USB2", 0x158B}, {"MTR3CMOS20210KMA", 0x1570},
    {"MTR3CMOS20210KMA_USB2", 0x1571}, {"MTR3CMOS02000KPA", 0x1552},      {"MTR3CMOS02000KPA_USB2", 0x1553},
    {"MTR3CMOS02830KMA", 0x1554},      {"MTR3CMOS02830KMA_USB2", 0x1555}, {"MTR3CMOS02810KPA", 0x150B},
    {"MTR3CMOS02810KPA_USB2", 0x150C}, {"MTR3CMOS02070KPA", 0x15DF},      {"MTR3CMOS02070KPA_USB2", 0x15E0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group2, ModelsStream, ::testing::ValuesIn(kGroup2Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 3: both rows of each model.
// clang-format off
constexpr ModelCase kGroup3Models[] = {
    {"MTR3CMOS03150KMB", 0x15E1},      {"MTR3CMOS03150KMB_USB2", 0x15E2},     {"MTR3CMOS03150KPA", 0x15E3},
    {"MTR3CMOS03150KPA_USB2", 0x15E4}, {"MTR3CMOS03150KPB", 0x1576},          {"MTR3CMOS03150KPB_USB2", 0x1577},
    {"MTR3CMOS04090KPA", 0x1582},      {"MTR3CMOS04090KPA_USB2", 0x1583},     {"MTR3CMOS08020KPA", 0x1572},
    {"MTR3CMOS08020KPA_USB2", 0x1573}, {"MTR3CMOS08290KPA", 0x1580},          {"MTR3CMOS08290KPA_USB2", 0x1581},
    {"MTR3CMOS08290KPB", 0x15C0},      {"MTR3CMOS08290KPB_USB2", 0x15C1},     {"MTR3CMOS05010KPA", 0x153D},
    {"MTR3CMOS05010KPA_USB2", 0x153E}, {"MTR3CMOS10030KPA", 0x1453},          {"MTR3CMOS10030KPA_RGB", 0x15DD},
    {"MTR3CMOS10030KPA_USB2", 0x1454}, {"MTR3CMOS10030KPA_RGB_USB2", 0x15DE}, {"MTR3CMOS12500KPA", 0x1578},
    {"MTR3CMOS12500KPA_USB2", 0x1579}, {"MTR3CMOS25010KPA", 0x153B},          {"MTR3CMOS25010KPA_USB2", 0x153C},
    {"MTR3CMOS20210KPB", 0x15A8},      {"MTR3CMOS20210KPB_USB2", 0x15A9},     {"MTR3CMOS08020KPB", 0x15C6},
    {"MTR3CMOS08020KPB_USB2", 0x15C7}, {"MTR3CMOS01760KMA", 0x1565},          {"MTR3CMOS01760KMA_USB2", 0x1566},
    {"MTR3CMOS01760KPA", 0x1567},      {"MTR3CMOS01760KPA_USB2", 0x1568},     {"MTR3CMOS20890KPA", 0x15A2},
    {"MTR3CMOS20890KPA_USB2", 0x15A3}, {"MTR3CMOS25940KMB", 0x154A},          {"MTR3CMOS25940KMB_USB2", 0x154B},
    {"MTR3CMOS25940KMA", 0x1537},      {"MTR3CMOS25940KMA_USB2", 0x1538},     {"MTR3CMOS25940KPA", 0x152B},
    {"MTR3CMOS25940KPA_USB2", 0x152C}, {"MTR3CMOS25940KPA_2", 0x153F},        {"MTR3CMOS25940KPA_2_USB2", 0x1540},
    {"ATR3CMOS08290KMB", 0x15BC},      {"ATR3CMOS08290KMB_USB2", 0x15BD},     {"MTR3CMOS08290KMB", 0x15AE},
    {"MTR3CMOS08290KMB_USB2", 0x15AF}, {"MTR3CMOS08290KPC", 0x15B0},          {"MTR3CMOS08290KPC_USB2", 0x15B1},
    {"MTR3CMOS20210KPA", 0x1574},      {"MTR3CMOS20210KPA_USB2", 0x1575},     {"ATR3CMOS01310KMA", 0x152F},
    {"ATR3CMOS01310KMA_USB2", 0x1530}, {"MTR3CMOS04160KPA", 0x156A},          {"MTR3CMOS04160KPA_USB2", 0x156B},
    {"MTR3CMOS11590KPA", 0x156C},      {"MTR3CMOS11590KPA_USB2", 0x156D},     {"MTR3CMOS45920KPA", 0x15A4},
    {"MTR3CMOS45920KPA_USB2", 0x15A5},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group3, ModelsStream, ::testing::ValuesIn(kGroup3Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 4: every row of each model whose camera object is built (a
// list, since it may still be empty).
// clang-format off
const std::vector<ModelCase> kGroup4Models = {
    {"MTR3CMOS61040KMA", 0x1542}, {"MTR3CMOS61040KMA_USB2", 0x1543},
    {"MTR3CMOS61040KPA", 0x1544}, {"MTR3CMOS61040KPA_USB2", 0x1545},
    {"MTR3CMOS61040KMB", 0x154E}, {"MTR3CMOS61040KMB_USB2", 0x154F},
    {"MTR3CMOS61040KPB", 0x1550}, {"MTR3CMOS61040KPB_USB2", 0x1551},
    {"MTR3CMOS83550KMA", 0x15E9}, {"MTR3CMOS83550KMA_USB2", 0x15EA},
    {"ATR3CMOS04190KMA", 0x15E5},      {"ATR3CMOS04190KMA_USB2", 0x15E6},
    {"ATR3CMOS08290KMC", 0x15B8},      {"ATR3CMOS08290KMC_USB2", 0x15B9},
    {"ATR3CMOS00560KMA", 0x15AC},      {"ATR3CMOS00560KMA_USB2", 0x15AD},
    {"MTR3CMOS26210KMA", 0x151C}, {"MTR3CMOS26210KMA_USB2", 0x151D},
    {"MTR3CMOS01840KMA", 0x158F}, {"MTR3CMOS01840KMA_USB2", 0x1590},
    {"ATR3CMOS16780KMA", 0x14FD}, {"ATR3CMOS16780KMA_GPS", 0x159A}, {"ATR3CMOS16780KMA_USB2", 0x14FE},
    {"ATR3CMOS16780KMA_GPS_USB2", 0x159B},
    {"ATR3CMOS25940KMA", 0x1529}, {"ATR3CMOS25940KMA_USB2", 0x152A},
    {"ATR3CMOS557060KMA", 0x15B6, 128}, {"ATR3CMOS557060KMA_USB2", 0x15B7, 128},
    {"ATR3CMOS04190KMB", 0x1527}, {"ATR3CMOS04190KMB_USB2", 0x1528},
    {"ATR3CMOS24500KPA", 0x15D1}, {"ATR3CMOS24500KPA_USB2", 0x15D2},
    {"ATR3CMOS16780KMB", 0x159E}, {"ATR3CMOS16780KMB_GPS", 0x15A0}, {"ATR3CMOS16780KMB_USB2", 0x159F},
    {"ATR3CMOS16780KMB_GPS_USB2", 0x15A1},
    {"ATR3CMOS81170KMA", 0x15CA}, {"ATR3CMOS81170KMA_USB2", 0x15CB},
    {"ATR3CMOS61040KMA", 0x152D}, {"ATR3CMOS61040KMA_USB2", 0x152E},
    {"ATR3SWIR00330KMA", 0x15C8}, {"ATR3SWIR00330KMA_USB2", 0x15C9},
    {"ATR3SWIR00080KMA", 0x15AA}, {"ATR3SWIR00080KMA_USB2", 0x15AB},
    {"ATR3SWIR01310KMA", 0x15A6}, {"ATR3SWIR01310KMA_USB2", 0x15A7},
    {"ATR3SWIR00330KMB", 0x155A}, {"ATR3SWIR00330KMB_USB2", 0x155B},
    {"ATR3SWIR00330KMC", 0x15CC}, {"ATR3SWIR00330KMC_USB2", 0x15CD},
    {"ATR3SWIR00330KMD", 0x15E7}, {"ATR3SWIR00330KMD_USB2", 0x15E8},
    {"ATR3SWIR03150KMA", 0x155E}, {"ATR3SWIR03150KMA_USB2", 0x155F},
    {"MTR3SWIR03150KMA", 0x1562}, {"MTR3SWIR03150KMA_USB2", 0x1563},
    {"UCMOS02070KPA", 0x1564},
    {"ATR3CMOS05240KMA", 0x1548}, {"ATR3CMOS05240KMA_USB2", 0x1549},
    {"MTR3CMOS05240KMA", 0x1535}, {"MTR3CMOS05240KMA_USB2", 0x1536},
    {"ATR3CMOS05240KMB", 0x1531}, {"ATR3CMOS05240KMB_USB2", 0x1532},
    {"ATR3CMOS05240KMC", 0x1533}, {"ATR3CMOS05240KMC_USB2", 0x1534},
    {"ATR3CMOS47190KMA", 0x15BE}, {"ATR3CMOS47190KMA_USB2", 0x15BF},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group4, ModelsStream, ::testing::ValuesIn(kGroup4Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 5: every row of each model whose camera object is built (a
// list, since it may still be empty).
// clang-format off
const std::vector<ModelCase> kGroup5Models = {
    {"ATR3CMOS01760KMA", 0x124D}, {"ATR3CMOS01760KMA_USB2", 0x124E},
    {"ATR3CMOS01760KPA", 0x1249}, {"ATR3CMOS01760KPA_USB2", 0x124A},
    {"ATR3CMOS01760KMA_R2", 0x14DF}, {"ATR3CMOS01760KMA_R2_USB2", 0x14E0},
    {"ATR3CMOS01760KPA_R2", 0x1465}, {"ATR3CMOS01760KPA_R2_USB2", 0x1466},
    {"ATR3CMOS16270KMA", 0x106D}, {"ATR3CMOS16270KMA_USB2", 0x1076},
    {"ATR3CMOS16270KMA_R2", 0x11F6}, {"ATR3CMOS16270KMA_R2_USB2", 0x11F7},
    {"ATR3CMOS16270KPA", 0x106B}, {"ATR3CMOS16270KPA_USB2", 0x1075},
    {"ATR3CMOS16270KPA_R2", 0x11EA}, {"ATR3CMOS16270KPA_R2_USB2", 0x11EB},
    {"ATR3CMOS16120KPA", 0x11E0}, {"ATR3CMOS16120KPA_USB2", 0x11E1},
    {"ATR3CMOS09050KMA", 0x13AF}, {"ATR3CMOS09050KMA_USB2", 0x13B0},
    {"ATR3CMOS09050KMA_R2", 0x1424}, {"ATR3CMOS09050KMA_R2_USB2", 0x1425},
    {"ATR3CMOS09050KPA", 0x12BB}, {"ATR3CMOS09050KPA_USB2", 0x12BC},
    {"ATR3CMOS09050KPA_R2", 0x1426}, {"ATR3CMOS09050KPA_R2_USB2", 0x1427},
    {"ATR3CMOS08290KPB", 0x1435}, {"ATR3CMOS08290KPB_USB2", 0x1436},
    {"ATR3CMOS19850KMA", 0x11D2}, {"ATR3CMOS19850KMA_USB2", 0x11D3},
    {"ATR3CMOS19850KPA", 0x1114}, {"ATR3CMOS19850KPA_USB2", 0x1115},
    {"ATR3CMOS20890KPA", 0x1258}, {"ATR3CMOS20890KPA_USB2", 0x1259},
    {"ATR3CMOS20890KPA_R2", 0x1473}, {"ATR3CMOS20890KPA_R2_USB2", 0x1474},
    {"ATR3CMOS19850KMA_R2", 0x1445}, {"ATR3CMOS19850KMA_R2_USB2", 0x1446},
    {"ATR3CMOS19850KPA_R2", 0x1443}, {"ATR3CMOS19850KPA_R2_USB2", 0x1444},
    {"ATR3CMOS02300KMA", 0x1509}, {"ATR3CMOS02300KMA_USB2", 0x150A},
    {"ATR3CMOS02300KPA", 0x1485}, {"ATR3CMOS02300KPA_USB2", 0x1486},
    {"ATR3CMOS07040KMB", 0x1245}, {"ATR3CMOS07040KMB_USB2", 0x1246},
    {"ATR3CMOS07040KPA", 0x1241}, {"ATR3CMOS07040KPA_USB2", 0x1242},
    {"ATR3CCD06050KMA", 0x103A}, {"ATR3CCD06050KMA_USB2", 0x104E},
    {"ATR3CCD06050KPA", 0x1039}, {"ATR3CCD06050KPA_USB2", 0x104D},
    {"ATR3CMOS25940KMB", 0x12BF}, {"ATR3CMOS25940KMB_USB2", 0x12C0},
    {"ATR3CMOS25940KMB_R2", 0x1428}, {"ATR3CMOS25940KMB_R2_USB2", 0x1429},
    {"ATR3CMOS25940KPB", 0x12B7}, {"ATR3CMOS25940KPB_USB2", 0x12B8},
    {"ATR3CMOS25940KPB_R2", 0x13DA}, {"ATR3CMOS25940KPB_R2_USB2", 0x13DB},
    {"ATR3CMOS45920KMA", 0x12CF}, {"ATR3CMOS45920KMA_USB2", 0x12D0},
    {"ATR3CMOS10290KPA", 0x11FD}, {"ATR3CMOS10290KPA_USB2", 0x11FE},
    {"ATR3CMOS10290KPA_R2", 0x121A}, {"ATR3CMOS10290KPA_R2_USB2", 0x121B},
    {"ATR3CMOS45920KMA_R2", 0x143F}, {"ATR3CMOS45920KMA_R2_USB2", 0x1440},
    {"ATR3CMOS10290KPA_R3", 0x1433}, {"ATR3CMOS10290KPA_R3_USB2", 0x1434},
    {"ATR3CMOS07040KPA_R2", 0x1441}, {"ATR3CMOS07040KPA_R2_USB2", 0x1442},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group5, ModelsStream, ::testing::ValuesIn(kGroup5Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 6: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup6Models = {
    {"MTR3CMOS04190KMA_R2", 0x12AF}, {"MTR3CMOS04190KMA_R2_USB2", 0x12B0},
    {"MTR3CMOS04190KMA_R3", 0x12D6}, {"MTR3CMOS04190KMA_R3_USB2", 0x12D7},
    {"MTR3CMOS04190KMB", 0x12FA}, {"MTR3CMOS04190KMB_USB2", 0x12FB},
    {"MTR3CMOS04190KMC", 0x12F4}, {"MTR3CMOS04190KMC_USB2", 0x12F5},
    {"MTR3CMOS02300KMA_R2", 0x14D2}, {"MTR3CMOS02300KMA_R2_USB2", 0x14D3},
    {"E3CMOS03540KPA", 0x1239}, {"E3CMOS03540KPA_USB2", 0x123A},
    {"MTR3CMOS05010KMA", 0x14B2}, {"MTR3CMOS05010KMA_USB2", 0x14B3},
    {"MTR3CMOS01310KMB", 0x132D}, {"MTR3CMOS01310KMB_USB2", 0x132E},
    {"MTR3CMOS04190KMD", 0x1205}, {"MTR3CMOS04190KMD_USB2", 0x1206},
    {"MTR3CMOS04190KMA", 0x1203}, {"MTR3CMOS04190KMA_USB2", 0x1204},
    {"MTR3CMOS10300KPA", 0x1330}, {"MTR3CMOS10300KPA_USB2", 0x1331},
    {"MTR3CMOS10300KPA_R2", 0x13C1}, {"MTR3CMOS10300KPA_R2_USB2", 0x13C2},
    {"E3CMOS04090KPA", 0x149B}, {"E3CMOS04090KPA_USB2", 0x149C},
    {"E3CMOS05040KPA", 0x12AD}, {"E3CMOS05040KPA_USB2", 0x12AE},
    {"ATR3CMOS45920KMB", 0x13FC}, {"ATR3CMOS45920KMB_USB2", 0x13FD},
    {"ATR3CMOS19850KMB", 0x13F0}, {"ATR3CMOS19850KMB_USB2", 0x13F1},
    {"ATR3CMOS19850KPB", 0x13F2}, {"ATR3CMOS19850KPB_USB2", 0x13F3},
    {"E3CMOS05040KPB", 0x120F}, {"E3CMOS05040KPB_USB2", 0x1210},
    {"E3CMOS05040KPB_R2", 0x1375}, {"E3CMOS05040KPB_R2_USB2", 0x1376},
    {"MTR3CMOS04190KMD_R2", 0x12FE}, {"MTR3CMOS04190KMD_R2_USB2", 0x12FF},
    {"MTR3CMOS04190KME", 0x12FC}, {"MTR3CMOS04190KME_USB2", 0x12FD},
    {"ATR3CMOS07040KMC", 0x13EC}, {"ATR3CMOS07040KMC_USB2", 0x13ED},
    {"ATR3CMOS07040KPB", 0x13EE}, {"ATR3CMOS07040KPB_USB2", 0x13EF},
    {"ATR3CMOS01760KMB", 0x147B}, {"ATR3CMOS01760KMB_USB2", 0x147C},
    {"ATR3CMOS01760KPB", 0x147D}, {"ATR3CMOS01760KPB_USB2", 0x147E},
    {"E3CMOS19850KPF", 0x14FB}, {"E3CMOS19850KPF_USB2", 0x14FC},
    {"E3CMOS10070KPA", 0x123B}, {"E3CMOS10070KPA_USB2", 0x123C},
    {"E3CMOS10070KPA_R2", 0x1377}, {"E3CMOS10070KPA_R2_USB2", 0x1378},
    {"E3CMOS11670KPA", 0x1379}, {"E3CMOS11670KPA_USB2", 0x137A},
    {"ATR3CMOS00390KMA", 0x139D}, {"ATR3CMOS00390KMA_USB2", 0x139E},
    {"ATR3CMOS00500KMA", 0x139F}, {"ATR3CMOS00500KMA_USB2", 0x13A0},
    {"MTR3CMOS02300KMA", 0x1144}, {"MTR3CMOS02300KMA_USB2", 0x1145},
    {"MTR3CMOS02300KPA", 0x4006}, {"MTR3CMOS02300KPA_USB2", 0x4007},
    {"MTR3CMOS03150KMC", 0x1174}, {"MTR3CMOS03150KMC_USB2", 0x1175},
    {"MTR3CMOS05000KMA", 0x10A9}, {"MTR3CMOS05000KMA_USB2", 0x10AB},
    {"MTR3CMOS05000KMA_R2", 0x1172}, {"MTR3CMOS05000KMA_R2_USB2", 0x1173},
    {"MTR3CMOS05000KPA", 0x10A8}, {"MTR3CMOS05000KPA_USB2", 0x10AA},
    {"MTR3CMOS01580KMA", 0x11CE}, {"MTR3CMOS01580KMA_USB2", 0x11CF},
    {"E3CMOS06300KMB", 0x10F8}, {"E3CMOS06300KMB_USB2", 0x10F9},
    {"E3CMOS02300KPC", 0x3723}, {"E3CMOS02300KPC_USB2", 0x4723},
    {"E3CMOS03100KPA", 0x4008}, {"E3CMOS03100KPA_USB2", 0x4009},
    {"E3CMOS00390KMB", 0x116E}, {"E3CMOS00390KMB_USB2", 0x116F},
    {"E3CMOS00390KPB", 0x1170}, {"E3CMOS00390KPB_USB2", 0x1171},
    {"E3CMOS01230KPA", 0x110D}, {"E3CMOS01230KPA_USB2", 0x110E},
    {"E3CMOS01230KPA_R2", 0x11F8}, {"E3CMOS01230KPA_R2_USB2", 0x11F9},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group6, ModelsStream, ::testing::ValuesIn(kGroup6Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 7: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup7Models = {
    {"MTR3CMOS12290KMA", 0x1201}, {"MTR3CMOS12290KMA_USB2", 0x1202},
    {"MTR3CMOS12290KMB", 0x14B6}, {"MTR3CMOS12290KMB_USB2", 0x14B7},
    {"MTR3CMOS20220KPA", 0x1233}, {"MTR3CMOS20220KPA_USB2", 0x1234},
    {"MTR3ISPM01560KPA", 0x11D0}, {"MTR3ISPM01560KPA_USB2", 0x11D1},
    {"MTR3ISPM02070KPA", 0x1304}, {"MTR3ISPM02070KPA_USB2", 0x1305},
    {"MTR3ISPM02070KPB", 0x11C0}, {"MTR3ISPM02070KPB_USB2", 0x11C1},
    {"MTR3ISPM03150KPA", 0x1138}, {"MTR3ISPM03150KPA_USB2", 0x1139},
    {"MTR3ISPM03150KPB", 0x113A}, {"MTR3ISPM03150KPB_USB2", 0x113B},
    {"MTR3ISPM05010KPA", 0x111C}, {"MTR3ISPM05010KPA_USB2", 0x111D},
    {"MTR3ISPM05010KPA_R2", 0x114C}, {"MTR3ISPM05010KPA_R2_USB2", 0x114D},
    {"MTR3ISPM08290KPA", 0x1388}, {"MTR3ISPM08290KPA_USB2", 0x1389},
    {"MTR3ISPM08850KPA", 0x116A}, {"MTR3ISPM08850KPA_USB2", 0x116B},
    {"MTR3CMOS46370KMA", 0x12E6}, {"MTR3CMOS46370KMA_USB2", 0x12E7},
    {"MTR3CMOS07840KPA", 0x1314}, {"MTR3CMOS07840KPA_USB2", 0x1315},
    {"MTR3CMOS19850KMA", 0x11DE}, {"MTR3CMOS19850KMA_USB2", 0x11DF},
    {"MTR3CMOS06290KMA", 0x136E},
    {"MTR3CMOS12000KPA", 0x4002}, {"MTR3CMOS12000KPA_USB2", 0x4003},
    {"MTR3CMOS46370KMA_R2", 0x1343}, {"MTR3CMOS46370KMA_R2_USB2", 0x1344},
    {"MTR3CMOS19850KPA", 0x1110}, {"MTR3CMOS19850KPA_USB2", 0x1111},
    {"MTR3CMOS20210KMB", 0x14BA}, {"MTR3CMOS20210KMB_USB2", 0x14BB},
    {"MTR3CMOS05010KPA", 0x14B0}, {"MTR3CMOS05010KPA_USB2", 0x14B1},
    {"MTR3CMOS06290KPB", 0x4000}, {"MTR3CMOS06290KPB_USB2", 0x4001},
    {"MTR3CMOS06290KPA", 0x1217}, {"MTR3CMOS06290KPA_USB2", 0x1218},
    {"MTR3CMOS06290KPA_R2", 0x134B}, {"MTR3CMOS06290KPA_R2_USB2", 0x134C},
    {"MTR3CMOS06290KPA_R2_RGB", 0x15D5}, {"MTR3CMOS06290KPA_R2_RGB_USB2", 0x15D6},
    {"MTR3ISPM06290KPA", 0x111A}, {"MTR3ISPM06290KPA_USB2", 0x111B},
    {"MTR3ISPM08290KPB", 0x116C}, {"MTR3ISPM08290KPB_USB2", 0x116D},
    {"MTR3ISPM08290KPC", 0x11FA}, {"MTR3ISPM08290KPC_USB2", 0x11FB},
    {"MTR3ISPM08290KPD", 0x12CB}, {"MTR3ISPM08290KPD_USB2", 0x12CC},
    {"MTR3ISPM08290KPE", 0x13A9}, {"MTR3ISPM08290KPE_USB2", 0x13AA},
    {"MTR3ISPM08290KPE_R2", 0x14A9}, {"MTR3ISPM08290KPE_R2_USB2", 0x14AA},
    {"MTR3CMOS10290KPA", 0x11E4}, {"MTR3CMOS10290KPA_USB2", 0x11E5},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group7, ModelsStream, ::testing::ValuesIn(kGroup7Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 8: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup8Models = {
    {"MTR3CMOS15620KPA", 0x128D}, {"MTR3CMOS15620KPA_USB2", 0x128E},
    {"MTR3CMOS12310KPA", 0x132B}, {"MTR3CMOS12310KPA_USB2", 0x132C},
    {"MTR3CMOS12500KPB", 0x14CA}, {"MTR3CMOS12500KPB_USB2", 0x14CB},
    {"MTR3ISPM12290KPA", 0x118A}, {"MTR3ISPM12290KPA_USB2", 0x118B},
    {"MTR3ISPM12000KPA", 0x1134}, {"MTR3ISPM12000KPA_USB2", 0x1135},
    {"MTR3CMOS12290KPA", 0x14B4}, {"MTR3CMOS12290KPA_USB2", 0x14B5},
    {"MTR3CMOS09020KPA", 0x12C7}, {"MTR3CMOS09020KPA_USB2", 0x12C8},
    {"MTR3ISPM18150KPA", 0x1252}, {"MTR3ISPM18150KPA_USB2", 0x1253},
    {"MTR3ISPM20220KPA", 0x1254}, {"MTR3ISPM20220KPA_USB2", 0x1255},
    {"MTR3CMOS24290KPA", 0x13AD}, {"MTR3CMOS24290KPA_USB2", 0x13AE},
    {"MTR3CMOS20210KPC", 0x14B8}, {"MTR3CMOS20210KPC_USB2", 0x14B9},
    {"MTR3CMOS20880KPA", 0x1256}, {"MTR3CMOS20880KPA_USB2", 0x1257},
    {"MTR3CMOS31360KPA", 0x1312}, {"MTR3CMOS31360KPA_USB2", 0x1313},
    {"MTR3CMOS31360KPA_R2", 0x1324}, {"MTR3CMOS31360KPA_R2_USB2", 0x1325},
    {"MTR3ISPM19850KPA", 0x1122}, {"MTR3ISPM19850KPA_USB2", 0x1123},
    {"MTR3ISPM19850KPB", 0x1328}, {"MTR3ISPM19850KPB_USB2", 0x1329},
    {"MTR3ISPM19850KPB_RGB", 0x15D7}, {"MTR3ISPM19850KPB_RGB_USB2", 0x15D8},
    {"MTR3CMOS46370KPA", 0x1300}, {"MTR3CMOS46370KPA_USB2", 0x1301},
    {"MTR3CMOS46370KPA_R2", 0x1322}, {"MTR3CMOS46370KPA_R2_USB2", 0x1323},
    {"MTR3CMOS46370KPB", 0x138E}, {"MTR3CMOS46370KPB_USB2", 0x138F},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group8, ModelsStream, ::testing::ValuesIn(kGroup8Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 9: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup9Models = {
    {"ITCMOS01760KPA", 0x1483}, {"ITCMOS01760KPA_USB2", 0x1484},
    {"ITCMOS01740KPA", 0x150D}, {"ITCMOS01740KPA_USB2", 0x150E},
    {"ITCMOS06290KPA", 0x1457}, {"ITCMOS06290KPA_USB2", 0x1458},
    {"ITCMOS07040KPA", 0x1481}, {"ITCMOS07040KPA_USB2", 0x1482},
    {"ITCMOS02300KPB", 0x13B9}, {"ITCMOS02300KPB_USB2", 0x13BA},
    {"ITCMOS02300KPB_R2", 0x1598}, {"ITCMOS02300KPB_R2_USB2", 0x1599},
    {"ITCMOS02300KPA", 0x14EB}, {"ITCMOS02300KPA_USB2", 0x14EC},
    {"ATR3CMOS00480KMA", 0x13EA}, {"ATR3CMOS00480KMA_USB2", 0x13EB},
    {"ATR3CMOS19850KMC", 0x141A}, {"ATR3CMOS19850KMC_USB2", 0x141B},
    {"ATR3CMOS19850KPC", 0x1418}, {"ATR3CMOS19850KPC_USB2", 0x1419},
    {"ATR3CMOS07040KMD", 0x1308}, {"ATR3CMOS07040KMD_USB2", 0x1309},
    {"ATR3CMOS07040KPC", 0x130C}, {"ATR3CMOS07040KPC_USB2", 0x130D},
    {"ATR3CMOS01760KMC", 0x14EF}, {"ATR3CMOS01760KMC_USB2", 0x14F0},
    {"ATR3CMOS01760KPC", 0x14ED}, {"ATR3CMOS01760KPC_USB2", 0x14EE},
    {"ATR3CMOS11590KMA", 0x1437}, {"ATR3CMOS11590KMA_USB2", 0x1438},
    {"ATR3CMOS11590KPA", 0x140E}, {"ATR3CMOS11590KPA_USB2", 0x140F},
    {"ATR3CMOS02300KMB", 0x14F7}, {"ATR3CMOS02300KMB_USB2", 0x14F8},
    {"ATR3CMOS02300KPB", 0x14F5}, {"ATR3CMOS02300KPB_USB2", 0x14F6},
    {"ATR3CMOS08980KMA", 0x1416}, {"ATR3CMOS08980KMA_USB2", 0x1417, 240},
    {"ATR3CMOS08980KPA", 0x1414}, {"ATR3CMOS08980KPA_USB2", 0x1415, 240},
    {"ATR3CMOS20880KPA", 0x1471}, {"ATR3CMOS20880KPA_USB2", 0x1472, 240},
    {"ATR3CMOS25940KMC", 0x1412}, {"ATR3CMOS25940KMC_USB2", 0x1413, 240},
    {"ATR3CMOS25940KPA", 0x1410}, {"ATR3CMOS25940KPA_USB2", 0x1411, 240},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group9, ModelsStream, ::testing::ValuesIn(kGroup9Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 10: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup10Models = {
    {"ITCMOS01560KMA", 0x13B3}, {"ITCMOS01560KMA_USB2", 0x13B4},
    {"ITCMOS01560KMA_R2", 0x14C0}, {"ITCMOS01560KMA_R2_USB2", 0x14C1},
    {"ITCMOS01560KPA", 0x13B1}, {"ITCMOS01560KPA_USB2", 0x13B2},
    {"ITCMOS01560KPA_R2", 0x14BE}, {"ITCMOS01560KPA_R2_USB2", 0x14BF},
    {"ITCMOS01310KMA", 0x1337}, {"ITCMOS01310KMA_USB2", 0x1338},
    {"ITCMOS12290KMA", 0x1359}, {"ITCMOS12290KMA_USB2", 0x135A},
    {"ITCMOS12290KPA", 0x135B}, {"ITCMOS12290KPA_USB2", 0x135C},
    {"ITCMOS12500KPA", 0x14F9}, {"ITCMOS12500KPA_USB2", 0x14FA},
    {"ITCMOS12290KMB", 0x14CC}, {"ITCMOS12290KMB_USB2", 0x14CD},
    {"ITCMOS12290KPB", 0x14CE}, {"ITCMOS12290KPB_USB2", 0x14CF},
    {"ITCMOS26210KMA", 0x1479}, {"ITCMOS26210KMA_USB2", 0x147A},
    {"ITCMOS26210KPA", 0x1477}, {"ITCMOS26210KPA_USB2", 0x1478},
    {"ITCMOS00390KMA", 0x13C8}, {"ITCMOS00390KMA_USB2", 0x13C9},
    {"ITCMOS00390KMB", 0x1386}, {"ITCMOS00390KMB_USB2", 0x1387},
    {"ITCMOS02300KMC", 0x12A3}, {"ITCMOS02300KMC_USB2", 0x12A4},
    {"ITCMOS02300KPC", 0x12A1}, {"ITCMOS02300KPC_USB2", 0x12A2},
    {"ITCMOS02300KPC_R2", 0x14E1}, {"ITCMOS02300KPC_R2_USB2", 0x14E2},
    {"ITCMOS02300KMD", 0x12A7}, {"ITCMOS02300KMD_USB2", 0x12A8},
    {"ITCMOS01760KMC", 0x1404}, {"ITCMOS01760KMC_USB2", 0x1405},
    {"ITCMOS01760KMC_R2", 0x148F}, {"ITCMOS01760KMC_R2_USB2", 0x1490},
    {"ITCMOS01760KPB", 0x1402}, {"ITCMOS01760KPB_USB2", 0x1403},
    {"ITCMOS01760KPB_R2", 0x148D}, {"ITCMOS01760KPB_R2_USB2", 0x148E},
    {"ITCMOS02070KMA", 0x14DD}, {"ITCMOS02070KMA_USB2", 0x14DE},
    {"ITCMOS02070KPA", 0x14DB}, {"ITCMOS02070KPA_USB2", 0x14DC},
    {"ITCMOS24390KMA", 0x134D}, {"ITCMOS24390KMA_USB2", 0x134E},
    {"ITCMOS24390KPA", 0x134F}, {"ITCMOS24390KPA_USB2", 0x1350},
    {"ITCMOS00480KMA", 0x1467}, {"ITCMOS00480KMA_USB2", 0x1468},
    {"ITCMOS04090KPA", 0x13F6}, {"ITCMOS04090KPA_USB2", 0x13F7},
    {"ITCMOS02830KMB", 0x13CA}, {"ITCMOS02830KMB_USB2", 0x13CB},
    {"ITCMOS02810KPA", 0x13CC}, {"ITCMOS02810KPA_USB2", 0x13CD},
    {"ITCMOS45920KMA", 0x13CE}, {"ITCMOS45920KMA_USB2", 0x13CF},
    {"ITCMOS45920KMA_R2", 0x1406}, {"ITCMOS45920KMA_R2_USB2", 0x1407},
    {"ITCMOS05010KMA", 0x13D4}, {"ITCMOS05010KMA_USB2", 0x13D5},
    {"ITCMOS05010KPA", 0x140A}, {"ITCMOS05010KPA_USB2", 0x140B},
    {"ITCMOS05010KPA_R2", 0x13D2}, {"ITCMOS05010KPA_R2_USB2", 0x13D3},
    {"ITCMOS04190KMA", 0x1339}, {"ITCMOS04190KMA_USB2", 0x133A},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group10, ModelsStream, ::testing::ValuesIn(kGroup10Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 11: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup11Models = {
    {"ITCMOS00500KMA", 0x13C6}, {"ITCMOS00500KMA_USB2", 0x13C7},
    {"ITCMOS00500KMB", 0x13B5}, {"ITCMOS00500KMB_USB2", 0x13B6},
    {"ITCMOS00500KMC", 0x13D0}, {"ITCMOS00500KMC_USB2", 0x13D1},
    {"ITCMOS05010KMB", 0x1361}, {"ITCMOS05010KMB_USB2", 0x1362},
    {"ITCMOS05010KPB", 0x1363}, {"ITCMOS05010KPB_USB2", 0x1364},
    {"ITCMOS06290KPB", 0x1408}, {"ITCMOS06290KPB_USB2", 0x1409},
    {"ITCMOS08110KMA", 0x13E2}, {"ITCMOS08110KMA_USB2", 0x13E3},
    {"ITCMOS08110KMB", 0x149D}, {"ITCMOS08110KMB_USB2", 0x149E},
    {"ITCMOS08290KPA", 0x1431}, {"ITCMOS08290KPA_USB2", 0x1432},
    {"ITCMOS08290KMA", 0x1519}, {"ITCMOS08290KMA_USB2", 0x151A},
    {"ITCMOS08290KPB", 0x14C4}, {"ITCMOS08290KPB_USB2", 0x14C5},
    {"UCMOS05100KPC", 0x1396},
    {"E3CMOS08480KPA", 0x13A3}, {"E3CMOS08480KPA_USB2", 0x13A4},
    {"E3CMOS10070KPB", 0x1394}, {"E3CMOS10070KPB_USB2", 0x1395},
    {"E3CMOS11670KPB", 0x13AB}, {"E3CMOS11670KPB_USB2", 0x13AC},
    {"UCMOS03100KPC", 0x13C3},
    {"UCMOS08000KPB", 0x13A7}, {"UCMOS09120KPA", 0x13A8}, {"UCMOS09850KPA", 0x1397}, {"UCMOS11670KPA", 0x1398},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group11, ModelsStream, ::testing::ValuesIn(kGroup11Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 12: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup12Models = {
    {"ATR3CMOS01760KPD", 0x14F1}, {"ATR3CMOS01760KPD_USB2", 0x14F2},
    {"ATR3CMOS02300KMC", 0x1505}, {"ATR3CMOS02300KMC_USB2", 0x1506},
    {"ATR3CMOS02300KPC", 0x1503}, {"ATR3CMOS02300KPC_USB2", 0x1504},
    {"ATR3CMOS04190KMC", 0x13C4}, {"ATR3CMOS04190KMC_USB2", 0x13C5},
    {"ATR3CMOS04190KMD", 0x13D6}, {"ATR3CMOS04190KMD_USB2", 0x13D7},
    {"ATR3CMOS04190KME", 0x13D8}, {"ATR3CMOS04190KME_USB2", 0x13D9},
    {"ATR3CMOS11590KMB", 0x1439}, {"ATR3CMOS11590KMB_USB2", 0x143A},
    {"ATR3CMOS46370KMB", 0x143D}, {"ATR3CMOS46370KMB_USB2", 0x143E},
    {"ATR3CMOS101830KMA", 0x1507, 32}, {"ATR3CMOS101830KMA_USB2", 0x1508},
    {"ATR3CMOS101830KPA", 0x1594, 32}, {"ATR3CMOS101830KPA_USB2", 0x1595},
    {"ATR3CMOS150830KMA", 0x1515, 32}, {"ATR3CMOS150830KMA_USB2", 0x1516},
    {"ATR3CMOS08980KMB", 0x141E}, {"ATR3CMOS08980KMB_USB2", 0x141F, 240},
    {"ATR3CMOS08980KPB", 0x141C}, {"ATR3CMOS08980KPB_USB2", 0x141D, 240},
    {"ATR3CMOS07040KPD", 0x13E4}, {"ATR3CMOS07040KPD_USB2", 0x13E5},
    {"ATR3CMOS25940KMD", 0x13DE}, {"ATR3CMOS25940KMD_USB2", 0x13DF, 240},
    {"ATR3CMOS25940KPC", 0x13DC}, {"ATR3CMOS25940KPC_USB2", 0x13DD, 240},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group12, ModelsStream, ::testing::ValuesIn(kGroup12Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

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

// Model group 13: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup13Models = {
    {"E3CMOS04090KPB", 0x1499}, {"E3CMOS04090KPB_USB2", 0x149A},
    {"UCMOS04090KPA", 0x1475},
    {"UCMOS04090KPC", 0x1476},
    {"UCMOS04090KPB", 0x14E3},
    {"UCMOS04090KPD", 0x1524},
    {"E3ISPM19660KPA", 0x1501}, {"E3ISPM19660KPA_USB2", 0x1502},
    {"E3CMOS08480KPB", 0x13A1}, {"E3CMOS08480KPB_USB2", 0x13A2},
    {"E3CMOS10070KPC", 0x139B}, {"E3CMOS10070KPC_USB2", 0x139C},
    {"E3CMOS11670KPC", 0x1390}, {"E3CMOS11670KPC_USB2", 0x1391},
    {"UCMOS09850KPB", 0x1349},
    {"UCMOS11670KPB", 0x134A},
    {"UCMOS08000KPC", 0x13A5},
    {"UCMOS09120KPB", 0x13A6},
    {"UCMOS09850KPC", 0x137E},
    {"UCMOS11670KPC", 0x137F},
    {"ATR3CCD05910KMA", 0x13B7}, {"ATR3CCD05910KMA_USB2", 0x13B8},
    {"ATR3CMOS04190KMF", 0x14A5}, {"ATR3CMOS04190KMF_USB2", 0x14A6},
    {"ATR3SWIR01310KMB", 0x13F8}, {"ATR3SWIR01310KMB_USB2", 0x13F9},
    {"MTR3SWIR01310KMA", 0x14E9}, {"MTR3SWIR01310KMA_USB2", 0x14EA},
    {"MTR3SWIR00330KMA", 0x14E7}, {"MTR3SWIR00330KMA_USB2", 0x14E8},
    {"ATR3SWIR00330KME", 0x13BF}, {"ATR3SWIR00330KME_USB2", 0x13C0},
    {"ATR3SWIR00330KMF", 0x144B}, {"ATR3SWIR00330KMF_USB2", 0x144C},
    {"UCMOS03100KPD", 0x1430},
    {"UCMOS02070KPB", 0x151B},
    {"ATR3SWIR01310KMC", 0x1592}, {"ATR3SWIR01310KMC_USB2", 0x1593},
    {"UCMOS06280KPA", 0x14A1}, {"UCMOS06280KMA", 0x14A2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group13, ModelsStream, ::testing::ValuesIn(kGroup13Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 14: every row of each model whose sensor programs are built.
// clang-format off
const std::vector<ModelCase> kGroup14Models = {
    {"E3CMOS16270KMA", 0x1104}, {"E3CMOS16270KMA_USB2", 0x1105},
    {"E3CMOS16270KPA", 0x1102}, {"E3CMOS16270KPA_USB2", 0x1103},
    {"E3CMOS08290KPA", 0x1302}, {"E3CMOS08290KPA_USB2", 0x1303},
    {"E3CMOS02300KPD", 0x11C2}, {"E3CMOS02300KPD_USB2", 0x11C3},
    {"E3CMOS02300KMB", 0x119C}, {"E3CMOS02300KMB_USB2", 0x119D},
    {"E3CMOS02300KPE", 0x1009}, {"E3CMOS02300KPE_USB2", 0x100E},
    {"E3CMOS16270KMB", 0x1184}, {"E3CMOS16270KMB_USB2", 0x1185},
    {"E3CMOS16270KPB", 0x1182}, {"E3CMOS16270KPB_USB2", 0x1183},
    {"E3CMOS16270KMC", 0x1215}, {"E3CMOS16270KMC_USB2", 0x1216},
    {"E3CMOS16270KPC", 0x1213}, {"E3CMOS16270KPC_USB2", 0x1214},
    {"E3CMOS08290KPB", 0x146F}, {"E3CMOS08290KPB_USB2", 0x1470},
    {"E3CMOS06230KMA", 0x10F6}, {"E3CMOS06230KMA_USB2", 0x10F7},
    {"E3CMOS10300KPA", 0x11C6}, {"E3CMOS10300KPA_USB2", 0x11C7},
    {"E3CMOS11590KPA", 0x121E}, {"E3CMOS11590KPA_USB2", 0x121F},
    {"E3CMOS20880KPA", 0x12CD}, {"E3CMOS20880KPA_USB2", 0x12CE},
    {"E3CMOS19850KMA", 0x11A0}, {"E3CMOS19850KMA_USB2", 0x11A1},
    {"E3CMOS19850KPB", 0x11A2}, {"E3CMOS19850KPB_USB2", 0x11A3},
    {"E3CMOS19850KMB", 0x11EC}, {"E3CMOS19850KMB_USB2", 0x11ED},
    {"E3CMOS19850KPC", 0x11E6}, {"E3CMOS19850KPC_USB2", 0x11E7},
    {"E3CMOS19850KMC", 0x1497}, {"E3CMOS19850KMC_USB2", 0x1498},
    {"UCMOS01230KMA", 0x1002},
    {"UCMOS01230KPA", 0x129E}, {"UCMOS01230KPA_DDR", 0x1334}, {"UCMOS01230KPB", 0x1591},
    {"UCMOS02070KMA", 0x10FF}, {"UCMOS02070KMA_DDR", 0x1368},
    {"UCMOS02070KPC", 0x10FE}, {"UCMOS02070KPC_DDR", 0x1367},
    {"UCMOS02070KPD", 0x1219}, {"UCMOS02070KPD_DDR", 0x1369},
    {"E3CMOS19850KPA", 0x1112}, {"E3CMOS19850KPA_USB2", 0x1113},
    {"E3CMOS06230KPA", 0x115A}, {"E3CMOS06230KPA_USB2", 0x115B},
    {"E3CMOS06230KPB", 0x11CA}, {"E3CMOS06230KPB_USB2", 0x11CB},
    {"E3CMOS06230KMB", 0x115C}, {"E3CMOS06230KMB_USB2", 0x115D},
    {"E3CMOS06230KMC", 0x11CC}, {"E3CMOS06230KMC_USB2", 0x11CD},
    {"E3CMOS00390KPC", 0x1176}, {"E3CMOS00390KPC_USB2", 0x1177},
    {"E3CMOS00390KMC", 0x1178}, {"E3CMOS00390KMC_USB2", 0x1179},
    {"E3CMOS02070KPC", 0x12DE}, {"E3CMOS02070KPC_USB2", 0x12DF},
    {"E3CMOS01230KPB", 0x1162}, {"E3CMOS01230KPB_USB2", 0x1163},
    {"E3CMOS02070KPA", 0x115E}, {"E3CMOS02070KPA_USB2", 0x115F},
    {"E3CMOS02070KMA", 0x1160}, {"E3CMOS02070KMA_USB2", 0x1161},
    {"E3CMOS02070KPB", 0x117A}, {"E3CMOS02070KPB_USB2", 0x117B},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group14, ModelsStream, ::testing::ValuesIn(kGroup14Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 15: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup15Models = {
    {"ITCMOS02300KPD", 0x1371}, {"ITCMOS02300KPD_ISP", 0x136F},
    {"ITCMOS02300KPD_USB2", 0x1372}, {"ITCMOS02300KPD_ISP_USB2", 0x1370},
    {"ITCMOS02300KPE", 0x14D7}, {"ITCMOS02300KPE_USB2", 0x14D8},
    {"ITCMOS03100KPA", 0x10B9},
    {"ATR3CMOS08290KPC", 0x1310}, {"ATR3CMOS08290KPC_USB2", 0x1311},
    {"ATR3CMOS08290KPD", 0x1447}, {"ATR3CMOS08290KPD_USB2", 0x1448},
    {"ATR3CMOS16270KMC", 0x12D4}, {"ATR3CMOS16270KMC_USB2", 0x12D5},
    {"ATR3CMOS46370KMD", 0x1306}, {"ATR3CMOS46370KMD_USB2", 0x1307},
    {"ATR3CMOS46370KME", 0x140C}, {"ATR3CMOS46370KME_USB2", 0x140D},
    {"ITCMOS04190KMB", 0x133B}, {"ITCMOS04190KMB_USB2", 0x133C},
    {"ITCMOS04190KMC", 0x1341}, {"ITCMOS04190KMC_USB2", 0x1342},
    {"ITCMOS04190KMD", 0x149F}, {"ITCMOS04190KMD_USB2", 0x14A0},
    {"ITCMOS08290KPC", 0x1373}, {"ITCMOS08290KPC_USB2", 0x1374},
    {"ITCMOS20210KMA", 0x1351, 32, 2}, {"ITCMOS20210KMA_USB2", 0x1352, 32, 2},
    {"ITCMOS20210KMB", 0x1491, 32, 2}, {"ITCMOS20210KMB_USB2", 0x1492, 32, 2},
    {"ITCMOS20210KPA", 0x1353, 32, 2}, {"ITCMOS20210KPA_USB2", 0x1354, 32, 2},
    {"ITCMOS20210KPB", 0x1493, 32, 2}, {"ITCMOS20210KPB_USB2", 0x1494, 32, 2},
    {"ITCMOS02070KPB", 0x12DA}, {"ITCMOS02070KPB_USB2", 0x12DB},
    {"ITCMOS02300KPF", 0x1335}, {"ITCMOS02300KPF_USB2_FPGA04FF", 0x1336},
    {"ITCMOS00390KMC", 0x1384}, {"ITCMOS00390KMC_USB2", 0x1385},
    {"ITCMOS05010KPC", 0x131A}, {"ITCMOS05010KPC_USB2", 0x131B},
    {"ITCMOS00500KMD", 0x1382}, {"ITCMOS00500KMD_USB2", 0x1383},
    {"ITCMOS25940KMA", 0x1316}, {"ITCMOS25940KMA_USB2", 0x1317},
    {"ITCMOS04090KPB", 0x12D8}, {"ITCMOS04090KPB_USB2", 0x12D9},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group15, ModelsStream, ::testing::ValuesIn(kGroup15Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 16: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup16Models = {
    {"ATR3CMOS04190KMG", 0x12EE}, {"ATR3CMOS04190KMG_USB2", 0x12EF},
    {"ATR3CMOS04190KMH", 0x12F0}, {"ATR3CMOS04190KMH_USB2", 0x12F1},
    {"ATR3CMOS04190KMI", 0x12F2}, {"ATR3CMOS04190KMI_USB2", 0x12F3},
    {"ATR3CMOS24500KPB", 0x12EC}, {"ATR3CMOS24500KPB_USB2", 0x12ED},
    {"ATR3CMOS61040KPA", 0x12E8}, {"ATR3CMOS61040KPA_USB2", 0x12E9},
    {"ATR3CMOS61040KMB", 0x12EA}, {"ATR3CMOS61040KMB_USB2", 0x12EB},
    {"ATR3CMOS08290KPF", 0x12F6}, {"ATR3CMOS08290KPF_USB2", 0x12F7},
    {"ATR3CMOS08290KPG", 0x1449}, {"ATR3CMOS08290KPG_USB2", 0x144A},
    {"ATR3CMOS08980KPC", 0x12BD}, {"ATR3CMOS08980KPC_USB2", 0x12BE},
    {"ATR3CMOS45960KMA", 0x12D1, 32}, {"ATR3CMOS45960KMA_USB2", 0x12D2, 32},
    {"ATR3CMOS11590KPD", 0x143B}, {"ATR3CMOS11590KPD_USB2", 0x143C},
    {"ATR3CMOS11590KPC", 0x1318}, {"ATR3CMOS11590KPC_USB2", 0x1319},
    {"ATR3CMOS25940KME", 0x12C1}, {"ATR3CMOS25940KME_USB2", 0x12C2},
    {"ATR3CMOS25940KPD", 0x12B9}, {"ATR3CMOS25940KPD_USB2", 0x12BA},
    {"ATR3CMOS60520KMA", 0x138C, 32}, {"ATR3CMOS60520KMA_USB2", 0x138D},
    {"UCMOS02000KPB", 0x1251},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group16, ModelsStream, ::testing::ValuesIn(kGroup16Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 17: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup17Models = {
    {"U3CMOS00500KMA", 0x1264}, {"U3CMOS00500KMA_USB2", 0x1265},
    {"U3CMOS00500KPA", 0x1266}, {"U3CMOS00500KPA_USB2", 0x1267},
    {"U3CMOS01230KPA", 0x10C1}, {"U3CMOS01230KPA_USB2", 0x10CE},
    {"U3CMOS01230KPA_R3", 0x1596}, {"U3CMOS01230KPA_R3_USB2", 0x1597},
    {"U3CMOS02070KPA", 0x120D}, {"U3CMOS02070KPA_USB2", 0x120E},
    {"U3CMOS03150KMA", 0x10C8}, {"U3CMOS03150KMA_USB2", 0x10D5}, {"U3CMOS03150KMA_DDR", 0x1270},
    {"U3CMOS03150KPB", 0x123F}, {"U3CMOS03150KPB_USB2", 0x1240},
    {"U3CMOS03150KMB", 0x125C}, {"U3CMOS03150KMB_USB2", 0x125D},
    {"U3CMOS03150KPC", 0x1260}, {"U3CMOS03150KPC_USB2", 0x1261},
    {"U3CMOS42930KMA", 0x122D, 32}, {"U3CMOS42930KMA_USB2", 0x122E, 32},
    {"U3CMOS02300KPA", 0x12A5}, {"U3CMOS02300KPA_USB2", 0x12A6},
    {"U3CMOS05010KMA", 0x10CA}, {"U3CMOS05010KMA_USB2", 0x10D7}, {"U3CMOS05010KMA_DDR", 0x1274},
    {"U3CMOS05010KPA", 0x123D}, {"U3CMOS05010KPA_USB2", 0x123E}, {"U3CMOS05010KPA_DDR", 0x1280},
    {"U3CMOS05010KMB", 0x125E}, {"U3CMOS05010KMB_USB2", 0x125F},
    {"U3CMOS05010KPB", 0x1262}, {"U3CMOS05010KPB_USB2", 0x1263}, {"U3CMOS05010KPB_DDR", 0x1282},
    {"U3CMOS05010KPB_R3", 0x1455}, {"U3CMOS05010KPB_R3_USB2", 0x1456},
    {"U3CMOS03150KPA", 0x10C7}, {"U3CMOS03150KPA_USB2", 0x10D4},
    {"U3CMOS01560KMA", 0x120B}, {"U3CMOS01560KMA_USB2", 0x120C}, {"U3CMOS01560KMA_DDR", 0x126E},
    {"U3CMOS01560KMA_DDR_USB2", 0x126F},
    {"U3CMOS01560KPA", 0x1209}, {"U3CMOS01560KPA_USB2", 0x120A}, {"U3CMOS01560KPA_DDR", 0x127A},
    {"U3CMOS06290KMA", 0x1268}, {"U3CMOS06290KMA_USB2", 0x1269},
    {"U3CMOS06290KPA", 0x126A}, {"U3CMOS06290KPA_USB2", 0x126B},
    {"U3CMOS04190KMA", 0x122B}, {"U3CMOS04190KMA_USB2", 0x122C},
    {"U3CMOS12000KPA", 0x11C4}, {"U3CMOS12000KPA_USB2", 0x11C5},
    {"U3CMOS01760KMA", 0x128A}, {"U3CMOS01760KMA_USB2", 0x128B},
    {"U3CMOS01760KPA", 0x1288}, {"U3CMOS01760KPA_USB2", 0x1289},
    {"U3CMOS19850KMA", 0x1227}, {"U3CMOS19850KMA_USB2", 0x1228},
    {"U3CMOS19850KPA", 0x1225}, {"U3CMOS19850KPA_USB2", 0x1226},
    {"U3CMOS61040KMA", 0x128F}, {"U3CMOS61040KMA_USB2", 0x1290},
    {"U3CMOS61040KPA", 0x1291}, {"U3CMOS61040KPA_USB2", 0x1292},
    {"U3CMOS07040KMA", 0x1286}, {"U3CMOS07040KMA_USB2", 0x1287},
    {"U3CMOS07040KPA", 0x1284}, {"U3CMOS07040KPA_USB2", 0x1285},
    {"U3CMOS07040KMA_R4", 0x148B}, {"U3CMOS07040KMA_R4_USB2", 0x148C},
    {"U3CMOS07040KPA_R4", 0x1489}, {"U3CMOS07040KPA_R4_USB2", 0x148A},
    {"U3CMOS31360KMA", 0x122F}, {"U3CMOS31360KMA_USB2", 0x1230},
    {"U3CMOS31360KPA", 0x1231}, {"U3CMOS31360KPA_USB2", 0x1232},
    {"U3CMOS06290KMB", 0x1223}, {"U3CMOS06290KMB_USB2", 0x1224},
    {"U3CMOS06290KPB", 0x1221}, {"U3CMOS06290KPB_USB2", 0x1222},
    {"U3CMOS25940KPA", 0x1293}, {"U3CMOS25940KPA_USB2", 0x1294},
    {"U3CMOS25940KPA_R4", 0x154C}, {"U3CMOS25940KPA_R4_USB2", 0x154D},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group17, ModelsStream, ::testing::ValuesIn(kGroup17Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 18: every row of each model whose camera object is built.
// clang-format off
const std::vector<ModelCase> kGroup18Models = {
    {"ATR3CMOS01760KMD", 0x124F}, {"ATR3CMOS01760KMD_USB2", 0x1250},
    {"ATR3CMOS01760KME", 0x129F}, {"ATR3CMOS01760KME_USB2", 0x12A0},
    {"ATR3CMOS01760KPE", 0x124B}, {"ATR3CMOS01760KPE_USB2", 0x124C},
    {"ATR3CCD01430KPA", 0x11D4}, {"ATR3CCD01430KPA_USB2", 0x11D5},
    {"ATR3CCD09190KPA", 0x101D}, {"ATR3CCD09190KPA_USB2", 0x1031},
    {"ATR3CCD12050KMA", 0x1022}, {"ATR3CCD12050KMA_USB2", 0x1036},
    {"ATR3CCD12050KPA", 0x1021}, {"ATR3CCD12050KPA_USB2", 0x1035},
    {"ATR3CMOS07040KME", 0x1247}, {"ATR3CMOS07040KME_USB2", 0x1248},
    {"ATR3CMOS07040KPE", 0x1243}, {"ATR3CMOS07040KPE_USB2", 0x1244},
    {"ATR3CMOS01760KMD_R4", 0x14F3}, {"ATR3CMOS01760KMD_R4_USB2", 0x14F4},
    {"ATR3CMOS07040KME_R4", 0x13E6}, {"ATR3CMOS07040KME_R4_USB2", 0x13E7},
    {"ATR3CMOS10290KPB", 0x11FF}, {"ATR3CMOS10290KPB_USB2", 0x1200},
    {"ATR3CMOS11590KPB", 0x121C}, {"ATR3CMOS11590KPB_USB2", 0x121D},
    {"MTR3CMOS16270KPA", 0x1158}, {"MTR3CMOS16270KPA_USB2", 0x1159},
    {"MTR3CMOS02300KPB", 0x1156}, {"MTR3CMOS02300KPB_USB2", 0x1157},
    {"ATR3CMOS46370KMC", 0x12AB}, {"ATR3CMOS46370KMC_USB2", 0x12AC},
    {"ATR3CMOS20890KPB", 0x125A}, {"ATR3CMOS20890KPB_USB2", 0x125B},
    {"ATR3CMOS20890KPB_R4", 0x146D}, {"ATR3CMOS20890KPB_R4_USB2", 0x146E},
    {"ATR3CMOS16270KMB", 0x1064}, {"ATR3CMOS16270KMB_USB2", 0x1068},
    {"ATR3CMOS16270KPB", 0x1063}, {"ATR3CMOS16270KPB_USB2", 0x1067},
    {"ATR3CMOS16270KMB_R3", 0x11F4}, {"ATR3CMOS16270KMB_R3_USB2", 0x11F5},
    {"ATR3CMOS16270KPB_R3", 0x11F2}, {"ATR3CMOS16270KPB_R3_USB2", 0x11F3},
    {"ATR3CMOS16270KPB_R2", 0x11F0}, {"ATR3CMOS16270KPB_R2_USB2", 0x11F1},
    {"ATR3CMOS19850KMD", 0x11EE}, {"ATR3CMOS19850KMD_USB2", 0x11EF},
    {"ATR3CMOS19850KPD", 0x1116}, {"ATR3CMOS19850KPD_USB2", 0x1117},
    {"ATR3CMOS19850KMD_R4", 0x1422}, {"ATR3CMOS19850KMD_R4_USB2", 0x1423},
    {"ATR3CMOS19850KPD_R4", 0x1420}, {"ATR3CMOS19850KPD_R4_USB2", 0x1421},
    {"UCMOS01200KPB", 0x1207},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group18, ModelsStream, ::testing::ValuesIn(kGroup18Models),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Model group 19: every row of each model whose camera object is built. The
// sensors of 10 megapixels and more, whose sizes no earlier row streams,
// stream a window of their full width on their first row; their USB 2.0
// rows take their smallest size, and a still with the preview after it
// follows this table.
// clang-format off
const std::vector<ModelCase> kGroup19Models = {
    {"ATR3CMOS24500KPC", 0x12E4}, {"ATR3CMOS24500KPC_USB2", 0x12E5},
    {"ATR3CMOS61040KPB", 0x12E0}, {"ATR3CMOS61040KPB_USB2", 0x12E1},
    {"ATR3CMOS61040KPB_R4", 0x146B}, {"ATR3CMOS61040KPB_R4_USB2", 0x146C},
    {"ATR3CMOS61040KMC", 0x12E2}, {"ATR3CMOS61040KMC_USB2", 0x12E3},
    {"ATR3CMOS61040KMC_R4", 0x1469}, {"ATR3CMOS61040KMC_R4_USB2", 0x146A},
    {"ATR3SWIR01310KMD", 0x1332}, {"ATR3SWIR01310KMD_USB2", 0x1333},
    {"ATR3CMOS00390KMB", 0x1365}, {"ATR3CMOS00390KMB_USB2", 0x1366},
    {"ATR3SWIR01310KMD_R2", 0x138A}, {"ATR3SWIR01310KMD_R2_USB2", 0x138B},
    {"U3CCD01430KMA", 0x1083}, {"U3CCD01430KMA_USB2", 0x1097},
    {"U3CCD01430KPA", 0x1082}, {"U3CCD01430KPA_USB2", 0x1096},
    {"U3CCD09190KPA", 0x108C}, {"U3CCD09190KPA_USB2", 0x10A0},
    {"U3CCD12050KPA", 0x1090}, {"U3CCD12050KPA_USB2", 0x10A4},
    {"U3CMOS09850KMA", 0x1148, 32}, {"U3CMOS09850KMA_USB2", 0x1149},
    {"U3CMOS16300KMA", 0x107D}, {"U3CMOS16300KMA_USB2", 0x107F},
    {"U3CMOS16270KMA", 0x1168}, {"U3CMOS16270KMA_USB2", 0x1169},
    {"U3CMOS16270KPA", 0x11C8}, {"U3CMOS16270KPA_USB2", 0x11C9},
    {"U3CMOS16160KPA", 0x113C}, {"U3CMOS16160KPA_USB2", 0x113D},
    {"U3CMOS16270KPB", 0x113E}, {"U3CMOS16270KPB_USB2", 0x113F},
    {"U3CMOS18100KPA", 0x1142, 32}, {"U3CMOS18100KPA_USB2", 0x1143},
    {"UCMOS09850KPD", 0x1188},
    {"UCMOS10070KPA", 0x1237},
    {"UCMOS01200KPC", 0x1238},
    {"UCMOS16160KPA", 0x1189, 32},
    {"UCMOS03100KPE", 0x1186},
    {"UCMOS03100KPE_R2", 0x1235},
    {"UCMOS03100KPF", 0x1345},
    {"UCMOS05100KPD", 0x1187},
    {"UCMOS05100KPD_R2", 0x1236},
    {"UCMOS05100KPD_R3", 0x1346},
    {"UCMOS05100KPD_R4", 0x1380},
    {"UCMOS01200KPD", 0x11FC},
    {"UCMOS05100KPE", 0x137B},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group19, ModelsStream, ::testing::ValuesIn(kGroup19Models),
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
    const std::unique_ptr<uint8_t[]> pixels(new uint8_t[size_t{pw} * ph + 64]);
    EXPECT_EQ(S_OK, pullStill(h, pixels.get(), 8, &pw, &ph));
  }
  // Frames of the preview go on after the still, at the preview's size:
  // each pulled makes room for the next.
  const std::unique_ptr<uint8_t[]> pixels(new uint8_t[size_t(w) * hgt + 64]);
  for (uint32_t frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(testing::Message() << "preview frame " << frame << " after the still");
    uint32_t seen = 0;
    {
      std::lock_guard<std::mutex> lock(events.mutex);
      seen = events.images;
    }
    ASSERT_EQ(S_OK, pull(h, pixels.get(), 8, &pw, &ph));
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

// Model group 20: every row of each model whose camera object is built
// (EXCCD00430KPE has only complementary-colour formats, no RAW8, so its
// frames are tested with its model).
// clang-format off
const std::vector<ModelCase> kGroup20Models = {
    {"U3CMOS03150KPD", 0x3731}, {"U3CMOS03150KPD_USB2", 0x4731},
    {"EXCCD00300KMD", 0x8031},
    {"EXCCD00430KMC", 0x8045},
    {"EXCCD00430KMD", 0x8047},
    {"EXCCD00430KPD", 0x8044},
    {"EXCCD01400KMA", 0x8142},
    {"EXCCD01400KMB", 0x814F},
    {"EXCCD01400KPB", 0x8141},
    {"EXCCD01400KPC", 0x814E},
    {"GPCMOS01200KPA", 0x1007}, {"GPCMOS01200KPA_USB2", 0x100C},
    {"GPCMOS02300KMA", 0x100A}, {"GPCMOS02300KMA_USB2", 0x100F},
    {"GPCMOS02300KPA", 0xE317}, {"GPCMOS02300KPA_USB2", 0xE217},
    {"GPCMOS02300KPB", 0x1008}, {"GPCMOS02300KPB_USB2", 0x100D},
    {"GPCMOS06300KPA", 0x100B}, {"GPCMOS06300KPA_USB2", 0x1010},
    {"GPCMOS01200KMA", 0xB121},
    {"GPCMOS01200KMB", 0xB135},
    {"GPCMOS01200KMC", 0xB124},
    {"GPCMOS01200KMD", 0xB134}, {"GPCMOS01200KMD_B136", 0xB136},
    {"GPCMOS01200KPB", 0xB122},
    {"GPCMOS01200KPC", 0xB123},
    {"GPCMOS01200KPD", 0xB133},
    {"GPCMOS03100KPA", 0xB310},
    {"GPCMOS01200KME", 0x1004},
    {"GPCMOS01200KPE", 0x1003},
    {"GPCMOS01200KPF", 0x1005},
    {"UCMOS01300KMA", 0xA131},
    {"UCMOS03100KPG", 0xA310},
    {"UCMOS03100KPH", 0xA312},
    {"UCMOS09850KPE", 0xA010},
    {"UCMOS13500KPA", 0xA014},
    {"UCMOS00920KPA", 0xFC15},
    {"U3CMOS03150KPE", 0xC310}, {"U3CMOS03150KPE_USB2", 0xD310},
    {"U3CMOS03150KPF", 0xC312}, {"U3CMOS03150KPF_USB2", 0xD312},
    {"U3CMOS04900KPA", 0xC510}, {"U3CMOS04900KPA_USB2", 0xD510},
    {"U3CMOS04900KPB", 0x1392}, {"U3CMOS04900KPB_USB2", 0x1393},
    {"U3CMOS08500KPA", 0xC850}, {"U3CMOS08500KPA_USB2", 0xD850},
    {"U3CMOS09850KPA", 0xC010}, {"U3CMOS09850KPA_USB2", 0xD010},
    {"U3CMOS13500KPA", 0xC014}, {"U3CMOS13500KPA_USB2", 0xD014}, {"U3CMOS13500KPA_2", 0xCB14}, {"U3CMOS13500KPA_2_USB2", 0xDB14},
    {"UCMOS01200KPE", 0xF132},
    {"UCMOS01300KPA", 0xF130},
    {"UCMOS01900KPA", 0xF200},
    {"UCMOS03100KPI", 0xF310},
    {"UCMOS03100KPJ", 0xF312},
    {"UCMOS05100KPF", 0xF510},
    {"UCMOS08000KPA", 0xF800},
    {"UCMOS09100KPA", 0xF900},
    {"UCMOS09850KPF", 0xF010},
    {"UCMOS13500KPB", 0xF014},
    {"ATR3CCD01400KMA", 0x101A}, {"ATR3CCD01400KMA_USB2", 0x102E},
    {"ATR3CCD01430KMA", 0x101C}, {"ATR3CCD01430KMA_USB2", 0x1030},
    {"ATR3CCD01430KPB", 0x101B}, {"ATR3CCD01430KPB_USB2", 0x102F},
    {"ATR3CCD02800KMA", 0x1016}, {"ATR3CCD02800KMA_USB2", 0x102A},
    {"ATR3CCD02800KPA", 0x1015}, {"ATR3CCD02800KPA_USB2", 0x1029},
    {"ATR3CCD06050KMB", 0x1012}, {"ATR3CCD06050KMB_USB2", 0x1026},
    {"EXCCD01400KMC", 0x9142},
    {"EXCCD01400KMD", 0x9143},
    {"EXCCD01400KPD", 0x9141},
    {"EXCCD01400KPE", 0x9146},
    {"EXCCD05000KPA", 0x9520},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group20, ModelsStream, ::testing::ValuesIn(kGroup20Models),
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

// Model group 21: every row of each model whose camera object is built,
// both product identifiers of a row that has two.
// clang-format off
const std::vector<ModelCase> kGroup21Models = {
    {"U3CCD01400KPA", 0x4020}, {"U3CCD01400KPA_USB2", 0x4021},
    {"U3CCD06050KPA", 0x400A}, {"U3CCD06050KPA_USB2", 0x400B},
    {"U3CCD02800KMA", 0x1085}, {"U3CCD02800KMA_USB2", 0x1099},
    {"U3CCD02800KPA", 0x4004}, {"U3CCD02800KPA_USB2", 0x4005},
    {"U3CCD06050KMA", 0x1089}, {"U3CCD06050KMA_USB2", 0x109D},
    {"U3CCD06050KPB", 0x2106}, {"U3CCD06050KPB_USB2", 0x2107}, {"U3CCD06050KPB_1088", 0x1088}, {"U3CCD06050KPB_1088_USB2", 0x109C},
    {"U3CMOS03150KPG", 0x3310}, {"U3CMOS03150KPG_USB2", 0x4310},
    {"U3CMOS02070KPB", 0x3312}, {"U3CMOS02070KPB_USB2", 0x4312},
    {"U3CMOS03150KPH", 0x3314}, {"U3CMOS03150KPH_USB2", 0x4314},
    {"U3CMOS04900KPC", 0x3510}, {"U3CMOS04900KPC_USB2", 0x4510}, {"U3CMOS04900KPC_2", 0x3511}, {"U3CMOS04900KPC_2_USB2", 0x4511},
    {"U3CMOS05100KPA", 0x1399}, {"U3CMOS05100KPA_USB2", 0x139A},
    {"U3CMOS04900KPD", 0x14C6}, {"U3CMOS04900KPD_USB2", 0x14C7},
    {"U3CMOS08500KPB", 0x3850}, {"U3CMOS08500KPB_USB2", 0x4850},
    {"U3CMOS09850KPB", 0x3010}, {"U3CMOS09850KPB_USB2", 0x4010},
    {"U3CMOS13500KPB", 0x3014}, {"U3CMOS13500KPB_USB2", 0x4014}, {"U3CMOS13500KPB_2", 0x3B14}, {"U3CMOS13500KPB_2_USB2", 0x4B14},
    {"U3CMOS13500KPC", 0x3BB4}, {"U3CMOS13500KPC_USB2", 0x4BB4},
    {"U3CMOS16160KPB", 0x3016}, {"U3CMOS16160KPB_USB2", 0x4016},
    {"U3CMOS16300KPA", 0x107C}, {"U3CMOS16300KPA_USB2", 0x107E},
    {"U3CMOS18100KPB", 0x3018}, {"U3CMOS18100KPB_USB2", 0x4018},
    {"UCMOS00300KPA", 0x6035},
    {"UCMOS01200KMA", 0x6121},
    {"UCMOS01200KPF", 0x6122},
    {"UCMOS01300KMB", 0x6131},
    {"UCMOS01300KPB", 0x6130},
    {"UCMOS02000KPC", 0x6200},
    {"UCMOS01900KPB", 0x6201},
    {"UCMOS01900KPC", 0x5002},
    {"UCMOS03100KPK", 0x6310},
    {"UCMOS03100KPL", 0x5003},
    {"UCMOS05100KMA", 0x6511},
    {"UCMOS05100KPG", 0x6510}, {"UCMOS05100KPG_6512", 0x6512},
    {"UCMOS05100KPH", 0x6518},
    {"UCMOS08000KPD", 0x6800},
    {"UCMOS08000KPE", 0x6801}, {"UCMOS08000KPE_7808", 0x7808},
    {"UCMOS09100KPB", 0x6900},
    {"UCMOS09100KPC", 0x6901},
    {"UCMOS09850KPG", 0x6010},
    {"UCMOS13500KPC", 0x6014},
    {"EXCCD00800KPA", 0x8080},
    {"EXCCD01400KME", 0x7140},
    {"EXCCD01400KMF", 0x7141},
    {"EXCCD01400KMG", 0x8149},
    {"EXCCD01400KPF", 0x8140},
    {"EXCCD01400KPG", 0x8146},
    {"EXCCD01400KPH", 0x8148},
    {"EXCCD02000KPA", 0x8200},
    {"EXCCD02000KPB", 0x8206},
    {"EXCCD03100KPA", 0x8311},
    {"EXCCD03100KPB", 0x8316},
    {"EXCCD05000KPB", 0x8500},
    {"EXCCD05000KPC", 0x8506},
    {"EXCCD05100KPA", 0x8510},
    {"EXCCD05100KPB", 0x8516},
    {"EXCCD05000KMA", 0x8527},
    {"EXCCD05000KPE", 0x8520},
    {"EXCCD05000KPF", 0x8526},
    {"UCMOS09850KPH", 0x6B10},
    {"GPCMOS01200KPG", 0x0A12},
    {"UCMOS05100KPI", 0x0A51},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Group21, ModelsStream, ::testing::ValuesIn(kGroup21Models),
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

}  // namespace models_stream_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace models_stream_test {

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
  const auto has = [&](const ModelCase& c) {
    const NxModel* model = getModel(0x0547, c.product);
    if (!model || kind(*model) != rowKind) return false;
    for (uint32_t i = 0; i < model->preview && i < 16; ++i) {
      if (model->res[i].width == size.width && model->res[i].height == size.height) return true;
    }
    return false;
  };
  // The tables in the order they are listed; the first row with the size owns it.
  const auto first = [&](const ModelCase* begin, const ModelCase* end) -> const ModelCase* {
    const ModelCase* found = std::find_if(begin, end, has);
    return found == end ? nullptr : found;
  };
  const ModelCase* owner = first(std::begin(kModels), std::end(kModels));
  if (!owner) owner = first(std::begin(kGroup2Models), std::end(kGroup2Models));
  if (!owner) owner = first(std::begin(kGroup3Models), std::end(kGroup3Models));
  if (!owner) owner = first(kGroup4Models.data(), kGroup4Models.data() + kGroup4Models.size());
  if (!owner) owner = first(kGroup5Models.data(), kGroup5Models.data() + kGroup5Models.size());
  if (!owner) owner = first(kGroup6Models.data(), kGroup6Models.data() + kGroup6Models.size());
  if (!owner) owner = first(kGroup7Models.data(), kGroup7Models.data() + kGroup7Models.size());
  if (!owner) owner = first(kGroup8Models.data(), kGroup8Models.data() + kGroup8Models.size());
  if (!owner) owner = first(kGroup9Models.data(), kGroup9Models.data() + kGroup9Models.size());
  if (!owner) owner = first(kGroup10Models.data(), kGroup10Models.data() + kGroup10Models.size());
  if (!owner) owner = first(kGroup11Models.data(), kGroup11Models.data() + kGroup11Models.size());
  if (!owner) owner = first(kGroup12Models.data(), kGroup12Models.data() + kGroup12Models.size());
  if (!owner) owner = first(kGroup13Models.data(), kGroup13Models.data() + kGroup13Models.size());
  if (!owner) owner = first(kGroup14Models.data(), kGroup14Models.data() + kGroup14Models.size());
  if (!owner) owner = first(kGroup15Models.data(), kGroup15Models.data() + kGroup15Models.size());
  if (!owner) owner = first(kGroup16Models.data(), kGroup16Models.data() + kGroup16Models.size());
  if (!owner) owner = first(kGroup17Models.data(), kGroup17Models.data() + kGroup17Models.size());
  if (!owner) owner = first(kGroup18Models.data(), kGroup18Models.data() + kGroup18Models.size());
  if (!owner) owner = first(kGroup19Models.data(), kGroup19Models.data() + kGroup19Models.size());
  if (!owner) owner = first(kGroup20Models.data(), kGroup20Models.data() + kGroup20Models.size());
  if (!owner) owner = first(kGroup21Models.data(), kGroup21Models.data() + kGroup21Models.size());
  return owner && owner->product == row.product;
}

}  // namespace models_stream_test
}  // namespace vantrel::test
