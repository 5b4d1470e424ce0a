// U3CMOS09850KPA (u3cmos09850kpa): the 3584 x 2746 CMOS sensor, binned or
// skipped at 2:1 and 4:1; colour, 1.67 um pixels: U3CMOS09850KMA's sensor
// with four colour gains.
// The camera is the PLL sensor's colour camera (cmos/pll_sensor_camera.cpp)
// running kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cmos_curve_tables.h"
#include "models/common/pll_sensor_camera.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos09850kpa {

// The PLL sensor's colour camera with the 3584 x 2746 sensor's windows and
// line lengths (U3CMOS09850KMA's), whose speed reports no failure of the
// stream's restart.
inline constexpr pllsensor::Description kSensor = {
    {pllsensor::kWindows3584, pllsensor::kWindows3584}, 3, pllsensor::Line3584, false, false};

inline constexpr ResolutionRow kResolutions[] = {{3584, 2746, 8, 1, 1}, {1792, 1372, 26, 2, 1}, {896, 680, 70, 4, 1}};

// The default tone table, known only in part: kept, not installed.
inline constexpr cmoscurves::PartialCurve kDefaultLut = cmoscurves::kCurvePllColour;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS09850KPA", "u3cmos09850kpa")
    .Usb3(0xC010, 0xD010, u"U3CMOS09850KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kResolutions)
    .Stills(3).PixelSize(1.67f).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe).MaxGain(300)
    .Exposure(100, 2000000, 150000).Factory(PllSensorFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{380, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS08500KPA and U3CMOS09850KPA: the colour 3328 x 2548 and 3584 x 2746 sensors' frames of
    // the output size in their 16-bit 0x034C/0x034E, a byte after each.
    SimProfile(0xC010, 0xD010).Endpoint(1).Sensor(3584, 2746, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group20::u3cmos09850kpa
