// The transports' entry points: GigE, GenTL and PCIe start their
// transports. The firmware update opens its camera as the open export does.
#include "api/transports.h"

#include <string>
#include <utility>
#include <vector>

#include "accessory/update_driver.h"
#include "api/exports.h"
#include "base/trace.h"
#include "gentl/producer.h"
#include "gige/manager.h"
#include "pcie/pci_mngr.h"

namespace vantrel {

Hotplug WrapHotplug(NxHotplugCallback fn, void* ctx) {
  return [fn, ctx] {
    if (fn) fn(ctx);
  };
}

HRESULT GigeInit(Hotplug hotplug) { return gige::gige_init(std::move(hotplug)); }

HRESULT CtiInit(const char16_t* paths, Hotplug hotplug) {
  if (!paths) return gentl::cticam_init(nullptr, std::move(hotplug));
  const std::vector<std::string> list = gentl::SplitPathList(paths);
  return gentl::cticam_init(&list, std::move(hotplug));
}

void PciCreate(Hotplug hotplug) { pcie::PciCreate(std::move(hotplug)); }

HRESULT UpdateFirmware(const std::u16string& id, const char16_t* path, NxProgressCallback fn, void* ctx) {
  const CameraOpener open = [](const char16_t* text) { return CamOf(DllOpen(text)); };
  return update(id, path, fn, ctx, open);
}

}  // namespace vantrel
