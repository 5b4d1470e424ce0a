// Key files may be edited by hand or damaged, so any text must parse or be
// refused without harm, and what parses must come back the same once written.
#include <cstdlib>

#include "host/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vantrel::host::ParseKeyFile;
  auto values = ParseKeyFile(std::string(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  auto again = ParseKeyFile(vantrel::host::FormatKeyFile(*values));
  if (!again || again->size() != values->size()) std::abort();
  for (const auto& [name, value] : *values) {
    auto it = again->find(name);
    if (it == again->end() || it->second.type != value.type || it->second.data != value.data) std::abort();
  }
  return 0;
}
