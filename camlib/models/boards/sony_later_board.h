// The later board of the 5440 x 3648 Sony sensor, which follows its
// first-generation board: registers reached one at a time or as bulk lists
// of board and sensor-page records, the chip identifier and the FPGA
// version in high words of their own, the frame gate and the crop of the
// 27 MHz boards' map, the frame memory flushed through the I/O-line boards'
// strobe, and a long-exposure program of its own that the trigger arms for
// exposures above 5 s (its timer and its armed flag, the sensor's trigger
// and restart pages). Description data only.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::sonylater {

namespace reg {
using board27::kGate;
using ioboard::kFlushStrobe;  // the frame memory is flushed while it is 1
using ioboard::kStream;       // 1 as the trigger mode's long exposure starts
constexpr uint16_t kFpgaVersion = 0xFE00;
constexpr uint16_t kChip = 0xFF00;  // the chip identifier, kChipId
constexpr uint16_t kChipId = 0x183A;
constexpr uint16_t kTecPower = 0x4200, kFan = 0x4900, kFanOff = 0x4A00;
constexpr uint16_t kLongArmed = 0x1F03;  // 1 while the long-exposure program is armed
constexpr uint16_t kLongTimer = 0x1F0F;  // the long-exposure timer: 0 while it is armed, 1 at each start
}  // namespace reg

// The sensor's page-0 registers the board's programs write.
namespace sensor {
constexpr uint8_t kRestart = 0x00;
constexpr uint8_t kTrigger = 0x08;
}  // namespace sensor

constexpr RegRow Reg(uint8_t r, uint32_t value) { return Page(0, r, static_cast<uint8_t>(value)); }

// The open: the chip after 100 ms (30 ms more after a miss), then the FPGA
// version. Each frame ends in a 68-byte trailer on a 180 MHz clock.
constexpr BoardChipCheck kOpen = {reg::kChip, reg::kChipId, 100, 30, false, reg::kFpgaVersion, false};
constexpr uint16_t kTrailerBytes = 68;
constexpr double kTickMHz = 180.0;

// Exposures above this run the long-exposure program in trigger mode.
constexpr uint32_t kLongExposureUs = 5000000;

// Rows of the trigger. The sensor's trigger bit and kLongArmed arm the
// long-exposure program. The pause after the stop rows of 0xFFFF is written
// there as a write of register 0xFFFF, the pause row of the register
// programs.
inline constexpr RegRow kStopped[] = {
    {reg::kLongArmed, 0}, Reg(sensor::kTrigger, 0x00), Reg(sensor::kRestart, 0x00), {reg::kGate, 0}, Pause(1)};
inline constexpr RegRow kLongArm[] = {Reg(sensor::kTrigger, 0x00),
                                      {reg::kLongTimer, 0},
                                      {reg::kGate, 0},
                                      {reg::kGate, 1},
                                      Pause(10),
                                      {reg::kGate, 0},
                                      Pause(1),
                                      {reg::kLongTimer, 1}};
inline constexpr RegRow kLongRun[] = {Pause(1),
                                      Reg(sensor::kTrigger, 0x01),
                                      {reg::kLongArmed, 1},
                                      {reg::kFlushStrobe, 1},
                                      Pause(1),
                                      {reg::kFlushStrobe, 0},
                                      Pause(1),
                                      {reg::kGate, 1},
                                      Pause(10),
                                      {reg::kLongArmed, 1}};
inline constexpr RegRow kLongUndo[] = {{reg::kLongArmed, 0}, Reg(sensor::kTrigger, 0x00), Reg(sensor::kRestart, 0x00)};

}  // namespace vantrel::sonylater
