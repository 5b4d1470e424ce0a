// The device map of each producer: the device step of a poll, enumeration,
// look-up by camera identifier and the release of an open camera's claim.
#include "gentl/enumeration.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>

#include "base/trace.h"
#include "device/catalogue.h"
#include "gentl/camera_record.h"
#include "gentl/grabber_steps.h"

namespace vantrel::gentl {
namespace {

std::mutex g_builderMutex;
CamMapBuilder g_builder = DescribeCamera;

CtiCamMap BuildMap(const CtiDescription& d, const CtiReadPort& port) {
  CamMapBuilder builder;
  {
    std::lock_guard<std::mutex> lock(g_builderMutex);
    builder = g_builder;
  }
  if (!builder) return {};
  return builder(d, port);
}

// A narrow text into a wide field of 64 characters, cut at 63.
void Widen(const char* text, nx_wchar (&field)[64]) {
  size_t i = 0;
  for (; text[i] && i + 1 < 64; ++i) field[i] = static_cast<unsigned char>(text[i]);
  field[i] = 0;
}

void CopyWide(const nx_wchar* text, nx_wchar (&field)[64]) {
  size_t i = 0;
  for (; text && text[i] && i + 1 < 64; ++i) field[i] = text[i];
  field[i] = 0;
}

}  // namespace

void SetCamMapBuilder(CamMapBuilder builder) {
  std::lock_guard<std::mutex> lock(g_builderMutex);
  g_builder = std::move(builder);
}

std::string CameraId(uint32_t producer, const std::string& deviceId) {
  return "^" + std::to_string(static_cast<uint8_t>(producer)) + "^" + deviceId;
}

bool ProducerOf(const std::string& cameraId, uint32_t& index) {
  if (cameraId.size() < 2 || cameraId[0] != '^') return false;
  const size_t second = cameraId.find('^', 1);
  if (second == std::string::npos || second == 1 || second > 8) return false;
  index = 0;
  for (size_t i = 1; i < second; ++i) {
    if (cameraId[i] < '0' || cameraId[i] > '9') return false;
    index = index * 10 + static_cast<uint32_t>(cameraId[i] - '0');
  }
  return true;
}

CtiCamBase::CtiCamBase(std::string id, std::shared_ptr<CtiInterface> iface)
    : id_(std::move(id)), iface_(std::move(iface)) {}
CtiCamBase::~CtiCamBase() = default;

CtiCam::CtiCam(const std::shared_ptr<CtiModule>& module, std::shared_ptr<CtiInterface> iface, std::string id,
               CtiDescription description, CtiCamMap camera, std::shared_ptr<TLXml> grabber)
    : CtiCamBase(std::move(id), std::move(iface)),
      module_(module),
      description_(std::move(description)),
      camera_(std::move(camera)),
      grabber_(std::move(grabber)) {
  LOG_DEBUG("%s: id = %s", "CtiCam", this->id().c_str());
  Widen(this->id().c_str(), device_.id);
  if (camera_.model) {
    CopyWide(camera_.model->name, device_.displayname);
    device_.model = camera_.model;
  }
}

CtiCam::~CtiCam() { LOG_DEBUG("%s: id = %s", "~CtiCam", id().c_str()); }

std::string CtiCam::deviceId() const {
  const size_t second = id().find('^', 1);
  return second == std::string::npos ? id() : id().substr(second + 1);
}

bool CtiModule::newcam(const std::shared_ptr<CtiInterface>& iface, const std::string& deviceId, uint32_t g) {
  const std::string id = CameraId(index_, deviceId);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = devices_.find(id); it != devices_.end()) {
      it->second->generation.store(g);
      return false;
    }
  }
  std::shared_ptr<CtiCam> cam;
  DEV_HANDLE device = nullptr;
  if (GC_ERROR err = api_.IFOpenDevice(iface->handle, deviceId.c_str(), DEVICE_ACCESS_READONLY, &device)) {
    LOG_ERROR("%s: IFOpenDevice, err = %d", "newcam", err);
  } else {
    PORT_HANDLE port = nullptr;
    const GC_ERROR portErr = api_.DevGetPort(device, &port);
    if (portErr != GC_ERR_SUCCESS || !port) {
      LOG_ERROR("%s: DevGetPort, err = %d", "newcam", portErr);
    } else {
      CtiDescription d = getxml(api_, port, folder());
      if (!d.text.empty()) {
        CtiCamMap camera = BuildMap(d, CtiReadPort{{&api_, port, 0}});
        std::shared_ptr<TLXml> grabber = GrabberMap(api_, device, quirks_, folder());
        if (camera.status >= 0 && camera.model)
          cam = std::make_shared<CtiCam>(shared_from_this(), iface, id, std::move(d), std::move(camera),
                                         std::move(grabber));
        if (cam && cam->map()) CxpLinkSpeed(*cam->map(), api_, device);
      }
    }
    api_.DevClose(device);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  if (cam) {
    cam->generation.store(g);
    devices_[id] = cam;
    return true;
  }
  devices_[id] = std::make_shared<CtiCamBase>(id, iface);  // tried again next poll
  return false;
}

void CtiModule::enumerate(std::vector<NxCamDevice>& list) const {
  const uint32_t g = generation_.load();
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [id, entry] : devices_) {
    if (entry->generation.load() < g) continue;
    // A host opens by the listed identifier: one cut to fit would name no camera.
    if (id.size() >= std::size(NxCamDevice{}.id)) continue;
    if (auto* cam = dynamic_cast<const CtiCam*>(entry.get())) list.push_back(cam->device());
  }
}

std::shared_ptr<CtiCam> CtiModule::find(const std::string& cameraId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = devices_.find(cameraId);
  if (it == devices_.end()) return nullptr;
  return std::dynamic_pointer_cast<CtiCam>(it->second);
}

void CtiModule::release(const std::string& cameraId) {
  LOG_DEBUG("%s: id = %s", "release", cameraId.c_str());
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = devices_.find(cameraId);
  if (it == devices_.end()) return;
  it->second->iface()->scan_sem.give();
  if (it->second->generation.load() < generation_.load()) {
    LOG_DEBUG("%s: erase, id = %s", "release", cameraId.c_str());
    devices_.erase(it);
  }
}

size_t CtiModule::mapSize() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return devices_.size();
}

void cticam_enum(std::vector<NxCamDevice>& list) {
  if (auto manager = cticam_manager())
    for (const auto& m : manager->modules()) m->enumerate(list);
}

std::shared_ptr<CtiCam> cticam_lookup(const std::string& cameraId) {
  uint32_t index = 0;
  auto manager = cticam_manager();
  if (!manager || !ProducerOf(cameraId, index)) return nullptr;
  const auto modules = manager->modules();
  if (index >= modules.size()) return nullptr;
  return modules[index]->find(cameraId);
}

}  // namespace vantrel::gentl
