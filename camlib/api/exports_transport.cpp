// Exports that act on transports and devices without a camera handle: the
// transport starts, the GigE identity, the USB device node (replug, enable,
// device stack), the name kept in a camera and the firmware update. Each
// reduces its identifier to the bare one first.
#include <atomic>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "api/exports.h"
#include "api/open_camera.h"
#include "api/transports.h"
#include "gige/manager.h"
#include "host/wtext.h"
#include "usb/devnode.h"
#include "usb/usb_name.h"

using namespace vantrel;

namespace {

std::atomic<uint32_t> g_pciStarts{0};

constexpr uint32_t kNameBytes = NX_NAME_CHARS;
static_assert(kNameBytes == kUsbNameBytes, "a host name buffer holds the stored name record");

bool Empty(const nx_wchar* text) { return !text || !*text; }

// No exception reaches the host: an operation that throws fails.
template <typename Fn>
HRESULT NoThrow(const char* tag, Fn fn) {
  try {
    return fn();
  } catch (const std::exception& e) {
    LOG_ERROR("%s: err = %s", tag, e.what());
  } catch (...) {
  }
  return E_FAIL;
}

// The camera a replug resets: opened by text, null when the open throws.
ICam* OpenForReset(const char16_t* text) {
  try {
    return OpenInternal(text);
  } catch (...) {
    return nullptr;
  }
}

HRESULT PciStart(NxHotplugCallback fn, void* ctx) {
  Hotplug hotplug = WrapHotplug(fn, ctx);
  if (g_pciStarts.fetch_add(1) != 0) return 1;  // one manager per process
  LOG_DEBUG("%s", "pcicam_init");
  PciCreate(std::move(hotplug));
  return 0;
}

HRESULT Replug(const nx_wchar* id) {
  if (Empty(id)) return E_INVALIDARG;
  const std::u16string bare = BareCameraId(id);
  if (bare.empty() || IsNetworkId(bare.c_str())) return E_NOTIMPL;
  std::vector<host::DEVINST> nodes;
  const HRESULT found = GetDevInst(bare.c_str(), &nodes);
  if (found < 0) return found;
  NodeTally tally;
  for (host::DEVINST node : nodes) {
    const HRESULT hr = UsbReplug(node, bare.c_str(), OpenForReset);
    LOG_DEBUG("%s: hr = 0x%08x", "UsbReplug", static_cast<uint32_t>(hr));
    tally.Add(hr);
  }
  return tally.Result();
}

// The camera that a serial-number, stored-name or network identifier names,
// asked for its name with `act` while option 59 (its open result) is not
// negative, then closed. False when no such camera opens.
template <typename Act>
bool WithSpecialCamera(const std::u16string& bare, HRESULT* result, Act act) {
  ICam* cam = ResolveSpecialId(bare.c_str(), u"");
  if (!cam) return false;
  int32_t opened = 0;
  cam->get_Option(NX_OPTION_OPEN_RESULT, &opened);
  *result = opened < 0 ? opened : act(cam);
  cam->Close();
  return true;
}

HRESULT PutName(const nx_wchar* id, const char* name) {
  if (Empty(id)) return E_INVALIDARG;
  const std::u16string bare = BareCameraId(id);
  if (bare.empty()) return E_INVALIDARG;
  if (!name) return E_POINTER;  // would be read through
  HRESULT hr = E_FAIL;
  if (WithSpecialCamera(bare, &hr, [name](ICam* cam) { return cam->set_Name("name", name, 0); })) return hr;
  if (strnlen(name, kNameBytes) >= kNameBytes) return E_INVALIDARG;
  return WriteUsbName(bare.c_str(), name);
}

HRESULT GetName(const nx_wchar* id, char* name) {
  const std::u16string bare = BareCameraId(id);
  if (!name) return E_POINTER;  // would be written through
  HRESULT hr = E_FAIL;
  if (WithSpecialCamera(bare, &hr, [name](ICam* cam) { return cam->query_Name("name", name, 0); })) return hr;
  char stored[kUsbNameBytes] = {};
  hr = ReadUsbName(bare.c_str(), stored);
  // Terminated within its bytes; an empty name (S_FALSE) copies an empty text.
  if (hr >= 0) std::memcpy(name, stored, sizeof stored);
  return hr;
}

}  // namespace

extern "C" {

NERILUX_API HRESULT Nerilux_GigeEnable(NxHotplugCallback fn, void* ctx) {
  return Guarded([&] { return GigeInit(fn ? WrapHotplug(fn, ctx) : Hotplug()); });
}
NERILUX_API HRESULT DllGigeEnable(NxHotplugCallback fn, void* ctx) { return Nerilux_GigeEnable(fn, ctx); }
NERILUX_API HRESULT Nerilux_PciEnable(NxHotplugCallback fn, void* ctx) {
  return Guarded([&] { return PciStart(fn, ctx); });
}
NERILUX_API HRESULT DllInitPci(NxHotplugCallback fn, void* ctx) {
  return Guarded([&] { return PciStart(fn, ctx); });
}
NERILUX_API HRESULT DllInitCti(const nx_wchar* paths, NxHotplugCallback fn, void* ctx) {
  return Guarded([&] { return CtiInit(paths, WrapHotplug(fn, ctx)); });
}
NERILUX_API HRESULT Nerilux_CtiEnable(NxHotplugCallback fn, void* ctx, const nx_wchar* paths) {
  return DllInitCti(paths, fn, ctx);
}

// The transport checks the kind, the record length and the record, finds
// the camera and sends the identity command.
NERILUX_API HRESULT DllGigeWriteId(const nx_wchar* id, const char* kind, uint32_t length, const void* record) {
  if (Empty(id)) return E_INVALIDARG;
  API_TRACE("%s, %s, %u, %p", host::ToUtf8(id).c_str(), TraceStr(kind), length, record);
  return Guarded([&] { return gige::gige_write_id(host::ToUtf8(BareCameraId(id).c_str()), kind, length, record); });
}

NERILUX_API HRESULT DllGigeReadId(const nx_wchar* id, const char* kind, uint32_t length, void* buffer) {
  if (Empty(id)) return E_INVALIDARG;
  return Guarded([&] { return gige::gige_read_id(host::ToUtf8(BareCameraId(id).c_str()), kind, length, buffer); });
}

NERILUX_API HRESULT Nerilux_Replug(const nx_wchar* id) {
  API_TRACE("%s", host::ToUtf8(id).c_str());
  return NoThrow(__func__, [id] { return Replug(id); });
}
NERILUX_API HRESULT DllReplug(const nx_wchar* id) {
  API_TRACE("%s", host::ToUtf8(id).c_str());
  return NoThrow(__func__, [id] { return Replug(id); });
}

NERILUX_API HRESULT Nerilux_Enable(const nx_wchar* id, int32_t enable) {
  API_TRACE("%s, %d", host::ToUtf8(id).c_str(), enable);
  if (Empty(id)) return E_INVALIDARG;
  return Guarded([&] {
    const std::u16string bare = BareCameraId(id);
    if (bare.empty() || IsNetworkId(bare.c_str())) return E_NOTIMPL;
    return UsbEnable(bare.c_str(), enable);
  });
}

NERILUX_API void DllDumpStack(const nx_wchar* id, nx_wchar** texts) {
  if (Empty(id) || !texts) return;
  Guarded([&] {
    std::vector<host::DEVINST> nodes;
    if (GetDevInst(BareCameraId(id).c_str(), &nodes) < 0 || nodes.empty()) return;
    const std::vector<std::u16string> stack = DumpDevStack(nodes[0]);
    for (size_t i = 0; i < stack.size() && texts[i]; ++i) {
      const size_t n = std::min<size_t>(stack[i].size(), NX_STACK_TEXT_CHARS - 1);
      stack[i].copy(texts[i], n);
      texts[i][n] = 0;
    }
  });
}

NERILUX_API HRESULT Nerilux_put_Name(const nx_wchar* id, const char* name) {
  if (!Empty(id)) API_TRACE("%s, %s", host::ToUtf8(id).c_str(), TraceStr(name));
  return NoThrow(__func__, [=] { return PutName(id, name); });
}
NERILUX_API HRESULT DllputName(const nx_wchar* id, const char* name) {
  if (!Empty(id)) API_TRACE("%s, %s", host::ToUtf8(id).c_str(), TraceStr(name));
  return NoThrow(__func__, [=] { return PutName(id, name); });
}
NERILUX_API HRESULT Nerilux_get_Name(const nx_wchar* id, char* name) {
  return NoThrow(__func__, [=] { return GetName(id, name); });
}
NERILUX_API HRESULT DllgetName(const nx_wchar* id, char* name) {
  return NoThrow(__func__, [=] { return GetName(id, name); });
}

NERILUX_API HRESULT Nerilux_Update(const nx_wchar* id, const nx_wchar* path, NxProgressCallback fn, void* ctx) {
  API_TRACE("%s, %s, %p, %p", host::ToUtf8(id).c_str(), host::ToUtf8(path).c_str(), TraceFn(fn), ctx);
  if (!id || !path) return E_POINTER;
  if (!*id || !*path) return E_INVALIDARG;
  return Guarded([&] { return UpdateFirmware(BareCameraId(id), path, fn, ctx); });
}

}  // extern "C"
