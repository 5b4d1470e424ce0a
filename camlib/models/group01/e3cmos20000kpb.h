// E3CMOS20000KPB's description: the registers of its board
// (boards/sony_later_board.h, which holds the trigger's lists) its sensor
// writes, the 5440 x 3648 sensor's page 0 registers it writes by name and
// the fixed list of its start-up. Data only: the camera is in
// e3cmos20000kpb.cpp.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/sony_later_board.h"
#include "models/common/sensor_5440.h"

namespace vantrel::group01::e3cmos20000kpb {

namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kFrameHigh, board27::kFrameLow, board27::kLineLength;
using board27::kReadoutMode;  // by resolution (3, 1, 2; 0 at full depth)
using sonylater::reg::kGate, sonylater::reg::kFlushStrobe, sonylater::reg::kStream;
using sonylater::reg::kLongTimer;
}  // namespace reg

// The sensor's page 0 registers: the restart (0x02, then 0x00, then the
// second register 0x11), the register the start-up clears after the
// set-up, the five readout-mode registers from kReadoutMode on, the
// trigger bit, the black level, and the first row read (12 bits) and the
// rows centred below it (11 bits), each a low byte then its high bits.
namespace sensor {
using sonylater::sensor::kRestart, sonylater::sensor::kTrigger;
constexpr uint8_t kRestartRun = 0x01;
constexpr uint8_t kAfterSetup = 0x02;
constexpr uint8_t kReadoutMode = 0x03;
constexpr uint8_t kBlackLevel = 0x45;
constexpr uint8_t kFirstRow = 0x6F, kCentredRows = 0x71;
}  // namespace sensor

// Page 0 register `r` of the sensor set to `value`.
using sonylater::Reg;

// The restart that ends the start-up, the gate opened after it.
inline constexpr RegRow kRestart[] = {Reg(sensor::kRestart, 0x02),    Pause(5),
                                      Reg(sensor::kRestart, 0x00),    Pause(25),
                                      Reg(sensor::kRestartRun, 0x11), {reg::kGate, 0xFFFF}};
}  // namespace vantrel::group01::e3cmos20000kpb
