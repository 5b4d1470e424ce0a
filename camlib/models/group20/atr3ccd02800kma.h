// ATR3CCD02800KMA (atr3ccd02800kma): the 1938 x 1460 cooled Sony CCD sensor;
// monochrome, 4.54 um pixels, read whole, as 1610 x 1212 or as 1930 x 1092,
// at two speeds. Its description (atr3ccd02800_sensor.h) is read by the
// uncooled CCD board's camera.
#pragma once

#include "models/group20/atr3ccd02800_sensor.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::atr3ccd02800kma {

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD02800KMA", "atr3ccd02800kma")
    .Usb3(0x1016, 0x102A, u"ATR3CCD02800KMA(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff
        | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8).Speed(1, 1).Resolutions(kRes1938x1460)
    .Fan(4).IoLines(4).PixelSize(4.54f).PixelFormat(3).Mosaic(kMono).Tec(true, 106).MaxGain(4700)
    .Exposure(60, 3600000000u, 100000).Factory(UncooledCcdBoardFactory<atr3ccd02800::kSensorKma>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{530, kEntry}};

}  // namespace vantrel::group20::atr3ccd02800kma
