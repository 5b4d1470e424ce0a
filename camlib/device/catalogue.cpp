#include "device/catalogue.h"

#include <algorithm>

#include "base/dllcfg.h"

namespace vantrel {

void ModelSlot::Finish(bool highBitDevice) {
  namespace f = modelflag;
  const uint64_t flags = model.flag;
  const unsigned rows = std::min<uint32_t>(model.preview, kMaxResolutions);

  if (!(flags & f::kNonCamera)) {
    // 1. Resolutions and maxima (the maxima start at the row's values).
    for (unsigned i = 0; resTable && i < rows; ++i) {
      model.res[i].width = resTable[i].width;
      model.res[i].height = resTable[i].height;
      maxWidth = std::max(maxWidth, resTable[i].width);
      maxHeight = std::max(maxHeight, resTable[i].height);
    }
    // 2. Frame bytes (32-bit arithmetic, as the record holds it).
    if (frameBytes == 0) {
      const uint32_t p = maxWidth * maxHeight;
      if (flags & f::kThreeBytes)
        frameBytes = (p + 8192u) * 3u;
      else if (flags & f::kTwoBytes)
        frameBytes = p * 2u + 16384u;
      else
        frameBytes = p + 8192u;
    }
    // 3. Block size, USB rows only.
    if (!(flags & f::kNetwork) && blockSize == 0)
      blockSize = (flags & f::kUsb3) && maxWidth >= 1024 ? 0x80000u : 0x40000u;
    // 4. Native sample depth.
    bitdepth = NativeSampleDepth(flags, highBitDevice);
  }

  // 5. Derived flag bits.
  if (model.flag & f::kDdr) model.flag |= f::kDdrAny;
  if (!highBitDevice && (model.flag & f::kCgHdr)) model.flag |= f::kCg;
  if (model.flag & (f::kVariant1 | f::kVariant2)) model.flag |= f::kVariantAny;

  // 6. Defect tables.
  defectnum = (model.flag & f::kBinSkip) ? 2 * model.preview - 1 : model.preview;

  // 7. Legacy record.
  legacy.name = model.name;
  legacy.flag = static_cast<uint32_t>(model.flag);
  legacy.maxspeed = model.maxspeed;
  legacy.preview = model.preview;
  legacy.still = model.still;
  std::copy(std::begin(model.res), std::end(model.res), std::begin(legacy.res));
}

const ModelSlot* ModelCatalogue::Add(const ModelSlot& row, bool highBitDevice) {
  // Complete a copy first, so that nothing of a half-written row is visible.
  ModelSlot done = row;
  done.Finish(highBitDevice);
  if (!done.model.name) return nullptr;  // a row without a name would be a free slot

  std::lock_guard<std::mutex> lock(writer_);
  // The first free slot: rows are only added there, so it is the used count.
  const uint32_t index = used_.load(std::memory_order_relaxed);
  if (index >= kSlots) return nullptr;
  slots_[index] = done;
  __atomic_store_n(&list_[index], &slots_[index].model, __ATOMIC_RELEASE);
  used_.store(index + 1, std::memory_order_release);
  return &slots_[index];
}

const ModelSlot* ModelCatalogue::FindSlot(uint16_t pid) const {
  if (pid == 0) return nullptr;
  const size_t n = size();
  for (size_t i = 0; i < n; ++i)
    if (slots_[i].HasPid(pid)) return &slots_[i];
  return nullptr;
}

const CamModel* ModelCatalogue::Find(uint16_t vid, uint16_t pid) const {
  if (vid != kVendor || pid == 0) return nullptr;
  const ModelSlot* s = FindSlot(pid);
  return s ? &s->model : nullptr;
}

size_t ModelCatalogue::RegisterGroups(const ModelGroup* groups, size_t count) {
  size_t n = 0;
  for (size_t g = 0; groups && g < count; ++g)
    for (const ModelSlot& row : groups[g].rows)
      if (Register(row)) ++n;
  return n;
}

void ModelCatalogue::ScaleBlockSizes(uint32_t percent) {
  if (percent == 100 || percent < 10 || percent > 1000) return;
  std::lock_guard<std::mutex> lock(writer_);
  const size_t n = used_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < n; ++i) {
    ModelSlot& s = slots_[i];
    if (!s.internalName || (s.model.flag & modelflag::kNetwork)) continue;
    const uint32_t unit = (s.model.flag & modelflag::kUsb3) ? 1024 : 512;
    s.blockSize = ScaledUsbBlockSize(percent, s.blockSize, unit);
  }
}

namespace {
ModelCatalogue g_catalogue;  // constant-initialised: zero at load
std::once_flag g_registered;
}  // namespace

ModelCatalogue& Catalogue() { return g_catalogue; }

size_t RegisterCatalogueGroups(const ModelGroup* groups, size_t count) {
  size_t n = 0;
  std::call_once(g_registered, [&] { n = g_catalogue.RegisterGroups(groups, count); });
  return n;
}

const CamModel* FindModel(uint16_t vid, uint16_t pid) { return Catalogue().Find(vid, pid); }
const CamModel* const* AllModels() { return Catalogue().All(); }
const ModelSlot* FindModelSlot(uint16_t pid) { return Catalogue().FindSlot(pid); }
void ScaleUsbBlockSizes(uint32_t percent) { Catalogue().ScaleBlockSizes(percent); }

}  // namespace vantrel
