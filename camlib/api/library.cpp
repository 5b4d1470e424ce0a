#include "api/library.h"

#include <clocale>

#include "api/trace.h"

namespace vantrel {
namespace {
CpuFeatures g_cpu;
}

const CpuFeatures& Cpu() { return g_cpu; }

void InitDll(const std::string& modulePath) {
  std::setlocale(LC_ALL, "");
  if (!modulePath.empty()) ProbeLogFile(modulePath);
  UpdateLogFlags(0, kFlagSimd | kFlagIpp);
}

void FiniDll() {}

}  // namespace vantrel
