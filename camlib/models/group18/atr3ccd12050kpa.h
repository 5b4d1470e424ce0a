// ATR3CCD12050KPA (atr3ccd12050kpa): the 4248 x 2836 cooled Sony CCD with four
// I/O lines; colour, 3.1 um pixels: ATR3CCD12050KMA's camera in every
// register, only its rows differ.
#pragma once

#include "models/group18/atr3ccd12050kma.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3ccd12050kpa {

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD12050KPA", "atr3ccd12050kpa")
    .Usb3(0x1021, 0x1035, u"ATR3CCD12050KPA(USB2.0)")
    .Flags(kCcdRow).Speed(1, 1).Resolutions(kRes4248x2836).Fan(4).IoLines(4).PixelSize(3.1f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kBGGR).Curve().Tec(true, 106).Colour(kNeutral).MaxGain(3900)
    .Exposure(60, 3600000000, 100000).Factory(CooledCcdBoardFactory<atr3ccd12050kma::kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

}  // namespace vantrel::group18::atr3ccd12050kpa
