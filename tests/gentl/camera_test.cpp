// A GenTL camera through the library's exports, bound by name from a copy of
// the library, against the simulated frame grabber: the cameras are listed
// and open by their "^" identifiers, settings reach the camera's registers
// through its description, frames stream and re-queue without loss in pull
// and callback mode, and closing gives the claim back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "nerilux.h"
#include "sim_producer.h"
#include "support/library_copy.h"

namespace {

using gentl_test::SimProducer;
using vantrel::S_OK;
using vantrel::test::LibraryCopy;

constexpr uint32_t kWidth = 640, kHeight = 480;  // the simulated sensor

std::mutex g_mutex;
std::condition_variable g_cv;
int g_hotplugs = 0;
void OnHotplug(void*) {
  std::lock_guard<std::mutex> lock(g_mutex);
  ++g_hotplugs;
  g_cv.notify_all();
}

// The frame number the simulated producer writes at the start of every frame.
uint64_t FrameNumber(const void* data) {
  uint64_t n = 0;
  std::memcpy(&n, data, sizeof n);
  return n;
}

// The frame numbers of the live frames a data callback receives.
struct Frames {
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<uint64_t> numbers;

  static void onData(const void* data, const NxFrameInfo*, int32_t still, void* ctx) {
    auto* f = static_cast<Frames*>(ctx);
    if (!data || still) return;
    std::lock_guard<std::mutex> lock(f->mutex);
    f->numbers.push_back(FrameNumber(data));
    f->cv.notify_all();
  }
};

class GentlCamera : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sim_ = new SimProducer();
    lib_ = new LibraryCopy();
    ASSERT_TRUE(lib_->Load()) << dlerror();
    const auto init = lib_->Bind<HRESULT(const nx_wchar*, NxHotplugCallback, void*)>("DllInitCti");
    std::u16string paths(sim_->path().begin(), sim_->path().end());
    paths.push_back(0);  // the list ends with an empty text
    ASSERT_EQ(S_OK, init(paths.c_str(), OnHotplug, nullptr));
    // The producer's first poll lists its cameras and calls the host back;
    // the cameras are not enumerated before that.
    std::unique_lock<std::mutex> lock(g_mutex);
    ASSERT_TRUE(g_cv.wait_for(lock, std::chrono::seconds(20), [] { return g_hotplugs > 0; }));
  }
  static void TearDownTestSuite() {
    delete lib_;
    lib_ = nullptr;
    delete sim_;
    sim_ = nullptr;
  }

  template <typename Fn>
  static Fn* Bind(const char* name) {
    return lib_->Bind<Fn>(name);
  }
  static HNerilux Open(const char16_t* id) { return Bind<HNerilux(const nx_wchar*)>("Nerilux_Open")(id); }
  static void Close(HNerilux h) { Bind<void(HNerilux)>("Nerilux_Close")(h); }
  static uint32_t Register(uint64_t address) { return sim_->peek(0, address); }
  static HRESULT PutOption(HNerilux h, uint32_t option, int32_t value) {
    return Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, option, value);
  }
  HRESULT Stop() { return Bind<HRESULT(HNerilux)>("Nerilux_Stop")(h_); }
  // Streams the producer's bytes in callback mode until `count` frames came,
  // then stops: every frame is delivered, in order.
  void PushFramesInOrder(size_t count) {
    ASSERT_GE(PutOption(h_, NX_OPTION_RAW, 1), 0);
    Frames frames;
    ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, NxDataCallbackV4, void*, NxEventCallback, void*)>("Nerilux_StartPushModeV4")(
                        h_, Frames::onData, &frames, nullptr, nullptr));
    {
      std::unique_lock<std::mutex> lock(frames.mutex);
      ASSERT_TRUE(frames.cv.wait_for(lock, std::chrono::seconds(20), [&] { return frames.numbers.size() >= count; }))
          << frames.numbers.size() << " frames";
    }
    ASSERT_EQ(S_OK, Stop());
    std::lock_guard<std::mutex> lock(frames.mutex);
    for (size_t i = 1; i < frames.numbers.size(); ++i)
      ASSERT_EQ(frames.numbers[i - 1] + 1, frames.numbers[i]) << "frame " << i;
  }

  void SetUp() override {
    h_ = Open(u"^0^SimCam0");
    ASSERT_NE(nullptr, h_);
  }
  void TearDown() override {
    if (h_) Close(h_);
  }

  static SimProducer* sim_;
  static LibraryCopy* lib_;
  HNerilux h_ = nullptr;
};
SimProducer* GentlCamera::sim_ = nullptr;
LibraryCopy* GentlCamera::lib_ = nullptr;

TEST_F(GentlCamera, ListedOpenedByIdentifierAndTheClaimGivenBackAtClose) {
  NxCamDevice list[128] = {};
  ASSERT_EQ(2u, Bind<uint32_t(NxCamDevice*)>("Nerilux_EnumV2")(list));
  EXPECT_EQ(std::u16string(u"^0^SimCam0"), list[0].id);
  EXPECT_EQ(std::u16string(u"SimGrabberCamA"), list[0].displayname);
  EXPECT_EQ(std::u16string(u"^0^SimCam1"), list[1].id) << "the zipped description";

  EXPECT_EQ(1u, sim_->openDevices()) << "the fixture's camera, opened exclusively";
  char sn[32] = {};
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, char*)>("Nerilux_get_SerialNumber")(h_, sn));
  EXPECT_STREQ("SIMSN0", sn);
  char version[16] = {};
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, char*)>("Nerilux_get_HwVersion")(h_, version));
  EXPECT_STREQ("HW-2.1", version) << "a text of the description's";
  // The first open wrote the stored region: the whole frame.
  EXPECT_EQ(0u, Register(0x208));
  EXPECT_EQ(kWidth, Register(0x200));
  EXPECT_EQ(kHeight, Register(0x204));

  for (const char16_t* id : {u"^0^NoSuchCam", u"^9^SimCam0", u"^"}) EXPECT_EQ(nullptr, Open(id)) << "no camera";

  // The second camera is on the same interface, which the first holds.
  // Closing the first gives the claim back: the second then opens at once
  // (a held claim would keep it waiting and then refuse it).
  Close(h_);
  h_ = nullptr;
  EXPECT_EQ(0u, sim_->openDevices());
  const auto start = std::chrono::steady_clock::now();
  h_ = Open(u"^0^SimCam1");
  ASSERT_NE(nullptr, h_);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(1u, sim_->openDevices());
}

// A conversion gain set while the camera is stopped is only stored; the
// start of the stream sends it.
TEST_F(GentlCamera, TheStartSendsAConversionGainSetWhileStopped) {
  EXPECT_EQ(vantrel::S_FALSE, PutOption(h_, NX_OPTION_CG, 1));
  int32_t cg = 0;
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option")(h_, NX_OPTION_CG, &cg));
  EXPECT_EQ(1, cg);
  EXPECT_NE(0x11u, Register(0x328)) << "not sent while stopped";
  PushFramesInOrder(3);
  EXPECT_EQ(0x11u, Register(0x328)) << "HCG";
}

TEST_F(GentlCamera, SettingsReachTheCameraRegistersThroughItsDescription) {
  // The exposure is the host's, not the automatic one's. The frame rate is
  // set before the stream: the pipeline's exposure steps on the frame
  // thread read it.
  ASSERT_GE(Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h_, 0), 0);
  ASSERT_GE(PutOption(h_, NX_OPTION_PRECISE_FRAMERATE, 250), 0);
  EXPECT_EQ(250u, Register(0x338));
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(
                      h_, [](uint32_t, void*) {}, nullptr));
  EXPECT_EQ(6u, Register(0x310)) << "the start-up hook writes the trigger mode: off";
  EXPECT_EQ(0u, Register(0x314));

  struct Row {
    const char* what;
    std::function<HRESULT(HNerilux)> apply;
    std::vector<std::pair<uint64_t, uint32_t>> registers;  // address, value after
  };
  const auto put = [](uint32_t option, int32_t value) {
    return [=](HNerilux h) { return PutOption(h, option, value); };
  };
  // clang-format off
  const Row rows[] = {
      {"integer", [](HNerilux h) { return Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime")(h, 12345); },
       {{0x320, 12345}}},
      {"integer, two bytes big-endian",
       [](HNerilux h) { return Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_put_ExpoAGain")(h, 300); },
       {{0x324, 0x2C01}}},
      {"enumeration entry by name", put(NX_OPTION_CG, 2), {{0x328, 0x12}}},
      {"boolean on-value", put(NX_OPTION_TRIGGER, 1), {{0x310, 7}, {0x314, 0}}},
      {"integer then command",
       [](HNerilux h) { return Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_Trigger")(h, 3); },
       {{0x30C, 3}, {0x308, 0x5A}}},
      {"boolean off-value", put(NX_OPTION_TRIGGER, 0), {{0x310, 6}, {0x314, 0}}},
      // Rows count from the sensor's bottom: 480 - 16 - 96.
      {"integers of the region",
       [](HNerilux h) {
         return Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi")(h, 32, 16, 128, 96);
       },
       {{0x208, 32}, {0x20C, 368}, {0x200, 128}, {0x204, 96}}},
      {"enumeration of the pixel format", put(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), {{0x108, 0x01100005}}},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_GE(r.apply(h_), 0);
    for (const auto& [address, value] : r.registers) EXPECT_EQ(value, Register(address)) << std::hex << address;
  }

  // Reads: the frame-rate limits come from the camera's registers.
  const auto get = Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
  int32_t limit = 0;
  ASSERT_GE(get(h_, NX_OPTION_MAX_PRECISE_FRAMERATE, &limit), 0);
  EXPECT_EQ(300, limit);
  ASSERT_GE(get(h_, NX_OPTION_MIN_PRECISE_FRAMERATE, &limit), 0);
  EXPECT_EQ(2, limit);

  // A float feature has no register: its value comes from the description.
  float x = 0, y = 0;
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, uint32_t, float*, float*)>("Nerilux_get_PixelSize")(h_, 0, &x, &y));
  EXPECT_FLOAT_EQ(3.45f, x);
  EXPECT_FLOAT_EQ(2.9f, y);
  ASSERT_EQ(S_OK, Stop());
  EXPECT_EQ(0u, sim_->openStreams());
}

// Several regions go to a frame grabber as lists of columns and rows; the
// rows count from the sensor's bottom, as for one region.
TEST_F(GentlCamera, RegionListsReachTheCameraAsColumnsAndRows) {
  const auto putRoiN =
      Bind<HRESULT(HNerilux, const uint32_t*, const uint32_t*, const uint32_t*, const uint32_t*, uint32_t)>(
          "Nerilux_put_RoiN");
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(
                      h_, [](uint32_t, void*) {}, nullptr));
  struct Row {
    const char* what;
    std::vector<uint32_t> x, y, w, h;
    std::vector<std::pair<uint64_t, uint32_t>> registers;  // address, value after
  };
  // clang-format off
  const Row rows[] = {
      {"side by side: two columns, one row",
       {32, 256}, {16, 16}, {128, 64}, {96, 96},
       {{0x400, 2}, {0x404, 1}, {0x410, 32}, {0x414, 128}, {0x420, 256}, {0x424, 64}, {0x418, 368}, {0x41C, 96}}},
      {"stacked: one column, two rows",
       {64, 64}, {0, 200}, {96, 96}, {80, 40},
       {{0x400, 1}, {0x404, 2}, {0x410, 64}, {0x414, 96}, {0x418, 400}, {0x41C, 80}, {0x428, 240}, {0x42C, 40}}},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_EQ(S_OK, putRoiN(h_, r.x.data(), r.y.data(), r.w.data(), r.h.data(), 2));
    for (const auto& [address, value] : r.registers) EXPECT_EQ(value, Register(address)) << std::hex << address;
    EXPECT_EQ(vantrel::S_FALSE, putRoiN(h_, r.x.data(), r.y.data(), r.w.data(), r.h.data(), 2)) << "unchanged";
  }

  // Regions apart in both directions make no grid: refused, the camera keeps
  // the lists it has.
  const uint32_t x[] = {0, 320}, y[] = {0, 240}, w[] = {64, 64}, h[] = {64, 64};
  EXPECT_EQ(vantrel::E_INVALIDARG, putRoiN(h_, x, y, w, h, 2));
  EXPECT_EQ(1u, Register(0x400));
  EXPECT_EQ(2u, Register(0x404));
  ASSERT_EQ(S_OK, Stop());
}

TEST_F(GentlCamera, PullModeStreamsAndRequeuesAThousandFramesWithoutLoss) {
  ASSERT_GE(PutOption(h_, NX_OPTION_RAW, 1), 0);  // pulls hand out the producer's bytes
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(
                      h_, [](uint32_t, void*) {}, nullptr));
  const auto wait =
      Bind<HRESULT(HNerilux, uint32_t, void*, int32_t, int32_t, int32_t, NxFrameInfoV4*)>("Nerilux_WaitImageV4");
  std::vector<uint8_t> image(kWidth * kHeight);
  uint64_t last = 0;
  for (int i = 0; i < 1000; ++i) {
    NxFrameInfoV4 info{};
    ASSERT_EQ(S_OK, wait(h_, 5000, image.data(), 0, 8, 0, &info)) << "frame " << i;
    ASSERT_EQ(kWidth, info.width);
    const uint64_t n = FrameNumber(image.data());
    if (i > 0) {
      ASSERT_EQ(last + 1, n) << "frame " << i << ": none lost, none twice";
    }
    last = n;
  }
  ASSERT_EQ(S_OK, Stop());
  EXPECT_EQ(0u, sim_->openStreams());
  EXPECT_EQ(1u, sim_->openDevices()) << "stopping keeps the camera open";
}

TEST_F(GentlCamera, ACameraUnpluggedWhileStreamingIsReportedToTheHost) {
  static std::atomic<int> disconnects{0};
  disconnects = 0;
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(
                      h_,
                      [](uint32_t event, void*) {
                        if (event == NX_EVENT_DISCONNECTED) {
                          std::lock_guard<std::mutex> lock(g_mutex);
                          ++disconnects;
                          g_cv.notify_all();
                        }
                      },
                      nullptr));
  sim_->plug(0x2);
  {
    std::unique_lock<std::mutex> lock(g_mutex);
    EXPECT_TRUE(g_cv.wait_for(lock, std::chrono::seconds(10), [] { return disconnects > 0; }));
  }
  sim_->plug(0x3);
  EXPECT_EQ(S_OK, Stop());
  EXPECT_EQ(1, disconnects.load()) << "once";
}

TEST_F(GentlCamera, CallbackModeDeliversEveryFrameInOrder) { PushFramesInOrder(1000); }

// A producer that reports a buffer the library never lent it: the frame path
// takes no frame from it and writes nothing into it, and the frames of the
// library's own buffers keep coming, none lost.
TEST_F(GentlCamera, ABufferTheLibraryNeverLentIsNoFrame) {
  std::vector<uint8_t> producers(64, 0xA5);
  int handle = 0;
  for (int i = 0; i < 3; ++i) sim_->stray(&handle, producers.data());
  PushFramesInOrder(50);
  EXPECT_EQ(producers, std::vector<uint8_t>(64, 0xA5));
}

}  // namespace
