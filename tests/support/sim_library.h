// The library with the simulator installed beside it, as a host finds them:
// both copied into one fresh folder, VANTREL_SIM naming the simulated
// devices, the library loaded by path and the simulator's test interface
// bound from the copy the library itself loaded.
#pragma once

#include <dlfcn.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nerilux.h"
#include "support/library_copy.h"

namespace vantrel::test {

class SimLibrary {
 public:
  // Loads the library with the simulated devices of `devices`; false (with
  // dlerror() set) when the library does not load.
  bool Load(const char* devices) {
    setenv("VANTREL_SIM", devices, 1);
    std::filesystem::copy_file(VANTREL_SIM_LIBRARY_PATH, SimPath());
    if (!lib_.Load()) return false;
    // The first enumeration loads the simulator.
    lib_.Bind<uint32_t(NxCamDevice*)>("DllEnumV2")(nullptr);
    sim_ = dlopen(SimPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    return true;
  }
  // The simulator stays loaded for the life of the process, as its device
  // list does.
  ~SimLibrary() { unsetenv("VANTREL_SIM"); }

  template <typename Fn>
  Fn* Bind(const char* name) const {
    return lib_.Bind<Fn>(name);
  }
  // A function of the simulator's test interface.
  template <typename Fn>
  Fn* Sim(const char* name) const {
    return BindIn<Fn>(sim_, name);
  }
  bool HasSim() const { return sim_ != nullptr; }
  LibraryCopy& library() { return lib_; }

 private:
  std::string SimPath() const { return lib_.dir() / "libvantrel-sim.so"; }

  LibraryCopy lib_;
  void* sim_ = nullptr;
};

}  // namespace vantrel::test
