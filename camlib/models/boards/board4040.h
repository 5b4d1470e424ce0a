// The board of chip 0x4040 that times its sensor itself: what the models
// on it differ in (Board4040Desc), its open, trailers and clocks, and its
// frame-rate limit. Its registers are named in board4040_map.h.
// Description data and pure rules only.
#pragma once

#include <cstdint>

#include "models/boards/board4040_map.h"
#include "models/boards/io_board.h"

namespace vantrel {
namespace board4040 {

constexpr uint16_t kHdrMerge = 2;
constexpr uint16_t kDenoiseOffValue = 8;
constexpr uint16_t kNoLocation = 0x9999;
// The hardware variant whose rows may carry the location receiver.
constexpr uint16_t kLocationVariant = 2;

constexpr uint16_t kChipId = 0x4040;
// The open: chip 0x4040 in 0xFF00 every 100 ms, then the version word from
// 0xFE00; no version byte.
constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, false, 0xFE00, false, false};
// The trailer's tick clock and the I/O unit's, a microsecond.
constexpr double kTickMHz = 100.0, kIoMHz = 50.0;
// The trailers without and with the location block.
constexpr uint16_t kTrailerBytes = 68, kLocationTrailerBytes = 132;

// The slowest precise rate the board takes, 1 frame a second; the other
// boards of the group that take it share it.
constexpr uint32_t kMinFrameRate = 10;

// The frame-rate limit of a window `window` rows high at a resolution
// `height` rows high and `bandwidth` percent, in the precise rate's unit:
// factor x (height + 17) / (window + 17) x bandwidth / 100, the heights
// halved first where `halved`; a product of 6,553,500 or more is 0xFFFE.
constexpr uint32_t MaxFrameRate(uint32_t height, uint32_t window, uint32_t factor, bool halved, uint32_t bandwidth) {
  const uint32_t h = halved ? height / 2 : height, w = halved ? window / 2 : window;
  const uint32_t r = (h + 17) * factor / (w + 17) * bandwidth;
  return r < 6553500u ? (r / 100) & 0xFFFF : 0xFFFE;
}

}  // namespace board4040

// What the models on the board differ in.
struct Board4040Desc {
  // The frame-rate limit's factor by resolution index (0, 1) and for RAW8
  // (second) or any other format (first); the heights halved at index 1.
  uint32_t rateFactor[2][2];
  bool halvedAtIndex1;
  // The HDR merge's K and B at index 1 are offset by these (K first).
  uint16_t hdrOffsetAt1[2];
  // The fan's speed word for levels 1 to 4, and for any other level.
  uint16_t fanSpeeds[4];
  uint16_t otherFanSpeed;
  // The board takes the gain in percent (reg::kGain); without it the gain
  // is the family's, which the board does not take.
  bool takesGain = true;
};

}  // namespace vantrel
