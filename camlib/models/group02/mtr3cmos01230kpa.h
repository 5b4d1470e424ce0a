// MTR3CMOS01230KPA's sensor description: its sensor's registers
// (sensor/paged_1280x960_map.h), the board registers this camera adds, its
// chip check and its start-up and mode rows. The main start-up program is
// known only in part. Its entry and its simulator profile follow.
// Description data only.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group02/factories.h"
#include "models/group02/model_names.h"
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

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 60, 1, 1}, {640, 480, 120, 1, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS01230KPA", "MTR3CMOS01230KPA").Usb3(0x158C, 0x158D, u"MTR3CMOS01230KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg | f::kPreciseFrameRate)
        .Speed(9, 0).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(3.75f).Mosaic(kRGGB).Curve()
        .ConversionGain(1)
        .Colour({{456, 256, 456}, {0.943121, -0.21281, 0.269689, -0.23624, 1.17042, 0.065819, 0.077788, -0.445289,
               1.367502}})
        .MaxGain(30000).Exposure(8, 15000000, 10000)
        .Factory(CreateMtr3cmos01230kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Chip 0x230B in board register 0xFF00, version byte and word, the sensor behind the bridge, bulk
    // records to the board, crop at 0xA200 (units of 4)/0xA400, lines and I/O ticks at 24.609 MHz; the
    // sensor's shutter in 0x0220 to 0x0222, counted back from the board's frame length.
    SonyBoardProfile(0x158C, 0x158D).Chip(simchip::kBoard, 0xFF00, 0x230B).Versions(56, 0x0102).Sensor(1280, 960, false, 12)
        .Trailer(68).Crop(0xA200, 0xA400, 4).BulkTarget(0x02BA).Timing(24609, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 24609, 0xEE00).Gate(0)
        .SensorShutter(sensor::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos01230kpa
