// UCMOS08000KPE (ucmos08000kpe): the 3264 x 2448 CMOS sensor, on USB 2.0; colour, 1.67 um pixels.
// The sensor holds its window, output size, line and frame lengths; a new
// speed or bin/skip mode reaches it with the window before the next frame.
// The camera is in ucmos08000kpe.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos08000kpe {

ICam* NewUcmos08000kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPE", "ucmos08000kpe")
    .Usb(0x6801, 0x7808)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kRes3264x2448).Stills(3)
    .PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb).MaxGain(300)
    .Exposure(400, 2000000, 6400).Factory(NewUcmos08000kpe);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{340, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS13500KPC: UCMOS13500KPA's board and sensor.
    CmosBoardProfile(0x6801, 0x7808).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst()
        .Sensor(3264, 2448, false, 8).OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::ucmos08000kpe
