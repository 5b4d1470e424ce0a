// EXCCD00800KPA (exccd00800kpa): the 1024 x 768 CCD sensor, on USB 2.0; colour, 4.65 um pixels.
// Its front end written in the setup-field form and holding the whole
// timing.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd00800kpa {

inline constexpr CcdSensor kSensor = Ccd1024();

inline constexpr ResolutionRow kResolutions[] = {{1024, 768, 16, 1, 1}};
inline constexpr ColourData kColour = {
    {352, 218, 305}, {1.54096, -0.529985, -0.0109804, -0.224953, 1.48832, -0.263372, 0.0341369, -0.733514, 1.69938}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00800KPA", "exccd00800kpa")
    .Usb(0x8080)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(4.65f).Mosaic(kBGGR).Curve()
    .Colour(kColour).MaxGain(500).Exposure(160, 60000000, 62000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{390, kEntry}};

}  // namespace vantrel::group21::exccd00800kpa
