// U3CCD02800KPA (u3ccd02800kpa): the 1938 x 1460 Sony CCD sensor, on USB 3.0 and, as its twin, on USB 2.0; colour, 4.54
// um pixels. It programs the sensor as U3CCD02800KMA does.
#pragma once

#include "models/group21/model_names.h"
#include "models/group21/u3ccd02800_sensor.h"

namespace vantrel::group21::u3ccd02800kpa {

inline constexpr ColourData kColour = {
    {403, 256, 442}, {1.207408, -0.202043, -0.005365, -0.123718, 1.149408, -0.025689, 0.090248, -0.433927, 1.343679}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD02800KPA", "u3ccd02800kpa")
    .Usb3(0x4004, 0x4005, u"U3CCD02800KPA(USB2.0)")
    .Flags(f::kVariant1 | f::kUsb3 | f::kRaw14 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(1, 1)
    .Resolutions(kRes1938x1460).PixelSize(4.54f).PixelFormat(3).Mosaic(kRGGB).Curve().Colour(kColour).MaxGain(4700)
    .Exposure(60, 1000000000, 100000).Factory(UncooledCcdBoardFactory<u3ccd02800::kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

}  // namespace vantrel::group21::u3ccd02800kpa
