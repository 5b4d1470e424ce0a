// A stored settings record (from a preset) handed to a new pipeline: any
// 192 bytes must give clamped settings and built tables, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "pipeline/core/pipeline.h"

namespace {

// T is the sample type the pipeline is instantiated for; the checks on the restored settings are
// the same for either one.
template <typename T>
void Restore(const vantrel::pl::PipelineSettings& record, uint8_t pixelFormat, bool mono, bool tempTint) {
  using namespace vantrel::pl;
  PlModel model;
  model.gainMax = 400;
  model.flags = mono ? vantrel::modelflag::kMono : 0;
  MemoryStore store;
  store.tempTint = tempTint;
  const uint32_t range[3] = {10, 1000000, 1000};
  // These parameters point at locals and at the caller's record, all of which outlive the pipeline
  // because it is deleted before this function returns.
  PlNewParams params;
  params.model = &model;
  params.store = &store;
  params.exposureRange = range;
  params.width = 64;
  params.height = 48;
  params.pixelFormat = pixelFormat;
  params.settings = &record;
  Pipeline<T>* p = PL_New<T>(params);
  const PipelineSettings& s = p->settings;
  // Judged before PL_Delete, since s refers into the pipeline. Range ends pass (Gamma 20 and 180),
  // but a right edge equal to the width does not.
  const bool bad = s.Gamma < 20 || s.Gamma > 180 || s.Contrast < -255 || s.Contrast > 255 ||
                   s.AutoExposureTarget < 16 || s.AutoExposureTarget > 220 || s.Hue < -180 || s.Hue > 180 ||
                   !(s.abbRect[0] < s.abbRect[2] && s.abbRect[1] < s.abbRect[3]) || p->aeRect.right >= p->width ||
                   p->abbRect.bottom >= p->height;
  PL_Delete(p);
  if (bad) __builtin_trap();  // a value escaped its range
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::pl::PipelineSettings record;
  // One byte beyond the record is needed for the choice; further bytes are ignored.
  if (size < sizeof record + 1) return 0;
  std::memcpy(&record, data, sizeof record);
  const uint8_t choice = data[sizeof record];
  // Bit 0 picks 16-bit samples, bit 1 mono, bit 2 tempTint; the upper five bits give a format from
  // 0 to 19, so 0xF9 gives 31 % 20 = 11.
  if (choice & 1)
    Restore<uint16_t>(record, static_cast<uint8_t>((choice >> 3) % 20), choice & 2, choice & 4);
  else
    Restore<uint8_t>(record, 0, choice & 2, choice & 4);
  return 0;
}
