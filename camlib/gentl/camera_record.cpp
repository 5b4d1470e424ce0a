// GenTL cameras in the model catalogue: one record per model, added the first
// time a device of that model is described and kept for the process.
#include "gentl/camera_record.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>

#include "base/trace.h"
#include "device/catalogue.h"
#include "gentl/camera_model.h"

namespace vantrel::gentl {
namespace {

bool SameText(const char* a, const std::string& b) { return a && b == a; }

// A slot added earlier for the same record (run-time slots have no factory):
// a model whose class name differs from its model name would otherwise take
// a further slot every time a device of it appears, until the catalogue is full.
bool AddedBefore(const ModelSlot& s, const TLCamXml& map) {
  const ModelSlot& r = map.slot;
  return !s.factory && s.internalName && r.internalName && std::strcmp(s.internalName, r.internalName) == 0 &&
         s.model.name && r.model.name && std::u16string_view(s.model.name) == r.model.name;
}

}  // namespace

bool HasPackedFormat(const std::vector<uint8_t>& formats) {
  return std::any_of(formats.begin(), formats.end(), [](uint8_t code) { return code >= 14 && code <= 18; });
}

const CamModel* CatalogueRecord(const TLCamXml& map) {
  // Two device steps of the same model (two producers poll at once) find
  // or add one record between them.
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  ModelCatalogue& catalogue = Catalogue();
  const size_t used = catalogue.size();
  for (size_t i = 0; i < used; ++i)
    if (SameText(catalogue.slot(i).internalName, map.modelName)) return &catalogue.slot(i).model;
  for (size_t i = 0; i < used; ++i)
    if (AddedBefore(catalogue.slot(i), map)) return &catalogue.slot(i).model;
  const ModelSlot* added = catalogue.Add(map.slot, HasPackedFormat(map.pixelFormats));
  if (!added) {
    LOG_ERROR("%s: catalogue full, %s", "CtiCam", map.modelName.c_str());
    return nullptr;
  }
  return &added->model;
}

CtiCamMap DescribeCamera(const CtiDescription& d, const CtiReadPort& port) {
  CtiCamMap out;
  auto map = std::make_shared<TLCamXml>(d.text, TLPort(port));
  out.status = map->status();
  if (out.status < 0) return out;
  out.model = CatalogueRecord(*map);
  if (!out.model) {
    out.status = E_OUTOFMEMORY;
    return out;
  }
  out.map = std::move(map);
  return out;
}

}  // namespace vantrel::gentl
