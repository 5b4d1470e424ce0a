// U3CCD02800KMA (u3ccd02800kma): the 1938 x 1460 Sony CCD sensor, on USB 3.0 and, as its twin, on USB 2.0;
// monochrome, 4.54 um pixels. Its description (u3ccd02800_sensor.h) is read by the uncooled CCD board's camera.
#pragma once

#include "models/group21/model_names.h"
#include "models/group21/u3ccd02800_sensor.h"

namespace vantrel::group21::u3ccd02800kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD02800KMA", "u3ccd02800kma")
    .Usb3(0x1085, 0x1099, u"U3CCD02800KMA(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kRaw14 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(1, 1)
    .Resolutions(kRes1938x1460).PixelSize(4.54f).PixelFormat(3).Mosaic(kMono).MaxGain(4700)
    .Exposure(60, 1000000000, 100000).Factory(UncooledCcdBoardFactory<u3ccd02800::kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

}  // namespace vantrel::group21::u3ccd02800kma
