// U3CMOS09850KMA (u3cmos09850kma): the 3584 x 2746 CMOS sensor with 8-bit
// samples, binned or skipped; monochrome, 1.67 um pixels. The sensor's
// 16-bit registers hold its window and line length; its pixel clock follows
// the speed, and stills are read at the slowest.
// The camera is the PLL sensor's camera (common/pll_sensor_camera.cpp)
// running kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/common/pll_sensor_camera.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos09850kma {

// The PLL sensor's camera with the 3584 x 2746 sensor's windows and line
// lengths and its one monochrome gain; a failed stream stop or restart
// fails the speed, an exposure is at least one line, and a long exposure's
// doubled line stays the camera's line until the next window sets it.
inline constexpr pllsensor::Description kSensor = {
    {pllsensor::kWindows3584, pllsensor::kWindows3584}, 3, pllsensor::Line3584, true, false, true, 0x305E, true};

inline constexpr ResolutionRow kResolutions[] = {{3584, 2746, 8, 1, 1}, {1792, 1372, 26, 2, 1}, {896, 680, 70, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS09850KMA", "u3cmos09850kma")
    .Usb3(0x1148, 0x1149, u"U3CMOS09850KMA(USB2.0)")
    .Flags(kUsb3Row | f::kMono | f::kBinSkip).Speed(3, 3).Resolutions(kResolutions).Stills(3).PixelSize(1.67f)
    .Mosaic(kMono).Skipping().MaxGain(300).Exposure(50, 2000000, 150000).Factory(PllSensorFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS09850KMA: a CMOS board that carries the monochrome 3584 x 2746 8-bit sensor's frames
    // on endpoint 1 with one byte after each, the output size in the sensor's 16-bit
    // 0x034C/0x034E, no chip read at the open.
    SimProfile(0x1148, 0x1149).Endpoint(1).Crop(0x8200, 0x8400, 4).Sensor(3584, 2746, true, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group19::u3cmos09850kma
