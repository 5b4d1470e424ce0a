#include "api/library.h"

#include <sys/stat.h>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <clocale>
#include <memory>

#include "api/banner.h"
#include "api/cpu_policy.h"
#include "api/dllcfg.h"
#include "api/trace.h"
#include "host/cpuid.h"
#include "models/registry.h"
#include "usb/handle_table.h"
#include "host/registry.h"
#include "host/sysinfo.h"
#include "version.h"

namespace vantrel {
namespace {

// Process-wide state from load to unload. Plain pointers and values only:
// nothing here may have a destructor that runs at exit before the unload hook.
CpuFeatures g_cpu;
CpuPolicy* g_policy = nullptr;

void ReadCpuFeatures() {
  const uint32_t max = host::CpuidMaxLeaf();
  const uint32_t ecx1 = max >= 1 ? host::Cpuid(1).ecx : 0;
  const uint32_t ebx7 = max >= 7 ? host::Cpuid(7).ebx : 0;
  const uint32_t processors = g_cpu.processors;
  g_cpu = SimdFeatures(max, ecx1, ebx7);
  g_cpu.processors = processors;
}

void WriteLevelLine() {
  const uint32_t f = LogFlags();
  log_print("log: %s", f & kLogVerbose ? "verbose" : f & kTraceDebug ? "debug" : f & kTraceError ? "error" : "none");
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

const CpuFeatures& Cpu() { return g_cpu; }

CpuFeatures SimdFeatures(uint32_t maxLeaf, uint32_t leaf1Ecx, uint32_t leaf7Ebx) {
  CpuFeatures f;
  f.ssse3 = maxLeaf >= 1 && (leaf1Ecx & (1u << 9));
  f.sse41 = maxLeaf >= 1 && (leaf1Ecx & (1u << 19));
  f.avx2 = maxLeaf >= 7 && (leaf7Ebx & (1u << 5));
  return f;
}

void ReadLibraryConfiguration(const std::string& modulePath) {
  namespace pt = boost::property_tree;
  std::unique_ptr<pt::ptree> ini;
  const size_t dot = modulePath.rfind('.');
  if (dot != std::string::npos) {
    const std::string path = modulePath.substr(0, dot + 1) + "ini";
    if (FileExists(path)) {
      try {
        auto tree = std::make_unique<pt::ptree>();
        pt::ini_parser::read_ini(path, *tree);
        ini = std::move(tree);
      } catch (const std::exception& e) {
        LOG_ERROR("%s: err = %s", "InitDll", e.what());
      }
    }
  }
  std::unique_ptr<host::RegKey> system;
  host::RegKey::Open(host::Hive::LocalMachine, "SYSTEM", &system);

  DllCfgReadAccessCodes(ini.get(), system.get());
  if (ini) {
    try {
      DllCfgApplyIni(*ini);
    } catch (const std::exception& e) {
      LOG_ERROR("%s: err = %s", "InitDll", e.what());
    }
  }
  if (system) DllCfgApplyRegistry(*system);
}

void InitDll(const std::string& modulePath) {
  g_cpu.processors = host::ProcessorCount();
  std::setlocale(LC_ALL, "");
  if (!modulePath.empty()) ProbeLogFile(modulePath);
  ReadCpuFeatures();
  UpdateLogFlags(0, kFlagSimd | kFlagIpp);
  WriteBanner(host::ReadSystemFacts(modulePath), VANTREL_VERSION_TEXT);
  log_print("simd: %s", LogFlags() & kFlagSimd ? "true" : "false");
  // Our own kernels stand in for image primitives, so there is no primitive
  // feature level to report.
  RegisterCatalogueModels();  // the configuration may scale the models' block sizes
  ReadLibraryConfiguration(modulePath);
  CreateUsbHandleTable();
  WriteLevelLine();
  const uint32_t policy = Cfg().CpuPolicy;
  g_policy = new CpuPolicy(policy, g_cpu.processors, policy == 1 ? host::BindPowerScheme() : nullptr);
}

void FiniDll() {
  if (g_policy) g_policy->Shutdown();
  delete g_policy;
  g_policy = nullptr;
  DestroyUsbHandleTable();
}

void hold_cpu_policy(bool start, uint64_t modelFlags, int32_t cpuLatency) {
  if (g_policy) g_policy->Hold(start, modelFlags, cpuLatency);
}

void SetPreciseTimer() {
  // Linux timers need no resolution request: like a system without the
  // call, there is nothing to do.
}

}  // namespace vantrel
