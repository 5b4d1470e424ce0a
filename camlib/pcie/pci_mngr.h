// The PCIe manager: every board found at start-up, probed every 3 seconds
// from a thread of its own, with a camera record for each board that answers;
// the host hears when cameras come and go.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "nerilux.h"
#include "pcie/pci_base.h"
#include "pcie/pci_cam.h"

namespace vantrel::pcie {

struct PciEntry {
  std::shared_ptr<PciBase> device;
  std::shared_ptr<PciCam> cam;
};

constexpr uint32_t kProbePeriodMs = 3000;

class PciMngr {
 public:
  explicit PciMngr(std::function<void()> notification);
  ~PciMngr();
  PciMngr(const PciMngr&) = delete;
  PciMngr& operator=(const PciMngr&) = delete;

  // One probe of every board not held by an open camera; calls the
  // notification when a camera came or went.
  void ProbePass();
  void Enum(std::vector<NxCamDevice>& list) const;
  std::shared_ptr<PciCam> Find(const std::string& text) const;
  std::shared_ptr<PciCam> FindBySn(const std::string& sn) const;
  std::shared_ptr<PciCam> FindByName(const std::string& name) const;
  bool threadRunning() const { return thread_.joinable(); }
  // Gives one unit back to the semaphore of the board of that identifier;
  // false when the map has no such board.
  bool ReleaseDevice(const std::string& id);

 private:
  void Loop();
  template <typename Match>
  std::shared_ptr<PciCam> FindFirst(Match match) const;

  std::function<void()> notification_;
  bool running_ = true;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, PciEntry> devices_;
  std::thread thread_;
};

// The process-wide manager: created once, released when the library unloads.
void PciCreate(std::function<void()> notification);
void pcicam_fini();
void pcicam_enum(std::vector<NxCamDevice>& list);
std::shared_ptr<PciCam> pcicam_find(const std::string& text);
// An open camera's claim given back through the manager's map: nothing when
// the manager is gone or does not know the board.
void pcicam_release(const std::string& id);

}  // namespace vantrel::pcie
