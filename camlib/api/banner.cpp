#include "api/banner.h"

#include <algorithm>

#include "base/trace.h"

namespace vantrel {
namespace {

bool Ascii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

void WriteComputer(const host::SystemFacts& f) {
  if (!f.productName || f.productName->empty()) return;
  std::string text;
  if (f.manufacturer) text = *f.manufacturer + " ";
  text += *f.productName;
  if (f.family && !f.family->empty() && text.find(*f.family) == std::string::npos) text += ", " + *f.family;
  log_print("computer: %s", text.c_str());
}

void WriteMemory(uint64_t kib) {
  if (kib < 0x100000 || kib % 0x100000 != 0)
    log_print("mem: %lluM", static_cast<unsigned long long>(kib / 1024));
  else
    log_print("mem: %lluG", static_cast<unsigned long long>(kib / 1048576));
}

}  // namespace

void WriteBanner(const host::SystemFacts& f, const char* version) {
  if (!f.libraryFile.empty()) log_print("sdk: %s, %s", f.libraryFile.c_str(), version);
  if (!f.programFile.empty() && Ascii(f.programFile)) log_print("exe: %s", f.programFile.c_str());
  WriteComputer(f);
  if (f.processorName && !f.processorName->empty()) log_print("cpu: %s", f.processorName->c_str());
  log_print("cpu: cores = %u, threads = %u", f.physicalCores, f.logicalProcessors);
  WriteMemory(f.memoryKiB);
  log_print("os: %s, %u.%u.%u", f.osName.c_str(), f.osMajor, f.osMinor, f.osBuild);
  log_print("arch: %s", f.arch.c_str());
}

}  // namespace vantrel
