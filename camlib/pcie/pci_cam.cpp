#include "pcie/pci_cam.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "base/trace.h"
#include "device/catalogue.h"
#include "gentl/genicam_zip.h"
#include "host/wtext.h"
#include "pcie/pci_port.h"

namespace vantrel::pcie {
namespace {

uint64_t Get64(const uint8_t* at) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = v << 8 | at[i];
  return v;
}

// One read of the description; false (traced) when it fails or comes short.
bool ReadPiece(PciBase& device, uint32_t address, uint8_t* buffer, uint16_t count, uint32_t timeoutMs) {
  uint16_t length = count;
  const HRESULT hr = device.ReadPort(address, buffer, length, timeoutMs);
  if (hr < 0) {
    LOG_ERROR("%s: hr = 0x%08x", "readxml", static_cast<unsigned>(hr));
    return false;
  }
  if (length != count) {
    LOG_ERROR("%s: bad length", "readxml");
    return false;
  }
  return true;
}

bool HasHdrFormat(const gentl::TLCamXml& xml) {
  return std::any_of(xml.pixelFormats.begin(), xml.pixelFormats.end(), [](uint8_t f) { return f >= 14 && f <= 18; });
}

// The catalogue model of a description: the slot already named after it,
// else a new slot with the description's record image.
const CamModel* PciModel(const gentl::TLCamXml& xml) {
  static std::mutex adding;
  std::lock_guard<std::mutex> lock(adding);
  ModelCatalogue& catalogue = Catalogue();
  const size_t used = std::min(catalogue.size(), ModelCatalogue::kSlots);
  for (size_t i = 0; i < used; ++i) {
    const ModelSlot& slot = catalogue.slot(i);
    if (!slot.internalName) continue;
    if (xml.modelName == slot.internalName ||
        (xml.slot.internalName && std::strcmp(xml.slot.internalName, slot.internalName) == 0))
      return &slot.model;
  }
  const ModelSlot* added = catalogue.Add(xml.slot, HasHdrFormat(xml));
  if (!added) LOG_ERROR("%s: catalogue full, model = %s", "PciCam", xml.modelName.c_str());
  return added ? &added->model : nullptr;
}

}  // namespace

std::string PciCam::readxml(PciBase& device) {
  uint8_t pointer[8] = {};
  if (!ReadPiece(device, kManifestRegister, pointer, sizeof pointer, kPortTimeoutMs)) return {};
  const uint64_t manifest = Get64(pointer);
  LOG_ERROR("%s: manifest = 0x%llx", "readxml", static_cast<unsigned long long>(manifest));
  uint8_t entry[64] = {};
  if (!ReadPiece(device, static_cast<uint32_t>(manifest + 8), entry, sizeof entry, kPortTimeoutMs)) return {};
  const uint64_t address = Get64(entry + 8), size = Get64(entry + 16);
  LOG_ERROR("%s: addr = 0x%llx, size = %llu", "readxml", static_cast<unsigned long long>(address),
            static_cast<unsigned long long>(size));
  if (size < 1 || size > kMaxDescriptionFile) return {};
  std::string bytes(size, '\0');
  for (uint64_t done = 0; done < size; done += kPieceBytes) {
    const auto count = static_cast<uint16_t>(std::min<uint64_t>(kPieceBytes, size - done));
    auto* at = reinterpret_cast<uint8_t*>(&bytes[done]);
    if (!ReadPiece(device, static_cast<uint32_t>(address + done), at, count, kPieceTimeoutMs)) return {};
  }
  std::string text;
  return gentl::unzip(bytes, text) ? text : std::string();
}

PciCam::PciCam(std::shared_ptr<PciBase> device) : device_(std::move(device)) {
  LOG_DEBUG("%s: id = %s", "PciCam", device_->id().c_str());
  const std::u16string id = u"|" + host::ToUtf16(device_->id());
  listable_ = id.size() < std::size(record_.id);
  std::copy_n(id.begin(), std::min(id.size(), std::size(record_.id) - 1), record_.id);
  const std::string text = readxml(*device_);
  if (text.empty()) return;
  auto xml = std::make_shared<gentl::TLCamXml>(text, PciReadPort(device_));
  if (xml->status() < 0) return;
  description_ = std::move(xml);
  model_ = PciModel(*description_);
  record_.model = model_;
  if (model_ && model_->name) {
    const std::u16string_view name(model_->name);
    std::copy_n(name.begin(), std::min(name.size(), std::size(record_.displayname) - 1), record_.displayname);
  }
  LOG_DEBUG("%s: ok, id = %s", "PciCam", device_->id().c_str());
}

PciCam::~PciCam() { LOG_DEBUG("%s: id = %s", "~PciCam", device_->id().c_str()); }

}  // namespace vantrel::pcie
