// A catalogue row of its own for the defect readers: resolution count and
// the paired-table flag are what the readers take from a model.
#pragma once

#include "device/catalogue.h"

namespace vantrel::test {

inline ModelSlot DefectModel(uint32_t resolutions, bool pairs, uint64_t extraFlags = 0) {
  ModelSlot s = ModelRow();
  s.model.name = u"DefectModel";
  s.model.preview = resolutions;
  s.model.flag = (pairs ? modelflag::kBinSkip : 0) | extraFlags;
  s.defectnum = pairs ? 2 * resolutions - 1 : resolutions;
  for (uint32_t i = 0; i < resolutions && i < kMaxResolutions; ++i) s.model.res[i] = {4000u >> i, 3000u >> i};
  return s;
}

}  // namespace vantrel::test
