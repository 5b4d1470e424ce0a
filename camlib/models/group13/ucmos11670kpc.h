// UCMOS11670KPC: the colour 3840 x 3040 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4 at fixed timings:
// UCMOS11670KPB's sensor (the 0x0577 SMIA sensor read from (104, 0) of its
// field) with no window of its own until the first start-up writes one.
#pragma once

#include "models/common/crop_window_2630_camera.h"
#include "models/group13/model_names.h"
#include "models/group13/ucmos11670kpb.h"

namespace vantrel::group13::ucmos11670kpc {

// No first window: until a start-up writes one, the line is the least and
// the frame 60 lines.
inline constexpr CropSensor kSensor = WithKeptFpgaVersion(smiafixed::Sensor({104, 0, 0, 0, 0, 0}));

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS11670KPC", "ucmos11670kpc")
    .Usb(0x137F)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(ucmos11670kpb::kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve()
    .Colour(kBridgeColour).MaxGain(5000).Exposure(200, 2000000, 70000).Factory(CropWindowFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

}  // namespace vantrel::group13::ucmos11670kpc
