// What the Sony boards with an image processor share beside its set-up and
// the filters of sonycmos/sony_filters.h: hardware sharpening offered from
// FPGA version 0x0600 on with the board's black level from feature byte 56,
// and two late writes of a start. Description data only.
#pragma once

#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sonyisp {

constexpr uint16_t kHwUsmFrom = 0x0600;
inline constexpr devcap::CapsRule kHwUsmCaps = {0, devcap::kHwUsm, kHwUsmFrom, true};

// Two of the later boards' last writes of a start, their meaning not
// given: 0xBE00 = 14 and 0xEE00 = 1.
inline constexpr RegRow kBe00[] = {{0xBE00, 14}};
inline constexpr RegRow kEe00[] = {{0xEE00, 1}};

}  // namespace vantrel::sonyisp
