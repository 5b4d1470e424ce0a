// EXCCD00430KPD (exccd00430kpd): the colour twin of EXCCD00430KMD, its row
// telling the Bayer mosaic; 748 x 578 read as two fields of 289 lines, on USB
// 2.0, without a frame gate, 8.6 x 8.3 um pixels.
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/common/ccd_fields_578.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd00430kpd {

inline constexpr CcdSensor kSensor = Ungated(Fields578(false));

inline constexpr ColourData kColour = {
    {310, 256, 454}, {1.568119, -0.439574, -0.128545, -0.016967, 1.17203, -0.155063, 0.051713, -0.836313, 1.7846}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KPD", "exccd00430kpd")
    .Usb(0x8044)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578).PixelSize(8.6f, 8.3f).FrameBytes(928944)
    .BlockSize(95744).Mosaic(kGBRG).Fields(2).Colour(kColour).MaxGain(500).Exposure(203, 3600000000u, 50000)
    .Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

}  // namespace vantrel::group20::exccd00430kpd
