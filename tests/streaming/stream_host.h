// Streaming as a host sees it: libvantrel.so copied into a folder of its
// own, a simulated UCMOS00390KMA added per test, exports bound
// by name, and a recorder of what the callbacks were handed.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/hresult.h"
#include "nerilux.h"
#include "support/library_copy.h"
#include "vantrel_sim.h"

namespace vantrel::test {

constexpr uint16_t kUcmos00390kma = 0x132A;
constexpr HRESULT kWrongThread = static_cast<HRESULT>(0x8001010Eu);
constexpr uint32_t kEventImage = 4, kEventError = 0x80, kEventRemoved = 0x81, kEventNoFrame = 0x82;

// What the callbacks saw; every field is safe to read while the stream runs.
struct Recorder {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<uint32_t> events;
  uint32_t frames = 0;
  uint32_t nullFrames = 0;
  uint32_t eventsAfterNull = 0;
  HRESULT stopInCallback = 0;
  HRESULT (*stop)(HNerilux) = nullptr;  // called once from the first data callback when set
  HNerilux handle = nullptr;

  void Frame(const void* data) {
    HRESULT (*stopFn)(HNerilux) = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (!data) {
        ++nullFrames;
      } else {
        ++frames;
      }
      stopFn = stop;
      stop = nullptr;
    }
    if (stopFn) {
      const HRESULT hr = stopFn(handle);
      std::lock_guard<std::mutex> lock(mutex);
      stopInCallback = hr;
    }
    changed.notify_all();
  }
  void Event(uint32_t e) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      events.push_back(e);
      if (nullFrames) ++eventsAfterNull;
    }
    changed.notify_all();
  }
  template <typename Pred>
  bool WaitFor(Pred pred, int ms = 5000) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return pred(*this); });
  }
  uint32_t Frames() {
    std::lock_guard<std::mutex> lock(mutex);
    return frames;
  }
  bool Saw(uint32_t e) {
    for (uint32_t x : events)
      if (x == e) return true;
    return false;
  }

  static void OnV2(const void* data, const NxFrameInfoV2*, int32_t, void* ctx) {
    static_cast<Recorder*>(ctx)->Frame(data);
  }
  static void OnV4(const void* data, const NxFrameInfo*, int32_t, void* ctx) {
    static_cast<Recorder*>(ctx)->Frame(data);
  }
  static void OnV1(const void* data, const NxBitmapHeader*, int32_t, void* ctx) {
    static_cast<Recorder*>(ctx)->Frame(data);
  }
  static void OnEvent(uint32_t e, void* ctx) { static_cast<Recorder*>(ctx)->Event(e); }
};

// Closes a camera when the test leaves, before its recorder goes, so that a
// failed assertion never leaves callbacks running into freed memory.
struct CloseAtExit {
  void (*close)(HNerilux);
  HNerilux handle;
  ~CloseAtExit() {
    if (handle) close(handle);
  }
};

// A pull-mode host that takes every frame it is told of, on a thread of its
// own, until it goes. A pull host that reads nothing stalls the stream once
// the back buffers are full, and with it everything computed per frame
// (automatic exposure, balance, histograms).
class PullLoop {
 public:
  using Wait = HRESULT(HNerilux, uint32_t, void*, int32_t, int32_t, int32_t, NxFrameInfoV3*);
  PullLoop(Wait* wait, HNerilux h, size_t frameBytes)
      : thread_([this, wait, h, frameBytes] {
          std::vector<uint8_t> frame(frameBytes);
          while (!done_.load()) {
            NxFrameInfoV3 info{};
            if (wait(h, 50, frame.data(), 0, 24, 0, &info) == S_OK)
              ++pulled_;
            else
              std::this_thread::sleep_for(std::chrono::milliseconds(1));  // stopped, or nothing yet
          }
        }) {}
  ~PullLoop() {
    done_ = true;
    thread_.join();
  }
  PullLoop(const PullLoop&) = delete;
  PullLoop& operator=(const PullLoop&) = delete;
  uint32_t Pulled() const { return pulled_.load(); }

 private:
  std::atomic<bool> done_{false};
  std::atomic<uint32_t> pulled_{0};
  std::thread thread_;
};

// The library copy and the simulator, bound by name.
class StreamHost : public ::testing::Test {
 protected:
  using StartV2 = HRESULT(HNerilux, NxDataCallbackV2, void*);
  using StartV4 = HRESULT(HNerilux, NxDataCallbackV4, void*, NxEventCallback, void*);
  using StartPull = HRESULT(HNerilux, NxEventCallback, void*);
  using Handle1 = HRESULT(HNerilux);

  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:0001", 1);
    sim_ = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    ASSERT_TRUE(lib_.Load()) << dlerror();
    open_ = lib_.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open");
    close_ = lib_.Bind<void(HNerilux)>("Nerilux_Close");
    stop_ = lib_.Bind<Handle1>("Nerilux_Stop");
    startV2_ = lib_.Bind<StartV2>("Nerilux_StartPushModeV2");
    startV4_ = lib_.Bind<StartV4>("Nerilux_StartPushModeV4");
    startPull_ = lib_.Bind<StartPull>("Nerilux_StartPullModeWithCallback");
    waitImage_ = lib_.Bind<PullLoop::Wait>("Nerilux_WaitImageV3");
    add_ = BindIn<decltype(vsim_add)>(sim_, "vsim_add");
    config_ = BindIn<decltype(vsim_default_config)>(sim_, "vsim_default_config");
    unplug_ = BindIn<decltype(vsim_unplug)>(sim_, "vsim_unplug");
    fault_ = BindIn<decltype(vsim_fault)>(sim_, "vsim_fault");
    if (getenv("STREAM_TRACE")) lib_.Bind<HRESULT(int32_t)>("Nerilux_log_Level")(3);
  }
  void TearDown() override { unsetenv("VANTREL_SIM"); }

  // A new simulated camera of UCMOS00390KMA (or `product`), opened; null
  // when the open failed. Behind the kernel driver its name counts the
  // earlier ones.
  HNerilux OpenNew(int* id = nullptr, bool kernelDriver = false, uint16_t product = kUcmos00390kma) {
    static unsigned kernelDevices = 0;
    VsimConfig c{};
    config_(product, &c);
    c.kernelDriver = kernelDriver ? 1 : 0;
    const int added = add_(&c);
    if (id) *id = added;
    char text[80];
    if (kernelDriver)
      std::snprintf(text, sizeof text, "%u-%04x", kernelDevices++, product);
    else
      std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, added);
    const std::string narrow(text);
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }

  LibraryCopy lib_;
  void* sim_ = nullptr;
  HNerilux (*open_)(const nx_wchar*) = nullptr;
  void (*close_)(HNerilux) = nullptr;
  Handle1* stop_ = nullptr;
  StartV2* startV2_ = nullptr;
  StartV4* startV4_ = nullptr;
  StartPull* startPull_ = nullptr;
  PullLoop::Wait* waitImage_ = nullptr;
  decltype(vsim_add)* add_ = nullptr;
  decltype(vsim_default_config)* config_ = nullptr;
  decltype(vsim_unplug)* unplug_ = nullptr;
  decltype(vsim_fault)* fault_ = nullptr;
};

}  // namespace vantrel::test
