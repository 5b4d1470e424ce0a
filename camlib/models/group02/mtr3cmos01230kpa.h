// MTR3CMOS01230KPA's sensor description: its sensor's registers
// (sensor/paged_1280x960_map.h), the board registers this camera adds, its
// chip check and its start-up and mode rows. The main start-up program is
// known only in part. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/sensor/paged_1280x960_map.h"
#include "models/sensor/sony_bulk_target_map.h"

namespace vantrel::group02::mtr3cmos01230kpa {

// The sensor's target in the bulk lists.
using sonybulktarget::kTarget;

// The sensor's registers, named in its description.
namespace sensor = paged1280x960::sensor;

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
