// ITCMOS02300KPC on its fourth board: ITCMOS02300KPA's board (bulk records,
// chip identifier in 0xFF00) whose sensor switches into trigger mode on
// every switch and whose trigger switch ends at a failing list. The
// description is common/itcmos02300kpa_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02300kpc_r2 {

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kpa_desc::kSensor;
  s.io.switchFromVideoOnly = false;
  s.triggerListGoesOn = false;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 164, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPC", "itcmos02300kpc_r2")
    .Usb3(0x14E1, 0x14E2, u"ITCMOS02300KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(15, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KPC's fourth board: ITCMOS02300KPA's.
    SonyBoardProfile(0x14E1, 0x14E2).Chip(simchip::kBoard, 0xFF00, 0x174A).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).PauseHoldsFrames().Ticks(103330).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group10::itcmos02300kpc_r2
