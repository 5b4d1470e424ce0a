// The cooled bulk-list boards with an I/O block of the 5440 x 3648 sensor,
// chip 0x183A (board/cooled_5440_io_board.h): their chip check and the
// forms their revisions take. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel {

struct Cooled5440IoBoardDesc {
  bool colour;          // the colour model's offset list of two zeros
  bool pulseAsRecords;  // the software pulse as records; else a pair list
  // The later board: the heater, the later cooled boards' cooler and fan,
  // its re-arm past a failing step, the FPGA version read when asked.
  bool laterBoard;
  // Its fourth revision: no exposure sequencer, no TEC voltage, the
  // trigger reload alone in the capability word.
  bool fourthRevision;
};

namespace cooled5440io {

inline constexpr uint16_t kChipId = 0x183A;
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0xFE00, false, true};

}  // namespace cooled5440io
}  // namespace vantrel
