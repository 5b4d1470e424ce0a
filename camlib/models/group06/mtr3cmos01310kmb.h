// MTR3CMOS01310KMB: the monochrome 1280 x 1024 sensor of 9.76 um pixels
// with 16-bit samples on the frame-memory board with an I/O block, read in
// full or binned 2 x 2. Its start-up list is known only in part, so it runs
// against the simulator only. Description data; the camera is
// common/board_1280.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/board_1280_desc.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos01310kmb {

using board1280::Sensor;

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 30, 1, 1}, {640, 512, 30, 2, 1}};

// The start-up list: 235 sensor rows in register order (0x000 to 0x1DC),
// the same for every resolution, speed and sample width; it holds neither
// the shutter (0x00B to 0x00E) nor 0x018. Only the rows below are known.
inline constexpr RegRow kStartList[] = {
    {Sensor(0x000), 0x12}, Unknown(17),           {Sensor(0x016), 0x12},  // the window start of a full frame
    {Sensor(0x017), 0x20}, Unknown(122),          {Sensor(0x11F), 0x02},  // the gain's defaults
    {Sensor(0x120), 0x02}, {Sensor(0x121), 0x0F}, {Sensor(0x122), 0x0F}, Unknown(89),
};

inline constexpr Board1280Desc kBoard = {kStartList, static_cast<uint16_t>(std::size(kStartList))};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS01310KMB", "mtr3cmos01310kmb")
        .Usb3(0x132D, 0x132E, u"MTR3CMOS01310KMB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw8 | f::kRaw16 |
               f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kCgHdr)
        .Speed(3, 3)
        .Resolutions(kResolutions)
        .IoLines(4)
        .PixelSize(9.76f)
        .Mosaic(kMono)
        .MaxGain(1600)
        .Exposure(50, 60000000, 10000)
        .Factory(Board1280Factory<kBoard>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01310KMB: chip 0x1200 in board register 0xFF00, version word 256 in 0xFE00, the
    // 1280 x 1024 16-bit sensor behind the board, the window in 0xA200 (4 pixels a unit) and
    // 0xA400, frames through the gate 0x0A00, the frame memory's slots in 0x5000 to 0x5800; the
    // sensor's shutter in the four board registers that reach it from 0x100B on, counted back from the
    // frame's end.
    SonyBoardProfile(0x132D, 0x132E).Chip(simchip::kBoard, 0xFF00, 0x1200).Versions(0, 256).Sensor(1280, 1024, true, 16)
        .Trailer(68).Crop(vantrel::board1280::kCropWidth, vantrel::board1280::kCropHeight, 4)
        .SensorShutter({vantrel::board1280::kShutter, 4, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos01310kmb
