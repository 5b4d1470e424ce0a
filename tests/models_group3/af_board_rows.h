// Rows of the lens boards of the older register map that both sensors on
// them write alike, as data their tables build on without the camera's
// headers.
#pragma once

#include <cstdint>

#include "support/board_rows.h"

namespace vantrel::test {

// An exposure's one pair list: the shutter SHS in the sensor's two
// registers from `shsReg`, the frame length VMAX (0x4000/0x5000), the
// exposure E and offset O clocks (0xEC05/0xEC06, 0xEC42/0xEC43) and the
// burst's clocks T (bits 32-47, 16-31, 0-15 in 0xEC24, 0xEC29, 0xEC25).
inline sony::Rows AfExposureList(uint16_t shsReg, uint32_t shs, uint32_t vmax, uint32_t e, uint32_t o, uint64_t t) {
  const auto hi = [](uint32_t v) { return static_cast<uint16_t>(v >> 16); };
  const auto lo = [](uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  return {Br(shsReg, shs & 0xFF),
          Br(static_cast<uint16_t>(shsReg + 1), (shs >> 8) & 0x7F),
          {'B', 0x4000, hi(vmax)},
          {'B', 0x5000, lo(vmax)},
          {'B', 0xEC05, hi(e)},
          {'B', 0xEC06, lo(e)},
          {'B', 0xEC42, hi(o)},
          {'B', 0xEC43, lo(o)},
          {'B', 0xEC24, static_cast<uint16_t>((t >> 32) & 0xFFFF)},
          {'B', 0xEC29, static_cast<uint16_t>((t >> 16) & 0xFFFF)},
          {'B', 0xEC25, static_cast<uint16_t>(t & 0xFFFF)},
          {'K', 0, 0}};
}

}  // namespace vantrel::test
