// The first cooled board of the short-wave-infrared Sony cameras
// (ATR3CMOS00390KMB's): the registers of its denoise tables beyond those
// the cooled board names beside the other boards of the sensor
// (swir_sony_board.h). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::swirsony::firstcooled {

// The 1-D and 5 x 5 denoise tables' registers, in the order of the
// entries boardfilters names; the enable word after them.
inline constexpr uint16_t kDenoise1d[] = {0x6000, 0x6200, 0x6400, 0x6600, 0x6800, 0x6A00, 0x6C00, 0x6E00,
                                          0x7000, 0xC200, 0xC400, 0xC600, 0xC800, 0xCA00, 0xCC00, 0xCE00,
                                          0x7200, 0x7400, 0xD400, 0xD600, 0xD800, 0xDA00};
inline constexpr uint16_t kDenoise2d[] = {0xDC00, 0xDE00, 0x7600, 0xF200, 0xF400, 0xF600};

}  // namespace vantrel::swirsony::firstcooled
