#include "api/enum.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "api/exports.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "gentl/enumeration.h"
#include "gige/manager.h"
#include "host/wtext.h"
#include "pcie/pci_mngr.h"
#include "usb/discovery.h"
#include "usb/usb_name.h"

namespace vantrel {
namespace {

// Callers allocate arrays of this many records, and so do the library's own uses.
constexpr size_t kMaxDevices = 128;
constexpr size_t kNameChars = 64;

uint64_t Flags(const NxCamDevice& d) { return d.model ? d.model->flag : 0; }

void AppendSuffix(NxCamDevice& d, unsigned n) {
  char suffix[16];
  const int len = std::snprintf(suffix, sizeof(suffix), " #%u", n);
  size_t at = 0;
  while (at < kNameChars - 1 && d.displayname[at]) ++at;
  // A name too long for its suffix loses its end, so the suffix (what makes it unique) stays.
  if (at + static_cast<size_t>(len) > kNameChars - 1) at = kNameChars - 1 - static_cast<size_t>(len);
  for (int i = 0; i < len; ++i) d.displayname[at++] = static_cast<char16_t>(suffix[i]);
  d.displayname[at] = 0;
}

// A GigE camera among equal names is told apart by its address: "(%hs)".
bool AppendAddress(NxCamDevice& d) {
  char addr[64] = {};
  if (!(Flags(d) & modelflag::kGige) || gige::gige_ip(d.id, addr) < 0 || !addr[0]) return false;
  size_t at = 0;
  while (at < kNameChars - 1 && d.displayname[at]) ++at;
  const char* parts[] = {"(", addr, ")"};
  for (const char* part : parts)
    for (const char* c = part; *c && at < kNameChars - 1; ++c) d.displayname[at++] = static_cast<char16_t>(*c);
  d.displayname[at] = 0;
  return true;
}

// A USB camera's display name becomes the name stored in it, when one can
// be read (the host's narrow code page is UTF-8; a malformed text, or one of
// more than 63 characters, leaves the display name as it was).
void ShowStoredName(NxCamDevice& d) {
  if (Flags(d) & modelflag::kNetwork) return;
  char stored[kUsbNameBytes] = {};
  if (ReadUsbName(reinterpret_cast<const char16_t*>(d.id), stored) != S_OK) return;
  const std::u16string wide = host::ToUtf16(std::string_view(stored, strnlen(stored, sizeof stored)));
  if (wide.size() >= kNameChars || wide.find(u'\xFFFD') != std::u16string::npos) return;
  std::copy(wide.begin(), wide.end(), d.displayname);
  d.displayname[wide.size()] = 0;
}

uint32_t Finish(std::vector<NxCamDevice>& list, NxCamDevice* out) {
  if (list.empty()) {
    LOG_VERBOSE("%s: empty", "EnumBottomHalf");
    return 0;
  }
  MakeNamesUnique(list);
  const uint32_t n = HandOut(list, out);
  LOG_VERBOSE("%s: %u", "EnumBottomHalf", n);
  return n;
}

}  // namespace

std::vector<NxCamDevice> EnumAllDevices() {
  std::vector<NxCamDevice> list;
  try {
    EnumUsb(list);
  } catch (const std::exception& e) {
    LOG_ERROR("%s: err = %s", "EnumUsb", e.what());
  }
  // The frame-grabber transports add their cameras after the GigE ones once they exist.
  gige::gige_enum(list);
  gentl::cticam_enum(list);
  pcie::pcicam_enum(list);
  LOG_VERBOSE("%s: %u", "EnumBottomHalf", static_cast<unsigned>(list.size()));
  return list;
}

void RemoveNonCameras(std::vector<NxCamDevice>& list) {
  std::vector<NxCamDevice> kept;
  for (const NxCamDevice& d : list)
    if (!(Flags(d) & modelflag::kNonCamera)) kept.push_back(d);
  list.swap(kept);
}

void MakeNamesUnique(std::vector<NxCamDevice>& list) {
  if (list.size() < 2) return;
  const size_t n = list.size();
  std::vector<unsigned> count(n, 0), rank(n, 0);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      if (std::u16string_view(list[i].displayname) == std::u16string_view(list[j].displayname)) {
        ++count[i];
        if (j < i) ++rank[i];
      }
  for (size_t i = 0; i < n; ++i)
    if (count[i] >= 2 && !AppendAddress(list[i])) AppendSuffix(list[i], rank[i] + 1);
}

uint32_t HandOut(const std::vector<NxCamDevice>& list, NxCamDevice* out) {
  const size_t n = list.size() < kMaxDevices ? list.size() : kMaxDevices;
  if (out)
    for (size_t i = 0; i < n; ++i) out[i] = list[i];
  return static_cast<uint32_t>(n);
}

}  // namespace vantrel

using namespace vantrel;

namespace {

uint32_t EnumV2(NxCamDevice* out, bool camerasOnly) {
  try {
    std::vector<NxCamDevice> list = EnumAllDevices();
    if (camerasOnly) RemoveNonCameras(list);
    return Finish(list, out);
  } catch (...) {
    return 0;
  }
}

}  // namespace

extern "C" {

NERILUX_API uint32_t Nerilux_EnumV2(NxCamDevice* list) { return EnumV2(list, false); }
NERILUX_API uint32_t DllEnumV2(NxCamDevice* list) { return EnumV2(list, false); }
NERILUX_API uint32_t DllEnumCamera(NxCamDevice* list) { return EnumV2(list, true); }

NERILUX_API uint32_t Nerilux_EnumWithName(NxCamDevice* list) {
  try {
    std::vector<NxCamDevice> found = EnumAllDevices();
    RemoveNonCameras(found);
    for (NxCamDevice& d : found) ShowStoredName(d);
    return Finish(found, list);
  } catch (...) {
    return 0;
  }
}

NERILUX_API uint32_t Nerilux_Enum(NxCamDeviceV1* list) {
  NxCamDevice all[128];
  const uint32_t n = Nerilux_EnumV2(all);
  for (uint32_t i = 0; list && i < n; ++i) {
    std::copy(std::begin(all[i].displayname), std::end(all[i].displayname), list[i].displayname);
    std::copy(std::begin(all[i].id), std::end(all[i].id), list[i].id);
    const ModelSlot* slot = SlotOf(static_cast<const CamModel*>(all[i].model));
    list[i].model = slot ? &slot->legacy : nullptr;
  }
  return n;
}

}  // extern "C"
