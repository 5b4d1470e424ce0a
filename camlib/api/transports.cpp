// The transports' entry points. GigE starts its transport; while the GenTL
// and PCIe transports and the firmware update driver are not part of the
// library, they start nothing and find nothing.
#include "api/transports.h"

#include <atomic>
#include <utility>

#include "base/trace.h"
#include "gige/manager.h"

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

void PciCreate(Hotplug) {}

HRESULT UpdateFirmware(const std::u16string&, const char16_t*, NxProgressCallback, void*) { return E_NOTIMPL; }

}  // namespace vantrel
