// E3CMOS10070KPB: the colour 3664 x 2748 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4: the SMIA sensor of
// identifier 0x0577 read from (192, 144) of its field.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/smia_crop_desc.h"
#include "models/common/crop_window_2630_camera.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::e3cmos10070kpb {

inline constexpr CropSensor kSensor = smiacrop::Crop(192, 144, 3664, 2748, 3);
inline constexpr ResolutionRow kResolutions[] = {{3664, 2748, 7, 1, 1}, {1832, 1374, 40, 2, 1}, {912, 686, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS10070KPB", "e3cmos10070kpb")
    .Usb3(0x1394, 0x1395, u"E3CMOS10070KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve().Colour(kBridgeColour)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(CropWindowFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS08480KPA, E3CMOS10070KPB, E3CMOS11670KPB: the same board and sensor in three crops.
    SimProfile(0x1394, 0x1395).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
};
// clang-format on

}  // namespace vantrel::group11::e3cmos10070kpb
