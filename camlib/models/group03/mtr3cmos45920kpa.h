// MTR3CMOS45920KPA: the colour camera of the 8176 x 5616 sensor of chip
// 0x492A on the board that takes sensor pair lists beside board pair lists
// and single writes, with the board's thermometer and processor; the full
// modes keep the high conversion gain. Description data; the camera is
// common/sensor_492a.cpp.
#pragma once

#include "models/common/sensor_492a_desc.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos45920kpa {

inline constexpr Sensor492aDesc kCamera = {false, false, false, false, false, true};

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                                 {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 64, 2, 1}, {1360, 720, 87, 3, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS45920KPA", "mtr3cmos45920kpa")
    .Usb3(0x15A4, 0x15A5, u"MTR3CMOS45920KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(8).IoLines(4).PixelSize(4.63f).Mosaic(kRGGB).Curve()
    .LowNoise().ConversionGain(1)
    .Colour({{517, 256, 432}, {1.636122, -0.283151, -0.352971, -0.384706, 1.974871, -0.590165, 0.051587,
           -0.559986, 1.508398}})
    .MaxGain(5000).Exposure(100, 60000000, 10000).Factory(Sensor492aFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

}  // namespace vantrel::group03::mtr3cmos45920kpa
