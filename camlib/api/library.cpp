#include "api/library.h"

#include <sys/stat.h>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <clocale>
#include <memory>

#include "accessory/af_lens.h"
#include "api/banner.h"
#include "base/cpu.h"
#include "base/dllcfg.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "device/cpu_policy.h"
#include "gentl/producer.h"
#include "gige/manager.h"
#include "host/debug_output.h"
#include "host/registry.h"
#include "host/sysinfo.h"
#include "models/registry.h"
#include "pcie/pci_mngr.h"
#include "usb/handle_table.h"
#include "version.h"

namespace vantrel {
namespace {

void WriteLevelLine() {
  const uint32_t f = LogFlags();
  log_print("log: %s", f & kLogVerbose ? "verbose" : f & kTraceDebug ? "debug" : f & kTraceError ? "error" : "none");
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

void StartCatalogue() {
  size_t count = 0;
  const ModelGroup* groups = CatalogueGroups(&count);
  RegisterCatalogueGroups(groups, count);
  SetUsbBlockSizeScaler(&ScaleUsbBlockSizes);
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
  host::SetErrorTrace([](const char* where, const char* what, bool always) {
    if (always || LogOn(kTraceError)) log_print("%s: %s", where, what);
  });
  std::setlocale(LC_ALL, "");
  if (!modulePath.empty()) ProbeLogFile(modulePath);
  ReadCpuFeatures();
  UpdateLogFlags(0, kFlagSimd | kFlagIpp);
  WriteBanner(host::ReadSystemFacts(modulePath), VANTREL_VERSION_TEXT);
  log_print("simd: %s", LogFlags() & kFlagSimd ? "true" : "false");
  // Our own kernels stand in for image primitives, so there is no primitive
  // feature level to report.
  SetLensFactory(&MakeAfLens);  // lens models build their controller at first open
  StartCatalogue();             // the configuration may scale the models' block sizes
  ReadLibraryConfiguration(modulePath);
  CreateUsbHandleTable();
  WriteLevelLine();
  StartCpuPolicy(Cfg().CpuPolicy);
}

void FiniDll() {
  StopCpuPolicy();
  gige::gige_fini();
  gentl::cticam_fini();
  pcie::pcicam_fini();
  DestroyUsbHandleTable();
}

}  // namespace vantrel
