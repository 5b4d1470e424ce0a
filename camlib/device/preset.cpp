#include "device/preset.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "base/implcfg.h"
#include "base/trace.h"

namespace vantrel {
namespace {

constexpr char16_t kRgbSuffix[] = u"@WBRGB";
// Records written before the pixel format had a byte of its own keep it here.
constexpr unsigned kOldFormatShift = 16;

// Neutral colour for monochrome sensors, whatever the preset holds.
void NeutralColour(pl::PipelineSettings& s) {
  s.Hue = 0;
  s.Saturation = 128;
  s.WhiteBalanceTemp = 6503;
  s.WhiteBalanceTint = 1000;
}

}  // namespace

Preset::Preset(Implcfg* store, PresetHost* host, const char16_t* modelName)
    : store_(store), host_(host), tableName_(modelName ? modelName : u"") {
  if (!store_->tempTint) tableName_ += kRgbSuffix;
  if (tableName_.size() >= kPresetTableNameUnits) tableName_.resize(kPresetTableNameUnits - 1);
}

const char* Preset::Key() const { return store_->tempTint ? "pgt" : "pgt@WBRGB"; }

int Preset::LoadPresets() {
  try {
    const std::vector<uint8_t> blob = store_->GetBlob(Key());
    if (blob.empty()) return kPresetMissing;
    const int result = ReadPresetBlob(blob.data(), blob.size(), tableName_, &table_);
    if (result != kPresetOk) LOG_ERROR("LoadPresets: key = %s, size = %zu, result = %d", Key(), blob.size(), result);
    return result;
  } catch (const std::bad_alloc&) {
    return kPresetMissing;
  }
}

int Preset::SavePresets() {
  try {
    // The store has no erase: an empty value reads back as no table.
    if (table_.empty()) {
      store_->PutBlob(Key(), nullptr, 0);
      return 0;
    }
    const std::vector<uint8_t> blob = BuildBlob();
    store_->PutBlob(Key(), blob.data(), blob.size());
    return 0;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

PresetRecord Preset::GetPreset(size_t index) const {
  PresetRecord rec{};
  if (index < table_.size()) rec = table_[index];
  return rec;
}

void Preset::CapturePreset(PresetRecord* rec) {
  std::memset(rec, 0, sizeof *rec);
  if (!host_->CaptureSettings(&rec->settings)) return;
  rec->pixelFormat() = host_->PixelFormat();
  rec->formatMarker() = kPresetFormatMarker;
  host_->CaptureDevice(rec);
  rec->lightFrequency = rec->settings.HZ50;
}

bool Preset::RecordToApply(int32_t index, PresetRecord* rec) {
  if (index == -1) {
    pl::PipelineSettings defaults;
    const bool pipeline = host_->DefaultSettings(&defaults);
    DefaultPreset(host_->Model(true), pipeline ? &defaults : nullptr, rec);
  } else {
    *rec = index < 0 ? PresetRecord{} : GetPreset(static_cast<size_t>(index));
  }
  if (rec->name[0] == 0) return false;
  if (rec->formatMarker() != kPresetFormatMarker) {
    rec->pixelFormat() = static_cast<uint8_t>(rec->settings.flags >> kOldFormatShift & 0xF);
  }
  return true;
}

void Preset::StorePixelFormat(uint8_t format) {
  const int32_t list = host_->PixelFormatListIndex();
  char key[32] = "PixelFormat";
  if (list >= 0) std::snprintf(key, sizeof key, "PixelFormat%u", static_cast<unsigned>(list));
  store_->PutByte(key, format);
}

int Preset::ApplyPreset(int32_t index) {
  if (!host_->HasPipeline()) return -1;
  PresetRecord rec;
  if (!RecordToApply(index, &rec)) return -1;
  const PresetModel model = host_->Model(index == -1);
  LimitPreset(model, &rec);
  StorePixelFormat(rec.pixelFormat());
  pl::PipelineSettings block = rec.settings;
  block.HZ50 = std::min<uint8_t>(rec.lightFrequency, 2);
  if (model.mono) NeutralColour(block);
  host_->ApplySettings(block);
  host_->ApplyDevice(rec);
  host_->SetPixelFormat(rec.pixelFormat());
  return 0;
}

}  // namespace vantrel
