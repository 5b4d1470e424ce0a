/*
 * Asks the dynamic linker which file holds this very code, keeps the answer for the life of the
 * process and builds the paths of neighbouring files from it.
 */
#include "host/module_path.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

namespace vantrel::host {
namespace {

std::string FindModulePath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&FindModulePath), &info) == 0 || !info.dli_fname || !*info.dli_fname) return {};
  char resolved[PATH_MAX];
  return realpath(info.dli_fname, resolved) ? resolved : info.dli_fname;
}

}  // namespace

const std::string& ModulePath() {
  static const std::string path = FindModulePath();
  return path;
}

std::string BesideModule(const char* name) {
  const std::string& path = ModulePath();
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // The slash is kept: "/a/b/lib.so" with "x.dat" gives "/a/b/x.dat".
  return path.substr(0, slash + 1) + name;
}

}  // namespace vantrel::host
