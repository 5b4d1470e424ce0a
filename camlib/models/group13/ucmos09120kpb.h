// UCMOS09120KPB: the colour 3488 x 2616 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4 at fixed timings:
// UCMOS09120KPA's camera (the 0x0577 SMIA sensor read from (280, 210) of
// its field) under its own product identifier.
#pragma once

#include "models/common/crop_window_2630_camera.h"
#include "models/common/ucmos09120kpa_desc.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos09120kpb {

// UCMOS09120KPA's sensor on the board that answers its kept logic version.
inline constexpr CropSensor kSensor = WithKeptFpgaVersion(ucmos09120kpa_desc::kSensor);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09120KPB", "ucmos09120kpb")
    .Usb(0x13A6)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(ucmos09120kpa_desc::kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve()
    .Colour(kBridgeColour).MaxGain(5000).Exposure(200, 2000000, 70000).Factory(CropWindowFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

}  // namespace vantrel::group13::ucmos09120kpb
