// The bulk-list board of chip 0x1001 (SCMOS09050KPA's): its chip check,
// the FPGA version from which it has a tail light, and the board writes of
// its trigger around the frame memory's flush, a single exposure past
// `kLongSingleExposureUs` on its long-exposure timer, any other count
// (whose arming ends with the count). The rows of 0x1000 and 0x1001 are
// sensor rows of pages 0 and 1 through the bridge. Description data only:
// board/board_1001_board.cpp runs it.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::board1001 {

// The open: chip 0x1001, a 30 ms pause after each miss, then the FPGA version.
inline constexpr BoardChipCheck kOpen = {0xFF00, 0x1001, 100, 30, false, 0xFEFF, false};
constexpr uint16_t kTailLightVersion = 0x420;
constexpr uint32_t kLongSingleExposureUs = 5000000;

inline constexpr RegRow kLongTriggerOpen[] = {{0x1000, 0x0210}, {0x0100, 0}, {0x0100, 1},
                                              Pause(10),        {0x0100, 0}, Pause(1)};
inline constexpr RegRow kLongTriggerRun[] = {Pause(10), {0x0100, 1}, {0x1F03, 1}, Pause(150), {0x1001, 0x9E05}};
inline constexpr RegRow kTriggerOpen[] = {{0x1F03, 0}, {0x1000, 0x0001}, {0x1000, 0x0210}, {0x0100, 0}, Pause(1)};
inline constexpr RegRow kRearmPause = Pause(10);
// The arming's rows ahead of the count.
inline constexpr RegRow kArmRows[] = {{0x1001, 0x9E01}, {0x1000, 0x0004}};

}  // namespace vantrel::board1001
