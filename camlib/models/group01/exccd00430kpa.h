// EXCCD00430KPA and EXCCD00430KPB (the same code): the interlaced
// 748-column CCD with a complementary-colour (GMCY) mosaic, read as two
// fields of 288 lines, odd rows first.
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/group01/tables.h"

namespace vantrel::group01::exccd00430kpa {

inline constexpr CcdSensor kExccd00430kpa = TwoFieldSensor({212, 960, 134, 26, 314}, 288);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KPA", "exccd00430kpa")
    .Usb(0x804B).Flags(f::kVariant2 | f::kTriggerSoftware | f::kGmcy8)
    .Speed(1, 1).Resolutions(kRes748x576).PixelSize(8.6f, 8.3f).FrameBytes(925952).BlockSize(95744)
    .PixelFormat(9).Mosaic(kRGGB).Fields(2).Colour(kColour25).MaxGain(500).Exposure(203, 3600000000u, 50000)
    .Factory(CcdFactory<kExccd00430kpa>);
// clang-format on

// clang-format off
inline constexpr Model kEntryKpb = Model(u"EXCCD00430KPB", "exccd00430kpb")
    .Usb(0x804A).Flags(f::kVariant2 | f::kTriggerSoftware | f::kGmcy8)
    .Speed(1, 1).Resolutions(kRes748x576).PixelSize(8.6f, 8.3f).FrameBytes(925952).BlockSize(95744)
    .PixelFormat(9).Mosaic(kRGGB).Fields(2).Colour(kColour25).MaxGain(500).Exposure(203, 3600000000u, 50000)
    .Factory(CcdFactory<kExccd00430kpa>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}, {260, kEntryKpb}};

}  // namespace vantrel::group01::exccd00430kpa
