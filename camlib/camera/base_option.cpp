// BaseImpl: the generic option interface. The code word is decoded here and
// looked up in every family of codes; each family's file holds its rules.
// The native black level is a code of its own, taken before the high-byte
// forms. A few reads answer straight from the device, and accessory devices
// know only the filter-wheel codes.
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/option_rules.h"
#include "camera/options.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"

namespace vantrel {
namespace {

// The top byte of the code word: non-zero in the indexed forms.
constexpr uint32_t kHighByte = 0xFF000000;

using FamilyFn = option::Family (*)();
// clang-format off
constexpr FamilyFn kFamilies[] = {
    option::StreamOptions,  option::OutputOptions,   option::TuningOptions,    option::ProcessingOptions,
    option::DeviceOptions,  option::NetworkOptions,  option::ReadOnlyOptions, option::FrameRateOptions,
};
// clang-format on

const option::Row* FindRow(uint32_t code) {
  for (FamilyFn family : kFamilies) {
    const option::Family f = family();
    for (size_t i = 0; i < f.count; ++i)
      if (f.rows[i].code == code) return &f.rows[i];
  }
  return nullptr;
}

}  // namespace

HRESULT BaseImpl::putOption(uint32_t code, int32_t value) {
  if (code == NX_OPTION_BLACKLEVEL_NATIVE) return putNativeBlackLevel(value);
  if (code & kHighByte) {
    const uint32_t index = code & ~kHighByte;
    if ((code & kHighByte) == NX_OPTION_EVENT_HARDWARE) return option::PutHardwareEvent(*this, index, value);
    return option::PutIndexed(*this, code & kHighByte, index, value);
  }
  const option::Row* row = FindRow(code);
  if (!row) {
    LOG_ERROR("%s: unknown option 0x%08x", "putOption", code);
    return E_INVALIDARG;
  }
  return row->put ? row->put(*this, value) : E_NOTIMPL;
}

HRESULT BaseImpl::getOption(uint32_t code, int32_t* value) {
  if (code == NX_OPTION_BLACKLEVEL_NATIVE) return getNativeBlackLevel(value);
  if (code & kHighByte) {
    const uint32_t index = code & ~kHighByte;
    if ((code & kHighByte) == NX_OPTION_EVENT_HARDWARE) return option::GetHardwareEvent(*this, index, value);
    return option::GetIndexed(*this, code & kHighByte, index, value);
  }
  const option::Row* row = FindRow(code);
  if (!row) return E_INVALIDARG;
  return row->get ? row->get(*this, value) : E_NOTIMPL;
}

HRESULT BaseImpl::get_Option(uint32_t code, int32_t* value) {
  if (IsAccessory()) return GetAccessoryOption(code, value);
  switch (code) {
    case NX_OPTION_OPEN_RESULT:
      if (!device || device->hropen == E_UNEXPECTED) return E_UNEXPECTED;
      return option::Out(value, device->hropen);
    case NX_OPTION_DEVICE_WORD: {
      if (!device) return E_UNEXPECTED;
      if (!value) return E_POINTER;
      uint16_t word = 0;
      const HRESULT hr = device->GetWord2B(&word);
      if (hr < 0) return hr;
      *value = word;
      return S_OK;
    }
    case NX_OPTION_UPTIME: {
      if (!(option::Caps(*this) & devcap::kUptime)) return E_NOTIMPL;
      if (!value) return E_POINTER;
      uint64_t uptime = 0;
      const HRESULT hr = device->GetUptime(&uptime);
      if (hr < 0) return hr;
      *value = static_cast<int32_t>(uptime);
      return S_OK;
    }
    case NX_OPTION_EXT_FEATURE:
      return pl && pl->extFeature ? S_OK : E_NOTIMPL;
    default:
      return getOption(code, value);
  }
}

}  // namespace vantrel
