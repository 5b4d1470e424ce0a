// ATR3CMOS07040KPB: the colour twin of ATR3CMOS07040KMC (cooled_428a_desc.h)
// with the board's processor: a TEC driven at 16, a stop that leaves the
// cooling running, the processor off for stills. Its start-up list is known
// only in part: the camera runs against the simulator only. Description
// data; the camera is common/cooled_428a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/common/cooled_428a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::atr3cmos07040kpb {

inline constexpr Cooled428aDesc kCamera = {16, true};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry =
    Cooled7040(Model(u"ATR3CMOS07040KPB", "atr3cmos07040kpb").Usb3(0x13EE, 0x13EF, u"ATR3CMOS07040KPB(USB2.0)"))
        .Flags(kCooled7040Row | f::kIsp).Mosaic(kRGGB).Curve().Tec(true, 16).Colour(kColour)
        .Factory(Cooled428aFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS07040KMC and ATR3CMOS07040KPB: chip 0x428A in board register 0xFF00, the cooled 3200 x 2200
    // sensor behind the bridge (1584 x 1100 binned, cropped by the board), bulk records to the board,
    // crop at 0x0800 (units of 4)/0x0900, 68-byte trailer; I/O ticks at 50 MHz; the cooled I/O-line board's
    // cooler (0x4000), its drive full at the model's TEC limit.
    SonyBoardProfile(0x13EE, 0x13EF).Chip(simchip::kBoard, 0xFF00, 0x428A).Sensor(3200, 2200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kClock7425MHz))
        .SensorShutter(board74::sensor::kSimShutter).Cooled(Cooling::kIoBoard).TecVoltageMax(kCamera.tecVoltage),
};
// clang-format on

}  // namespace vantrel::group06::atr3cmos07040kpb
