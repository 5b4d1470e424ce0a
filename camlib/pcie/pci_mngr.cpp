#include "pcie/pci_mngr.h"

#include <chrono>
#include <exception>

#include "base/thread_guard.h"
#include "base/trace.h"

namespace vantrel::pcie {
namespace {

std::mutex g_managerMutex;
std::unique_ptr<PciMngr> g_manager;

bool StartsWith(const std::string& text, const char* prefix, std::string* rest) {
  const size_t n = std::char_traits<char>::length(prefix);
  if (text.compare(0, n, prefix) != 0) return false;
  *rest = text.substr(n);
  return true;
}

}  // namespace

PciMngr::PciMngr(std::function<void()> notification) : notification_(std::move(notification)) {
  for (auto& [id, device] : EnumPcie()) devices_[id].device = std::move(device);
  // A fault ends the probing; the cameras found so far stay listed.
  if (!devices_.empty()) thread_ = std::thread([this] { RunCatching("PciMngr", [this] { Loop(); }); });
}

PciMngr::~PciMngr() {
  if (thread_.joinable()) {
    {
      // Cleared under the mutex, so a thread about to wait sees it and no
      // shutdown sleeps out a whole period.
      std::lock_guard<std::mutex> lock(mutex_);
      running_ = false;
    }
    wake_.notify_all();
    thread_.join();
  }
}

void PciMngr::Loop() {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait_for(lock, std::chrono::milliseconds(kProbePeriodMs), [this] { return !running_; });
      if (!running_) return;
    }
    ProbePass();
  }
}

void PciMngr::ProbePass() {
  bool changed = false;
  for (auto& [id, entry] : devices_) {  // the map's shape never changes after construction
    std::shared_ptr<PciBase> device = entry.device;
    if (!device->semaphore().TryAcquire()) continue;  // held by an open camera
    uint8_t buffer[8] = {};
    HRESULT hr;
    {
      std::lock_guard<std::mutex> lock(device->mutex());
      hr = device->ReadMem(kManifestRegister, buffer, sizeof buffer, kPortTimeoutMs);
    }
    bool present;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      present = entry.cam != nullptr;
      if (hr < 0 && present) {
        entry.cam.reset();
        changed = true;
      }
    }
    if (hr >= 0 && !present) {
      auto cam = std::make_shared<PciCam>(device);  // reads the description: outside the manager mutex
      std::lock_guard<std::mutex> lock(mutex_);
      entry.cam = std::move(cam);
      changed = true;
    }
    device->semaphore().Release();
  }
  if (changed && notification_) notification_();
}

void PciMngr::Enum(std::vector<NxCamDevice>& list) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [id, entry] : devices_)
    if (entry.cam && entry.cam->model() && entry.cam->listable()) list.push_back(entry.cam->record());
}

template <typename Match>
std::shared_ptr<PciCam> PciMngr::FindFirst(Match match) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [id, entry] : devices_)
    if (entry.cam && match(id, *entry.cam)) return entry.cam;
  return nullptr;
}

std::shared_ptr<PciCam> PciMngr::FindBySn(const std::string& sn) const {
  return FindFirst(
      [&sn](const std::string&, const PciCam& cam) { return cam.description() && cam.description()->deviceId == sn; });
}

std::shared_ptr<PciCam> PciMngr::FindByName(const std::string& name) const {
  return FindFirst([&name](const std::string&, const PciCam& cam) {
    return cam.description() && !cam.description()->userId.empty() && cam.description()->userId == name;
  });
}

std::shared_ptr<PciCam> PciMngr::Find(const std::string& text) const {
  std::string rest;
  if (StartsWith(text, "|", &rest))
    return FindFirst([&rest](const std::string& id, const PciCam&) { return id == rest; });
  if (StartsWith(text, "sn:", &rest)) return FindBySn(rest);
  if (StartsWith(text, "name:", &rest)) return FindByName(rest);
  return nullptr;
}

bool PciMngr::ReleaseDevice(const std::string& id) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = devices_.find(id);
  if (it == devices_.end()) return false;
  it->second.device->semaphore().Release();
  return true;
}

void PciCreate(std::function<void()> notification) {
  std::unique_ptr<PciMngr> manager;
  try {
    manager = std::make_unique<PciMngr>(std::move(notification));
  } catch (const std::exception& e) {  // no thread to probe with: no PCIe camera, and nothing reaches the host
    LOG_ERROR("%s: err = %s", "PciMngr", e.what());
    return;
  }
  std::lock_guard<std::mutex> lock(g_managerMutex);
  if (!g_manager) g_manager = std::move(manager);
}

void pcicam_fini() {
  LOG_DEBUG("%s", "pcicam_fini");
  std::unique_ptr<PciMngr> manager;
  {
    std::lock_guard<std::mutex> lock(g_managerMutex);
    manager = std::move(g_manager);
  }
}

void pcicam_enum(std::vector<NxCamDevice>& list) {
  std::lock_guard<std::mutex> lock(g_managerMutex);
  if (g_manager) g_manager->Enum(list);
}

std::shared_ptr<PciCam> pcicam_find(const std::string& text) {
  std::lock_guard<std::mutex> lock(g_managerMutex);
  return g_manager ? g_manager->Find(text) : nullptr;
}

void pcicam_release(const std::string& id) {
  std::lock_guard<std::mutex> lock(g_managerMutex);
  if (g_manager) g_manager->ReleaseDevice(id);
}

}  // namespace vantrel::pcie
