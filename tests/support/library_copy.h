// libvantrel.so loaded the way a host loads it: by path and bound by name.
// Each LibraryCopy puts its own copy of the library in a fresh folder, so a
// test gets a library freshly started beside its own ini, log and registry
// files, and unloads it at the end.
#pragma once

#include <dlfcn.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace vantrel::test {

// Binds one export of a loaded module by name.
template <typename Fn>
Fn* BindIn(void* module, const char* name) {
  auto* fn = reinterpret_cast<Fn*>(dlsym(module, name));
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

class LibraryCopy {
 public:
  LibraryCopy() {
    std::filesystem::copy_file(VANTREL_LIBRARY_PATH, dir_ / "libvantrel.so");
    setenv("VANTREL_REGISTRY_ROOT", (dir_ / "registry").c_str(), 1);
  }
  ~LibraryCopy() {
    if (handle_) {
      EXPECT_TRUE(Unload());
    }
  }
  LibraryCopy(const LibraryCopy&) = delete;
  LibraryCopy& operator=(const LibraryCopy&) = delete;

  // Loads the copy (its start-up runs now); false with dlerror() set on failure.
  bool Load() {
    handle_ = dlopen((dir_ / "libvantrel.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
  }
  // Unloads it (its shutdown runs now).
  bool Unload() {
    const bool ok = dlclose(handle_) == 0;
    handle_ = nullptr;
    return ok;
  }

  template <typename Fn>
  Fn* Bind(const char* name) const {
    return BindIn<Fn>(handle_, name);
  }
  void* handle() const { return handle_; }
  const TempDir& dir() const { return dir_; }
  // The log file beside the library.
  std::string Log() const { return ReadFile(dir_ / "libvantrel.log"); }

 private:
  TempDir dir_;
  void* handle_ = nullptr;
};

}  // namespace vantrel::test
