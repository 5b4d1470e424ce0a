// U3CCD06050KPB (u3ccd06050kpb): the 2748 x 2200 Sony CCD sensor, on USB 3.0 and, as its twin, on USB 2.0; colour, 4.54
// um pixels. Its description (u3ccd06050_sensor.h) is read by the uncooled CCD board's camera.
#pragma once

#include "models/group21/model_names.h"
#include "models/group21/u3ccd06050_sensor.h"

namespace vantrel::group21::u3ccd06050kpb {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD06050KPB", "u3ccd06050kpb")
    .Usb3(0x2106, 0x2107, u"U3CCD06050KPB(USB2.0)").SecondIds(0x1088, 0x109C)
    .Flags(f::kVariant1 | f::kUsb3 | f::kRaw14 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(1, 1)
    .Resolutions(kRes2748x2200).PixelSize(4.54f).PixelFormat(3).Mosaic(kGRBG).Curve().Colour(kColour06050kpa)
    .MaxGain(4700).Exposure(60, 1000000000, 100000).Factory(UncooledCcdBoardFactory<u3ccd06050::kSensorColour>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

}  // namespace vantrel::group21::u3ccd06050kpb
