// ATR3CCD02800KPA (atr3ccd02800kpa): the 1938 x 1460 cooled Sony CCD sensor;
// colour, 4.54 um pixels, read whole, as 1610 x 1212 or as 1930 x 1092,
// at two speeds. Its description (atr3ccd02800_sensor.h) is read by the
// uncooled CCD board's camera.
#pragma once

#include "models/group20/atr3ccd02800_sensor.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::atr3ccd02800kpa {

inline constexpr ColourData kColour = {
    {403, 256, 442}, {1.207408, -0.202043, -0.005365, -0.123718, 1.149408, -0.025689, 0.090248, -0.433927, 1.343679}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD02800KPA", "atr3ccd02800kpa")
    .Usb3(0x1015, 0x1029, u"ATR3CCD02800KPA(USB2.0)")
    .Flags(f::kVariant1 | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff
        | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8).Speed(1, 1).Resolutions(kRes1938x1460)
    .Fan(4).IoLines(4).PixelSize(4.54f).PixelFormat(3).Mosaic(kRGGB).Curve().Tec(true, 106).Colour(kColour)
    .MaxGain(4700).Exposure(60, 3600000000u, 100000).Factory(UncooledCcdBoardFactory<atr3ccd02800::kSensorKpa>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{540, kEntry}};

}  // namespace vantrel::group20::atr3ccd02800kpa
