// Open by text: splitting the text, routing the identifier to its transport,
// and the serial-number and stored-name searches.
#include "api/open_camera.h"

#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "api/exports.h"
#include "base/trace.h"
#include "gentl/cti_camera.h"
#include "gige/gige_camera.h"
#include "host/wtext.h"
#include "pcie/pci_impl.h"
#include "usb/discovery.h"
#include "usb/usb_name.h"
#include "usb/usb_probe.h"

namespace vantrel {
namespace {

using TransportOpen = ICam* (*)(const char16_t* id, const char16_t* params);

// The factories of the network and frame-grabber transports. A transport
// that is not part of the library has none: its identifiers open nothing.
constexpr TransportOpen kGigeOpen = gige::new_gcam;    // "~", "ip:", "mac:"
constexpr TransportOpen kPciOpen = pcie::new_pcicam;   // "|"
constexpr TransportOpen kCtiOpen = gentl::new_cticam;  // "^"

// Identifier prefixes that name one transport, in the order they are tested.
struct Route {
  std::u16string_view prefix;
  TransportOpen open;
  bool network;
};
constexpr Route kRoutes[] = {
    {u"~", kGigeOpen, true}, {u"ip:", kGigeOpen, true}, {u"mac:", kGigeOpen, true},
    {u"|", kPciOpen, false}, {u"^", kCtiOpen, false},
};

// The transports that search their own devices for a serial number or a
// stored name, in the order they are asked; the USB search comes after them.
constexpr TransportOpen kSearchOpen[] = {kGigeOpen, kPciOpen};

// A device's identity text, narrow, as the device stores it.
constexpr size_t kIdentityBytes = kUsbNameBytes;
using IdentityReader = HRESULT (*)(const char16_t* path, char (&out)[kIdentityBytes]);

struct SearchForm {
  std::u16string_view prefix;
  IdentityReader read;
};
constexpr SearchForm kSearchForms[] = {
    {u"sn:", ReadUsbSerialNumber},
    {u"name:", ReadUsbName},
};

constexpr char16_t kRgbAeOff[] = u"wb=rgb;ae=false";
constexpr char16_t kRgbAeOn[] = u"wb=rgb;ae=true";
constexpr char16_t kDefaultParams[] = u"wb=temptint;ae=true";
constexpr uint32_t kEnumRecords = 128;

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

const SearchForm* SearchFormOf(std::u16string_view id) {
  for (const SearchForm& f : kSearchForms)
    if (StartsWith(id, f.prefix)) return &f;
  return nullptr;
}

// The identity text of a device as a wide text: the host's narrow code page
// is UTF-8; a malformed sequence or more than 64 characters gives no text.
bool IdentityText(const char (&bytes)[kIdentityBytes], std::u16string* out) {
  const size_t length = strnlen(bytes, kIdentityBytes);
  *out = host::ToUtf16(std::string_view(bytes, length));
  return out->size() <= kIdentityBytes && out->find(u'\xFFFD') == std::u16string::npos;
}

// The first USB camera whose identity text equals `wanted` (whole text,
// case-sensitive), opened; devices whose text cannot be read, or that hold
// none, are skipped.
ICam* SearchUsb(const SearchForm& form, std::u16string_view wanted, const char16_t* params) {
  std::vector<CamDevice> list;
  EnumUsb(list);
  for (const CamDevice& device : list) {
    char bytes[kIdentityBytes] = {};
    std::u16string text;
    // S_FALSE (an empty name record) holds no text to match.
    if (form.read(device.id, bytes) != S_OK || !IdentityText(bytes, &text)) continue;
    if (text == wanted) return OpenUsb(device.id, params);
  }
  return nullptr;
}

ICam* Search(const SearchForm& form, const char16_t* id, const char16_t* params) {
  for (TransportOpen open : kSearchOpen) {
    if (!open) continue;
    if (ICam* h = open(id, params)) return h;
  }
  return SearchUsb(form, std::u16string_view(id).substr(form.prefix.size()), params);
}

ICam* Fail() {
  if (LogOn(kTraceError)) log_print("%s: h = nullptr", "OpenInternal");
  return nullptr;
}

}  // namespace

OpenText ParseOpenString(const char16_t* text) {
  OpenText r;
  r.id = text ? text : u"";
  const char16_t first = r.id.empty() ? 0 : r.id[0];
  if (first == u'$' || first == u'@') {
    r.params = first == u'$' ? kRgbAeOff : kRgbAeOn;
    r.id.erase(0, 1);
  } else if (r.id.find(u';') == std::u16string::npos) {
    r.params = kDefaultParams;
  }
  const size_t semicolon = r.id.find(u';');
  if (semicolon != std::u16string::npos) {
    r.params.append(r.id, semicolon, std::u16string::npos);
    r.id.erase(semicolon);
  }
  return r;
}

bool IsNetworkId(const char16_t* id) {
  if (!id) return false;
  for (const Route& r : kRoutes)
    if (r.network && StartsWith(id, r.prefix)) return true;
  return false;
}

ICam* ResolveSpecialId(const char16_t* id, const char16_t* params) {
  if (!id || !*id) return nullptr;
  if (const SearchForm* form = SearchFormOf(id)) return Search(*form, id, params);
  for (const Route& r : kRoutes) {
    if (StartsWith(id, r.prefix)) return r.open ? r.open(id, params) : nullptr;
  }
  return nullptr;
}

ICam* OpenInternal(const char16_t* text) {
  if (LogOn(kTraceDebug)) log_print("%s: %s", "OpenInternal", host::ToUtf8(text).c_str());
  if (!text || !*text) return Fail();
  const OpenText parsed = ParseOpenString(text);
  if (LogOn(kTraceDebug))
    log_print("%s: camId = %s, param = %s", "OpenInternal", host::ToUtf8(parsed.id).c_str(),
              host::ToUtf8(parsed.params).c_str());
  if (parsed.id.empty()) return Fail();
  ICam* h = ResolveSpecialId(parsed.id.c_str(), parsed.params.c_str());
  if (!h) h = OpenUsb(parsed.id.c_str(), parsed.params.c_str());
  return h ? h : Fail();
}

ICam* OpenHelper(uint16_t preset) {
  NxCamDevice list[kEnumRecords];
  if (Nerilux_EnumV2(list) == 0) {
    if (LogOn(kTraceError)) log_print("%s: no device found", "OpenHelper");
    return nullptr;
  }
  std::u16string text;
  if (preset) text.push_back(static_cast<char16_t>(preset));
  text += list[0].id;
  return OpenInternal(text.c_str());
}

std::u16string BareCameraId(const char16_t* text) {
  std::u16string id = text ? text : u"";
  if (!id.empty() && std::u16string_view(u"!@$%").find(id[0]) != std::u16string_view::npos) id.erase(0, 1);
  const size_t semicolon = id.find(u';');
  if (semicolon != std::u16string::npos) id.erase(semicolon);
  return id;
}

}  // namespace vantrel

using namespace vantrel;

namespace {

// An open that throws opens nothing.
HNerilux OpenByText(const nx_wchar* text) {
  return reinterpret_cast<HNerilux>(Guarded([text]() -> ICam* {
    if (!text || !*text) return OpenHelper(0);
    if ((text[0] == u'@' || text[0] == u'$') && text[1] == 0) return OpenHelper(text[0]);
    return OpenInternal(text);
  }));
}

}  // namespace

extern "C" {

NERILUX_API HNerilux Nerilux_Open(const nx_wchar* text) {
  API_TRACE("%s", host::ToUtf8(text).c_str());
  return OpenByText(text);
}

NERILUX_API HNerilux DllOpen(const nx_wchar* text) {
  API_TRACE_AS("Nerilux_Open", "%s", host::ToUtf8(text).c_str());
  return OpenByText(text);
}

NERILUX_API HNerilux Nerilux_OpenByIndex(uint32_t index) {
  API_TRACE("%u", index);
  return reinterpret_cast<HNerilux>(Guarded([index]() -> ICam* {
    NxCamDevice list[kEnumRecords];
    const uint32_t count = Nerilux_EnumV2(list);
    if (index >= count || index >= kEnumRecords) return nullptr;
    return OpenInternal(list[index].id);
  }));
}

}  // extern "C"
