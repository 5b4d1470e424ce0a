// UCMOS03100KPE (ucmos03100kper2): the colour 2048 x 1536 camera of the
// C2630 family on USB 2.0, second board, shown under the display name of the
// first: the sensor of 8-bit addresses and 16-bit values whose identifier's
// high byte is 0x16, read in full or reduced 2 x 2 or 3 x 3, 3.2 um pixels.
// The camera is in ucmos03100kper2.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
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

}  // namespace vantrel::group19::ucmos03100kper2
