// The 800 x 620 sensor of chip 0x433A of U3CMOS00500KMA and U3CMOS00500KPA
// behind the I/O-line board's bridge: its registers beyond the 74.25 MHz
// sensors' (sensor_7425.h), its thermometer, margins, line bases and the
// board's line pace for them, and the lists of its start-up. Data only:
// sensor/sensor_7425_io.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/sensor/sensor_7425.h"

namespace vantrel::group17::u3cmos00500kma {

// The chip identifier the board answers.
inline constexpr uint16_t kChipId = 0x433A;

// The sensor's registers and clock (sensor_7425.h); its thermometer read
// from board registers 0x428A/0x428B.
namespace reg = sensor7425::reg;
using sensor7425::kExposureOffsetUs;
using sensor7425::kLineClockMHz;
using sensor7425::kLongestFrame;
using sensor7425::Reg;
inline constexpr uint16_t kTemperatureLow = 0x428A, kTemperatureHigh = 0x428B;
inline constexpr const uint16_t (&kTemperatureRegisters)[6] =
    sensor7425::kThermometer<kTemperatureLow, kTemperatureHigh>;

// The shutter's margin, the lines below the window.
inline constexpr uint32_t kShutterMargin = 15;
inline constexpr uint32_t kFrameBlanking = 68;
// The board's frame period in lines.
inline constexpr uint32_t kPeriodLines = 700;
// Line bases: the USB 3 row's, the USB 2.0 row's (doubled for samples of
// more than 8 bits); the board's timing value on each.
inline constexpr uint32_t kLineUsb3 = 648, kLineUsb2 = 1541;
inline constexpr uint16_t kTimingUsb3 = 750, kTimingUsb2 = 1500;
inline constexpr uint16_t kWidth = 800, kHeight = 620;
// Capabilities from FPGA version 0x200 on: the sequencer, the UART and mixed
// triggers.
inline constexpr uint16_t kCapsVersion = 0x200;

inline constexpr RegRow kClockSetup[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16),
                                         Pause(10)};
// 111 writes; the 109 between these are not known here.
inline constexpr RegRow kDefaults[] = {Sen(0x0205, 0x55), Unknown(109), Sen(0x1928, 0x00)};
inline constexpr RegRow kReadoutSetup[] = {
    Sen(0x0600, 0x00), Sen(0x023C, 0x08), Sen(0x02DC, 0x00), Sen(0x02E2, 0x08), Sen(0x02E3, 0x08),
    Sen(0x0404, 0x01), Sen(0x0426, 0x93), Sen(0x0430, 0x31), Sen(0x0431, 0x00), Sen(0x063C, 0xC0),
    Sen(0x07C0, 0x10), Sen(0x07C1, 0x00), Sen(0x0702, 0x08), Sen(0x0710, 0x01), {sonyboard::kReadoutMode, 0},
    Sen(0x0304, 0x03)};
// Out of standby, 30 ms, running; then the stream (the colour camera sets
// up its board's colour processing before it).
inline constexpr RegRow kRun[] = {Reg(reg::kStandby, 0), Pause(30), Reg(reg::kSetting, 0)};
inline constexpr RegRow kStream = {ioboard::kStream, 1};
// The board processor's Bayer and demosaic codes of the colour camera.
inline constexpr uint16_t kIspBayer = 4, kIspDemosaic = 8;

}  // namespace vantrel::group17::u3cmos00500kma
