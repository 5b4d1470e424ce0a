// BaseImpl: software binning as named values ("1x1", "2x2" ...) and methods
// from the model's lists. A new value changes the frame geometry, so it is
// refused while streaming and drops the region, which the store may bring
// back for the new binning.
#include <cstdio>
#include <cstring>

#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/pl_base.h"

namespace vantrel {
namespace {

// The index of `text` in the list: null keeps `current`, "" is entry 0;
// -1 when the list lacks it.
int32_t IndexOf(const TextList& list, const char* text, uint8_t current) {
  if (!text) return current;
  if (!*text) return 0;
  for (uint16_t i = 0; i < list.count && i < 64; ++i)
    if (list.value[i] && std::strcmp(list.value[i], text) == 0) return i;
  return -1;
}

const char* Printable(const char* text) { return text ? text : "(null)"; }

HRESULT Entry(const TextList& list, uint32_t index, const char** out) {
  if (list.count == 0) return E_NOTIMPL;
  if (index >= list.count || index >= 64) return E_INVALIDARG;
  if (out) *out = list.value[index];
  return S_OK;
}

const char* EntryOrNull(const TextList& list, uint8_t index) {
  return index < list.count && index < 64 ? list.value[index] : nullptr;
}

}  // namespace

HRESULT BaseImpl::get_BinningNumber() { return device ? device->GetBinValues().count : 0; }

HRESULT BaseImpl::get_BinningValue(uint32_t index, const char** value) {
  return device ? Entry(device->GetBinValues(), index, value) : E_NOTIMPL;
}

HRESULT BaseImpl::get_BinningMethod(uint32_t index, const char** method) {
  return device ? Entry(device->GetBinMethods(), index, method) : E_NOTIMPL;
}

HRESULT BaseImpl::get_Binning(const char** value, const char** method) {
  const TextList values = device ? device->GetBinValues() : TextList{};
  if (values.count == 0) return E_NOTIMPL;
  if (value) *value = EntryOrNull(values, device->binIndex);
  if (method) *method = EntryOrNull(device->GetBinMethods(), device->binMethod);
  return S_OK;
}

bool BaseImpl::AnyStreamThread() const {
  return grabThread.joinable() || pipelineThread.joinable() || callbackThread.joinable() || eventThread.joinable();
}

// A new binning value: factors from its text, the region cleared, the
// pipeline re-made for the binned size, then the stored region of this
// binning.
void BaseImpl::ApplyBinValue(uint8_t index, const char* text) {
  device->ClearRegion();
  device->binIndex = index;
  uint8_t x = 1, y = 1;
  if (!text || std::sscanf(text, "%hhux%hhu", &x, &y) != 2 || x == 0 || y == 0) x = y = 1;
  device->binX = x;
  device->binY = y;
  LOG_DEBUG("%s: bin = %hhux%hhu", "SetBin", x, y);
  if (pl) pl->PlbInit(pl->pixelFormat, false);
  RestoreRoi();
}

HRESULT BaseImpl::put_Binning(const char* value, const char* method) {
  const TextList values = device ? device->GetBinValues() : TextList{};
  if (values.count == 0) return E_NOTIMPL;
  LOG_DEBUG("%s: %s, %s", "put_Binning", Printable(value), Printable(method));
  if (!value && !method) return S_FALSE;
  const int32_t v = IndexOf(values, value, device->binIndex);
  if (v < 0) {
    LOG_DEBUG("%s: bad, %s", "put_Binning", value);
    return E_INVALIDARG;
  }
  const int32_t m = IndexOf(device->GetBinMethods(), method, device->binMethod);
  if (m < 0) {
    LOG_DEBUG("%s: bad, %s", "put_Binning", method);
    return E_INVALIDARG;
  }
  if (v == device->binIndex && m == device->binMethod) {
    LOG_DEBUG("%s: sfalse, %hhu, %hhu", "put_Binning", uint8_t(v), uint8_t(m));
    return S_FALSE;
  }
  device->binMethod = uint8_t(m);
  if (v != device->binIndex) {
    if (started.load() || AnyStreamThread()) {
      LOG_ERROR("%s: unexpected", "put_Binning");
      return E_UNEXPECTED;
    }
    ApplyBinValue(uint8_t(v), values.value[v]);
  }
  device->SetBinning(true);
  LOG_DEBUG("%s: ok, %s, %s", "put_Binning", Printable(value), Printable(method));
  return S_OK;
}

}  // namespace vantrel
