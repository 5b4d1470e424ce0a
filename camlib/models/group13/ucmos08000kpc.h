// UCMOS08000KPC: the colour 3264 x 2448 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4 at fixed timings:
// UCMOS08000KPB's camera (the 0x0577 SMIA sensor read from (392, 294) of
// its field, its binned windows from (424, 318)) under its own product
// identifier.
#pragma once

#include "models/common/crop_window_2630_camera.h"
#include "models/common/ucmos08000kpb_desc.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos08000kpc {

// UCMOS08000KPB's sensor on the board that answers its kept logic version.
inline constexpr CropSensor kSensor = WithKeptFpgaVersion(ucmos08000kpb_desc::kSensor);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPC", "ucmos08000kpc")
    .Usb(0x13A5)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(ucmos08000kpb_desc::kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve()
    .Colour(kBridgeColour).MaxGain(5000).Exposure(200, 2000000, 70000).Factory(CropWindowFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

}  // namespace vantrel::group13::ucmos08000kpc
