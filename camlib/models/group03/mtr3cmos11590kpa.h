// MTR3CMOS11590KPA: the colour 4128 x 2808 sensor of chip 0x294A on the
// uncooled I/O-line board with frame memory and a global-reset shutter, as
// a description of that line's camera (sensor_294a_reset.cpp).
#pragma once

#include "models/common/sensor_294a_desc.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos11590kpa {

inline constexpr Sensor294aResetDesc kSensor = {true, false};

inline constexpr ResolutionRow kResolutions[] = {
    {4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS11590KPA", "MTR3CMOS11590KPA")
    .Usb3(0x156C, 0x156D, u"MTR3CMOS11590KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw14 | f::kIsp | f::kBlackLevel | f::kCg)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).IoLines(4).PixelSize(4.63f).Mosaic(kRGGB).Curve()
    .ConversionGain(1)
    .Colour({{531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305,
           -0.603331, 1.495026}})
    .MaxGain(16000).Exposure(100, 15000000, 10000).Factory(Sensor294aResetFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

}  // namespace vantrel::group03::mtr3cmos11590kpa
