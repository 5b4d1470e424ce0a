// The GigE transport's start: the host's hot-plug callback and context are
// wrapped into one callable that the transport keeps.
#include "api/exports.h"
#include "gige/manager.h"

using namespace vantrel;

namespace {

gige::GMngr::Hotplug Wrap(NxHotplugCallback fn, void* ctx) {
  if (!fn) return nullptr;
  return [fn, ctx] { fn(ctx); };
}

}  // namespace

extern "C" {

NERILUX_API HRESULT Nerilux_GigeEnable(NxHotplugCallback fn, void* ctx) {
  API_TRACE("%p, %p", reinterpret_cast<void*>(fn), ctx);
  return gige::gige_init(Wrap(fn, ctx));
}

NERILUX_API HRESULT DllGigeEnable(NxHotplugCallback fn, void* ctx) {
  API_TRACE_AS("Nerilux_GigeEnable", "%p, %p", reinterpret_cast<void*>(fn), ctx);
  return gige::gige_init(Wrap(fn, ctx));
}

}  // extern "C"
