// The mosaic's tiles placed block by block: whatever the blocks' sizes (a
// block ending inside a row, spanning rows, tiles and tile rows), a stream
// of nine tiles and a trailer makes the picture in pixel order with the
// trailer at its end, and nothing is written beyond the frame.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "models/group04/mosaic_tiles.h"

namespace vantrel::test {
namespace mosaic_tiles_test {

// Tiles of 5 x 3 samples of 2 bytes, a 15 x 9 picture, a 4-byte trailer.
constexpr uint32_t kTileW = 5, kTileH = 3, kWidth = 15, kHeight = 9, kBps = 2, kTrailer = 4;
constexpr uint32_t kImage = kWidth * kHeight * kBps;

// The stream as the board sends it: tile rows, tiles, rows, each sample's
// two bytes naming its picture column and row; then the trailer.
std::vector<uint8_t> Stream() {
  std::vector<uint8_t> s;
  for (uint32_t tr = 0; tr < 3; ++tr)
    for (uint32_t tc = 0; tc < 3; ++tc)
      for (uint32_t r = 0; r < kTileH; ++r)
        for (uint32_t c = 0; c < kTileW; ++c) {
          s.push_back(static_cast<uint8_t>(tc * kTileW + c));
          s.push_back(static_cast<uint8_t>(tr * kTileH + r));
        }
  for (uint8_t t = 0; t < kTrailer; ++t) s.push_back(static_cast<uint8_t>(0xA0 + t));
  return s;
}

TEST(MosaicTiles, BlocksOfAnySizeMakeThePictureInPixelOrder) {
  const std::vector<uint8_t> stream = Stream();
  std::vector<uint8_t> want;
  for (uint32_t y = 0; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) {
      want.push_back(static_cast<uint8_t>(x));
      want.push_back(static_cast<uint8_t>(y));
    }
  for (uint8_t t = 0; t < kTrailer; ++t) want.push_back(static_cast<uint8_t>(0xA0 + t));
  const mosaic::Layout layout = {kTileW, kTileH, kWidth};
  for (const uint32_t block :
       {1u, 3u, 7u, 10u, 31u, kTileW * kTileH * kBps + 1, static_cast<uint32_t>(stream.size())}) {
    SCOPED_TRACE(block);
    // Room for a guard beyond the frame that must stay untouched.
    std::vector<uint8_t> frame(kImage + kTrailer + 16, 0xEE);
    mosaic::Cursor cursor;
    cursor.bytesPerSample = kBps;
    for (uint32_t at = 0; at < stream.size(); at += block)
      mosaic::Place(frame.data(), kImage + kTrailer, layout, cursor, stream.data() + at,
                    std::min<uint32_t>(block, static_cast<uint32_t>(stream.size()) - at));
    EXPECT_EQ(want, std::vector<uint8_t>(frame.begin(), frame.begin() + kImage + kTrailer));
    EXPECT_EQ(std::vector<uint8_t>(16, 0xEE), std::vector<uint8_t>(frame.begin() + kImage + kTrailer, frame.end()));
  }
}

TEST(MosaicTiles, AStreamLongerThanTheFrameStopsAtItsEnd) {
  std::vector<uint8_t> stream = Stream();
  stream.resize(stream.size() + 100, 0x55);
  std::vector<uint8_t> frame(kImage + kTrailer + 16, 0xEE);
  mosaic::Cursor cursor;
  cursor.bytesPerSample = kBps;
  mosaic::Place(frame.data(), kImage + kTrailer, {kTileW, kTileH, kWidth}, cursor, stream.data(),
                static_cast<uint32_t>(stream.size()));
  EXPECT_EQ(std::vector<uint8_t>(16, 0xEE), std::vector<uint8_t>(frame.begin() + kImage + kTrailer, frame.end()));
}

}  // namespace mosaic_tiles_test
}  // namespace vantrel::test
