// The board-driven focus motor and light source of the microscope boards:
// the motor's position in steps kept in the top 11 bits of a board register,
// moved by a distance and direction register and a start pulse; the light's
// level in tenths of a percent with a switch beside it. Descriptions and
// the shared bodies that read them.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CUsb;

struct FocusDrive {
  uint16_t position;   // the motor's position, in steps << shift
  uint16_t target;     // the position asked for, in steps << shift
  uint16_t move;       // the distance in steps << shift, plus `upward` for a move up
  uint16_t start;      // the start pulse: 0, then 1
  uint16_t polarity;   // read: 1 or 2, how the direction line runs
  uint16_t direction;  // the direction line
  uint16_t enable;     // the motor's enable, cleared before a move
  uint8_t shift;
  uint16_t upward;
  uint16_t mostSteps;    // the most steps one command moves
  uint32_t recordFirst;  // the focus-motor record's first field
};

struct BoardLight {
  uint16_t level;  // the level x `times`, while on
  uint16_t on;     // 1 on, 0 off
  uint16_t times;
};

// The motor moved to `position`: the distance from where it stands in
// commands of at most `mostSteps`, then the target written (its result).
// A failed read of the position or of the polarity ends the move with that
// failure.
HRESULT MoveFocus(CUsb& usb, const FocusDrive& drive, int32_t position);
// The position the motor stands at; a failed read is returned.
HRESULT ReadFocus(CUsb& usb, const FocusDrive& drive, int32_t* position);
// The light at `level` (0: off, the level left alone); the last write's
// result.
HRESULT SetBoardLight(CUsb& usb, const BoardLight& light, int32_t level);

}  // namespace vantrel
