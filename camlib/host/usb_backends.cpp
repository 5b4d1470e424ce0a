#include "host/usb_backends.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "host/clock.h"
#include "host/debug_output.h"
#include "host/module_path.h"

namespace vantrel::host {
namespace {

std::mutex g_simMutex;
void* g_simModule = nullptr;
std::atomic<const VantrelUsbOps*> g_simOps{nullptr};

constexpr char kSimLibrary[] = "libvantrel-sim.so";

bool SimRequested() {
  const char* names = std::getenv("VANTREL_SIM");
  return names && *names;
}

// Set when the simulator would not load. The seams ask for its functions on
// every call, so it is tried once, and again only after a release.
bool g_simFailed = false;

std::string LoaderMessage() {
  const char* message = dlerror();
  return message ? message : "unknown error";
}

// The simulator beside the library first, as it is installed; else by name,
// which finds one already in the process or on the loader's search path.
// When neither loads, the loader's message of each attempt goes to the trace.
void* OpenSimModule() {
  std::string failures[2];
  const std::string beside = BesideModule(kSimLibrary);
  if (!beside.empty()) {
    if (void* module = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
    failures[0] = LoaderMessage();
  }
  if (void* module = dlopen(kSimLibrary, RTLD_NOW | RTLD_LOCAL)) return module;
  failures[1] = LoaderMessage();
  for (const std::string& failure : failures)
    if (!failure.empty()) TraceLoadFailure("VANTREL_SIM: no simulator", failure.c_str());
  return nullptr;
}

std::atomic<bool> g_simClock{false};

}  // namespace

void* SimSymbol(const char* name) {
  if (!SimRequested()) return nullptr;
  std::lock_guard<std::mutex> lock(g_simMutex);
  if (!g_simModule && !g_simFailed) {
    g_simModule = OpenSimModule();
    g_simFailed = !g_simModule;
  }
  return g_simModule ? dlsym(g_simModule, name) : nullptr;
}

const VantrelUsbOps* SimUsbOps() {
  if (!SimRequested()) return nullptr;  // a host that drops VANTREL_SIM sees no simulated device
  if (const VantrelUsbOps* ops = g_simOps.load()) return ops;
  auto entry = reinterpret_cast<VantrelSimUsbOpsFn>(SimSymbol(VANTREL_SIM_USB_OPS));
  const VantrelUsbOps* ops = entry ? entry() : nullptr;
  g_simOps.store(ops);
  // VANTREL_SIM_CLOCK=virtual: device pauses and polls run on the
  // simulator's clock, so a host testing through the loaded library does
  // not wait them out in real time.
  const char* clock = std::getenv("VANTREL_SIM_CLOCK");
  if (ops && clock && std::strcmp(clock, "virtual") == 0) {
    auto sleep = reinterpret_cast<SleepFunction>(SimSymbol("vsim_clock_advance"));
    auto ticks = reinterpret_cast<TickFunction>(SimSymbol("vsim_clock_ms"));
    if (sleep && ticks) {
      SetDeviceClock(sleep, ticks);
      g_simClock.store(true);
    }
  }
  return ops;
}

void ReleaseSimUsb() {
  std::lock_guard<std::mutex> lock(g_simMutex);
  g_simOps.store(nullptr);
  if (g_simClock.exchange(false)) SetDeviceClock(nullptr, nullptr);
  if (g_simModule) dlclose(g_simModule);
  g_simModule = nullptr;
  g_simFailed = false;
}

uint32_t ListUsbDevices(UsbDeviceRef* out, uint32_t max) {
  uint32_t count = 0;
  const VantrelUsbOps* backends[] = {LibusbOps(), SimUsbOps()};
  VantrelUsbDeviceInfo infos[kMaxUsbDevices];
  for (const VantrelUsbOps* ops : backends) {
    if (!ops || count >= max) continue;
    const uint32_t found = ops->list(infos, kMaxUsbDevices);
    for (uint32_t i = 0; i < found && i < kMaxUsbDevices && count < max; ++i) {
      infos[i].instance[sizeof infos[i].instance - 1] = '\0';
      out[count++] = {ops, infos[i]};
    }
  }
  return count;
}

}  // namespace vantrel::host
