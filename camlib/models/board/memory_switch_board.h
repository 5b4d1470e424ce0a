// The first-generation Sony boards whose frame memory sits behind the
// I/O-line boards' registers: switched to real time at 0xB600 and flushed
// through the strobe 0xB200 around a FIFO reset (boards/realtime_switch_map.h,
// boards/io_board.h), some announcing raw stills in their word list;
// everything else is the first-generation board's.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/sony_first_board.h"

namespace vantrel {

// The logic versions whose word list announces raw stills with two zero
// words (none where `rawStillsTo` is 0).
struct RawStillVersions {
  uint16_t from = 0, to = 0;
};

std::unique_ptr<SonyFirstBoard> NewMemorySwitchBoard(CUsb& usb, const SonyBoardSensor& desc,
                                                     const SonyFirstBoardForm& form, RawStillVersions raw = {});

}  // namespace vantrel
