#include "usb/handle_table.h"

#include <map>
#include <mutex>
#include <new>
#include <string>

#include "base/trace.h"
#include "host/usb_driver.h"

namespace vantrel {
namespace {

struct Table {
  std::mutex mutex;
  std::map<std::u16string, UsbHandleEntry> entries;
};

Table* g_table = nullptr;  // created by library start-up
WinUsbBinding g_winusb{};
bool g_bound = false;

template <typename T>
void Bind(void* module, const char* name, T* out) {
  *out = reinterpret_cast<T>(host::GetUsbProcAddress(module, name));
}

}  // namespace

void CreateUsbHandleTable() {
  if (!g_table) g_table = new Table;
}

void DestroyUsbHandleTable() {
  delete g_table;
  g_table = nullptr;
}

bool BindWinUsb() {
  if (!g_bound) {
    void* m = host::LoadUsbLibrary("WinUsb.dll");
    if (!m) return false;
    Bind(m, "WinUsb_Initialize", &g_winusb.Initialize);
    Bind(m, "WinUsb_Free", &g_winusb.Free);
    Bind(m, "WinUsb_GetOverlappedResult", &g_winusb.GetOverlappedResult);
    Bind(m, "WinUsb_AbortPipe", &g_winusb.AbortPipe);
    Bind(m, "WinUsb_ResetPipe", &g_winusb.ResetPipe);
    Bind(m, "WinUsb_ControlTransfer", &g_winusb.ControlTransfer);
    Bind(m, "WinUsb_ReadPipe", &g_winusb.ReadPipe);
    Bind(m, "WinUsb_WritePipe", &g_winusb.WritePipe);
    Bind(m, "WinUsb_SetPipePolicy", &g_winusb.SetPipePolicy);
    Bind(m, "WinUsb_GetDescriptor", &g_winusb.GetDescriptor);
    g_bound = true;
  }
  // Every function but the descriptor read is called without a check.
  const WinUsbBinding& w = g_winusb;
  return w.Initialize && w.Free && w.GetOverlappedResult && w.AbortPipe && w.ResetPipe && w.ControlTransfer &&
         w.ReadPipe && w.WritePipe && w.SetPipePolicy;
}

const WinUsbBinding& WinUsb() { return g_winusb; }

UsbHandles AcquireUsbHandle(const char16_t* path, bool shared) {
  const UsbHandles fail{host::INVALID_HANDLE_VALUE, nullptr, host::kErrorNotEnoughMemory};
  if (!g_table) return fail;
  std::lock_guard<std::mutex> lock(g_table->mutex);
  const std::u16string key(path);
  LOG_VERBOSE("%s: %s, trivial = %d", "acquire", TraceText(path).c_str(), shared ? 1 : 0);
  auto it = g_table->entries.find(key);
  if (it != g_table->entries.end()) {
    UsbHandleEntry& e = it->second;
    if (!shared) {
      if (!e.exclusiveJoin) {
        LOG_VERBOSE("%s: busy", "acquire");
        return {host::INVALID_HANDLE_VALUE, nullptr, host::kErrorBusy};
      }
      e.exclusiveJoin = 0;
    }
    ++e.users;
    LOG_VERBOSE("%s: handle = %p, ref = %hu", "acquire", e.file, e.users);
    return {e.file, e.usb, e.error};
  }
  host::HANDLE file = host::CreateFileW(path, host::GENERIC_READ | host::GENERIC_WRITE, 0, host::OPEN_EXISTING,
                                        host::FILE_FLAG_OVERLAPPED);
  if (file == host::INVALID_HANDLE_VALUE) {
    const DWORD error = host::GetLastError();
    LOG_VERBOSE("%s: errno = %u, createfile", "acquire", error);
    return {host::INVALID_HANDLE_VALUE, nullptr, error};
  }
  host::WINUSB_INTERFACE_HANDLE usb = nullptr;
  if (!g_winusb.Initialize(file, &usb)) {
    const DWORD error = host::GetLastError();
    host::CloseHandle(file);
    LOG_VERBOSE("%s: errno = %u, initialize", "acquire", error);
    return {host::INVALID_HANDLE_VALUE, nullptr, error};
  }
  LOG_VERBOSE("%s: ok, handle = %p", "acquire", file);
  try {
    g_table->entries[key] = UsbHandleEntry{file, usb, 0, static_cast<uint8_t>(shared ? 1 : 0), 1};
  } catch (const std::bad_alloc&) {
    // No entry, no one to release the handles later: close them now.
    g_winusb.Free(usb);
    host::CloseHandle(file);
    return fail;
  }
  return {file, usb, 0};
}

bool ReleaseUsbHandle(host::HANDLE file, bool shared) {
  if (!g_table) return false;
  std::lock_guard<std::mutex> lock(g_table->mutex);
  for (auto it = g_table->entries.begin(); it != g_table->entries.end(); ++it) {
    UsbHandleEntry& e = it->second;
    if (e.file != file) continue;
    if (e.users < 2) {
      g_winusb.Free(e.usb);
      host::CloseHandle(e.file);
      g_table->entries.erase(it);
    } else {
      --e.users;
      if (!shared) e.exclusiveJoin = 1;
    }
    return true;
  }
  return false;
}

uint16_t UsbHandleUsers(const char16_t* path) {
  if (!g_table) return 0;
  std::lock_guard<std::mutex> lock(g_table->mutex);
  auto it = g_table->entries.find(path);
  return it == g_table->entries.end() ? 0 : it->second.users;
}

}  // namespace vantrel
