// Files of the build and source trees that test programs and benchmarks load
// or read. Their compile lines name such files relative to the build tree
// (tests/support/tree_paths.cmake): an absolute folder in a macro value would
// make every checkout in another folder compile the program again, as the
// compiler cache rewrites paths in arguments but not in macro values.
//
// ctest names the trees in VANTREL_TEST_BUILD_DIR and VANTREL_TEST_SOURCE_DIR;
// a program run by hand takes the nearest folder above itself that holds a
// CMakeCache.txt as its build tree, and the source tree that cache names.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <unordered_set>

namespace vantrel::test {
namespace tree_paths {

inline std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

inline std::string FindBuildDir() {
  std::string dir = FromEnvironment("VANTREL_TEST_BUILD_DIR");
  if (!dir.empty()) return dir;
  std::error_code error;
  std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (; !here.empty(); here = here.parent_path()) {
    if (std::filesystem::exists(here / "CMakeCache.txt", error)) return here.string();
    if (here == here.root_path()) break;
  }
  return ".";
}

inline std::string FindSourceDir(const std::string& build_dir) {
  std::string dir = FromEnvironment("VANTREL_TEST_SOURCE_DIR");
  if (!dir.empty()) return dir;
  const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
  std::ifstream cache(build_dir + "/CMakeCache.txt");
  for (std::string line; std::getline(cache, line);) {
    if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
  }
  return ".";
}

// Kept for the life of the process: callers hold the paths as the string
// constants the compile lines used to carry.
inline const char* Joined(const std::string& dir, const char* relative) {
  static std::mutex mutex;
  static std::unordered_set<std::string> paths;
  std::string path = *relative ? dir + "/" + relative : dir;
  std::lock_guard<std::mutex> lock(mutex);
  return paths.insert(std::move(path)).first->c_str();
}

inline const std::string& BuildDir() {
  static const std::string dir = FindBuildDir();
  return dir;
}

}  // namespace tree_paths

// `relative` (a path below the build tree, or "" for the tree itself) as a
// full path.
inline const char* InBuildTree(const char* relative) { return tree_paths::Joined(tree_paths::BuildDir(), relative); }

// `relative` (a path below the source tree, or "" for the tree itself) as a
// full path.
inline const char* InSourceTree(const char* relative) {
  static const std::string dir = tree_paths::FindSourceDir(tree_paths::BuildDir());
  return tree_paths::Joined(dir, relative);
}

}  // namespace vantrel::test
