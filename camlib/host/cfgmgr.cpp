// cfgmgr32 over the node back ends: one handle table for the nodes of every
// back end, properties as UTF-16 texts, string lists and FILETIMEs.
#include "host/cfgmgr.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/node_sysfs.h"
#include "host/usb_backends.h"
#include "host/usb_path.h"
#include "host/wtext.h"

namespace vantrel::host {
namespace {

struct Node {
  const VantrelNodeOps* ops;
  std::string id;
};

std::mutex g_mutex;
std::vector<Node> g_nodes;  // handle = index + 1; kept while the library is loaded

constexpr uint32_t kTextBytes = 1024;

const VantrelNodeOps* SimNodeOps() {
  auto entry = reinterpret_cast<VantrelSimNodeOpsFn>(SimSymbol(VANTREL_SIM_NODE_OPS));
  return entry ? entry() : nullptr;
}

std::vector<const VantrelNodeOps*> Backends() {
  std::vector<const VantrelNodeOps*> all = {SysfsNodeOps()};
  if (const VantrelNodeOps* sim = SimNodeOps()) all.push_back(sim);
  return all;
}

// The instance identifiers of one back end.
std::vector<std::string> ListOf(const VantrelNodeOps* ops) {
  std::vector<char> bytes(ops->list(nullptr, 0));
  bytes.resize(ops->list(bytes.data(), static_cast<uint32_t>(bytes.size())));
  std::vector<std::string> ids;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = std::string_view(bytes.data() + start, bytes.size() - start).find('\0');
    const size_t length = end == std::string_view::npos ? bytes.size() - start : end;
    if (length) ids.emplace_back(bytes.data() + start, length);
    start += length + 1;
  }
  return ids;
}

// Every present node as one multi-string: identifiers each ended by a null,
// then an empty one.
std::u16string IdList() {
  std::u16string all;
  for (const VantrelNodeOps* ops : Backends())
    for (const std::string& id : ListOf(ops)) {
      all += ToUtf16(id);
      all.push_back(0);
    }
  all.push_back(0);
  return all;
}

DEVINST Intern(const VantrelNodeOps* ops, const std::string& id) {
  std::lock_guard<std::mutex> lock(g_mutex);
  for (size_t i = 0; i < g_nodes.size(); ++i)
    if (g_nodes[i].ops == ops && g_nodes[i].id == id) return static_cast<DEVINST>(i + 1);
  g_nodes.push_back({ops, id});
  return static_cast<DEVINST>(g_nodes.size());
}

bool NodeOf(DEVINST handle, Node* out) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (handle == 0 || handle > g_nodes.size()) return false;
  *out = g_nodes[handle - 1];
  return true;
}

bool SameKey(const DEVPROPKEY& a, const DEVPROPKEY& b) { return a.fmtid == b.fmtid && a.pid == b.pid; }

struct PropertyRow {
  const DEVPROPKEY* key;
  uint32_t property;
  DEVPROPTYPE type;
};
constexpr PropertyRow kProperties[] = {
    {&DEVPKEY_Device_HardwareIds, VANTREL_NODE_HARDWARE_ID, DEVPROP_TYPE_STRING_LIST},
    {&DEVPKEY_Device_FriendlyName, VANTREL_NODE_FRIENDLY_NAME, DEVPROP_TYPE_STRING},
    {&DEVPKEY_Device_DeviceDesc, VANTREL_NODE_DESCRIPTION, DEVPROP_TYPE_STRING},
    {&DEVPKEY_Device_Manufacturer, VANTREL_NODE_MANUFACTURER, DEVPROP_TYPE_STRING},
    {&DEVPKEY_Device_DriverProvider, VANTREL_NODE_DRIVER_PROVIDER, DEVPROP_TYPE_STRING},
    {&DEVPKEY_Device_DriverVersion, VANTREL_NODE_DRIVER_VERSION, DEVPROP_TYPE_STRING},
    {&DEVPKEY_Device_DriverDate, VANTREL_NODE_DRIVER_DATE, DEVPROP_TYPE_FILETIME},
};

// Days from 1601-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFrom1601(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 584694;  // 584694: days from 0000-03-01 to 1601-01-01
}

bool DateToFileTime(const std::string& text, FILETIME* out) {
  if (text.size() != 8) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const int64_t y = std::atoi(text.substr(0, 4).c_str()), m = std::atoi(text.substr(4, 2).c_str()),
                d = std::atoi(text.substr(6, 2).c_str());
  if (m < 1 || m > 12 || d < 1 || d > 31) return false;
  const uint64_t ticks = static_cast<uint64_t>(DaysFrom1601(y, m, d)) * 86400ull * 10000000ull;
  out->dwLowDateTime = static_cast<DWORD>(ticks);
  out->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  return true;
}

CONFIGRET PutBytes(const void* data, DWORD bytes, uint8_t* buffer, DWORD* size) {
  const DWORD room = *size;
  *size = bytes;
  if (!buffer || room < bytes) return CR_BUFFER_SMALL;
  std::memcpy(buffer, data, bytes);
  return CR_SUCCESS;
}

CONFIGRET PutText16(std::u16string text, bool list, uint8_t* buffer, DWORD* size) {
  text.push_back(0);
  if (list) text.push_back(0);
  return PutBytes(text.data(), static_cast<DWORD>(text.size() * sizeof(char16_t)), buffer, size);
}

CONFIGRET Property(DEVINST handle, const DEVPROPKEY* key, DEVPROPTYPE* type, uint8_t* buffer, DWORD* size,
                   DWORD flags) {
  if (!key || !type || !size) return CR_INVALID_POINTER;
  if (flags) return CR_INVALID_FLAG;
  Node node;
  if (!NodeOf(handle, &node)) return CR_NO_SUCH_DEVNODE;
  if (SameKey(*key, DEVPKEY_Device_InstanceId)) {
    *type = DEVPROP_TYPE_STRING;
    return PutText16(ToUtf16(node.id), false, buffer, size);
  }
  for (const PropertyRow& row : kProperties) {
    if (!SameKey(*key, *row.key)) continue;
    char text[kTextBytes] = {};
    const CONFIGRET r = node.ops->property(node.id.c_str(), row.property, text, sizeof text);
    if (r != CR_SUCCESS) return r;
    text[sizeof text - 1] = 0;
    *type = row.type;
    if (row.type != DEVPROP_TYPE_FILETIME)
      return PutText16(ToUtf16(text), row.type == DEVPROP_TYPE_STRING_LIST, buffer, size);
    FILETIME time;
    if (!DateToFileTime(text, &time)) return CR_NO_SUCH_VALUE;
    return PutBytes(&time, sizeof time, buffer, size);
  }
  return CR_NO_SUCH_VALUE;
}

CONFIGRET ListSize(DWORD* length, const char16_t*, DWORD) {
  if (!length) return CR_INVALID_POINTER;
  *length = static_cast<DWORD>(IdList().size());
  return CR_SUCCESS;
}

CONFIGRET List(const char16_t*, char16_t* buffer, DWORD length, DWORD) {
  if (!buffer) return CR_INVALID_POINTER;
  const std::u16string all = IdList();
  if (all.size() > length) return CR_BUFFER_SMALL;
  all.copy(buffer, all.size());
  return CR_SUCCESS;
}

CONFIGRET Locate(DEVINST* node, const char16_t* id, DWORD) {
  if (!node) return CR_INVALID_POINTER;
  if (!id || !*id) return CR_INVALID_DEVICE_ID;
  for (const VantrelNodeOps* ops : Backends())
    for (const std::string& present : ListOf(ops))
      if (EqualsIgnoringCase(ToUtf16(present), id)) {
        *node = Intern(ops, present);
        return CR_SUCCESS;
      }
  return CR_NO_SUCH_DEVNODE;
}

CONFIGRET SetEnabled(DEVINST handle, bool enable) {
  Node node;
  if (!NodeOf(handle, &node)) return CR_NO_SUCH_DEVNODE;
  return node.ops->set_enabled(node.id.c_str(), enable ? 1 : 0);
}

CONFIGRET Disable(DEVINST handle, DWORD) { return SetEnabled(handle, false); }
CONFIGRET Enable(DEVINST handle, DWORD) { return SetEnabled(handle, true); }

CONFIGRET Parent(DEVINST* parent, DEVINST handle, DWORD) {
  if (!parent) return CR_INVALID_POINTER;
  Node node;
  if (!NodeOf(handle, &node)) return CR_NO_SUCH_DEVNODE;
  char id[kTextBytes] = {};
  const CONFIGRET r = node.ops->parent(node.id.c_str(), id, sizeof id);
  if (r != CR_SUCCESS) return r;
  id[sizeof id - 1] = 0;
  *parent = Intern(node.ops, id);
  return CR_SUCCESS;
}

struct Export {
  const char* name;
  void* fn;
};
const Export kExports[] = {
    {"CM_Get_Device_ID_List_SizeW", reinterpret_cast<void*>(static_cast<PFN_CM_Get_Device_ID_List_SizeW>(ListSize))},
    {"CM_Get_Device_ID_ListW", reinterpret_cast<void*>(static_cast<PFN_CM_Get_Device_ID_ListW>(List))},
    {"CM_Locate_DevNodeW", reinterpret_cast<void*>(static_cast<PFN_CM_Locate_DevNodeW>(Locate))},
    {"CM_Get_DevNode_PropertyW", reinterpret_cast<void*>(static_cast<PFN_CM_Get_DevNode_PropertyW>(Property))},
    {"CM_Disable_DevNode", reinterpret_cast<void*>(static_cast<PFN_CM_Disable_DevNode>(Disable))},
    {"CM_Enable_DevNode", reinterpret_cast<void*>(static_cast<PFN_CM_Enable_DevNode>(Enable))},
    {"CM_Get_Parent", reinterpret_cast<void*>(static_cast<PFN_CM_Get_Parent>(Parent))},
};

int g_module;  // the module token

}  // namespace

void* LoadCfgMgrLibrary(const char16_t* name) {
  return name && EqualsIgnoringCase(name, u"CfgMgr32.dll") ? &g_module : nullptr;
}

void* GetCfgMgrProcAddress(void* module, const char* name) {
  if (module != &g_module || !name) return nullptr;
  for (const Export& e : kExports)
    if (std::strcmp(e.name, name) == 0) return e.fn;
  return nullptr;
}

BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* out) {
  if (!time || !out) return false;
  const uint64_t ticks = uint64_t{time->dwHighDateTime} << 32 | time->dwLowDateTime;
  if (ticks >= 0x8000000000000000ull) return false;
  const int64_t days = static_cast<int64_t>(ticks / 864000000000ull);
  const uint64_t rest = ticks % 864000000000ull;
  // Civil date from days since 1601-01-01.
  const int64_t z = days + 584694;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp + (mp < 10 ? 3 : -9);
  const int64_t y = yoe + era * 400 + (m <= 2);
  if (y > 30827) return false;
  out->wYear = static_cast<int16_t>(y);
  out->wMonth = static_cast<int16_t>(m);
  out->wDay = static_cast<int16_t>(d);
  out->wDayOfWeek = static_cast<int16_t>((days + 1) % 7);  // 1601-01-01 was a Monday
  out->wHour = static_cast<int16_t>(rest / 36000000000ull);
  out->wMinute = static_cast<int16_t>(rest / 600000000ull % 60);
  out->wSecond = static_cast<int16_t>(rest / 10000000ull % 60);
  out->wMilliseconds = static_cast<int16_t>(rest / 10000ull % 1000);
  return true;
}

}  // namespace vantrel::host
