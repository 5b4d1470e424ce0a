// A camera model on a simulated camera, as a host reaches it: a copy of
// libvantrel.so and the simulator bound by name, device pauses on the
// simulator's clock (VANTREL_SIM_CLOCK=virtual), a camera of the model's
// profile opened by its device name.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "base/hresult.h"
#include "nerilux.h"
#include "support/library_copy.h"
#include "vantrel_sim.h"

namespace vantrel::test {

// The copy of the library that the shared tables of a process use, one for
// all of them: a second copy alive beside it would be written out in full
// (LibraryCopy::Load).
inline LibraryCopy& SharedLibrary() {
  static LibraryCopy shared;
  return shared;
}

// With kShared the cases of one process share one copy of the library,
// loaded by the first: for tables of cases that each open one camera and
// close it, whose devices leave with it and that set nothing beyond their
// camera, where loading and unloading the library again (some 35 ms under
// the sanitizers) would be a fifth of a short case's time.
template <typename Param, bool kShared = false>
class SimModels : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:0001", 1);
    setenv("VANTREL_SIM_CLOCK", "virtual", 1);
    sim_ = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    if constexpr (kShared) {
      LibraryCopy& shared = SharedLibrary();
      if (!shared.handle()) {
        ASSERT_TRUE(shared.Load()) << dlerror();
      }
      lib_ = &shared;
    } else {
      own_ = std::make_unique<LibraryCopy>();
      ASSERT_TRUE(own_->Load()) << dlerror();
      lib_ = own_.get();
    }
    if (getenv("MODELS_TRACE")) lib_->Bind<HRESULT(int32_t)>("Nerilux_log_Level")(3);
  }
  // Each case's device leaves with it: the host lists a bounded number of
  // USB devices, so a process running many cases would otherwise stop
  // finding the newest.
  void TearDown() override {
    if (sim_) S<decltype(vsim_reset)>("vsim_reset")();
    unsetenv("VANTREL_SIM_CLOCK");
    unsetenv("VANTREL_SIM");
  }

  template <typename Fn>
  Fn* L(const char* name) {
    return lib_->Bind<Fn>(name);
  }
  template <typename Fn>
  Fn* S(const char* name) {
    return BindIn<Fn>(sim_, name);
  }

  // A camera of the model's profile, its frames unpaced when `unpaced`;
  // `id_` is the simulated device's.
  HNerilux Open(uint16_t product, bool unpaced) {
    VsimConfig c{};
    S<decltype(vsim_default_config)>("vsim_default_config")(product, &c);
    c.unpaced = unpaced ? 1 : 0;
    return OpenWith(product, c);
  }

  // A camera of the given profile; `id_` is the simulated device's.
  HNerilux OpenWith(uint16_t product, VsimConfig c) {
    id_ = S<decltype(vsim_add)>("vsim_add")(&c);
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id_);
    const std::string narrow(text);
    const std::u16string wide(narrow.begin(), narrow.end());
    return L<HNerilux(const nx_wchar*)>("Nerilux_Open")(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }

  // Starts push mode with automatic exposure off (the start may bring back
  // a stored one) and exposure `time`.
  void StartExposed(HNerilux h, uint32_t time) {
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2")(h, Ignore, nullptr));
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0));
    EXPECT_LE(0, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime")(h, time));
  }
  // Waits until the simulated sensor has sent `count` frames in all,
  // advancing the simulator's clock by what it still waits whenever it
  // holds its next frame back, and no further.
  void WaitForFrames(uint32_t count) {
    auto times = S<decltype(vsim_frame_times)>("vsim_frame_times");
    auto wait = S<decltype(vsim_frame_wait_us)>("vsim_frame_wait_us");
    auto advance = S<decltype(vsim_clock_advance)>("vsim_clock_advance");
    // A deadline for a stalled stream, not a measure of speed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (times(id_, nullptr, 0) < count && std::chrono::steady_clock::now() < end) {
      if (const uint64_t us = wait(id_))
        advance(static_cast<uint32_t>((us + 999) / 1000));
      else
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  static void Ignore(const void*, const NxFrameInfoV2*, int32_t, void*) {}

  std::unique_ptr<LibraryCopy> own_;
  LibraryCopy* lib_ = nullptr;
  void* sim_ = nullptr;
  int id_ = 0;
};

}  // namespace vantrel::test
