// Static defect correction of raw frames: every mapped defect is replaced
// by the mean of its neighbours, before the frame is metered or processed.
#pragma once

#include <cstdint>

#include "pipeline/filters/defect_map.h"

namespace vantrel::pl {

template <typename T>
struct Pipeline;

// Corrects `data` (the frame, or the region `roi` of a width x height
// resolution) with the map of `list`, while the library's and the
// pipeline's defect switches are both on.
template <typename T>
void PL_DefectCorrect(Pipeline<T>* pipeline, const DefectList& list, int32_t width, int32_t height, void* data,
                      const int32_t* roi);

// Correctors over a map built by CalDefect for the same frame; the frame is
// map.Width() x map.Height() samples with no row padding.
template <typename T>
void CorrectDefectBayer(const DefectMap& map, T* data);
template <typename T>
void CorrectDefectMono(const DefectMap& map, T* data);
void CorrectDefectYuv(const DefectMap& map, uint8_t* data);
void CorrectDefectRgb888(const DefectMap& map, uint8_t* data);

}  // namespace vantrel::pl
