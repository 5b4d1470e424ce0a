// UCMOS04090KPC: the colour 2688 x 1520 sensor of 2.9 um pixels behind the
// bridge chip, second build, in four crops: UCMOS04090KPA's camera under
// its own product identifier, request for request the same.
#pragma once

#include "models/group13/model_names.h"
#include "models/group13/ucmos04090kpa.h"

namespace vantrel::group13::ucmos04090kpc {

// UCMOS04090KPA's sensor on the board that answers its kept logic version.
inline constexpr ShutterFrameSensor kSensor = WithKeptFpgaVersion(ucmos04090kpa::kSensor);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS04090KPC", "ucmos04090kpc")
    .Usb(0x1476)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(ucmos04090kpa::kResolutions).Stills(4).PixelSize(2.9f).Mosaic(kGRBG).Curve()
    .Colour(kColour2688).MaxGain(5000).Exposure(200, 2000000, 70000)
    .Factory(ShutterFrameFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

}  // namespace vantrel::group13::ucmos04090kpc
