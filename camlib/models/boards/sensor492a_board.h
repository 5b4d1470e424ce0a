// The I/O-line boards of the 8176 x 5616 Sony sensor of chip 0x492A whose
// one clock counts the line length, the exposure ticks and the I/O block's
// frame timing (board/sensor_492a_board.h): their clock, chip check and
// registers, and the forms their revisions differ in. Description data
// only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel {

// The board a camera of the line sits on: its clock, chip check and
// registers, and the forms its revisions differ in.
struct Sensor492aBoard {
  double ioMHz;  // ticks a microsecond of the line length, exposure and I/O block
  BoardChipCheck open;
  uint16_t readout;                 // the resolution index at start-up
  uint16_t gate;                    // frames let through: 0 triggered, 0xFFFF free running
  uint16_t mixed;                   // the mixed trigger in external mode
  uint16_t crop[4];                 // the board's crop: width / 4, height, left, top
  uint16_t fullLeft;                // the crop's left of readout 0
  uint16_t frameLength[2];          // high, low word
  uint16_t exposureTicks[2];        // high, low word
  uint16_t shutterTicks[2];         // high, low word
  uint16_t period[3];               // bits 32-47, 16-31, 0-15
  bool periodPastFrame;             // line x (frame + 100); else line x (full + 2400 + frame) - ticks
  uint16_t lineLength, lineSettle;  // the board's line length and, unless 0, 9000 after it
  bool packetsByRow;                // the row's packets (0x5A00-0x5E00); else the frame memory's layout
  uint16_t entry[7];                // a sequencer entry's ticks (high, low), shutter, frame (high, low),
                                    // shutter ticks (high, low)
  uint16_t entryGain;               // a sequencer entry's gain code
  bool pulseAlone;                  // the software pulse as three single writes; else one pair list
  bool realtimeFlag;                // real time is the flag in 0xB600; else the memory's slots
  uint16_t fastLevel2[8][2];        // the fast link's line lengths of level 2 (8-bit, high depth)
  // The re-arm always lets the stream go before it reports a failure, and
  // the start-up's video gate reports its own.
  bool checkedRestart;
  // The window's high bytes masked to the sensor's fields (6 and 5 bits).
  bool maskedWindow;
};

}  // namespace vantrel
