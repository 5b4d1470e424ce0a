// U3CMOS08500KPA (u3cmos08500kpa): the 3328 x 2548 CMOS sensor, binned or
// skipped at 2:1; colour, 1.67 um pixels. Its 16-bit registers hold the
// window and line length, its pixel clock follows the speed's PLL
// multiplier; frames on USB 2.0 carry extra rows.
// The camera is the PLL sensor's colour camera (cmos/pll_sensor_camera.cpp)
// running kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cmos_curve_tables.h"
#include "models/common/pll_sensor_camera.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos08500kpa {

// The PLL sensor's colour camera with the 3328 x 2548 sensor's windows (two
// rows more on USB 2.0, four at 1664 wide, which its frames carry too), its
// line lengths by resolution, link and bin/skip mode, and a speed that fails
// when the stream does not restart.
inline constexpr pllsensor::Description kSensor = {
    {pllsensor::kWindows3328Usb2, pllsensor::kWindows3328Usb3}, 2, pllsensor::Line3328, true, true};

inline constexpr ResolutionRow kResolutions[] = {{3328, 2548, 9, 1, 1}, {1664, 1272, 26, 2, 1}};

// The default tone table, known only in part: kept, not installed.
inline constexpr cmoscurves::PartialCurve kDefaultLut = cmoscurves::kCurvePllColour;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS08500KPA", "u3cmos08500kpa")
    .Usb3(0xC850, 0xD850, u"U3CMOS08500KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kResolutions)
    .Stills(2).PixelSize(1.67f).FrameBytes(8490240).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe)
    .MaxGain(300).Exposure(100, 2000000, 150000).Factory(PllSensorFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{370, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS08500KPA and U3CMOS09850KPA: the colour 3328 x 2548 and 3584 x 2746 sensors' frames of
    // the output size in their 16-bit 0x034C/0x034E, a byte after each.
    SimProfile(0xC850, 0xD850).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group20::u3cmos08500kpa
