// U3CMOS61040KMA: the 9568 x 6380 sensor of chip 0x1291 behind the board's
// bridge (models/common/sensor_9568.h), on the board with I/O lines, read
// in full or reduced by 2, 3 or 9, one readout mode a resolution;
// monochrome, 3.76 um pixels. Lines and the I/O unit run at 72 MHz; the
// exposure goes out as the sensor's shutter with the board's exposure,
// delay and trigger-frame clocks; frames pass the stream gate 0x0A00. The
// board's registers, the readout tables and the rules shared with the
// colour camera U3CMOS61040KPA. The readout tables are known only by their
// first and last rows, so both cameras run against the simulator only.
// Data only: the camera is in u3cmos61040_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_9568.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos61040kma {

using sensor9568::Sen;

inline constexpr BoardChipCheck kOpen = OpenThenByte(sensor9568::kChipId);
inline constexpr FrameRead kFrames = Frames68(sensor9568::kTickMHz);

// Board registers beyond io_board.h's: the sensor's power (1 before it
// starts), the readout (0 full at high bit depth, 1 full at 8 bits, 2 to 4
// reduced by 2, 3, 9), the trigger reset, the board's ISP switch; the
// exposure's clocks (high, low), the clocks before it, the trigger frame's
// clocks (bits 32-47, 16-31, 0-15); the packets of a row and of the frame.
namespace board {
constexpr uint16_t kSensorPower = 0x0300, kReadout = 0x2000, kTriggerReset = 0xB400, kIsp = 0xF200;
constexpr uint16_t kExposureHigh = ioboard::kExposureHigh, kExposureLow = ioboard::kExposureLow;
constexpr uint16_t kDelayHigh = 0xEC42, kDelayLow = 0xEC43;
constexpr uint16_t kTriggerFrameTop = 0xEC24, kTriggerFrameHigh = 0xEC29, kTriggerFrameLow = 0xEC25;
}  // namespace board
inline constexpr uint16_t kGateHeld = 0, kGateRunning = 0xFFFF;
// The colour camera's third mode reads a shorter line at full bandwidth
// than sensor9568::FullSpeedLine's (twice that at high bit depth, 12 times
// on a USB 2.0 row).
inline constexpr uint32_t kColourThirdLine = 590;

// The board's window rows by mode: the sensor's first row is
// sensor9568::StartRow, the board's column (x counted from the right edge,
// plus the offset, over 4) and its constant.
struct WindowForm {
  uint16_t columnOffset;
  uint16_t constant;
};
inline constexpr WindowForm kFullForm = {16, 0x2F}, kThirdForm = {0, 0x19}, kNinthForm = {0, 0x15};
inline constexpr uint16_t kHalfConstant = 0x1D;

// The readout tables, each led by the board's readout: the two full ones
// are a head of 72 rows by sample width and a tail of 85 they share (sent
// as two lists), the reduced ones 147 rows; only the rows below are known.
// The tail starts with sensor 0x000A, 0x000C and 0x0025; every table but
// the heads ends with sensor 0x0A96 = 1.
template <uint16_t kMode>
inline constexpr RegRow kHead[] = {{board::kReadout, kMode}, Unknown(71)};
inline constexpr RegRow kFullTail[] = {Sen(0x000A, 0x01), Sen(0x000C, 0x18), Sen(0x0025, 0x0A), Unknown(81),
                                       Sen(0x0A96, 0x01)};
template <uint16_t kMode>
inline constexpr RegRow kReduced[] = {{board::kReadout, kMode}, Unknown(145), Sen(0x0A96, 0x01)};
inline constexpr RowTable kHeads[2] = {Rows(kHead<1>), Rows(kHead<0>)};  // [high bit depth]
inline constexpr RowTable kReducedTables[3] = {Rows(kReduced<2>), Rows(kReduced<3>), Rows(kReduced<4>)};

// The start-up's rows: the sensor's power, 100 ms, the sensor woken.
inline constexpr RegRow kPowerUp[] = {{board::kSensorPower, 1}, Pause(100)};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS61040KMA", "u3cmos61040kma")
    .Usb3(0x128F, 0x1290, u"U3CMOS61040KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw16 | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes9568x6380).Stills(4).IoLines(4).PixelSize(3.76f).Mosaic(kMono)
    .MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateU3cmos61040kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{680, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS61040KMA and U3CMOS61040KPA: chip 0x1291 in board register 0xFFFF, the version byte 56,
    // FPGA version word 0x100 in 0xFEFF, 68-byte trailer of 104.727 MHz, the stream gate 0x0A00, crop
    // at 0xA200 (units of 4)/0xA400, lines of 72 MHz at 0x8000 and the frame length at 0x4000/0x5000,
    // I/O ticks at 72 MHz.
    SonyBoardProfile(0x128F, 0x1290).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(9568, 6380, true, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos61040kma
