// A test that drives the guide port through a copy of libvantrel.so and the
// simulator, bound by name as a host binds them.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "support/sim_library.h"

namespace vantrel::test {

class GuideLibrary : public ::testing::Test {
 protected:
  // Loads the library with the simulated `devices` and binds the guide exports.
  void Start(const char* devices) {
    ASSERT_TRUE(lib_.Load(devices)) << dlerror();
    ASSERT_TRUE(lib_.HasSim());
    connect_ = lib_.Bind<int32_t(int32_t)>("DllST4Connect");
    pulse_ = lib_.Bind<void(uint32_t, uint32_t)>("DllST4PlusGuide");
    state_ = lib_.Bind<int32_t()>("DllST4PlusGuideState");
  }
  void TearDown() override {
    if (connect_) connect_(0);
  }

  SimLibrary lib_;
  int32_t (*connect_)(int32_t) = nullptr;
  void (*pulse_)(uint32_t, uint32_t) = nullptr;
  int32_t (*state_)() = nullptr;
};

}  // namespace vantrel::test
