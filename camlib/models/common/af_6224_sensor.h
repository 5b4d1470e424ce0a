// The 6224 x 4168 sensor (chip 0x1291) as the lens board of the older
// register map and its lensless twin read it (af_6224_board.h): its
// readouts (full, binned 2, binned 3) with their first rows, crops, shutters
// and line lengths at full bandwidth, its start-up and full-readout rows.
// The readout programs are known only by their first rows. Description data
// only.
#pragma once

#include "models/boards/io_board.h"
#include "models/common/af_6224_board.h"
#include "models/common/sensor_6224.h"

namespace vantrel::af6224sensor {

namespace s = sensor6224;

// Before the full readout's lists: its readout mode in the sensor.
inline constexpr RegRow kFullLead[] = {s::Sen(s::kFullReadoutMode, 0x00)};

// The shutter in pairs of lines, or (binned 2) in single lines: at least
// one step, a frame a step longer than a longer exposure.
inline constexpr AfShutterForm kPairs = {2, 2, 2, 2, 1, s::kLongestFrame};
inline constexpr AfShutterForm kSingles = {1, 1, 1, 1, 1, s::kLongestFrame};

// The readouts' first rows, crops, shutters and line lengths at full
// bandwidth.
inline constexpr AfSensor kSensor = {
    {kBoardTarget, 32, 32, false, false, false, s::kInitialLine, s::kHeight, 1},
    s::kWidth,
    s::kHeight,
    3,
    {{0, {}, 1, 25, 5, 43, kPairs, s::kLineBase[0]},
     {2, Rows(s::kBinned2Rows), 2, 25, 2, s::kBinnedCropRow, kSingles, s::kLineBase[1]},
     {3, Rows(s::kBinned3Rows), 3, 27, 1, s::kBinnedCropRow, kPairs, s::kLineBase[2]}},
    2,
    Rows(s::kStartRows),
    Rows(kFullLead),
    1,
    0,
    Rows(s::kFull8Rows),
    Rows(s::kFullHighRows),
    Rows(s::kFullCommonRows),
    false,
    0x0008,
    s::kRowPad,
    0x0018,
    0x0030,
    true,
    s::kFrameMargin,
    s::kFrameUnit,
    s::kLongestFrameLines};

}  // namespace vantrel::af6224sensor
