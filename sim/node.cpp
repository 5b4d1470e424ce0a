// The simulated cameras' device nodes: each camera's node under a simulated
// root hub, host controller and root complex. Disabling a node takes its
// camera off the bus (its handles fail, it leaves the device list) and
// enabling brings it back; both are recorded.
#include <cstdio>
#include <cstring>
#include <string>

#include "device.h"
#include "host/node_backend.h"

namespace vsim {
namespace {

constexpr uint32_t kSuccess = 0, kNoSuchDevnode = 13, kBufferSmall = 26, kNoSuchValue = 37, kAccessDenied = 51;

// The nodes above every camera, nearest first: {instance, hardware id,
// friendly name, description, manufacturer, provider, version, date}.
struct FixedNode {
  const char* id;
  const char* texts[7];
};
// clang-format off
constexpr FixedNode kParents[] = {
    {"USB\\ROOT_HUB30\\4&SIM&0&0", {"USB\\ROOT_HUB30", nullptr, "USB Root Hub (USB 3.0)", nullptr, nullptr, nullptr, nullptr}},
    {"PCI\\VEN_8086&DEV_A36D\\3&SIM&0&A0",
     {"PCI\\VEN_8086&DEV_A36D", "USB 3.1 eXtensible Host Controller", nullptr, "(Generic USB xHCI)", "Vespran",
      "10.0.1.5", "20230412"}},
    {"ACPI\\PNP0A08\\0", {"ACPI\\PNP0A08", nullptr, "PCI Express Root Complex", "(Standard system devices)",
                          "Vespran", "10.0.1.5", nullptr}},
};
// clang-format on

std::string CameraId(const Device& d) {
  char id[96];
  std::snprintf(id, sizeof id, "USB\\VID_%04X&PID_%04X\\%s", d.config.vendor, d.config.product, d.instance);
  return id;
}

// The camera whose node this is (lock not held); null for another text.
Device* CameraOf(const char* node) {
  for (Device* d : AllDevices()) {
    std::lock_guard<std::mutex> lock(d->mutex);
    if ((d->present || d->disabled) && CameraId(*d) == node) return d;
  }
  return nullptr;
}

uint32_t Put(const char* text, char* out, uint32_t size) {
  if (!text) return kNoSuchValue;
  const size_t n = std::strlen(text) + 1;
  if (!out || n > size) return kBufferSmall;
  std::memcpy(out, text, n);
  return kSuccess;
}

uint32_t List(char* out, uint32_t size) {
  std::string all;
  for (Device* d : AllDevices()) {
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->present && !d->disabled) continue;
    all += CameraId(*d);
    all.push_back('\0');
  }
  for (const FixedNode& n : kParents) {
    all += n.id;
    all.push_back('\0');
  }
  if (out) std::memcpy(out, all.data(), all.size() < size ? all.size() : size);
  return static_cast<uint32_t>(all.size());
}

uint32_t Property(const char* node, uint32_t property, char* out, uint32_t size) {
  if (!node || property < VANTREL_NODE_HARDWARE_ID || property > VANTREL_NODE_DRIVER_DATE) return kNoSuchValue;
  for (const FixedNode& n : kParents)
    if (std::strcmp(n.id, node) == 0) return Put(n.texts[property - 1], out, size);
  Device* d = CameraOf(node);
  if (!d) return kNoSuchDevnode;
  char hardware[64];
  std::snprintf(hardware, sizeof hardware, "USB\\VID_%04X&PID_%04X&REV_%04X", d->config.vendor, d->config.product,
                d->config.revision);
  const char* texts[7] = {hardware, nullptr, "Nerilux USB camera", "(Corvane)", "Corvane", "3.1.0.2", "20240115"};
  return Put(texts[property - 1], out, size);
}

uint32_t Parent(const char* node, char* out, uint32_t size) {
  if (!node) return kNoSuchDevnode;
  for (size_t i = 0; i + 1 < sizeof kParents / sizeof kParents[0]; ++i)
    if (std::strcmp(kParents[i].id, node) == 0) return Put(kParents[i + 1].id, out, size);
  if (std::strcmp(kParents[2].id, node) == 0) return kNoSuchDevnode;
  return CameraOf(node) ? Put(kParents[0].id, out, size) : kNoSuchDevnode;
}

uint32_t SetEnabled(const char* node, int enable) {
  Device* d = node ? CameraOf(node) : nullptr;
  if (!d) return kNoSuchDevnode;
  std::lock_guard<std::mutex> lock(d->mutex);
  if (d->nodeDenied) return kAccessDenied;
  if (d->disabled == !enable) return kSuccess;
  d->disabled = !enable;
  d->present = enable != 0;
  d->changed.notify_all();
  VsimRecord r{};
  r.kind = VSIM_RECORD_NODE;
  r.value = enable ? 1 : 0;
  d->Record(r);
  return kSuccess;
}

constexpr VantrelNodeOps kOps = {List, Property, Parent, SetEnabled};

}  // namespace
}  // namespace vsim

extern "C" __attribute__((visibility("default"))) const VantrelNodeOps* vantrel_sim_node_ops(void) {
  return &vsim::kOps;
}
