// BaseImpl: IPreset, the camera's table of named presets as hosts reach it.
// The table itself (capture, apply, store) is the pipeline side's; what the
// camera object adds is the stream: applying a preset may change the pixel
// format, the resolution or the binning, so a running stream is stopped
// around it, briefly or completely.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "device/preset.h"

namespace vantrel {
namespace {

constexpr HRESULT kNoPipeline = -1, kEmptyName = -2, kNameTaken = -3;
constexpr int32_t kDefaults = -1;

std::u16string NameOf(const PresetRecord& r) {
  return std::u16string(r.name, std::find(r.name, r.name + kPresetNameUnits, u'\0'));
}

}  // namespace

HRESULT BaseImpl::get_PresetCount() { return pl ? static_cast<HRESULT>(pl->table().size()) : 0; }

HRESULT BaseImpl::get_PresetTableName(char16_t* out) {
  if (!out) return E_POINTER;
  const std::u16string name = pl ? pl->tableName() : std::u16string();
  std::copy(name.begin(), name.end(), out);
  out[name.size()] = u'\0';
  return S_OK;
}

HRESULT BaseImpl::get_Preset(uint32_t index, PresetRecord* out) {
  if (!out) return E_POINTER;
  if (!pl || index >= pl->table().size()) return E_INVALIDARG;
  *out = pl->GetPreset(index);
  return S_OK;
}

// The two doubles are the host's own; the captured record does not keep them.
HRESULT BaseImpl::AddPreset(const char16_t* name, double, double) {
  if (!pl) return kNoPipeline;
  if (!name || !name[0]) return kEmptyName;
  size_t units = 0;
  while (units < kPresetNameUnits - 1 && name[units]) ++units;
  const std::u16string wanted(name, units);
  for (const PresetRecord& r : pl->table())
    if (NameOf(r) == wanted) return kNameTaken;
  PresetRecord rec;
  pl->CapturePreset(&rec);
  std::copy(wanted.begin(), wanted.end(), rec.name);
  rec.name[wanted.size()] = u'\0';
  pl->table().push_back(rec);
  return pl->SavePresets();
}

HRESULT BaseImpl::ReplacePreset(uint32_t index, double, double) {
  if (!pl || index >= pl->table().size()) return kNoPipeline;
  PresetRecord& slotRec = pl->table()[index];
  char16_t name[kPresetNameUnits];
  std::memcpy(name, slotRec.name, sizeof name);
  pl->CapturePreset(&slotRec);
  std::memcpy(slotRec.name, name, sizeof name);
  return pl->SavePresets();
}

HRESULT BaseImpl::SetPresets(const PresetRecord* records, uint32_t count) {
  if (!pl) return kNoPipeline;
  if (count && !records) return E_POINTER;
  pl->table().assign(records, records + count);
  return pl->SavePresets();
}

// Applying a preset or the defaults: a record carries device values the
// stream threads read (binning, sampling, pixel format), so a running stream
// always stops for it: completely when the defaults change the resolution or
// undo a binning, else for a moment.
HRESULT BaseImpl::ApplyPreset(int32_t index) {
  if (!pl) return kNoPipeline;
  const HRESULT wrong = CheckWrongThread();
  if (wrong < 0) return wrong;
  const ModelSlot* row = slot();
  if (!row || !device) return E_UNEXPECTED;
  PresetRecord target{};
  if (index != kDefaults) {
    if (index < 0 || static_cast<size_t>(index) >= pl->table().size()) return E_INVALIDARG;
    target = pl->GetPreset(static_cast<size_t>(index));
    // An unnamed record is an unused one: nothing to apply, nothing to stop.
    if (!target.name[0]) return E_INVALIDARG;
  }

  const bool binned = (device->binning & 0xF) > 1;
  const bool full = index == kDefaults && (CurrentResolution() != row->defres || binned);
  const bool streaming = started.load();
  if (streaming && full) Stop();
  if (streaming && !full) stopStep();
  const uint8_t oldFormat = pl->pixelFormat;
  const int applied = pl->Preset::ApplyPreset(index);
  if (!streaming) {
    if (index == kDefaults) RestoreDefaults();
    return applied < 0 ? E_FAIL : S_OK;
  }
  HRESULT hr = S_OK;
  if (full) {
    if (index == kDefaults) RestoreDefaults();
    hr = StartAgain();
  } else {
    if (index == kDefaults) {
      RestoreDefaults();
      device->roiChanged = 1;
    }
    // The preset's pixel format reached the pipeline and the device while
    // the preset was applied; the frames are sized anew here.
    LOG_DEBUG("%s: oldformat = %hhu(%s)", "PresetPixelFormat", oldFormat, PixelFormatName(oldFormat));
    hr = startStep(false);
    if (hr >= 0 && index == kDefaults) {
      if (model->flag & (modelflag::kTriggerSoftware | modelflag::kTriggerExternal)) device->SetTriggerMode();
      SetDdrRealtime();
    }
  }
  if (applied < 0) return E_FAIL;
  return hr < 0 ? hr : S_OK;
}

}  // namespace vantrel
