// What the Sony boards with an image processor share beside its set-up:
// sharpening in board registers 0xBC00 and 0xBD00 (a third of the
// strength), hardware sharpening offered from FPGA version 0x0600 on with
// the board's black level from feature byte 56, and the registers the
// denoise tables go to. Description data only.
#pragma once

#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sonyisp {

constexpr uint16_t kHwUsmFrom = 0x0600;
inline constexpr SonySharpen kSharpenThird = {0xBC00, 0xBD00, 3, 0};
inline constexpr devcap::CapsRule kHwUsmCaps = {0, devcap::kHwUsm, kHwUsmFrom, true};

// Two of the later boards' last writes of a start, their meaning not
// given: 0xBE00 = 14 and 0xEE00 = 1.
inline constexpr RegRow kBe00[] = {{0xBE00, 14}};
inline constexpr RegRow kEe00[] = {{0xEE00, 1}};

// The 1-D table's entries, the 5 x 5 table's, then the level.
inline constexpr SonyDenoise kDenoise = {
    {0x3000, 0x9100, 0x9200, 0x9300, 0x9400, 0x9500, 0x9600, 0x9700, 0x9800, 0x9900, 0x9A00,
     0x9B00, 0x9C00, 0x9D00, 0x9E00, 0x9F00, 0xC300, 0xC100, 0xC200, 0xB300, 0xC400, 0xB500},
    {0xC600, 0xB700, 0xB800, 0xB900, 0xBA00, 0xBB00},
    0xC500};

}  // namespace vantrel::sonyisp
