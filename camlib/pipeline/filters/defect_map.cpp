#include "pipeline/filters/defect_map.h"

#include <algorithm>
#include <new>

#include "base/trace.h"

namespace vantrel::pl {
namespace {

struct Geometry {
  int32_t w, h, s;
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && x < w && y >= 0 && y < h; }
};

struct Offset {
  int8_t dx, dy;
};

// Neighbours of an automatic defect by its position against the border
// bands (s pixels wide); the left band is classed first, then the top-right
// corner, the interior and the single bands.
int AutoNeighbours(const Geometry& g, int32_t x, int32_t y, Offset out[4]) {
  const int8_t s = int8_t(g.s), n = int8_t(-g.s);
  const bool left = x < g.s, right = x >= g.w - g.s, top = y < g.s, bottom = y >= g.h - g.s;
  auto set = [&](std::initializer_list<Offset> list) {
    std::copy(list.begin(), list.end(), out);
    return int(list.size());
  };
  if (left && top) return set({{s, 0}, {0, s}});
  if (left && bottom) return set({{0, n}, {s, 0}});
  if (left) return set({{0, n}, {s, 0}, {0, s}});
  if (right && top) return set({{n, 0}, {0, s}});
  if (!right && !top && !bottom) return set({{0, n}, {0, s}, {n, 0}, {s, 0}});
  if (top) return set({{n, 0}, {s, 0}, {0, s}});
  if (bottom && !right) return set({{n, 0}, {s, 0}, {0, n}});
  if (!bottom) return set({{0, n}, {n, 0}, {0, s}});
  return set({{n, 0}, {0, n}});
}

// Keeps, in order, the neighbours inside the frame; the kind becomes their
// number, or stays 5 for an interior pixel that kept all four. Also guards
// the automatic choice on frames narrower than two spacings.
bool KeepInside(const Geometry& g, DefectEntry& e, const Offset* in, int n, bool interior) {
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    if (!g.Inside(e.x + in[i].dx, e.y + in[i].dy)) continue;
    e.dx[kept] = in[i].dx, e.dy[kept] = in[i].dy;
    ++kept;
  }
  e.kind = uint8_t(interior && kept == 4 ? kDefectInterior : kept);
  return kept > 0;
}

bool MapPoint(const Geometry& g, DefectEntry& e) {
  if (!g.Inside(e.x, e.y)) return false;
  Offset list[4];
  if (e.kind == kDefectAuto) {
    const int n = AutoNeighbours(g, e.x, e.y, list);
    return KeepInside(g, e, list, n, n == 4);
  }
  // An interior entry carries four neighbours; a stored kind never makes the
  // copy run past the four slots.
  const bool interior = e.kind == kDefectInterior;
  const int n = interior ? 4 : std::min<int>(e.kind, 4);
  for (int i = 0; i < 4; ++i) list[i] = {e.dx[i], e.dy[i]};  // only the first n are read
  return KeepInside(g, e, list, n, interior);
}

bool MapSegment(const Geometry& g, DefectEntry& e) {
  const bool row = e.kind == kDefectRow;
  const int32_t along = row ? g.w : g.h, across = row ? g.h : g.w;
  e.x = int16_t(std::clamp<int32_t>(e.x, 0, along - 1));
  e.y = int16_t(std::clamp<int32_t>(e.y, 0, along - 1));
  const int32_t line = SegmentLine(e);
  return e.x < e.y && line >= 0 && line < across;
}

// Moves a stored entry into region coordinates; a point or segment that
// ends up outside the int16 range can only be outside the frame.
bool Translate(DefectEntry& e, int32_t left, int32_t top) {
  const bool column = e.kind == kDefectColumn;
  const int32_t a = int32_t(e.x) - (column ? top : left), b = int32_t(e.y) - (column ? top : left);
  const int32_t line = int32_t(SegmentLine(e)) - (column ? left : top);
  const int32_t px = int32_t(e.x) - left, py = int32_t(e.y) - top;
  const bool segment = e.kind == kDefectRow || column;
  auto fits = [](int32_t v) { return v >= INT16_MIN && v <= INT16_MAX; };
  if (segment) {
    if (!fits(line)) return false;
    e.x = int16_t(std::clamp<int32_t>(a, INT16_MIN, INT16_MAX));
    e.y = int16_t(std::clamp<int32_t>(b, INT16_MIN, INT16_MAX));
    SetSegmentLine(e, int16_t(line));
    return true;
  }
  if (!fits(px) || !fits(py)) return false;
  e.x = int16_t(px), e.y = int16_t(py);
  return true;
}

bool MapEntry(const Geometry& g, const int32_t* rect, DefectEntry& e) {
  if (e.kind > kDefectColumn || e.kind == kDefectInterior) return false;
  if (!Translate(e, rect[0], rect[1])) return false;
  return e.kind >= kDefectRow ? MapSegment(g, e) : MapPoint(g, e);
}

}  // namespace

DefectMap* CalDefect(DefectMap* map, const DefectList& list, int32_t width, int32_t height, const int32_t* roi,
                     int spacing) {
  DefectMapKey key;
  const int32_t whole[4] = {0, 0, width, height};
  std::copy(roi ? roi : whole, (roi ? roi : whole) + 4, key.rect);
  key.frameWidth = width, key.frameHeight = height;
  key.resolution = list.resolution, key.listCount = list.count;
  if (map->built && map->key == key) return map;
  LOG_DEBUG("%s: cnt = %d, res = %hu, idx = %hu, raw = %d, roi = [%d, %d, %d, %d]", "CalDefect", list.count,
            list.resolution, list.index, list.raw ? 1 : 0, key.rect[0], key.rect[1], key.rect[2], key.rect[3]);
  const size_t count = list.count > 0 && list.entries ? size_t(list.count) : 0;
  try {
    if (map->entries.size() < count) map->entries.resize(count);
  } catch (const std::bad_alloc&) {
    *map = DefectMap{};
    return nullptr;
  }
  map->key = key, map->built = true, map->count = 0;
  const Geometry g{key.rect[2] - key.rect[0], key.rect[3] - key.rect[1], spacing};
  for (size_t i = 0; i < count && g.w > 0 && g.h > 0; ++i) {
    DefectEntry e = list.entries[i];
    if (MapEntry(g, key.rect, e)) map->entries[size_t(map->count++)] = e;
  }
  LOG_DEBUG("%s: ok, %d", "CalDefect", map->count);
  return map;
}

}  // namespace vantrel::pl
