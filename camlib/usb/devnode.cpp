/*
 * Finds the device nodes of USB cameras through functions of CfgMgr32.dll bound at run time, then
 * switches, replugs or describes them. GetDevInst turns an identifier into nodes by walking the
 * identifiers of the present devices, and UsbEnable applies one switch to each node found.
 * UsbReplug takes a node already found and uses the shared binding g_cm without filling it, so a
 * look-up must have succeeded before. DumpDevStack fills the binding itself and climbs from a node
 * through its parents.
 */
#include "usb/devnode.h"

#include <cstring>

#include "base/trace.h"
#include "camera/icam.h"
#include "host/clock.h"
#include "host/wtext.h"
#include "nerilux.h"
#include "usb/usb_path.h"

namespace vantrel {
namespace {

using namespace host;

// The binding, filled at the first use and kept; a missing module is tried
// again at the next use.
struct CfgMgr {
  PFN_CM_Get_Device_ID_List_SizeW ListSize;
  PFN_CM_Get_Device_ID_ListW List;
  PFN_CM_Locate_DevNodeW Locate;
  PFN_CM_Get_DevNode_PropertyW Property;
  PFN_CM_Disable_DevNode Disable;
  PFN_CM_Enable_DevNode Enable;
  PFN_CM_Get_Parent Parent;
};
// All null until InitCfgmgr32 has found every function; shared by all the code below.
CfgMgr g_cm;

// The pointer type comes from the field, so the cast always matches the member that is filled.
template <typename Fn>
void Bind(void* module, const char* name, Fn* out) {
  *out = reinterpret_cast<Fn>(GetCfgMgrProcAddress(module, name));
}

bool InitCfgmgr32() {
  // One member is enough as the test, because g_cm is assigned as a whole and only after all seven
  // functions were found.
  if (g_cm.Parent) return true;
  void* module = LoadCfgMgrLibrary(u"CfgMgr32.dll");
  if (!module) return false;
  // Filled locally first, so a library that lacks one function leaves g_cm empty instead of half
  // bound.
  CfgMgr cm{};
  Bind(module, "CM_Get_Device_ID_List_SizeW", &cm.ListSize);
  Bind(module, "CM_Get_Device_ID_ListW", &cm.List);
  Bind(module, "CM_Locate_DevNodeW", &cm.Locate);
  Bind(module, "CM_Get_DevNode_PropertyW", &cm.Property);
  Bind(module, "CM_Disable_DevNode", &cm.Disable);
  Bind(module, "CM_Enable_DevNode", &cm.Enable);
  Bind(module, "CM_Get_Parent", &cm.Parent);
  if (!cm.ListSize || !cm.List || !cm.Locate || !cm.Property || !cm.Disable || !cm.Enable || !cm.Parent) return false;
  g_cm = cm;
  return true;
}

constexpr uint32_t kTextBytes = 512;
constexpr uint32_t kVersionBytes = 256;
constexpr uint32_t kListSlack = 2048;
// The driver's "index-product" form names no vendor, so Matches compares with this one instead.
constexpr uint16_t kCameraVendor = 0x0547;

// A text property read into a buffer of `bytes`; the result code of the read.
CONFIGRET ReadText(DEVINST node, const DEVPROPKEY& key, uint32_t bytes, std::u16string* out) {
  // One zeroed unit more than the size given to the system: 512 bytes get 257 units, so the text
  // always ends. Building the string stops at the first zero, which means that a list such as the
  // hardware identifiers yields its first entry alone.
  std::vector<char16_t> buffer(bytes / sizeof(char16_t) + 1, 0);
  DEVPROPTYPE type = 0;
  DWORD size = bytes;
  const CONFIGRET r = g_cm.Property(node, &key, &type, reinterpret_cast<uint8_t*>(buffer.data()), &size, 0);
  *out = r == CR_SUCCESS ? std::u16string(buffer.data()) : std::u16string();
  return r;
}

// Knows the all-lower and all-upper spelling; any other text is treated as the driver form, which
// affects the waits in UsbReplug and UsbEnable.
bool IsPathForm(const char16_t* id) {
  const std::u16string_view text(id);
  return text.find(u"\\\\?\\usb#vid") != std::u16string_view::npos ||
         text.find(u"\\\\?\\USB#VID") != std::u16string_view::npos;
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The instance part of a device path ("\\?\usb#vid_..&pid_..#<instance>#..."),
// and the last part of an instance identifier ("USB\VID_..&PID_..\<instance>").
std::u16string_view PathInstance(std::u16string_view path) {
  const size_t first = path.find(u'#');
  const size_t second = first == std::u16string_view::npos ? first : path.find(u'#', first + 1);
  if (second == std::u16string_view::npos) return {};
  const size_t end = path.find(u'#', second + 1);
  return path.substr(second + 1, end == std::u16string_view::npos ? end : end - second - 1);
}
std::u16string_view NodeInstance(std::u16string_view id) {
  // "USB\VID_1234&PID_5678\5&ABC" gives "5&ABC"; a text without a backslash gives an empty one.
  const size_t slash = id.rfind(u'\\');
  return slash == std::u16string_view::npos ? std::u16string_view() : id.substr(slash + 1);
}

bool SameInstance(std::u16string_view a, std::u16string_view b) {
  // Two empty parts do not count as equal, or a path and a node that both lack an instance would
  // match.
  if (a.empty() || a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds A to Z alone, since a device path and a node identifier can spell the same instance in
    // different case.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Whether the node is a camera of the identifier's vendor and product.
bool Matches(DEVINST node, bool pathForm, uint16_t vid, uint16_t pid) {
  std::u16string text;
  uint16_t v = 0, p = 0;
  if (pathForm) {
    // A path carries both vendor and product, so both are compared with the node's instance
    // identifier.
    if (ReadText(node, DEVPKEY_Device_InstanceId, kTextBytes, &text) != CR_SUCCESS) return false;
    if (!StartsWith(text, u"USB\\VID_") && !StartsWith(text, u"usb\\vid_")) return false;
    return ParseNodeId(text.c_str(), true, &v, &p) && v == vid && p == pid;
  }
  // Only the product is known from this form, so the vendor is checked against the constant, and
  // zero identifiers are refused.
  if (ReadText(node, DEVPKEY_Device_HardwareIds, kTextBytes, &text) != CR_SUCCESS) return false;
  return ParseNodeId(text.c_str(), false, &v, &p) && v && p && p == pid && v == kCameraVendor;
}

// Of several cameras of one product, a device path names the one whose
// instance it carries; the first of the product when none carries it.
DEVINST PathNode(const std::vector<DEVINST>& candidates, const char16_t* path) {
  // The list must not be empty, because the fallback takes its first element.
  for (DEVINST node : candidates) {
    std::u16string id;
    if (ReadText(node, DEVPKEY_Device_InstanceId, kTextBytes, &id) == CR_SUCCESS &&
        SameInstance(NodeInstance(id), PathInstance(path)))
      return node;
  }
  return candidates.front();
}

// Year, month and day as eight digits, or an empty text when the property is missing or cannot be
// converted; DescribeNode then leaves the field out.
std::u16string DriverDate(DEVINST node) {
  FILETIME time{};
  DEVPROPTYPE type = 0;
  DWORD size = sizeof time;
  SYSTEMTIME st{};
  if (g_cm.Property(node, &DEVPKEY_Device_DriverDate, &type, reinterpret_cast<uint8_t*>(&time), &size, 0) !=
          CR_SUCCESS ||
      !FileTimeToSystemTime(&time, &st))
    return {};
  char text[16];
  std::snprintf(text, sizeof text, "%04hd%02hd%02hd", st.wYear, st.wMonth, st.wDay);
  return ToUtf16(text);
}

std::u16string Unparenthesised(const std::u16string& text) {
  // The size test comes first because front and back must not be called on an empty text. "(USB
  // hub)" becomes "USB hub".
  if (text.size() >= 2 && text.front() == u'(' && text.back() == u')') return text.substr(1, text.size() - 2);
  return text;
}

// The text of one parent: name[provider;version;date;manufacturer;hardware id].
bool DescribeNode(DEVINST node, std::u16string* out, std::u16string* hardwareId) {
  if (ReadText(node, DEVPKEY_Device_HardwareIds, kTextBytes, hardwareId) != CR_SUCCESS) return false;
  std::u16string name;
  CONFIGRET r = ReadText(node, DEVPKEY_Device_FriendlyName, kTextBytes, &name);
  // The description replaces the friendly name only when that value does not exist; any other
  // failure gives up on the node.
  if (r == CR_NO_SUCH_VALUE) r = ReadText(node, DEVPKEY_Device_DeviceDesc, kTextBytes, &name);
  if (r != CR_SUCCESS) return false;
  std::u16string manufacturer, provider, version;
  // These three may fail without ending the description, since ReadText leaves an empty text on
  // failure.
  ReadText(node, DEVPKEY_Device_Manufacturer, kTextBytes, &manufacturer);
  ReadText(node, DEVPKEY_Device_DriverProvider, kTextBytes, &provider);
  ReadText(node, DEVPKEY_Device_DriverVersion, kVersionBytes, &version);
  *out = name + u"[";
  // With all three empty the middle part is dropped, giving for example "Hub[;USB\ROOT_HUB30]".
  if (!manufacturer.empty() || !provider.empty() || !version.empty()) {
    *out += provider + u";" + version;
    const std::u16string date = DriverDate(node);
    if (!date.empty()) *out += u";" + date;
    *out += u";" + Unparenthesised(manufacturer);
  }
  *out += u";" + *hardwareId + u"]";
  return true;
}

}  // namespace

// Codes without a case become E_FAIL, so the exact cause is lost here; UsbReplug and UsbEnable log
// the raw code before they convert it.
HRESULT CfgMgrResult(CONFIGRET code) {
  switch (code) {
    case 0:
      return S_OK;
    case 2:
      return E_OUTOFMEMORY;
    case 3:
      return E_POINTER;
    case 13:
    case 30:
    case 36:
      return E_INVALIDARG;
    case 39:
    case 51:
      return E_ACCESSDENIED;
    case 54:
      return static_cast<HRESULT>(0x800700AAu);  // device in use
    default:
      return E_FAIL;
  }
}

HRESULT GetDevInst(const char16_t* id, std::vector<DEVINST>* nodes) {
  // Cleared before anything can fail, so an error never leaves nodes from an earlier call in the
  // list.
  nodes->clear();
  if (!InitCfgmgr32()) {
    LOG_ERROR("%s: InitCfgmgr32 failed", "GetDevInst");
    return E_NOTIMPL;
  }
  uint16_t vid = 0, pid = 0;
  uint32_t index = 0;
  const bool pathForm = ParseUsbPath(id, &vid, &pid);
  // The index is parsed but plays no part in the matching, so the driver form can yield several
  // nodes.
  if (!pathForm && !ParseIndexPath(id, &index, &pid)) return E_INVALIDARG;

  DWORD length = 0;
  CONFIGRET r = g_cm.ListSize(&length, nullptr, CM_GETIDLIST_FILTER_PRESENT);
  if (r != CR_SUCCESS) return CfgMgrResult(r);
  // Devices may arrive between the two calls, hence the slack. The two further units lie beyond
  // the length given to the system and stay 0, so the walk below always finds an end.
  std::vector<char16_t> list(length + kListSlack + 2, 0);
  r = g_cm.List(nullptr, list.data(), length + kListSlack, CM_GETIDLIST_FILTER_PRESENT);
  if (r != CR_SUCCESS) return CfgMgrResult(r);

  // The list is a row of zero-terminated texts closed by an empty one; each step skips a text and
  // its terminator.
  for (const char16_t* p = list.data(); *p; p += std::char_traits<char16_t>::length(p) + 1) {
    DEVINST node = 0;
    // A device that has gone since the list was made is passed over and does not fail the look-up.
    if (g_cm.Locate(&node, p, CM_LOCATE_DEVNODE_NORMAL) != CR_SUCCESS) continue;
    if (Matches(node, pathForm, vid, pid)) nodes->push_back(node);
  }
  if (pathForm && nodes->size() > 1) *nodes = {PathNode(*nodes, id)};
  LOG_DEBUG("%s: num = %u", "GetDevInst", static_cast<uint32_t>(nodes->size()));
  return nodes->empty() ? E_INVALIDARG : S_OK;
}

// Blocks the caller through fixed waits: 3000 ms for a device path (1200 and 1800), 3400 ms for
// the driver form (200, 1200 and 2000). If the disable fails, the enable is not attempted.
HRESULT UsbReplug(DEVINST node, const char16_t* id, CameraOpener open) {
  const bool pathForm = IsPathForm(id);
  if (!pathForm) SleepMs(200);
  CONFIGRET r = g_cm.Disable(node, CM_DISABLE_UI_NOT_OK);
  LOG_DEBUG("%s: disable = %u", "UsbReplug", r);
  if (r != CR_SUCCESS) return CfgMgrResult(r);
  SleepMs(1200);
  r = g_cm.Enable(node, 0);
  LOG_DEBUG("%s: enable = %u", "UsbReplug", r);
  if (r != CR_SUCCESS) return CfgMgrResult(r);
  // Gives the device time to come back before the camera is opened; opening too early would end in
  // E_POINTER.
  SleepMs(pathForm ? 1800 : 2000);

  const std::u16string text = std::u16string(id) + u";updatefw";
  ICam* cam = open ? open(text.c_str()) : nullptr;
  if (!cam) return E_POINTER;
  LOG_DEBUG("%s: device reset", "UsbReplug");
  const HRESULT hr = cam->put_Option(NX_OPTION_DEVICE_RESET, 1);
  LOG_DEBUG("%s: device reset, hr = 0x%08x", "UsbReplug", static_cast<uint32_t>(hr));
  // The camera is closed whether or not the reset succeeded, and the result of the reset is what
  // the caller gets.
  cam->Close();
  return hr;
}

HRESULT UsbEnable(const char16_t* id, int32_t enable) {
  if (!id || !*id) return E_INVALIDARG;
  std::vector<DEVINST> nodes;
  const HRESULT found = GetDevInst(id, &nodes);
  if (found < 0) return found;
  const bool driverForm = !IsPathForm(id);
  NodeTally tally;
  for (DEVINST node : nodes) {
    CONFIGRET r;
    if (enable) {
      r = g_cm.Enable(node, 0);
      LOG_DEBUG("%s: enable = %u", "UsbEnable", r);
    } else {
      // This wait comes before each node that is disabled, so three nodes add 600 ms.
      if (driverForm) SleepMs(200);
      r = g_cm.Disable(node, CM_DISABLE_UI_NOT_OK);
      LOG_DEBUG("%s: disable = %u", "UsbEnable", r);
    }
    const HRESULT hr = CfgMgrResult(r);
    LOG_DEBUG("%s: hr = 0x%08x", "UsbEnable", static_cast<uint32_t>(hr));
    // A failure does not stop the loop: with three nodes of which one fails, the result is 2.
    tally.Add(hr);
  }
  return tally.Result();
}

std::vector<std::u16string> DumpDevStack(DEVINST node) {
  std::vector<std::u16string> texts;
  if (!InitCfgmgr32()) return texts;
  for (DEVINST current = node;;) {
    DEVINST parent = 0;
    // Begins with the parent, so the given node itself is not in the list. Running out of parents
    // is the normal end, and the texts gathered so far are returned.
    if (g_cm.Parent(&parent, current, 0) != CR_SUCCESS) break;
    std::u16string text, hardwareId;
    if (!DescribeNode(parent, &text, &hardwareId)) break;
    texts.push_back(text);
    // Tested after the text was added, so the ACPI node is the last entry.
    if (StartsWith(hardwareId, u"ACPI")) break;
    current = parent;
  }
  return texts;
}

}  // namespace vantrel
