// The simulator as a USB back end of the host layer, and its device list.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "device.h"
#include "host/overlapped.h"
#include "registry.h"

namespace vsim {
namespace {

using namespace vantrel::host;

std::mutex g_mutex;
std::vector<Device*>* g_devices = nullptr;  // removed devices stay while open

uint8_t Pipe(const Device& d, uint8_t endpoint) { return endpoint == 0x80 ? d.FramePipe() : endpoint; }

int AddLocked(const VsimConfig& config) {
  auto* d = new Device(config);
  d->id = static_cast<int>(g_devices->size()) + 1;
  for (Device* other : *g_devices)
    if (other->config.kernelDriver && config.kernelDriver && other->config.product == config.product) ++d->driverIndex;
  std::snprintf(d->instance, sizeof d->instance, "sim%04d", d->id);
  g_devices->push_back(d);
  return d->id;
}

int ParseSpec(const char* spec, VsimConfig* config) {
  char kind[4] = {};
  unsigned vendor = 0, product = 0;
  if (std::sscanf(spec, "%3[a-z]:%x:%x", kind, &vendor, &product) != 3 || vendor > 0xFFFF || product > 0xFFFF) return 0;
  if (std::strcmp(kind, "usb") != 0 && std::strcmp(kind, "kd") != 0) return 0;
  // A ":live" suffix looks at the chart lit by exposure and gain.
  const char* live = std::strstr(spec, ":live");
  if (live && live[5] == '\0')
    vsim_live_config(static_cast<uint16_t>(product), config);
  else
    vsim_default_config(static_cast<uint16_t>(product), config);
  config->vendor = static_cast<uint16_t>(vendor);
  config->kernelDriver = kind[0] == 'k';
  // ":unpaced" (before ":live") sends frames as fast as they are read.
  if (std::strstr(spec, ":unpaced")) config->unpaced = 1;
  // ":gps" fits the board with a GPS unit.
  if (std::strstr(spec, ":gps")) config->gpsWord = 1;
  return 1;
}

// Devices named in VANTREL_SIM exist from the first call on (lock held).
void EnsureDevices() {
  if (g_devices) return;
  g_devices = new std::vector<Device*>;
  const char* names = std::getenv("VANTREL_SIM");
  std::string list = names ? names : "";
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    VsimConfig config;
    if (ParseSpec(list.substr(start, end - start).c_str(), &config)) AddLocked(config);
    start = end + 1;
  }
}

uint32_t List(VantrelUsbDeviceInfo* out, uint32_t max) {
  std::lock_guard<std::mutex> lock(g_mutex);
  EnsureDevices();
  uint32_t n = 0;
  for (Device* d : *g_devices) {
    std::lock_guard<std::mutex> device(d->mutex);
    if (!d->present || n >= max) continue;
    VantrelUsbDeviceInfo& info = out[n++];
    std::memset(&info, 0, sizeof info);
    info.vendor = d->config.vendor;
    info.product = d->config.product;
    info.binding = d->config.kernelDriver ? VANTREL_USB_KERNEL_DRIVER : VANTREL_USB_WINUSB;
    info.driverIndex = d->driverIndex;
    info.makerClass = !d->config.kernelDriver;
    std::memcpy(info.instance, d->instance, sizeof info.instance);
  }
  return n;
}

uint32_t Open(const char* instance, void** out) {
  std::lock_guard<std::mutex> lock(g_mutex);
  EnsureDevices();
  for (Device* d : *g_devices) {
    if (std::strcmp(d->instance, instance) != 0) continue;
    {
      std::lock_guard<std::mutex> device(d->mutex);
      if (!d->present) return kErrorFileNotFound;
      if (d->open || d->faults.busy) return kErrorAccessDenied;
      d->open = true;
      d->alternateSelected = false;
      d->chipReads = 0;  // a late sensor comes up late again after every open
    }
    StartWorker(*d);
    *out = d;
    return 0;
  }
  return kErrorFileNotFound;
}

void Close(void* device) {
  auto* d = static_cast<Device*>(device);
  AbortReads(*d, 0);
  StopWorker(*d);
  std::lock_guard<std::mutex> lock(d->mutex);
  d->open = false;
}

uint32_t Control(void* device, const uint8_t* setup, uint8_t* data, uint32_t* transferred, uint32_t) {
  auto* d = static_cast<Device*>(device);
  std::lock_guard<std::mutex> lock(d->mutex);
  return HandleControl(*d, setup, data, transferred);
}

uint32_t Descriptor(void* device, uint8_t type, uint8_t index, uint16_t language, uint8_t* buffer, uint32_t length,
                    uint32_t* transferred) {
  const uint8_t setup[8] = {0x80,
                            6,
                            index,
                            type,
                            static_cast<uint8_t>(language),
                            static_cast<uint8_t>(language >> 8),
                            static_cast<uint8_t>(length),
                            static_cast<uint8_t>(length >> 8)};
  return Control(device, setup, buffer, transferred, 0);
}

uint32_t Submit(void* device, uint8_t endpoint, uint8_t* buffer, uint32_t length, VantrelUsbComplete done,
                void* context) {
  auto* d = static_cast<Device*>(device);
  return QueueRead(*d, {Pipe(*d, endpoint), buffer, length, done, context});
}

uint32_t Abort(void* device, uint8_t endpoint) {
  auto* d = static_cast<Device*>(device);
  AbortReads(*d, endpoint ? Pipe(*d, endpoint) : 0);
  return 0;
}

uint32_t ResetPipe(void* device, uint8_t) {
  auto* d = static_cast<Device*>(device);
  std::lock_guard<std::mutex> lock(d->mutex);
  return ResetFramePipe(*d);
}

uint32_t Write(void* device, uint8_t, const uint8_t*, uint32_t length, uint32_t* transferred, uint32_t) {
  auto* d = static_cast<Device*>(device);
  std::lock_guard<std::mutex> lock(d->mutex);
  *transferred = d->present ? length : 0;
  return d->present ? 0 : kErrorGenFailure;
}

uint32_t IoControl(void* device, uint32_t code, const void* in, uint32_t inLength, void* out, uint32_t outLength,
                   uint32_t* returned) {
  return HandleIoctl(*static_cast<Device*>(device), code, in, inLength, out, outLength, returned);
}

void SetMaskWord(void* device, uint16_t word) {
  auto* d = static_cast<Device*>(device);
  std::lock_guard<std::mutex> lock(d->mutex);
  d->maskWord = word;
}

constexpr VantrelUsbOps kOps = {List,  Open,      Close, Control,   Descriptor, Submit,
                                Abort, ResetPipe, Write, IoControl, SetMaskWord};

}  // namespace

Device* FindDevice(int id) {
  std::lock_guard<std::mutex> lock(g_mutex);
  EnsureDevices();
  if (id < 1 || static_cast<size_t>(id) > g_devices->size()) return nullptr;
  return (*g_devices)[id - 1];
}

void WakeDevices() {
  // Each device's mutex is taken before its waits are woken: a wait that
  // read the clock just before an advance still holds it until it sleeps,
  // so the wake cannot fall between its reading and its sleep and be lost
  // (a trigger held for a date would then wait for ever). Devices are never
  // freed, so the list is read once and the registry's mutex let go first.
  for (Device* d : AllDevices()) {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->changed.notify_all();
  }
}

std::vector<Device*> AllDevices() {
  std::lock_guard<std::mutex> lock(g_mutex);
  EnsureDevices();
  return *g_devices;
}

int AddDevice(const VsimConfig& config) {
  std::lock_guard<std::mutex> lock(g_mutex);
  EnsureDevices();
  return AddLocked(config);
}

int AddDeviceSpec(const char* spec) {
  VsimConfig config;
  return spec && ParseSpec(spec, &config) ? AddDevice(config) : 0;
}

// Unplugs every device; ids keep counting so a stale id never names a new one.
void RemoveAll() {
  std::lock_guard<std::mutex> lock(g_mutex);
  EnsureDevices();
  for (Device* d : *g_devices) {
    std::lock_guard<std::mutex> device(d->mutex);
    d->present = false;
    d->disabled = false;
    d->changed.notify_all();
  }
}

}  // namespace vsim

extern "C" __attribute__((visibility("default"))) const VantrelUsbOps* vantrel_sim_usb_ops(void) { return &vsim::kOps; }
