// UCMOS03100KPE (ucmos03100kper2): the colour 2048 x 1536 camera of the
// C2630 family on USB 2.0, second board, shown under the display name of the
// first: the sensor of 8-bit addresses and 16-bit values whose identifier's
// high byte is 0x16, read in full or reduced 2 x 2 or 3 x 3, 3.2 um pixels.
// The camera is in ucmos03100kper2.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/cmos_curve_tables.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos03100kper2 {

ICam* NewUcmos03100kper2(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// The tone table the camera starts with, known only in part: kept, never
// installed.
inline constexpr cmoscurves::CurvePoint kDefaultLutPoints[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1},     {4, 2},    {5, 2},
                                                               {6, 4}, {7, 5}, {8, 6}, {128, 133}, {255, 255}};
inline constexpr cmoscurves::PartialCurve kDefaultLut = {kDefaultLutPoints,
                                                         sizeof kDefaultLutPoints / sizeof kDefaultLutPoints[0], 0};

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 12, 1, 1}, {1024, 768, 30, 2, 1}, {680, 510, 43, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPE", "ucmos03100kper2")
    .Usb(0x1235)
    .Flags(kUsb2Row | f::kRoiHardware).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f).Mosaic(kGBRG)
    .Curve().Colour(kColour03100kpe).MaxGain(500).Exposure(244, 2000000, 94000).Factory(NewUcmos03100kper2);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS09850KPD's 3664-wide camera (UCMOS10070KPA), UCMOS01200KPC and the second boards of
    // UCMOS03100KPE and UCMOS05100KPD: the C2630 board on the legacy protocol (revision 2) on USB 2.0
    // alone, frames on endpoint 1 without trailer, of the size the bridge's geometry record holds;
    // the 3664 x 2748 sensor of identifier 0x2C01 in 0x3000, the 1280 x 960 sensor with no
    // identifier read, the 2048 x 1536 and 2592 x 1944 sensors of 8-bit addresses whose
    // identifier's first byte (0x16, 0x18) reads from register 0.
    SimProfile(0x1235).Revision(0x0002).Endpoint(1).Sensor(2048, 1536, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x0016).Geometry2630(),
};
// clang-format on

}  // namespace vantrel::group19::ucmos03100kper2
