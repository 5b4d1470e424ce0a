// ATR3CCD01430KMA (atr3ccd01430kma): the 1376 x 1040 cooled Sony CCD sensor;
// monochrome, 6.45 um pixels, read whole at up to three speeds, with two
// pulse-width-modulated outputs. Its description (atr3ccd01430_sensor.h) is
// read by the uncooled CCD board's camera.
#pragma once

#include "models/group20/atr3ccd01430_sensor.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::atr3ccd01430kma {

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD01430KMA", "atr3ccd01430kma")
    .Usb3(0x101C, 0x1030, u"ATR3CCD01430KMA(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff
        | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes1376x1040)
    .Fan(4).IoLines(2).PixelSize(6.45f).PixelFormat(3).Mosaic(kMono).Tec(true, 106).MaxGain(4700)
    .Exposure(60, 3600000000u, 10000).Factory(UncooledCcdBoardFactory<atr3ccd01430::kSensorWithOutputs>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{510, kEntry}};

}  // namespace vantrel::group20::atr3ccd01430kma
