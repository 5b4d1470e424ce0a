// The registers of the first chip-0x1291 board of the cooled cameras
// without I/O lines whose frames pass the board's gate 0x0A00
// (ATR3CMOS25940KME/KPD, ATR3CMOS08980KPC), under the names its cameras give
// them: the gate, the sample width (and the full readout's), the line, the
// transfer, the frame length and period, the crop, the long-exposure state,
// the start, the sensor's clock, the heater and the TEC's target,
// temperature and voltage.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/sony_boards.h"

namespace vantrel::gatedboard::reg {
constexpr uint16_t kGate = ioboard::kGate;  // 0xFFFF free running, 0 shut, n frames
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kSampleWidth = 0x0300;  // the full readout's sample width, by camera
constexpr uint16_t kLine = 0x8000;
constexpr uint16_t kTransfer = 0x1D00;
constexpr uint16_t kFrameHigh = 0x4000, kFrameLow = 0x5000;
// The frame period less 0.3 s: bits 32-47, 16-31, 0-15.
constexpr uint16_t kPeriodTop = 0x4400, kPeriodHigh = 0x4500, kPeriodLow = 0x4600;
// The crop: width in fours, height, column, row constant.
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropColumn = 0xA600,
                   kCropRow = 0xA800;
constexpr uint16_t kLongState = 0xB600;  // 1 while a long exposure is armed
constexpr uint16_t kStart = 0xEE00;
constexpr uint16_t kSensorClock = 0xBF00;
constexpr uint16_t kHeaterLevel = 0x2700, kHeater = 0x2500;
constexpr uint16_t kTarget = 0x4800, kTemperature = 0x8800, kTecVoltage = 0x8300;
}  // namespace vantrel::gatedboard::reg
