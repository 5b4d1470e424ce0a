// PlBase: which stored defect list a frame is corrected with, the lists
// shifted by the device's window offsets, and the static correction itself.
#include <algorithm>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/defect_table.h"
#include "device/front_buffer.h"
#include "device/pl_pipeline.h"
#include "pipeline/filters/defect_correct.h"

namespace vantrel {
namespace {

constexpr uint32_t kMaxWordOffsets = 32;

int16_t Clamp(int32_t v, uint32_t size) {
  const int32_t last = size ? static_cast<int32_t>(size) - 1 : 0;
  return static_cast<int16_t>(std::clamp(v, 0, last));
}

}  // namespace

void PlBase::DefectClear() {
  LOG_DEBUG("%s", "DefectClear");
  defectLoaded = 0;
  ClearDefectTables(defects);
  ClearDefectTables(adjustedDefects);
  // A map is reused while its frame and entry count match: a new list of
  // the same length would otherwise keep correcting the old pixels.
  const SettingsLock settings(*this);
  if (pipeline8)
    pl::PL_DefectClear(pipeline8);
  else if (pipeline16)
    pl::PL_DefectClear(pipeline16);
}

// Models that can skip keep two lists per resolution above the first: the
// binned one, then the skipped one.
uint32_t PlBase::DefectIndex(uint32_t res) const {
  const bool canSkip = (Flags() & modelflag::kBinSkip) != 0;
  uint32_t i = res;
  if (canSkip && res > 0) i = skip == 0 ? 2 * res - 1 : 2 * res;
  return i < kDefectTables ? i : kDefectTables - 1;
}

const DefectRecord& PlBase::DefectListFor(uint32_t res, bool adjusted) {
  const uint32_t i = DefectIndex(res);
  if (adjusted && defectOffsets) {
    BuildAdjustedDefects(res);
    if (!adjustedDefects[i].entries.empty()) return adjustedDefects[i];
  }
  return defects[i];
}

void PlBase::BuildAdjustedDefects(uint32_t res) {
  if (!device || !model || res >= kMaxResolutions) return;
  const uint32_t i = DefectIndex(res);
  if (!adjustedDefects[i].entries.empty()) return;
  const WordList words = device->GetWordList();
  const uint32_t n = std::min<uint32_t>(words.count & 0x7FFF, kMaxWordOffsets);
  if (!words.value) return;
  const ModelSlot* row = RowOf(model);
  const uint32_t entries = row ? row->defectnum : 0;
  uint32_t at;
  if (n == 2)
    at = 0;
  else if (entries && n == 2 * entries)
    at = 2 * i;
  else if (n == 2 * model->preview)
    at = 2 * res;
  else
    return;
  if (at + 1 >= n) return;
  const int32_t dx = static_cast<int16_t>(words.value[at]), dy = static_cast<int16_t>(words.value[at + 1]);
  if (dx == 0 && dy == 0) return;
  const uint32_t w = model->res[res].width, h = model->res[res].height;
  DefectRecord& out = adjustedDefects[i];
  out = defects[i];
  for (pl::DefectEntry& e : out.entries) {
    e.x = Clamp(e.x + dx, w);
    e.y = Clamp(e.y + dy, h);
  }
}

void PlBase::PlbDefectCorrect(FrontBuffer* frame) {
  if (!frame || !model || resolution >= kMaxResolutions) return;
  // The stored lists and the defect maps the pipeline keeps from them.
  const SettingsLock settings(*this);
  const bool raw = cfg && cfg->rawMode;
  const pl::DefectList list = DefectListFor(resolution, raw).List(raw);
  const int32_t w = static_cast<int32_t>(model->res[resolution].width);
  const int32_t h = static_cast<int32_t>(model->res[resolution].height);
  int32_t region[4];
  const int32_t* roi = nullptr;
  if (frame->auxRoiActive) {
    region[0] = frame->auxRect.left;
    region[1] = frame->auxRect.top;
    region[2] = frame->auxRect.right;
    region[3] = frame->auxRect.bottom;
    roi = region;
  }
  const ModelSlot* row = RowOf(model);
  const bool wide = SampleBits(frame->pixelFormat) > 8;
  if (wide && row && row->bitdepth > 8 && pipeline16)
    pl::PL_DefectCorrect(pipeline16, list, w, h, frame->data, roi);
  else if (!wide && pipeline8)
    pl::PL_DefectCorrect(pipeline8, list, w, h, frame->data, roi);
}

}  // namespace vantrel
