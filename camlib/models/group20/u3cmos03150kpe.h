// U3CMOS03150KPE (u3cmos03150kpe): the 2048 x 1534 CMOS sensor, full or
// 2:1; colour, 2.2 um pixels. Its 16-bit registers in the 0x3000 range hold
// the window and the line length; the speed changes the sensor's clock
// multiplier, and a still is the second frame read. The camera is
// common/u3cmos03150kpe_camera.cpp.
#pragma once

#include <memory>
#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/cmos_curve_tables.h"
#include "models/common/u3cmos03150kpe_camera.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos03150kpe {

using namespace u3cmos03150kpe_camera;

inline constexpr ResolutionRow kResolutions[] = {{2048, 1534, 28, 1, 1}, {1024, 770, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {372, 256, 379}, {1.343064, -0.187384, -0.15568, -0.412542, 1.377785, 0.034757, -0.140301, -0.412295, 1.552596}};

// The default tone table, known only in part: kept, not installed.
inline constexpr cmoscurves::PartialCurve kDefaultLut = cmoscurves::kCurve3150kpe;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS03150KPE", "u3cmos03150kpe")
    .Usb3(0xC310, 0xD310, u"U3CMOS03150KPE(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(2)
    .PixelSize(2.2f).Mosaic(kGBRG).Curve().Colour(kColour).MaxGain(300).Exposure(100, 2000000, 94000)
    .Factory(NewU3cmos03150kpe);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{330, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS03150KPE: a CMOS board that carries the colour 2048 x 1534 8-bit sensor's frames on
    // endpoint 1 with one byte after each, full or 2:1 by the sensor's odd increment (0x30A2 = 1 or
    // 3), no chip read at the open.
    SimProfile(0xC310, 0xD310).Endpoint(1).Sensor(2048, 1534, false, 8).Trailer(1)
        .Modes(0x30A2, {{0, 0}, {2048, 1534}, {0, 0}, {1024, 770}}),
};
// clang-format on

}  // namespace vantrel::group20::u3cmos03150kpe
