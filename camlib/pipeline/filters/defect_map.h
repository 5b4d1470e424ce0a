// Factory defect lists and their mapping onto the current frame geometry.
// A stored list holds full-resolution coordinates; a map holds the same
// defects moved into the frame (or region) being corrected, with the
// neighbours that replace each one chosen once per geometry.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace vantrel::pl {

// One defect, 14 bytes, laid out as the device stores it. Points use x, y
// and up to four neighbour offsets; segments (kinds 6, 7) use x..y as the
// first and last coordinate along the segment and bytes 4..5 as its row
// (kind 6) or column (kind 7).
struct DefectEntry {
  int16_t x, y;
  int8_t dx[4];
  int8_t dy[4];
  uint8_t kind;
  uint8_t pad;
};
static_assert(sizeof(DefectEntry) == 14, "device layout");

enum DefectKind : uint8_t { kDefectAuto = 0, kDefectInterior = 5, kDefectRow = 6, kDefectColumn = 7 };

inline int16_t SegmentLine(const DefectEntry& e) {
  int16_t v;
  std::memcpy(&v, e.dx, sizeof v);
  return v;
}
inline void SetSegmentLine(DefectEntry& e, int16_t v) { std::memcpy(e.dx, &v, sizeof v); }

// A list as the camera base keeps it, per resolution.
struct DefectList {
  uint16_t index = 0, resolution = 0;
  int32_t count = 0;
  uint8_t raw = 0;
  const DefectEntry* entries = nullptr;
};

// The geometry and list a map was built for. A map is reused only for the
// same list on the same frame size and region, so coordinates of one
// resolution or region never land in a frame of another.
struct DefectMapKey {
  int32_t rect[4] = {};
  int32_t frameWidth = 0, frameHeight = 0;
  uint16_t resolution = 0;
  int32_t listCount = 0;

  bool operator==(const DefectMapKey& o) const {
    return std::memcmp(rect, o.rect, sizeof rect) == 0 && frameWidth == o.frameWidth && frameHeight == o.frameHeight &&
           resolution == o.resolution && listCount == o.listCount;
  }
};

struct DefectMap {
  int32_t count = 0;
  bool built = false;
  DefectMapKey key;
  std::vector<DefectEntry> entries;

  int32_t Width() const { return key.rect[2] - key.rect[0]; }
  int32_t Height() const { return key.rect[3] - key.rect[1]; }
};

// Maps `list` into `map` for a width x height frame or the region `roi`
// (left, top, right, bottom; null for none) with neighbours `spacing`
// pixels apart. Rebuilds only when the geometry or the list changed.
DefectMap* CalDefect(DefectMap* map, const DefectList& list, int32_t width, int32_t height, const int32_t* roi,
                     int spacing);

}  // namespace vantrel::pl
