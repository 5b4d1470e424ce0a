// The library and the simulator installed side by side, as a host finds
// them: both copied into one fresh folder, the library loaded from there by
// path with VANTREL_SIM naming the three simulated models, and nothing of
// the simulator in the process before the library loads it.
#pragma once

#include <dlfcn.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nerilux.h"
#include "support/library_copy.h"

namespace vantrel::test {

// The three models in enumeration order: monochrome 720 x 540, colour
// 1280 x 960 (and 640 x 480), colour 1920 x 1080.
constexpr char kThreeModels[] = "usb:0547:132a,usb:0547:110f,usb:0547:1106";
enum Model { kMono720 = 0, kColour1280 = 1, kColour1920 = 2, kModelCount = 3 };

class SimBeside : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VANTREL_SIM", kThreeModels, 1);
    std::filesystem::copy_file(VANTREL_SIM_LIBRARY_PATH, SimCopy());
    ASSERT_TRUE(lib_.Load()) << dlerror();
    enum_ = lib_.Bind<uint32_t(NxCamDevice*)>("DllEnumCamera");
    open_ = lib_.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open");
    close_ = lib_.Bind<void(HNerilux)>("Nerilux_Close");
    ASSERT_TRUE(enum_ && open_ && close_);
    // The first enumeration loads the simulator. It is kept for the life of
    // the process, as its device list is; null when the library took none
    // or another copy.
    count_ = enum_(nullptr);
    sim_ = dlopen(SimCopy().c_str(), RTLD_NOW | RTLD_NOLOAD);
  }
  void TearDown() override {
    for (HNerilux h : opened_) close_(h);
    unsetenv("VANTREL_SIM");
  }

  std::string SimCopy() const { return lib_.dir() / "libvantrel-sim.so"; }

  // Opens the enumerated camera of `model`; null when there is none.
  HNerilux Open(Model model) {
    NxCamDevice list[128];
    if (enum_(list) != kModelCount) return nullptr;
    HNerilux h = open_(list[model].id);
    if (h) opened_.push_back(h);
    return h;
  }

  LibraryCopy lib_;
  uint32_t count_ = 0;  // cameras the first enumeration found
  void* sim_ = nullptr;
  uint32_t (*enum_)(NxCamDevice*) = nullptr;
  HNerilux (*open_)(const nx_wchar*) = nullptr;
  void (*close_)(HNerilux) = nullptr;

 private:
  std::vector<HNerilux> opened_;
};

}  // namespace vantrel::test
