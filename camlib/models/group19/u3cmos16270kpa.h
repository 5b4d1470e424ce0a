// U3CMOS16270KPA (u3cmos16270kpa): the 4640 x 3506 CMOS sensor with a window in
// hardware and 12-bit samples; colour, 3.8 um pixels. Its camera, which it
// shares with the mono U3CMOS16270KMA, is in u3cmos16270kma_kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos16270kpa {

ICam* NewU3cmos16270kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS16270KPA", "u3cmos16270kpa")
    .Usb3(0x11C8, 0x11C9, u"U3CMOS16270KPA(USB2.0)")
    .Flags(kUsb3Row | f::kRoiHardware | f::kRaw12).Speed(3, 3).Resolutions(kRes4640x3506).Stills(5).PixelSize(3.8f)
    .Mosaic(kBGGR).Curve().Colour(kNeutral).MaxGain(2000).Exposure(244, 15000000, 10000).Factory(NewU3cmos16270kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS16270KMA and KPA: the window in 0xA200 (eighths whole, sixths binned by the bin mode
    // in 0x2000)/0xA400, 4 bytes after each frame, lines of 53.539 MHz.
    SonyBoardProfile(0x11C8, 0x11C9).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4640, 3506, false, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(53539, 0x8000, 0x4000, 0x5000).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group19::u3cmos16270kpa
