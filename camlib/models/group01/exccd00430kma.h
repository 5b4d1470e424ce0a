// EXCCD00430KMA and EXCCD00430KMB: the interlaced 748-column CCD read as two
// fields of 289 lines, odd rows first. Their program differs from the
// 576-line cameras' in the pulse rows and two exchanged pattern rows; the
// first counts the frame's blocks from the resolution, the second from the
// frame's bytes.
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/common/ccd_fields_578.h"
#include "models/group01/tables.h"

namespace vantrel::group01::exccd00430kma {

inline constexpr CcdSensor kExccd00430kma = Fields578(true);
inline constexpr CcdSensor kExccd00430kmb = Fields578(false);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KMA", "exccd00430kma").Usb(0x804D)
    .Flags(f::kVariant2 | f::kMono | f::kTriggerSoftware | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578)
    .PixelSize(8.6f, 8.3f).BlockSize(95744).Mosaic(kMono).Fields(2).MaxGain(500)
    .Exposure(203, 3600000000u, 50000).Factory(CcdFactory<kExccd00430kma>);
// clang-format on

// clang-format off
inline constexpr Model kEntryKmb = Model(u"EXCCD00430KMB", "exccd00430kmb").Usb(0x804C)
    .Flags(f::kVariant2 | f::kMono | f::kTriggerSoftware | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578)
    .PixelSize(8.6f, 8.3f).FrameBytes(928944).BlockSize(95744).Mosaic(kMono).Fields(2).MaxGain(500)
    .Exposure(203, 3600000000u, 50000).Factory(CcdFactory<kExccd00430kmb>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}, {240, kEntryKmb}};

}  // namespace vantrel::group01::exccd00430kma
