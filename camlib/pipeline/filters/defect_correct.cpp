#include "pipeline/filters/defect_correct.h"

#include "base/dllcfg.h"
#include "pipeline/core/pipeline.h"

namespace vantrel::pl {
namespace {

// Samples `step` apart: a pixel of `channels` samples in rows of `pitch`.
template <typename T>
struct Plane {
  T* data;
  size_t pitch;
  int32_t channels;
  T& At(int32_t x, int32_t y, int32_t c = 0) const { return data[size_t(y) * pitch + size_t(x * channels + c)]; }
};

template <typename T>
void Listed(const Plane<T>& p, const DefectEntry& e, int32_t c) {
  uint32_t sum = 0;
  for (int i = 0; i < e.kind; ++i) sum += p.At(e.x + e.dx[i], e.y + e.dy[i], c);
  p.At(e.x, e.y, c) = T(sum / e.kind);
}

template <typename T>
void Interior(const Plane<T>& p, const DefectEntry& e, int32_t s, int32_t c) {
  const uint32_t sum =
      uint32_t(p.At(e.x, e.y - s, c)) + p.At(e.x, e.y + s, c) + p.At(e.x + s, e.y, c) + p.At(e.x - s, e.y, c);
  p.At(e.x, e.y, c) = T(sum >> 2);
}

// A row (or, transposed, column) segment takes the mean of the lines s
// away on both sides, or a copy of the one that exists. Lines outside the
// frame are never read: a frame too small for either leaves the segment.
template <typename T>
void Segment(const Plane<T>& p, const DefectEntry& e, int32_t s, int32_t lines, int32_t c = 0) {
  const bool row = e.kind == kDefectRow;
  const int32_t l = SegmentLine(e);
  auto at = [&](int32_t along, int32_t line) -> T& { return row ? p.At(along, line, c) : p.At(line, along, c); };
  const bool before = l - s >= 0, after = l + s < lines;
  if (!before && !after) return;
  for (int32_t a = e.x; a <= e.y; ++a) {
    if (before && after)
      at(a, l) = T((uint32_t(at(a, l - s)) + at(a, l + s)) >> 1);
    else
      at(a, l) = at(a, before ? l - s : l + s);
  }
}

template <typename T>
void CorrectSpaced(const DefectMap& map, T* data, int32_t s) {
  const Plane<T> p{data, size_t(map.Width()), 1};
  for (int32_t i = 0; i < map.count; ++i) {
    const DefectEntry& e = map.entries[size_t(i)];
    if (e.kind == kDefectInterior)
      Interior(p, e, s, 0);
    else if (e.kind >= kDefectRow)
      Segment(p, e, s, e.kind == kDefectRow ? map.Height() : map.Width());
    else
      Listed(p, e, 0);
  }
}

template <typename T>
void CorrectFor(Pipeline<T>* p, const DefectList& list, int32_t width, int32_t height, void* data, const int32_t* roi) {
  // An index beyond the maps has no map of its own; sharing one would let
  // two lists rebuild each other's mapping every frame.
  if (list.index >= p->defectCache[0].size()) return;
  const bool mono = p->model && p->model->mono();
  DefectMap* map = &p->defectCache[list.raw ? 1 : 0][list.index];
  switch (p->pixelFormat) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
      if (!(map = CalDefect(map, list, width, height, roi, mono ? 1 : 2))) return;
      if (mono)
        CorrectDefectMono(*map, static_cast<T*>(data));
      else
        CorrectDefectBayer(*map, static_cast<T*>(data));
      return;
    case 5:
    case 6:
    case 7:
    case 11:
      if ((map = CalDefect(map, list, width, height, roi, 1))) CorrectDefectYuv(*map, static_cast<uint8_t*>(data));
      return;
    case 8:
      if ((map = CalDefect(map, list, width, height, roi, 1))) CorrectDefectRgb888(*map, static_cast<uint8_t*>(data));
      return;
    default:
      return;
  }
}

}  // namespace

template <typename T>
void CorrectDefectBayer(const DefectMap& map, T* data) {
  CorrectSpaced(map, data, 2);
}
template <typename T>
void CorrectDefectMono(const DefectMap& map, T* data) {
  CorrectSpaced(map, data, 1);
}

// Two bytes per pixel; the first is corrected, from the pixels above and
// below, and on even pixels also from the pixels left and right.
void CorrectDefectYuv(const DefectMap& map, uint8_t* data) {
  const Plane<uint8_t> p{data, size_t(map.Width()) * 2, 2};
  for (int32_t i = 0; i < map.count; ++i) {
    const DefectEntry& e = map.entries[size_t(i)];
    if (e.kind != kDefectInterior) continue;
    const uint32_t column = uint32_t(p.At(e.x, e.y - 1)) + p.At(e.x, e.y + 1);
    p.At(e.x, e.y) = uint8_t(e.x % 2 ? column >> 1 : (column + p.At(e.x - 1, e.y) + p.At(e.x + 1, e.y)) >> 2);
  }
}

// Three samples per pixel, each corrected from the same sample of its
// neighbours; row and column segments take the lines one pixel away.
void CorrectDefectRgb888(const DefectMap& map, uint8_t* data) {
  const Plane<uint8_t> p{data, size_t(map.Width()) * 3, 3};
  for (int32_t i = 0; i < map.count; ++i) {
    const DefectEntry& e = map.entries[size_t(i)];
    for (int32_t c = 0; c < 3; ++c) {
      if (e.kind >= kDefectRow)
        Segment(p, e, 1, e.kind == kDefectRow ? map.Height() : map.Width(), c);
      else if (e.kind == kDefectInterior)
        Interior(p, e, 1, c);
      else
        Listed(p, e, c);
    }
  }
}

template <typename T>
void PL_DefectCorrect(Pipeline<T>* p, const DefectList& list, int32_t width, int32_t height, void* data,
                      const int32_t* roi) {
  if (!p || !data || !Cfg().EnableDefect || !(p->settings.flags & kFlagDefect)) return;
  CorrectFor(p, list, width, height, data, roi);
}

#define VANTREL_DEFECT(T)                                                                                      \
  template void PL_DefectCorrect<T>(Pipeline<T>*, const DefectList&, int32_t, int32_t, void*, const int32_t*); \
  template void CorrectDefectBayer<T>(const DefectMap&, T*);                                                   \
  template void CorrectDefectMono<T>(const DefectMap&, T*);
VANTREL_DEFECT(uint8_t)
VANTREL_DEFECT(uint16_t)
#undef VANTREL_DEFECT

}  // namespace vantrel::pl
