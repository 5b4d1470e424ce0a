/*
 * Lists the connected cameras and opens one by its identifier. EnumUsb first asks for the device
 * names of the driver and then walks the system's interface classes; both ways look up the product
 * in the model catalogue and add records built by MakeCamDevice. The identifier stored in a record
 * is the text that OpenUsb parses again, so the two sides must keep the same format. OpenUsb finds
 * the model the same way and hands over to its factory, and a failure reaches the caller as a null
 * pointer.
 */
#include "usb/discovery.h"

#include <exception>
#include <memory>
#include <string>

#include "base/implcfg.h"
#include "base/trace.h"
#include "host/overlapped.h"
#include "host/usb.h"
#include "usb/usb_path.h"

namespace vantrel {
namespace {

constexpr size_t kFieldChars = 64;  // wide units of a record's text fields, with the terminator
// Indexes 0 to 19 are tried for each product; a driver device with a higher index is not listed.
constexpr uint32_t kDriverIndexes = 20;

void CopyField(char16_t (&field)[kFieldChars], const char16_t* text, size_t length) {
  // At most 63 units are copied, which leaves room for the terminator; longer text is cut.
  const size_t n = length < kFieldChars - 1 ? length : kFieldChars - 1;
  for (size_t i = 0; i < n; ++i) field[i] = text[i];
  field[n] = 0;
}

void EnumDriverNames(std::vector<CamDevice>& list) {
  const ModelCatalogue& cat = Catalogue();
  // Stops at the first unused slot, so the used ones must stand together at the start of the
  // catalogue.
  for (size_t i = 0; i < cat.size() && cat.slot(i).used(); ++i) {
    const ModelSlot& slot = cat.slot(i);
    for (uint16_t pid : slot.pid) {
      // A 0 is an empty place in the slot's product list.
      if (!pid) continue;
      for (uint32_t j = 0; j < kDriverIndexes; ++j) {
        char16_t target[260];
        // Serves as a test of existence: the call returns 0 when the name is not defined, and the
        // target text is not used.
        if (!host::QueryDosDeviceW(DriverDeviceName(j, pid).c_str(), target, 260)) continue;
        const std::u16string id = IndexPathText(j, pid);
        list.push_back(MakeCamDevice(slot.model.name, id.c_str(), id.size(), &slot.model));
      }
    }
  }
}

bool Listed(const std::vector<CamDevice>& list, const char16_t* id, size_t length) {
  // The identifier passes through the same copy as the stored ones, so both sides are cut alike
  // before the comparison, which is case-sensitive.
  CamDevice probe = MakeCamDevice(u"", id, length, nullptr);
  for (const CamDevice& d : list)
    if (std::u16string_view(d.id) == std::u16string_view(probe.id)) return true;
  return false;
}

}  // namespace

// The length of the identifier is given separately because EnumUsbInterfaces passes the front part
// of a longer path, with no terminator at that point.
CamDevice MakeCamDevice(const char16_t* name, const char16_t* id, size_t idLength, const CamModel* model) {
  CamDevice d{};
  CopyField(d.displayname, name, WideLength(name, kFieldChars));
  CopyField(d.id, id, idLength);
  d.model = model;
  return d;
}

namespace {
// The device-information list, destroyed however the walk ends (a list
// entry short of memory included).
struct InfoListOwner {
  host::HDEVINFO set;
  ~InfoListOwner() {
    if (set != host::INVALID_HANDLE_VALUE && set) host::SetupDiDestroyDeviceInfoList(set);
  }
};
}  // namespace

void EnumUsbInterfaces(std::vector<CamDevice>& list, const GUID* interfaceClass, const char16_t* classText) {
  const InfoListOwner owner{
      host::SetupDiGetClassDevsW(interfaceClass, host::DIGCF_DEVICEINTERFACE | host::DIGCF_PRESENT)};
  const host::HDEVINFO set = owner.set;
  if (set == host::INVALID_HANDLE_VALUE || !set) return;
  alignas(8) uint8_t buffer[1032];
  for (DWORD index = 0;; ++index) {
    host::SP_DEVINFO_DATA device{};
    // The SetupAPI calls check this size, so it must be set before each structure is passed.
    device.cbSize = sizeof(device);
    // Any failure ends the walk, the normal one being that no device is left.
    if (!host::SetupDiEnumDeviceInfo(set, index, &device)) break;
    host::SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof(data);
    // Index 0 asks for the first interface of the device in this class; a device without one is
    // passed over.
    if (!host::SetupDiEnumDeviceInterfaces(set, &device, interfaceClass, 0, &data)) continue;
    auto* detail = reinterpret_cast<host::SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer);
    detail->cbSize = 6;
    if (!host::SetupDiGetDeviceInterfaceDetailW(set, &data, detail, sizeof(buffer), nullptr, nullptr)) continue;
    const char16_t* path = detail->DevicePath;
    const size_t pathMax = (sizeof(buffer) - offsetof(host::SP_DEVICE_INTERFACE_DETAIL_DATA_W, DevicePath)) / 2;
    if (WideLength(path, pathMax) == pathMax) continue;  // not terminated within the buffer
    uint16_t vid = 0, pid = 0;
    if (!ParseUsbPath(path, &vid, &pid) || vid != ModelCatalogue::kVendor) continue;
    const ModelSlot* slot = FindModelSlot(pid);
    if (!slot) continue;
    const std::u16string_view text(path);
    const size_t hash = text.rfind(u'#');
    // The part after the last '#' names the interface class and must be the one asked for. The
    // stored identifier ends before it, so the same device found through another class gives the
    // same text and Listed can drop it.
    if (hash == std::u16string_view::npos || !EqualsNoCase(path + hash + 1, classText)) continue;
    // An identifier that does not fit the record could not be opened again: skip it.
    if (hash >= kFieldChars) continue;
    if (Listed(list, path, hash)) continue;
    list.push_back(MakeCamDevice(slot->model.name, path, hash, &slot->model));
  }
}

void EnumUsb(std::vector<CamDevice>& list) {
  EnumDriverNames(list);
  // Windows 7 and later: the interface classes, the generic one only when nothing was found by name.
  const bool wasEmpty = list.empty();
  EnumUsbInterfaces(list, &host::kDriverClass, host::kDriverClassText);
  // Uses the state before the driver class was walked, so cameras found by that walk do not
  // prevent this one.
  if (wasEmpty) EnumUsbInterfaces(list, &host::kUsbDeviceClass, host::kUsbDeviceClassText);
}

// Models whose camera object is not part of the library yet are listed but
// do not open; the caller's thread keeps why in its last error.
ICam* NoCameraObjectYet(const char16_t*, std::unique_ptr<Implcfg>, const CamModel*) {
  LOG_ERROR("%s: err = 0x%08x, no camera object", "OpenUsb", static_cast<unsigned>(E_NOTIMPL));
  host::SetLastError(static_cast<DWORD>(E_NOTIMPL));
  return nullptr;
}

ICam* OpenUsb(const char16_t* id, const char16_t* params) {
  if (!id) return nullptr;
  uint16_t vid = 0, pid = 0;
  // A device path begins with a backslash; anything else must be the driver's "index-product"
  // form.
  if (id[0] == u'\\') {
    if (!ParseUsbPath(id, &vid, &pid) || vid != ModelCatalogue::kVendor) return nullptr;
  } else {
    uint32_t index = 0;
    // Product 0 is refused because 0 marks an empty place in a slot and names no model.
    if (!ParseIndexPath(id, &index, &pid) || pid == 0) return nullptr;
  }
  const ModelSlot* slot = FindModelSlot(pid);
  if (!slot) return nullptr;
  LOG_DEBUG("%s: %s, %s", "OpenUsb", TraceText(slot->model.name).c_str(), slot->internalName ? slot->internalName : "");
  const ModelFactory create = slot->factory ? slot->factory : NoCameraObjectYet;
  ICam* h = nullptr;
  // No exception leaves this function: `h` stays null and the cause goes to the log. The
  // configuration moves into the factory, which owns it from then on.
  try {
    h = create(id, std::make_unique<Implcfg>(slot->model.name, params), &slot->model);
  } catch (const std::exception& e) {
    LOG_ERROR("%s: err = %s", "OpenUsb", e.what());
  } catch (...) {
    LOG_ERROR("%s: err", "OpenUsb");
  }
  LOG_DEBUG("%s: h = %p", "OpenUsb", static_cast<void*>(h));
  return h;
}

}  // namespace vantrel
