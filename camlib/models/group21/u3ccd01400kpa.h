// U3CCD01400KPA (u3ccd01400kpa): the 1360 x 1024 Sony CCD sensor, cooled, on USB 3.0 and, as its twin, on USB 2.0;
// colour, 6.45 um pixels. It is the sensor of ATR3CCD01400KMA with its description.
#pragma once

#include "models/common/atr3ccd01400kma_desc.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3ccd01400kpa {

inline constexpr ResolutionRow kResolutions[] = {{1360, 1024, 15, 1, 1}};
inline constexpr ColourData kColour = {
    {317, 256, 384}, {1.267239, -0.312888, -0.028034, -0.093572, 1.189703, -0.1849, 0.078343, -0.444512, 1.24067}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD01400KPA", "u3ccd01400kpa")
    .Usb3(0x4020, 0x4021, u"U3CCD01400KPA(USB2.0)")
   
    .Flags(f::kVariant1 | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8)
    .Speed(1, 1).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.45f).PixelFormat(3).Mosaic(kBGGR).Curve()
    .Tec(true, 106).Colour(kColour).MaxGain(4700).Exposure(60, 3600000000u, 100000).Factory(UncooledCcdBoardFactory<atr3ccd01400kma_desc::kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

}  // namespace vantrel::group21::u3ccd01400kpa
