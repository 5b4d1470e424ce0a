// The by-hand tools' way to a loaded library's exports: a function bound by
// name, or the tool ends naming the one it lacks.
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace vantrel::bench {

template <typename Fn>
Fn* Bind(void* module, const char* name) {
  auto* fn = reinterpret_cast<Fn*>(dlsym(module, name));
  if (!fn) {
    std::fprintf(stderr, "missing %s\n", name);
    std::exit(1);
  }
  return fn;
}

}  // namespace vantrel::bench
