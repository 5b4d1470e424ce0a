// E3CMOS20000KPB's description: its board's registers, the 5440 x 3648
// sensor's page 0 registers the camera writes by name and the fixed lists
// of its start-up and trigger. Data only: the camera is in
// e3cmos20000kpb.cpp.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/common/sensor_5440.h"

namespace vantrel::group01::e3cmos20000kpb {

namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kFrameHigh, board27::kFrameLow, board27::kLineLength;
using board27::kGate;
using board27::kReadoutMode;  // by resolution (3, 1, 2; 0 at full depth)
using ioboard::kFlushStrobe;  // the frame memory is flushed while it is 1
using ioboard::kStream;       // 1 as the trigger mode's long exposure starts
constexpr uint16_t kFpgaVersion = 0xFE00;
constexpr uint16_t kChip = 0xFF00;  // the chip identifier, kChipId
constexpr uint16_t kChipId = 0x183A;
constexpr uint16_t kTecPower = 0x4200, kFan = 0x4900, kFanOff = 0x4A00;
constexpr uint16_t kLongArmed = 0x1F03;  // 1 while the long-exposure program is armed
constexpr uint16_t kLongTimer = 0x1F0F;  // the long-exposure timer: 0 while it is armed, 1 at each start
}  // namespace reg

// The sensor's page 0 registers: the restart (0x02, then 0x00, then the
// second register 0x11), the register the start-up clears after the
// set-up, the five readout-mode registers from kReadoutMode on, the
// trigger bit, the black level, and the first row read (12 bits) and the
// rows centred below it (11 bits), each a low byte then its high bits.
namespace sensor {
constexpr uint8_t kRestart = 0x00, kRestartRun = 0x01;
constexpr uint8_t kAfterSetup = 0x02;
constexpr uint8_t kReadoutMode = 0x03;
constexpr uint8_t kTrigger = 0x08;
constexpr uint8_t kBlackLevel = 0x45;
constexpr uint8_t kFirstRow = 0x6F, kCentredRows = 0x71;
}  // namespace sensor

// Page 0 register `r` of the sensor set to `value`.
constexpr RegRow Reg(uint8_t r, uint32_t value) { return Page(0, r, static_cast<uint8_t>(value)); }

// The restart that ends the start-up, the gate opened after it.
inline constexpr RegRow kRestart[] = {Reg(sensor::kRestart, 0x02),    Pause(5),
                                      Reg(sensor::kRestart, 0x00),    Pause(25),
                                      Reg(sensor::kRestartRun, 0x11), {reg::kGate, 0xFFFF}};

// Rows of the trigger slot. The sensor's trigger bit and board register
// kLongArmed arm the long-exposure program. The pause after the stop rows
// of 0xFFFF is written there as a write of register 0xFFFF, the pause row
// of the register programs.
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

}  // namespace vantrel::group01::e3cmos20000kpb
