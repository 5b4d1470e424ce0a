// A camera model on a simulated camera, as a host reaches it: a copy of
// libvantrel.so and the simulator bound by name, device pauses on the
// simulator's clock (VANTREL_SIM_CLOCK=virtual), a camera of the model's
// profile opened by its device name.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/hresult.h"
#include "nerilux.h"
#include "support/library_copy.h"
#include "vantrel_sim.h"

namespace vantrel::test {

template <typename Param>
class SimModels : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:0001", 1);
    setenv("VANTREL_SIM_CLOCK", "virtual", 1);
    sim_ = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    ASSERT_TRUE(lib_.Load()) << dlerror();
    if (getenv("MODELS_TRACE")) lib_.Bind<HRESULT(int32_t)>("Nerilux_log_Level")(3);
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
    return lib_.Bind<Fn>(name);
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

  LibraryCopy lib_;
  void* sim_ = nullptr;
  int id_ = 0;
};

}  // namespace vantrel::test
