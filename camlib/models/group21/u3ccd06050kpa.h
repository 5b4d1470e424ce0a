// U3CCD06050KPA (u3ccd06050kpa): the 2748 x 2200 Sony CCD sensor, cooled, on USB 3.0 and, as its twin, on USB 2.0;
// colour, 4.54 um pixels. Its description (u3ccd06050_sensor.h) is read by the uncooled CCD board's camera.
#pragma once

#include "models/group21/model_names.h"
#include "models/group21/u3ccd06050_sensor.h"

namespace vantrel::group21::u3ccd06050kpa {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD06050KPA", "u3ccd06050kpa")
    .Usb3(0x400A, 0x400B, u"U3CCD06050KPA(USB2.0)")
   
    .Flags(f::kVariant1 | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8)
    .Speed(1, 1).Resolutions(kRes2748x2200).Fan(4).IoLines(4).PixelSize(4.54f).PixelFormat(3).Mosaic(kGRBG).Curve()
    .Tec(true, 106).Colour(kColour06050kpa).MaxGain(4700).Exposure(60, 3600000000u, 100000).Factory(UncooledCcdBoardFactory<u3ccd06050::kSensorCooled>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

}  // namespace vantrel::group21::u3ccd06050kpa
