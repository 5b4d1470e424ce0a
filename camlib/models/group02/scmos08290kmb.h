// SCMOS08290KMB: the monochrome 3840 x 2160 Sony sensor with samples up to
// 12 bits, read in full or binned 2 x 2, on a board that times lines
// (B 0x0700, clocks of 24.0079 MHz, nine times longer on USB 2.0) and
// frames. Its third start-up program is known only in part: the camera runs
// against the simulator only.
#pragma once

#include <iterator>

#include "models/common/sensor_3840_desc.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::scmos08290kmb {

// The full readout's window at least 304 x 372.
inline constexpr Sensor3840Desc kSensor = {
    {0x0134, 304, 372, true, true, true, 1000, 2250, 9}, kSensor3840ProgramC, std::size(kSensor3840ProgramC)};

}  // namespace vantrel::group02::scmos08290kmb
