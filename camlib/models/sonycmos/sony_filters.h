// The board's sharpening and denoise of the Sony cameras that carry them
// (the SonySharpen and SonyDenoise descriptions): one body
// each, and the filters of the later 8176 x 5616 boards and their kin, a
// third of the strength in 0xBC00 and 0xBD00 and the denoise tables from
// 0x3000 and 0x9100 on, the strength in 0xC500, offered from FPGA version
// 0x0600 on.
#pragma once

#include <cstdint>

#include "device/caps.h"
#include "host/types.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

class CUsb;

// The strength divided as the description says, in both registers; the
// second write's result.
HRESULT SendSonySharpen(CUsb& cam, const SonySharpen& sharpen, int32_t strength);
// CalcDenoiseTable's entries for the level and the level itself, one pair
// list; its result.
HRESULT SendSonyDenoise(CUsb& cam, const SonyDenoise& denoise, int32_t level);

namespace sonyfilters {

inline constexpr SonySharpen kThirdSharpen = {0xBC00, 0xBD00, 3, 0};
inline constexpr SonyDenoise kDenoise = {
    {0x3000, 0x9100, 0x9200, 0x9300, 0x9400, 0x9500, 0x9600, 0x9700, 0x9800, 0x9900, 0x9A00,
     0x9B00, 0x9C00, 0x9D00, 0x9E00, 0x9F00, 0xC300, 0xC100, 0xC200, 0xB300, 0xC400, 0xB500},
    {0xC600, 0xB700, 0xB800, 0xB900, 0xBA00, 0xBB00},
    0xC500};
// Both filters from FPGA version 0x0600 on, the board's black level from
// feature byte 56.
inline constexpr devcap::CapsRule kFromVersion0600 = {0, devcap::kHwUsm | devcap::kDenoise, 0x0600, true};

}  // namespace sonyfilters
}  // namespace vantrel
