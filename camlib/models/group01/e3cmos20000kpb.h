// E3CMOS20000KPB's description: the registers of its board
// (boards/sony_later_board.h, which holds the trigger's lists) its sensor
// writes, the 5440 x 3648 sensor's page 0 registers it writes by name and
// the fixed list of its start-up, its entry and its simulator profile. Data
// only: the camera is in e3cmos20000kpb.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/board27_map.h"
#include "models/boards/sony_later_board.h"
#include "models/common/sensor_5440.h"
#include "models/core/sim_boards.h"
#include "models/group01/factories.h"
#include "models/group01/tables.h"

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

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3CMOS20000KPB", "e3cmos20000kpb").Usb3(0x1495, 0x1496, u"E3CMOS20000KPB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | kTemperature | f::kRaw12 | f::kFan |
               f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes5440b).Fan(1).PixelSize(2.4f).Mosaic(kRGGB).Colour(kNeutral).MaxGain(5000)
        .Exposure(264, 1000000000, 10000).Factory(CreateE3cmos20000kpb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The later board: chip at 0xFF00, bulk lists, crop 0x0800/0x0900, 68-byte trailer (180 MHz
    // ticks), line length 0x0700 and frame length 0x0500/0x0600 at 49 MHz; the sensor's shutter in
    // its page 0 registers 0x0B and 0x0C behind the bridge, counted back from the frame's end.
    SonyBoardProfile(0x1495, 0x1496).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0105).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .Timing(49000, 0x0700, 0x0500, 0x0600).Gate(0x0100)
        .SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group01::e3cmos20000kpb
