// MTR3CMOS01230KPA's sensor description: the registers of its sensor's page
// 0x02 by name ((page << 8) | register, reached through the board's bridge),
// the board registers this camera adds, its chip check and its start-up and
// mode rows. The main start-up program is known only in part. Description
// data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::group02::mtr3cmos01230kpa {

// The sensor's target in the bulk lists.
inline constexpr uint16_t kTarget = 0x0134;

// Sensor registers by name.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;         // 1: standby while its mode changes
constexpr uint16_t kHold = 0x0201;            // 1 holds the gain and shutter until 0
constexpr uint16_t kBeforePrograms = 0x0202;  // 1 before the start-up's programs
constexpr uint16_t kOutputStopped = 0x0203;   // 1 at the stop, 0 once started
constexpr uint16_t kHighGain = 0x0209;        // 0x11 high conversion gain, 0x01 low
constexpr uint16_t kBlackLow = 0x020A, kBlackHigh = 0x020B;
constexpr uint16_t kGainLow = 0x0214, kGainHigh = 0x0215;  // the gain in 0.1 dB
constexpr uint16_t kShutter = 0x0220;                      // 3 bytes, low first
// The window at full resolution, 2 bytes each, low first.
constexpr uint16_t kLeft = 0x023C, kTop = 0x0238, kColumns = 0x023E, kRows = 0x023A;
}  // namespace sensor

// Board registers this camera adds to the I/O-line board's.
namespace board {
constexpr uint16_t kFrameCounter = ioboard::kGate;          // this board's frame counter
constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode;  // 0 full, 1 the 640 x 480 mode
}  // namespace board

// The open: chip 0x230B, then the version byte and the FPGA version word.
inline constexpr BoardChipCheck kOpen = {0xFF00, 0x230B, 100, 0, true, 0xFE00, false, true};

// A sensor register by its 16-bit address, through the board's bridge.
using vantrel::Sen;

inline constexpr RegRow kClocksRows[] = {Sen(0x025C, 0x2C), Sen(0x025D, 0x10), Sen(0x025E, 0x2C), Sen(0x025F, 0x10),
                                         Pause(10)};
// 36 rows through the bridge (sensor 0x020F to 0x049C), of which only the
// closing pause is known here.
inline constexpr RegRow kMainProgram[] = {Unknown(35), Pause(10)};
inline constexpr RegRow kReadoutRows[] = {Sen(0x0207, 0x40), Sen(0x0244, 0xE1), Sen(0x0254, 0x67),
                                          Sen(0x020A, 0x00), Sen(0x020B, 0x00), Sen(0x0200, 0x00)};
// Full readout, then the 640 x 480 mode.
inline constexpr RegRow kModeRows[2][7] = {
    {Sen(0x0205, 0x01),
     Sen(0x0206, 0x00),
     Sen(0x0207, 0x40),
     Sen(0x0209, 0x11),
     {board::kReadoutMode, 0},
     {ioboard::kFrameLengthHigh, 0},
     {ioboard::kFrameLengthLow, 1000}},
    {Sen(0x0205, 0x01),
     Sen(0x0206, 0x33),
     Sen(0x0207, 0x00),
     Sen(0x0209, 0x11),
     {board::kReadoutMode, 1},
     {ioboard::kFrameLengthHigh, 0},
     {ioboard::kFrameLengthLow, 1000}},
};

}  // namespace vantrel::group02::mtr3cmos01230kpa
