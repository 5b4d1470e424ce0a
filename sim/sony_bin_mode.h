// The first-generation Sony board's cameras whose line follows the board's
// bin mode (sony_bin_mode.cpp): the pace of their frames from the frame and
// line lengths the model wrote, at the clock and line count of the
// resolution the bin mode reads.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the board runs at as the model programmed it (lock held):
// its frame length in lines of its line length (taken in halves where the
// binned line is, a fraction of it where the exposure clock counts one), at
// the exposure clock of the bin mode's resolution and its lines counted as
// many times as the model counts them, with the exposure of the shutter
// the profile names in those lines; 0 for other cameras, or before the
// model set them.
SensorTimes SonyBinModeTimes(const Device& d);

}  // namespace vsim
