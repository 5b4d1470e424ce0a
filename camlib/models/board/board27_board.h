// The 27 MHz I/O-line boards with frame memory (boards/board27.h,
// boards/board27_i2c.h) as the generic camera's I/O-line board
// (board/sony_io_board.h) runs them: its description for these boards, and
// the two services their sensors take from the board beside it, the
// exposure's clocks, shutter and frame lines on the one 27 MHz clock, and
// the gate's switch into and out of trigger mode.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/boards/io_board.h"
#include "models/boards/sony_io_board.h"

namespace vantrel {

class CSonyCmos;

struct Board27Timing {
  uint32_t clocks, shutter, frame;
};

// `time` us after `offset` clocks in lines of `line` clocks; the frame at
// `rate` (0.1 Hz) no shorter than `minFrame`; the shutter at least `margin`
// lines. `traced`: the frame traced as the exposure writer does.
Board27Timing Board27TimingOf(uint32_t time, uint32_t offset, uint32_t line, uint32_t rate, uint32_t minFrame,
                              uint32_t margin, bool traced);

// The I/O-line board of a 27 MHz board whose sensor `io` describes: lists
// in `lists`, the clock and the I/O ticks at 27 MHz, the logic version the
// open read, the family's trigger switch with the stream held by `hold`
// (exposure and gain sent again in video once the sequencer took its
// write) and a re-arm whose flush counts; the capability rule `caps`.
SonyIoBoardDesc Board27BoardOf(const SonyIoSensor& io, IoListForm lists, IoHoldForm hold, const devcap::CapsRule& caps);

// The board into trigger mode (the gate `gate` shut, the memory flushed,
// the gate's trigger form) or out of it (flushed, the gate open); the first
// failure ends it.
HRESULT Board27GateSwitch(CSonyCmos& cam, uint16_t gate, uint8_t on);

}  // namespace vantrel
