// The transports' entry points. GigE starts its transport; while the GenTL
// and PCIe transports are not part of the library, they start nothing and
// find nothing. The firmware update opens its camera as the open export does.
#include "api/transports.h"

#include <atomic>
#include <utility>

#include "accessory/update_driver.h"
#include "api/exports.h"
#include "base/trace.h"
#include "gige/manager.h"
#include "pcie/pci_mngr.h"

namespace vantrel {
namespace {

std::atomic<uint32_t> g_ctiCalls{0};

}  // namespace

Hotplug WrapHotplug(NxHotplugCallback fn, void* ctx) {
  return [fn, ctx] {
    if (fn) fn(ctx);
  };
}

HRESULT GigeInit(Hotplug hotplug) { return gige::gige_init(std::move(hotplug)); }

// Without a GenTL consumer no producer is ever loaded: the first call finds
// none.
HRESULT CtiInit(const char16_t*, Hotplug) {
  if (g_ctiCalls.fetch_add(1) != 0) return 1;
  LOG_DEBUG("%s", "cticam_init");
  return 0;
}

void PciCreate(Hotplug hotplug) { pcie::PciCreate(std::move(hotplug)); }

HRESULT UpdateFirmware(const std::u16string& id, const char16_t* path, NxProgressCallback fn, void* ctx,
                       bool anyModel) {
  const CameraOpener open = [](const char16_t* text) { return CamOf(DllOpen(text)); };
  return update(id, path, fn, ctx, open, anyModel);
}

}  // namespace vantrel
