// ATR3CCD01430KPB (atr3ccd01430kpb): the 1376 x 1040 cooled Sony CCD sensor;
// colour, 6.45 um pixels, read whole at up to three speeds. Its description
// (atr3ccd01430_sensor.h) is read by the uncooled CCD board's camera.
#pragma once

#include "models/group20/atr3ccd01430_sensor.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::atr3ccd01430kpb {

inline constexpr ColourData kColour = {
    {349, 256, 395}, {1.801116, 0.489228, -1.290344, -0.593068, 2.659261, -1.066193, -0.344534, 0.273793, 1.070741}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD01430KPB", "atr3ccd01430kpb")
    .Usb3(0x101B, 0x102F, u"ATR3CCD01430KPB(USB2.0)")
    .Flags(f::kVariant1 | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff
        | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes1376x1040)
    .Fan(4).IoLines(4).PixelSize(6.45f).PixelFormat(3).Mosaic(kRGGB).Curve().Tec(true, 106).Colour(kColour)
    .MaxGain(4700).Exposure(60, 3600000000u, 10000).Factory(UncooledCcdBoardFactory<atr3ccd01430::kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{520, kEntry}};

}  // namespace vantrel::group20::atr3ccd01430kpb
