// EXCCD00430KMC (exccd00430kmc): the 748 x 578 interlaced CCD read as two fields
// of 289 lines, on USB 2.0, without a frame gate; monochrome, 8.6 x 8.3 um
// pixels. It counts the frame's blocks from the resolution.
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/common/ccd_fields_578.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd00430kmc {

inline constexpr CcdSensor kSensor = Ungated(Fields578(true));

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KMC", "exccd00430kmc")
    .Usb(0x8045)
    .Flags(f::kVariant2 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578).PixelSize(8.6f, 8.3f)
    .BlockSize(95744).Mosaic(kMono).Fields(2).MaxGain(500).Exposure(203, 3600000000u, 50000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

}  // namespace vantrel::group20::exccd00430kmc
