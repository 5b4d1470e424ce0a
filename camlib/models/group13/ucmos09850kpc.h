// UCMOS09850KPC: the colour 3584 x 2748 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4 at fixed timings:
// UCMOS09850KPB's camera (the 0x0577 SMIA sensor read from (232, 144) of
// its field) under its own product identifier.
#pragma once

#include "models/common/crop_window_2630_camera.h"
#include "models/group13/model_names.h"
#include "models/group13/ucmos09850kpb.h"

namespace vantrel::group13::ucmos09850kpc {

// UCMOS09850KPB's sensor on the board that answers its kept logic version.
inline constexpr CropSensor kSensor = WithKeptFpgaVersion(ucmos09850kpb::kSensor);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPC", "ucmos09850kpc")
    .Usb(0x137E)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(ucmos09850kpb::kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve()
    .Colour(kBridgeColour).MaxGain(5000).Exposure(200, 2000000, 70000).Factory(CropWindowFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

}  // namespace vantrel::group13::ucmos09850kpc
