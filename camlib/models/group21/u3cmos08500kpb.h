// U3CMOS08500KPB (u3cmos08500kpb): the 3328 x 2548 CMOS sensor, binned or
// skipped at 2:1, on USB 3.0 and, as its twin, on USB 2.0; colour, 1.67 um
// pixels. Its 16-bit registers hold the window and line length, its pixel
// clock follows the speed's PLL multiplier; frames on USB 2.0 carry extra
// rows.
// The camera is the PLL sensor's colour camera (cmos/pll_sensor_camera.cpp)
// running kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/common/pll_sensor_camera.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos08500kpb {

// The PLL sensor's colour camera with the 3328 x 2548 sensor's windows (two
// rows more on USB 2.0, four at 1664 wide, which its frames carry too) and
// line lengths by resolution, link and bin/skip mode, U3CMOS08500KPA's; its
// speed reports no failure of the stream's restart.
inline constexpr pllsensor::Description kSensor = {
    {pllsensor::kWindows3328Usb2, pllsensor::kWindows3328Usb3}, 2, pllsensor::Line3328, false, true};

inline constexpr ResolutionRow kResolutions[] = {{3328, 2548, 9, 1, 1}, {1664, 1272, 26, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS08500KPB", "u3cmos08500kpb")
    .Usb3(0x3850, 0x4850, u"U3CMOS08500KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kResolutions)
    .Stills(2).PixelSize(1.67f).FrameBytes(8491264).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb)
    .MaxGain(300).Exposure(100, 2000000, 150000).Factory(PllSensorFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS08500KPB and U3CMOS09850KPB: the colour 3328 x 2548 and 3584 x 2746 sensors' frames of
    // the output size in their 16-bit 0x034C/0x034E, a byte after each.
    SimProfile(0x3850, 0x4850).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos08500kpb
