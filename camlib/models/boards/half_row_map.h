// The registers of the board of chip 0xB01A that sends ATR3CMOS557060KMA's
// frames as half rows and frames itself in free run, beyond the I/O-line
// board's (io_board.h): the chip identifier it answers, the sample width, the resolution and the window's
// rows where the 27 MHz boards keep them (board27_map.h), the window onto
// the sensor controller's 32-bit registers, the free run with its clock and
// period, and the cooling block and sequencer entry's exposure of this
// board. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/boards/sony_boards.h"

namespace vantrel::halfrowboard {

constexpr uint16_t kChipId = 0xB01A;
constexpr uint16_t kSampleBits = sonyboard::kHighBitDepth;  // 1: samples wider than 8 bits
constexpr uint16_t kResolution = board27::kReadoutMode;
constexpr uint16_t kWindowHeight = board27::kCropHeight, kWindowTop = board27::kCropTop;  // rows only
// The controller's window: address, then bits 16-31 and 0-15 of a write;
// a read's address, then its bits 16-31 and 0-15.
constexpr uint16_t kCtrlAddress = 0x1001, kCtrlHigh = 0x1002, kCtrlLow = 0x1003;
constexpr uint16_t kCtrlReadAddress = 0x1004, kCtrlReadHigh = 0x1101, kCtrlReadLow = 0x1102;
constexpr uint16_t kFrameClock = 0x1F14;                       // clocks of a microsecond, thousandfold
constexpr uint16_t kFreeRun = 0x1F16;                          // 1: the board frames itself
constexpr uint16_t kPeriodHigh = 0x1F19, kPeriodLow = 0x1F1A;  // the frame period in 50 MHz clocks
constexpr uint16_t kTecVoltage = 0x4600;                       // read latched
constexpr uint16_t kTecTarget = 0x4300;
constexpr uint16_t kTecSwitch = 0x4200, kTecDrive = 0x4500, kFan = 0x4900, kFanPower = 0x4A00;
constexpr uint16_t kSequencerExposureHigh = 0xEC44, kSequencerExposureLow = 0xEC46;

}  // namespace vantrel::halfrowboard
