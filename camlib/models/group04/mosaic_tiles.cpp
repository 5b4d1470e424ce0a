/*
 * Copies a stream sent tile after tile into picture rows; the cursor carries the position between
 * calls, so a block may end anywhere, even inside a sample.
 */
#include "models/group04/mosaic_tiles.h"

#include <algorithm>
#include <cstring>

namespace vantrel::mosaic {

void Place(uint8_t* frame, uint32_t frameBytes, const Layout& layout, Cursor& c, const uint8_t* data, uint32_t n) {
  const uint32_t bps = c.bytesPerSample ? c.bytesPerSample : 1;
  if (!layout.tileWidth || !layout.tileHeight) return;
  uint32_t p = 0;
  while (p < n) {
    const uint64_t index = uint64_t{layout.tileWidth} * c.tileColumn +
                           (uint64_t{layout.tileHeight} * c.tileRow + c.row) * layout.fullWidth;
    // The column counts bytes, so it is added after the scaling.
    const uint64_t at = index * bps + c.column;
    const uint32_t rowBytes = layout.tileWidth * bps;
    const uint32_t rowLeft = c.column < rowBytes ? rowBytes - c.column : 0;
    const uint32_t rest = n - p;
    const uint32_t take = rest <= rowLeft ? rest : rowLeft;
    if (at < frameBytes) {
      const auto room = static_cast<uint32_t>(std::min<uint64_t>(take, frameBytes - at));
      std::memcpy(frame + at, data + p, room);
    }
    p += take;
    // A row filled exactly at the block's end wraps on the next call, whose first pass takes 0
    // bytes.
    if (rest <= rowLeft) {
      c.column += take;
      return;
    }
    c.column = 0;
    if (++c.row < layout.tileHeight) continue;
    c.row = 0;
    if (++c.tileColumn < kTilesAcross) continue;
    c.tileColumn = 0;
    // After the ninth tile, row 3 puts the trailer right below the tiles.
    ++c.tileRow;
  }
}

}  // namespace vantrel::mosaic
