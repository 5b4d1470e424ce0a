// The CCD cameras and the Sony-sensor cameras on bulk register lists as a
// host drives them, through the library loaded by path: open, stream each
// resolution in each pixel format, a region of interest, stop and close;
// the complementary-colour cameras' frames come out in colour; a one-hour
// exposure completes on the simulator's clock and a stop during it returns
// at once.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/hresult.h"
#include "nerilux.h"
#include "support/library_copy.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace ccd_library_test {

// What the data callback saw: frames, the last size, whether a frame had colour.
struct Frames {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t count = 0;
  uint32_t width = 0, height = 0;
  bool colour = false;
  uint64_t (*clock)() = nullptr;  // the simulator's clock, read at each frame
  uint64_t lastClockUs = 0;

  // The library calls this with the Frames pointer the test gave to Nerilux_StartPushModeV2. It
  // updates the fields under the mutex because the test thread waits on the same count in Next.
  static void On(const void* data, const NxFrameInfoV2* info, int32_t, void* ctx) {
    auto* f = static_cast<Frames*>(ctx);
    {
      std::lock_guard<std::mutex> lock(f->mutex);
      // The return leaves the whole callback, so a call without an image is neither counted nor
      // wakes a waiter.
      if (!data || !info) return;
      ++f->count;
      if (f->clock) f->lastClockUs = f->clock();
      f->width = info->width;
      f->height = info->height;
      const auto* p = static_cast<const uint8_t*>(data);
      // Three bytes per pixel are assumed; the width is widened to size_t first so that the
      // product is not computed in 32 bits.
      const size_t bytes = size_t{info->width} * info->height * 3;
      // Looks at every 97th pixel only, to stay short on large frames. The step is a multiple of
      // 3, so p[i] to p[i + 2] are the three channels of one pixel. A spread above 24 counts as
      // colour: 100, 110, 130 does (30), 100, 110, 120 does not (20). Once set, the flag stays set
      // for later frames and ends the scan.
      for (size_t i = 0; i + 2 < bytes && !f->colour; i += 3 * 97)
        f->colour = std::max({p[i], p[i + 1], p[i + 2]}) - std::min({p[i], p[i + 1], p[i + 2]}) > 24;
    }
    // Sent after the lock's scope has closed, so that a woken waiter can take the mutex at once.
    f->changed.notify_all();
  }
  uint64_t LastClockUs() {
    std::lock_guard<std::mutex> lock(mutex);
    return lastClockUs;
  }
  // Waits for `more` frames after the count now; the last frame's size.
  bool Next(uint32_t more, int ms = 20000) {
    std::unique_lock<std::mutex> lock(mutex);
    // The target is relative to the count at the call, so frames that came earlier do not satisfy
    // it: with 5 frames counted, Next(2) waits for the 7th. The comparison is >= because several
    // frames may arrive before the waiter runs. The time-out is in real milliseconds, and false
    // means that it ran out.
    const uint32_t target = count + more;
    return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return count >= target; });
  }
};

// Loads the simulator and the library at run time and keeps their entry points as function
// pointers, so a test calls the library as a host program would. A failed load is a fatal failure
// in SetUp, and the test body is then not run.
class CcdLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before either library is loaded, and removed in TearDown so that it does not reach later
    // tests in the process.
    setenv("VANTREL_SIM", "usb:0547:0001", 1);
    sim_ = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    ASSERT_TRUE(lib_.Load()) << dlerror();
    // These signatures are written out by hand and must be kept equal to the declarations in
    // nerilux.h; the simulator's below take theirs from the header through decltype.
    open_ = lib_.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open");
    close_ = lib_.Bind<void(HNerilux)>("Nerilux_Close");
    stop_ = lib_.Bind<HRESULT(HNerilux)>("Nerilux_Stop");
    start_ = lib_.Bind<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2");
    option_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    size_ = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize");
    roi_ = lib_.Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi");
    expo_ = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime");
    autoExpo_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable");
    add_ = BindIn<decltype(vsim_add)>(sim_, "vsim_add");
    config_ = BindIn<decltype(vsim_default_config)>(sim_, "vsim_default_config");
    advance_ = BindIn<decltype(vsim_clock_advance)>(sim_, "vsim_clock_advance");
    clock_ = BindIn<decltype(vsim_clock_us)>(sim_, "vsim_clock_us");
  }
  void TearDown() override { unsetenv("VANTREL_SIM"); }

  HNerilux OpenNew(uint16_t product) {
    VsimConfig c{};
    config_(product, &c);
    c.scene = VSIM_SCENE_CHART;
    const int id = add_(&c);
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
    const std::string narrow(text);
    // Copying char by char is a valid widening because the path is plain ASCII. The cast below
    // relies on nx_wchar being a 16-bit unit.
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }

  LibraryCopy lib_;
  void* sim_ = nullptr;
  HNerilux (*open_)(const nx_wchar*) = nullptr;
  void (*close_)(HNerilux) = nullptr;
  HRESULT (*stop_)(HNerilux) = nullptr;
  HRESULT (*start_)(HNerilux, NxDataCallbackV2, void*) = nullptr;
  HRESULT (*option_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*size_)(HNerilux, uint32_t) = nullptr;
  HRESULT (*roi_)(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t) = nullptr;
  HRESULT (*expo_)(HNerilux, uint32_t) = nullptr;
  HRESULT (*autoExpo_)(HNerilux, int32_t) = nullptr;
  decltype(vsim_add)* add_ = nullptr;
  decltype(vsim_default_config)* config_ = nullptr;
  decltype(vsim_clock_advance)* advance_ = nullptr;
  decltype(vsim_clock_us)* clock_ = nullptr;
};

// Closes the handle when a failed ASSERT returns early from a test. A test that closes the handle
// itself must set this one to null first, or it would be closed twice.
struct CloseAtExit {
  void (*close)(HNerilux);
  HNerilux handle;
  ~CloseAtExit() {
    if (handle) close(handle);
  }
};

constexpr int32_t kRaw8 = NX_PIXELFORMAT_RAW8, kRaw12 = NX_PIXELFORMAT_RAW12, kRaw16 = NX_PIXELFORMAT_RAW16,
                  kGmcy8 = NX_PIXELFORMAT_GMCY8, kGmcy12 = NX_PIXELFORMAT_GMCY12;

struct Size {
  uint32_t width, height;
};
// The position in resolutions is the index given to Nerilux_put_eSize, so the order matters. The
// test runs every resolution with every format; a format meant for one resolution only needs an
// entry of its own, as GPCMOS08300KMA_RAW16 has.
struct Camera {
  const char* name;
  uint16_t pid;
  std::vector<Size> resolutions;
  std::vector<int32_t> formats;
  bool colour;
};
const Camera kCameras[] = {
    {"EXCCD00300KMA", 0x8306, {{640, 480}}, {kRaw8}, false},
    {"EXCCD00300KMB", 0x8307, {{640, 480}}, {kRaw8}, false},
    {"EXCCD00300KMC", 0x8309, {{640, 480}}, {kRaw8, kRaw12}, false},
    {"EXCCD00300KPA", 0x830A, {{640, 480}}, {kRaw8, kRaw12}, true},
    {"EXCCD00430KMA", 0x804D, {{748, 578}}, {kRaw8}, false},
    {"EXCCD00430KMB", 0x804C, {{748, 578}}, {kRaw8}, false},
    {"EXCCD00430KPA", 0x804B, {{748, 576}}, {kGmcy8}, true},
    {"EXCCD00430KPB", 0x804A, {{748, 576}}, {kGmcy8}, true},
    {"EXCCD00430KPC", 0x805A, {{748, 576}}, {kGmcy8, kGmcy12}, true},
    {"EXCCD01400KPA", 0x814D, {{1360, 1024}}, {kRaw8, kRaw12}, true},
};

// One camera of the table per test, so that each stays short.
class CcdCamera : public CcdLibrary, public ::testing::WithParamInterface<Camera> {};

TEST_P(CcdCamera, StreamsEachFormatAndARegion) {
  const Camera& c = GetParam();
  HNerilux h = OpenNew(c.pid);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  for (uint32_t res = 0; res < c.resolutions.size(); ++res) {
    for (int32_t format : c.formats) {
      SCOPED_TRACE(format);
      SCOPED_TRACE(res);
      // Any success code is accepted here, S_FALSE included, whereas the start must give exactly
      // S_OK.
      ASSERT_LE(0, size_(h, res));
      ASSERT_LE(0, option_(h, NX_OPTION_PIXEL_FORMAT, format));
      Frames frames;
      // Clears the region that the pass before left set; otherwise the full-size checks below
      // would see 320 x 240.
      ASSERT_LE(0, roi_(h, 0, 0, 0, 0));
      ASSERT_EQ(S_OK, start_(h, Frames::On, &frames));
      ASSERT_TRUE(frames.Next(1));
      EXPECT_EQ(c.resolutions[res].width, frames.width);
      EXPECT_EQ(c.resolutions[res].height, frames.height);
      EXPECT_EQ(c.colour, frames.colour);
      ASSERT_EQ(S_OK, roi_(h, 64, 32, 320, 240));
      // Two frames, because the first may have been under way at the old size when the region
      // changed.
      ASSERT_TRUE(frames.Next(2));
      EXPECT_EQ(320u, frames.width);
      EXPECT_EQ(240u, frames.height);
      EXPECT_EQ(S_OK, stop_(h));
    }
  }
  closer.handle = nullptr;
  close_(h);
}

// The Sony-sensor cameras on bulk register lists (simulator-only), each
// resolution with the same region.
const Camera kBulkCameras[] = {
    {"GPCMOS02000KPA", 0x14D0, {{1920, 1080}, {960, 540}}, {kRaw8, kRaw12}, true},
    {"GPCMOS02000KPA_USB2", 0x14D1, {{1920, 1080}}, {kRaw8}, true},
    {"GPCMOS02000KMA", 0x14AB, {{1920, 1080}, {960, 540}}, {kRaw8, kRaw12}, false},
    {"GPCMOS02000KMB", 0x14C2, {{1920, 1080}}, {kRaw8, kRaw12}, false},
    {"GPCMOS02000KPB", 0x1487, {{1920, 1080}, {960, 540}}, {kRaw8, kRaw16}, true},
    {"GPCMOS08300KPA", 0x14AE, {{3840, 2160}, {1920, 1080}}, {kRaw8}, true},
    {"GPCMOS08300KMA", 0x14BC, {{3840, 2160}, {1920, 1080}}, {kRaw8}, false},
    {"GPCMOS08300KMA_RAW16", 0x14BC, {{3840, 2160}}, {kRaw16}, false},
    {"GPCMOS08300KPB", 0x14C8, {{3840, 2160}, {1920, 1080}}, {kRaw8}, true},
};
// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BulkLists, CcdCamera, ::testing::ValuesIn(kBulkCameras),
                         [](const ::testing::TestParamInfo<Camera>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Group1, CcdCamera, ::testing::ValuesIn(kCameras),
                         [](const ::testing::TestParamInfo<Camera>& i) { return std::string(i.param.name); });

// The hour passes on the simulator's clock, moved on by the test; the frame
// waits for it and arrives in well under a second of real time.
TEST_F(CcdLibrary, OneHourExposureCompletesOnTheVirtualClock) {
  HNerilux h = OpenNew(0x804D);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  // With automatic exposure on, the hour set below could be replaced by a time the library
  // chooses.
  ASSERT_EQ(S_OK, autoExpo_(h, 0));
  Frames frames;
  frames.clock = clock_;
  ASSERT_EQ(S_OK, start_(h, Frames::On, &frames));
  ASSERT_TRUE(frames.Next(1));
  ASSERT_EQ(S_OK, expo_(h, 3600000000u));
  const uint64_t virtualStart = clock_();
  const auto start = std::chrono::steady_clock::now();
  std::atomic<bool> done{false};
  // Twelve steps of five minutes make the hour, about 24 ms of sleeping. Nothing between here and
  // the join may return from the test, ASSERT included: destroying a thread that is still joinable
  // ends the process.
  std::thread mover([&] {
    while (!done) {
      advance_(5 * 60 * 1000);  // five minutes
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  // A frame already under way may come first; the next one waits for the hour.
  bool hour = false;
  // Takes up to three frames and stops early at a time-out. A frame stamped less than
  // 3,600,000,000 us after virtualStart is one from before the hour.
  for (int i = 0; i < 3 && !hour && frames.Next(1); ++i)
    hour = frames.LastClockUs() - virtualStart >= 3600ull * 1000000;
  const auto real = std::chrono::steady_clock::now() - start;
  done = true;
  mover.join();
  EXPECT_TRUE(hour);
  EXPECT_LT(real, std::chrono::seconds(1));
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(CcdLibrary, StopDuringAnHourExposureReturnsAtOnce) {
  HNerilux h = OpenNew(0x805A);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, autoExpo_(h, 0));
  Frames frames;
  ASSERT_EQ(S_OK, start_(h, Frames::On, &frames));
  ASSERT_TRUE(frames.Next(1));
  ASSERT_EQ(S_OK, expo_(h, 3600000000u));
  // The result is ignored on purpose: whether such a frame comes or not, the stop below is what is
  // tested.
  frames.Next(1, 500);                                          // a frame under way before the change
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // into the hour
  const auto start = std::chrono::steady_clock::now();
  // Nothing in this test moves the clock on by the hour, so the stop has to end the wait itself.
  EXPECT_EQ(S_OK, stop_(h));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

}  // namespace ccd_library_test
}  // namespace vantrel::test
