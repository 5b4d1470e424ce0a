// Frame-grabber steps of the device step and of a producer's start-up.
#include "gentl/grabber_steps.h"

#include <algorithm>

#include "base/trace.h"
#include "gentl/camera_model.h"
#include "gentl/enumeration.h"
#include "gentl/genicam_access.h"

namespace vantrel::gentl {

// Prepares frame grabbers through the register maps their producers describe. Each step turns a
// description into a name table, then reads or writes features by name through a port on a device
// or interface handle. GrabberMap() hands its map to the caller, while the other two steps use
// theirs at once and return nothing, so a failure there does not stop the caller.
std::shared_ptr<TLXml> GrabberMap(const CtiApi& api, DEV_HANDLE device, const Quirks& quirks,
                                  const std::string& folder) {
  if (!quirks.activesilicon && !quirks.itk && !quirks.cl) return nullptr;
  const CtiDescription d = getxml(api, device, folder);
  if (d.text.empty()) return nullptr;
  auto map = std::make_shared<TLXml>(d.text, quirks.cl ? ClGrabberNameTable() : GrabberNameTable());
  if (map->status() < 0) return nullptr;  // a map with no features would only fail later writes
  return map;
}

void CxpLinkSpeed(const TLCamXml& camera, const CtiApi& api, DEV_HANDLE device) {
  static constexpr const char* kTag = "newcam";
  const TLNode* node = camera.find("ConnectionConfig");
  // With a single entry there is no other speed to switch to.
  if (!node || node->enumeration.count() <= 1) return;
  uint32_t value = 0;
  if (TLReadIntegral(CtiReadPort{{&api, device, 0}}, &camera, "ConnectionConfig", &value) < 0) return;
  LOG_DEBUG("%s: ConnectionConfig = 0x%08x", kTag, value);
  const TLEnumData& e = node->enumeration;
  const auto at = std::find(e.values.begin(), e.values.end(), value);
  // The names run parallel to the values: a value found at position 1 is named by names[1].
  if (at == e.values.end() || e.names[static_cast<size_t>(at - e.values.begin())] != "CXP3_X1") return;
  const HRESULT hr = TLWriteEnum(CtiWritePort{{&api, device, 0}}, &camera, "ConnectionConfig", "CXP12_X1");
  LOG_DEBUG("%s: CXP12_X1, hr = 0x%08x", kTag, static_cast<unsigned>(hr));
}

void LinkConfigToGenCp(const CtiApi& api, IF_HANDLE iface, const std::string& folder) {
  const CtiDescription d = getxml(api, iface, folder);
  if (d.text.empty()) return;
  const TLXml map(d.text, InterfaceNameTable());
  TLWriteEnum(CtiWritePort{{&api, iface, 0}}, &map, "CLLinkConfiguration", "GenCP");
}

}  // namespace vantrel::gentl
