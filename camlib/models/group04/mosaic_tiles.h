// The frame of a board that sends the tiles of a mosaic of sensors one
// after the other: three tile rows of three tiles, each tile as its rows of
// whole tile width, the trailer after the last tile. Placing each block of
// the stream as it arrives puts every tile row where it belongs in the
// picture, and the trailer at the frame's end. Pure logic on memory; the
// camera (atr3cmos47190kma.cpp) calls it from its grab.
#pragma once

#include <cstdint>

namespace vantrel::mosaic {

constexpr uint32_t kTilesAcross = 3;

// Where a frame's stream has got to. Zeroed for every frame.
struct Cursor {
  uint32_t bytesPerSample = 1;
  uint32_t tileRow = 0, tileColumn = 0;
  uint32_t row = 0;      // row in the tile
  uint32_t column = 0;   // samples of the tile's row placed
  bool dropped = false;  // a block came short: the frame is not delivered
};

// The picture: one tile's size in samples and the picture's width.
struct Layout {
  uint32_t tileWidth, tileHeight;
  uint32_t fullWidth;
};

// Places `n` stream bytes into `frame` (`frameBytes` long, the picture and
// its trailer); nothing is written beyond the frame.
void Place(uint8_t* frame, uint32_t frameBytes, const Layout& layout, Cursor& cursor, const uint8_t* data, uint32_t n);

}  // namespace vantrel::mosaic
