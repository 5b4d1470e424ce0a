// The cooler of the later I/O-line boards with frame memory, as their board
// (board/io_line_cooler.h) reads it: the TEC, its target, the fan and the
// thermometer on the board's cooling registers, one write at a time, the
// TEC's state kept in the camera's power switch; what each board differs
// in: a pause before the target, how the heater's switch-off answers and
// where the cooler's voltage is read. Description data only.
#pragma once

#include <cstdint>

namespace vantrel {

struct IoLineCoolerDesc {
  // A pause before the target's own 20 ms (the board settling twice).
  uint32_t targetPauseMs = 0;
  // The heater's switch-off returns its write's result (else S_OK whatever
  // the write reports).
  bool heaterOffReported = false;
  // The cooler's voltage, read latched, in `voltage` from firmware revision
  // `voltageFrom` on and in `olderVoltage` before it; 0: no voltage read
  // (the camera's answer).
  uint16_t voltage = 0;
  uint16_t olderVoltage = 0;
  uint16_t voltageFrom = 0;
};

namespace iolinecooler {

constexpr uint16_t kTecVoltage = 0x4600;
constexpr uint16_t kOlderTecVoltage = 0x7200;

// The 0x1291 board with frame memory (the cooled 2992 x 3000 and 6224 x 4168
// sensors): its heater's switch-off answers, no voltage read.
inline constexpr IoLineCoolerDesc kDdrBoard = {0, true, 0, 0, 0};
// The cooled 1600 x 1100 sensor's board (chip 0x432A): the target after the
// board settled twice, the voltage in its one register.
inline constexpr IoLineCoolerDesc kCooled432aBoard = {20, false, kTecVoltage, kTecVoltage, 0};
// The cooled 1605 sensor's board: the voltage in its older register before
// firmware revision 256.
inline constexpr IoLineCoolerDesc kCooled1605Board = {0, false, kTecVoltage, kOlderTecVoltage, 256};

}  // namespace iolinecooler
}  // namespace vantrel
