// Dynamic defect removal: an isolated pixel darker than a share of every
// same-colour neighbour (cold) or brighter than every neighbour by a factor
// (hot) takes the median of those neighbours. No stored list is involved.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::pl {

template <typename T>
struct Pipeline;

// An image of `channels` samples per pixel (1 or 3 examined; a fourth is
// skipped) in rows `pitch` samples apart. t1, t2: the cold and hot
// thresholds in per cent; both 0 leave the image untouched.
template <typename T>
struct DefectImage {
  T* data;
  int width, height;
  size_t pitch;
  uint8_t channels;
};
template <typename T>
void DynamicDefect(const DefectImage<T>& image, uint8_t t1, uint8_t t2);
inline bool DynamicDefectOn(uint8_t t1, uint8_t t2) { return t1 != 0 || t2 != 0; }

// The colour stage on the pipeline's work image: only images of 3 or 4
// samples per pixel are examined.
template <typename T>
void DynamicDefectColor(Pipeline<T>* pipeline, T* image, int width, int height);
// The raw mono frame, one sample per pixel with no row padding.
template <typename T>
void DynamicDefectMono(T* frame, int width, int height, uint8_t t1, uint8_t t2);

}  // namespace vantrel::pl
