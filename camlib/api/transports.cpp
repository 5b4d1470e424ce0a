// The transports' entry points while the GigE, GenTL and PCIe transports and
// the firmware update driver are not part of the library: nothing starts,
// nothing is found.
#include "api/transports.h"

#include <atomic>

#include "base/trace.h"

namespace vantrel {
namespace {

std::atomic<uint32_t> g_ctiCalls{0};

}  // namespace

Hotplug WrapHotplug(NxHotplugCallback fn, void* ctx) {
  return [fn, ctx] {
    if (fn) fn(ctx);
  };
}

HRESULT GigeInit(Hotplug) { return E_NOTIMPL; }

// Without a GenTL consumer no producer is ever loaded: the first call finds
// none.
HRESULT CtiInit(const char16_t*, Hotplug) {
  if (g_ctiCalls.fetch_add(1) != 0) return 1;
  LOG_DEBUG("%s", "cticam_init");
  return 0;
}

void PciCreate(Hotplug) {}

bool GigeFind(const std::u16string&, GigeIdentity*) { return false; }

HRESULT GigeSend(const std::u16string&, uint32_t, const uint8_t*, uint32_t, uint32_t) { return E_INVALIDARG; }

HRESULT UpdateFirmware(const std::u16string&, const char16_t*, NxProgressCallback, void*) { return E_NOTIMPL; }

}  // namespace vantrel
