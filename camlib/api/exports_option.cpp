// The option exports. With a camera handle they reach the camera's option
// slots; with a null handle they set and read the library-wide network loss
// settings that every GigE camera shares.
#include "api/exports.h"
#include "base/dllcfg.h"
#include "camera/base_impl.h"

using namespace vantrel;

namespace {

constexpr uint32_t kMaxLost = 10000;

std::atomic<uint16_t>* GlobalOption(uint32_t option) {
  if (option == NX_OPTION_GVSP_LOST) return &g_GvspLost;
  if (option == NX_OPTION_GVCP_LOST) return &g_GvcpLost;
  return nullptr;
}

HRESULT PutGlobalOption(uint32_t option, int32_t value) {
  std::atomic<uint16_t>* target = GlobalOption(option);
  // Compared unsigned: a negative value is out of range, not a large count.
  if (!target || static_cast<uint32_t>(value) > kMaxLost) return E_INVALIDARG;
  const auto lost = static_cast<uint16_t>(value);
  target->store(lost, std::memory_order_relaxed);
  if (option == NX_OPTION_GVSP_LOST)
    LOG_DEBUG("%s: GvspLost = %hu", "GlobalOpton", lost);
  else
    LOG_DEBUG("%s: GvcpLost = %hu", "GlobalOpton", lost);
  return S_OK;
}

HRESULT GetGlobalOption(uint32_t option, int32_t* value) {
  const std::atomic<uint16_t>* source = GlobalOption(option);
  if (!source) return E_INVALIDARG;
  if (!value) return E_POINTER;
  *value = source->load(std::memory_order_relaxed);
  return S_OK;
}

}  // namespace

extern "C" {

NERILUX_API HRESULT Nerilux_put_Option(HNerilux h, uint32_t option, int32_t value) {
  API_TRACE("%p, 0x%02x, %d", h, option, value);
  if (!h) return PutGlobalOption(option, value);
  return Slot(h, &ICam::put_Option, option, value);
}

NERILUX_API HRESULT Nerilux_get_Option(HNerilux h, uint32_t option, int32_t* value) {
  if (!h) return GetGlobalOption(option, value);
  return Slot(h, &ICam::get_Option, option, value);
}

// The on-board image processor switch under a name of its own.
NERILUX_API HRESULT DllIspEnable(HNerilux h, int32_t value) {
  return Slot(h, &ICam::put_Option, uint32_t{NX_OPTION_ISP}, value);
}

}  // extern "C"
