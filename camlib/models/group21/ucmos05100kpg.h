// UCMOS05100KPG (ucmos05100kpg): the 2592 x 1944 CMOS sensor, on USB 2.0; colour, 2.2 um pixels.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_5100_usb2_camera.cpp): the 2592 x 1944 sensor of lines of twice the blanking plus the
// window's width, two colours' gains scaled by 141 and 142 %. Found under its
// first identifier it starts with UCMOS05100KPH's colour matrix and neutral
// initial gains.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_5100_usb2_camera.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos05100kpg {

// Found under the row's first identifier (0x6510), which the entry takes
// from here, the camera starts with UCMOS05100KPH's colour matrix.
inline constexpr Sensor5100Usb2 kSensor = {{},     Rows(sensor5100usb2::kStart), {100, 141, 142, 100}, false,
                                           0x6510, kColour05100kph.matrix};

inline constexpr ColourData kColour = {
    {334, 256, 353}, {1.605827, -0.486844, -0.118983, -0.286934, 1.391442, -0.104508, -0.002111, -0.526306, 1.528417}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPG", "ucmos05100kpg")
    .Usb(kSensor.matrixProduct, 0x6512)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kRaw8).Speed(6, 6).Resolutions(kRes2592x1944).Stills(3)
    .PixelSize(2.2f).DefaultResolution(1).Mosaic(kGBRG).Curve().Skipping().Colour(kColour).MaxGain(300)
    .Exposure(294, 2000000, 70000).Factory(Sensor5100Usb2Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KMA, UCMOS05100KPG (both identifiers) and UCMOS05100KPH: the same board with the
    // monochrome and the colour 2592 x 1944 sensor.
    CmosBoardProfile(0x6510, 0x6512).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22)
        .PllLines(sensor5100usb2::kLinesHigh, sensor5100usb2::kLines, sensor5100usb2::kBlanking, 0x11, 0x12,
                  sensor5100usb2::kReferenceMHz * 1000),
};
// clang-format on

}  // namespace vantrel::group21::ucmos05100kpg
