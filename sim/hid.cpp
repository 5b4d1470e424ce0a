// The simulated HID devices: the stand-alone guide-port adapter.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "device.h"
#include "host/hid_backend.h"
#include "host/overlapped.h"

namespace vsim {
namespace {

using namespace vantrel::host;

// Open hands out an adapter's address as the device handle, while the vsim_ calls name it by its
// place in the list plus one. Its fields are touched only with g_mutex held.
struct Adapter {
  uint16_t vendor = 0, product = 0;
  char instance[48] = {};
  bool busy = false;
  bool open = false;
  uint32_t opens = 0;
  // End of the latest guide pulse on the NowUs clock; while it is zero the state report reads
  // idle.
  uint64_t guideEndUs = 0;
  std::vector<VsimReport> reports;
};

std::mutex g_mutex;
std::vector<Adapter*>* g_adapters = nullptr;  // kept for the process: handles point into it

// Id and instance name both come from the list's size after the push, so the first adapter is id 1
// and "simhid0001".
int AddLocked(uint16_t vendor, uint16_t product) {
  auto* a = new Adapter;
  a->vendor = vendor;
  a->product = product;
  g_adapters->push_back(a);
  std::snprintf(a->instance, sizeof a->instance, "simhid%04zu", g_adapters->size());
  return static_cast<int>(g_adapters->size());
}

// Adapters named in VANTREL_SIM ("hid:vvvv:pppp") exist from the first call on (lock held).
void EnsureAdapters() {
  if (g_adapters) return;
  g_adapters = new std::vector<Adapter*>;
  const char* names = std::getenv("VANTREL_SIM");
  // A std::string can't be built from a null pointer, so an unset variable becomes an empty list.
  const std::string list = names ? names : "";
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    unsigned vendor = 0, product = 0;
    const std::string spec = list.substr(start, end - start);
    // The range check comes before the casts, which would cut 12345 hex to 2345. An entry that
    // doesn't parse is skipped and the rest of the list still counts.
    if (std::sscanf(spec.c_str(), "hid:%x:%x", &vendor, &product) == 2 && vendor <= 0xFFFF && product <= 0xFFFF)
      AddLocked(static_cast<uint16_t>(vendor), static_cast<uint16_t>(product));
    start = end + 1;
  }
}

// Takes no lock itself: the callers hold g_mutex, which can't be locked twice by one thread.
Adapter* Find(int id) {
  EnsureAdapters();
  return id >= 1 && static_cast<size_t>(id) <= g_adapters->size() ? (*g_adapters)[id - 1] : nullptr;
}

uint32_t List(VantrelHidDeviceInfo* out, uint32_t max) {
  std::lock_guard<std::mutex> lock(g_mutex);
  EnsureAdapters();
  uint32_t n = 0;
  for (const Adapter* a : *g_adapters) {
    if (n >= max) break;
    VantrelHidDeviceInfo& info = out[n++];
    std::memset(&info, 0, sizeof info);
    info.vendor = a->vendor;
    info.product = a->product;
    std::memcpy(info.instance, a->instance, sizeof info.instance);
  }
  return n;
}

uint32_t Open(const char* instance, void** device) {
  std::lock_guard<std::mutex> lock(g_mutex);
  EnsureAdapters();
  for (Adapter* a : *g_adapters) {
    if (std::strcmp(a->instance, instance) != 0) continue;
    // Busy refuses new opens only; a handle already given out goes on working, and the refused try
    // isn't counted in opens.
    if (a->busy) return kErrorAccessDenied;
    a->open = true;
    ++a->opens;
    *device = a;
    return 0;
  }
  return kErrorFileNotFound;
}

void Close(void* device) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // The adapter stays allocated, so its report log, open count and running pulse outlast the
  // close.
  static_cast<Adapter*>(device)->open = false;
}

constexpr uint8_t kGuideReport = 3, kStateReport = 5;

uint32_t SetOutput(void* device, const uint8_t* report, uint32_t length) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto* a = static_cast<Adapter*>(device);
  VsimReport r{};
  r.length = static_cast<uint8_t>(length < sizeof r.bytes ? length : sizeof r.bytes);
  std::memcpy(r.bytes, report, r.length);
  // Logged before the check below, so vsim_hid_reports shows refused reports too.
  a->reports.push_back(r);
  if (report[0] != kGuideReport || length != 4) return kErrorGenFailure;
  // Bytes 2 and 3 hold the duration in milliseconds, low byte first: F4 01 gives 500 ms, or 500000
  // us. A new pulse replaces the end of one still running.
  a->guideEndUs = NowUs() + (uint64_t{report[2]} | uint64_t{report[3]} << 8) * 1000;
  return 0;
}

uint32_t GetInput(void* device, uint8_t* report, uint32_t length) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto* a = static_cast<Adapter*>(device);
  if (report[0] != kStateReport || length != 2) return kErrorGenFailure;
  // No timer ends a pulse; each read compares the clock with the stored end.
  report[1] = NowUs() < a->guideEndUs ? 1 : 0;
  return 0;
}

constexpr VantrelHidOps kOps = {List, Open, Close, SetOutput, GetInput};

}  // namespace
}  // namespace vsim

extern "C" {

__attribute__((visibility("default"))) const VantrelHidOps* vantrel_sim_hid_ops(void) { return &vsim::kOps; }

int vsim_add_hid(uint16_t vendor, uint16_t product) {
  std::lock_guard<std::mutex> lock(vsim::g_mutex);
  // Runs before the add so that adapters from the environment keep the lowest ids.
  vsim::EnsureAdapters();
  return vsim::AddLocked(vendor, product);
}

int vsim_hid_busy(int id, int busy) {
  std::lock_guard<std::mutex> lock(vsim::g_mutex);
  vsim::Adapter* a = vsim::Find(id);
  if (!a) return 0;
  a->busy = busy != 0;
  return 1;
}

// Returns the number stored, not the number copied: with 5 stored and max 2 it copies 2 and
// returns 5. A null out just asks for the count.
uint32_t vsim_hid_reports(int id, VsimReport* out, uint32_t max) {
  std::lock_guard<std::mutex> lock(vsim::g_mutex);
  vsim::Adapter* a = vsim::Find(id);
  if (!a) return 0;
  const auto count = static_cast<uint32_t>(a->reports.size());
  for (uint32_t i = 0; out && i < count && i < max; ++i) out[i] = a->reports[i];
  return count;
}

uint32_t vsim_hid_opens(int id) {
  std::lock_guard<std::mutex> lock(vsim::g_mutex);
  vsim::Adapter* a = vsim::Find(id);
  return a ? a->opens : 0;
}

}  // extern "C"
