// libvantrel.so loaded the way a host loads it: by path and bound by name.
// Each LibraryCopy puts its own copy of the library in a fresh folder, so a
// test gets a library freshly started beside its own ini, log and registry
// files, and unloads it at the end.
#pragma once

#include <dlfcn.h>
#include <link.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/tree_paths.h"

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
  // The copy is a hard link where the folder and the build tree share a file
  // system: the sanitizer trees' library is a hundred megabytes, and writing
  // it out again for every case was a fifth of a streaming test's time.
  LibraryCopy() {
    std::error_code linked;
    std::filesystem::create_hard_link(VANTREL_LIBRARY_PATH, Path(), linked);
    if (linked) std::filesystem::copy_file(VANTREL_LIBRARY_PATH, Path());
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
    handle_ = dlopen(Path().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_ || Fresh()) return handle_ != nullptr;
    // The loader knows a file by its inode, so a link to a library that is
    // still loaded (another copy alive in this process) gives that library
    // back; a real copy is a file of its own.
    dlclose(handle_);
    std::filesystem::remove(Path());
    std::filesystem::copy_file(VANTREL_LIBRARY_PATH, Path());
    handle_ = dlopen(Path().c_str(), RTLD_NOW | RTLD_LOCAL);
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
  std::string Path() const { return dir_ / "libvantrel.so"; }
  // Whether the handle is of this copy, loaded from its own path.
  bool Fresh() const {
    link_map* map = nullptr;
    return dlinfo(handle_, RTLD_DI_LINKMAP, &map) == 0 && map && Path() == map->l_name;
  }

  TempDir dir_;
  void* handle_ = nullptr;
};

}  // namespace vantrel::test
